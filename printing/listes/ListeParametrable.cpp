/*
 * Lets the user order and size the printed columns in a one-row list, under a strip that shows how
 * much of them the page holds. A column carries two widths: tenths of a millimetre, used for
 * printing, and pixels, used on screen. The scale in echelle_ links them: Disposer sets its pixel
 * side from the widget's width, FixerLargeurZone its millimetre side, and AjusterZone then places
 * the strip and the marker. Mouse sizing arrives through SurLargeursChangees and typing through
 * EditerLargeurColonne; both report changes to the column manager through Signaler.
 */
#include "printing/listes/ListeParametrable.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr int32_t kBord = 5;
}

// The layout holds only the strip, the list and the two hints. The zone label, the grey remainder
// and the marker are left out of it because AjusterZone gives them their geometry by hand, from
// the column widths.
TQLSkinListeParametrable::TQLSkinListeParametrable(QWidget* parent) : QGroupBox(parent) {
  setObjectName("QLSkinListeParametrable");
  setTitle(" " + Q(QLSkinListeParametrableTitre) + " ");
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(kBord, kBord, kBord, kBord);
  auto* bande = new QWidget(this);
  bande->setFixedHeight(19);
  zone_ = new QLabel(bande);
  zone_->setObjectName("LibelleZone");
  zone_->setAlignment(Qt::AlignCenter);
  QFont gras = zone_->font();
  gras.setBold(true);
  gras.setPointSize(10);
  zone_->setFont(gras);
  zone_->setStyleSheet("QLabel { border-left: 2px solid black; border-right: 2px solid black; }");
  horsZone_ = new QLabel(bande);
  horsZone_->setStyleSheet("QLabel { background: #d0d0d0; }");
  pile->addWidget(bande);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeColonnes");
  liste_->setMinimumHeight(60);
  pile->addWidget(liste_, 1);
  marqueur_ = new QFrame(this);
  marqueur_->setObjectName("MarqueurZone");
  marqueur_->setStyleSheet("QFrame { background: black; }");
  marqueur_->setFixedWidth(2);
  auto* haut = new QLabel("- " + QLibelle(VclQrListeParametrableInfoHaut), this);
  auto* bas = new QLabel("- " + QLibelle(VclQrListeParametrableInfoBas), this);
  for (QLabel* l : {haut, bas}) {
    l->setWordWrap(true);
    pile->addWidget(l);
  }
  if (TKvdStringList* l = liste_->Liste()) {
    // A double click on the width row types a width.
    l->SetKvdOptions({TKvdOption::AvecModification, TKvdOption::AvecDeplacement});
    // A move changes the order but no width, so the zone is not placed again here; the manager is
    // told twice, by the general signal and by the one for moves.
    l->OnColumnMoved = [this](TKvdDrawAbstractList*, int32_t, int32_t) {
      Signaler();
      if (gestionnaire_) gestionnaire_->SurColonneDeplacee();
    };
    l->OnColWidthsChanged = [this](TKvdCustomAbstractList*) { SurLargeursChangees(); };
  }
  zone_->setText(TexteZone());
}

// The test is written as a negation so that a NaN share is refused along with 0, negatives and
// values above 1.
void TQLSkinListeParametrable::FixerRapportPositionHorsZone(double r) {
  if (!(r > 0 && r <= 1)) return;
  rapport_ = r;
  Disposer();
  Signaler();
}

QString TQLSkinListeParametrable::TexteZone() const {
  return QLibelle(VclQrListeParametrableZoneImprimee) + " " + QString::number(std::lround(double(echelle_.mm))) + " " +
         QLibelle(VclQrListeParametrableMM);
}

// The first call, with no earlier zone to scale from, only records the millimetres and updates the
// label. Later calls change pixels alone: the stored tenths of a millimetre are left as they are.
void TQLSkinListeParametrable::FixerLargeurZone(long double mm) {
  const long double ancienne = echelle_.mm;
  echelle_.mm = mm;
  zone_->setText(TexteZone());
  if (mm == ancienne || ancienne <= 0) return;
  // Each column keeps its width in millimetres on the new scale.
  enCours_ = true;
  // Hidden while the columns change one by one, so the intermediate widths are not painted.
  liste_->hide();
  for (int32_t c = 1; c <= liste_->NombreColonnes(); ++c)
    liste_->SetLargeurColonne(c, std::max(1, echelle_.Reechelonner(liste_->LargeurColonne(c), ancienne)));
  liste_->show();
  enCours_ = false;
  Signaler();
  AjusterZone();
}

std::vector<int32_t> TQLSkinListeParametrable::ColonnesVisibles() const { return liste_->ColonnesAfficheesParRang(); }

int32_t TQLSkinListeParametrable::NombreColonnesVisibles() const { return int32_t(ColonnesVisibles().size()); }

int32_t TQLSkinListeParametrable::NombreColonnesDansZone() const {
  std::vector<int32_t> pixels, dixiemes;
  for (int32_t c : ColonnesVisibles()) {
    pixels.push_back(liste_->LargeurColonne(c));
    dixiemes.push_back(liste_->ValeurColonne(c));
  }
  // Before the editor was ever laid out its pixels mean nothing.
  if (echelle_.pixels <= 0) return impliste::ColonnesDansZoneMm(dixiemes, echelle_.mm);
  // Once laid out, the count follows the pixels the user sees, so it agrees with the strip rather
  // than with the stored widths.
  return impliste::ColonnesDansZone(pixels, echelle_.pixels);
}

QString TQLSkinListeParametrable::IdentifiantColonne(int32_t position) const {
  const auto v = ColonnesVisibles();
  return position >= 1 && size_t(position) <= v.size() ? liste_->IdentifiantColonne(v[size_t(position - 1)]) : QString();
}

int32_t TQLSkinListeParametrable::LargeurColonnePixels(int32_t position) const {
  const auto v = ColonnesVisibles();
  return position >= 1 && size_t(position) <= v.size() ? liste_->LargeurColonne(v[size_t(position - 1)]) : 0;
}

int32_t TQLSkinListeParametrable::LargeurColonneDixiemes(int32_t position) const {
  const auto v = ColonnesVisibles();
  return position >= 1 && size_t(position) <= v.size() ? liste_->ValeurColonne(v[size_t(position - 1)]) : 0;
}

// The position counts shown columns from 1. The number of columns in the zone is passed along
// because the printed width of a column depends on whether it lies inside, across or beyond the
// zone's end.
int32_t TQLSkinListeParametrable::LargeurColonneImprimee(int32_t position) const {
  std::vector<int32_t> dixiemes;
  for (int32_t c : ColonnesVisibles()) dixiemes.push_back(liste_->ValeurColonne(c));
  return impliste::LargeurImprimee(dixiemes, NombreColonnesDansZone(), position, echelle_.mm);
}

std::vector<int32_t> TQLSkinListeParametrable::LargeursColonnesRamenees() const {
  std::vector<int32_t> dixiemes;
  for (int32_t c : ColonnesVisibles()) dixiemes.push_back(liste_->ValeurColonne(c));
  return impliste::LargeursRameneesALaZone(dixiemes, echelle_.mm);
}

bool TQLSkinListeParametrable::SaisirLargeurColonne(int32_t position, const QString& texte) {
  const auto v = ColonnesVisibles();
  if (position < 1 || size_t(position) > v.size()) return false;
  int32_t mm = 0;
  // Both refusals return before FixerLargeurMm, so the column keeps its pixels and its printed
  // width; mm is used only after an accepted reading.
  switch (impliste::LireLargeurSaisie(texte.toStdString(), mm)) {
    case impliste::TLectureLargeur::Nulle:
      AfficherBoiteDeDialogue(true, VclQrListeParametrableColonneNulle.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
      return false;
    case impliste::TLectureLargeur::PasEntiere:
      AfficherBoiteDeDialogue(true, VclQrListeParametrableColonneEntiere.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
      return false;
    case impliste::TLectureLargeur::Acceptee: break;
  }
  FixerLargeurMm(v[size_t(position - 1)], mm);
  return true;
}

// Sets both widths together so they cannot drift apart: 25 mm is stored as 250 tenths, and the
// pixels are one less than the scale gives, as in AppliquerLargeursImprimees, but at least 1.
// enCours_ keeps SurLargeursChangees from treating this as a mouse resize.
void TQLSkinListeParametrable::FixerLargeurMm(int32_t colonne, int32_t mm) {
  enCours_ = true;
  liste_->SetLargeurColonne(colonne, std::max(1, echelle_.MillimetresVersPixels(mm) - 1));
  liste_->SetValeurColonne(colonne, mm * 10);
  enCours_ = false;
  Signaler();
  AjusterZone();
}

// Columns whose printed width is still 0 keep their pixels; SurLargeursChangees gives them
// millimetres at the next resize. The printed widths are only read here, so the manager is not
// signalled.
void TQLSkinListeParametrable::AppliquerLargeursImprimees() {
  PreparerLigneLargeurs();
  enCours_ = true;
  for (int32_t c = 1; c <= liste_->NombreColonnes(); ++c)
    if (const int32_t d = liste_->ValeurColonne(c); d > 0)
      liste_->SetLargeurColonne(c, std::max(1, echelle_.DixiemesVersPixels(d) - 1));
  enCours_ = false;
  AjusterZone();
}

void TQLSkinListeParametrable::PreparerLigneLargeurs() {
  TKvdStringList* l = liste_->Liste();
  if (!l) return;
  // A single row carries the widths; its cells hold no text of their own and are painted and
  // edited by the callbacks set below.
  liste_->InitialiserNombreLignes(1, 0, 0);
  for (int32_t c = 1; c <= liste_->NombreColonnes(); ++c) {
    auto* info = dynamic_cast<TInfoColonneCallbacks*>(l->Colonne(c));
    if (!info) continue;
    // The callbacks capture the column number, which stays the same when the user moves the
    // column. The display position is looked up at the time of the edit.
    info->SurDessinerCellule = [this, c](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                         TListKvdDrawState) {
      if (QPainter* p = liste ? liste->Canvas() : nullptr) DessinerTitreColonne(*p, c, rect);
    };
    info->SurModifier = [this, c](TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                                  TypeToucheDeValidation& touche, bool& continuer) {
      touche = TypeToucheDeValidation::tvAucune;
      continuer = false;
      EditerLargeurColonne(PositionDeColonne(c), liste ? liste->RectangleCellule(aCol, aRow) : QRect());
    };
  }
}

// Answers 0 for a hidden column, a position that EditerLargeurColonne and SaisirLargeurColonne
// both refuse.
int32_t TQLSkinListeParametrable::PositionDeColonne(int32_t colonne) const {
  const auto v = ColonnesVisibles();
  const auto i = std::find(v.begin(), v.end(), colonne);
  return i == v.end() ? 0 : int32_t(i - v.begin()) + 1;
}

void TQLSkinListeParametrable::DessinerTitreColonne(QPainter& p, int32_t colonne, const QRect& rect) {
  p.save();
  // The marker in the list's coordinates.
  const int32_t marqueur = marqueur_->x() - liste_->x() - (liste_->Liste() ? liste_->Liste()->x() : 0);
  // Splits the cell at the marker. With the marker at 200, a cell from 150 to 249 is white from
  // 150 to 199 and grey from 200 to 249; one starting at 200 is all grey, and one ending at 199
  // all white.
  QRect dedans = rect, dehors;
  if (rect.left() >= marqueur) {
    dehors = rect;
    dedans = QRect();
  } else if (rect.right() >= marqueur) {
    dedans.setRight(marqueur - 1);
    dehors = QRect(QPoint(marqueur, rect.top()), rect.bottomRight());
  }
  if (!dedans.isEmpty()) p.fillRect(dedans, Qt::white);
  if (!dehors.isEmpty()) {
    p.fillRect(dehors, QColor(0xd0, 0xd0, 0xd0));
    // Hatched beyond the zone: that part is not printed.
    p.setClipRect(dehors);
    p.setPen(QPen(Qt::black, 1));
    // The diagonals start one cell height to the left so that the lower left corner is hatched
    // too; the clip cuts off what falls outside the grey part.
    for (int32_t x = dehors.left() - dehors.height(); x < dehors.right(); x += 6)
      p.drawLine(x, dehors.bottom(), x + dehors.height(), dehors.top());
    p.setClipping(false);
  }
  const int32_t mm = int32_t(std::lround(liste_->ValeurColonne(colonne) / 10.0));
  QString texte = QString::number(mm);
  const QString avecUnite = texte + " " + QLibelle(VclQrListeParametrableMM);
  // Measured with one more space than is drawn, which leaves a little room before the cell's edge.
  if (p.fontMetrics().horizontalAdvance(texte + "  " + QLibelle(VclQrListeParametrableMM)) <= rect.width() - 2)
    texte = avecUnite;
  QFont police = p.font();
  police.setBold(false);
  p.setFont(police);
  p.setPen(Qt::black);
  p.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, texte);
  p.restore();
}

void TQLSkinListeParametrable::EditerLargeurColonne(int32_t position, const QRect& cellule) {
  const auto v = ColonnesVisibles();
  if (position < 1 || size_t(position) > v.size()) return;
  const int32_t c = v[size_t(position - 1)];
  QString texte = QString::number(std::lround(liste_->ValeurColonne(c) / 10.0));
  bool valide = false;
  // A set SaisieLargeur replaces the on-screen entry. With neither it nor a usable cell, nothing
  // counts as typed and the rounding below applies.
  if (SaisieLargeur) {
    valide = SaisieLargeur(texte);
  } else if (TKvdStringList* l = liste_->Liste(); l && !cellule.isEmpty()) {
    valide = SaisirTexteDansListe(l, cellule, texte, 3);
  }
  // A refused entry leaves the column as it was.
  if (valide && !SaisirLargeurColonne(position, texte)) return;
  if (!valide) {
    // Left without validating: the width rounded to whole millimetres.
    const int32_t mm = int32_t(std::lround(liste_->ValeurColonne(c) / 10.0));
    if (mm <= 0) return;
    FixerLargeurMm(c, mm);
  }
  liste_->update();
}

void TQLSkinListeParametrable::SurLargeursChangees() {
  // Widths set by the code arrive here too; without this test they would be read back from rounded
  // pixels and signalled in the middle of a change.
  if (enCours_) return;
  // A column sized with the mouse before it had a printed width takes the
  // millimetres it now shows.
  for (int32_t c : ColonnesVisibles())
    if (liste_->ValeurColonne(c) == 0)
      liste_->SetValeurColonne(
          c, int32_t(std::lround(double(echelle_.PixelsVersMillimetres(liste_->LargeurColonne(c))))) * 10);
  Signaler();
  AjusterZone();
}

// Works out the label's width from the shown columns, then lays out the three pieces that depend
// on it. With no column shown, the last width is kept.
void TQLSkinListeParametrable::AjusterZone() {
  std::vector<int32_t> pixels, dixiemes;
  for (int32_t c : ColonnesVisibles()) {
    pixels.push_back(liste_->LargeurColonne(c));
    dixiemes.push_back(liste_->ValeurColonne(c));
  }
  if (!pixels.empty()) largeurLibelle_ = impliste::LargeurLibelleZone(pixels, dixiemes, echelle_.mm, largeurLibelle_);
  const int32_t gauche = liste_->x();
  zone_->setGeometry(0, 0, std::max(0, largeurLibelle_), 19);
  // The grey part takes what remains of the strip inside the borders, and shrinks to nothing when
  // the label fills it.
  horsZone_->setGeometry(zone_->width(), 0, std::max(0, width() - 2 * kBord - zone_->width()), 19);
  // The label is placed within the strip but the marker within the whole box, hence the list's
  // left offset. It is raised because it would otherwise be hidden by the list it crosses.
  marqueur_->setGeometry(gauche + zone_->width(), liste_->y(), 2, std::max(0, liste_->height() - 3));
  marqueur_->raise();
}

// A box 510 pixels wide leaves 500 between its borders; at a share of 0.8 the label starts at 400
// and the scale at 401 pixels. AjusterZone may then change the label's width, but not the scale.
void TQLSkinListeParametrable::Disposer() {
  const int32_t disponible = width() - 2 * kBord;
  largeurLibelle_ = int32_t(std::lround(disponible * rapport_));
  echelle_.pixels = largeurLibelle_ + 1;
  AjusterZone();
}

void TQLSkinListeParametrable::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  // The scale has to be renewed first, because the column pixels are computed from it.
  Disposer();
  // The printed widths stay; the pixels follow the new scale.
  AppliquerLargeursImprimees();
}

// Does nothing until a manager is set, so the editor can be built and sized before it has one.
void TQLSkinListeParametrable::Signaler() {
  if (gestionnaire_) gestionnaire_->ActualiserPointeurInfosColonne();
}

}  // namespace vt
