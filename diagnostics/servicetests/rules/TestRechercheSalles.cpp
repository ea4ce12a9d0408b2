/*
 * Tests the search for free rooms against courses placed through the services. A test creates its
 * rooms and courses with the TTestCalcul helpers, then RechercherSalles fills resultat_ and
 * VerifierDomaines compares it place by place. The weeks in the result are those in which the room
 * cannot be taken, so an empty domain means that it is free. Days and slots count from 0, weeks
 * from 1.
 */
#include "diagnostics/servicetests/rules/TestRechercheSalles.h"

#include "data/matieres/SupMatiere.h"
#include "domain/cours/Cours.h"
#include "domain/sites/ServiceSite.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "solver/engine/ParPlace.h"
#include "solver/search/RessourcesLibres.h"

namespace vt {

namespace {

using TD = TypeDomaineHebdomadaire;
const TD Toutes = TD::Plage(1, 52);
// The expected answer where nothing stands in the way of the room.
const TD Aucune{};

// The call must answer no result at all.
void SansResultat(const IPtr<IResultat>& resultat) { TTestCase::Check(!resultat); }

}  // namespace

// ---- TTestCalcul ---------------------------------------------------------------------------------------

uint32_t TTestCalcul::PlacesParJour() { return GrilleCoursCourante().placesParJour; }
uint32_t TTestCalcul::NombreJours() { return GrilleCoursCourante().NombrePlaces() / PlacesParJour(); }

uint32_t TTestCalcul::CreerProfesseur(const std::string& nom) {
  uint32_t n = 0;
  // The services answer with no result when the call succeeds; the new number comes back through
  // n, and 0 would mean that nothing was created.
  SansResultat(ServiceProfesseur()->Creer(nom, nom, "Essai", n));
  Check(n > 0);
  return n;
}

uint32_t TTestCalcul::CreerSalle(const std::string& nom, uint32_t groupe) {
  uint32_t n = 0;
  SansResultat(ServiceSalle()->Creer(nom, nom, 0, n));
  Check(n > 0);
  // Group 0 leaves the room outside any group.
  if (groupe != 0) SansResultat(ServiceSalle()->ModifierGroupeDeSalleDuTableau({n}, groupe, OOT_AnnulerSiErreur));
  return n;
}

uint32_t TTestCalcul::CreerSalleMultiple(const std::string& nom, uint32_t nombre) {
  const uint32_t n = CreerSalle(nom);
  if (nombre > 1) SansResultat(ServiceSalle()->ModifierNombreSalles(n, nombre));
  return n;
}

// Creates a course on the given resources and fixes it at one place. All the resources are on it
// for the same weeks; AjouterRessourceAuCours then adds others for fewer weeks.
uint32_t TTestCalcul::CreerCoursPlace(int32_t jour, int32_t creneau, const TD& semaines,
                                      const std::vector<uint32_t>& ressources, uint32_t duree) {
  IPtr<IServiceCours> service = ServiceCours();
  uint32_t cours = 0;
  // A course of the empty subject, fixed on its weeks.
  SansResultat(service->Creer(NumeroMatiereParDefaut(), duree, TCardinalDynArray(ressources.begin(), ressources.end()),
                              TDomaineDynArray(ressources.size(), semaines), false, semaines, semaines,
                              int32_t(std::popcount(semaines.Semaines())), false, false, cours));
  Check(cours > 0);
  // Starts as the course's own number and must still be so after the call, which the check below
  // verifies. The place is counted over the whole week: with 10 slots a day, day 1 and slot 2 make
  // 12.
  uint32_t place = cours;
  SansResultat(service->ModifierPlaceSurDomaine(cours, place, uint32_t(jour) * PlacesParJour() + uint32_t(creneau),
                                                TypeEtatCours::Pose, semaines, true, true, true,
                                                {TypeEtatCours::Impose}, semaines));
  Check(place == cours);
  return cours;
}

void TTestCalcul::AjouterRessourceAuCours(uint32_t cours, uint32_t ressource, const TD& semaines) {
  SansResultat(ServiceCours()->AjouterRessourceNumero(cours, ressource, semaines, false));
}

void TTestCalcul::AffecterSite(uint32_t salle, const std::string& nom) {
  // A site that already bears this name is reused, so several rooms can be put on one site; 0
  // means that none was found.
  uint32_t site = NumeroSiteDeNom(nom);
  if (site == 0) {
    SansResultat(ServiceSite()->Creer(nom, TColor(0), site));
    Check(site != 0);
  }
  SansResultat(ServiceSalle()->ModifierSite(salle, site));
}

// ---- TTestRechercheSalles ------------------------------------------------------------------------------

TTestRechercheSalles::TTestRechercheSalles() = default;
TTestRechercheSalles::~TTestRechercheSalles() = default;

void TTestRechercheSalles::SetUp() {
  // Comes first, because the size of the result is read from the current grid.
  TTestCalcul::SetUp();
  resultat_ = std::make_unique<TDomaineParIdParPlace>(
      ZoneGrillePleine(int32_t(NombreJours()), int32_t(PlacesParJour())));
}

void TTestRechercheSalles::TearDown() {
  // Released before the base class undoes its own set-up, in the reverse order of SetUp.
  resultat_.reset();
  TTestCalcul::TearDown();
}

// cours is the course for which a room is sought, or 0 when the search is for no course in
// particular.
void TTestRechercheSalles::RechercherSalles(const std::vector<uint32_t>& salles, uint32_t duree, uint32_t cours,
                                            const TD& semaines) {
  SimulerRessources(salles, duree, *resultat_, semaines, cours);
}

void TTestRechercheSalles::VerifierDomaines(int32_t jour, const std::vector<int32_t>& creneaux, const TD& attendu,
                                            uint32_t salle) {
  for (int32_t creneau : creneaux) Check(resultat_->Semaines(Point(jour, creneau), salle) == attendu);
}

void TTestRechercheSalles::TestVide() {
  RechercherSalles({}, 2, 0, Toutes);
  // With no room searched, even the number 0 has an empty domain.
  VerifierDomaines(0, {0, 1, 2}, Aucune, 0);
}

void TTestRechercheSalles::TestUneSalleAucunCours() {
  const uint32_t seule = CreerSalle("Seule");
  RechercherSalles({seule}, 2, 0, Toutes);
  VerifierDomaines(0, {0, 1, 2}, Aucune, seule);
  // Two slots starting at the last one would run past the end of the day; no weeks are expected
  // there either.
  VerifierDomaines(1, {int32_t(PlacesParJour()) - 1}, Aucune, seule);
}

void TTestRechercheSalles::TestUneSalleUnCours() {
  const uint32_t seule = CreerSalle("Seule");
  // The course fills slots 2 to 4. A search of two slots meets it when starting at 1 (slots 1 and
  // 2) up to 4 (slots 4 and 5), but not at 0 or 5. The weeks are those common to 1-20 and 10-30,
  // hence 10-20.
  CreerCoursPlace(0, 2, Sem(1, 20), {seule}, 3);
  RechercherSalles({seule}, 2, 0, Sem(10, 30));
  VerifierDomaines(0, {0, 5, 6}, Aucune, seule);
  VerifierDomaines(1, {0, 1}, Aucune, seule);
  VerifierDomaines(0, {1, 2, 3, 4}, Sem(10, 20), seule);
}

void TTestRechercheSalles::TestSalleInvalide() {
  try {
    RechercherSalles({12345}, 2, 0, Toutes);
  } catch (const EErreurDansSimulationLocale&) {
    // The expected exception ends the test as a success; without it the test reaches Fail.
    return;
  }
  Fail("EErreurDansSimulationLocale attendue");
}

void TTestRechercheSalles::TestDeuxSallesDontPartielleUnCours() {
  const uint32_t complete = CreerSalle("Complete"), partielle = CreerSalle("Partielle");
  const uint32_t cours = CreerCoursPlace(0, 2, Sem(1, 20), {complete}, 3);
  // The second room joins the same course for weeks 1 to 10 only, so the two rooms must differ in
  // weeks at the same places.
  AjouterRessourceAuCours(cours, partielle, Sem(1, 10));
  RechercherSalles({complete, partielle}, 2, 0, Toutes);
  VerifierDomaines(0, {0, 5, 6}, Aucune, complete);
  VerifierDomaines(0, {0, 5, 6}, Aucune, partielle);
  VerifierDomaines(0, {1, 2, 3, 4}, Sem(1, 20), complete);
  VerifierDomaines(0, {1, 2, 3, 4}, Sem(1, 10), partielle);
}

void TTestRechercheSalles::TestTroisOccurrencesDeuxCours() {
  // The group stands for three rooms, s1 and s2 among them. At slot 0 the course uses three in
  // weeks 1-10 (g, s1, g), so all are taken; in weeks 11-20 it uses two, so only s1 is. At slot 1
  // the second course brings weeks 11-20 to three as well. At slot 2 it is alone and leaves two
  // rooms.
  const uint32_t g = CreerSalleMultiple("G", 3);
  const uint32_t s1 = CreerSalle("1", g), s2 = CreerSalle("2", g);
  const uint32_t c1 = CreerCoursPlace(0, 0, Toutes, {g}, 2);
  AjouterRessourceAuCours(c1, s1, Sem(1, 20));
  AjouterRessourceAuCours(c1, g, Sem(1, 10));
  CreerCoursPlace(0, 1, Sem(11, 20), {g}, 2);
  RechercherSalles({g, s1, s2}, 1, 0, Toutes);
  VerifierDomaines(0, {0}, Sem(1, 10), g);
  VerifierDomaines(0, {0}, Sem(1, 20), s1);
  VerifierDomaines(0, {0}, Sem(1, 10), s2);
  for (uint32_t salle : {g, s1, s2}) {
    VerifierDomaines(0, {1}, Sem(1, 20), salle);
    VerifierDomaines(0, {2}, Aucune, salle);
  }
}

void TTestRechercheSalles::TestOccurencesImplicites() {
  const uint32_t g = CreerSalleMultiple("G", 2);
  const uint32_t s1 = CreerSalle("1", g), s2 = CreerSalle("2", g);
  // The course takes an unnamed room of the group in all weeks and s1 in weeks 1-10. In those
  // weeks both rooms are used, so s2 is taken although no course names it; afterwards one of the
  // two is left, and neither is reported.
  const uint32_t c1 = CreerCoursPlace(0, 0, Toutes, {g}, 2);
  AjouterRessourceAuCours(c1, s1, Sem(1, 10));
  RechercherSalles({s1, s2}, 2, 0, Toutes);
  VerifierDomaines(0, {0}, Sem(1, 10), s1);
  VerifierDomaines(0, {0}, Sem(1, 10), s2);
  std::vector<uint32_t> identifiants;
  resultat_->Identifiants(Point(0, 0), Toutes, identifiants);
  // The group was not among the rooms searched, so it must not appear in the answer.
  Check(std::find(identifiants.begin(), identifiants.end(), g) == identifiants.end());
}

void TTestRechercheSalles::TestFormeSimplifiee() {
  const uint32_t seule = CreerSalle("Seule");
  CreerCoursPlace(1, 2, Sem(1, 20), {seule}, 3);
  const uint32_t q = PlacesParJour();
  // Gives 0, which no created room bears, when the place is absent or its list empty.
  auto premiere = [&](const TypeListeParPlace& liste, uint32_t place) {
    return place < liste.size() && !liste[place].empty() ? liste[place][0] : 0;
  };
  TypeListeParPlace liste;
  // This form lists the free rooms of each place for a single week. In week 1 the course at slots
  // 2 to 4 of day 1 empties places q + 1 to q + 4; week 21 comes after its last week, so q + 1 is
  // free again.
  RessourcesLibresParPlace({seule}, 2, liste, 1);
  Check(premiere(liste, 0) == seule && premiere(liste, q) == seule);
  for (uint32_t p = q + 1; p <= q + 4; ++p) Check(p < liste.size() && liste[p].empty());
  Check(premiere(liste, q + 5) == seule);
  RessourcesLibresParPlace({seule}, 2, liste, 21);
  Check(premiere(liste, q) == seule && premiere(liste, q + 1) == seule);
}

void TTestRechercheSalles::TestAvecSites() {
  const uint32_t p = CreerProfesseur("P");
  const uint32_t s1 = CreerSalle("S1"), s2 = CreerSalle("S2");
  // The teacher is in s1 at slots 0 and 1, then has k2 at slots 2 and 3.
  CreerCoursPlace(0, 0, Sem(1, 20), {s1, p}, 2);
  const uint32_t k2 = CreerCoursPlace(0, 2, Sem(1, 30), {p}, 2);
  RechercherSalles({s2}, 2, 0, Toutes);
  VerifierDomaines(0, {2}, Aucune, s2);
  IPtr<IServiceSite> sites = ServiceSite();
  // Site changes are now allowed at pauses, and the pause is set at slot 4.
  sites->ModifierActivation(TypeGenreActivation::SurPauses);
  sites->ModifierActivationPause(1, true);
  sites->ModifierPositionPause(1, 4);
  AffecterSite(s2, "Autre");
  // With k2 given, its teacher counts too. Taking s2 at slot 2 would mean changing site right
  // after slot 1 without a pause, so weeks 1-20 are refused; at slot 4 the pause lies between.
  RechercherSalles({s2}, 2, k2, Toutes);
  VerifierDomaines(0, {2}, Sem(1, 20), s2);
  VerifierDomaines(0, {4}, Aucune, s2);
}

}  // namespace vt
