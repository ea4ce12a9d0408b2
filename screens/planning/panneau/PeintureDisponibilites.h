#pragma once
// What the availability panel decides without a widget: how a painted
// rectangle of cells changes the occupation codes (unavailability or wish,
// added or removed, room-group consistency), which service calls carry it
// (one per day on the planning), the report after a stroke, the colours and
// hatching of a cell, the cursor and the panel's preferred width.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

class QColor;
class QPainter;
class QRect;

namespace vt {

VT_TEXTE(SupConstCette_salle_ne_peut_pas_etre_moins_dispo9,
         "Cette salle ne peut pas être moins disponible que son groupe de salles.")
VT_TEXTE(SupConstCe_groupe_ne_peut_pas_etre_plus_disponib9,
         "Ce groupe de salles ne peut pas être plus disponible que ses salles.")
VT_TEXTE(EcrAffDonneeGrilleKvdAlerteCompatibiliteGroupeSalle,
         "Les disponibilités des salles et de leurs groupes doivent rester compatibles.")
VT_TEXTE(EcrAffDonneeGrilleKvdAlerteModifsNomPrisesEnCompte, "Certaines modifications n'ont pas été prises en compte.")
VT_TEXTE(EcrAffDonneeGrilleKvdDePlusUne, "De plus, une")
VT_TEXTE(EcrAffDonneeGrilleKvdUne, "Une")
VT_TEXTE(EcrAffDonneeGrilleKvdRessourceProtegeeNonTraitee, "ressource protégée n'a pas été traitée.")
VT_TEXTE(EcrAffDonneeGrilleKvdDePlus, "De plus,")
VT_TEXTE(EcrAffDonneeGrilleKvdRessourcesProtegeesNonTraitees, "ressources protégées, qui n'ont pas été traitées.")
VT_TEXTE(EcrAffDonneeGrilleKvdAlerteCoursProtege, "Vous n'avez pas de droit d'accès sur ce cours protégé : il n'a pas été modifié.")
VT_TEXTE(EcrAffDonneeGrilleKvdAlerteDesCoursProteges, "cours protégés, qui n'ont pas été modifiés.")

// The brushes: 1 unavailability (red), 0 wish (green).
enum : uint8_t { PinceauVoeu = 0, PinceauIndisponibilite = 1 };

// A rectangle of cells, corners included, in any order.
struct TypeRectangleCellules {
  int32_t colonne1 = 0, ligne1 = 0, colonne2 = 0, ligne2 = 0;
  int32_t Gauche() const { return colonne1 < colonne2 ? colonne1 : colonne2; }
  int32_t Droite() const { return colonne1 < colonne2 ? colonne2 : colonne1; }
  int32_t Haut() const { return ligne1 < ligne2 ? ligne1 : ligne2; }
  int32_t Bas() const { return ligne1 < ligne2 ? ligne2 : ligne1; }
};

// Whether the stroke adds: the clicked code does not already carry the brush.
bool PeintureAjoute(uint32_t code, uint8_t pinceau);
// One code painted: a red stroke sets unavailability over all the weeks and
// drops the wishes, a green one sets a wish unless the place is unavailable
// over all the weeks; removing clears the brush's two bits.
uint32_t PeindreCode(uint32_t code, uint8_t pinceau, bool ajouter);

// Room groups while painting: rooms all of one group (adding only where the
// group is unavailable), or the group itself (removing only where none of
// its rooms is unavailable).
enum class TypeSituationGroupe : uint8_t { Aucune, SallesDUnGroupe, Groupe };

// The codes the stroke works on, table 0 being the aggregate of the grid and
// table w the w-th working week of the planning.
struct TypeCodesPeinture {
  std::vector<std::vector<uint32_t>> tables;
  uint32_t Lire(size_t table, size_t place) const {
    return table < tables.size() && place < tables[table].size() ? tables[table][place] : 0;
  }
  void Ecrire(size_t table, size_t place, uint32_t code) {
    if (table < tables.size() && place < tables[table].size()) tables[table][place] = code;
  }
};

// Where a cell lies: the place of its week and the table of its week.
struct TypeCelluleDisponibilite {
  size_t table = 0;
  size_t place = 0;
};
using TypeCarteCellules = std::function<TypeCelluleDisponibilite(int32_t colonne, int32_t ligne)>;

// The rectangle painted over the untouched codes into `codes`; `groupe`
// holds the room group's codes (same shape) when a situation applies.
void PeindreRectangle(TypeCodesPeinture& codes, const TypeCodesPeinture& intacts, const TypeRectangleCellules& r,
                      const TypeCarteCellules& carte, uint8_t pinceau, bool ajouter, TypeSituationGroupe situation,
                      const TypeCodesPeinture* groupe);

// The cell mapping of the two displays. Grid: the place is column × P + row,
// table 0. Planning, with weeks as columns (rows the places of the shown
// days) or as rows (columns the places).
TypeCelluleDisponibilite CelluleGrilleDisponibilites(int32_t colonne, int32_t ligne, int32_t placesParJour);
TypeCelluleDisponibilite CellulePlanning(int32_t colonne, int32_t ligne, bool semainesEnColonnes,
                                         int32_t premierJourAffiche, int32_t placesParJour);

// One call of the availability services.
struct TypeAppelDisponibilite {
  TypeDomaineHebdomadaire semaines;
  uint32_t premierJour = 0, dernierJour = 0;
  uint32_t premierePlace = 0, dernierePlace = 0;
  friend bool operator==(const TypeAppelDisponibilite&, const TypeAppelDisponibilite&) = default;
};
// On the grid: one call over the weeks to process, the columns as days.
std::vector<TypeAppelDisponibilite> AppelsGrille(const TypeRectangleCellules& r, const TypeDomaineHebdomadaire& aTraiter,
                                                 int32_t premierJourAffiche);
// On the planning: the working weeks of the rectangle's week indexes less
// the locked weeks, then one call per day from the first to the last day.
std::vector<TypeAppelDisponibilite> AppelsPlanning(const TypeRectangleCellules& r, bool semainesEnColonnes,
                                                   const std::vector<int32_t>& semainesTravail,
                                                   const TypeDomaineHebdomadaire& verrouillees,
                                                   int32_t premierJourAffiche, int32_t placesParJour);

// The report after a resource stroke; empty when all went through.
std::string TexteRapportRessources(uint32_t partiels, uint32_t proteges, bool uneSeuleRessource, bool ajout);
std::string TexteRapportCours(uint32_t proteges);

// The colours of a cell on the resource tabs (the grids' shared colours as
// 0x00BBGGRR): a fill and two hatch colours, the background grey meaning none.
inline constexpr uint32_t CouleurFondPeinture = 0x808080;
inline constexpr uint32_t CouleurIndispoPeinture = 0x0000FF;  // clRed, as 0x00BBGGRR
inline constexpr uint32_t CouleurVoeuPeinture = 0x008000;             // clGreen
inline constexpr uint32_t CouleurOccupationPeinture = 0xFFFFFF;       // clWhite
struct TypeCouleursCellule {
  uint32_t fond = CouleurFondPeinture;
  uint32_t hachure1 = CouleurFondPeinture;
  uint32_t hachure2 = CouleurFondPeinture;
};
TypeCouleursCellule CouleursCelluleRessource(uint32_t code);
// The course tab: counts of courses unavailable and with a wish at the
// place, out of the count on the sheet. One course fills the cell, red before
// green, and is hatched white where the sheet's resources are taken.
TypeCouleursCellule CouleursCelluleCours(uint32_t indisponibles, uint32_t voeux, uint32_t nombre,
                                         bool ressourcesOccupees = false);

// Hatching: the phase of a column width (or row height), and the diagonals
// (x - left) + (y - top) = n drawn in a cell from an offset.
int32_t PhaseHachures(int32_t taille);
std::vector<int32_t> DiagonalesHachures(int32_t decalage, int32_t largeurPlusHauteur);
// Those diagonals drawn in one colour over a cell; offsets growing by the
// phase from cell to cell make the hatching run on across the grid.
void HachurerCellule(QPainter& p, const QRect& r, const QColor& couleur, int32_t decalage);

// The cursor: 15 when editing is not allowed, 22 red brush, 23 green brush.
int32_t CurseurPeinture(bool editable, uint8_t pinceau);
// The preferred width by size class 1 to 7.
int32_t LargeurPrefereePanneau(bool planning, int32_t classe);

}  // namespace vt
