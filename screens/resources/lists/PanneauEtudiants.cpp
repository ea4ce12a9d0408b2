#include "screens/resources/lists/PanneauEtudiants.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/rules/Diplomes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

TPanneauEtudiants::TPanneauEtudiants(QWidget* parent, const QString& libelle, bool& deplie, QString refermer,
                                     QString deployer, std::function<void()> basculer)
    : QWidget(parent), deplie_(deplie), refermer_(std::move(refermer)), deployer_(std::move(deployer)) {
  setObjectName("PanelListeEleve");
  auto* titre = new QLabel(libelle, this);
  titre->setObjectName("TabEleveTitre");
  titre->setGeometry(22, 0, 300, 18);
  bouton_ = new QToolButton(this);
  bouton_->setObjectName("PageCoursNonPlacesBouton");
  bouton_->setGeometry(0, 0, 18, 18);
  bouton_->setAutoRaise(true);
  connect(bouton_, &QToolButton::clicked, this, [basculer = std::move(basculer)] { basculer(); });
  onglet_ = new QWidget(this);
  onglet_->setObjectName("TabEleve");
  hide();
}

TPanneauEtudiants::~TPanneauEtudiants() {
  if (integre_ && PortsListeGroupes().Integrer) PortsListeGroupes().Integrer(nullptr);
}

void TPanneauEtudiants::Basculer(bool avec) {
  deplie_ = !deplie_;
  MettreAJour(avec);
}

void TPanneauEtudiants::MettreAJour(bool avec) {
  setVisible(avec);
  bouton_->setArrowType(deplie_ ? Qt::DownArrow : Qt::UpArrow);
  bouton_->setToolTip(deplie_ ? refermer_ : deployer_);
  const bool integrer = avec && deplie_;
  if (integrer != integre_ && PortsListeGroupes().Integrer) PortsListeGroupes().Integrer(integrer ? onglet_ : nullptr);
  integre_ = integrer;
  onglet_->setVisible(integrer);
}

void TPanneauEtudiants::Disposer(QWidget& liste, int32_t haut, int32_t largeur, int32_t hauteur) {
  // Hidden, not merely not shown yet: the frame lays out before it shows.
  if (isHidden()) return;
  const int32_t h = std::max(0, hauteur - haut - 6);
  const int32_t hListe = deplie_ ? h / 2 : h * 9 / 10;
  liste.setGeometry(0, haut, largeur, hListe);
  setGeometry(0, haut + hListe + 6, largeur, std::max(0, h - hListe));
  onglet_->setGeometry(0, 20, largeur, std::max(0, height() - 20));
}

void TFicheListeAvecEtudiants::CreerPanneauEtudiants(const QString& libelle, bool& deplie, QString refermer,
                                                     QString deployer) {
  panneauEtudiants_ = new TPanneauEtudiants(this, libelle, deplie, std::move(refermer), std::move(deployer),
                                            [this] { BasculerPanneauEtudiants(); });
}

bool TFicheListeAvecEtudiants::AvecListeEtudiants() const {
  const TParametresConfiguration* configuration = ConfigurationBaseCourante();
  if (!configuration || !configuration->GestionParEleves()) return false;
  // Only beside the timetable: the zoomed grid's frame outlives its display,
  // so that it is merely built says nothing of the display shown now.
  return NomAffichageListes() == AffichageEmploiDuTemps;
}

QWidget* TFicheListeAvecEtudiants::PanneauEtudiants() const { return panneauEtudiants_; }

QToolButton* TFicheListeAvecEtudiants::BoutonPanneauEtudiants() const { return panneauEtudiants_->Bouton(); }

void TFicheListeAvecEtudiants::BasculerPanneauEtudiants() {
  if (SaisieEnCours(false)) return;
  panneauEtudiants_->Basculer(AvecListeEtudiants());
  resizeEvent(nullptr);
}

void TFicheListeAvecEtudiants::MettreAJourPanneauEtudiants() {
  panneauEtudiants_->MettreAJour(AvecListeEtudiants());
  resizeEvent(nullptr);
}

void TFicheListeAvecEtudiants::ActiverPanneauEtudiants() {
  MettreAJourPanneauEtudiants();
  QTimer::singleShot(0, this, [this] { MettreAJourPanneauEtudiants(); });
}

void TFicheListeAvecEtudiants::SelectionChangee(bool actualiserFiche) {
  TFicheListeRessource::SelectionChangee(actualiserFiche);
  if (panneauEtudiants_->Integre()) ActualiserListeElevesSelection();
}

void TFicheListeAvecEtudiants::resizeEvent(QResizeEvent* e) {
  if (e) TFicheListeRessource::resizeEvent(e);
  if (panneauEtudiants_) panneauEtudiants_->Disposer(*liste_, titre_->geometry().bottom() + 1 + 6, width(), height());
}

}  // namespace vt
