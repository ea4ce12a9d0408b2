// Scrolling and resizing of the owner-drawn list: the top-left, bringing a
// cell into view, the scroll bars, the wheel, and the sizing and moving of
// columns and rows with the mouse.
#include <QFontMetrics>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {

// Moves the view without checking limits, so callers pass a valid cell. The fields are written
// before the calls below because the bar positions are computed from them. An unchanged top-left
// stops here, with no notification.
void TKvdCustomAbstractList::DeplacerHautGauche(int32_t aCol, int32_t aRow) {
  const TListCoord ancien{g_.ColonneGauche, g_.LigneHaut};
  const TListCoord nouveau{aCol, aRow};
  if (ancien == nouveau) return;
  g_.ColonneGauche = aCol;
  g_.LigneHaut = aRow;
  PreTopLeftChanged(ancien, nouveau);
  MettreAJourPositionAscenseurs();
  FaireDefilerFenetre(ancien, nouveau);
  TopLeftChanged();
}

void TKvdCustomAbstractList::SetColonneGauche(int32_t aCol) {
  if (aCol != g_.ColonneGauche) DeplacerHautGauche(aCol, g_.LigneHaut);
}

void TKvdCustomAbstractList::SetLigneHaut(int32_t aRow) {
  if (aRow != g_.LigneHaut) DeplacerHautGauche(g_.ColonneGauche, aRow);
}

// Shifts the pixels already drawn and lets Qt repaint the uncovered strips, or repaints the whole
// list when shifting would not work.
void TKvdCustomAbstractList::FaireDefilerFenetre(TListCoord ancien, TListCoord nouveau) {
  QWidget* v = viewport();
  const TInfosDessinListe in = CalculerInfosDessin();
  // Children (an open editor) would be left behind: everything is repainted.
  bool enfants = false;
  for (QObject* o : v->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) enfants = true;
  if (enfants) {
    InvaliderListe();
    return;
  }
  int64_t dx = g_.DistanceColonnes(ancien.X, nouveau.X);
  int64_t dy = g_.DistanceLignes(ancien.Y, nouveau.Y);
  // A shift larger than the scrolling area leaves nothing to reuse. The test also comes before the
  // 64-bit distances are cut down to int.
  if (dx > int64_t(in.DebutFixesDroite) - in.LimiteFixeH || dy > int64_t(in.LimiteGrilleV) - in.LimiteFixeV ||
      dy > in.EtendueV) {
    InvaliderListe();
    return;
  }
  // The picture moves against the top-left: if going from row 4 to row 6 covers 40 pixels, dy
  // becomes -40 and the rows slide up.
  if (nouveau.X > ancien.X) dx = -dx;
  if (nouveau.Y > ancien.Y) dy = -dy;
  const int x = static_cast<int>(dx), y = static_cast<int>(dy);
  // Right and bottom are excluded here, but QRect includes its second point, hence the - 1:
  // zone(0, 20, 100, 60) is 100 wide and 40 high.
  auto zone = [](int g, int h, int d, int b) { return QRect(QPoint(g, h), QPoint(d - 1, b - 1)); };
  if (x == 0 && y != 0) {
    v->scroll(0, y, zone(0, in.LimiteFixeV, in.DebutFixesDroite, in.EtendueV));
  } else if (x != 0 && y != 0) {
    // On a diagonal move the header slides sideways only, the fixed columns on the left slide up
    // or down only, and the body does both. The fixed corner stays put.
    v->scroll(x, 0, zone(in.LimiteFixeH, 0, in.DebutFixesDroite, in.LimiteFixeV));
    v->scroll(0, y, zone(0, in.LimiteFixeV, in.LimiteFixeH, in.EtendueV));
    v->scroll(x, y, zone(in.LimiteFixeH, in.LimiteFixeV, in.DebutFixesDroite, in.EtendueV));
  } else if (x != 0) {
    v->scroll(x, 0, zone(in.LimiteFixeH, 0, in.DebutFixesDroite, in.EtendueV));
  }
  // The partly shown row at the bottom and the area after the last row are
  // drawn anew: a shorter list leaves background there.
  if (y != 0) v->update(zone(0, std::max(in.LimiteFixeV, in.LimiteGrilleV - 2 * g_.DefaultRowHeight), in.EtendueH, in.EtendueV));
}

// Scrolls only as far as the cell requires. A cell before the view gives its own coordinate to the
// top-left; one past the last visible row or column takes the limit computed for it. Each axis is
// decided apart, and a fixed cell is first replaced by the nearest scrolling one.
void TKvdCustomAbstractList::AmenerEnVue(TListCoord cellule) {
  cellule.X = std::max(cellule.X, g_.FixedCols);
  cellule.Y = std::max(cellule.Y, g_.FixedRows);
  const TInfosDessinListe in = CalculerInfosDessin();
  if (cellule.X >= g_.ColonneGauche && cellule.X <= in.DerniereColonneVisible && cellule.Y >= g_.LigneHaut &&
      cellule.Y <= in.DerniereLigneVisible)
    return;
  const TListCoord m = g_.CalculerHautGaucheMax(cellule, in);
  TListCoord hg{g_.ColonneGauche, g_.LigneHaut};
  if (cellule.X < g_.ColonneGauche) hg.X = cellule.X;
  else if (cellule.X > in.DerniereColonneVisible) hg.X = m.X;
  // With AvecCreation the row just above the top does not cause a scroll: with the top at 8 the
  // limit is 7, so row 7 changes nothing and row 6 becomes the top.
  const int32_t limite = kvdOptions_.Contient(TKvdOption::AvecCreation) ? g_.LigneHaut - 1 : g_.LigneHaut;
  if (cellule.Y < limite) hg.Y = cellule.Y;
  else if (cellule.Y > in.DerniereLigneVisible) hg.Y = m.Y;
  DeplacerHautGauche(hg.X, hg.Y);
}

void TKvdCustomAbstractList::MettreAJourAscenseurs() {
  // Setting a range can show or hide a bar, which resizes the viewport and leads back here through
  // viewportEvent. The flag cuts that loop, and Fin clears it on the way out.
  if (enMiseAJourAscenseurs_) return;
  enMiseAJourAscenseurs_ = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{enMiseAJourAscenseurs_};
  const TListCoord ancien{g_.ColonneGauche, g_.LigneHaut};
  const TInfosDessinListe in = CalculerInfosDessin();
  // The casts are unchecked: both bars must already be TQLbsSkinScrollBar objects when this runs.
  auto* hb = static_cast<TQLbsSkinScrollBar*>(horizontalScrollBar());
  auto* vb = static_cast<TQLbsSkinScrollBar*>(verticalScrollBar());
  const TListCoord m = g_.HautGaucheMax(in);
  if (g_.ColCount == 1) {
    // A single column scrolls by pixels. With a column of 500 in a view of 300, the largest offset
    // is 200; the range ends at 200 + 300 - 1 = 499 because it includes the page of 300.
    const int32_t maximum = std::max(0, g_.LargeurColonne(0) - in.EtendueH);
    hb->AffecterPlage(0, maximum + std::max(1, in.EtendueH) - 1, std::max(1, in.EtendueH), g_.ColonneDecalage);
    SetColonneDecalage(std::clamp(g_.ColonneDecalage, 0, maximum));
  } else {
    const bool defile = g_.FixedCols < m.X;
    // Several columns share a fixed scale, divided by the number of possible left columns. With
    // one fixed column and m.X at 4 there are 4 places, so the page is a quarter of the scale.
    const int32_t page = defile ? std::max(1, EchelleDefilement / std::max(1, m.X - g_.FixedCols + 1)) : 1;
    hb->AffecterPlage(0, defile ? EchelleDefilement + page - 1 : 0, page, 0);
    // After a resize the old left column may lie past the new limit. The field is written
    // directly, so TopLeftChanged is not called; the list is only redrawn at the end.
    if (m.X < g_.ColonneGauche) g_.ColonneGauche = m.X;
  }
  const bool defileV = g_.FixedRows < m.Y;
  const int32_t lignes = std::max(1, in.DerniereLigneVisible - g_.LigneHaut + 1);
  // The page is the share of rows in view. With one fixed row, m.Y at 91 and 10 rows shown, it is
  // 10 / (90 + 10), a tenth of the scale. The product is made in 64 bits against overflow.
  const int64_t pageV = defileV ? std::max<int64_t>(1, int64_t(EchelleDefilement) * lignes / (int64_t(m.Y) - g_.FixedRows + lignes)) : 1;
  vb->AffecterPlage(0, defileV ? EchelleDefilement + int32_t(pageV) - 1 : 0, int32_t(pageV), 0);
  if (m.Y < g_.LigneHaut) g_.LigneHaut = m.Y;
  MettreAJourPositionAscenseurs();
  if (TListCoord{g_.ColonneGauche, g_.LigneHaut} != ancien) InvaliderListe();
}

void TKvdCustomAbstractList::MettreAJourPositionAscenseurs() {
  const TInfosDessinListe in = CalculerInfosDessin();
  // Signals are blocked so that placing the bars is not taken for scrolling by the user.
  const QSignalBlocker bh(horizontalScrollBar());
  const QSignalBlocker bv(verticalScrollBar());
  const int32_t h = g_.PositionBarreHorizontale(in);
  if (horizontalScrollBar()->value() != h) horizontalScrollBar()->setValue(h);
  const int32_t v = g_.PositionBarreVerticale(in);
  if (verticalScrollBar()->value() != v) verticalScrollBar()->setValue(v);
}

// Answers from the policy and the range, not from the widget's own visibility, so it also holds
// while the list is hidden.
bool TKvdCustomAbstractList::AscenseurVisible(bool vertical) const {
  const QScrollBar* b = vertical ? verticalScrollBar() : horizontalScrollBar();
  const Qt::ScrollBarPolicy politique = vertical ? verticalScrollBarPolicy() : horizontalScrollBarPolicy();
  return politique != Qt::ScrollBarAlwaysOff && b->maximum() > b->minimum();
}

// Stores the offset and notifies, but does not redraw; MessageDefilement does that itself.
void TKvdCustomAbstractList::SetColonneDecalage(int32_t d) {
  if (d == g_.ColonneDecalage) return;
  g_.ColonneDecalage = d;
  if (SurDecalageColonne) SurDecalageColonne(this, d);
}

void TKvdCustomAbstractList::MessageDefilement(bool vertical, TMessageDefilement message, int32_t position) {
  // An editor call in progress owns the list: scrolling would move its cell away.
  if (appelEditeur_) return;
  if (focusPolicy() != Qt::NoFocus && !kvdOptions_.Contient(TKvdOption::AvecModification)) setFocus(Qt::MouseFocusReason);
  const TInfosDessinListe in = CalculerInfosDessin();
  if (!vertical && g_.ColCount == 1) {
    const int32_t zero = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
    const int32_t d = DecalageApresMessage(message, position, g_.ColonneDecalage, g_.LargeurColonne(0), in.EtendueH, zero);
    if (d != g_.ColonneDecalage) {
      SetColonneDecalage(d);
      InvaliderListe();
      MettreAJourPositionAscenseurs();
    }
    return;
  }
  const TListCoord hg = g_.HautGaucheApresMessage(vertical, message, position, in);
  if (hg != TListCoord{g_.ColonneGauche, g_.LigneHaut}) DeplacerHautGauche(hg.X, hg.Y);
  else MettreAJourPositionAscenseurs();
}

void TKvdCustomAbstractList::wheelEvent(QWheelEvent* e) {
  // Accepted before any test, so a list already at its end does not pass the wheel on to its
  // parent.
  e->accept();
  const int delta = e->angleDelta().y();
  if (delta == 0) return;
  // One row a notch; the notches of one event make one move.
  const int crans = std::max(1, std::abs(delta) / 120);
  const TListCoord m = g_.HautGaucheMax(CalculerInfosDessin());
  int32_t haut = g_.LigneHaut;
  if (delta < 0 && haut < m.Y) haut = static_cast<int32_t>(std::min<int64_t>(int64_t(haut) + crans, m.Y));
  else if (delta > 0 && haut > g_.FixedRows) haut = std::max(haut - crans, g_.FixedRows);
  SetLigneHaut(haut);
}

// ---- Sizing and moving with the mouse -------------------------------------------------

bool TKvdCustomAbstractList::TestTailleColonne(int32_t x, int32_t y, const TInfosDessinListe& in) {
  if (!options_.Contient(TListOption::goColSizing)) return false;
  if (!(x > in.LimiteFixeH && x < in.DebutFixesDroite && y < in.LimiteFixeV)) return false;
  int32_t zone = in.LargeurTraitV, recul = 0;
  // A thin line gets a grab zone of 7 pixels around it: for a width of 1, recul is 3 and the mouse
  // is taken from 3 pixels before the edge to 4 after.
  if (in.LargeurTraitV < 7) {
    zone = 7;
    recul = (7 - in.LargeurTraitV) / 2;
  }
  int64_t gauche = int64_t(in.LimiteFixeH) - g_.ColonneDecalage;
  int32_t c = g_.ColonneGauche;
  for (; c <= g_.DerniereColonneDefilante(); ++c) {
    const int64_t bord = gauche + g_.LargeurColonne(c);
    if (bord > in.DebutFixesDroite) break;
    if (x >= bord - recul && x <= bord - recul + zone) {
      etatSouris_ = TEtatSouris::TailleColonne;
      indexTaille_ = c;
      positionTaille_ = static_cast<int32_t>(bord);
      // Distance from the pointer to the edge, added back by SuivreSouris so that the line does
      // not jump. With the edge at 200 and a press at 198 it is 2.
      decalageTaille_ = static_cast<int32_t>(bord - x);
      return true;
    }
    gauche = bord + in.LargeurTraitV;
  }
  // The loop stopped on a column whose edge is out of view; it can be seized at the limit of the
  // scrolling area. If all edges were passed, c is beyond the last column and the test fails.
  if (x >= in.DebutFixesDroite - recul && x <= in.DebutFixesDroite && c <= g_.DerniereColonneDefilante()) {
    etatSouris_ = TEtatSouris::TailleColonne;
    indexTaille_ = c;
    positionTaille_ = in.EtendueH;
    decalageTaille_ = 0;
    return true;
  }
  return false;
}

QRect TKvdCustomAbstractList::RectangleLigneDeplacement(const TInfosDessinListe& in) const {
  if (etatSouris_ == TEtatSouris::DeplacementLigne) {
    const int32_t y = g_.PositionLigne(positionDeplacement_, in);
    if (y < 0) return {};
    // The mark stands where the row will land: moved from 2 to 5 it lies under row 5, from 5 to 2
    // above row 2. A target out of view gives an empty rectangle, which repaints nothing.
    const int32_t bord = indexDeplacement_ < positionDeplacement_ ? y + g_.HauteurLigne(positionDeplacement_) : y;
    return QRect(0, bord - 2, in.EtendueH, 5);
  }
  const int32_t x = g_.PositionColonne(positionDeplacement_, in);
  if (x < 0) return {};
  const int32_t bord = indexDeplacement_ < positionDeplacement_ ? x + g_.LargeurColonne(positionDeplacement_) : x;
  return QRect(bord - 2, 0, 5, in.EtendueV);
}

// Rows are dragged by the fixed columns and columns by the fixed rows; the corner starts nothing.
// Index and position begin equal, so a release without movement changes nothing.
void TKvdCustomAbstractList::DebuterDeplacement(TListCoord cellule, const TInfosDessinListe& in) {
  if (cellule.X < g_.FixedCols && cellule.Y >= g_.FixedRows && options_.Contient(TListOption::goRowMoving)) {
    etatSouris_ = TEtatSouris::DeplacementLigne;
    indexDeplacement_ = positionDeplacement_ = cellule.Y;
  } else if (cellule.Y < g_.FixedRows && cellule.X >= g_.FixedCols && options_.Contient(TListOption::goColMoving)) {
    etatSouris_ = TEtatSouris::DeplacementColonne;
    indexDeplacement_ = positionDeplacement_ = cellule.X;
  } else {
    return;
  }
  ligneDeplacementVisible_ = true;
  viewport()->update(RectangleLigneDeplacement(in));
}

void TKvdCustomAbstractList::SuivreSouris(int32_t x, int32_t y) {
  const TInfosDessinListe in = CalculerInfosDessin();
  if (etatSouris_ == TEtatSouris::TailleColonne) {
    viewport()->update(QRect(positionTaille_ - 1, 0, 3, in.EtendueV));
    positionTaille_ = x + decalageTaille_;
    ligneTailleVisible_ = true;
    viewport()->update(QRect(positionTaille_ - 1, 0, 3, in.EtendueV));
    return;
  }
  if (etatSouris_ != TEtatSouris::DeplacementLigne && etatSouris_ != TEtatSouris::DeplacementColonne) return;
  x = std::clamp(x, 0, std::max(0, in.EtendueH - 1));
  y = std::clamp(y, 0, std::max(0, in.EtendueV - 1));
  const TListCoord c = g_.CelluleSousPoint(x, y, in);
  const bool lignes = etatSouris_ == TEtatSouris::DeplacementLigne;
  const int32_t p = lignes ? c.Y : c.X;
  // Over a fixed row or column the last valid target is kept.
  if (p != positionDeplacement_ && p >= (lignes ? g_.FixedRows : g_.FixedCols)) {
    // The rectangle is computed from positionDeplacement_, so it is asked for once before the
    // change, to erase the old mark, and once after, to draw the new one.
    viewport()->update(RectangleLigneDeplacement(in));
    positionDeplacement_ = p;
    viewport()->update(RectangleLigneDeplacement(in));
  }
}

namespace {
template <class T>
void DeplacerEntree(std::vector<T>& v, int32_t de, int32_t vers) {
  if (v.empty() || de < 0 || vers < 0 || de >= int32_t(v.size()) || vers >= int32_t(v.size())) return;
  // Copied before the erase destroys it. Inserting at vers after the removal gives the right place
  // in both directions: a, b, c, d with 0 to 2 becomes b, c, a, d.
  const T valeur = v[size_t(de)];
  v.erase(v.begin() + de);
  v.insert(v.begin() + vers, valeur);
}
// A coordinate follows a move: the moved one goes to its new place, those
// between shift by one towards where it came from.
int32_t Suivre(int32_t c, int32_t de, int32_t vers) {
  // For a move from 2 to 5, 2 becomes 5, 3 becomes 2, 5 becomes 4, and 6 stays.
  if (c == de) return vers;
  if (de < vers && c > de && c <= vers) return c - 1;
  if (vers < de && c >= vers && c < de) return c + 1;
  return c;
}
}  // namespace

void TKvdCustomAbstractList::TerminerSouris(int32_t x, int32_t y) {
  const TInfosDessinListe in = CalculerInfosDessin();
  const TEtatSouris etat = etatSouris_;
  // Reset before anything else, so that the methods called below no longer see a drag in progress.
  etatSouris_ = TEtatSouris::Normal;
  if (etat == TEtatSouris::TailleColonne) {
    ligneTailleVisible_ = false;
    viewport()->update();
    const int32_t gauche = g_.PositionColonne(indexTaille_, in);
    // The new width runs from the column's left to the line: 120 to 200 gives 80. A column whose
    // left is not found is measured from the end of the fixed ones, and a width of 1 or less is
    // ignored.
    const int32_t largeur = positionTaille_ - (gauche < 0 ? in.LimiteFixeH : gauche);
    if (largeur > 1) SetLargeurColonneAffichee(indexTaille_, largeur);
    return;
  }
  if (etat != TEtatSouris::DeplacementLigne && etat != TEtatSouris::DeplacementColonne) return;
  ligneDeplacementVisible_ = false;
  viewport()->update();
  const int32_t de = indexDeplacement_, vers = positionDeplacement_;
  if (de == vers) return;
  if (etat == TEtatSouris::DeplacementColonne) {
    DeplacerEntree(g_.Largeurs, de, vers);
    // The current cell and the anchor stay on the column they were on, and are already up to date
    // when ColumnMoved is called.
    courante_.X = Suivre(courante_.X, de, vers);
    ancre_.X = Suivre(ancre_.X, de, vers);
    ColumnMoved(de, vers);
    ColWidthsChanged();
  } else {
    // With no separate heights stored there is nothing to reorder or to announce.
    if (!g_.Hauteurs.empty()) {
      DeplacerEntree(g_.Hauteurs, de, vers);
      RowHeightsChanged();
    }
    courante_.Y = Suivre(courante_.Y, de, vers);
    ancre_.Y = Suivre(ancre_.Y, de, vers);
    RowMoved(de, vers);
  }
}

}  // namespace vt
