/*
 * Builds the page for the minimum spacing between courses and for four breaks, and keeps the box,
 * list and bar of each break in step with the stored parameters. Break n uses slot n - 1 of
 * cases_, listes_, barres_ and places_. A click on a box, a choice in a list and a bar drop each
 * store through ServiceDemiPension when accepted, call PauseModifiee and refresh the page with
 * RemplirListesPauses and AfficherPauses. RemplirListesPauses can store too, when it moves a break
 * off a shared place, and it fills places_, which ChoisirPlace needs to turn a list index into a
 * place.
 */
#include "screens/settings/establishment/PausesIntercours.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "screens/settings/establishment/GrilleBarres.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

TParametresDemiPension* Parametres() { return ParametresDemiPensionDe(BaseCourante()); }

// The label of a boundary: the start of its place, or the end of the day.
std::string LibelleBorne(uint32_t p) {
  const TParametresLibelleHeure* l = ParametresLibelleHeureDe(BaseCourante());
  // Without label parameters the bare number of the boundary is shown.
  if (!l) return std::to_string(p);
  const uint32_t n = PlacesParJour();
  // A day of n places has n + 1 boundaries. With n = 10, boundary 9 takes the start label of place
  // 9, and boundary 10 the end label of that same place. The test on n keeps n - 1 from wrapping
  // when the day has no place.
  return p < n ? l->LireLibelle(H_Debut, p) : l->LireLibelle(H_Fin, n ? n - 1 : 0);
}

}  // namespace

TFicheParametresListeIntercours::TFicheParametresListeIntercours(QWidget* parent) : TPageGrilleJour(parent) {
  setObjectName("FicheParametresListeIntercours");
  modifiable_ = EtablissementModifiable();
  const bool consultation = ModeConnexion() == MC_Consultation;
  TitrePage(this, " " + Q(EcrParametresListeIntercoursTitreIntercours));
  const TParametresDemiPension* dp = Parametres();

  auto* libelle = new QLabel(Q(EcrParametresListeIntercoursTitreIntercours) + " " + Q(ecrCriCaInterCours), this);
  libelle->setGeometry(330, 30, 300, 20);
  auto* diplomes = new QLabel(Q(EcrParametrePreferencePlacementDiplomes), this);
  diplomes->setGeometry(340, 54, 100, 22);
  auto* enseignants = new QLabel(Q(EcrParametrePreferencePlacementEnseignants), this);
  enseignants->setGeometry(340, 80, 100, 22);
  espacementClasse_ = new TQLbsSkinComboBox(this);
  espacementClasse_->setObjectName("ComboBoxEspacementMinimumClasse");
  espacementClasse_->setGeometry(450, 54, 90, 22);
  espacementProfesseur_ = new TQLbsSkinComboBox(this);
  espacementProfesseur_->setObjectName("ComboBoxEspacementMinimumProfesseur");
  espacementProfesseur_->setGeometry(450, 80, 90, 22);
  for (QComboBox* c : {espacementClasse_, espacementProfesseur_}) {
    // Index k is a spacing of k places, from none to one hour, so the index is stored and read
    // back without any shift. With 4 places per hour there are five entries.
    for (uint32_t k = 0; k <= PlacesParHeure(); ++k) c->addItem(Q(LibelleHeure(2 * k)));
    c->setEnabled(modifiable_);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{libelle, diplomes, enseignants}) w->setEnabled(modifiable_);
  if (dp) {
    espacementClasse_->setCurrentIndex(int(dp->EspacementMinimumClasse));
    espacementProfesseur_->setCurrentIndex(int(dp->EspacementMinimumProfesseur));
  }
  // The signal activated comes from a choice by the user only, so the indexes set above store
  // nothing. The base is reported as modified only if the call succeeded.
  connect(espacementClasse_, &QComboBox::activated, this, [](int i) {
    if (AppelSilencieux([&] { ServiceDemiPension()->ModifierEspacementMinimumClasse(uint32_t(i)); }))
      SignalerModificationBase();
  });
  connect(espacementProfesseur_, &QComboBox::activated, this, [](int i) {
    if (AppelSilencieux([&] { ServiceDemiPension()->ModifierEspacementMinimumProfesseur(uint32_t(i)); }))
      SignalerModificationBase();
  });

  auto* titrePauses = new QLabel(" " + Q(EcrParametresListeIntercoursTitrePauses), this);
  titrePauses->setGeometry(330, 120, 300, 20);
  const TChaineRessource* noms[4] = {&EcrParametresListeIntercours1erePause, &EcrParametresListeIntercours2emePause,
                                     &EcrParametresListeIntercours3emePause, &EcrParametresListeIntercours4emePause};
  grille_ = CreerGrilleJour(this);
  grille_->setObjectName("GrillePause");
  PlacerGrilleJour(*grille_, *this);
  // The grid depends on the connection mode alone, while the boxes, lists and bars on the page
  // need the right to edit.
  grille_->setEnabled(!consultation);
  for (int32_t n = 1; n <= 4; ++n) {
    TQLSkinCheckBox* c = cases_[n - 1] = CaseACocher(Q(*noms[n - 1]), this);
    c->setObjectName(QString("Btn%1Pause").arg(n));
    c->setGeometry(340, 120 + 28 * n, 100, 22);
    c->SetCheckedSansNotification(dp && dp->PauseActive(TypePause(n)));
    QComboBox* l = listes_[n - 1] = new TQLbsSkinComboBox(this);
    l->setObjectName(QString("ComboBox%1Pause").arg(n));
    l->setGeometry(450, 120 + 28 * n, 90, 22);
    TBarreGlissee* b = barres_[n - 1] = new TBarreGlissee(*grille_, QColor(0xFF, 0xFF, 0), 5);
    b->setObjectName(QString("Barre%1Pause").arg(n));
    // The bars follow the page's rule: only an administrator moves them.
    b->setEnabled(modifiable_);
    // n is captured by value, since the loop variable is gone by the time the bar is dropped.
    b->Deposer = [this, n](int32_t ligne) { DeposerPause(n, ligne); };
    connect(c, &QCheckBox::clicked, this, [this, n] { BasculerPause(n); });
    connect(l, &QComboBox::activated, this, [this, n](int i) { ChoisirPlace(n, i); });
  }
  // Breaks are switched on in order, so a box opens only when the one before is checked: with
  // break 1 alone active, break 2 can be checked but not 3 or 4.
  for (int32_t n = 2; n <= 4; ++n) cases_[n - 1]->setEnabled(modifiable_ && cases_[n - 2]->isChecked());
  cases_[0]->setEnabled(modifiable_);
  for (QComboBox* l : listes_) l->setEnabled(modifiable_);
  const QColor magenta(0xFF, 0, 0xFF);
  // Marks 0 and 1 show the start of the lunch period, 2 and 3 its end. The loop takes the pointers
  // by reference in order to fill the array.
  for (TBarreGlissee*& m : demiPension_) {
    m = new TBarreGlissee(*grille_, magenta, 5);
    m->setEnabled(false);
  }
  AfficherDemiPension();
  // Comes before AfficherPauses because it may move a break, and the bars must show the place
  // where it ended.
  RemplirListesPauses();
  AfficherPauses();
}

// Only positions are renewed here; the lists keep their contents.
void TFicheParametresListeIntercours::PlacerBarres() {
  AfficherDemiPension();
  AfficherPauses();
}

// Takes a copy of the four breaks for the rule functions. Without parameters it is a default
// TEtatPauses. It does not follow later changes, so callers take a new one after storing.
TEtatPauses TFicheParametresListeIntercours::Etat() const {
  TEtatPauses e;
  if (const TParametresDemiPension* dp = Parametres())
    for (TypePause n = 1; n <= 4; ++n) {
      e.actives[n - 1] = dp->PauseActive(n);
      e.places[n - 1] = dp->PausePlace(n);
    }
  return e;
}

void TFicheParametresListeIntercours::AfficherDemiPension() {
  const TParametresDemiPension* dp = Parametres();
  if (!dp) return;
  // With no active lunch period, the first pair of marks shows the half-day boundary instead.
  PlacerReperes(*demiPension_[0], *demiPension_[1], int32_t(dp->Activation ? dp->Debut : dp->PlaceDemiJournee));
  PlacerReperes(*demiPension_[2], *demiPension_[3], int32_t(dp->Fin));
  demiPension_[2]->setVisible(dp->Activation);
  demiPension_[3]->setVisible(dp->Activation);
}

// Works in two passes: the first settles breaks that share a place, the second fills the lists
// from the result. On a page that cannot be edited the first pass is skipped, so nothing is
// stored.
void TFicheParametresListeIntercours::RemplirListesPauses() {
  // Two active breaks never share a place: the later one takes the first free one.
  for (int32_t n = 2; modifiable_ && n <= 4; ++n) {
    // Read again at each turn, so that break 3 is compared with the place break 2 may just have
    // received.
    const TEtatPauses e = Etat();
    bool partagee = false;
    // Only active earlier breaks count. If breaks 1 and 2 are both active on place 4, the turn for
    // n = 2 finds it shared and moves break 2 to the first place in libres; if there is none,
    // break 2 stays.
    for (int32_t k = 1; k < n; ++k) partagee = partagee || (e.actives[k - 1] && e.places[k - 1] == e.places[n - 1]);
    const std::vector<uint32_t> libres = BornesPause(e, uint8_t(n), PlacesParJour());
    if (e.actives[n - 1] && partagee && !libres.empty())
      AppelSilencieux([&] { ServiceDemiPension()->ModifierPausePlace(TypePause(n), libres[0]); });
  }
  // The state is taken again, as the first pass may have moved breaks.
  const TEtatPauses e = Etat();
  for (int32_t n = 1; n <= 4; ++n) {
    QComboBox* l = listes_[n - 1];
    const QSignalBlocker bloque(l);
    l->clear();
    // Kept in the same order as the items added below, so that item i is places_[n - 1][i].
    places_[n - 1] = BornesPause(e, uint8_t(n), PlacesParJour());
    for (uint32_t p : places_[n - 1]) l->addItem(Q(LibelleBorne(p)));
    const auto it = std::find(places_[n - 1].begin(), places_[n - 1].end(), e.places[n - 1]);
    // A stored place that is not offered shows the first item, without storing it.
    l->setCurrentIndex(it != places_[n - 1].end() ? int(it - places_[n - 1].begin()) : 0);
  }
}

void TFicheParametresListeIntercours::AfficherPauses() {
  const TEtatPauses e = Etat();
  for (int32_t n = 1; n <= 4; ++n) {
    const bool active = e.actives[n - 1];
    {
      const QSignalBlocker bloque(cases_[n - 1]);
      cases_[n - 1]->SetCheckedSansNotification(active);
    }
    listes_[n - 1]->setVisible(active);
    barres_[n - 1]->setVisible(active);
    if (active) barres_[n - 1]->PlacerSurLigne(int32_t(e.places[n - 1]));
  }
}

// The click has already changed the box, so isChecked gives the wanted state, and a refusal has to
// put the check back.
void TFicheParametresListeIntercours::BasculerPause(int32_t n) {
  if (!modifiable_) return;
  const TEtatPauses e = Etat();
  const bool coche = cases_[n - 1]->isChecked();
  if (!coche && !PauseDecochable(e, uint8_t(n))) {
    // A break stays on while the next one is.
    const QSignalBlocker bloque(cases_[n - 1]);
    cases_[n - 1]->SetCheckedSansNotification(true);
    return;
  }
  AppelSilencieux([&] { ServiceDemiPension()->ModifierPauseActive(TypePause(n), coche); });
  // A break just switched on may sit on a place already taken; this call moves it before the bars
  // are shown.
  RemplirListesPauses();
  AfficherPauses();
  // As n counts from 1, cases_[n] is the box of the next break; break 4 has none. The state is
  // read after the change, to open or close that box accordingly.
  if (n < 4) cases_[n]->setEnabled(PauseSuivanteActivable(Etat(), uint8_t(n), PlacesParJour()));
  PauseModifiee(n);
}

void TFicheParametresListeIntercours::ChoisirPlace(int32_t n, int index) {
  // Rejects an index without a matching place, such as -1 for no selection.
  if (!modifiable_ || index < 0 || size_t(index) >= places_[n - 1].size()) return;
  const uint32_t p = places_[n - 1][size_t(index)];
  AppelSilencieux([&] { ServiceDemiPension()->ModifierPausePlace(TypePause(n), p); });
  AfficherPauses();
  RemplirListesPauses();
  PauseModifiee(n);
}

// The line of the drop is taken as the place itself. When the rule refuses it, nothing is stored,
// and AfficherPauses returns the bar to its stored line.
void TFicheParametresListeIntercours::DeposerPause(int32_t n, int32_t ligne) {
  if (modifiable_ && PauseDeposable(Etat(), uint8_t(n), uint32_t(ligne))) {
    AppelSilencieux([&] { ServiceDemiPension()->ModifierPausePlace(TypePause(n), uint32_t(ligne)); });
    PauseModifiee(n);
  }
  AfficherPauses();
  RemplirListesPauses();
  grille_->update();
}

}  // namespace vt
