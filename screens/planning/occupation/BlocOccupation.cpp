/*
 * Builds the occupation choices from the user's settings and sends every click or toggle through
 * Changer. Changer compares the new value with the stored one, writes it, has the rates recomputed
 * and then reactivates the current list where needed. The settings hold the state; the widgets
 * only start from it.
 */
#include "screens/planning/occupation/BlocOccupation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/CrochetsEcrans.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TBlocOccupation::TBlocOccupation(bool avecCoursNonPlaces, std::string onglet, QWidget* parent)
    : QWidget(parent), onglet_(std::move(onglet)) {
  setObjectName("PanelOccupation");
  // A public hook, so the owner can replace or empty it after construction; Changer tests it
  // before each call.
  Recalculer = [] { CalculerTauxOccupationRessources(); };
  TParametresUtilisateur& p = ParametresUtilisateur();
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  totale_ = new QRadioButton(Q(EcrParametrePreferenceDonneesApportOccTotale), this);
  totale_->setObjectName("RadioBtnOccupationTotale");
  partielle_ = new QRadioButton(Q(EcrParametrePreferenceDonneesApportOccPartielle), this);
  partielle_->setObjectName("RadioBtnOccupationPartielle");
  // The ids carry the choice: 1 is total and 2 partial, and the idClicked handler below stores id
  // == 1.
  auto* groupe = new QButtonGroup(this);
  groupe->addButton(totale_, 1);
  groupe->addButton(partielle_, 2);
  (p.ModeOccupation() ? totale_ : partielle_)->setChecked(true);
  joursFeries_ = new QCheckBox(Q(SupConstComptabiliser_les_jours_feries6), this);
  joursFeries_->setObjectName("CheckBoxOccupationJoursFeries");
  // Set before toggled is connected, so the initial state triggers no recomputation.
  joursFeries_->setChecked(p.OccupationJoursFeries());
  for (QWidget* w : std::initializer_list<QWidget*>{totale_, partielle_, joursFeries_}) pile->addWidget(w);
  if (avecCoursNonPlaces) {
    coursNonPlaces_ = new QCheckBox(Q(SupConstComptabiliserCoursNonPlaces), this);
    coursNonPlaces_->setObjectName("CheckBoxOccupationCoursNonPlaces");
    coursNonPlaces_->setChecked(p.OccupationCoursNonPlaces());
    pile->addWidget(coursNonPlaces_);
    connect(coursNonPlaces_, &QCheckBox::toggled, this, [this](bool b) {
      Changer(ParametresUtilisateur().OccupationCoursNonPlaces(), b,
              [](bool v) { ParametresUtilisateur().DefinirOccupationCoursNonPlaces(v); }, true);
    });
  }
  // idClicked answers user clicks only, including one on the button already chosen, which Changer
  // then ignores.
  connect(groupe, &QButtonGroup::idClicked, this, [this](int id) {
    Changer(ParametresUtilisateur().ModeOccupation(), id == 1, [](bool v) { DefinirOccupationTotale(v); }, false);
  });
  connect(joursFeries_, &QCheckBox::toggled, this, [this](bool b) {
    Changer(ParametresUtilisateur().OccupationJoursFeries(), b,
            [](bool v) { ParametresUtilisateur().DefinirOccupationJoursFeries(v); }, true);
  });
}

// The order matters: the setting is written before Recalculer runs, and the list is activated
// last, once the rates have been redone.
void TBlocOccupation::Changer(bool ancien, bool nouveau, const std::function<void(bool)>& ecrire, bool partout) {
  if (ancien == nouveau) return;
  ecrire(nouveau);
  if (Recalculer) Recalculer();
  const auto& nom = PortAffichageCourant().NomOngletCourant;
  // An empty onglet_ matches no tab, so a change of mode then leaves the list alone, while the
  // check boxes pass partout and still reactivate it.
  const bool surOnglet = !onglet_.empty() && nom && nom() == onglet_;
  if (IAffichageListe* liste = AffichageListeCourant(); liste && (partout || surOnglet)) liste->Activer();
}

}  // namespace vt
