#pragma once
// Recolouring a picture from one colour set to another: each pixel keeps its
// relative saturation and brightness and takes the hue of the new set. The
// value and saturation are mapped through piecewise-linear functions drawn
// through the pairs of shades (old shade -> new shade).

#include <QImage>
#include <cstdint>
#include <map>
#include <vector>

#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

struct TPoint2D {
  double x = 0;
  double y = 0;
  TPoint2D() = default;
  TPoint2D(double x_, double y_) : x(x_), y(y_) {}
  double Coordonnee(int32_t i) const { return i == 0 ? x : y; }
  void SetCoordonnee(int32_t i, double v) { (i == 0 ? x : y) = v; }
  void Copier(const TPoint2D& p) { *this = p; }
  static TPoint2D Difference(const TPoint2D& a, const TPoint2D& b) { return {a.x - b.x, a.y - b.y}; }
  bool EstNul() const { return x == 0 && y == 0; }
};

// A line through a point along a direction.
class TDroite2D {
 public:
  // The line through a with direction b - a.
  TDroite2D(const TPoint2D& a, const TPoint2D& b) : point_(a), direction_(TPoint2D::Difference(b, a)) {}
  // a x + b y + c = 0; false (all zero) for a null direction.
  bool Coefficients(double& a, double& b, double& c) const;
  // y at x; false for a vertical line.
  bool Valeur(double x, double& y) const;

 private:
  TPoint2D point_;
  TPoint2D direction_;
};

// A function through points in ascending x, linear between them and
// extrapolated beyond the first and last ones.
class TDroitesParMorceaux {
 public:
  // A point whose x is already present is ignored (the first one stays).
  void AjouterPoint(double x, double y);
  bool ConstruireSegments();
  bool Valeur(double x, double& y);
  int32_t NombrePoints() const { return static_cast<int32_t>(points_.size()); }

 private:
  std::vector<TPoint2D> points_;
  std::vector<TDroite2D> segments_;
};

// One recolouring.
class TBitmapChangeColor {
 public:
  bool sauterTransparente = true;
  TCouleur couleurTransparente = clMagenta;
  bool sauterGris = true;
  bool seulementConnues = false;

  void AjouterCouleur(TCouleur source, TCouleur cible);
  // Builds the value and saturation functions from the declared pairs; true
  // when the value function has at least two points.
  bool Preparer();
  // The new value of one pixel (blue in the low byte); false: unchanged. The
  // pixel's high byte (Qt's alpha) is kept.
  bool Convertir(uint32_t pixel, uint32_t& nouveau);
  // Recolours an image in place (made 32 bits a pixel); false for an empty one.
  bool Appliquer(QImage& image);
  double TeinteCible() const { return teinteCible_; }

 private:
  double teinteCible_ = 0;
  TDroitesParMorceaux valeur_;
  TDroitesParMorceaux saturation_;
  // The declared pairs, then every colour computed since: each colour is
  // computed once per recolouring.
  std::map<TCouleur, TCouleur> table_;
};

// Recolours pictures from the set `de` to the set `vers`, shade i to shade i;
// greys change only when the new set's darkest shade is a grey. True when
// every picture was recoloured.
bool RecolorerImages(const std::vector<QImage*>& images, const TJeuxCouleurs& de, bool seulementConnues,
                     const TJeuxCouleurs& vers);
// The same for one pair of colours.
bool ChangerCouleurImages(const std::vector<QImage*>& images, TCouleur source, bool seulementConnues, TCouleur cible);

}  // namespace vt
