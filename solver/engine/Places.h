#pragma once
// The weekly grid seen as a rectangle of places: working days by places per
// day. Points, rectangles (zones) and their row-by-row walk.

#include <algorithm>
#include <cstdint>

namespace vt {

struct TypePointPlace {
  int32_t jour = -1;
  int32_t place = -1;
};

constexpr TypePointPlace Point(int32_t jour, int32_t place) noexcept { return {jour, place}; }
constexpr TypePointPlace PointHorsGrille() noexcept { return {-1, -1}; }
constexpr bool EstHorsGrille(const TypePointPlace& p) noexcept { return p.jour < 0 && p.place < 0; }
// Negative, zero or positive: by day, then by slot.
constexpr int32_t ComparerPoints(const TypePointPlace& a, const TypePointPlace& b) noexcept {
  return a.jour != b.jour ? a.jour - b.jour : a.place - b.place;
}
constexpr bool operator==(const TypePointPlace& a, const TypePointPlace& b) noexcept {
  return a.jour == b.jour && a.place == b.place;
}

struct TypeZonePlaces {
  int32_t premierJour = 0;
  int32_t premierePlace = 0;
  int32_t dernierJour = -1;
  int32_t dernierePlace = -1;
  int32_t nombreJours = 0;
  int32_t nombrePlaces = 0;
};

constexpr TypeZonePlaces ZoneVide() noexcept { return {}; }
constexpr TypeZonePlaces ZoneCoins(const TypePointPlace& premier, const TypePointPlace& dernier) noexcept {
  return {premier.jour, premier.place, dernier.jour, dernier.place, dernier.jour - premier.jour + 1,
          dernier.place - premier.place + 1};
}
constexpr TypeZonePlaces ZoneGrillePleine(int32_t jours, int32_t places) noexcept {
  return {0, 0, jours - 1, places - 1, jours, places};
}
constexpr bool EstZoneVide(const TypeZonePlaces& z) noexcept {
  return z.dernierJour < z.premierJour || z.dernierePlace < z.premierePlace;
}
constexpr bool ZoneContientPoint(const TypeZonePlaces& z, const TypePointPlace& p) noexcept {
  return z.premierJour <= p.jour && p.jour <= z.dernierJour && z.premierePlace <= p.place &&
         p.place <= z.dernierePlace;
}
// Whether a table made on one zone serves the other as it is.
constexpr bool MemesDimensions(const TypeZonePlaces& a, const TypeZonePlaces& b) noexcept {
  return a.premierJour == b.premierJour && a.premierePlace == b.premierePlace && a.nombreJours == b.nombreJours &&
         a.nombrePlaces == b.nombrePlaces;
}
constexpr bool ZoneContientJour(const TypeZonePlaces& z, int32_t jour) noexcept {
  return z.premierJour <= jour && jour <= z.dernierJour;
}
// Number of entries of a per-place table made on the zone.
constexpr int32_t NombreEntreesZone(const TypeZonePlaces& z) noexcept {
  return z.nombreJours > 0 && z.nombrePlaces > 0 ? z.nombreJours * z.nombrePlaces : 0;
}
// The entry of a point in a per-place table made on the zone; -1 when it has none.
constexpr int32_t IndiceStockage(const TypeZonePlaces& z, const TypePointPlace& p) noexcept {
  const int32_t j = p.jour - z.premierJour, s = p.place - z.premierePlace;
  if (j < 0 || s < 0 || j >= z.nombreJours || s >= z.nombrePlaces) return -1;
  return j * z.nombrePlaces + s;
}

// Places common to two spans, each given by its first and last points.
constexpr int32_t NombrePlacesCommunes(const TypePointPlace& premier1, const TypePointPlace& dernier1,
                                       const TypePointPlace& premier2, const TypePointPlace& dernier2) noexcept {
  const int64_t w = int64_t(std::max(dernier1.place, dernier2.place)) + 1;
  auto n = [w](const TypePointPlace& p) { return int64_t(p.jour) * w + p.place; };
  const int64_t r = std::min(n(dernier1), n(dernier2)) - std::max(n(premier1), n(premier2)) + 1;
  return r > 0 ? int32_t(r) : 0;
}

// The starting places of the zone at which a course of the given duration
// overlaps a span of the given length starting at the point.
constexpr TypeZonePlaces ZoneDebutsRencontrant(const TypeZonePlaces& z, const TypePointPlace& p, int32_t longueur,
                                               int32_t duree) noexcept {
  if (!ZoneContientJour(z, p.jour)) return ZoneVide();
  const int32_t debut = std::max(z.premierePlace, p.place - duree + 1);
  const int32_t fin = std::min(z.dernierePlace, p.place + longueur - 1);
  if (fin < debut) return ZoneVide();
  return ZoneCoins(Point(p.jour, debut), Point(p.jour, fin));
}

struct TypeParcoursZone {
  uint8_t etat = 0;  // 0 not started, 1 walking, 2 finished
  TypeZonePlaces zone;
  TypePointPlace point;
};

constexpr void DebuterParcours(TypeParcoursZone& parcours, const TypeZonePlaces& z) noexcept {
  parcours.zone = z;
  parcours.point = PointHorsGrille();
  parcours.etat = EstZoneVide(z) ? 2 : 0;
}
// All slots of a day before the next day; false once past the last corner.
constexpr bool PointSuivant(TypeParcoursZone& parcours) noexcept {
  switch (parcours.etat) {
    case 0:
      parcours.etat = 1;
      parcours.point = Point(parcours.zone.premierJour, parcours.zone.premierePlace);
      return true;
    case 1:
      if (parcours.point.place < parcours.zone.dernierePlace) {
        ++parcours.point.place;
        return true;
      }
      if (parcours.point.jour < parcours.zone.dernierJour) {
        ++parcours.point.jour;
        parcours.point.place = parcours.zone.premierePlace;
        return true;
      }
      parcours.etat = 2;
      return false;
    default:
      return false;
  }
}

}  // namespace vt
