/*
 * Computes the stripes, cell marks, weekday sets, hour ranges and box states that the occupation
 * and planning print screens apply. For an occupation cell, Rayures works out the stripe geometry
 * first and Marque then derives the phases of the marks from it. The planning functions work on
 * values passed in or changed by reference, and no state is kept here between calls.
 */
#include "printing/screens/grids/rules/ReglesGrilles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "printing/product/rules/RessourcesParGrille.h"

namespace vt {

namespace occupation {

// The value 8 has neither of the two low bits Marque tests, so kind 7 shows its count without
// unavailabilities or wishes.
uint8_t DisponibilitesParDefaut(uint8_t genreListe) { return genreListe == 7 ? 8 : 3; }

int32_t Arrondi(double x) { return int32_t(std::nearbyint(x)); }

TypeRayures Rayures(int32_t w, int32_t h, bool horairesEnLignes, int32_t r, int32_t i) {
  TypeRayures t;
  // A cell too small for a period still stripes, one pixel apart.
  t.Periode = std::max(Arrondi(std::max(w, h) / 8.0), 1);
  t.Epaisseur = t.Periode / 10;
  int64_t d = 0;
  if (horairesEnLignes)
    d = w >= h ? int64_t(i) * h : int64_t(r) * w;
  else
    d = w < h ? int64_t(i) * w : int64_t(r) * h;
  // The phase runs from 1 to Periode: a cell 80 x 43 with hours in lines has period 10, and column
  // 1 gives d = 43, hence phase 10 - 3 = 7.
  t.Phase = int32_t(std::llabs(t.Periode - d % t.Periode));
  return t;
}

TypeMarqueCellule Marque(const TypeCelluleOccupation& c, uint8_t disponibilites, const TypeRayures& rayures) {
  TypeMarqueCellule m;
  // A default TypeRayures has period 0, which would make the modulos below divide by zero.
  const int32_t p = std::max(rayures.Periode, 1);
  if ((disponibilites & 1) && c.Indisponible) {
    // A solid unavailability hides everything else of the cell.
    if (c.IndisponibleToutes) {
      m.Indisponibilite = 1;
      return m;
    }
    m.Indisponibilite = 2;
    // Half a period apart from the wish, so that both stripes stay visible: with period 10 and
    // phase 7, this one gets 2 and the wish 7.
    m.PhaseIndisponibilite = (rayures.Phase + Arrondi(p / 2.0)) % p;
  }
  if ((disponibilites & 2) && c.Voeu) {
    m.Voeu = c.VoeuToutes ? 1 : 2;
    m.PhaseVoeu = (rayures.Phase + p) % p;
  }
  if (c.Nombre > 0) {
    m.Texte = c.Plusieurs ? std::to_string(c.Nombre) : "T";
    m.Gras = !c.Plusieurs;
  }
  return m;
}

std::vector<int32_t> GrillesParPageOffertes() { return {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18}; }

std::vector<int32_t> LignesParPageOffertes() {
  std::vector<int32_t> l;
  for (int32_t i = 1; i <= 49; ++i) l.push_back(i);
  return l;
}

TypeReglesOccupation Regles(bool enPlanning, int32_t grillesParPage, int32_t lignesParGrille, bool repeter) {
  TypeReglesOccupation r;
  if (enPlanning) {
    r.MaximiserLigne = lignesParGrille > 1;
    return r;
  }
  r.Repeter = grillesParPage > 1;
  r.Maximiser = r.SautPage = grillesParPage >= 2 && !repeter;
  return r;
}

}  // namespace occupation

namespace plannings {

std::array<int32_t, 7> JoursDesCases(int32_t jourReference) {
  std::array<int32_t, 7> jours{};
  const int32_t premier = jourReference >= 1 && jourReference <= 7 ? jourReference : 1;
  // A reference of 3 gives 3, 4, 5, 6, 7, 1, 2; a value outside 1 to 7 counts as 1.
  for (int32_t k = 0; k < 7; ++k) jours[size_t(k)] = (premier - 1 + k) % 7 + 1;
  return jours;
}

uint8_t JoursDesCoches(const std::array<int32_t, 7>& jours, std::array<bool, 7>& coches,
                       const std::array<bool, 7>& actives) {
  uint8_t ensemble = 0;
  for (size_t k = 0; k < 7; ++k)
    if (coches[k]) ensemble = uint8_t(ensemble | (1u << jours[k]));
  if (ensemble != 0) return ensemble;
  // At least one weekday prints while one is worked.
  for (size_t k = 0; k < 7; ++k)
    if (actives[k]) {
      coches[k] = true;
      return uint8_t(1u << jours[k]);
    }
  return 0;
}

void BornerPlage(uint32_t& debut, uint32_t& fin, uint32_t nombre) {
  // An empty list returns early because nombre - 1 would wrap around in unsigned arithmetic.
  if (nombre == 0) {
    debut = fin = 0;
    return;
  }
  if (debut >= nombre) debut = 0;
  if (fin >= nombre) fin = nombre - 1;
}

void ChangerDebut(uint32_t& debut, uint32_t& fin, uint32_t place) {
  debut = place;
  if (debut > fin) fin = debut;
}

void ChangerFin(uint32_t& debut, uint32_t& fin, uint32_t place) {
  fin = place;
  if (debut > fin) debut = fin;
}

std::vector<int32_t> GrillesParPageOffertes() { return {1, 2, 3, 4, 6}; }

TypeReglesPlanning Regles(const TypeEtatPlanning& e) {
  TypeReglesPlanning r;
  const bool parPage = e.ModePage == 1;
  r.ListeGrilles = parPage;
  r.Maximiser = parPage && e.GrillesParPage > 1;
  r.ModesGrille = !parPage;
  r.EncadrerHoraires = parPage || e.UneGrilleParJour;
  r.RenvoisSousGrille = e.GrillesParPage < 3;
  r.LignesSousGrille = e.GrillesParPage == 1 ? 3 : 2;
  r.Renvois = e.Renvois;
  // With three or more grids a page, mode 1 is not available and falls back to 2; it stays
  // nonzero, so RenvoisParBloc below is unaffected.
  if (!r.RenvoisSousGrille && r.Renvois == 1) r.Renvois = 2;
  const bool plusieurs = parPage ? e.GrillesParPage > 1 : e.UneGrilleParJour && e.NombreJours > 1;
  r.RenvoisParBloc = r.Renvois != 0 && plusieurs;
  r.RenvoisALaFin = !e.RenvoisParBloc;
  if (e.RenvoisParBloc && r.Renvois == 3) r.Renvois = 2;
  return r;
}

uint16_t SuspensionGrillesParPage(int32_t avant, int32_t apres, bool sousGrilleActif, uint8_t renvois) {
  return avant <= 3 && apres >= 4 && sousGrilleActif && renvois == 1 ? uint16_t(1u << 5) : uint16_t(0);
}

uint16_t FiltreCours(const std::array<bool, 9>& cases, bool regroupementSurSelection) {
  return FiltreCoursDesCases(cases, regroupementSurSelection);
}

}  // namespace plannings
}  // namespace vt
