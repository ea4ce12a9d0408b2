/*
 * Builds and queries class references, and generates those of the exception classes and
 * TObjectList. A reference copies its parent's property list when constructed, then answers
 * ancestry and instance requests from its own fields. TObject's reference has no parent and so
 * ends the chain that HeriteDe climbs.
 */
#include "foundation/object/Classe.h"
#include "foundation/object/ListeObjets.h"
#include "foundation/object/Exceptions.h"

namespace vt {

const char* NomGenreType(TypeGenreType genre) {
  static const char* const noms[] = {
      "tkUnknown", "tkInteger", "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
      "tkSet",     "tkClass",   "tkMethod",  "tkWChar",       "tkLString", "tkWString",
      "tkVariant", "tkArray",   "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray"};
  // The table must keep the order of TypeGenreType; a value past tkDynArray would index outside
  // it.
  return genre <= tkDynArray ? noms[genre] : "tkUnknown";
}

TClass TDeclarationPropriete::Classe() const { return classe ? &classe() : nullptr; }

std::string TDeclarationPropriete::NomDuType() const {
  if (genre == tkClass && classe) return classe().NomClasse();
  return nomType ? nomType : "";
}

TClasseObjet::TClasseObjet(std::string_view nom, TClass parent, Fabrique fabrique,
                           std::span<const TDeclarationPropriete> proprietesPropres)
    : nom_(nom), parent_(parent), fabrique_(fabrique) {
  // The list holds pointers, not copies, so the declarations must outlive the reference; the
  // tables of VT_PROPRIETES are static.
  if (parent_) proprietes_ = parent_->proprietes_;
  for (const auto& p : proprietesPropres) proprietes_.push_back(&p);
}

bool TClasseObjet::HeriteDe(TClass autre) const noexcept {
  // The climb starts at the class itself, so a class inherits from itself; a null autre gives
  // false.
  for (TClass c = this; c; c = c->parent_)
    if (c == autre) return true;
  return false;
}

TObject* TClasseObjet::Instancier() const { return fabrique_ ? fabrique_() : nullptr; }

const TClasseObjet& TObject::ReferenceClasse() noexcept {
  static const TClasseObjet* c = new TClasseObjet("TObject", nullptr, detail::FabriqueDe<TObject>(), {});
  return *c;
}

void Detruire(TObject* objet) noexcept {
  if (!objet) return;
  // Must precede delete, while the virtual call still reaches the most derived class. As the
  // function is noexcept, an exception leaving this step ends the program.
  objet->AvantDestruction();
  delete objet;
}

Exception::Exception() = default;
Exception::Exception(std::string message) : message_(std::move(message)) {}
Exception::Exception(const Exception&) = default;
Exception& Exception::operator=(const Exception&) = default;
Exception::~Exception() = default;

// Each exception named here pairs with a VT_CLASSE_EXTERNE in Exceptions.h, which stops other
// units from generating its Creer.
VT_CLASSE_INSTANCIEE(Exception)
VT_CLASSE_INSTANCIEE(EAbort)
VT_CLASSE_INSTANCIEE(EConvertError)
VT_CLASSE_INSTANCIEE(EInvalidCast)
VT_CLASSE_INSTANCIEE(EInvalidOperation)
VT_CLASSE_INSTANCIEE(EInvalidPointer)
VT_CLASSE_INSTANCIEE(EListError)
VT_CLASSE_INSTANCIEE(ERangeError)
VT_CLASSE_INSTANCIEE(EStreamError)
VT_CLASSE_INSTANCIEE(EFilerError)
VT_CLASSE_INSTANCIEE(EReadError)
VT_CLASSE_INSTANCIEE(EWriteError)
VT_CLASSE_INSTANCIEE(EFOpenError)
VT_CLASSE_INSTANCIEE(EFCreateError)
TObjectList::TObjectList(bool possedeObjets) : possede_(possedeObjets) {}
TObjectList::~TObjectList() { Clear(); }
VT_CLASSE_INSTANCIEE(TObjectList)

}  // namespace vt
