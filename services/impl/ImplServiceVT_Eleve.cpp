/*
 * Writes student records and keeps their memberships of resources consistent with headcounts and
 * with the links between parts. The single-field setters run through ChangerEleve, which tests the
 * right and hands a small change to the shared read-and-write helper; the array variants call the
 * single setters student by student. Joining and leaving go through InsererDansLaRessource and
 * RetirerDeLaRessource, which write the membership here but leave headcounts and links to the
 * resource service of the same proxy list. Deletion reuses the leaving path before it removes the
 * student. The ports are shared static state, and EnregistrerServiceEleve must have run for
 * deletion to reach letters and text messages.
 */
#include "services/impl/ImplServiceVT_Eleve.h"

#include <set>

#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/courrier/SupCourrier.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/sms/SupSMS.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/InstanceStatique.h"
#include "services/contrats/ServiceVT_Courrier.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_SMS.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

using G = TypeGenreRessource;

namespace {

// One set of ports shared by every instance of the service. Supprimer tests each entry before
// calling it, so an unset port is simply skipped.
VT_INSTANCE_STATIQUE(PortsEleve, TPortsServiceEleve)

TNetXi* Eleves() { return TableService("ELEVE"); }
TNetXi* Appartenances() { return TableService("RelationRessourceEleve"); }

// The resource service of the list: memberships change headcounts and links
// that only it writes.
IPtr<IServiceRessource> Ressources(TListeProxiesServicesInvocables* proxies) {
  return ServiceRequis<IServiceRessource, TResultatBaseModificationImpossible>(proxies, Appartenances());
}

// Reads a membership by its own number, not by the student's or the resource's. The record is
// zeroed first, then filled by the checked read.
TypeRelationRessourceEleveXi AppartenanceLue(uint32_t numero) {
  TypeRelationRessourceEleveXi a{};
  TServicesBaseTransactionnel::LireArticleVerifie(Appartenances(), numero, 0, &a);
  return a;
}

}  // namespace

// Replaces both ports at once: an entry left empty in the argument becomes unset, even if it was
// installed before.
void InstallerPortsServiceEleve(TPortsServiceEleve ports) { PortsEleve() = std::move(ports); }
const TPortsServiceEleve& PortsServiceEleve() { return PortsEleve(); }

// Ties argument names to the table their numbers belong to. ANumeroCree is ambiguous, a student in
// Creer but a membership in InsererDansLaRessource, so those two entries also carry the method
// name. ANumeroLieu and ANumeroVille both point to LIEU.
VT_RECENSER_PAR_TABLES(TServiceEleve, IServiceEleve,
    {"ELEVE", {"ANumeroEleve", "ATableauEleves"}},
    {"ELEVE", {"ANumeroCree"}, "Creer"},
    // A membership is a record of its own: its number names it, not the student.
    {"RelationRessourceEleve", {"ANumeroCree"}, "InsererDansLaRessource"},
    {"RESSOURCE", {"ANumeroRessource", "ATableauRessources"}},
    {"CIVILITE", {"ANumeroCivilite"}},
    {"LIEU", {"ANumeroLieu", "ANumeroVille"}},
    {"PAYS", {"ANumeroNationalite", "ANumeroPays"}},
    {"MODALITEADMISSION", {"ANumeroModaliteAdmission", "ANumeroModalite"}})

template <class Changement>
IPtr<IResultat> TServiceEleve::ChangerEleve(uint32_t eleve, Changement&& changement) {
  // The right is tested before the student is read, so a caller without it is refused whatever the
  // number or the value given.
  VerifierDroit(DroitModifierEtudiants());
  return ModifierArticleLu<TypeEleveXi>(Eleves(), eleve, 0, changement);
}

template <class Affectation>
IPtr<IResultat> TServiceEleve::ChangerReference(uint32_t eleve, const char* table, uint32_t numero, uint32_t options,
                                                Affectation&& affecter) {
  // The check runs inside the change, before the field is assigned: a refused reference leaves the
  // student unwritten. The options decide whether 0 passes; a civility is checked with 0, the
  // other references with OptionZeroAccepte.
  return ChangerEleve(eleve, [&](TypeEleveXi& e) {
    VerifierArticle(TableService(table), numero, options);
    affecter(e);
  });
}

template <class Operation>
IPtr<IResultat> TServiceEleve::ChaqueEleve(const TC& eleves, OOT option, Operation&& operation) {
  // Failures are reported as a partial modification against the student table, so the numbers in
  // the array must be student numbers.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, Eleves(), eleves, option, operation);
}

// ---- Creation and the fields of a student ------------------------------------------------

IPtr<IResultat> TServiceEleve::Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADate,
                                     uint32_t& ANumeroCree) {
  // The right is tested in the filling step, ahead of any field. InitialiserEleve has to come
  // before the assignments, since it sets up the record that the name, first name and birth date
  // then complete.
  return CreerArticleRempli<TypeEleveXi>(Eleves(), ANumeroCree, [&](TypeEleveXi& e) {
    VerifierDroit(DroitCreerEtudiants());
    InitialiserEleve(e);
    e.Nom.Definir(ANom);
    e.Prenom.Definir(APrenom);
    e.NaissanceDate = ADate;
  });
}

#define VT_DEFINIR_REFERENCE(Methode, Type, Champ, Table, Options, ...)                                  \
  IPtr<IResultat> TServiceEleve::Methode(uint32_t ANumero, Type AValeur) {                                \
    return ChangerReference(ANumero, Table, AValeur, Options, [&](TypeEleveXi& e) { e.Champ = AValeur; }); \
  }
// Two of these setters are easily confused: ModifierLieu stores NaissanceLieu, while ModifierVille
// stores Lieu. Both are checked in the same LIEU table.
VT_REFERENCES_ELEVE(VT_DEFINIR_REFERENCE)
#undef VT_DEFINIR_REFERENCE

VT_CHAMPS_ELEVE(VT_DEFINIR_CHAMP, TServiceEleve, ChangerEleve, TypeEleveXi)

IPtr<IResultat> TServiceEleve::ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve,
                                                                  const std::string& AIndicatif) {
  return ChangerEleve(ANumeroEleve, [&](TypeEleveXi& e) { e.TelephonePortableIndicatif.Definir(AIndicatif); });
}
IPtr<IResultat> TServiceEleve::ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) {
  // Tested here because this setter bypasses ChangerEleve in order to skip a useless write. A
  // caller without the right is refused even when the value would not change.
  VerifierDroit(DroitModifierEtudiants());
  TypeEleveXi e;
  LireArticleVerifie(Eleves(), ANumeroEleve, 0, &e);
  // Written only when it changes.
  if (bool(e.AvecReceptionSMS) == AAvecReceptionSMS) return nullptr;
  e.AvecReceptionSMS = AAvecReceptionSMS;
  ModifierArticle(Eleves(), ANumeroEleve, &e);
  return nullptr;
}
// The owner arrives as text and is converted by DepuisChaine, which is why this setter stands
// outside the list of plain field setters.
IPtr<IResultat> TServiceEleve::ModifierProprio(uint32_t ANumeroEleve, const std::string& AProprietaire) {
  return ChangerEleve(ANumeroEleve, [&](TypeEleveXi& e) { e.Proprietaire.DepuisChaine(AProprietaire); });
}
// Another student or user may hold the same login: the login is the
// publication's, which tells them apart.

// ---- Array variants of the setters -------------------------------------------------------------

// The array variant of a setter of one value, each student changed by the
// setter itself.
#define VT_TABLEAU_ELEVE(Methode, Type)                                                                   \
  IPtr<IResultat> TServiceEleve::Methode##Tableau(const TC& ATableauEleves, Type AValeur, OOT AOption) { \
    return ChaqueEleve(ATableauEleves, AOption, [&](uint32_t n) { return Methode(n, AValeur); });       \
  }
// Each variant repeats the single setter for every number: for students 3 and 8 it calls
// Methode(3, value), then Methode(8, value). Rights and reference checks are therefore made again
// for each student.
VT_TABLEAU_ELEVE(ModifierCivilite, uint32_t)
VT_TABLEAU_ELEVE(ModifierLieu, uint32_t)
VT_TABLEAU_ELEVE(ModifierPays, uint32_t)
VT_TABLEAU_ELEVE(ModifierSexe, bool)
VT_TABLEAU_ELEVE(ModifierModaliteAdmission, uint32_t)
VT_TABLEAU_ELEVE(ModifierVille, uint32_t)
VT_TABLEAU_ELEVE(ModifierTelephonePortableIndicatif, const std::string&)
// The failed students are named through the student table, as every other
// array of students is.
VT_TABLEAU_ELEVE(ModifierReceptionSMS, bool)
VT_TABLEAU_ELEVE(ModifierProprio, const std::string&)
IPtr<IResultat> TServiceEleve::EffacerIdentifiantTableau(const TC& ATableauEleves, OOT AOption) {
  return ChaqueEleve(ATableauEleves, AOption, [&](uint32_t n) { return ModifierIdentifiant(n, ""); });
}
VT_TABLEAU_ELEVE(ModifierPublication, bool)

// ---- Memberships ----------------------------------------------------------------------------------

IPtr<IResultat> TServiceEleve::InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                      uint32_t& ANumeroCree) {
  // Zeroed at once and set only at the very end, so a refusal on the way never leaves the caller
  // with the number of a membership that was undone.
  ANumeroCree = 0;
  TTransactionService transaction(this);
  TypeRessourceXi r;
  // The resource is read in full, not just checked, because its genre decides which right is
  // needed and is copied into the membership.
  LireArticleVerifie(TableService("RESSOURCE"), ANumeroRessource, 0, &r);
  VerifierArticle(Eleves(), ANumeroEleve, 0);
  const G genre = r.genre;
  VerifierDroit(DroitModifierGenre(genre));
  TCardinalDynArray aLier;
  // The control fills aLier with the resources that must be linked to this one for the student to
  // belong to both. It runs before anything is written.
  if (!ControlerInsertionEleve(ANumeroEleve, ANumeroRessource, aLier))
    RefuserSurTable<TResultatBaseCreationImpossible>(Appartenances());
  TypeRelationRessourceEleveXi a{};
  a.Genre = genre;
  a.Ressource = ANumeroRessource;
  a.Eleve = ANumeroEleve;
  uint32_t cree = 0;
  CreerArticle(Appartenances(), &a, cree);
  // Comes after the membership is created, so that the recalculated headcount includes the new
  // student.
  MettreAJourEffectif(ANumeroRessource, genre);
  if (!aLier.empty()) {
    uint32_t crees = 0;
    // One link that cannot be made cancels the whole set, and the refusal is raised out of the
    // method so that the transaction drops the new membership too.
    LeverSiRefus(Ressources(Proxies())->AjouterLiensAvecTableauRessources(ANumeroRessource, aLier, crees, OOT_AnnulerSiErreur,
                                                               true));
  }
  ANumeroCree = cree;
  return nullptr;
}

IPtr<IResultat> TServiceEleve::InsererTableauDansLaRessource(const TC& ATableauEleves, uint32_t ANumeroRessource,
                                                             OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Appartenances(), ATableauEleves, AOption, [&](uint32_t n) {
        // The number of each new membership is dropped: the array variant has no output for it.
        uint32_t cree = 0;
        return InsererDansLaRessource(n, ANumeroRessource, cree);
      });
}

void TServiceEleve::MettreAJourEffectif(uint32_t ressource, TypeGenreRessource genre) {
  // Teachers and rooms count no students.
  if (AEffectifCalcule(genre)) LeverSiRefus(Ressources(Proxies())->MettreAJourEffectifCalcule(ressource));
}

// Called while the student still belongs to both parts, hence the student's number given to
// AutresElevesCommuns, which looks for others.
void TServiceEleve::AjusterLienApresRetrait(uint32_t ressource, uint32_t autre, uint32_t eleve,
                                            bool supprimerLiensAuto) {
  uint8_t obligatoire = 0;
  // Nothing to adjust when the parts are not linked, or when another student still attends both.
  if (!LienEntreParties(ressource, autre, obligatoire) || AutresElevesCommuns(ressource, autre, eleve)) return;
  // With the flag false the link is kept but made optional. With the flag true a mandatory link is
  // removed and an optional one is left as it is.
  if (!supprimerLiensAuto)
    LeverSiRefus(Ressources(Proxies())->ModifierObligatoireLiensEntreLesRessources(ressource, autre, false));
  else if (obligatoire)
    LeverSiRefus(Ressources(Proxies())->SupprimerLien(ressource, autre, true));
}

IPtr<IResultat> TServiceEleve::RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                    bool ASupprimerLiensAuto) {
  TTransactionService transaction(this);
  // The student and the resource are turned into the number of the membership record, which the
  // final deletion needs. 0 means the student is not a member, and that is refused.
  const uint32_t numero = AppartenanceDeLEleveALaRessource(ANumeroRessource, ANumeroEleve);
  if (numero == 0) RefuserSurTable<TResultatBaseArticleInexistant>(Appartenances());
  const G genre = AppartenanceLue(numero).Genre;
  // The TD groups and options of the class are left first, each by a recursive call that adjusts
  // its own links and headcount. The class membership is still there while they are looked up.
  if (genre == G::Classe) {
    TCardinalDynArray parties;
    TDDeLEleveDansLaClasse(ANumeroRessource, ANumeroEleve, parties);
    for (uint32_t td : parties) RetirerDeLaRessource(ANumeroEleve, td, ASupprimerLiensAuto);
    OptionsDeLEleveDansLaClasse(ANumeroRessource, ANumeroEleve, parties);
    for (uint32_t option : parties) RetirerDeLaRessource(ANumeroEleve, option, ASupprimerLiensAuto);
  }
  // Only a part has partners whose links may have rested on this student; each partner is examined
  // on its own.
  if (EstGenrePartie(genre)) {
    TCardinalDynArray liees;
    PartenairesDeLaPartie(ANumeroRessource, false, false, liees);
    for (uint32_t autre : liees) AjusterLienApresRetrait(ANumeroRessource, autre, ANumeroEleve, ASupprimerLiensAuto);
  }
  // The numbers are collected before the loop because the loop deletes links.
  TCardinalDynArray liens;
  LiensPartieDeLaRessource(ANumeroRessource, true, liens);
  for (uint32_t n : liens) {
    TypeLiensPartieXi l{};
    // The step above may have removed it already.
    if (!XiLireDans(XiLiensPartie, n, &l)) continue;
    const uint32_t a = l.ressource1, b = l.ressource2;
    // A remaining link that no other student shares is removed whatever ASupprimerLiensAuto says.
    if (!AutresElevesCommuns(a, b, ANumeroEleve)) LeverSiRefus(Ressources(Proxies())->SupprimerLien(a, b, true));
  }
  // The membership goes only after the links are settled, and the headcount is recalculated after
  // it has gone, so that the student is no longer counted.
  SupprimerArticle(Appartenances(), numero);
  MettreAJourEffectif(ANumeroRessource, genre);
  return nullptr;
}

IPtr<IResultat> TServiceEleve::RetirerTableauDeLaRessource(const TC& ATableauEleves, uint32_t ANumeroRessource,
                                                           OOT AOption) {
  // The flag is false here, so links between partner parts that lose their last common student are
  // first made optional.
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Appartenances(), ATableauEleves, AOption,
      [&](uint32_t n) { return RetirerDeLaRessource(n, ANumeroRessource, false); });
}

IPtr<IResultat> TServiceEleve::RetirerTableauDuTableauRessources(const TC& ATableauEleves,
                                                                 const TC& ATableauRessources, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Appartenances(), ATableauRessources, AOption,
      [&](uint32_t ressource) -> IPtr<IResultat> {
        TC membres;
        // Keeps each student once and only if a member, because RetirerDeLaRessource refuses a
        // non-member and a second removal would find none. For students 3, 3 and 7 where 7 is not
        // a member, only 3 is passed on; with nobody left the resource is skipped without error.
        std::set<uint32_t> vus;
        for (uint32_t e : ATableauEleves)
          if (vus.insert(e).second && AppartenanceDeLEleveALaRessource(ressource, e) != 0) membres.push_back(e);
        if (membres.empty()) return nullptr;
        return RetirerTableauDeLaRessource(membres, ressource, AOption);
      },
      TypeTransactionTableau::Toujours);
}

IPtr<IResultat> TServiceEleve::ModifierDiplome(uint32_t ANumeroEleve, uint32_t ANumeroRessource) {
  VerifierDroit(DroitModifierEtudiants());
  VerifierArticle(Eleves(), ANumeroEleve, 0);
  // 0 means no class: the student leaves every class held, together with its TD groups and
  // options. Any other number is an ordinary insertion, which also tests the right attached to the
  // resource's genre.
  if (ANumeroRessource == 0) {
    for (uint32_t classe : RessourcesDeLEleveDuGenre(ANumeroEleve, G::Classe))
      RetirerDeLaRessource(ANumeroEleve, classe, false);
    return nullptr;
  }
  VerifierArticle(TableService("RESSOURCE"), ANumeroRessource, 0);
  uint32_t cree = 0;
  return InsererDansLaRessource(ANumeroEleve, ANumeroRessource, cree);
}

IPtr<IResultat> TServiceEleve::ModifierDiplomeDuTableau(const TC& ATableauEleves, uint32_t ANumeroRessource,
                                                        OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Appartenances(), ATableauEleves, AOption,
      [&](uint32_t n) { return ModifierDiplome(n, ANumeroRessource); });
}

// ---- Deletion -------------------------------------------------------------------------------------

IPtr<IResultat> TServiceEleve::Supprimer(uint32_t ANumeroEleve) {
  TTransactionService transaction(this);
  VerifierDroit(DroitSupprimerEtudiants());
  TNetXi* eleves = Eleves();
  VerifierArticle(eleves, ANumeroEleve, 0);
  // Classes first: leaving a class leaves its parts, which are then gone
  // from the list. Memberships of teachers, rooms and groups go too, so
  // that none names a deleted student.
  TCardinalDynArray appartenances;
  // The resources are noted before any removal, since the membership records read here disappear
  // as the student leaves. With class 5 and its TD group 9, leaving 5 also leaves 9, and the test
  // in the loop below then finds no membership of 9 and skips it.
  AppartenancesDeLEleve(ANumeroEleve, appartenances);
  std::vector<uint32_t> classes, autres;
  for (uint32_t n : appartenances) {
    const TypeRelationRessourceEleveXi a = AppartenanceLue(n);
    const uint32_t ressource = a.Ressource;
    (a.Genre == G::Classe ? classes : autres).push_back(ressource);
  }
  for (const auto* liste : {&classes, &autres})
    for (uint32_t ressource : *liste)
      if (AppartenanceDeLEleveALaRessource(ressource, ANumeroEleve) != 0)
        RetirerDeLaRessource(ANumeroEleve, ressource, false);
  // The genre goes with the number because a record number alone does not say which table it comes
  // from.
  TNumeroEtGenreFamille element(ANumeroEleve, GF_Eleves);
  LeverSiRefus(ServiceRequis<IServiceFamille>(Proxies(), eleves)
                   ->EnleverSousFamillesAElementDuGenre(&element, OOT_AnnulerSiErreur));
  if (PortsEleve().SupprimerCourriers) PortsEleve().SupprimerCourriers(Proxies(), ANumeroEleve);
  if (PortsEleve().SupprimerSMS) PortsEleve().SupprimerSMS(Proxies(), ANumeroEleve);
  // The student's record goes last, once its memberships, sub-families and mail no longer refer to
  // it.
  SupprimerArticle(eleves, ANumeroEleve);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceEleve, const TC&, Eleves())

IPtr<IResultat> TServiceEleve::SupprimerTous(OOT AOption) {
  // The full list is taken before the first deletion, and each student then goes through the same
  // path as in SupprimerTableau.
  TCardinalDynArray tous;
  ListeDesEleves(tous);
  return SupprimerTableau(tous, AOption);
}

// Sets up both directions: the resource service learns how to take a student out, and this service
// learns how to delete what was sent to one.
void EnregistrerServiceEleve() {
  EnregistrerFabrique<TServiceEleve>("TServiceEleve");
  CompleterPortsRessourceEleves();
  InstallerPortsServiceEleve(PortsEnvoisDesEleves());
}

namespace {

// Deletes, through the service of the list that owns them, what was sent to
// the student; a base offering no such service keeps no such records.
template <class I>
void SupprimerEnvois(TListeProxiesServicesInvocables* proxies, const TCardinalDynArray& envois) {
  // Leaves before the service is asked for, so a student who was sent nothing needs no such
  // service.
  if (envois.empty()) return;
  IPtr<I> service = proxies->ObtenirService(I::IID).template Query<I>();
  if (service) LeverSiRefus(service->SupprimerTableau(envois, OOT_AnnulerSiErreur));
}

}  // namespace

TPortsServiceEleve PortsEnvoisDesEleves() {
  TPortsServiceEleve ports;
  // The proxy list is received at each call rather than captured, so the deletion runs through the
  // list of the service that is deleting the student.
  ports.SupprimerCourriers = [](TListeProxiesServicesInvocables* proxies, uint32_t eleve) {
    SupprimerEnvois<IServiceCourrierEnvoye>(proxies, CourriersDuDestinataire(DestinataireEleve, eleve));
  };
  ports.SupprimerSMS = [](TListeProxiesServicesInvocables* proxies, uint32_t eleve) {
    SupprimerEnvois<IServiceSMS>(proxies, SMSDuDestinataire(DestinataireEleve, eleve));
  };
  return ports;
}

void CompleterPortsRessourceEleves() {
  CompleterPortsServiceRessource([](TPortsServiceRessource& ports) {
    ports.RetirerEleve = [](uint32_t eleve, uint32_t ressource) {
      // The port receives no proxy list, so the default service is used. It passes true, unlike
      // the removals started in this class by arrays or by deletion: mandatory links left without
      // a common student are removed, not made optional.
      LeverSiRefus(ServiceParDefaut<IServiceEleve>()->RetirerDeLaRessource(eleve, ressource, true));
    };
  });
}

}  // namespace vt
