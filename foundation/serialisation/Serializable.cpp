/*
 * Turns the published properties of a class into typed parameters and moves those parameters to
 * and from a formatter. On the class side, CompleterMetaInfo finds a parameter factory for each
 * property descriptor and attaches the set to the class's meta-information. On the object side,
 * AssurerParametres completes that meta-information first, then has the factories fill the
 * object's vector. Writing, reading and tracing loop over this same vector, so property order is
 * also stream order.
 */
#include "foundation/serialisation/Serializable.h"

#include "foundation/values/MethodesDuree.h"

#include <memory>

#include "foundation/serialisation/Formats.h"
#include "foundation/serialisation/ProprietesPubliees.h"
#include "foundation/text/Format.h"

namespace vt {

TClasseSerializable::TClasseSerializable(std::string_view nom, TClass parent, Fabrique fabrique,
                                         std::span<const TDeclarationPropriete> proprietesPropres)
    : TClasseObjetSerialisable(nom, parent, fabrique, proprietesPropres) {}
TClasseSerializable::~TClasseSerializable() = default;

namespace {

// The parameter factories of one class, by property, attached to its
// meta-information.
class TInstanciateurParametres : public TObjetInterfacable, public IInstanciateurParametres {
  VT_CLASSE(TInstanciateurParametres, TObjetInterfacable)
  VT_INTERFACES(IInstanciateurParametres)
 public:
  TInstanciateurParametres() : TObjetInterfacable(nullptr, true) {}

  // Starts at the current size, so only the missing tail is made: with 2 parameters held and 5
  // names, those at 2, 3 and 4 are created. This relies on the held ones matching the first names
  // in order. A list already as long as the names is left as it is.
  void CreerParametres(std::vector<TCustomParametre*>& parametres) override {
    for (size_t i = parametres.size(); i < noms_.size(); ++i) {
      TCustomParametre* p = instanciateurs_[i]->Creer(noms_[i], false);
      // Parameters pushed before the throw stay in the caller's vector, and a later call resumes
      // after them.
      if (!p) throw Exception(Format(MetaInfo_RS_MetaInfoIncomplete_S.Texte(), {noms_[i]}));
      parametres.push_back(p);
    }
  }
  void Ajouter(const std::string& nom, IInstanciateurParametre* instanciateur) override {
    noms_.push_back(nom);
    instanciateurs_.emplace_back(instanciateur);
  }

 private:
  // Parallel to instanciateurs_: entry i of both belongs to property i, so the two must grow
  // together.
  std::vector<std::string> noms_;
  std::vector<IPtr<IInstanciateurParametre>> instanciateurs_;
};

// Lets a unique_ptr release its object through Detruire, as objects made by Nouveau are released
// elsewhere here.
struct DetruireObjet {
  void operator()(TObject* o) const noexcept { Detruire(o); }
};

}  // namespace

// ---- TClasseSerializable -------------------------------------------------------------

IPtr<IMetaInfoClasse> TClasseSerializable::CompleterMetaInfo() const {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TClasseObjetSerialisable::CompleterMetaInfo();
  if (!Supports<IInstanciateurParametres>(meta.get())) {
    // Declared completely before it is attached: a property that fails leaves
    // the class without factories, and the next attempt fails the same way.
    auto* liste = Nouveau<TInstanciateurParametres>();
    // Holds a reference during the declaration, so that the factories are released if
    // DeclarerProprietes throws before they are attached.
    IPtr<IInstanciateurParametres> garde(liste);
    DeclarerTypes();
    DeclarerProprietes(liste);
    meta->AjouterExtension(IInstanciateurParametres::IID, liste);
  }
  return meta;
}

// Must run before DeclarerProprietes, which looks up the parameter class of a value type by the
// type's name.
void TClasseSerializable::DeclarerTypes() const {
  for (const TClasseParametre* classe : {
           static_cast<const TClasseParametre*>(&TParametreCardinal::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreInteger::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreInt64::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreBooleen::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreSingle::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreReal::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreDuree::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreString::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreWideString::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreDateTime::ReferenceClasse()),
           static_cast<const TClasseParametre*>(&TParametreObject::ReferenceClasse()),
       })
    classe->CompleterMetaInfo();
}

void TClasseSerializable::DeclarerProprietes(IInstanciateurParametres* liste) const {
  // Needed only during the loop. The deleter frees the list, and its descriptors with it, even
  // when a property throws.
  std::unique_ptr<TListeProprietesPubliees, DetruireObjet> proprietes(Nouveau<TListeProprietesPubliees>(this));
  for (int32_t i = 0, n = proprietes->GetNombreElements(); i < n; ++i) {
    TProprietePubliee* propriete = proprietes->Propriete(i);
    IPtr<IAvecClasseParametre> lien;
    if (propriete->Type() == tkClass) {
      // The nearest class of the chain that has a parameter class holds the
      // property (TParametreObject for plain objects). A serialisable class
      // registers its factories on the way, so that readers can make it.
      IPtr<IMetaInfoClasse> meta;
      // The qualified call bypasses the override in TClasseSerializable. Through the virtual call,
      // a class with a property of its own type would enter DeclarerProprietes again before its
      // factories are attached, and the recursion would not end.
      if (auto* serialisable = dynamic_cast<const TClasseObjetSerialisable*>(propriete->Classe()))
        meta = serialisable->TClasseObjetSerialisable::CompleterMetaInfo();
      else
        meta = TSingletonMetaInfo::MetaInfoClasse(propriete->Classe());
      for (; meta && !Supports(meta.get(), lien); meta = meta->Parent()) {
      }
    } else if (IPtr<IMetaInfo> type = TSingletonMetaInfo::MetaInfoParNom(propriete->NomDuType())) {
      // The result is not tested here: without a link, lien stays null and the check below raises
      // the exception.
      Supports(type.get(), lien);
    }
    IPtr<IInstanciateurParametre> instanciateur;
    IMetaInfo* classeParametre = lien ? lien->Lien() : nullptr;
    if (!classeParametre || !Supports(classeParametre, instanciateur))
      throw Exception(Format(MetaInfo_RS_MetaInfoIncomplete_S.Texte(), {propriete->NomDuType()}));
    liste->Ajouter(propriete->Libelle(), instanciateur.get());
  }
}

// ---- TSerializable --------------------------------------------------------------------------

TSerializable::~TSerializable() {
  for (TCustomParametre* p : parametres_) Detruire(p);
}

void TSerializable::ApresConstruction() {
  TObjetSerialisable::ApresConstruction();
  AssurerParametres();
}

// A constructor of a class with 2 properties may fill 2 parameters. When a subclass adding a third
// calls this, the class differs from classeParametres_ and only the third is created, so values
// already set survive.
void TSerializable::AssurerParametres() {
  TClass classe = &ClassType();
  if (classeParametres_ == classe) return;
  // CompleterMetaInfo takes the same lock again while this one is held, so the lock has to be
  // re-entrant.
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = ClasseSerializable().CompleterMetaInfo();
  IPtr<IInstanciateurParametres> instanciateur;
  if (Supports(meta.get(), instanciateur)) instanciateur->CreerParametres(parametres_);
  // Recorded last, so that a throw during creation makes the next call try again.
  classeParametres_ = classe;
}

void TSerializable::Ecrire(IFormatter* formateur, TClasseFormat format) {
  if (!format) format = ClasseFormat<TFSComplet>();
  TObjetSerialisable::Ecrire(formateur, format);
  for (TCustomParametre* p : Parametres()) format->EcrireInstance(p, formateur);
}

// Fills the parameters the object already has. Their number and order come from the class and not
// from the stream, so this loop must mirror the one in Ecrire.
void TSerializable::Lire(IFormatter* formateur, TClasseFormat format) {
  if (!format) format = ClasseFormat<TFSComplet>();
  TObjetSerialisable::Lire(formateur, format);
  for (TCustomParametre* p : Parametres()) format->LireInstance(p, formateur);
}

std::string TSerializable::TracerParametres(uint8_t detail, TCustomTraceur* traceur) {
  if (!traceActive_) return {};
  std::string texte;
  for (TCustomParametre* p : Parametres()) texte += p->Tracer(detail, traceur);
  return texte;
}

TSerializable::TSerializable(bool collecte, bool libererAZero, IInterface* controleur)
    : TObjetSerialisable(collecte, libererAZero, controleur) {}

VT_INTERFACES_DEFINIES(TSerializable, ITracable)

VT_CLASSE_INSTANCIEE(TSerializable)
}  // namespace vt
