/*
 * Edits the layout of a printed timetable grid: which axis carries the hours, on which sides each
 * axis is labelled, the page orientation, and the range of days and hours. Free functions in the
 * disposition namespace hold the rules on the options; the widget class calls them from its
 * handlers, writes into options owned by the caller, then shows the result in its controls and in
 * an optional preview. Initialiser must run before the controls have any effect, since the
 * handlers return early while no options are bound. The caller's change notification goes out on
 * binding, on an orientation click and on an axis swap, but not for sides or ranges.
 */
#include "printing/dialogs/DispositionGrille.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "ui/toolkit/forms/ListeFermee.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace disposition {

// Sets or clears one of two side bits, bit being 0 or 1, and keeps at least one side set. Clearing
// the last one turns on its opposite: positions 1 with bit 0 unchecked becomes 0, then 2.
uint8_t Cote(uint8_t positions, int32_t bit, bool coche) {
  const uint8_t masque = uint8_t(1u << bit), oppose = uint8_t(1u << (1 - bit));
  positions = coche ? uint8_t(positions | masque) : uint8_t(positions & ~masque);
  if (!(positions & (masque | oppose))) positions |= oppose;
  return positions;
}

// The two side masks are swapped along with the flag so that the labels stay on the same sides of
// the sheet. With hours in rows, PositionsHoraire 1 and PositionsTranche 2 mean left and bottom;
// after the swap the slices hold 1 and the hours 2, which still reads as left and bottom.
void PermuterAxes(TOptionsImprimableGrille& o) {
  o.RenduGrille.HorairesEnLignes = !o.RenduGrille.HorairesEnLignes;
  std::swap(o.PositionsHoraire, o.PositionsTranche);
}

namespace {
// Rebuilds the days as an unbroken ascending run, both ends included, so gaps in an earlier
// selection are lost.
void Suite(TRenduGrille& r, uint32_t premier, uint32_t dernier) {
  r.JoursUtiles.clear();
  for (uint32_t j = premier; j <= dernier; ++j) r.JoursUtiles.push_back(j);
}
// Searches for the minimum rather than taking the front, so the stored days need not be sorted. An
// empty list gives 0, the same result as a list starting at the first day.
uint32_t Premier(const TRenduGrille& r) {
  return r.JoursUtiles.empty() ? 0 : *std::min_element(r.JoursUtiles.begin(), r.JoursUtiles.end());
}
uint32_t Dernier(const TRenduGrille& r) {
  return r.JoursUtiles.empty() ? 0 : *std::max_element(r.JoursUtiles.begin(), r.JoursUtiles.end());
}
}  // namespace

// The other end is read before Suite clears the list, and is pushed along when the range would
// turn over: with days 1 to 3, a start of 5 gives 5 to 5, while a start of 0 gives 0 to 3. The
// list is therefore never left empty.
void JourDebut(TRenduGrille& r, uint32_t premier) { Suite(r, premier, std::max(premier, Dernier(r))); }
void JourFin(TRenduGrille& r, uint32_t dernier) { Suite(r, std::min(dernier, Premier(r)), dernier); }
// The end follows when the start passes it: with places 2 to 4, a start of 6 gives 6 to 6.
// HeureFin below does the same the other way round.
void HeureDebut(TRenduGrille& r, uint32_t place) {
  r.HeureDebut = place;
  r.HeureFin = std::max(r.HeureFin, place);
}
void HeureFin(TRenduGrille& r, uint32_t place) {
  r.HeureFin = place;
  r.HeureDebut = std::min(r.HeureDebut, place);
}

// Brings stored ranges back within the days and places that exist now. A count of 0 leaves the
// matching range as it is.
void BornerPlages(TRenduGrille& r, uint32_t jours, uint32_t places) {
  if (places > 0) {
    if (r.HeureDebut >= places) r.HeureDebut = 0;
    if (r.HeureFin >= places) r.HeureFin = places - 1;
  }
  if (jours == 0) return;
  uint32_t premier = Premier(r), dernier = Dernier(r);
  // A selection that fits is kept untouched, gaps included. Otherwise only the faulty end is
  // reset: with 5 days, 3 to 6 becomes 3 to 4, 5 to 6 becomes 0 to 4, and an empty list becomes
  // all five days.
  if (premier >= jours || dernier >= jours || r.JoursUtiles.empty()) {
    if (premier >= jours) premier = 0;
    if (dernier >= jours || r.JoursUtiles.empty()) dernier = jours - 1;
    Suite(r, premier, std::max(premier, dernier));
  }
}

}  // namespace disposition

TFrameImpGrilleDisposition::TFrameImpGrilleDisposition(QWidget* parent) : TQLSkinFrame(parent) {
  auto* pile = new QVBoxLayout(this);
  axes_ = new QWidget(this);
  axes_->setObjectName("PanelDefinitionAxes");
  // Row 0 is the horizontal axis, with its top and bottom boxes, and row 1 the vertical axis, with
  // left and right. Column 1 holds the two labels that ActualiserAxes exchanges, so these cell
  // positions must agree with that method.
  auto* g = new QGridLayout(axes_);
  g->addWidget(new QLabel(Q(FrameImpressionGrilleDisposition_RS_Horizontal), axes_), 0, 0);
  g->addWidget(new QLabel(Q(FrameImpressionGrilleDisposition_RS_Vertical), axes_), 1, 0);
  jours_ = new QLabel(Q(FrameImpressionGrilleDisposition_RS_Jours), axes_);
  jours_->setObjectName("LabelJours");
  heures_ = new QLabel(Q(FrameImpressionGrilleDisposition_RS_Heures), axes_);
  heures_->setObjectName("LabelHeures");
  g->addWidget(jours_, 0, 1);
  g->addWidget(heures_, 1, 1);
  permuter_ = new QPushButton(QString::fromUtf8("↑"), axes_);
  // Its name is the one the print screens and their tests know it by.
  permuter_->setObjectName("BtnPermuterAxes");
  FixerImageBouton(*permuter_, QStringLiteral("IntervertirLigneDerriere"));
  permuterBas_ = new QPushButton(QString::fromUtf8("↓"), axes_);
  permuterBas_->setObjectName("BtnPermuterAxesFlecheBas");
  FixerImageBouton(*permuterBas_, QStringLiteral("IntervertirLigneDevant"));
  for (QPushButton* b : {permuter_, permuterBas_}) b->setToolTip(Q(FrameImpressionGrilleDipositionPermuterAxes));
  g->addWidget(permuter_, 0, 2);
  g->addWidget(permuterBas_, 1, 2);
  // Labels have no click signal, so a double click on them is caught through eventFilter.
  jours_->installEventFilter(this);
  heures_->installEventFilter(this);
  gauche_ = new QCheckBox(Q(FrameImpressionGrilleDisposition_RS_AGauche), axes_);
  droite_ = new QCheckBox(Q(FrameImpressionGrilleDisposition_RS_ADroite), axes_);
  haut_ = new QCheckBox(Q(FrameImpressionGrilleDisposition_RS_EnHaut), axes_);
  bas_ = new QCheckBox(Q(FrameImpressionGrilleDisposition_RS_EnBas), axes_);
  gauche_->setObjectName("CBAGauche");
  droite_->setObjectName("CBADroite");
  haut_->setObjectName("CBEnHaut");
  bas_->setObjectName("CBEnBas");
  g->addWidget(haut_, 0, 3);
  g->addWidget(bas_, 0, 4);
  g->addWidget(gauche_, 1, 3);
  g->addWidget(droite_, 1, 4);
  pile->addWidget(axes_);

  orientation_ = new QWidget(this);
  orientation_->setObjectName("PanelOrientation");
  auto* o = new QHBoxLayout(orientation_);
  portrait_ = new QRadioButton(Q(SupConstPortrait1), orientation_);
  paysage_ = new QRadioButton(Q(SupConstPaysage1), orientation_);
  portrait_->setObjectName("RadioButtonPortrait");
  paysage_->setObjectName("RadioButtonPaysage");
  o->addWidget(portrait_);
  o->addWidget(paysage_);
  pile->addWidget(orientation_);

  plage_ = new QWidget(this);
  plage_->setObjectName("PanelDefinitionPlage");
  auto* l = new QHBoxLayout(plage_);
  jourDebut_ = new QComboBox(plage_);
  jourFin_ = new QComboBox(plage_);
  heureDebut_ = new QComboBox(plage_);
  heureFin_ = new QComboBox(plage_);
  jourDebut_->setObjectName("ComboBoxJourDebut");
  jourFin_->setObjectName("ComboBoxJourFin");
  heureDebut_->setObjectName("ComboBoxHeureDebut");
  heureFin_->setObjectName("ComboBoxHeureFin");
  // "12h00" typed is not taken for "10h00": an hour not listed is refused.
  FermerSaisieListe(heureDebut_);
  FermerSaisieListe(heureFin_);
  l->addWidget(new QLabel(Q(ImpressionSupConstDu), plage_));
  l->addWidget(jourDebut_);
  l->addWidget(new QLabel(Q(ImpressionSupConstAu), plage_));
  l->addWidget(jourFin_);
  l->addWidget(new QLabel(Q(SupConstDe1), plage_));
  l->addWidget(heureDebut_);
  l->addWidget(new QLabel(Q(ImpressionSupConstA1), plage_));
  l->addWidget(heureFin_);
  pile->addWidget(plage_);

  connect(permuter_, &QPushButton::clicked, this, &TFrameImpGrilleDisposition::PermuterLesAxes);
  connect(permuterBas_, &QPushButton::clicked, this, &TFrameImpGrilleDisposition::PermuterLesAxes);
  // The side numbers are a code that Cocher takes apart: below 2 is the vertical axis, and the
  // remainder by 2 is the bit in the mask.
  const std::pair<QCheckBox*, int32_t> cotes[] = {{gauche_, 0}, {droite_, 1}, {haut_, 2}, {bas_, 3}};
  for (auto [boite, cote] : cotes)
    connect(boite, &QCheckBox::clicked, this, [this, cote](bool coche) { Cocher(cote, coche); });
  auto orienter = [this](uint8_t valeur) {
    if (!rapport_ || chargement_) return;
    rapport_->Orientation = valeur;
    Notifier();
    ActualiserAxes();
  };
  connect(portrait_, &QRadioButton::clicked, this, [orienter] { orienter(0); });
  connect(paysage_, &QRadioButton::clicked, this, [orienter] { orienter(1); });
  // The activated signal comes only from a user's choice, so setting the other list's index here
  // does not call its handler in return.
  connect(jourDebut_, &QComboBox::activated, this, [this](int i) {
    if (!grille_) return;
    disposition::JourDebut(grille_->RenduGrille, uint32_t(i));
    // JourDebut always leaves at least one day, so back() has an element to return.
    jourFin_->setCurrentIndex(int(grille_->RenduGrille.JoursUtiles.back()));
    ActualiserAxes();
  });
  connect(jourFin_, &QComboBox::activated, this, [this](int i) {
    if (!grille_) return;
    disposition::JourFin(grille_->RenduGrille, uint32_t(i));
    jourDebut_->setCurrentIndex(int(grille_->RenduGrille.JoursUtiles.front()));
    ActualiserAxes();
  });
  connect(heureDebut_, &QComboBox::activated, this, [this](int i) {
    if (!grille_) return;
    disposition::HeureDebut(grille_->RenduGrille, uint32_t(i));
    heureFin_->setCurrentIndex(int(grille_->RenduGrille.HeureFin));
  });
  connect(heureFin_, &QComboBox::activated, this, [this](int i) {
    if (!grille_) return;
    disposition::HeureFin(grille_->RenduGrille, uint32_t(i));
    heureDebut_->setCurrentIndex(int(grille_->RenduGrille.HeureDebut));
  });
}

// Keeps pointers to both options objects and to the preview, which must outlive their use here;
// the preview may be null. The notification already runs once during this call, so whatever it
// uses must be ready beforehand.
void TFrameImpGrilleDisposition::Initialiser(TOptionsRapport& rapport, TOptionsImprimableGrille& grille,
                                             std::function<void()> surChangement, TQLSkinImpressionPrevi* apercu) {
  rapport_ = &rapport;
  grille_ = &grille;
  surChangement_ = std::move(surChangement);
  apercu_ = apercu;
  chargement_ = true;
  (rapport.Orientation == 1 ? paysage_ : portrait_)->setChecked(true);
  chargement_ = false;
  // Needs grille_ set above, as RemplirPlages uses it without a check.
  RemplirPlages();
  Notifier();
  ActualiserAxes();
}

// The text stays with the label when the axes are swapped, since ActualiserAxes moves the label
// itself between cells.
void TFrameImpGrilleDisposition::LibelleJours(const QString& texte) { jours_->setText(texte); }

void TFrameImpGrilleDisposition::Notifier() {
  if (surChangement_) surChangement_();
}

void TFrameImpGrilleDisposition::PermuterLesAxes() {
  if (!grille_) return;
  disposition::PermuterAxes(*grille_);
  Notifier();
  ActualiserAxes();
}

bool TFrameImpGrilleDisposition::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && (objet == jours_ || objet == heures_)) {
    PermuterLesAxes();
    // The double click is consumed here; other events go on to the base class.
    return true;
  }
  return TQLSkinFrame::eventFilter(objet, e);
}

// Fills the four lists, then fits the stored ranges to them and shows them. Clearing first lets it
// run again on a new binding.
void TFrameImpGrilleDisposition::RemplirPlages() {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  jourDebut_->clear();
  jourFin_->clear();
  // Only working days are listed, so a list index, and thus a value in JoursUtiles, is a rank
  // among working days and not a day number. If day 3 were closed, index 2 would be day 4.
  for (int32_t j = 1; j <= 7; ++j)
    if (ouvres.EstJourOuvre(j)) {
      const QString nom = QString::fromStdString(TJourVT::NomJour(j, true, false, true));
      jourDebut_->addItem(nom);
      jourFin_->addItem(nom);
    }
  heureDebut_->clear();
  heureFin_->clear();
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(NetBaseApplication(0));
  for (uint32_t place = 0; place < PlacesParJour(); ++place) {
    heureDebut_->addItem(libelles ? QString::fromStdString(libelles->LireLibelle(H_Debut, place))
                                  : QString::number(place));
    // The end place is included in the range, so without label settings it is shown by the number
    // that follows: place 2 reads "2" as a start and "3" as an end.
    heureFin_->addItem(libelles ? QString::fromStdString(libelles->LireLibelle(H_Fin, place))
                                : QString::number(place + 1));
  }
  TRenduGrille& r = grille_->RenduGrille;
  // Must come after the filling, as the item counts are the limits. It writes to the caller's
  // options, so merely binding them can change an outdated range.
  disposition::BornerPlages(r, uint32_t(jourDebut_->count()), uint32_t(heureDebut_->count()));
  if (!r.JoursUtiles.empty()) {
    jourDebut_->setCurrentIndex(int(r.JoursUtiles.front()));
    jourFin_->setCurrentIndex(int(r.JoursUtiles.back()));
  }
  heureDebut_->setCurrentIndex(int(r.HeureDebut));
  heureFin_->setCurrentIndex(int(r.HeureFin));
}

void TFrameImpGrilleDisposition::Cocher(int32_t cote, bool coche) {
  if (!grille_) return;
  const bool enLignes = grille_->RenduGrille.HorairesEnLignes;
  // Left and right show the vertical axis: the hours when they run in rows.
  const bool vertical = cote < 2;
  // Picks the mask of whatever runs along the clicked side's axis. With hours in columns, the
  // bottom box (3) is not vertical, which equals enLignes being false, so it edits
  // PositionsHoraire, at bit 1.
  uint8_t& positions = (vertical == enLignes) ? grille_->PositionsHoraire : grille_->PositionsTranche;
  positions = disposition::Cote(positions, cote % 2, coche);
  // Shows the boxes again from the mask, because unchecking the last side of an axis has checked
  // the opposite one.
  ActualiserAxes();
}

// Brings the boxes, the axis labels and the preview in line with the options; it changes none of
// them.
void TFrameImpGrilleDisposition::ActualiserAxes() {
  if (!grille_ || !rapport_) return;
  const bool enLignes = grille_->RenduGrille.HorairesEnLignes;
  const uint8_t vertical = enLignes ? grille_->PositionsHoraire : grille_->PositionsTranche;
  const uint8_t horizontal = enLignes ? grille_->PositionsTranche : grille_->PositionsHoraire;
  for (auto [boite, valeur] : {std::pair{gauche_, bool(vertical & 1)}, {droite_, bool(vertical & 2)},
                               {haut_, bool(horizontal & 1)}, {bas_, bool(horizontal & 2)}})
    CocherSansSignal(boite, valeur);
  // The slices' label on the first line when the hours run in rows.
  auto* g = static_cast<QGridLayout*>(axes_->layout());
  // Adding a widget already in the layout moves it, as Qt first takes it out of its old cell.
  g->addWidget(enLignes ? jours_ : heures_, 0, 1);
  g->addWidget(enLignes ? heures_ : jours_, 1, 1);
  if (apercu_) {
    // In the preview, Format is the page's orientation, whereas Orientation tells which way the
    // axes lie. The legends are read from the boxes, which is why those are updated first.
    apercu_->Format = rapport_->Orientation == 1 ? TQLSkinImpressionPrevi::Paysage : TQLSkinImpressionPrevi::Portrait;
    apercu_->Orientation = enLignes ? TQLSkinImpressionPrevi::Abscisse : TQLSkinImpressionPrevi::Ordonnee;
    apercu_->LegendeGauche = gauche_->isChecked();
    apercu_->LegendeDroite = droite_->isChecked();
    apercu_->LegendeHaut = haut_->isChecked();
    apercu_->LegendeBas = bas_->isChecked();
    apercu_->update();
  }
}

}  // namespace vt
