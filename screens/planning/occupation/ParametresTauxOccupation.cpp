/*
 * Lets the user choose how occupation is computed and which places of the week it leaves out. The
 * dialog takes a private copy of the uncounted places and hands it by reference to the grid
 * widget, which changes it directly while the mouse is dragged. Validating copies the set back to
 * the shared one and then calls the refresh callback; leaving by reject() drops it. The radio
 * buttons work the other way round: they write to the user's parameters on each click, so the
 * values read at opening are kept for reject() to restore.
 */
#include "screens/planning/occupation/ParametresTauxOccupation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "screens/planning/DialogueReglages.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

constexpr int MargeGauche = 40;
constexpr int MargeHaut = 18;
const char* const NomsJours[7] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};

}  // namespace

TypeGrillePlaces GrillePlacesCourante() {
  TypeGrillePlaces g;
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  // The base numbers the days 1 to 7 while the grid keeps 0 to 6, hence j - 1. A base working on
  // days 1, 2 and 4 gives the columns {0, 1, 3}.
  for (int j = 1; j <= 7; ++j)
    if (jours.EstJourOuvre(j)) g.jours.push_back(j - 1);
  g.placesParJour = PlacesParJour();
  g.placesParHeure = PlacesParHeure();
  return g;
}

// ---- Grid of places ------------------------------------------------------------------------

TGrillePlacesOccupation::TGrillePlacesOccupation(const TypeGrillePlaces& grille, TypePlacesNonComptabilisees& places,
                                                 QWidget* parent)
    : QWidget(parent), grille_(grille), places_(places) {
  // Room for 40 pixels a column and 5 a row beside the margins: 5 days of 20 places ask for 240 by
  // 118. The floor of 1 keeps a cell's worth of space when the grid is empty.
  setMinimumSize(MargeGauche + 40 * std::max<int>(1, int(grille_.jours.size())),
                 MargeHaut + 5 * std::max<int>(1, int(grille_.placesParJour)));
  setMouseTracking(false);
}

// The last pixel on the right and at the bottom is left out of the cell area.
QRect TGrillePlacesOccupation::Zone() const { return rect().adjusted(MargeGauche, MargeHaut, -1, -1); }

QRect TGrillePlacesOccupation::RectCellule(int colonne, int ligne) const {
  const QRect z = Zone();
  // At least one column and one row, so that an empty grid doesn't divide by zero below.
  const int n = std::max<int>(1, int(grille_.jours.size())), m = std::max<int>(1, int(grille_.placesParJour));
  // Both edges come from the whole width rather than from a rounded cell width, so neighbours
  // share an edge and the remainder is spread out. A width of 100 over 3 columns gives edges at 0,
  // 33, 66 and 100, that is cells of 33, 33 and 34.
  const int x0 = z.left() + z.width() * colonne / n, x1 = z.left() + z.width() * (colonne + 1) / n;
  const int y0 = z.top() + z.height() * ligne / m, y1 = z.top() + z.height() * (ligne + 1) / m;
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

bool TGrillePlacesOccupation::Cellule(const QPoint& point, int& colonne, int& ligne) const {
  const QRect z = Zone();
  // On false the two outputs are left unwritten; callers must not read them then.
  if (grille_.jours.empty() || grille_.placesParJour == 0 || !z.contains(point)) return false;
  // The product is made in 64 bits before the division, and the clamp keeps the result a valid
  // index into the days.
  colonne = std::clamp(int((point.x() - z.left()) * int64_t(grille_.jours.size()) / std::max(1, z.width())), 0,
                       int(grille_.jours.size()) - 1);
  ligne = std::clamp(int((point.y() - z.top()) * int64_t(grille_.placesParJour) / std::max(1, z.height())), 0,
                     int(grille_.placesParJour) - 1);
  return true;
}

uint32_t TGrillePlacesOccupation::Place(int colonne, int ligne) const {
  // The place is counted from the weekday the column stands for, not from the column's rank. With
  // the days {0, 1, 3} and 20 places a day, column 2, row 5 is place 3 * 20 + 5 = 65.
  return uint32_t(grille_.jours[size_t(colonne)]) * grille_.placesParJour + uint32_t(ligne);
}

void TGrillePlacesOccupation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const QColor fond(255, 255, 240), hachure(120, 120, 120), trait(190, 190, 190);
  for (size_t c = 0; c < grille_.jours.size(); ++c) {
    const QRect titre(RectCellule(int(c), 0).left(), 0, RectCellule(int(c), 0).width(), MargeHaut);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(titre, Qt::AlignCenter, NomsJours[grille_.jours[c] % 7]);
  }
  for (uint32_t l = 0; l < grille_.placesParJour; ++l) {
    // One label per hour, on its first row, counted from 1: with 4 places an hour, row 8 is
    // labelled 3. The first test also avoids a modulo by zero when the places per hour are not
    // set.
    if (grille_.placesParHeure && l % grille_.placesParHeure == 0) {
      const QRect r = RectCellule(0, int(l));
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(QRect(0, r.top(), MargeGauche - 4, 14), Qt::AlignRight | Qt::AlignTop,
                 QString::number(l / grille_.placesParHeure + 1));
    }
  }
  // The hatching runs on across the cells: lines 10 pixels apart on the whole area, clipped to the uncounted cells.
  const QRect z = Zone();
  for (size_t c = 0; c < grille_.jours.size(); ++c)
    for (uint32_t l = 0; l < grille_.placesParJour; ++l) {
      // Background, then hatching, then outline: each step would hide the one before if the order
      // changed.
      const QRect r = RectCellule(int(c), int(l));
      p.fillRect(r, fond);
      if (PlaceNonComptabilisee(places_, Place(int(c), int(l)))) {
        // The clip has to be undone before the outline and the next cell, which would otherwise be
        // cut to this cell.
        p.save();
        p.setClipRect(r);
        p.setPen(hachure);
        // Each line climbs to the right by the full height of the area, so the first one starts
        // that far to the left in order to cover the top left corner too.
        for (int x = z.left() - z.height(); x < z.right(); x += 10)
          p.drawLine(x, z.bottom(), x + z.height(), z.top());
        p.restore();
      }
      p.setPen(trait);
      // Qt draws a rectangle's outline one pixel beyond its width and height, so it is shrunk to
      // stay inside the cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TGrillePlacesOccupation::Peindre(int colonne, int ligne) {
  // The drag may go any way from the anchor, so the bounds are sorted. Pressed at column 1, row 4
  // and dragged to column 3, row 2, it covers columns 1 to 3 and rows 2 to 4. Places covered
  // earlier in the same drag keep the painted state when the rectangle shrinks.
  const int c0 = std::min(ancreColonne_, colonne), c1 = std::max(ancreColonne_, colonne);
  const int l0 = std::min(ancreLigne_, ligne), l1 = std::max(ancreLigne_, ligne);
  for (int c = c0; c <= c1; ++c)
    for (int l = l0; l <= l1; ++l) MarquerPlaceNonComptabilisee(places_, Place(c, l), etat_);
  // Remembered so that mouseMoveEvent can ignore moves within the same cell.
  colonne_ = colonne;
  ligne_ = ligne;
  update();
}

void TGrillePlacesOccupation::mousePressEvent(QMouseEvent* e) {
  int c, l;
  if (e->button() != Qt::LeftButton || !Cellule(e->position().toPoint(), c, l)) return;
  modifiee_ = true;
  peinture_ = true;
  ancreColonne_ = c;
  ancreLigne_ = l;
  // The press chooses what the drag paints: the opposite of the pressed place.
  etat_ = !PlaceNonComptabilisee(places_, Place(c, l));
  // Has to come after etat_ is chosen, since it changes the very place that choice is read from.
  Peindre(c, l);
}

void TGrillePlacesOccupation::mouseMoveEvent(QMouseEvent* e) {
  int c, l;
  // Cellule() must run before the comparison because it fills c and l. Outside the cells nothing
  // is painted, and the drag resumes when the pointer comes back.
  if (!peinture_ || !Cellule(e->position().toPoint(), c, l) || (c == colonne_ && l == ligne_)) return;
  Peindre(c, l);
}

void TGrillePlacesOccupation::mouseReleaseEvent(QMouseEvent*) { peinture_ = false; }

// ---- Dialog ------------------------------------------------------------------------------------

TFicheAffichageParametreTauxOccupation::TFicheAffichageParametreTauxOccupation(const TypeGrillePlaces& grille,
                                                                               QWidget* parent)
    : QDialog(parent), copie_(PlacesNonComptabilisees()) {
  // Read before any button can write to the parameters; reject() puts these two values back.
  TParametresUtilisateur& p = ParametresUtilisateur();
  modeInitial_ = p.ModeTauxOccupation();
  totaleInitiale_ = p.ModeOccupation();
  setWindowTitle(Q(EcrParametresTauxOccupationTitre));

  coursExtraits_ = VT_CASE_REGLAGE(Q(EcrParametresTauxOccupationCBCoursExtrait), this, OccupationCoursExtraits);
  coursNonPlaces_ = VT_CASE_REGLAGE(Q(SupConstComptabiliserCoursNonPlaces), this, OccupationCoursNonPlaces);
  joursFeries_ = VT_CASE_REGLAGE(Q(SupConstComptabiliser_les_jours_feries6), this, OccupationJoursFeries);

  auto* calcul = new QGroupBox(Q(SupConstPreferencesDeCalcul) + " ", this);
  volume_ = new QRadioButton(Q(SupConstVolumeHoraire), calcul);
  taux_ = new QRadioButton(Q(SupConstTauxDOccupation), calcul);
  dureeBrute_ = new QRadioButton(Q(EcrParametrePreferenceDonneesApportOccDureeBrute), calcul);
  totale_ = new QRadioButton(Q(EcrParametrePreferenceDonneesApportOccTotale), calcul);
  partielle_ = new QRadioButton(Q(EcrParametrePreferenceDonneesApportOccPartielle), calcul);
  // The five radio buttons share one parent, and Qt would make them a single exclusive set. The
  // two groups split them into two independent choices.
  auto* affichage = new QButtonGroup(this);
  for (QRadioButton* b : {volume_, taux_, dureeBrute_}) affichage->addButton(b);
  auto* mode = new QButtonGroup(this);
  // The ids stand for the stored flag: the handler below turns 1 into true and 0 into false.
  mode->addButton(totale_, 1);
  mode->addButton(partielle_, 0);
  (modeInitial_ == 2 ? dureeBrute_ : modeInitial_ == 0 ? taux_ : volume_)->setChecked(true);
  (totaleInitiale_ ? totale_ : partielle_)->setChecked(true);
  auto* colonnes = new QHBoxLayout(calcul);
  auto* gauche = new QVBoxLayout;
  auto* droite = new QVBoxLayout;
  for (QRadioButton* b : {volume_, taux_, dureeBrute_}) gauche->addWidget(b);
  for (QRadioButton* b : {totale_, partielle_}) droite->addWidget(b);
  droite->addStretch();
  colonnes->addLayout(gauche);
  colonnes->addLayout(droite);
  // setChecked() does not emit clicked, so the enabled state has to be set once by hand for the
  // mode found at opening.
  ChoixAffichage();
  for (QRadioButton* b : {volume_, taux_, dureeBrute_})
    connect(b, &QRadioButton::clicked, this, [this] {
      DefinirAffichageOccupation(taux_->isChecked(), dureeBrute_->isChecked());
      ChoixAffichage();
    });
  connect(mode, &QButtonGroup::idClicked, this, [](int id) { DefinirOccupationTotale(id == 1); });

  auto* texte = new QLabel(Q(EcrParametresTauxOccupationTexte), this);
  texte->setWordWrap(true);
  // The grid edits copie_ itself, so the shared set stays as it is until Valider().
  grille_ = new TGrillePlacesOccupation(grille, copie_, this);
  valider_ = new QPushButton(Q(SupConstValider), this);
  annuler_ = new QPushButton(Q(SupConstAnnuler), this);
  for (QPushButton* b : {valider_, annuler_}) b->setFixedSize(75, 25);
  connect(valider_, &QPushButton::clicked, this, &TFicheAffichageParametreTauxOccupation::Valider);
  connect(annuler_, &QPushButton::clicked, this, &TFicheAffichageParametreTauxOccupation::reject);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(coursExtraits_);
  principal->addWidget(coursNonPlaces_);
  principal->addWidget(joursFeries_);
  principal->addWidget(calcul);
  principal->addWidget(texte);
  principal->addWidget(grille_, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(valider_);
  boutons->addWidget(annuler_);
  principal->addLayout(boutons);
}

// Disabled buttons keep their check mark, so the earlier choice between all and available places
// reappears when another display is chosen.
void TFicheAffichageParametreTauxOccupation::ChoixAffichage() {
  // Rates over all or available places mean nothing for the occupied time alone.
  const bool actif = !dureeBrute_->isChecked();
  totale_->setEnabled(actif);
  partielle_->setEnabled(actif);
}

void TFicheAffichageParametreTauxOccupation::Valider() {
  // The shared set is replaced before the callback runs, so a refresh that reads it finds the new
  // places.
  PlacesNonComptabilisees() = copie_;
  ParametresUtilisateur().MarquerModifie(true);
  if (Actualiser) Actualiser();
  accept();
}

// copie_ needs no undoing because it was not written back. The callback is not called on this
// path.
void TFicheAffichageParametreTauxOccupation::reject() {
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.DefinirModeTauxOccupation(modeInitial_);
  p.DefinirModeOccupation(totaleInitiale_);
  QDialog::reject();
}

}  // namespace vt
