/*
 * Lets the user choose the first and last day a timetable shows, alone or inside a dialog that can
 * also hold a tab for the contents of course blocks. A change in either day list is first
 * reconciled with the other list, then written straight into the user's parameters, without
 * waiting for the dialog to close. The dialog starts with no tabs: its caller sets the kind and
 * options, and the first showing builds the tabs from them through two replaceable factories. The
 * settings for a display kind decide which tabs are visible and what the grid factory is told.
 */
#include "screens/planning/zoom/ConfigurationPlanning.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/selection/ControleNomme.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

// The list just moved wins and drags the other to it, so the range never ends before it starts.
// From {3, 1}, a move of the first day gives {3, 3} and a move of the last gives {1, 1}; equal
// bounds are kept, as a one-day range.
TBornesJours AccorderBornesJours(TBornesJours b, bool premierChange) {
  if (b.Dernier < b.Premier) {
    if (premierChange) b.Dernier = b.Premier;
    else b.Premier = b.Dernier;
  }
  return b;
}

TFicheParametresGrilleJours::TFicheParametresGrilleJours(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametresGrilleJours");
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  groupe_ = Nomme(new QGroupBox(Q(EcrCfgPlJoursAAfficher), this), "PanelJourAAfficher");
  auto* ligne = new QHBoxLayout(groupe_);
  du_ = new QLabel(Q(SupConstDu1), groupe_);
  premier_ = Nomme(new QComboBox(groupe_), "PremierJour");
  au_ = new QLabel(Q(SupConstAu), groupe_);
  dernier_ = Nomme(new QComboBox(groupe_), "DernierJour");
  ligne->addWidget(du_);
  ligne->addWidget(premier_);
  ligne->addWidget(au_);
  ligne->addWidget(dernier_);
  ligne->addStretch();
  racine->addWidget(groupe_);
  racine->addStretch();

  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  for (int32_t i = 0; i < ouvres.Nombre(); ++i) {
    const QString nom = QString::fromStdString(TJourVT::NomJour(ouvres.JourDIndice(i), true, false, false));
    premier_->addItem(nom);
    dernier_->addItem(nom);
  }
  const TParametresUtilisateur& p = ParametresUtilisateur();
  // A day that is no longer worked shows as the first (last) working day.
  const auto indice = [&](int32_t jour, int32_t defaut) {
    return ouvres.EstJourOuvre(jour) ? ouvres.RangJourOuvre(jour, 1) : defaut;
  };
  enCours_ = true;
  premier_->setCurrentIndex(indice(p.PremierJourAffiche(), 0));
  dernier_->setCurrentIndex(indice(p.DernierJourAffiche(), ouvres.Nombre() - 1));
  enCours_ = false;
  // Connected only after the stored days are selected, so opening the frame writes nothing: a
  // fallback shown for a day no longer worked reaches the parameters only once the user moves a
  // list.
  connect(premier_, &QComboBox::currentIndexChanged, this, [this] { PremierJourChange(); });
  connect(dernier_, &QComboBox::currentIndexChanged, this, [this] { DernierJourChange(); });
}

void TFicheParametresGrilleJours::PremierJourChange() { BorneChange(true); }

void TFicheParametresGrilleJours::DernierJourChange() { BorneChange(false); }

void TFicheParametresGrilleJours::BorneChange(bool premier) {
  if (enCours_) return;
  const TBornesJours b = AccorderBornesJours({premier_->currentIndex(), dernier_->currentIndex()}, premier);
  // setCurrentIndex emits its signal at once, which would re-enter this method. With the first day
  // moved to 4 and the last at 2, setting the last to 4 returns early through the flag, and the
  // pair is written once, when both lists agree.
  enCours_ = true;
  premier_->setCurrentIndex(b.Premier);
  dernier_->setCurrentIndex(b.Dernier);
  enCours_ = false;
  Ecrire();
}

void TFicheParametresGrilleJours::Ecrire() {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  TParametresUtilisateur& p = ParametresUtilisateur();
  // A list index is a rank among working days, not a day number, hence the conversion: with
  // Monday, Tuesday and Thursday worked, index 2 is Thursday. A list without a selection gives -1,
  // read as 0.
  p.DefinirPremierJourAffiche(uint8_t(ouvres.JourDIndice(std::max(0, premier_->currentIndex()))));
  p.DefinirDernierJourAffiche(uint8_t(ouvres.JourDIndice(std::max(0, dernier_->currentIndex()))));
}

// Both factories are consulted at a dialog's first showing, so one set later only affects dialogs
// not yet shown.
VT_INSTANCE_STATIQUE(FabriqueOngletCoursPlanning, TFabriqueOngletCours)

VT_INSTANCE_STATIQUE(FabriqueOngletGrillePlanning, TFabriqueOngletGrille)

TFicheConfigurationPlanning::TFicheConfigurationPlanning(QWidget* parent) : QDialog(parent) {
  setObjectName("FicheConfigurationPlanning");
  setWindowTitle(Q(EcrChoixAffichagePlanningTitreFenetre));
  setModal(true);
  auto* racine = new QVBoxLayout(this);
  onglets_ = Nomme(new QTabWidget(this), "OngletConfigurationPlanning");
  racine->addWidget(onglets_);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  fermer_ = Nomme(new QPushButton(Q(ecrcalcu::SupConstFermer), this), "BtnFermer");
  bas->addWidget(fermer_);
  racine->addLayout(bas);
  connect(fermer_, &QPushButton::clicked, this, &QDialog::accept);
  resize(460, 240);
}

// Runs once per dialog, since a window can be shown again and would otherwise gain duplicate tabs.
// The kind and day options are read here, so setting them after the first showing changes nothing.
void TFicheConfigurationPlanning::Construire() {
  if (construit_) return;
  construit_ = true;
  auto* grille = Nomme(new QWidget(onglets_), "PanelConfigurationPlanningGrille");
  auto* lg = new QVBoxLayout(grille);
  const TFabriqueOngletGrille& fg = FabriqueOngletGrillePlanning();
  QWidget* cadreGrille = fg ? fg(grille, joursVisible_, nombreJoursVisible_) : nullptr;
  // The plain days frame stands in both when no factory is set and when the factory returns null,
  // so tab 0 always exists.
  lg->addWidget(cadreGrille ? cadreGrille : new TFicheParametresGrilleJours(grille));
  onglets_->addTab(grille, Q(EcrConfigurationPlanning));
  const TFabriqueOngletCours& fc = FabriqueOngletCoursPlanning();
  if (QWidget* cours = fc ? fc(onglets_, genre_) : nullptr) {
    cours->setObjectName("PanelConfigurationPlanningCours");
    onglets_->addTab(cours, Q(EcrConfigurationContenuCours));
  }
  // The tabs come with the first showing: the window grows to hold them.
  resize(sizeHint().expandedTo(size()));
}

void TFicheConfigurationPlanning::showEvent(QShowEvent* e) {
  // The tabs must exist before their visibility is set by index: 0 is the grid, 1 the course
  // contents, which is missing when its factory is unset or returns null.
  Construire();
  onglets_->setTabVisible(0, OngletGrille);
  if (onglets_->count() > 1) onglets_->setTabVisible(1, OngletCours);
  if (!OngletGrille && onglets_->count() > 1) onglets_->setCurrentIndex(1);
  QDialog::showEvent(e);
}

// Values are in the order grid tab, course tab, days, number of days. Kind 1 hides the grid tab,
// so the dialog opens on the course contents; kind 4 and unknown kinds show the grid tab alone.
TReglagesConfiguration ReglagesConfiguration(int32_t genreAffichage) {
  switch (genreAffichage) {
    case 0: return {true, true, false, false};
    case 1: return {false, true, false, false};
    case 2: return {true, true, true, true};
    case 3: return {true, true, false, true};
    default: return {true, false, false, false};
  }
}

bool ConfigurerPlanning(QWidget* parent, int32_t genreRessource, int32_t genreAffichage) {
  TFicheConfigurationPlanning dialogue(parent);
  const TReglagesConfiguration r = ReglagesConfiguration(genreAffichage);
  dialogue.OngletGrille = r.Grille;
  dialogue.OngletCours = r.Cours;
  dialogue.SetGenreRessource(genreRessource);
  dialogue.SetJoursVisible(r.Jours);
  dialogue.SetNombreJoursVisible(r.NombreJours);
  // The options are set before exec, which shows the dialog and builds its tabs. Leaving by Escape
  // or the window frame answers false, yet days already changed in the days frame stay written.
  return dialogue.exec() == QDialog::Accepted;
}

}  // namespace vt
