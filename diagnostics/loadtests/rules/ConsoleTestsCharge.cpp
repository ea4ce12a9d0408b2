/*
 * Drives load-test runs: a click or the scheduled task leads to LancerTests, which marks the
 * console busy, hands the loop to ExecuterTests, then arms an active task again. Each pass of the
 * loop asks the manager for the group and advances that group's cursor, the index of the last test
 * taken, with -1 for none. Cursors outlive a run, which is what lets a stopped run resume. A stop
 * is only a flag, read after a test has run and pending events were let through.
 */
#include "diagnostics/loadtests/rules/ConsoleTestsCharge.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "diagnostics/loadtests/rules/PortsTestsCharge.h"
#include "foundation/text/Aleatoire.h"

namespace vt {

namespace {

constexpr int32_t PeriodeParDefautMinutes = 60;

// Only the fraction of the day counts: 0.75 gives 64800 seconds, hence "18:00:00".
std::string HeureTexte(TDateTime quand) {
  const double jour = quand - std::floor(quand);
  // Rounding just before midnight can reach 86400; the modulo turns that into 00:00:00 instead of
  // 24:00:00.
  const int32_t secondes = int32_t(std::lround(jour * 86400.0)) % 86400;
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", secondes / 3600, secondes / 60 % 60, secondes % 60);
  return texte;
}

}  // namespace

TConsoleTestsCharge::TConsoleTestsCharge() {
  // The draws of a console differ from one opening to the next.
  Randomize();
}

TConsoleTestsCharge::~TConsoleTestsCharge() {
  // The task was created with a reference to this console, so it goes first, while the other
  // members still exist.
  tache_.reset();
}

const std::vector<int32_t>& TConsoleTestsCharge::PeriodesMinutes() {
  static const std::vector<int32_t> periodes{1, 2, 3, 4, 5, 8, 10, 15, 20, 30, 40, 50};
  return periodes;
}

const std::vector<int32_t>& TConsoleTestsCharge::NombresEntites() {
  static const std::vector<int32_t> nombres{1,   5,   10,  15,  20,  30,  35,   40,   50,   100,
                                            150, 200, 250, 300, 500, 800, 1000, 2000, 5000, 10000};
  return nombres;
}

int32_t TConsoleTestsCharge::AjouterTest(const TTestDeChargePtr& test, const std::string& nom) {
  const int32_t position = int32_t(tous_.size());
  tous_.push_back(test);
  // A name added twice leads to the latest test only, though both stay in tous_ and in their
  // groups.
  positions_[nom] = position;
  const uint8_t groupe = test->Groupe();
  // A test with a group above 2 can still be found by name, but it enters no list and so is not
  // run by the loop.
  if (groupe < NombreGroupesTestCharge) groupes_[groupe].push_back(test);
  return position;
}

TTestDeChargePtr TConsoleTestsCharge::TrouverTest(const std::string& nom) {
  auto it = positions_.find(nom);
  return it == positions_.end() ? nullptr : tous_[size_t(it->second)];
}

int32_t TConsoleTestsCharge::NombreEntites() {
  // The default index 7 gives 40 entities; -1 or an index past the end gives 500.
  if (indiceNombre_ < 0 || size_t(indiceNombre_) >= NombresEntites().size()) return NombreSansChoix;
  return NombresEntites()[size_t(indiceNombre_)];
}

bool TConsoleTestsCharge::PeutLancer() { return !enCours_ && gestionnaire_ && gestionnaire_->PeutContinuer(); }

void TConsoleTestsCharge::Lancer(int32_t, bool reprendre) {
  // A scheduled run gives the focus back to the window that had it.
  std::function<void()> rendre = GarderFenetreActive ? GarderFenetreActive() : nullptr;
  LancerTests(reprendre);
  if (rendre) rendre();
}

void TConsoleTestsCharge::DefinirGestionnaire(const TGestionnaireTestsChargePtr& gestionnaire) {
  gestionnaire_ = gestionnaire;
  RecreerTache();
}

void TConsoleTestsCharge::RecreerTache() {
  // The old task is destroyed before its successor is made, and without a manager none remains.
  tache_.reset();
  if (!gestionnaire_) return;
  tache_ = gestionnaire_->CreerTache(*this);
  if (tache_) tache_->SetActif(false);
}

int32_t TConsoleTestsCharge::MinutesDeLEntree(int32_t indice) const {
  // Entry 0 is not in the table, so entries are shifted by one: entry 6 reads element 5, 8
  // minutes. Anything outside 1 to 12 gives 60.
  if (indice < 1 || size_t(indice) > PeriodesMinutes().size()) return PeriodeParDefautMinutes;
  return PeriodesMinutes()[size_t(indice - 1)];
}

void TConsoleTestsCharge::ReglerTache(int32_t indice, bool activer) {
  if (!tache_) return;
  if (indice <= 0) {
    tache_->SetActif(false);
    tache_->DefinirPeriodeMinutes(PeriodeParDefautMinutes);
  } else {
    // The period must be set before SetActif, which computes the next start from it.
    tache_->DefinirPeriodeMinutes(MinutesDeLEntree(indice));
    // An active task is armed again with the new period.
    tache_->SetActif(activer || tache_->Actif());
  }
}

void TConsoleTestsCharge::ChoisirPeriodicite(int32_t indice) {
  indicePeriode_ = indice;
  // With false, choosing a period does not start an inactive task, while entry 0 does stop an
  // active one.
  ReglerTache(indice, false);
  ActualiserBoutons(false, false);
}

void TConsoleTestsCharge::LancerOuArreter(bool reprendre) {
  if (TacheActive() || enCours_) {
    // Switching the task off now keeps LancerTests from arming it again when the current run ends.
    if (tache_) tache_->SetActif(false);
    if (enCours_) arretDemande_ = true;
    ActualiserBoutons(false, false);
    return;
  }
  // A run may reach the end of its list without reading the flag, so a new start clears it.
  arretDemande_ = false;
  ReglerTache(indicePeriode_, true);
  // Forced to true because enCours_ is not set yet, and with "OneShot" the task is inactive too.
  ActualiserBoutons(true, false);
  LancerTests(reprendre);
}

void TConsoleTestsCharge::LancerTests(bool reprendre) {
  // Set before any event can be let through: PeutLancer then refuses a scheduled start inside this
  // run.
  enCours_ = true;
  if (gestionnaire_) gestionnaire_->SignalerEnCours(true);
  try {
    if (SurViderSelections) SurViderSelections();
    const bool ok = ExecuterTests(reprendre);
    if (!ok && EstVisible && !EstVisible() && SurMontrer) SurMontrer();
  } catch (...) {
    // A run that fails ends without a message; its end steps follow.
  }
  if (TacheActive()) {
    // The next run is one period after the end of this one.
    tache_->SetActif(false);
    tache_->SetActif(true);
  }
  enCours_ = false;
  if (gestionnaire_) gestionnaire_->SignalerEnCours(false);
  ActualiserBoutons(false, true);
  // True is signalled only when no repetition is pending; the loop signals false after each test.
  if (!TacheActive() && gestionnaire_) gestionnaire_->SignalerTermine(true);
}

bool TConsoleTestsCharge::ExecuterTests(bool reprendre) {
  bool resultat = true;
  // Groups already begun in this run. The group is asked for again at each pass and may change
  // midway, but it must be reset at most once.
  std::set<uint8_t> commences;
  try {
    for (;;) {
      uint8_t g = 0;
      if (!gestionnaire_ || !gestionnaire_->GroupeCourant(g) || g >= NombreGroupesTestCharge) break;
      if (!commences.count(g)) {
        commences.insert(g);
        // When resuming, a group stopped midway keeps its cursor and its results; a finished or
        // untouched one starts over.
        if (!reprendre || GroupeTermine(g)) {
          ReinitialiserGroupe(g);
          ActualiserTout();
          TraiterMessagesTestsCharge();
          if (!gestionnaire_->PeutContinuer()) break;
        }
      }
      int32_t ligne = -1;
      TTestDeChargePtr test = TestSuivant(g, ligne);
      if (!test) break;
      // The cursor has already moved, so passing over an unselected or completed test still makes
      // progress.
      if (test->Etat() != ETC_AFaire) continue;
      // Executer stands on the left of && so that a test runs even after an earlier one failed.
      resultat = test->Executer(true) && resultat;
      gestionnaire_->SignalerTermine(false);
      if (SurActualiserLigne) SurActualiserLigne(g, ligne);
      TraiterMessagesTestsCharge();
      if (arretDemande_) {
        arretDemande_ = false;
        break;
      }
    }
  } catch (...) {
    // An exception ends the loop quietly.
  }
  return resultat;
}

// The group indexes the arrays unchecked, so callers must pass 0 to 2. At the end of the list the
// cursor returns to -1, and the next run begins at the first test.
TTestDeChargePtr TConsoleTestsCharge::TestSuivant(uint8_t groupe, int32_t& ligne) {
  int32_t& curseur = curseurs_[groupe];
  ++curseur;
  if (curseur < int32_t(groupes_[groupe].size())) {
    ligne = curseur;
    return groupes_[groupe][size_t(curseur)];
  }
  curseur = -1;
  ligne = -1;
  return nullptr;
}

bool TConsoleTestsCharge::GroupeTermine(uint8_t groupe) {
  int32_t& curseur = curseurs_[groupe];
  // With three tests, cursor 2 is the last one and becomes -1, finished; cursor 0 stays, and test
  // 1 comes next. An empty group also counts as finished.
  if (curseur == int32_t(groupes_[groupe].size()) - 1) curseur = -1;
  return curseur == -1;
}

void TConsoleTestsCharge::ReinitialiserGroupe(uint8_t groupe) {
  curseurs_[groupe] = -1;
  // Unselected tests are left out so that re-arming does not touch the user's selection.
  for (const TTestDeChargePtr& t : groupes_[groupe])
    if (t->Etat() != ETC_NonSelectionne) t->Executer(false);
}

void TConsoleTestsCharge::BasculerSelection(uint8_t groupe, int32_t ligne) {
  if (groupe >= NombreGroupesTestCharge) return;
  std::vector<TTestDeChargePtr>& tests = groupes_[groupe];
  if (ligne < 0) {
    if (tests.empty()) return;
    // Read once before the loop, since the loop changes the first test as well.
    const bool active = !tests.front()->EstActive();
    for (const TTestDeChargePtr& t : tests) t->Activer(active);
  } else if (size_t(ligne) < tests.size()) {
    tests[size_t(ligne)]->Activer(!tests[size_t(ligne)]->EstActive());
  }
}

void TConsoleTestsCharge::ActualiserTout() {
  if (SurActualiserTout) SurActualiserTout();
  ActualiserBoutons(false, false);
}

void TConsoleTestsCharge::ActualiserBoutons(bool forcerEnCours, bool prochainRecalcule) {
  if (SurActualiserBoutons) SurActualiserBoutons(forcerEnCours, prochainRecalcule);
}

TConsoleTestsCharge::TAffichageBoutons TConsoleTestsCharge::EtatBoutons(bool forcerEnCours,
                                                                        bool prochainRecalcule) const {
  TAffichageBoutons etat;
  if (enCours_ || TacheActive() || forcerEnCours) {
    etat.arreter = true;
  } else {
    uint8_t g = 0;
    // The bound on g must be tested before curseurs_ is indexed with it.
    etat.reprendre = gestionnaire_ && gestionnaire_->GroupeCourant(g) && g < NombreGroupesTestCharge &&
                     curseurs_[g] != -1;
  }
  TDateTime quand = 0;
  if (TacheActive() && tache_->ProchainLancement(enCours_ || prochainRecalcule, quand) && quand > 0)
    etat.titre = "Tests Charge - Prochain lancement à " + HeureTexte(quand);
  else
    etat.titre = "Tests Charge";
  return etat;
}

}  // namespace vt
