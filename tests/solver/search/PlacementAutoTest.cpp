// The automatic placement over a small world of courses in memory.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "domain/acces/AccesCours.h"
#include "foundation/services/CrochetsEcrans.h"
#include "solver/bench/MondeRechercheMemoire.h"
#include "solver/search/Pilotes.h"
#include "solver/search/PlacementAuto.h"

namespace vt {
namespace {

using E = TypeEtatCours;
const TypeDomaineHebdomadaire S1a4PlacementAuto = TypeDomaineHebdomadaire::Plage(1, 4);

// The memory world with what the automatic placement asks besides.
class TMondePlacement : public banc::TMondeMemoire {
 public:
  using TMondeMemoire::TMondeMemoire;
  std::set<uint32_t> reservations;
  bool AReservationSalle(uint32_t n) override { return reservations.count(n) != 0; }
  bool EcrireEtat(uint32_t n, TypeEtatCours etat) override {
    Cours(n).c.etat = etat;
    if (!EstPlace(uint8_t(etat))) Cours(n).c.place = NombrePlaces();
    return true;
  }
  // The course itself among them: it is on its own resources.
  std::vector<uint32_t> CoursLies(uint32_t n) override {
    std::vector<uint32_t> t;
    const std::vector<uint32_t>& r = Cours(n).ressources;
    for (auto& [k, m] : Tous())
      for (uint32_t x : m.ressources)
        if (std::count(r.begin(), r.end(), x)) {
          t.push_back(k);
          break;
        }
    return t;
  }
  std::pair<uint32_t, E> Place(uint32_t n) { return {Cours(n).c.place, Cours(n).c.etat}; }
};

TEST(PlacementAuto, TheMostConstrainedCourseGoesFirstAndTiesFollowTheTableOrder) {
  // One day of three places, place 0 the best. A can only go at 0: placed
  // after B, it would find B there.
  TMondePlacement m(1, 3);
  m.valeurs = {{0, 10}, {1, 5}};
  const uint32_t b = m.AjouterCours(1, S1a4PlacementAuto, {1});
  const uint32_t a = m.AjouterCours(1, S1a4PlacementAuto, {1, 2});
  m.Indisponible(2, 1, S1a4PlacementAuto);
  m.Indisponible(2, 2, S1a4PlacementAuto);
  TProgressionSansFenetre p;
  EXPECT_EQ(PlacerAutomatiquement(m, &p, 0, S1a4PlacementAuto), 0u);
  EXPECT_EQ(m.Place(a), std::pair(0u, E::Pose));
  EXPECT_EQ(m.Place(b), std::pair(1u, E::Pose));
  EXPECT_EQ(m.transactionsOuvertes, 0);
  EXPECT_EQ(m.operationsOuvertes, 0);

  // Two courses with as many places: the first in the order of courses to
  // place takes the best one; a son comes before a simple course.
  for (bool filsSecond : {false, true}) {
    TMondePlacement t(1, 2);
    t.valeurs = {{0, 10}};
    const uint32_t premier = t.AjouterCours(1, S1a4PlacementAuto, {1});
    const uint32_t second = t.AjouterCours(1, S1a4PlacementAuto, {1});
    if (filsSecond) {
      const uint32_t pere = t.AjouterCours(1, S1a4PlacementAuto, {});
      t.Cours(pere).c.parente = TypeParenteCours::CoursPere;
      t.Cours(pere).c.etat = E::Pose;
      t.Cours(second).c.parente = TypeParenteCours::CoursFils;
      t.Cours(second).c.pere = pere;
    }
    PlacerAutomatiquement(t, nullptr, 0, S1a4PlacementAuto);
    EXPECT_EQ(t.Place(filsSecond ? second : premier), std::pair(0u, E::Pose)) << filsSecond;
    EXPECT_EQ(t.Place(filsSecond ? premier : second), std::pair(1u, E::Pose)) << filsSecond;
  }
}

// A placed course touched by a placement is not counted then; deposed and to
// place again, its count is made when the choice or the number of courses
// without place reads it, never taken from before it was placed.
TEST(PlacementAuto, APlacedCourseIsCountedWhenItIsToPlaceAgain) {
  // One day of three places, all on one resource.
  TMondePlacement m(1, 3);
  const uint32_t a = m.AjouterCours(1, S1a4PlacementAuto, {1});
  const uint32_t b = m.AjouterCours(1, S1a4PlacementAuto, {1});
  const uint32_t c = m.AjouterCours(1, S1a4PlacementAuto, {1});
  TPlacementAuto p(m, nullptr, false, DomaineVide, S1a4PlacementAuto, 0);
  m.Poser(b, 1);
  std::set<uint32_t> comptes;
  p.CompterPlacesPossibles(a, comptes);
  ASSERT_EQ(p.Comptes().at(a), 2);
  // Placed, then touched: its count stays as it was.
  m.Poser(a, 0);
  comptes.clear();
  p.CompterPlacesPossibles(a, comptes);
  EXPECT_EQ(p.Comptes().at(a), 2);

  // Deposed with b: three places for it, not the two of before.
  m.EcrireEtat(a, E::APoser);
  m.EcrireEtat(b, E::APoser);
  p.OublierOrdre();
  p.CoursLePlusContraint();
  EXPECT_EQ(p.Comptes().at(a), 3);

  // Placed and touched again, then deposed where nothing is left for it: the
  // number of courses without place counts it.
  m.Poser(a, 0);
  comptes.clear();
  p.CompterPlacesPossibles(a, comptes);
  m.Poser(b, 1);
  m.Poser(c, 2);
  m.EcrireEtat(a, E::APoser);
  m.Indisponible(1, 0, S1a4PlacementAuto);
  EXPECT_EQ(p.NombreCoursSansPlace(), 1);
  EXPECT_EQ(p.Comptes().at(a), 0);
}

// A world that follows the changes of its courses, as the base does: each
// call tells the courses that differ from what the previous one saw.
class TMondeSuivi : public TMondePlacement {
 public:
  using TMondePlacement::TMondePlacement;
  int32_t lectures = 0;
  bool LireCours(uint32_t n, TypeCoursRecherche& c) override {
    ++lectures;
    return TMondePlacement::LireCours(n, c);
  }
  uint64_t SuivreCours() override {
    vus_ = Tous();
    return 1;
  }
  bool CoursChanges(uint64_t, std::vector<uint32_t>& changes) override {
    const auto pareils = [](const TypeCoursRecherche& a, const TypeCoursRecherche& b) {
      return a.etat == b.etat && a.place == b.place && a.parente == b.parente && a.pere == b.pere &&
             a.domaineCours == b.domaineCours && a.domainePotentiel == b.domainePotentiel && a.extrait == b.extrait;
    };
    for (auto& [n, m] : Tous()) {
      auto i = vus_.find(n);
      if (i == vus_.end() || !pareils(i->second.c, m.c)) changes.push_back(n);
    }
    for (auto& [n, m] : vus_)
      if (!Tous().count(n)) changes.push_back(n);
    vus_ = Tous();
    return true;
  }

 private:
  std::map<uint32_t, banc::TCoursMemoire> vus_;
};

// After steps of its own kind (a resolution of failures that places, deposes
// and splits courses), the kept order ranks again only the courses the world
// says changed; the choices that follow are those of an order built anew.
TEST(PlacementAuto, TheOrderReviewedFromTheChangesChoosesAsTheOrderBuiltAnew) {
  const auto choix = [](bool revoir, int32_t& lecturesApres) {
    // One day of five places; courses on resource 1, two of them also on 2,
    // unavailable at places 3 and 4.
    TMondeSuivi m(1, 5);
    std::vector<uint32_t> cours;
    for (int32_t i = 0; i < 5; ++i)
      cours.push_back(m.AjouterCours(1, S1a4PlacementAuto, i < 2 ? std::vector<uint32_t>{1, 2} : std::vector<uint32_t>{1},
                                     i == 4 ? TypeFractionnement::SansSuperposition
                                            : TypeFractionnement::NonFractionnable));
    // Courses of their own, which nothing below changes.
    for (uint32_t r = 100; r < 120; ++r) cours.push_back(m.AjouterCours(1, S1a4PlacementAuto, {r}));
    m.Indisponible(2, 3, S1a4PlacementAuto);
    m.Indisponible(2, 4, S1a4PlacementAuto);
    for (uint32_t n : cours) m.EcrireEtat(n, E::APoser);
    TPlacementAuto p(m, nullptr, false, DomaineVide, S1a4PlacementAuto, 0);
    p.CompterPlacesPossiblesListe(cours);
    std::vector<std::pair<uint32_t, int32_t>> suite;
    const uint32_t premier = p.CoursLePlusContraint();
    suite.emplace_back(premier, p.Comptes().at(premier));
    // The first placed at place 0; a placed course touched, so owed a count.
    m.PlacerCours(premier, 0, S1a4PlacementAuto);
    std::set<uint32_t> comptes;
    p.CompterPlacesPossibles(premier, comptes);
    // What a resolution of failures leaves: courses placed, one deposed
    // (whose count is owed), a course split in two, another no longer
    // extracted.
    m.PlacerCours(cours[2], 1, S1a4PlacementAuto);
    m.PlacerCours(cours[3], 4, S1a4PlacementAuto);
    m.PlacerCours(cours[4], 2, TypeDomaineHebdomadaire::Plage(1, 2));
    TypeDomaineHebdomadaire deposees;
    p.NombreCoursSansPlace();
    m.DeposerCours(premier, S1a4PlacementAuto, false, deposees);
    m.Cours(cours[1]).c.extrait = false;
    if (revoir) p.RevoirOrdre();
    else p.OublierOrdre();
    const int32_t lecturesAvant = m.lectures;
    bool premiereLecture = true;
    for (uint32_t n; (n = p.CoursLePlusContraint()) != 0;) {
      if (std::exchange(premiereLecture, false)) lecturesApres = m.lectures - lecturesAvant;
      suite.emplace_back(n, p.Comptes().at(n));
      TypeCoursRecherche c;
      m.LireCours(n, c);
      TypeMeilleurePlace meilleure;
      PlacesPossibles(m, n, c.domaineCours, &meilleure);
      if (!meilleure.trouve || m.PlacerCours(n, meilleure.place, meilleure.semaines) == 0) m.EcrireEtat(n, E::EnEchec);
      if (suite.size() > 40) break;
    }
    return suite;
  };
  int32_t lecturesRevue = 0, lecturesNeuve = 0;
  const auto revue = choix(true, lecturesRevue);
  EXPECT_EQ(revue, choix(false, lecturesNeuve));
  EXPECT_GE(revue.size(), 20u);
  // The review read the courses changed and those it found first; the order
  // built anew read every course to place, the twenty unchanged included.
  EXPECT_LE(lecturesRevue + 15, lecturesNeuve);
}

TEST(PlacementAuto, CandidatesLeaveOutWhatTheSolverMustNotTouch) {
  struct Cas {
    const char* nom;
    std::function<void(TMondePlacement&, uint32_t)> preparer;
    bool fractionnerFixes;
    bool candidat;
  };
  const Cas cas[] = {
      {"a failed course", [](TMondePlacement&, uint32_t) {}, false, true},
      {"a course placed", [](TMondePlacement& m, uint32_t c) { m.Poser(c, 0); }, false, false},
      {"a father", [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.parente = TypeParenteCours::CoursPere; }, false,
       false},
      {"without duration", [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.duree = 0; }, false, false},
      {"a room reservation request", [](TMondePlacement& m, uint32_t c) { m.reservations.insert(c); }, false, false},
      {"shown outside the processed weeks", [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.periode = false; },
       false, false},
      {"outside the extraction", [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.extrait = false; }, false, false},
      {"left out by the working filter", [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.filtre = false; }, false,
       false},
      {"weeks outside the run",
       [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.domainePotentiel = TypeDomaineHebdomadaire::Plage(30, 31); },
       false, false},
      {"a fixed course meeting a locked week",
       [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.domainePotentiel = TypeDomaineHebdomadaire::Plage(1, 8); },
       false, false},
      {"the same with fixed courses split by weeks",
       [](TMondePlacement& m, uint32_t c) { m.Cours(c).c.domainePotentiel = TypeDomaineHebdomadaire::Plage(1, 8); },
       true, true},
  };
  for (const Cas& k : cas) {
    TMondePlacement m(1, 2);
    const uint32_t c = m.AjouterCours(1, S1a4PlacementAuto, {1});
    k.preparer(m, c);
    TPlacementAuto p(m, nullptr, k.fractionnerFixes, TypeDomaineHebdomadaire::Plage(6, 8),
                     TypeDomaineHebdomadaire::Plage(1, 10), 0);
    EXPECT_EQ(p.Candidats(), k.candidat ? std::vector<uint32_t>{c} : std::vector<uint32_t>{}) << k.nom;
  }

  // A course to place that the run leaves out is not chosen either, though
  // it is among the courses to place.
  {
    TMondePlacement m(1, 2);
    const uint32_t hors = m.AjouterCours(1, S1a4PlacementAuto, {1});
    const uint32_t retenu = m.AjouterCours(1, S1a4PlacementAuto, {2});
    m.Cours(hors).c.etat = m.Cours(retenu).c.etat = E::APoser;
    m.Cours(hors).c.periode = false;
    PlacerAutomatiquement(m, nullptr, 0, S1a4PlacementAuto);
    EXPECT_EQ(m.Place(hors).second, E::APoser);
    EXPECT_EQ(m.Place(retenu).second, E::Pose);
  }

  // Every week of the run locked: nothing moves.
  TMondePlacement m(1, 2);
  const uint32_t c = m.AjouterCours(1, S1a4PlacementAuto, {1});
  m.verrouillees = S1a4PlacementAuto;
  PlacerAutomatiquement(m, nullptr, 0, S1a4PlacementAuto);
  EXPECT_EQ(m.Place(c), std::pair(m.NombrePlaces(), E::EnEchec));
}

TEST(PlacementAuto, AStopAtTheFirstFailureNamesItsCourse) {
  TMondePlacement m(1, 1);
  const uint32_t x = m.AjouterCours(1, S1a4PlacementAuto, {1});
  const uint32_t y = m.AjouterCours(1, S1a4PlacementAuto, {1});
  const uint32_t z = m.AjouterCours(1, S1a4PlacementAuto, {2});
  for (uint32_t n : {x, y, z}) m.Cours(n).c.etat = E::APoser;
  TProgressionSansFenetre p;
  EXPECT_EQ(PlacerAutomatiquement(m, &p, PA_ArretPremierEchec, S1a4PlacementAuto), y);
  EXPECT_EQ(m.Place(x), std::pair(0u, E::Pose));
  EXPECT_EQ(m.Place(y).second, E::EnEchec);
  EXPECT_EQ(m.Place(z).second, E::APoser);
  EXPECT_EQ(p.nombre, y);
  EXPECT_NE(std::find(p.phases.begin(), p.phases.end(), int32_t(PPA_ArretEchec)), p.phases.end());

  // Without the stop the run goes on, leaving the course in failure.
  TMondePlacement n(1, 1);
  const uint32_t a = n.AjouterCours(1, S1a4PlacementAuto, {1});
  const uint32_t b = n.AjouterCours(1, S1a4PlacementAuto, {1});
  const uint32_t c = n.AjouterCours(1, S1a4PlacementAuto, {2});
  EXPECT_EQ(PlacerAutomatiquement(n, nullptr, 0, S1a4PlacementAuto), 0u);
  EXPECT_EQ(n.Place(a).second, E::Pose);
  EXPECT_EQ(n.Place(b).second, E::EnEchec);
  EXPECT_EQ(n.Place(c).second, E::Pose);
}

TEST(PlacementAuto, ACourseWithoutPlaceGoesToTheSolverForTwoPassesAtMost) {
  // Q needs place 0, where P stands; P can go to place 1.
  TMondePlacement m(1, 2);
  const uint32_t p = m.AjouterCours(1, S1a4PlacementAuto, {1});
  m.Poser(p, 0);
  const uint32_t q = m.AjouterCours(1, S1a4PlacementAuto, {1, 2});
  m.Indisponible(2, 1, S1a4PlacementAuto);
  const uint32_t r = m.AjouterCours(1, S1a4PlacementAuto, {3});
  TProgressionSansFenetre progression;
  EXPECT_EQ(PlacerAutomatiquement(m, &progression, PA_ResoudreEchecs, S1a4PlacementAuto), 0u);
  EXPECT_EQ(m.Place(q), std::pair(0u, E::Pose));
  EXPECT_EQ(m.Place(p), std::pair(1u, E::Pose));
  EXPECT_EQ(m.Place(r).second, E::Pose);
  EXPECT_EQ(progression.maximumPasses, 2u);
  ASSERT_FALSE(progression.passes.empty());
  EXPECT_LE(*std::max_element(progression.passes.begin(), progression.passes.end()), 2u);
  EXPECT_NE(std::find(progression.phases.begin(), progression.phases.end(), -int32_t(PPA_Solveur)),
            progression.phases.end());
}

TEST(PlacementAuto, APartSplitOffByAPlacementIsPlacedInTurn) {
  // A course that can be split, to be placed on weeks 1-2 of its four: its
  // placement leaves weeks 3-4 to a new son, which the run must still
  // choose and place.
  TMondePlacement m(1, 2);
  const uint32_t x = m.AjouterCours(1, S1a4PlacementAuto, {1}, TypeFractionnement::SansSuperposition);
  m.Cours(x).c.domainePotentiel = TypeDomaineHebdomadaire::Plage(1, 2);
  PlacerAutomatiquement(m, nullptr, 0, S1a4PlacementAuto);
  std::vector<TypeDomaineHebdomadaire> parts;
  for (auto& [n, c] : m.Tous()) {
    if (c.c.EstPere()) continue;
    EXPECT_EQ(c.c.etat, E::Pose) << n;
    parts.push_back(c.c.domaineCours);
  }
  EXPECT_EQ(parts, (std::vector{TypeDomaineHebdomadaire::Plage(1, 2), TypeDomaineHebdomadaire::Plage(3, 4)}));
}

// Its values favour the place the course is not at: a course would move
// back and forth for ever.
class TMondeInstable : public TMondePlacement {
 public:
  using TMondePlacement::TMondePlacement;
  uint32_t PlacerCours(uint32_t n, uint32_t place, const TypeDomaineHebdomadaire& semaines) override {
    valeurs = {{1 - place, 10}};
    return TMondePlacement::PlacerCours(n, place, semaines);
  }
};

TEST(PlacementAuto, TheImprovementNeverTriesAMoveTwice) {
  TMondeInstable m(1, 2);
  const uint32_t a = m.AjouterCours(1, S1a4PlacementAuto, {1});
  m.Poser(a, 0);
  m.valeurs = {{1, 10}};
  TProgressionSansFenetre progression;
  // Were a move repeated, the run would stop on this poll instead of ending.
  progression.InterrompreAuSondage(1000);
  TPlacementAuto p(m, &progression, false, DomaineVide, S1a4PlacementAuto, 0);
  p.Placer(p.Candidats());
  EXPECT_LT(progression.Sondages(), 1000u);
  EXPECT_EQ(p.DeplacementsEssayes().size(), 2u);
  EXPECT_EQ(m.Place(a), std::pair(0u, E::Pose));
  EXPECT_NE(std::find(progression.phases.begin(), progression.phases.end(), int32_t(PPA_Amelioration)),
            progression.phases.end());
}

// Journals the world's steps and the screens' hooks, each with the placement
// mode and whether a calculation runs, and raises where it is told to.
class TMondeJournal : public TMondePlacement {
 public:
  using TMondePlacement::TMondePlacement;
  std::vector<std::string> journal;
  bool leverAuPlacement = false;

  void Noter(const std::string& etape) {
    journal.push_back(etape + (PlacementInteractif() ? " interactif" : "") + (CalculEnCours() ? " calcul" : ""));
  }
  void EmpilerPosition() override { Noter("empiler"); }
  void DepilerPosition() override { Noter("depiler"); }
  void CompacterPeres() override { Noter("compacter"); }
  void ActualiserCours(const std::vector<uint32_t>&) override { Noter("grilles"); }
  uint32_t PlacerCours(uint32_t n, uint32_t place, const TypeDomaineHebdomadaire& semaines) override {
    Noter("placer");
    if (leverAuPlacement) throw std::runtime_error("placement refusé");
    return TMondePlacement::PlacerCours(n, place, semaines);
  }
};

// The screens' hooks journalled into the world for the life of the object.
class TCrochetsJournal {
 public:
  TCrochetsJournal(TMondeJournal& m, bool leverAuTaux = false)
      : selection_(InstallerViderSelectionListeCours([&m] { m.Noter("selection"); })),
        taux_(InstallerCalculTauxOccupationRessources([&m, leverAuTaux] {
          m.Noter("taux");
          if (leverAuTaux) throw std::runtime_error("taux refusés");
        })),
        affichage_(InstallerActualisationAffichageCourant([&m] { m.Noter("affichage"); })) {}
  ~TCrochetsJournal() {
    InstallerViderSelectionListeCours(selection_);
    InstallerCalculTauxOccupationRessources(taux_);
    InstallerActualisationAffichageCourant(affichage_);
  }

 private:
  TCrochetEcran selection_, taux_, affichage_;
};

std::vector<std::string> Premieres(const std::vector<std::string>& t, std::size_t n) {
  return {t.begin(), t.begin() + std::ptrdiff_t(std::min(n, t.size()))};
}
std::vector<std::string> Dernieres(const std::vector<std::string>& t, std::size_t n) {
  return {t.end() - std::ptrdiff_t(std::min(n, t.size())), t.end()};
}

TEST(PlacementAuto, TheScreensHearOfTheRunBeforeAndAfterItWhateverHappens) {
  // Before: the selection emptied while placements are still interactive and
  // no calculation runs. During: placements non-interactive, inside the
  // calculation. After: the fathers compacted out of the calculation, the
  // mode given back, then the rates and the displays.
  const std::vector<std::string> debut = {"empiler interactif", "selection interactif"};
  const std::vector<std::string> fin = {"compacter", "taux interactif", "affichage interactif", "grilles interactif",
                                        "depiler interactif"};
  struct Cas {
    const char* nom;
    bool leverAuPlacement;
    bool leverAuTaux;
    bool interactifAvant;
  };
  const Cas cas[] = {
      {"a run that ends", false, false, true},
      {"a placement that raises", true, false, true},
      {"the occupation rates that raise", false, true, true},
      {"a run started with the mode already off", false, false, false},
  };
  for (const Cas& k : cas) {
    TMondeJournal m(1, 2);
    const uint32_t c = m.AjouterCours(1, S1a4PlacementAuto, {1});
    m.leverAuPlacement = k.leverAuPlacement;
    TCrochetsJournal crochets(m, k.leverAuTaux);
    const bool avant = DefinirPlacementInteractif(k.interactifAvant);
    TProgressionSansFenetre p;
    if (k.leverAuPlacement || k.leverAuTaux)
      EXPECT_THROW(PlacerAutomatiquement(m, &p, 0, S1a4PlacementAuto), std::runtime_error) << k.nom;
    else
      EXPECT_EQ(PlacerAutomatiquement(m, &p, 0, S1a4PlacementAuto), 0u) << k.nom;
    EXPECT_EQ(PlacementInteractif(), k.interactifAvant) << k.nom;
    DefinirPlacementInteractif(avant);
    EXPECT_FALSE(CalculEnCours()) << k.nom;
    EXPECT_EQ(m.operationsOuvertes, 0) << k.nom;

    std::vector<std::string> attenduDebut = debut, attenduFin = fin;
    if (!k.interactifAvant) {
      attenduDebut = {"empiler", "selection"};
      attenduFin = {"compacter", "taux", "affichage", "grilles", "depiler"};
    }
    EXPECT_EQ(Premieres(m.journal, 2), attenduDebut) << k.nom;
    EXPECT_EQ(Dernieres(m.journal, 5), attenduFin) << k.nom;
    const auto placements = std::count(m.journal.begin(), m.journal.end(), "placer calcul");
    const auto estPlacement = [](const std::string& e) { return e.starts_with("placer"); };
    EXPECT_EQ(std::count_if(m.journal.begin(), m.journal.end(), estPlacement), placements) << k.nom;
    EXPECT_GE(placements, 1) << k.nom;
    EXPECT_EQ(m.Place(c).second == E::Pose, !k.leverAuPlacement) << k.nom;
  }
}

TEST(PlacementAuto, TheResolutionOfFailuresEmptiesTheSelectionInsideTheCalculation) {
  // Q needs place 0, where P stands; P can go to place 1.
  TMondeJournal m(1, 2);
  const uint32_t p = m.AjouterCours(1, S1a4PlacementAuto, {1});
  m.Poser(p, 0);
  const uint32_t q = m.AjouterCours(1, S1a4PlacementAuto, {1, 2});
  m.Indisponible(2, 1, S1a4PlacementAuto);
  TCrochetsJournal crochets(m);
  TProgressionSansFenetre progression;
  EXPECT_TRUE(ResoudreEchecs(m, &progression, S1a4PlacementAuto, 0, 2));
  EXPECT_EQ(m.Place(q), std::pair(0u, E::Pose));
  ASSERT_FALSE(m.journal.empty());
  EXPECT_EQ(m.journal.front(), "selection interactif calcul");
  EXPECT_EQ(std::count(m.journal.begin(), m.journal.end(), "selection interactif calcul"), 1);
  EXPECT_FALSE(CalculEnCours());
}

}  // namespace
}  // namespace vt
