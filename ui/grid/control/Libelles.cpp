/*
 * Draws the titles along one side of the grid and turns the mouse on them into selections and grid
 * events. Cell sizes and scroll position are read from the grid at each paint and mouse event, so
 * nothing here caches them. While a double-click event is assigned, paintEvent stores each text's
 * rectangle in infos_, and the double click and the cursor look it up there, so a title answers
 * only once painted. Painting and selection count titles from 1, titres_ and infos_ from 0.
 */
#include "ui/grid/control/Libelles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/grid/control/Grille.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteTourne.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

TCadreLibelles::TCadreLibelles(TCustomGrille* grille, uint8_t orientation)
    : QWidget(grille), grille_(grille), orientation_(orientation), alignement_(caLeft), separateur_(sp_Aucun) {
  // Without tracking, Qt sends moves only while a button is held, and neither the cursor nor the
  // mouse-move events would follow a plain hover.
  setMouseTracking(true);
}

void TCadreLibelles::SetTitres(const QStringList& l) {
  // Stored rectangles name the old titles: a double click before the next
  // paint must find none.
  ViderInfos();
  titres_ = l;
  update();
}

VT_MODIFIER_PUIS(TCadreLibelles, update(), (SetAlignement, TCadreAdjust, alignement_))

void TCadreLibelles::SetTransparent(bool v) { if (ChangerSiDifferent(transparent_, v)) update(); }

void TCadreLibelles::SetAngleTexte(int32_t a) { if (ChangerSiDifferent(angle_, a)) update(); }

std::optional<TRect> TCadreLibelles::RectangleLibelle(int32_t i) const {
  if (i < 0 || i >= static_cast<int32_t>(infos_.size())) return std::nullopt;
  return infos_[i];
}

// Titles can be stored in any order: growing the vector leaves the skipped indexes without a
// rectangle, which the readers take as not drawn.
void TCadreLibelles::MemoriserRectangle(int32_t i, const TRect& r) {
  if (i < 0) return;
  if (i >= static_cast<int32_t>(infos_.size())) infos_.resize(i + 1);
  infos_[i] = r;
}

// Transparent titles may overlap; the lowest index then wins. A result of -1 means no stored text
// is under the point.
int32_t TCadreLibelles::LibelleDuPoint(int32_t x, int32_t y) const {
  for (size_t i = 0; i < infos_.size(); ++i)
    if (infos_[i] && infos_[i]->Contient({x, y})) return static_cast<int32_t>(i);
  return -1;
}

bool TCadreLibelles::EvenementDoubleClic() const {
  return orientation_ == 1 ? static_cast<bool>(grille_->SurTitreColonneDblClickOnLibelle)
                           : static_cast<bool>(grille_->SurTitreLigneDblClickOnLibelle);
}

namespace {

// The cells' origin comes in the grid's coordinates; taking off the strip's own position turns it
// into the strip's, which painting and hit testing use.
int32_t OrigineCellules(const TCustomGrille* g, const QWidget* cadre, bool colonnes) {
  const QPoint cellules = g->DepuisCellules({0, 0});
  return colonnes ? cellules.x() - cadre->x() : cellules.y() - cadre->y();
}

}  // namespace

int32_t TCadreLibelles::Origine() const {
  const bool colonnes = orientation_ == 1;
  const int32_t taille = colonnes ? grille_->ColWidth() : grille_->RowHeight();
  // Titles astride the cell boundaries start half a cell earlier.
  return OrigineCellules(grille_, this, colonnes) - (alignement_ == caBarre ? taille / 2 : 0);
}

QRect TCadreLibelles::Fenetre() const {
  const bool colonnes = orientation_ == 1;
  const QRect f = grille_->GetScrollBox()->geometry();
  const int32_t taille = colonnes ? grille_->ColWidth() : grille_->RowHeight();
  // Titles astride the boundaries need one more place than there are cells: 5 visible rows of 20
  // pixels give a window of 120 pixels, starting 10 pixels earlier.
  const int32_t visibles = (colonnes ? grille_->VisibleCol() : grille_->VisibleRow()) + (alignement_ == caBarre);
  int32_t debut = (colonnes ? f.left() - x() : f.top() - y()) + 1;
  if (alignement_ == caBarre) debut -= taille / 2;
  return colonnes ? QRect(debut, 0, visibles * taille, height()) : QRect(0, debut, width(), visibles * taille);
}

// Narrows a drawing rectangle to the height the text takes, so that a double click beside the text
// finds nothing. For a rectangle from 0 to 20 and a text 12 high, centring gives 2 to 18, bottom
// alignment 5 to 20 and top alignment 0 to 15. A text as high as the rectangle or higher keeps it
// whole.
TRect RectangleTexte(const TRect& r, int32_t h, int flags) {
  if (h >= r.Hauteur()) return r;
  TRect t = r;
  const int32_t m = r.top + r.Hauteur() / 2;
  if (flags & Qt::AlignVCenter) {
    t.top = m - h / 2 - 2;
    t.bottom = t.top + h + 4;
  } else if (flags & Qt::AlignBottom) {
    t.top = r.bottom - h - 3;
    t.bottom = r.bottom;
  } else {
    t.bottom = t.top + h + 3;
  }
  return t;
}

void TCadreLibelles::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const bool colonnes = orientation_ == 1;
  const int32_t cw = grille_->ColWidth(), rh = grille_->RowHeight();
  const int32_t pas = colonnes ? cw : rh;
  // A cell size of zero or less leaves nothing to lay out.
  if (pas < 1) return;
  p.setClipRect(Fenetre());
  p.setFont(grille_->font());
  const QColor couleurLignes = grille_->CouleurLignesTitres();
  p.setPen(couleurLignes);
  const QRect client = rect();
  // With flat separators the whole window takes the line colour first; opaque titles then paint
  // their own background over it.
  if (separateur_ == sp_Aplat) p.fillRect(Fenetre(), couleurLignes);

  const int32_t origine = Origine();
  QRect t;
  int flags = Qt::TextSingleLine;
  if (colonnes) {
    const int32_t bas = height() - 3;
    // QRect's corner points are inclusive, so this is exactly cw wide. The height follows the
    // font: in a strip 30 high with a 9-point font, the title spans 8 to 27.
    t = QRect(QPoint(origine + 1, bas - p.font().pointSize() - 10), QPoint(origine + cw, bas));
    flags |= alignement_ == caLeft    ? Qt::AlignLeft | Qt::AlignVCenter
             : alignement_ == caRight ? Qt::AlignRight | Qt::AlignVCenter
                                      : Qt::AlignCenter;
  } else {
    t = QRect(QPoint(1, origine + 1), QPoint(width() - 3, origine + rh));
    // On the row strip the alignment acts vertically: caLeft puts the text at the bottom of its
    // cell and caRight at the top.
    flags |= alignement_ == caLeft    ? Qt::AlignHCenter | Qt::AlignBottom
             : alignement_ == caRight ? Qt::AlignHCenter | Qt::AlignTop
                                      : Qt::AlignCenter;
  }

  // Separators: positions along the axis from the cells' own origin.
  const int32_t decalage = OrigineCellules(grille_, this, colonnes);
  const int32_t tt = client.top(), bb = client.bottom(), ll = client.left(), rr = client.right();
  // precedent1 and precedent2 are title numbers, 0 meaning none yet; dernier is the pixel where
  // the current tab began, and each tab separator moves it on.
  int32_t dernier = 0, precedent1 = 0, precedent2 = 0;
  auto ligne = [&](int32_t a1, int32_t b1, int32_t a2, int32_t b2) { p.drawLine(a1, b1, a2, b2); };
  auto polyligne = [&](std::initializer_list<QPoint> points) { p.drawPolyline(QPolygon(QList<QPoint>(points))); };
  // Draws the opening side of the first tab. The later shapes draw only a tab's outer edge and
  // closing side, so this one would stay open without it.
  auto debutSeparateur = [&] {
    const int32_t pos = decalage;
    if (separateur_ == sp_Onglet || separateur_ == sp_OngletEspace) {
      if (colonnes) ligne(pos, bb, pos, tt + 2);
      else if (separateur_ == sp_Onglet) ligne(ll + 2, pos, rr - 2, pos);
      else ligne(rr, pos, ll + 2, pos);
      dernier = pos;
    }
  };
  // Closes the stretch that ends at pos. With fin set, at the end of the axis, plain lines and
  // flat bars draw nothing, while tabs still need their last outline.
  auto separateurEntre = [&](int32_t pos, bool fin) {
    switch (separateur_) {
      case sp_SimpleTrait:
        if (!fin) colonnes ? ligne(pos, tt, pos, bb) : ligne(ll, pos, rr, pos);
        break;
      case sp_Aplat:
        if (!fin)
          p.fillRect(colonnes ? QRect(QPoint(pos - 3, tt), QPoint(pos + 1, bb)) : QRect(QPoint(ll, pos - 3), QPoint(rr, pos + 1)),
                     couleurLignes);
        break;
      case sp_Onglet:
        if (colonnes)
          polyligne({{dernier, tt + 2}, {dernier + 2, tt}, {pos - 2, tt}, {pos, tt + 2}, {pos, bb}});
        else
          polyligne({{ll + 2, dernier}, {ll, dernier + 2}, {ll, pos - 2}, {ll + 2, pos}, {rr - 2, pos}});
        dernier = pos;
        break;
      case sp_OngletEspace:
        if (colonnes) {
          // The tab closes at pos - 1 and the next opens at pos + 1, which leaves the pixel at pos
          // free as the gap.
          polyligne({{dernier, tt + 2}, {dernier + 2, tt}, {pos - 3, tt}, {pos - 1, tt + 2}, {pos - 1, bb}});
          if (!fin) ligne(pos + 1, bb, pos + 1, tt + 2);
        } else {
          polyligne({{ll + 2, dernier}, {ll, dernier + 2}, {ll, pos - 3}, {ll + 2, pos - 1}, {fin ? rr : rr + 2, pos - 1}});
          if (!fin) ligne(ll + 2, pos + 1, rr + 2, pos + 1);
        }
        dernier = pos + 1;
        break;
      default:
        break;
    }
  };
  // Called for the titles in increasing order. The first only records itself; each later one
  // places the separator before it. Titles 1 and 4 with cells of 20 give (1 + 4 - 1) / 2 * 20 =
  // 40, the boundary after the second cell.
  auto separateurTitre = [&](int32_t i) {
    if (precedent1 == 0) precedent1 = i;
    else if (precedent2 == 0) precedent2 = i;
    else {
      precedent1 = precedent2;
      precedent2 = i;
    }
    // The separator falls on the cell boundary nearest the middle of the gap
    // between two drawn titles.
    if (precedent1 && precedent2) separateurEntre((precedent1 + precedent2 - 1) / 2 * pas + decalage, false);
  };

  const bool avecSeparateur = separateur_ != sp_Aucun;
  if (avecSeparateur) debutSeparateur();
  // Astride the boundaries there is one title more than cells: 5 rows have 6 boundaries.
  const int32_t n = (colonnes ? grille_->ColCount() : grille_->RowCount()) + (alignement_ == caBarre);
  const int32_t selection = colonnes ? grille_->ColonneSelectionnee() : grille_->LigneSelectionnee();
  const auto& proprietaire = colonnes ? grille_->OnDrawLabelTitreColonne : grille_->OnDrawLabelTitreLigne;
  const bool doubleClic = EvenementDoubleClic();
  const QFont police = p.font();
  // The titles that are drawn, for the span each one has between the
  // separators around it.
  std::vector<int32_t> ecrits;
  for (int32_t i = 1; i <= n && i <= titres_.size(); ++i)
    if (!titres_[i - 1].isEmpty()) ecrits.push_back(i);
  // Uses the same halving as separateurTitre, so a span ends exactly on the drawn separators. With
  // titles 1, 4 and 7, title 4 spans from 2 to 5 cells, whose middle is that of its own cell. The
  // number must be in ecrits: the search takes its position there for granted. The first and last
  // spans reach the ends of the cells.
  auto etendue = [&](int32_t i) {
    const auto k = std::lower_bound(ecrits.begin(), ecrits.end(), i);
    const int32_t gauche = k == ecrits.begin() ? decalage : (*(k - 1) + i - 1) / 2 * pas + decalage;
    const int32_t droite = k + 1 == ecrits.end() ? decalage + (colonnes ? grille_->ColCount() : grille_->RowCount()) * pas
                                                 : (i + *(k + 1) - 1) / 2 * pas + decalage;
    return std::pair{gauche, droite};
  };
  for (int32_t i = 1; i <= n; ++i) {
    // With separators, titles outside the repainted region are processed too, since each separator
    // depends on the titles before it. Owner drawing also needs an entry in titres_, even an empty
    // one.
    if ((e->region().intersects(t) || avecSeparateur) && titres_.size() >= i) {
      const bool selectionne = i == selection;
      if (proprietaire) {
        QRect r = t;
        bool dessine = false;
        proprietaire(this, r, i, selectionne, dessine);
        // The owner says through dessine whether a text was drawn; otherwise no rectangle is
        // stored. The + 1 turns QRect's inclusive right and bottom into the exclusive bounds of
        // TRect.
        if (doubleClic && dessine) MemoriserRectangle(i - 1, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        if (avecSeparateur) separateurTitre(i);
      } else {
        QFont f = police;
        if (selectionne) f.setUnderline(true);
        p.setFont(f);
        const QString texte = titres_[i - 1];
        if (!texte.isEmpty()) {
          if (avecSeparateur) separateurTitre(i);
          QRect r = t;
          const int32_t largeurTexte = p.fontMetrics().horizontalAdvance(texte);
          // Rotation applies to the row strip alone and comes before the transparent and opaque
          // cases.
          if (!colonnes && angle_ >= 1) {
            DessinerTexteTourne(p, r, texte, angle_);
          } else if (transparent_) {
            if (colonnes && avecSeparateur) {
              // A title between separators (a day's over its places) is
              // centred in its span: on its own cell it stood off the
              // middle by half a cell and ran under the next separator.
              const auto [gauche, droite] = etendue(i);
              r.setLeft(gauche + 1);
              r.setRight(droite - 1);
              if (r.width() < largeurTexte) {
                // Rounded up so that the text fits: 51 pixels in a span of 48 gain 2 on each side,
                // making 52.
                const int32_t reste = (largeurTexte - r.width() + 1) / 2;
                r.adjust(-reste, 0, reste, 0);
              }
            } else if (colonnes) {
              // A transparent title may run over its neighbours.
              const int32_t d = (largeurTexte - cw + 5) / 2;
              if (d > 0) r.adjust(-d, 0, d, 0);
              if (r.width() < largeurTexte) {
                const int32_t reste = (largeurTexte - r.width()) / 2;
                r.adjust(-reste, 0, reste, 0);
              }
            } else {
              const int32_t v = (p.fontMetrics().height() - rh) / 2;
              if (v > 0) r.adjust(0, -v, 0, v);
            }
            DessinerTexteRectangle(p, r, texte, flags);
          } else {
            p.fillRect(r, palette().window());
            DessinerTexteRectangle(p, r, texte, flags);
          }
          if (doubleClic) {
            const TRect rt = RectangleTexte({r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                            p.fontMetrics().height(), flags);
            MemoriserRectangle(i - 1, rt);
          }
        }
        p.setFont(police);
      }
    }
    // Moves on for skipped titles as well, or the following ones would land on the wrong cells.
    t.translate(colonnes ? cw : 0, colonnes ? 0 : rh);
  }
  if (avecSeparateur) {
    const int32_t nombre = colonnes ? grille_->ColCount() : grille_->RowCount();
    // The closing separator stands at the end of the cells, whatever the last title; on the column
    // strip it is drawn one pixel inside.
    separateurEntre(decalage + nombre * pas - (colonnes ? 1 : 0), true);
  }
}

void TCadreLibelles::mousePressEvent(QMouseEvent* e) {
  // Selects only when the left button is the sole one held and no modifier is down; the grid's
  // click handler below runs for every press.
  if (e->buttons() == Qt::LeftButton && e->modifiers() == Qt::NoModifier) {
    const int32_t pas = orientation_ == 1 ? grille_->ColWidth() : grille_->RowHeight();
    const int32_t pos = (orientation_ == 1 ? e->position().toPoint().x() : e->position().toPoint().y()) - Origine();
    const int32_t c = CaseTitre(pos, pas);
    if (c >= 0) orientation_ == 1 ? grille_->SelectionnerColonne(c + 1) : grille_->SelectionnerLigne(c + 1);
  }
  grille_->GrilleClick(this);
}

void TCadreLibelles::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !EvenementDoubleClic()) return;
  const QPoint pt = e->position().toPoint();
  const int32_t i = LibelleDuPoint(pt.x(), pt.y());
  if (i < 0) return;
  // The index came from LibelleDuPoint, which returns only entries holding a rectangle, so the
  // dereference is valid.
  const TRect r = *infos_[i];
  const QRect dansGrille(mapTo(grille_, QPoint(r.left, r.top)), mapTo(grille_, QPoint(r.right - 1, r.bottom - 1)));
  bool invalider = false;
  auto& evenement = orientation_ == 1 ? grille_->SurTitreColonneDblClickOnLibelle : grille_->SurTitreLigneDblClickOnLibelle;
  // The event receives the rectangle in the grid's coordinates and the title counted from 0,
  // unlike the drawing event, which counts from 1.
  evenement(grille_, dansGrille, i, invalider);
  if (invalider) update();
}

void TCadreLibelles::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  // The special cursor shows only over a stored text, exactly where a double click would be
  // answered.
  const bool surTexte = EvenementDoubleClic() && LibelleDuPoint(pt.x(), pt.y()) >= 0;
  setCursor(surTexte ? CurseurApplication(CurseurDoubleClic) : QCursor());
  const bool colonnes = orientation_ == 1;
  const int32_t c = CaseTitre((colonnes ? pt.x() : pt.y()) - Origine(), colonnes ? grille_->ColWidth() : grille_->RowHeight());
  auto& evenement = colonnes ? grille_->SurTitreColonneMouseMove : grille_->SurTitreLigneMouseMove;
  if (evenement) evenement(grille_, e->modifiers(), pt.x(), pt.y(), c);
}

void TCadreLibelles::leaveEvent(QEvent*) {
  auto& evenement = orientation_ == 1 ? grille_->SurEnteteColonnesLeave : grille_->SurEnteteLignesLeave;
  if (evenement) evenement(grille_);
}

}  // namespace vt
