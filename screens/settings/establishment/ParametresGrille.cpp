/*
 * Runs a modal dialog that edits a base's working days, hours per day and time step in the
 * caller's own parameter object. DemanderParametresGrille builds the dialog, binds it with
 * Initialiser and only then runs it; the OK button leads to Valider. The day row writes through a
 * pointer into the parameters at each press, whereas the hours and the step are written by Valider
 * alone.
 */
#include "screens/settings/establishment/ParametresGrille.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/creation/ParametrageCreation.h"
#include "base/temps/Jours.h"
#include "screens/selection/ControleNomme.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

// The places per hour of each time-step button, in their order.
constexpr uint32_t PlacesDuPas[4] = {6, 4, 2, 1};

}  // namespace

TLigneJoursOuvres::TLigneJoursOuvres(QWidget* parent) : QWidget(parent) {
  setObjectName("ListeJoursOuvres");
  // Seven days of 47 pixels and one more make 330: drawRect paints its right border one pixel past
  // the rectangle, and the last day needs room for it.
  setFixedSize(7 * LargeurJour + 1, 22);
}

QRect TLigneJoursOuvres::RectangleJour(int32_t jour) const {
  // Days count from 1, so day 3 starts at x = 94. The height is one less than the widget's, to
  // leave room for the bottom border.
  return QRect((jour - 1) * LargeurJour, 0, LargeurJour, height() - 1);
}

int32_t TLigneJoursOuvres::JourAuPoint(const QPoint& p) const {
  for (int32_t jour = 1; jour <= 7; ++jour)
    if (RectangleJour(jour).contains(p)) return jour;
  // Also the answer for the last pixel column and the bottom row, which hold only borders.
  return 0;
}

void TLigneJoursOuvres::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  for (int32_t jour = 1; jour <= 7; ++jour) {
    const QRect r = RectangleJour(jour);
    // Bit n of the mask is day n and bit 0 is not used: days 1 to 5 make 0x3E. While no mask is
    // bound, every day is grey.
    const bool ouvre = jours_ && (*jours_ & (1u << jour));
    peintre.fillRect(r, ouvre ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
    peintre.setPen(QColor(0xA0, 0xA0, 0xA0));
    peintre.drawRect(r);
    peintre.setPen(Qt::black);
    peintre.drawText(r, Qt::AlignCenter, QString::fromStdString(TJourVT::NomJour(jour, false, false, false)));
  }
}

void TLigneJoursOuvres::mousePressEvent(QMouseEvent* e) {
  const int32_t jour = JourAuPoint(e->position().toPoint());
  // The test on the day also keeps bit 0 from being toggled. A press on day 6 turns 0x3E into
  // 0x7E.
  if (e->button() != Qt::LeftButton || !jours_ || jour == 0) return;
  *jours_ ^= uint8_t(1u << jour);
  update();
}

// The second press of a double click is not a toggle of its own.
void TLigneJoursOuvres::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

TFicheParametresAutorisations::TFicheParametresAutorisations(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrParamTitreFenetre), ServicesApplicationToolkit().GetSkinData(1)) {
  setObjectName("FicheParametresAutorisations");
  SetConfiguration(false);
  auto* pile = new QVBoxLayout(Client());
  auto* groupeJours = new QGroupBox(Q(EcrParamChoixJoursOuvre), Client());
  auto* dispositionJours = new QHBoxLayout(groupeJours);
  jours_ = new TLigneJoursOuvres(groupeJours);
  dispositionJours->addWidget(jours_);
  pile->addWidget(groupeJours);

  auto* ligne = new QHBoxLayout;
  auto* groupeHeures = new QGroupBox(Q(EcrParamChoixPlageHoraire), Client());
  auto* dispositionHeures = new QVBoxLayout(groupeHeures);
  heures_ = Nomme(new TQLbsSkinComboBox(groupeHeures), "ComboBox1");
  // Item i stands for i + 2 hours; Initialiser and Valider both rely on that offset.
  for (int heures = 2; heures <= 24; ++heures) heures_->addItem(QString::number(heures) + " " + Q(SupConstHeures));
  dispositionHeures->addWidget(heures_);
  dispositionHeures->addStretch(1);
  ligne->addWidget(groupeHeures);
  auto* groupePas = new QGroupBox(Q(EcrParamChoixPasHoraire), Client());
  auto* dispositionPas = new QVBoxLayout(groupePas);
  // The labels must keep the order of PlacesDuPas: 6 places per hour are steps of 10 minutes.
  const QString libelles[4] = {"10 " + Q(EcrParamMinutes), "15 " + Q(EcrParamMinutes), "30 " + Q(EcrParamMinutes),
                               "1 " + Q(EcrParamHeure)};
  for (int i = 0; i < 4; ++i) {
    pas_[i] = new QRadioButton(libelles[i], groupePas);
    pas_[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
    dispositionPas->addWidget(pas_[i]);
  }
  ligne->addWidget(groupePas);
  pile->addLayout(ligne);

  pile->addLayout(LigneBoutonsSkinnes(Client(),
                                      {{annuler_, Q(ecrplacement::SupConstAnnuler), "CancelBtn"},
                                       {ok_, Q(ecrplacement::SupConstValider), "OKBtn"}},
                                      {90, 25}));
  connect(ok_, &QAbstractButton::clicked, this, [this] { Valider(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  SetClientSize(7 * TLigneJoursOuvres::LargeurJour + 40, 230);
}

// Keeps the address of the parameters, which must therefore outlive the dialog.
void TFicheParametresAutorisations::Initialiser(bool sansAide, TSupParametrageCreationBase& parametres) {
  SetAide(!sansAide);
  if (!sansAide) SetIdentifiantAide("MFicheCreationBase");
  parametres_ = &parametres;
  jours_->Lier(&parametres.JoursOuvres);
  // A step other than the four offered leaves all the buttons unchecked, and Valider then keeps
  // the stored value unless the user picks one.
  for (int i = 0; i < 4; ++i) pas_[i]->setChecked(PlacesDuPas[i] == parametres.PlacesParHeure);
  // 8 hours select item 6.
  heures_->setCurrentIndex(int(parametres.HeuresParJour) - 2);
}

void TFicheParametresAutorisations::Valider() {
  if (parametres_) {
    for (int i = 0; i < 4; ++i)
      if (pas_[i]->isChecked()) parametres_->PlacesParHeure = PlacesDuPas[i];
    // With no item selected the hours stay as they were; item 6 gives back 8.
    if (heures_->currentIndex() >= 0) parametres_->HeuresParJour = uint32_t(heures_->currentIndex() + 2);
  }
  accept();
}

bool DemanderParametresGrille(bool sansAide, TSupParametrageCreationBase& parametres) {
  TFicheParametresAutorisations fiche;
  fiche.Initialiser(sansAide, parametres);
  return fiche.exec() == QDialog::Accepted;
}

}  // namespace vt
