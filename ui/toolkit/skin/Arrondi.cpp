/*
 * Computes rounded shapes as lists of horizontal bands, and keeps the radius, corners and border
 * of a control. A setter that changes the shape raises aRecalculer_ and asks for a repaint; the
 * next Dessiner rebuilds the shape, either as the control's mask or in the caller's region, and
 * draws the border just inside it. Radius and corners also travel down the widget tree, to the
 * roundable children whose link to the parent is still on.
 */
#include "ui/toolkit/skin/Arrondi.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

// Works row by row and merges equal neighbours. For {0, 0, 11, 11} with a 4 by 4 ellipse, the
// covered shape is 10 by 10 and the radii are 2. Row 0 is inset by 0.68, rounded to 1, and row 1
// by 0.06, rounded to 0. The result is {1, 0, 9, 1}, {0, 1, 10, 9} and {1, 9, 9, 10}.
std::vector<TRect> RectanglesRectangleArrondi(const TRect& cadre, int32_t largeurEllipse, int32_t hauteurEllipse) {
  std::vector<TRect> rectangles;
  // As the platform's rounded regions, the shape stops one pixel inside the
  // right and bottom coordinates given: callers add that pixel back.
  const TRect couvert{cadre.left, cadre.top, cadre.right - 1, cadre.bottom - 1};
  const int32_t largeur = couvert.Largeur(), hauteur = couvert.Hauteur();
  if (largeur <= 0 || hauteur <= 0) return rectangles;
  // The ellipse sizes are full diameters, held to the shape so that opposite corners cannot
  // overlap: 30 on a width of 10 gives a radius of 5.
  const double rx = std::clamp(largeurEllipse, 0, largeur) / 2.0;
  const double ry = std::clamp(hauteurEllipse, 0, hauteur) / 2.0;
  for (int32_t y = couvert.top; y < couvert.bottom; ++y) {
    // Distance of the row's middle from the corner ellipse's centre row.
    double retrait = 0;
    // Without this test a zero height would divide by zero below; the corners are then square.
    if (rx > 0 && ry > 0) {
      const double milieu = y + 0.5;
      double dy = 0;
      if (milieu < couvert.top + ry)
        dy = couvert.top + ry - milieu;
      else if (milieu > couvert.bottom - ry)
        dy = milieu - (couvert.bottom - ry);
      const double u = std::min(1.0, dy / ry);
      retrait = rx - rx * std::sqrt(1.0 - u * u);
    }
    const int32_t r = static_cast<int32_t>(std::lround(retrait));
    const TRect ligne{couvert.left + r, y, couvert.right - r, y + 1};
    if (ligne.Largeur() <= 0) continue;
    if (!rectangles.empty() && rectangles.back().bottom == y && rectangles.back().left == ligne.left &&
        rectangles.back().right == ligne.right)
      rectangles.back().bottom = y + 1;
    else
      rectangles.push_back(ligne);
  }
  return rectangles;
}

std::vector<TRect> RectanglesRegionArrondie(const TRect& rect, int32_t rayon, TCoinsArrondis coins) {
  const int32_t largeur = rect.Largeur(), hauteur = rect.Hauteur();
  if (largeur < 2 * rayon || hauteur < 2 * rayon) rayon = std::min(largeur, hauteur);
  // The added pixel makes up for the one the callee leaves out on the right and bottom.
  std::vector<TRect> rangees =
      RectanglesRectangleArrondi({rect.left, rect.top, rect.right + 1, rect.bottom + 1}, 2 * rayon + 1, 2 * rayon + 1);
  if (rangees.empty() || rayon <= 0) return rangees;
  // The squared corners, added row by row: a square always meets the rounded
  // row it lies on, so each row stays one span.
  const TRect carres[4] = {
      {rect.left, rect.top, rect.left + rayon, rect.top + rayon},            // top-left
      {rect.left, rect.bottom - rayon, rect.left + rayon, rect.bottom},      // bottom-left
      {rect.right - rayon, rect.top, rect.right, rect.top + rayon},          // top-right
      {rect.right - rayon, rect.bottom - rayon, rect.right, rect.bottom},    // bottom-right
  };
  // Same order as carres, since the loop below pairs them by index.
  const TCoinsArrondisKind genres[4] = {akHautGauche, akBasGauche, akHautDroit, akBasDroit};
  std::vector<TRect> resultat;
  for (const TRect& bande : rangees) {
    // Bands are split back into rows because a square may end inside one; equal rows are merged
    // again below.
    for (int32_t y = bande.top; y < bande.bottom; ++y) {
      TRect ligne{bande.left, y, bande.right, y + 1};
      for (int i = 0; i < 4; ++i) {
        // A set bit keeps the corner round, a cleared one squares it. For {0, 0, 10, 10} with
        // radius 2, row 0 spans 1 to 9; without akHautGauche its left edge moves back to 0.
        if (coins & genres[i]) continue;
        const TRect& c = carres[i];
        if (y < c.top || y >= c.bottom || c.Largeur() <= 0) continue;
        ligne.left = std::min(ligne.left, c.left);
        ligne.right = std::max(ligne.right, c.right);
      }
      if (!resultat.empty() && resultat.back().bottom == y && resultat.back().left == ligne.left &&
          resultat.back().right == ligne.right)
        resultat.back().bottom = y + 1;
      else
        resultat.push_back(ligne);
    }
  }
  return resultat;
}

QRegion RegionDeRectangles(const std::vector<TRect>& rectangles) {
  QRegion region;
  // Right and bottom are exclusive in TRect but inclusive in QRect, so the width and height are
  // passed instead.
  for (const TRect& r : rectangles) region += QRect(r.left, r.top, r.Largeur(), r.Hauteur());
  return region;
}

// A pixel is interior when its neighbours at the given distances left, right, above and below are
// in the region too; the frame is the rest. For columns 0 to 9 and a width of 2, the shifted
// copies share columns 2 to 7, leaving two columns on each side.
QRegion CadreRegion(const QRegion& region, int32_t largeur, int32_t hauteur) {
  const QRegion interieur = region & region.translated(largeur, 0) & region.translated(-largeur, 0) &
                            region.translated(0, hauteur) & region.translated(0, -hauteur);
  return region - interieur;
}

TQLCustomArrondi::TQLCustomArrondi(QWidget* controle) : couleurBordure_(controle), controle_(controle) {
  couleurBordure_.SetCouleurActive(0xB3B3B3);
  couleurBordure_.SetCouleurInactive(0xB3B3B3);
}

// Plain widgets in between are skipped; the result is null when no ancestor is roundable.
IArrondissable* TQLCustomArrondi::ParentArrondi() const {
  for (QWidget* p = controle_ ? controle_->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* a = dynamic_cast<IArrondissable*>(p)) return a;
  return nullptr;
}

namespace {

// The nearest roundable widgets below the container, through the plain ones
// between them: those a value handed down by their parent reaches.
void PourLesArrondisEnfants(QWidget* conteneur, const std::function<void(TQLCustomArrondi&)>& faire) {
  for (QObject* o : conteneur->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    if (!enfant) continue;
    if (auto* a = dynamic_cast<IArrondissable*>(enfant))
      faire(a->Arrondi());
    else
      PourLesArrondisEnfants(enfant, faire);
  }
}

}  // namespace

// Only the nearest roundable children are called; each one that accepts the value hands it on
// through its own setter. A child whose link is off shields what lies below it.
void TQLCustomArrondi::TransmettreRayon(QWidget* conteneur, int32_t rayon) {
  PourLesArrondisEnfants(conteneur, [rayon](TQLCustomArrondi& a) {
    if (a.ParentRayonCourbure()) a.SetRayonCourbure(rayon);
  });
}

void TQLCustomArrondi::TransmettreCoins(QWidget* conteneur, TCoinsArrondis coins) {
  PourLesArrondisEnfants(conteneur, [coins](TQLCustomArrondi& a) {
    if (a.ParentCoinsArrondis()) a.SetCoinsArrondis(coins);
  });
}

void TQLCustomArrondi::SetRayonCourbure(int32_t valeur) {
  if (valeur == rayon_) return;
  // A radius set by hand ends the link with the parent; the parent's own
  // hand-down comes through here too, so a child follows it only once.
  if (parentRayon_ && !enLecture_) parentRayon_ = false;
  rayon_ = valeur;
  if (controle_) TransmettreRayon(controle_, valeur);
  ARecalculer();
}

void TQLCustomArrondi::SetParentRayonCourbure(bool valeur) {
  if (IArrondissable* parent = ParentASuivre(parentRayon_, valeur)) {
    // Written directly, because SetRayonCourbure would switch off the link that has just been
    // made.
    rayon_ = parent->Arrondi().RayonCourbure();
    ARecalculer();
  }
}

void TQLCustomArrondi::SetCoinsArrondis(TCoinsArrondis valeur) {
  if (valeur == coins_) return;
  // The link survives a value equal to the parent's. This is how a handed-down value keeps it: the
  // parent stores its corners before passing them on, so the child finds them equal here.
  if (parentCoins_ && !enLecture_) {
    IArrondissable* parent = ParentArrondi();
    if (parent && parent->Arrondi().CoinsArrondis() != valeur) parentCoins_ = false;
  }
  coins_ = valeur;
  if (controle_) TransmettreCoins(controle_, valeur);
  ARecalculer();
}

void TQLCustomArrondi::SetParentCoinsArrondis(bool valeur) {
  if (IArrondissable* parent = ParentASuivre(parentCoins_, valeur)) {
    coins_ = parent->Arrondi().CoinsArrondis();
    ARecalculer();
  }
}

void TQLCustomArrondi::SetBordure(bool valeur) { if (ChangerSiDifferent(bordure_, valeur)) ARecalculer(); }

void TQLCustomArrondi::SetLargeurBordure(uint32_t valeur) {
  if (ChangerSiDifferent(largeurBordure_, valeur)) ARecalculer();
}

// A colour does not alter the shape, so a repaint is enough and aRecalculer_ stays as it is.
void TQLCustomArrondi::SetCouleurBordure() { Invalider(); }

void TQLCustomArrondi::Invalider() {
  if (controle_) controle_->update();
}

void TQLCustomArrondi::ARecalculer() {
  aRecalculer_ = true;
  Invalider();
}

// Stores the link in the flag it is given, and returns a parent only when its value is to be
// copied now. Null means that the link is off, that enLecture_ is set, or that no ancestor is
// roundable.
IArrondissable* TQLCustomArrondi::ParentASuivre(bool& lien, bool valeur) const {
  lien = valeur;
  if (!valeur || enLecture_) return nullptr;
  return ParentArrondi();
}

void TQLCustomArrondi::PreparerFenetre(TCouleur couleurBordure) {
  SetRayonCourbure(8);
  // With both links off, later changes of a parent's radius or corners no longer reach this
  // control.
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetRegionARecalculer(true);
  SetBordure(true);
  SetLargeurBordure(2);
  CouleurBordure().SetCouleurActive(couleurBordure);
}

void TQLCustomArrondi::Encadrer(QPainter* painter, const QRegion& region) {
  if (!painter || !bordure_ || largeurBordure_ == 0) return;
  const int32_t l = static_cast<int32_t>(largeurBordure_);
  // Without a control, the border takes its enabled colour.
  const QColor couleur = VersQColor(couleurBordure_.Couleur(controle_ == nullptr || controle_->isEnabled()));
  for (const QRect& r : CadreRegion(region, l, l)) painter->fillRect(r, couleur);
}

// With arrondir, the shape becomes the control's mask and the border follows it. Otherwise nothing
// is clipped and region serves as a cache, rebuilt only when aRecalculer_ is set, so the caller
// must pass the same region at each paint.
void TQLCustomArrondi::Dessiner(bool arrondir, QPainter* painter, const TRect& rect, QRegion& region) {
  if (dessinEnCours_ || !controle_) return;
  if (arrondir) {
    AppliquerRegion(rect);
    // An empty mask means the control is not clipped, so the shape is built just for the border.
    Encadrer(painter, controle_->mask().isEmpty() ? Construire(rect) : controle_->mask());
    return;
  }
  if (bordure_ && largeurBordure_ > 0) {
    if (aRecalculer_) {
      region = Construire(rect);
      aRecalculer_ = false;
    }
    Encadrer(painter, region);
  }
}

void TQLCustomArrondi::AppliquerRegion(const TRect& rect) {
  if (!aRecalculer_ || !controle_ || dessinEnCours_) return;
  // Setting the mask repaints the control; that paint must not come back
  // here while the mask is being set.
  dessinEnCours_ = true;
  controle_->setMask(Construire(rect));
  dessinEnCours_ = false;
  // If the flag stayed set, the paint requested next would set the mask again and request yet
  // another.
  aRecalculer_ = false;
  controle_->update();
}

// Asks for a rebuild as ARecalculer does, but leaves the flag alone when there is no control.
void TQLCustomArrondi::RecalculerCadre() {
  if (controle_ && (controle_->parentWidget() || controle_->isWindow())) {
    aRecalculer_ = true;
    controle_->update();
  }
}

}  // namespace vt
