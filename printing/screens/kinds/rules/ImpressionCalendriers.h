#pragma once
// The calendar print without widgets: the lines of the general calendar
// (a calendar line then its period lines, kept on one page when they fit,
// shaded in turn), the periods a day of the detailed calendar belongs to,
// how its cell is shared between their colours or marks, and the legend.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "printing/rules/Blocs.h"

namespace vt::impcalendrier {

inline constexpr int32_t kNombrePeriodes = 5;
// Weeks 1 to 52.
inline constexpr uint64_t kMasqueAnnee = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);
// Periods 1 to 5.
inline constexpr uint8_t kToutesPeriodes = 62;

struct TCalendrierImp {
  uint32_t Numero = 0;
  std::string Nom;                                  // empty: the default calendar
  std::array<uint64_t, kNombrePeriodes> Periodes{};  // period 1 first, bit n week n
  std::array<std::string, kNombrePeriodes> NomsPeriodes{};
};

enum : uint8_t { kLigneVide = 0, kLigneCalendrier = 1, kLignePeriode = 2 };

struct TLigneCalendrierImp {
  uint8_t Genre = kLigneVide;
  uint32_t Calendrier = 0;
  int32_t Periode = 0;  // period lines
  std::string Nom;
  uint64_t Semaines = 0;
  uint32_t Couleur = 0xFFFFFF;
  // The calendar's own line and the period lines under it (1 + n rows).
  int32_t LignesDuCalendrier = 1;
};

// ($BBGGRR) the colour and the mark picture of period p (1 to 5); white and
// no mark for any other.
uint32_t CouleurPeriode(int32_t periode) noexcept;
const char* MarquePeriode(int32_t periode) noexcept;
uint32_t CouleurLigneCalendrier(bool alterne, bool noirEtBlanc) noexcept;
uint32_t CouleurLignePeriode(bool alterne, bool noirEtBlanc) noexcept;

struct TTextesCalendriers {
  std::string CalendrierParDefaut;  // the name of a calendar without one
  std::string Periode;              // "Période": the name of a period without one is "Période p"
};
std::string NomPeriode(const TCalendrierImp& c, int32_t periode, const TTextesCalendriers& textes);

struct TReglagesCalendriers {
  bool General = true;
  bool UnCalendrierParPage = false;
  bool AvecPeriodeVide = false;
  bool NoirEtBlanc = false;
  int32_t LignesParPage = 1;
};

// The printed lines, in order, empty lines completing pages where asked.
std::vector<TLigneCalendrierImp> LignesCalendriers(const std::vector<TCalendrierImp>& calendriers,
                                                   const TReglagesCalendriers& reglages,
                                                   const TTextesCalendriers& textes);

// ---- Detailed calendar -------------------------------------------------------------------

// The periods of the set (bit p) that contain the date, in period order: the
// date's week within the year must be one of theirs; none outside the year.
std::vector<int32_t> PeriodesDeLaDate(const TCalendrierImp& c, uint8_t ensemble, TDateTime date, TDateTime debutAnnee,
                                      TDateTime finAnnee);
// Whether a period of the set holds a week.
bool EnsembleAvecSemaine(const TCalendrierImp& c, uint8_t ensemble) noexcept;

struct TSousCellule {
  TRectImp Rect;
  int32_t Couleur = 1;  // which of the date's periods (from 1) colours it
};
// A day of k periods (1 to 5) in colour: 1 by 1, 2 by 1, 3 by 1, 2 by 2 or 3
// by 2 rows by columns, the last row and column reaching the cell's edges,
// a sixth sub-cell repeating the fifth colour.
std::vector<TSousCellule> SousCellules(const TRectImp& r, int32_t k);
// In black and white, the k marks side by side from the bottom-left
// corner, each in a square of min(width / 5, height less the height of
// "X") shrunk by a fifth on each side.
std::vector<TRectImp> CarresMarques(const TRectImp& r, int32_t k, int32_t hauteurX);

struct TEntreeLegende {
  int32_t Periode = 0;
  TRectImp Libelle;
  TRectImp Carre;  // coloured square, the mark's square in black and white
};
// The legend band: for each period of the set, its label then its square;
// each next entry starts min(band width / 4, label width + 2 x band height)
// further right.
std::vector<TEntreeLegende> Legende(const TRectImp& bande, uint8_t ensemble,
                                    const std::array<int32_t, kNombrePeriodes>& largeursLibelles, bool noirEtBlanc);

}  // namespace vt::impcalendrier
