#pragma once
// Where the dates drawn inside list prints go: the year calendar of month
// boxes (its boxes, the parts of a box, the day grid, the week numbers and
// what a day of presence shows) and the bar of presence weeks under its
// bands of months. The printables draw; these say where and with what.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "printing/rules/Blocs.h"

namespace vt::dessincal {

// Colours as the cell kit takes them ($BBGGRR).
inline constexpr uint32_t kBlanc = 0xFFFFFF, kGris = 0x808080, kArgent = 0xC0C0C0, kNoir = 0x000000;
// Sides as the cell kit takes them.
inline constexpr int32_t kHaut = 8, kDroite = 4, kBas = 2, kGauche = 1, kQuatreCotes = 15;

// Lines of one month box: title, seven weekdays, and the week numbers.
int32_t LignesParMois(bool avecNumerosSemaine) noexcept;

struct TBoiteMois {
  int32_t Position = 0;  // month position from 1, counted from the year's first month
  bool Dessinee = false;
  TRectImp Rect;
};

struct TDispositionCalendrier {
  int32_t HauteurLigne = 0;
  // Every position from the first month of the set to its last one: those
  // outside the set keep their place, undrawn.
  std::vector<TBoiteMois> Boites;
  TRectImp Legende;  // empty when no legend is drawn
};

// The months of the set mois (bit n for position n, 1 to 12) in a
// rectangle: three a row on four rows in portrait, four a row on three rows
// in landscape, lignesLegende lines kept under them for the legend.
TDispositionCalendrier Disposer(const TRectImp& r, bool portrait, uint16_t mois, bool avecNumerosSemaine,
                                int32_t lignesLegende, bool avecLegende);

struct TPartiesMois {
  TRectImp Titre;
  TRectImp PremierNumeroSemaine;  // the first cell of the week-number line; empty without it
  TRectImp Jours;                 // the 7 x 7 grid of weekday names and days
};
TPartiesMois PartiesMois(const TRectImp& boite, bool avecNumerosSemaine);

// Cell (ligne, colonne), both from 1, of a grid of 7 x 7 equal cells, its
// right and bottom kept inside the rectangle.
TRectImp RectCelluleJour(const TRectImp& r, int32_t ligne, int32_t colonne);
// The date of a day-grid cell: rows are weekdays from Monday, columns 2 to 7
// the weeks from the Monday on or before the month's first day.
TDateTime DateCellule(int32_t position, int32_t ligne, int32_t colonne, TDateTime debutAnnee);
bool DansLeMois(int32_t position, TDateTime date, TDateTime debutAnnee);
// A cell outside the month draws only the grid's outline on it.
int32_t CotesHorsMois(int32_t ligne, int32_t colonne) noexcept;
// The long month name with a capital, of the calendar month at that position.
std::string TitreMois(int32_t position, TDateTime debutAnnee);
// Cell k (2 to 7) of the week-number line: the week of lundi + 7 (k - 2),
// nothing outside the school year.
std::string TexteNumeroSemaine(TDateTime lundi, int32_t k, bool iso, TDateTime debutAnnee, TDateTime finAnnee);

// A day of a presence calendar.
enum class TJourPresence { NonOuvre, Present, Absent, Rien };
// A day off or a public holiday is drawn as such without a presence test; a
// day before the year (a negative week) draws nothing.
TJourPresence JourPresence(bool ouvre, bool ferie, int32_t semaine, bool present) noexcept;
uint32_t CouleurJourNonOuvre(bool noirEtBlanc, uint32_t faceBouton) noexcept;
uint32_t FondJourPresence(TJourPresence jour, bool noirEtBlanc, uint32_t couleurPresence,
                          uint32_t faceBouton) noexcept;

// ---- Presence bars --------------------------------------------------------------------

// The bar's own width: the cell's less what does not make a whole number of
// weeks.
int32_t LargeurBarre(int32_t largeur, int32_t nombreSemaines = 52) noexcept;
// Week i (from 1) of a bar: the middle half of the height.
TRectImp CelluleSemaine(const TRectImp& r, int32_t nombreSemaines, int32_t i) noexcept;

struct TBandeMois {
  TRectImp Rect;
  int32_t Annee = 0, Mois = 0;
  bool CouleurB = false;  // the first, third ... band
};
struct TBandesMois {
  std::vector<TBandeMois> Bandes;
  std::vector<int32_t> Lignes;  // x of the vertical month lines
};
// The bands of the months over nombreSemaines weeks from premierJour.
TBandesMois BandesMois(const TRectImp& r, int32_t nombreSemaines, TDateTime premierJour);

// The row rule of the presence lists: sides of line ligne (2 the first data
// line of a page) with lignesParPage data lines a page.
int32_t BorduresLigne(int32_t ligne, int32_t lignesParPage, bool derniereLigne, bool uneSeuleRessource) noexcept;

}  // namespace vt::dessincal
