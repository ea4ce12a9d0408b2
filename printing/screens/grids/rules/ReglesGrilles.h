#pragma once
// What the occupation and planning print screens decide without widgets:
// the occupation's defaults and the marks of its cells, the weekday boxes of
// the day and general plannings, the hour range, the enabling and footnote
// rules shared by the planning screens and the course filter built from its
// boxes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

namespace occupation {

// "RenduGrille.Disponibilites" of a first print: rooms show their
// occupations (bit 3), the other kinds their unavailabilities and wishes.
uint8_t DisponibilitesParDefaut(uint8_t genreListe);

// Halves to even, as every rounding of the marks.
int32_t Arrondi(double x);

// The stripes of a cell w x h: their period, thickness and the phase of the
// cell at row r, column i of the availability matrix, so that the stripes
// run on from one cell to the next.
struct TypeRayures {
  int32_t Periode = 0, Epaisseur = 0, Phase = 0;
};
TypeRayures Rayures(int32_t w, int32_t h, bool horairesEnLignes, int32_t r, int32_t i);

// What one cell shows. Kind: 0 nothing, 1 solid fill, 2 stripes.
struct TypeMarqueCellule {
  uint8_t Indisponibilite = 0, Voeu = 0;
  int32_t PhaseIndisponibilite = 0, PhaseVoeu = 0;
  std::string Texte;  // the occupation count, or "T"
  bool Gras = false;
};
struct TypeCelluleOccupation {
  bool Indisponible = false, IndisponibleToutes = false;
  bool Voeu = false, VoeuToutes = false;
  int32_t Nombre = 0;
  bool Plusieurs = false;
};
// disponibilites: the bits of "RenduGrille.Disponibilites" (0
// unavailabilities, 1 wishes); the occupation is shown whenever counted.
TypeMarqueCellule Marque(const TypeCelluleOccupation& c, uint8_t disponibilites, const TypeRayures& rayures);

// The grids per page of the occupation grids (the sheet splitter's counts
// up to 18), and its lines per page in the planning presentation (1 to 49).
std::vector<int32_t> GrillesParPageOffertes();
std::vector<int32_t> LignesParPageOffertes();

// The boxes of the occupation's block group that can be ticked.
struct TypeReglesOccupation {
  bool Repeter = false, Maximiser = false, SautPage = false, MaximiserLigne = false;
};
TypeReglesOccupation Regles(bool enPlanning, int32_t grillesParPage, int32_t lignesParGrille, bool repeter);

}  // namespace occupation

namespace plannings {

// The weekday (1 Monday .. 7) of each of the seven day boxes: the seven
// days from the reference date's.
std::array<int32_t, 7> JoursDesCases(int32_t jourReference);

// The weekdays option from the boxes (bit d for weekday d). When none is
// checked the first enabled box is checked (in `coches`); none enabled: 0.
uint8_t JoursDesCoches(const std::array<int32_t, 7>& jours, std::array<bool, 7>& coches,
                       const std::array<bool, 7>& actives);

// The hour range brought within `nombre` places: a first place past the
// list is the first, a last place past it the last.
void BornerPlage(uint32_t& debut, uint32_t& fin, uint32_t nombre);
// The other end follows when the first passes the last.
void ChangerDebut(uint32_t& debut, uint32_t& fin, uint32_t place);
void ChangerFin(uint32_t& debut, uint32_t& fin, uint32_t place);

// The grids per page the day planning offers.
std::vector<int32_t> GrillesParPageOffertes();

// The enabling rules of the day and general planning screens.
struct TypeEtatPlanning {
  uint8_t ModePage = 0;               // "GrilleAImprimer": 0 weekdays on one page, 1 grids per page
  bool UneGrilleParJour = true;       // "SansEnchainementDesJours"
  int32_t NombreJours = 1;            // weekdays chosen
  int32_t GrillesParPage = 1;         // "NbGrillesMaxParPage"
  uint8_t Renvois = 0;                // "GestionRenvois"
  bool RenvoisParBloc = false;        // "EstRenvoisParBloc"
};
struct TypeReglesPlanning {
  bool ListeGrilles = false, Maximiser = false, ModesGrille = false, EncadrerHoraires = false;
  bool RenvoisSousGrille = false, RenvoisParBloc = false, RenvoisALaFin = false;
  int32_t LignesSousGrille = 3;  // the maximum shown beside "under each grid"
  uint8_t Renvois = 0;           // the footnote mode after the rules
};
TypeReglesPlanning Regles(const TypeEtatPlanning& e);

// A change of grids per page in page mode 1: the suspended-options bits to
// tell (bit 5 when footnotes under each grid stop being possible).
uint16_t SuspensionGrillesParPage(int32_t avant, int32_t apres, bool sousGrilleActif, uint8_t renvois);

// The course filter from its boxes: bits 0 to 6 (and 7 for the week
// planning) and bit 8 the grouping; 257 when the grouping applies to a
// selection of diplomas.
uint16_t FiltreCours(const std::array<bool, 9>& cases, bool regroupementSurSelection);

}  // namespace plannings
}  // namespace vt
