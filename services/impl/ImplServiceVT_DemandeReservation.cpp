/*
 * Carries a reservation request from its creation, with its resources, sub-families and
 * recipients, through the making of its course to its answer, cancellation or deletion. The
 * private methods treat one request, reading it with LireDemande and raising through
 * RefuserDemande when its state forbids the step; the array methods run them over a list with
 * ExecuterSurTableau. The methods that add or remove recipients of an existing request finish with
 * ActualiserProtections, which keeps the course's grants equal to the recipient list. The
 * registration routine also installs callbacks through which courses and time parameters reach the
 * requests.
 */
#include "services/impl/ImplServiceVT_DemandeReservation.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "base/product/RegistresProduit.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "domain/ParametresTemps.h"
#include "domain/acces/AccesCours.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Collation.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/RefusAppels.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceParametresTemps.h"

namespace vt {

// ---- The service ------------------------------------------------------------------------

namespace {

using TS = TStringDynArray;
using Etat = TypeEtatDemandeReservation;

TNetXi* Demandes() { return TableService("DEMRESERVATION"); }
TNetXi* Destinataires() { return TableService("DEMRESERVATIONDESTINATAIRE"); }
TNetXi* RessourcesDemandees() { return TableService("DEMRESERVATIONRESSOURCE"); }
TNetXi* TableCoursService() { return TableService("COURS"); }

using ERD = TypeEtatRessourceDemande;

// The resources of the request in those states, ascending, each once.
TCardinalDynArray RessourcesDeLaDemande(uint32_t demande, TypeEnsembleEtatsRessourceDemande etats) {
  // Resources of all kinds are listed; callers that want only rooms, or only the rest, filter the
  // result by TRessource::Genre.
  TCardinalDynArray v;
  TDemandeReservationRessource::ListerRessourcesDemande(demande, TousGenresRessource, etats, v);
  return v;
}

bool EnAttente(const TypeDemandeReservationXi& d) { return d.EtatDemande == uint8_t(Etat::tdrDemandeAttente); }
// Bits of the stored domain outside the week mask are dropped, so that comparisons see weeks only.
uint64_t Semaines(const TypeDemandeReservationXi& d) { return d.DomaineDemande & TypeDomaineHebdomadaire::MasqueSemaines; }
TypeDomaineHebdomadaire Domaine(const TypeDemandeReservationXi& d) {
  return TypeDomaineHebdomadaire::DepuisEntier64(Semaines(d));
}

// Every week asked for is locked (a request of no week included).
bool SemainesToutesVerrouillees(uint64_t semaines) {
  TParametresTemps* temps = TServicesVT::ParametresTemps();
  // Without time parameters no week counts as locked.
  const uint64_t verrouillees = temps ? temps->DomaineVerrouillage().Semaines() : 0;
  // What remains after removing the locked weeks must be empty. Weeks 0b0110 with 0b0010 locked
  // leave 0b0100, so the answer is false; with 0b0111 locked nothing is left and it is true.
  return (semaines & TypeDomaineHebdomadaire::MasqueSemaines & ~verrouillees) == 0;
}

// Raises and does not return, so callers use it as a plain guard with nothing after it.
[[noreturn]] void RefuserDemande() { RefuserSurTable<TResultatBaseAnnulationTraitementAvecErreur>(Demandes()); }

// Returns a copy: changes to it reach the table only when the caller passes it to ModifierArticle.
TypeDemandeReservationXi LireDemande(uint32_t demande) {
  TypeDemandeReservationXi d;
  TServicesBaseTransactionnel::LireArticleVerifie(Demandes(), demande, 0, &d);
  return d;
}

// A request may hold 0 or the number of a course since deleted; both count as having no course.
bool CoursExiste(uint32_t cours) { return cours != 0 && TableCoursService()->ArticleExiste(cours); }

// The course, or its sons when it is a father.
TCardinalDynArray CoursOuFils(uint32_t cours) {
  TypeCoursXi c;
  // A father is replaced by its sons and is not listed itself: father 10 with sons 11 and 12 gives
  // {11, 12}. A course that is no father, or cannot be read, gives just its own number.
  if (TCours::Lire(cours, c) && Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    return fils;
  }
  return {cours};
}

// Resources asked for at creation and rooms assigned at validation go into the same table, told
// apart by Etat alone.
void CreerRessourceDemandee(uint32_t demande, uint32_t ressource, ERD etat) {
  TypeDemandeReservationRessourceXi r;
  ViderDemandeReservationRessource(r);
  r.Demande = demande;
  r.Ressource = ressource;
  r.Etat = uint8_t(etat);
  uint32_t n = 0;
  TServicesBaseTransactionnel::CreerArticle(RessourcesDemandees(), &r, n);
}

// A recipient of that kind and name; false for no name or a kind out of range.
bool AdministreDe(TypeGenreAdministre genre, const std::string& nom, TypeAdministre& administre) {
  if (nom.empty()) return false;
  IPtr<IResultat> erreur = TypeAdministre::Creer(uint8_t(genre), nom, administre);
  return !erreur || !erreur->EstErreur();
}

// Sorted first because std::unique removes only neighbouring equals: {5, 2, 5} becomes {2, 5, 5},
// then {2, 5}. The parameter is a copy, so the caller's array is untouched.
TCardinalDynArray SansDoublons(TCardinalDynArray v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceDemandeReservation, IServiceDemandeReservation,
    {"RESSOURCE", {"ANumeroRessourceDemandeur", "ATableauRessource", "ATableauRessourceProbleme"}},
    {"MATIERE", {"ANumeroMatiere"}},
    {"SITE", {"ANumeroSite"}},
    {"TYPOLOGIECOURS", {"ANumeroTypologie"}},
    {"SOUSFAMILLE", {"ATableauSousFamille"}},
    {"COURS", {"ANumeroCoursCree", "ANumeroCours", "ATableauCoursCrees"}},
    {"DEMRESERVATION", {"ANumeroCree", "ATableauDemandeReservation"}})

IPtr<IResultat> TServiceDemandeReservation::Creer(uint32_t ANumeroRessourceDemandeur, uint32_t ADureeDemande,
                                                  TypeDomaineHebdomadaire ADomaineDemande, uint32_t ANumeroMatiere,
                                                  uint32_t ANumeroSite, uint32_t ANumeroTypologie, uint32_t AEffectif,
                                                  uint32_t APlace, TypeEtatLorsDemande AEtatLorsDemande,
                                                  const TC& ATableauRessource, const TC& ATableauRessourceProbleme,
                                                  const TC& ATableauSousFamille, uint32_t& ANumeroCoursCree,
                                                  uint32_t& ANumeroCree) {
  // Both outputs start at 0. They are filled at different moments, so a caller can tell a request
  // kept without its course from one not kept at all.
  ANumeroCoursCree = 0;
  ANumeroCree = 0;
  TNetXi* ressources = TableService("RESSOURCE");
  TypeRessourceXi demandeur;
  LireArticleVerifie(ressources, ANumeroRessourceDemandeur, 0, &demandeur);
  // Only a teacher may ask, and for at least one resource.
  if (demandeur.genre != TypeGenreRessource::Professeur || ATableauRessource.empty())
    Refuser<TResultatBaseContexteIncorrect>();
  // For the site, the typology and the subject, 0 means not given and skips the check.
  if (ANumeroSite != 0) VerifierArticle(TableService("SITE"), ANumeroSite, 0);
  if (ANumeroTypologie != 0) VerifierArticle(TableService("TYPOLOGIECOURS"), ANumeroTypologie, 0);
  if (ANumeroMatiere != 0) VerifierArticle(TableService("MATIERE"), ANumeroMatiere, 0);
  if (SemainesToutesVerrouillees(ADomaineDemande.Semaines())) RefuserDemande();

  // Duplicates go first, so that a resource or sub-family given twice produces one row.
  const TCardinalDynArray demandees = SansDoublons(ATableauRessource);
  const TCardinalDynArray sousFamilles = SansDoublons(ATableauSousFamille);
  // The rooms asked for by name. They decide who receives the request; when there are none,
  // matching rooms are searched for below.
  TCardinalDynArray salles;
  for (uint32_t r : demandees)
    if (TRessource::Genre(r) == TypeGenreRessource::Salle && TRessource::Existe(r)) salles.push_back(r);

  uint32_t demande = 0;
  {
    // Covers the request with its resources, sub-families and recipients. It ends with this block,
    // before the course is attempted, so that a refused course does not take the request with it.
    TTransactionService transaction(this);
    TypeDemandeReservationXi d;
    // EtatDemande is not assigned below, so it keeps the value set here; CreerCours then requires
    // it to be the waiting state.
    InitialiserDemandeReservation(d);
    d.Demandeur = ANumeroRessourceDemandeur;
    d.DureeDemande = ADureeDemande;
    d.DomaineDemande = ADomaineDemande.Semaines();
    d.Matiere = ANumeroMatiere;
    d.Site = ANumeroSite;
    d.Typologie = ANumeroTypologie;
    d.Effectif = AEffectif;
    d.Place = APlace;
    d.EtatLorsDemande = uint8_t(AEtatLorsDemande);
    CreerArticle(Demandes(), &d, demande);
    for (uint32_t r : demandees) {
      VerifierArticle(ressources, r, 0);
      // The problem list only marks resources that were asked for. With 4 and 9 requested and 9
      // and 12 in the problem list, 4 is stored as free, 9 as having problems, and 12 gets no row.
      const bool probleme = std::find(ATableauRessourceProbleme.begin(), ATableauRessourceProbleme.end(), r) !=
                            ATableauRessourceProbleme.end();
      CreerRessourceDemandee(demande, r, probleme ? ERD::erd_InitialProblemes : ERD::erd_InitialLibre);
    }
    if (!sousFamilles.empty()) {
      TNetXi* liens = TableService("DEMRESERVATIONFAMILLE");
      TNetXi* tableSousFamilles = TableService("SOUSFAMILLE");
      for (uint32_t sf : sousFamilles) {
        VerifierArticle(tableSousFamilles, sf, 0);
        TypeDemandeReservationFamilleXi l{};
        l.Demande = demande;
        l.SousFamille = sf;
        uint32_t n = 0;
        CreerArticle(liens, &l, n);
      }
    }
    // Those who manage the rooms asked for, or the rooms that would do.
    if (salles.empty()) TSalle::SallesCorrespondantes(ANumeroSite, AEffectif, sousFamilles, salles);
    // Sets, so that someone found through several rooms is added once.
    std::set<std::string> groupes, utilisateurs;
    // When the rooms yield no recipient list, the recipients are looked up from the requester
    // instead.
    if (!DestinatairesDesSalles(salles, groupes, utilisateurs))
      DestinatairesDuDemandeur(ANumeroRessourceDemandeur, groupes, utilisateurs);
    for (const std::string& u : utilisateurs) AjouterDestinataire(demande, TypeGenreAdministre::User, u);
    for (const std::string& g : groupes) AjouterDestinataire(demande, TypeGenreAdministre::Grp, g);
  }
  // Given to the caller before the course is tried, so the number is already set if CreerCours
  // raises.
  ANumeroCree = demande;
  // Once the request is kept: a course refused leaves it waiting without one.
  TTransactionService transaction(this);
  ANumeroCoursCree = CreerCours(demande);
  return nullptr;
}

IPtr<IResultat> TServiceDemandeReservation::CreerCoursTableau(const TC& ATableauDemandeReservation,
                                                              TC& ATableauCoursCrees, OOT AOption) {
  ATableauCoursCrees.clear();
  // A number enters only after CreerCours has returned. The output is therefore in ascending
  // course order, not in the order of the requests, and holds only the courses that were made.
  std::set<uint32_t> crees;
  IPtr<IResultat> resultat = ExecuterSurTableau<TResultatBaseCreationTableauPartielle>(
      this, Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t demande) {
        TTransactionService transaction(this);
        crees.insert(CreerCours(demande));
      });
  // Filled even when the result reports a partial creation. If ExecuterSurTableau raises, the
  // array stays empty as cleared above.
  ATableauCoursCrees.assign(crees.begin(), crees.end());
  return resultat;
}

uint32_t TServiceDemandeReservation::MatiereDeReservation() {
  const std::string libelle = TexteReservationSalles();
  if (XiMatiere) {
    TypeMatiereXi cle{}, m{};
    cle.Libelle.Definir(libelle);
    // The index search gives the first subject not below the key, which may be a different one:
    // looking for B among A and C returns C. The labels are therefore compared, ignoring case,
    // before the number is accepted.
    if (uint32_t n = PremierNonInferieur(XiMatiere, IndexMatiereLibelleCode, &cle, &m);
        n != 0 && TextesEgauxSansCasse(m.Libelle.Texte(), cle.Libelle.Texte()))
      return n;
  }
  // No subject bears that label yet, so one is created; later calls will then find it.
  uint32_t cree = 0;
  LeverSiRefus(ServiceMatiereDeListe(Proxies())->Creer("", libelle, cree));
  return cree;
}

uint32_t TServiceDemandeReservation::CreerCours(uint32_t demande) {
  TypeDemandeReservationXi d = LireDemande(demande);
  // A request gets one course at a time, and only while it waits for an answer. A number left by a
  // deleted course does not block a new one.
  if (CoursExiste(+d.Cours) || !EnAttente(d)) RefuserDemande();
  const uint32_t matiere = d.Matiere != 0 ? d.Matiere : MatiereDeReservation();
  const TypeDomaineHebdomadaire semaines = Domaine(d);
  TCardinalDynArray autres;
  // Rooms are left out of the new course; CopierSalles is the step that puts the requested ones
  // in.
  for (uint32_t r : RessourcesDeLaDemande(demande, EtatsRessourcesDemandees))
    if (TRessource::Genre(r) != TypeGenreRessource::Salle) autres.push_back(r);
  // Runs parallel to autres: one domain per resource, each with all the weeks of the request.
  const TDomaineDynArray domaines(autres.size(), semaines);

  IPtr<IServiceCours> service = ServiceCoursDeListe(Proxies());
  uint32_t cours = 0;
  LeverSiRefus(service->Creer(matiere, d.DureeDemande, autres, domaines, false, semaines, semaines,
                              NombreSemainesDomaine(semaines), false, false, cours));
  // The recipients' grants while the course is still its maker's: once it
  // is handed to the supervisor, protected, a maker who is neither an
  // administrator nor a recipient may no longer change them.
  d.Cours = cours;
  // Must come before ActualiserProtections, which reads the request again and returns at once if
  // no course is stored in it.
  ModifierArticle(Demandes(), demande, &d);
  ActualiserProtections(demande);
  LeverSiRefus(service->ModifierProtection(cours, TypeProtectionAcces::AccesProtege, "SPR"));
  const TC tableau{cours};
  TC suivants;
  // This call and those for headcount and site ignore the returned result, so a refusal returned
  // by one of them does not undo the course.
  if (d.Typologie != 0)
    service->ModifierTypologieTableau(tableau, d.Typologie, semaines, suivants, OOT_ContinuerSiErreurRetourSucces);
  // Placing is best effort: the course stays unplaced when the place is refused.
  if (EstPlacee(d)) {
    try {
      uint32_t place = 0;
      service->ModifierPlaceSurDomaine(cours, place, d.Place, TypeEtatCours::Impose, semaines, true, false, false,
                                       TypeEnsembleEtatCours{TypeEtatCours::Impose}, semaines);
    } catch (EResultat&) {
    }
  }
  if (d.Effectif != 0) service->ModifierEffectifTableau(tableau, d.Effectif, OOT_ContinuerSiErreurRetourSucces);
  if (d.Site != 0)
    service->ModifierSiteTableau(tableau, d.Site, semaines, suivants, OOT_ContinuerSiErreurRetourSucces);
  return cours;
}

void TServiceDemandeReservation::ActualiserProtections(uint32_t demande) {
  const TypeDemandeReservationXi d = LireDemande(demande);
  if (!CoursExiste(+d.Cours)) return;
  IPtr<IServiceCours> service = ServiceCoursDeListe(Proxies());
  // The grants are rebuilt from nothing: all are removed, then one is made per recipient. This is
  // how a recipient who was removed loses access to the course.
  LeverSiRefus(service->SupprimerProtections(+d.Cours));
  for (uint32_t n : ListerDestinatairesDeLaDemande(demande, 0b11)) {
    TypeDestinataireXi x{};
    LireArticleVerifie(Destinataires(), n, 0, &x);
    LeverSiRefus(service->CreerProtection(+d.Cours, x.Administre.genre, x.Administre.EnChaine()));
  }
}

void TServiceDemandeReservation::AjouterDestinataire(uint32_t demande, TypeGenreAdministre genre,
                                                     const std::string& nom) {
  TypeAdministre administre;
  // A name that cannot be used, or one already on the list, is passed over in silence, so adding
  // the same recipient twice has no effect.
  if (!AdministreDe(genre, nom, administre) || NumeroDestinataire(demande, administre) != 0) return;
  TypeDestinataireXi x{};
  x.Demande = demande;
  x.Administre = administre;
  uint32_t n = 0;
  try {
    // Opened inside the try so that a refused record ends only this small transaction and not the
    // caller's loop.
    TTransactionService transaction(this);
    CreerArticle(Destinataires(), &x, n);
  } catch (EResultat&) {
    // One recipient refused leaves the others.
  }
}

void TServiceDemandeReservation::AjouterDestinataires(uint32_t demande, const TS& logins, const TS& groupes) {
  TTransactionService transaction(this);
  if (!EnAttente(LireDemande(demande))) RefuserDemande();
  for (const std::string& u : logins) AjouterDestinataire(demande, TypeGenreAdministre::User, u);
  for (const std::string& g : groupes) AjouterDestinataire(demande, TypeGenreAdministre::Grp, g);
  // Once, after all the additions, since each call rebuilds the whole set of grants.
  ActualiserProtections(demande);
}

IPtr<IResultat> TServiceDemandeReservation::AjouterDemandeReservationDestinatairesTableau(
    const TC& ATableauDemandeReservation, const TS& ATableauLoginUtilisateur,
    const TS& ATableauNomGroupeUtilisateurs, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t demande) {
        AjouterDestinataires(demande, ATableauLoginUtilisateur, ATableauNomGroupeUtilisateurs);
      });
}

void TServiceDemandeReservation::SupprimerDestinataires(uint32_t demande, const TS& logins, const TS& groupes) {
  TTransactionService transaction(this);
  if (!EnAttente(LireDemande(demande))) RefuserDemande();
  TNetXi* table = Destinataires();
  // Counts real deletions, so that a call which removes nobody is not refused just because the
  // request has no recipients.
  uint32_t supprimes = 0;
  auto supprimer = [&](TypeGenreAdministre genre, const std::string& nom) {
    TypeAdministre administre;
    // Names that are unusable or not on the list are skipped without error.
    if (!AdministreDe(genre, nom, administre)) return;
    if (uint32_t n = NumeroDestinataire(demande, administre)) {
      SupprimerArticle(table, n);
      ++supprimes;
    }
  };
  for (const std::string& u : logins) supprimer(TypeGenreAdministre::User, u);
  for (const std::string& g : groupes) supprimer(TypeGenreAdministre::Grp, g);
  // A request nobody would answer is not kept.
  if (supprimes > 0 && ListerDestinatairesDeLaDemande(demande, 0b11).empty()) RefuserDemande();
  ActualiserProtections(demande);
}

IPtr<IResultat> TServiceDemandeReservation::SupprimerDemandeReservationDestinatairesTableau(
    const TC& ATableauDemandeReservation, const TS& ATableauLoginUtilisateur,
    const TS& ATableauNomGroupeUtilisateurs, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t demande) {
        SupprimerDestinataires(demande, ATableauLoginUtilisateur, ATableauNomGroupeUtilisateurs);
      });
}

void TServiceDemandeReservation::ModifierEtat(uint32_t demande, TypeEtatDemandeReservation etat) {
  // Waiting is the starting state only; no request is put back into it.
  if (etat == Etat::tdrDemandeAttente) Refuser<TResultatBaseContexteIncorrect>();
  TypeDemandeReservationXi d = LireDemande(demande);
  // Placed before the waiting test so that a repeated answer gets the milder result. Validating a
  // validated request cancels without error, while refusing it reaches the next test and is
  // refused as an error.
  if (d.EtatDemande == uint8_t(etat)) Refuser<TResultatBaseAnnulationTraitementSansErreur>();
  if (SemainesToutesVerrouillees(Semaines(d)) || !EnAttente(d)) RefuserDemande();
  // Cancellation is not an answer: it skips the PeutRepondre test and records no answering user.
  const bool reponse = etat == Etat::tdrDemandeValidee || etat == Etat::tdrDemandeRefusee;
  // An answer is a recipient's, or an administrator's.
  if (reponse) VerifierDroit(PeutRepondre(demande, LireLoginCourant()));

  TTransactionService transaction(this);
  IPtr<IServiceCours> service = ServiceCoursDeListe(Proxies());
  const bool avecCours = CoursExiste(+d.Cours);
  if (etat == Etat::tdrDemandeAnnulee || etat == Etat::tdrDemandeRefusee) {
    if (avecCours) {
      IPtr<IResultat> suppression;
      try {
        // The service may refuse by raising or by returning an error. Both are turned into the
        // same refusal, and the request then keeps its state.
        suppression = service->SupprimerTableau({+d.Cours}, DomainePlein, TypeEnsembleEtatCours{}, OOT_AnnulerSiErreur);
      } catch (EResultat&) {
        Refuser<TResultatBaseSuppressionElementImpossible>();
      }
      if (suppression && suppression->EstErreur()) Refuser<TResultatBaseSuppressionElementImpossible>();
    }
  } else {
    if (!avecCours) RefuserDemande();
    // Collects the rooms that the placed courses use during the request's weeks. If son 11 is
    // placed in room 3 and son 12 is not placed, the set is {3}.
    std::set<uint32_t> salles;
    for (uint32_t c : CoursOuFils(+d.Cours)) {
      TypeCoursXi x;
      if (!TCours::Lire(c, x) || !EstPlace(x.etat)) continue;
      TCardinalDynArray relations;
      TRelationCours::RelationsDuCoursDuGenreSurDomaine(c, TypeGenreRessource::Salle, relations, Semaines(d));
      for (uint32_t n : relations) {
        TypeRelationCoursXi r;
        if (TRelationCours::Lire(n, r)) salles.insert(r.ressource);
      }
    }
    // Validation needs at least one room really given, so a course without any cannot be
    // validated.
    if (salles.empty()) RefuserDemande();
    // Rooms already recorded as assigned are not written again: with 3 recorded and rooms 3 and 5
    // in use, only 5 gets a new row.
    const TCardinalDynArray deja = RessourcesDeLaDemande(demande, EtatsRessourcesAffectees);
    for (uint32_t s : salles)
      if (std::find(deja.begin(), deja.end(), s) == deja.end()) CreerRessourceDemandee(demande, s, ERD::erd_Affectes);
    TypeCoursXi c;
    TCours::Lire(+d.Cours, c);
    // Hands the course over from the supervisor set in CreerCours to the user who answers, keeping
    // its protection level.
    LeverSiRefus(service->ModifierProtection(+d.Cours, TypeProtectionAcces(c.protection), LoginCourant()));
  }
  // The course's deletion may have unlinked the request already.
  d = LireDemande(demande);
  // A validated request lets go of its course too; the rooms it obtained remain in the assigned
  // rows written above.
  d.Cours = 0;
  d.EtatDemande = uint8_t(etat);
  d.DateReponse = Maintenant();
  if (reponse) d.UtilisateurReponse = LireLoginCourant();
  ModifierArticle(Demandes(), demande, &d);
}

IPtr<IResultat> TServiceDemandeReservation::ModifierEtatDemandeTableau(const TC& ATableauDemandeReservation,
                                                                       TypeEtatDemandeReservation AEtatDemande,
                                                                       const std::string& ALoginUtilisateurEnHexa,
                                                                       OOT AOption) {
  // The answer is the session's: a login given names that user, or nobody.
  if (!ALoginUtilisateurEnHexa.empty()) {
    // Starts false so that text which is not valid hexadecimal, and raises EConvertError, ends in
    // the same refusal as another user's login.
    bool memeUtilisateur = false;
    try {
      memeUtilisateur = LoginCrypteEgal(LoginCrypteDeHexadecimal(ALoginUtilisateurEnHexa), LireLoginCourant());
    } catch (EConvertError&) {
    }
    if (!memeUtilisateur) Refuser<TResultatBaseDroitsInsuffisants>();
  }
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Demandes(), ATableauDemandeReservation, AOption,
      [&](uint32_t demande) { ModifierEtat(demande, AEtatDemande); });
}

void TServiceDemandeReservation::CopierSalles(uint32_t demande) {
  const TypeDemandeReservationXi d = LireDemande(demande);
  if (!EnAttente(d) || !CoursExiste(+d.Cours)) RefuserDemande();
  TCardinalDynArray salles;
  for (uint32_t r : RessourcesDeLaDemande(demande, EtatsRessourcesDemandees))
    if (TRessource::Genre(r) == TypeGenreRessource::Salle) salles.push_back(r);
  TC suivants;
  ServiceCoursDeListe(Proxies())->RemplacerRessourcesPourTableau(CoursOuFils(+d.Cours), suivants, 0, salles, Domaine(d),
                                                                 false, OOT_ContinuerSiErreurRetourSucces);
  // The call goes on past errors and its result is not read, so an empty suivants is the sign that
  // no course took the rooms.
  if (suivants.empty()) RefuserDemande();
}

IPtr<IResultat> TServiceDemandeReservation::CopierSallesDemandeReservationDansCoursAssocie(
    const TC& ATableauDemandeReservation, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t demande) { CopierSalles(demande); });
}

void TServiceDemandeReservation::Supprimer(uint32_t demande, bool force) {
  TTransactionService transaction(this);
  const TypeDemandeReservationXi d = LireDemande(demande);
  VerifierDroit(UtilisateurCourantEstAdministrateur());
  // A request still waiting is deleted only when forced; an answered or cancelled one needs no
  // force. Either way the user must be an administrator.
  if (EnAttente(d) && !force) RefuserDemande();
  // The rows that name the request go before it: sub-family links, recipients, then resources.
  // Each list is complete before its deletions begin, so they do not disturb the search.
  TCardinalDynArray liens;
  TDemandeReservationFamille::LiensDeLaDemande(demande, liens);
  if (!liens.empty()) {
    TNetXi* table = TableService("DEMRESERVATIONFAMILLE");
    for (uint32_t n : liens) SupprimerArticle(table, n);
  }
  for (uint32_t n : ListerDestinatairesDeLaDemande(demande, 0b11)) SupprimerArticle(Destinataires(), n);
  TCardinalDynArray lignes;
  TDemandeReservationRessource::LignesDeLaDemande(demande, lignes);
  for (uint32_t n : lignes) SupprimerArticle(RessourcesDemandees(), n);
  // Its course, if any, stays in the timetable.
  SupprimerArticle(Demandes(), demande);
}

IPtr<IResultat> TServiceDemandeReservation::SupprimerTableau(const TC& ATableauDemandeReservation, bool AOnForce,
                                                             OOT AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Demandes(), ATableauDemandeReservation, AOption,
      [&](uint32_t demande) { Supprimer(demande, AOnForce); });
}

IPtr<IResultat> TServiceDemandeReservation::SupprimerLienDuCours(uint32_t ANumeroCours) {
  // The course record must still exist, so a course's deletion has to call this before it removes
  // the record.
  if (!CoursExiste(ANumeroCours)) Refuser<TResultatBaseContexteIncorrect>();
  // A course that no request holds is the ordinary case and succeeds without a write.
  if (uint32_t demande = DemandeDuCours(ANumeroCours)) {
    TypeDemandeReservationXi d = LireDemande(demande);
    d.Cours = 0;
    ModifierArticle(Demandes(), demande, &d);
  }
  return nullptr;
}

// ---- Start ------------------------------------------------------------------------------

namespace {
// Nil when there is no current base or when the service is not registered in it; the course
// callback below then does nothing.
IPtr<IServiceDemandeReservation> ServiceDeLaBaseCourante() {
  TNetBase* base = BaseCourante();
  return base ? ServiceRecense<IServiceDemandeReservation>(base->ListeProxiesServices()) : nullptr;
}
}  // namespace

void EnregistrerServiceDemandeReservation() {
  EnregistrerFabrique<TServiceDemandeReservation>("TServiceDemandeReservation");
  // A course deleted for good leaves its request without a course.
  PortsServiceCours().SupprimerLienDuCours = [](uint32_t cours) {
    // LeverSiRefus raises a refusal into the course deletion that made the call, instead of
    // letting it pass unnoticed.
    if (IPtr<IServiceDemandeReservation> service = ServiceDeLaBaseCourante())
      LeverSiRefus(service->SupprimerLienDuCours(cours));
  };
  // A new year deletes every request, forced, going on past a refusal.
  TPortsParametresTemps temps;
  temps.SupprimerDemandesReservation = [](TListeProxiesServicesInvocables* proxies) {
    IPtr<IServiceDemandeReservation> service = ServiceRecense<IServiceDemandeReservation>(proxies);
    // A base without this service has no requests to clear through it, and the callback simply
    // returns.
    if (!service) return;
    // The full list is taken before the first deletion, over the full domain so that no week
    // limits it.
    const std::vector<uint32_t> toutes = ListerDemandesDuDomaine(0b1111, DomainePlein.Semaines());
    service->SupprimerTableau(TCardinalDynArray(toutes.begin(), toutes.end()), true, OOT_ContinuerSiErreur);
  };
  InstallerPortsParametresTemps(std::move(temps));
  // The course table's question: which request holds the course.
  TypePortAccesCours acces = PortAccesCours();
  // Set on a copy of the current port, so that the other members keep what was installed before.
  acces.DemandeReservation = DemandeDuCours;
  InstallerPortAccesCours(std::move(acces));
}

}  // namespace vt
