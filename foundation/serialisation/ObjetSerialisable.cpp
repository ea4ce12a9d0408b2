/*
 * Gives serialisable objects and exceptions their basic content and the means to be created from
 * their class. Formats reach the content through IContenuSerialisable, whose methods lead to
 * Ecrire and Lire; these two must handle the same values in the same order. CompleterMetaInfo
 * attaches an instantiator to a class's meta-information, and that instantiator creates instances
 * through the class reference.
 */
#include "foundation/serialisation/ObjetSerialisable.h"

#include "foundation/serialisation/CompletionMetaInfo.h"

namespace vt {

TClasseExceptionSerialisable::TClasseExceptionSerialisable(std::string_view nom, TClass parent, Fabrique fabrique,
                                                           std::span<const TDeclarationPropriete> proprietesPropres)
    : TClasseObjet(nom, parent, fabrique, proprietesPropres) {}
TClasseExceptionSerialisable::~TClasseExceptionSerialisable() = default;

TClasseObjetSerialisable::TClasseObjetSerialisable(std::string_view nom, TClass parent, Fabrique fabrique,
                                                   std::span<const TDeclarationPropriete> proprietesPropres)
    : TClasseObjet(nom, parent, fabrique, proprietesPropres) {}
TClasseObjetSerialisable::~TClasseObjetSerialisable() = default;

// ---- TClasseObjetSerialisable ------------------------------------------------------

void TClasseObjetSerialisable::EnregistrerInstanciateurs(IMetaInfo* meta) const {
  EnregistrerInstanciateur<TInstanciateurObjetSerialisable, IInstanciateurObjetSerialisable>(meta, this);
}

// The first function obtains the class's meta-information and the second adds the instantiators to
// it. IInstanciateur is the extension that CompleterUneFois is given to work with, so a class's
// registration has to supply it.
IPtr<IMetaInfoClasse> TClasseObjetSerialisable::CompleterMetaInfo() const {
  return CompleterUneFois<IInstanciateur>([this] { return TSingletonMetaInfo::MetaInfoClasse(this); },
                                          [this](IMetaInfoClasse* meta) { EnregistrerInstanciateurs(meta); });
}

// ---- TObjetSerialisable ---------------------------------------------------------------

TObjetSerialisable::TObjetSerialisable(bool collecte, bool libererAZero, IInterface* controleur)
    : TObjetTemporaire(collecte, libererAZero, controleur) {}

TObjetSerialisable::~TObjetSerialisable() = default;

VT_INTERFACES_DEFINIES(TObjetSerialisable, IContenuSerialisable, ISerialisable)

void TObjetSerialisable::EcrireContenu(IFormatter* formateur, TClasseFormat format) { Ecrire(formateur, format); }
// TFSComplet arrives here when reading, and the format in use is passed on unchanged.
void TObjetSerialisable::LireContenu(IFormatter* formateur, TClasseFormat format) { Lire(formateur, format); }

// The base content is a single Boolean, the Collecte setting, whatever the format. Adding a value
// here changes the stream and needs the same change in Lire.
void TObjetSerialisable::Ecrire(IFormatter* formateur, TClasseFormat) { formateur->EcrireBoolean(Collecte()); }

void TObjetSerialisable::Lire(IFormatter* formateur, TClasseFormat) {
  // Starts from the current setting, so a LireBoolean that fails without touching its argument
  // leaves the object as it was.
  bool collecte = Collecte();
  formateur->LireBoolean(collecte);
  SetCollecte(collecte);
}

IPtr<IMetaInfo> TObjetSerialisable::MetaInfo() { return ClasseSerialisable().CompleterMetaInfo(); }

TObjetSerialisable* TInstanciateurObjetSerialisable::CreerInstanceAvec(bool collecte, IInterface* controleur,
                                                                      bool libererAZero) {
  // A class reference of another kind gives nil instead of an instance. Note the order of
  // arguments: Creer takes libererAZero before controleur, the reverse of this method.
  auto* classe = dynamic_cast<const TClasseObjetSerialisable*>(Classe());
  return classe ? classe->Creer(collecte, libererAZero, controleur) : nullptr;
}

// ---- EExceptionSerialisable ----------------------------------------------------------------

void TClasseExceptionSerialisable::EnregistrerInstanciateurs(IMetaInfo* meta) const {
  // Stored under the IID of IInstanciateur, the same interface that CompleterMetaInfo names below.
  meta->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurExceptionSerialisable>(this));
}

IPtr<IMetaInfoClasse> TClasseExceptionSerialisable::CompleterMetaInfo() const {
  return CompleterUneFois<IInstanciateur>([this] { return TSingletonMetaInfo::MetaInfoClasse(this); },
                                          [this](IMetaInfoClasse* meta) { EnregistrerInstanciateurs(meta); });
}

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  // IInterface is answered apart from the list, with the one pointer that Identite gives. The
  // exception has several interfaces that each derive from IInterface, and COM expects every query
  // for the base interface to yield the same pointer. For an interface not in the list, obj stays
  // null and the answer is E_NOINTERFACE.
  if (iid == IInterface::IID) {
    *obj = Identite();
    return S_OK;
  }
  return ChercherParmi<EExceptionSerialisable, IContenuSerialisable, ISerialisable>(this, iid, obj) ? S_OK
                                                                                                   : E_NOINTERFACE;
}

// Only the message travels; the format makes no difference to what is written.
void EExceptionSerialisable::Ecrire(IFormatter* formateur, TClasseFormat) { formateur->EcrireString(Message()); }

void EExceptionSerialisable::Lire(IFormatter* formateur, TClasseFormat) {
  // The text is read into a local and then replaces the message, so a read that yields nothing
  // leaves an empty message rather than the former one.
  std::string message;
  formateur->LireString(message);
  DefinirMessage(std::move(message));
}

IPtr<IMetaInfo> EExceptionSerialisable::MetaInfo() { return ClasseException().CompleterMetaInfo(); }

TObject* TInstanciateurExceptionSerialisable::CreerInstance() {
  // The exception is created with an empty message, which Lire fills in afterwards. A class
  // reference of another kind gives nil.
  auto* classe = dynamic_cast<const TClasseExceptionSerialisable*>(Classe());
  return classe ? classe->Creer(std::string()) : nullptr;
}

IPtr<IInterface> TInstanciateurExceptionSerialisable::CreerInterface() {
  // A nil from CreerInstance passes through the cast and comes out as a null interface. Otherwise
  // the result wraps Identite, the same pointer that QueryInterface gives for IInterface.
  auto* exception = dynamic_cast<EExceptionSerialisable*>(CreerInstance());
  return exception ? IPtr<IInterface>(exception->Identite()) : nullptr;
}

namespace {
// Streams may name the class before any such exception was raised here.
[[maybe_unused]] const bool exceptionEnregistree =
    (EExceptionSerialisable::ReferenceClasse().CompleterMetaInfo(), true);
}  // namespace

VT_CLASSE_INSTANCIEE(TObjetSerialisable)
VT_CLASSE_INSTANCIEE(TInstanciateurObjetSerialisable)
VT_CLASSE_INSTANCIEE(EExceptionSerialisable)
VT_CLASSE_INSTANCIEE(TInstanciateurExceptionSerialisable)
}  // namespace vt
