/*
 * Recolours images pixel by pixel from declared colour pairs. The pairs go into a table; the first
 * Appliquer turns them into two curves, one for brightness and one for saturation. Convertir then
 * finds a pixel's colour in the table, or runs it through the curves and stores the answer there.
 * The two functions at the end use one converter for a whole list of images, so a colour computed
 * for one image serves the next.
 */
#include "ui/toolkit/skin/Recoloration.h"

#include <algorithm>

namespace vt {

bool TDroite2D::Coefficients(double& a, double& b, double& c) const {
  if (direction_.EstNul()) {
    a = b = c = 0;
    return false;
  }
  // The line through (20, 40) and (100, 100) has direction (80, 60), hence a = 60, b = -80, c =
  // 2000; at x = 60, Valeur returns 5600 / 80 = 70.
  a = direction_.y;
  b = -direction_.x;
  c = point_.y * direction_.x - direction_.y * point_.x;
  return true;
}

bool TDroite2D::Valeur(double x, double& y) const {
  double a, b, c;
  if (!Coefficients(a, b, c) || b == 0) return false;
  y = -(a * x + c) / b;
  return true;
}

void TDroitesParMorceaux::AjouterPoint(double x, double y) {
  // Keeps the points sorted with distinct x, so no segment is ever vertical. A new point drops the
  // segments, and the next Valeur rebuilds them.
  auto position = std::lower_bound(points_.begin(), points_.end(), x,
                                   [](const TPoint2D& p, double v) { return p.x < v; });
  if (position != points_.end() && position->x == x) return;
  points_.insert(position, TPoint2D(x, y));
  segments_.clear();
}

bool TDroitesParMorceaux::ConstruireSegments() {
  segments_.clear();
  if (points_.size() < 2) return false;
  for (size_t i = 0; i + 1 < points_.size(); ++i) segments_.emplace_back(points_[i], points_[i + 1]);
  return true;
}

bool TDroitesParMorceaux::Valeur(double x, double& y) {
  if (segments_.empty() && !ConstruireSegments()) return false;
  // Picks the first segment whose end lies beyond x. An x before the first point uses the first
  // segment, and one at or past the last point falls back to the last segment.
  size_t i = 0;
  while (i < segments_.size() && !(points_[i + 1].x > x)) ++i;
  if (i == segments_.size()) i = segments_.size() - 1;
  return segments_[i].Valeur(x, y);
}

void TBitmapChangeColor::AjouterCouleur(TCouleur source, TCouleur cible) { table_[source & 0xFFFFFF] = cible & 0xFFFFFF; }

bool TBitmapChangeColor::Preparer() {
  for (const auto& [source, cible] : table_) {
    double ts, ss, vs, tc, sc, vc;
    TUtilitairesCouleur::CouleurVersTSV(source, ts, ss, vs);
    TUtilitairesCouleur::CouleurVersTSV(cible, tc, sc, vc);
    valeur_.AjouterPoint(vs, vc);
    saturation_.AjouterPoint(ss, sc);
    // The single target hue is the first non-zero one in ascending order of source colour, not in
    // order of declaration; 0 counts as not yet set.
    if (teinteCible_ == 0) teinteCible_ = tc;
  }
  for (TDroitesParMorceaux* f : {&valeur_, &saturation_}) {
    // The end points are added last so that a declared pair at 0 or 100 wins over them. With one
    // pair taking 40 to 60, a value of 20 becomes 30 and a value of 70 becomes 80.
    f->AjouterPoint(0, 0);
    f->AjouterPoint(100, 100);
  }
  return valeur_.NombrePoints() >= 2;
}

bool TBitmapChangeColor::Convertir(uint32_t pixel, uint32_t& nouveau) {
  const uint32_t rgb = pixel & 0xFFFFFF;
  // The skip tests for the transparent colour and for greys run before the table lookup, so they
  // also win over a declared pair. Pixels hold red and blue the other way round from TCouleur,
  // hence the swap.
  if (sauterTransparente && rgb == TUtilitairesCouleur::EchangerRougeBleu(couleurTransparente)) return false;
  if (sauterGris && TUtilitairesCouleur::EstGris(rgb)) return false;
  const TCouleur couleur = TUtilitairesCouleur::CouleurDePixel(rgb);
  const auto trouvee = table_.find(couleur);
  if (seulementConnues && trouvee == table_.end()) return false;
  if (couleur == clBlanc || couleur == clNoir) return false;
  TCouleur resultat;
  if (trouvee != table_.end()) {
    resultat = trouvee->second;
  } else {
    double t, s, v, ns, nv;
    TUtilitairesCouleur::CouleurVersTSV(couleur, t, s, v);
    if (!valeur_.Valeur(v, nv) || !saturation_.Valeur(s, ns)) return false;
    resultat = TUtilitairesCouleur::TSVVersCouleur(teinteCible_, std::clamp(ns, 0.0, 100.0), std::clamp(nv, 0.0, 100.0));
    // From here on this colour is an exact match. Preparer reads the same table, so running it
    // again later would take computed colours as curve points too.
    table_[couleur] = resultat;
  }
  nouveau = TUtilitairesCouleur::EchangerRougeBleu(resultat) | (pixel & 0xFF000000u);
  return true;
}

bool TBitmapChangeColor::Appliquer(QImage& image) {
  if (image.isNull() || image.width() == 0 || image.height() == 0) return false;
  if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // Runs once per converter, so declare every pair before the first image; a pair added later acts
  // only on its exact colour and leaves the curves alone.
  if (valeur_.NombrePoints() == 0) Preparer();
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      uint32_t nouveau;
      if (Convertir(ligne[x], nouveau)) ligne[x] = nouveau;
    }
  }
  return true;
}

namespace {

// Every image is recoloured, even after one that failed; true when all took it.
bool AppliquerAToutes(TBitmapChangeColor& changement, const std::vector<QImage*>& images) {
  bool tout = true;
  for (QImage* image : images)
    if (!image || !changement.Appliquer(*image)) tout = false;
  return tout;
}

}  // namespace

bool RecolorerImages(const std::vector<QImage*>& images, const TJeuxCouleurs& de, bool seulementConnues,
                     const TJeuxCouleurs& vers) {
  TBitmapChangeColor changement;
  if (TUtilitairesCouleur::EstGris(vers.Teinte(7))) changement.sauterGris = false;
  changement.seulementConnues = seulementConnues;
  // A later pair replaces an earlier one with the same source, so where two old shades are equal
  // the lower index decides.
  for (int32_t i = 7; i >= 1; --i) changement.AjouterCouleur(de.Teinte(i), vers.Teinte(i));
  return AppliquerAToutes(changement, images);
}

bool ChangerCouleurImages(const std::vector<QImage*>& images, TCouleur source, bool seulementConnues, TCouleur cible) {
  TBitmapChangeColor changement;
  changement.seulementConnues = seulementConnues;
  changement.AjouterCouleur(source, cible);
  return AppliquerAToutes(changement, images);
}

}  // namespace vt

