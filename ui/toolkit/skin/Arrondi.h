#pragma once
// Rounded outlines. A toolkit control's window is a rounded rectangle whose
// corners are rounded one by one, with an optional border framed along it.
// The outline's shape is computed here as rectangles, one band of equal rows
// at a time, and handed to the widget as its mask.

#include <QRegion>
#include <cstdint>
#include <vector>

#include "foundation/drawing/Geometrie.h"
#include "ui/toolkit/skin/Couleurs.h"

class QPainter;
class QWidget;

namespace vt {

// The rounded corners, as a one-byte set.
enum TCoinsArrondisKind : uint8_t { akHautGauche = 1, akBasGauche = 2, akHautDroit = 4, akBasDroit = 8 };
using TCoinsArrondis = uint8_t;
inline constexpr TCoinsArrondis CoinsArrondisDefaut = akBasGauche | akHautDroit | akBasDroit;

// The rows of the platform's rounded rectangle given by cadre, as rectangles
// (consecutive rows of equal extent are one rectangle). As the platform's, it
// covers cadre less its last column and row; its corners are quarters of an
// ellipse of the given diameters, clamped to the covered size.
std::vector<TRect> RectanglesRectangleArrondi(const TRect& cadre, int32_t largeurEllipse, int32_t hauteurEllipse);
// The outline of a control's rectangle: the rounded rectangle from (left, top)
// to (right + 1, bottom + 1), that is the rectangle itself, with corners of diameter 2R + 1 (R shrunk to the
// smaller side when the rectangle is narrower than 2R), each corner outside
// the set squared again.
std::vector<TRect> RectanglesRegionArrondie(const TRect& rect, int32_t rayon, TCoinsArrondis coins);
QRegion RegionDeRectangles(const std::vector<TRect>& rectangles);
inline QRegion RegionArrondie(const TRect& rect, int32_t rayon, TCoinsArrondis coins) {
  return RegionDeRectangles(RectanglesRegionArrondie(rect, rayon, coins));
}
// The band of the region's edge, largeur pixels wide and hauteur high.
QRegion CadreRegion(const QRegion& region, int32_t largeur, int32_t hauteur);

class TQLCustomArrondi;

// A control with a rounded outline; its radius and corners may follow those
// of its nearest rounded parent.
class IArrondissable {
 public:
  virtual ~IArrondissable() = default;
  virtual TQLCustomArrondi& Arrondi() = 0;
};

// The rounded-outline settings of one control, owned by it.
class TQLCustomArrondi {
 public:
  explicit TQLCustomArrondi(QWidget* controle);
  TQLCustomArrondi(const TQLCustomArrondi&) = delete;
  TQLCustomArrondi& operator=(const TQLCustomArrondi&) = delete;

  int32_t RayonCourbure() const noexcept { return rayon_; }
  void SetRayonCourbure(int32_t valeur);
  bool ParentRayonCourbure() const noexcept { return parentRayon_; }
  void SetParentRayonCourbure(bool valeur);
  TCoinsArrondis CoinsArrondis() const noexcept { return coins_; }
  void SetCoinsArrondis(TCoinsArrondis valeur);
  bool ParentCoinsArrondis() const noexcept { return parentCoins_; }
  void SetParentCoinsArrondis(bool valeur);
  bool Bordure() const noexcept { return bordure_; }
  void SetBordure(bool valeur);
  uint32_t LargeurBordure() const noexcept { return largeurBordure_; }
  void SetLargeurBordure(uint32_t valeur);
  TQLCouleurActive& CouleurBordure() noexcept { return couleurBordure_; }
  // The colours change through the object itself; this only repaints.
  void SetCouleurBordure();
  bool RegionARecalculer() const noexcept { return aRecalculer_; }
  void SetRegionARecalculer(bool valeur) noexcept { aRecalculer_ = valeur; }
  // While the control is being built from its saved settings, setting the
  // radius or corners does not break the link with the parent.
  void SetEnLecture(bool valeur) noexcept { enLecture_ = valeur; }
  bool EnLecture() const noexcept { return enLecture_; }

  // Applies the outline. Arrondir: the region built from rect becomes the
  // control's mask (when marked) and the border is framed along the mask.
  // Otherwise the region is built into `region` (kept by the caller) and
  // only framed. painter paints on the control.
  void Dessiner(bool arrondir, QPainter* painter, const TRect& rect, QRegion& region);
  // The region the outline has for rect.
  QRegion Construire(const TRect& rect) const { return RegionArrondie(rect, rayon_, coins_); }
  void RecalculerCadre();
  // Gives the control its outline now when it is marked for rebuilding, so
  // that a new size never paints once with the old shape.
  void AppliquerRegion(const TRect& rect);
  QWidget* Controle() const noexcept { return controle_; }
  // The outline of a window that stands alone (a form, a wait window): a
  // radius of 8 and corners of its own, not the parent's, and a 2-pixel
  // border of that colour, rebuilt at the next painting.
  void PreparerFenetre(TCouleur couleurBordure);

 private:
  void Invalider();
  // The outline is rebuilt at the next painting.
  void ARecalculer();
  // Sets the link with the parent; the parent whose value is taken now
  // (none when the link is off, during reading, or without a rounded parent).
  IArrondissable* ParentASuivre(bool& lien, bool valeur) const;
  IArrondissable* ParentArrondi() const;
  static void TransmettreRayon(QWidget* conteneur, int32_t rayon);
  static void TransmettreCoins(QWidget* conteneur, TCoinsArrondis coins);
  void Encadrer(QPainter* painter, const QRegion& region);

  int32_t rayon_ = 8;
  TCoinsArrondis coins_ = CoinsArrondisDefaut;
  bool bordure_ = false;
  uint32_t largeurBordure_ = 2;
  TQLCouleurActive couleurBordure_;
  bool parentRayon_ = true;
  bool parentCoins_ = true;
  bool aRecalculer_ = true;
  bool dessinEnCours_ = false;
  bool enLecture_ = false;
  QWidget* controle_;
};

}  // namespace vt
