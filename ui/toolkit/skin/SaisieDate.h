#pragma once
// The rules of date entry and of the month calendar that need no window: the
// keystroke check of a date typed through a mask, the bounds and forbidden
// week days of a date, and the calendar's month geometry.

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "foundation/drawing/Geometrie.h"

namespace vt {

// Dates speak the program's language, whatever the machine's locale says:
// month and day names, the first day of the week and the texts of dates of
// every date control come from here.
QLocale LocaleProgramme();

// Week days as a set, bit n for day n, 0 Sunday .. 6 Saturday.
enum : uint8_t { jsDim = 1, jsLun = 2, jsMar = 4, jsMer = 8, jsJeu = 16, jsVen = 32, jsSam = 64 };
using TJoursSemaine = uint8_t;
// The week day of a date, 0 Sunday .. 6 Saturday.
inline int32_t JourSemaine(const QDate& date) { return date.dayOfWeek() % 7; }

// A null bound is no bound. True when the date lies outside the bounds or on a
// forbidden week day.
bool EstDateHorsBornes(const QDate& date, const QDate& min, const QDate& max, TJoursSemaine interdits);

// Whether the text a keystroke would produce may stand, for a short date
// format given as Qt writes it ("dd/MM/yyyy"; day, month and year numeric or
// the month in letters) and its separator. Missing digits are spaces. A text
// without spaces is a complete entry: it must be a real date that
// `interdite` does not refuse.
bool EstTexteDateValide(const QString& texte, const QString& formatCourt, QChar separateur,
                        const std::function<bool(const QDate&)>& interdite);

// ---- Month calendar ---------------------------------------------------------------------

// The number shown in the grid's first cell for a month whose weeks begin on
// `premierJour` (0 Sunday .. 6 Saturday): the cell of row r and column k
// (both from 0) shows premier + k + 7r when it is a day of the month.
int32_t PremierNumeroGrille(int32_t annee, int32_t mois, int32_t premierJour);

struct TGeometrieCalendrier {
  int32_t largeurCellule = 0;
  int32_t yJours = 0;     // row of the day names
  int32_t yLigne = 0;     // line under the day names
  int32_t hauteurRangee = 0;
  TRect client;
  // The cell of row r (0..5) and column k (0..6).
  TRect Cellule(int32_t r, int32_t k) const;
};
// The grid in a client rectangle under a header, with day names of the given
// text height (that of "Wq").
TGeometrieCalendrier GeometrieCalendrier(const TRect& client, int32_t hauteurEntete, int32_t hauteurTexte);
// The day of the month under a point; 0 outside the grid or the month.
int32_t JourSousPoint(const TGeometrieCalendrier& g, int32_t premierNumero, int32_t joursMois, TPoint point);

// The months (1..12) of a year that the bounds allow, in order, then zeros.
std::array<int32_t, 12> MoisDisponibles(int32_t annee, const QDate& min, const QDate& max);
// The date moved by months within its year (wrapping 12 to 1 and 1 to 12), its
// day cut to the new month's length.
QDate ChangerMois(const QDate& date, int32_t difference);
// The date moved by years; a null date when the year would leave 1761..9999.
QDate ChangerAnnee(const QDate& date, int32_t difference);

}  // namespace vt
