/*
 * Manages the records of the MATIERE table and what hangs on them. Single-field setters pass a
 * lambda to Modifier, which tests the right, reads, changes and writes; array setters pass the
 * matching single setter to ModifierTableau, so each number meets the same tests. Creating and
 * deleting open a transaction and call the other services through the proxy list, where
 * LeverSiRefus turns a refused result into an exception that ends the operation. The end of the
 * file registers the factories of three related services.
 */
#include "services/impl/ImplServiceVT_Matiere.h"

#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/apports/SupApportMatiere.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/programmes/SupProgramme.h"
#include "data/reservations/SupDemandeReservation.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/RefusAppels.h"
#include "services/impl/ImplServiceVT_IncompatibiliteMatieres.h"
#include "services/impl/ImplServiceVT_Ponderation.h"

namespace vt {

namespace {

TNetXi* Matieres() { return TableService("MATIERE"); }

// Sets the text, cut to the field; false when it is the stored one.
template <class Champ>
bool Remplacer(Champ& champ, const std::string& texte) {
  Champ nouveau{};
  // The comparison is made after the cut: in a field of four characters holding "MATH", the text
  // "MATHS" changes nothing and gives false.
  nouveau.Definir(texte);
  if (nouveau.Texte() == champ.Texte()) return false;
  champ = nouveau;
  return true;
}

// The default subject, or one a course or a room-reservation request names.
// The courses are looked at here: the tables' shared used-test is not told
// about them.
bool MatiereEmployee(TNetXi* table, uint32_t matiere) {
  // The quick answers come first; the courses are walked only when neither of them settles the
  // matter.
  if (table->NumeroEstArticleParDefaut(matiere) || ExisteAvecMatiere(matiere)) return true;
  // Without a course table no course can name the subject.
  if (!XiCours) return false;
  TPositionXi position(XiCours);
  // The lambda ignores its argument and reads the course through CoursCourant, which follows the
  // table's current record; the walk moves that record, hence the position object held around it.
  return ParcourirTable(XiCours, 0, [&](void*) { return CoursCourant().matiere == matiere; }, nullptr);
}

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceMatiere, IServiceMatiere,
    {"MATIERE", {"ANumeroCree", "ANumeroMatiere", "ATableauMatieres"}})

template <class F>
IPtr<IResultat> TServiceMatiere::Modifier(uint32_t numero, F&& changement) {
  // The right is tested before the record is read, so a user without it learns nothing about
  // whether the number exists.
  VerifierDroit(DroitModifierMatieres());
  TNetXi* table = Matieres();
  TypeMatiereXi m;
  LireArticleVerifie(table, numero, OptionRefuserParDefaut, &m);
  // The choice is made at compile time from the lambda's return type, which must be exactly bool
  // for its answer to count. A lambda returning nothing always leads to a write; one returning int
  // would too, its answer being ignored.
  if constexpr (std::is_same_v<std::invoke_result_t<F&, TypeMatiereXi&>, bool>) {
    if (!changement(m)) return nullptr;
  } else {
    changement(m);
  }
  ModifierArticle(table, numero, &m);
  return nullptr;
}

template <class F>
IPtr<IResultat> TServiceMatiere::ModifierTableau(const TCardinalDynArray& numeros, TypeOptionOperationTableau option,
                                                 F&& operation) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, Matieres(), numeros, option,
                                                                       std::forward<F>(operation));
}

IPtr<IResultat> TServiceMatiere::Creer(const std::string& ACode, const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Stays 0 when the right, the creation or the incompatibility is refused; the number is given
  // only at the end.
  ANumeroCree = 0;
  VerifierDroit(DroitCreerMatieres());
  TTransactionService transaction(this);
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir(ACode);
  m.Libelle.Definir(ALibelle);
  uint32_t cree = 0;
  CreerArticle(Matieres(), &m, cree);
  // The label is taken back from the record, so the comparison below is made on the text as its
  // field holds it, not on ALibelle.
  const std::string libelle = m.Libelle.Texte();
  if (libelle != TexteReservationSalles() && libelle != TexteMatiereAPreciser()) {
    uint32_t incompatibilite = 0;
    // The same number twice makes the pair of the subject with itself, which is why the record has
    // to be created first. A refusal is raised inside the transaction, so the subject is not kept
    // without its incompatibility.
    LeverSiRefus(ServiceIncompatibiliteMatieresDeListe(Proxies())->Creer(cree, cree, incompatibilite));
  }
  ANumeroCree = cree;
  return nullptr;
}

IPtr<IResultat> TServiceMatiere::ModifierChampsImportation(uint32_t ANumeroMatiere, const std::string& ACode,
                                                           const std::string& ALibelle, const std::string& ALibelleLong,
                                                           uint32_t AMaxHeuresJour, uint32_t AMaxHeuresHebdo,
                                                           const std::string& AIdentifiant) {
  // This lambda returns nothing, so Modifier writes the record even when all six values are
  // already the stored ones.
  return Modifier(ANumeroMatiere, [&](TypeMatiereXi& m) {
    m.Code.Definir(ACode);
    m.Libelle.Definir(ALibelle);
    m.NomComplet.Definir(ALibelleLong);
    m.MaxHeuresJour = AMaxHeuresJour;
    m.MaxHeuresHebdo = AMaxHeuresHebdo;
    m.Identifiant.Definir(AIdentifiant);
  });
}

IPtr<IResultat> TServiceMatiere::ModifierCode(uint32_t n, const std::string& ACode) {
  // The answer of Remplacer is passed on to Modifier, which skips the write on false. The right
  // and the default subject are tested even then.
  return Modifier(n, [&](TypeMatiereXi& m) { return Remplacer(m.Code, ACode); });
}
IPtr<IResultat> TServiceMatiere::ModifierLibelle(uint32_t n, const std::string& ALibelle) {
  return Modifier(n, [&](TypeMatiereXi& m) { return Remplacer(m.Libelle, ALibelle); });
}
IPtr<IResultat> TServiceMatiere::ModifierNomComplet(uint32_t n, const std::string& ANomComplet) {
  return Modifier(n, [&](TypeMatiereXi& m) { return Remplacer(m.NomComplet, ANomComplet); });
}

IPtr<IResultat> TServiceMatiere::ModifierIdentifiant(uint32_t n, const std::string& AIdentifiant) {
  return Modifier(n, [&](TypeMatiereXi& m) {
    // An empty identifier skips the search, so any number of subjects can be without one.
    if (!AIdentifiant.empty()) {
      // The search runs in the same table as the record Modifier is changing, so the table's
      // position is held while it lasts.
      TPositionXi position(XiMatiere);
      if (ChercherMatiereParIdentifiant(AIdentifiant)) RefuserSurTable<TResultatBaseIdentifiantDejaAffecte>(Matieres());
    }
    m.Identifiant.Definir(AIdentifiant);
  });
}

// Generates the bodies of the five setters listed in the header, each through Modifier. The same
// list declares them, so a line added there gives both the declaration and the definition.
VT_CHAMPS_MATIERE(VT_DEFINIR_CHAMP, TServiceMatiere, Modifier, TypeMatiereXi)

IPtr<IResultat> TServiceMatiere::ModifierCouleur(uint32_t n, TColor ACouleur) {
  return Modifier(n, [&](TypeMatiereXi& m) { m.Couleur = uint32_t(ACouleur); });
}
IPtr<IResultat> TServiceMatiere::ModifierProprio(uint32_t n, const std::string& AProprietaire) {
  return Modifier(n, [&](TypeMatiereXi& m) { m.Proprietaire.DepuisChaine(AProprietaire); });
}

IPtr<IResultat> TServiceMatiere::ModifierMHJDuTableau(const TCardinalDynArray& t, uint32_t v, TypeOptionOperationTableau o) {
  // Right and default subject are tested again for each number, since the single setter does it.
  return ModifierTableau(t, o, [&](uint32_t n) { return ModifierMaxHeuresJour(n, v); });
}
IPtr<IResultat> TServiceMatiere::ModifierMHHDuTableau(const TCardinalDynArray& t, uint32_t v, TypeOptionOperationTableau o) {
  return ModifierTableau(t, o, [&](uint32_t n) { return ModifierMaxHeuresHebdo(n, v); });
}
IPtr<IResultat> TServiceMatiere::ModifierCouleurTableau(const TCardinalDynArray& t, TColor c, TypeOptionOperationTableau o) {
  return ModifierTableau(t, o, [&](uint32_t n) { return ModifierCouleur(n, c); });
}
IPtr<IResultat> TServiceMatiere::ModifierPublicationTableau(const TCardinalDynArray& t, bool v,
                                                            TypeOptionOperationTableau o) {
  return ModifierTableau(t, o, [&](uint32_t n) { return ModifierPublication(n, v); });
}
IPtr<IResultat> TServiceMatiere::ModifierProprioTableau(const TCardinalDynArray& t, const std::string& code,
                                                        TypeOptionOperationTableau o) {
  return ModifierTableau(t, o, [&](uint32_t n) { return ModifierProprio(n, code); });
}
IPtr<IResultat> TServiceMatiere::EffacerIdentifiantTableau(const TCardinalDynArray& t, TypeOptionOperationTableau o) {
  // The empty text is what lets the whole array through: a non-empty identifier would be refused
  // from the second subject on, the first one holding it already.
  return ModifierTableau(t, o, [&](uint32_t n) { return ModifierIdentifiant(n, ""); });
}

IPtr<IResultat> TServiceMatiere::Supprimer(uint32_t ANumeroMatiere) {
  TTransactionService transaction(this);
  VerifierDroit(DroitSupprimerMatieres());
  TNetXi* table = Matieres();
  // Existence comes first, so that an unknown number is not searched for in requests and courses.
  VerifierArticle(table, ANumeroMatiere, 0);
  // The default subject counts as employed, so it is refused here with the same result as a
  // subject used by a course.
  if (MatiereEmployee(table, ANumeroMatiere)) Refuser<TResultatBaseSuppressionElementImpossible>();
  VerifierArticle(table, ANumeroMatiere, OptionRefuserParDefaut);

  TListeProxiesServicesInvocables* proxies = Proxies();
  // One list serves all the steps below, so each step must be done with it before the next one
  // fills it.
  TCardinalDynArray liste;
  if (ProgrammesDeLaMatiere(ANumeroMatiere, liste) > 0) {
    IPtr<IServiceProgramme> programmes = ServiceProgrammeDeListe(proxies);
    // A programme that keeps its subject does not stop the deletion.
    for (uint32_t programme : liste) {
      try {
        // Programmes are handled one at a time, so that a refusal is dropped for that programme
        // alone and the next ones are still tried. Only EResultat is caught; another kind of
        // exception still ends the deletion.
        programmes->EnleverLeServiceAssocie(programme);
      } catch (EResultat&) {
      }
    }
  }
  // From here on a refusal does stop the deletion: the batches cancel on the first error and
  // LeverSiRefus raises the result.
  if (ListerIncompatibilitesDeMatiere(ANumeroMatiere, liste) > 0)
    LeverSiRefus(ServiceIncompatibiliteMatieresDeListe(proxies)->SupprimerTableau(liste, OOT_AnnulerSiErreur));
  if (ApportsDeLaMatiere(ANumeroMatiere, liste) > 0)
    LeverSiRefus(ServiceApportMatiereDeListe(proxies)->SupprimerTableau(liste, OOT_AnnulerSiErreur));
  // The family service identifies an element by its number together with its genre, as a bare
  // number would not say that it is a subject. No list is asked for beforehand, so the call is
  // made even for a subject in no family.
  TNumeroEtGenreFamille element(ANumeroMatiere, GF_Matieres);
  LeverSiRefus(ServiceFamilleDeListe(proxies)->EnleverSousFamillesAElementDuGenre(&element, OOT_AnnulerSiErreur));
  RelationsDeLaMatiere(ANumeroMatiere, liste);
  if (!liste.empty()) {
    IPtr<IServiceRessource> ressources = ServiceRessourceDeListe(proxies);
    TNetXi* liens = TableService("RELATIONRESSOURCEMATIERE");
    for (uint32_t lien : liste) {
      TypeRelationRessourceMatiereXi l;
      // The list gives link numbers, while EnleverMatiere wants the resource and its genre; each
      // link is read to obtain them.
      LireArticleVerifie(liens, lien, 0, &l);
      const uint32_t ressource = l.Ressource;
      const auto genre = TypeGenreRessource(l.Genre);
      LeverSiRefus(ressources->EnleverMatiere(ressource, genre, ANumeroMatiere));
    }
  }
  // The record goes last, as the services called above are still given its number.
  SupprimerArticle(table, ANumeroMatiere);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceMatiere, const TCardinalDynArray&, Matieres())

void EnregistrerServicesMatieres() {
  // Each factory is recorded under its class name written as text, which the compiler does not
  // compare with the class: renaming one means changing both.
  EnregistrerFabrique<TServiceMatiere>("TServiceMatiere");
  EnregistrerFabrique<TServiceIncompatibiliteMatieres>("TServiceIncompatibiliteMatieres");
  EnregistrerFabrique<TServicePonderation>("TServicePonderation");
}

}  // namespace vt
