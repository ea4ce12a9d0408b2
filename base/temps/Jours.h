#pragma once
// Days of the week and working days, and the time context of the open base.
//
// Weekdays are numbered 1 (Monday) to 7 (Sunday) everywhere; a second
// numbering, 0 (Sunday) to 6 (Saturday), serves only the date-entry
// controls. A set of weekdays is one byte, bit d for weekday d. A place of
// the week is working-day index x places per day + slot of the day, the
// index counting working days only, from 0.
//
// These are values, kept this low so that the grid and the per-user
// parameters of the base can use them; the time parameters of a base own
// its working days and install them in the time context (TTempsVT).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/calendar/Dates.h"
#include "foundation/object/Classe.h"
#include "foundation/text/Textes.h"

namespace vt {

inline const TChaineRessource Jours_RS_Lundi{"SupConstLundi", "lundi"};
inline const TChaineRessource Jours_RS_Mardi{"SupConstMardi", "mardi"};
inline const TChaineRessource Jours_RS_Mercredi{"SupConstMercredi", "mercredi"};
inline const TChaineRessource Jours_RS_Jeudi{"SupConstJeudi", "jeudi"};
inline const TChaineRessource Jours_RS_Vendredi{"SupConstVendredi", "vendredi"};
inline const TChaineRessource Jours_RS_Samedi{"SupConstSamedi", "samedi"};
inline const TChaineRessource Jours_RS_Dimanche{"SupConstDimanche", "dimanche"};
inline const TChaineRessource Jours_RS_Lun{"SupConstLun.4", "lun."};
inline const TChaineRessource Jours_RS_Mar{"SupConstMar.4", "mar."};
inline const TChaineRessource Jours_RS_Mer{"SupConstMer.4", "mer."};
inline const TChaineRessource Jours_RS_Jeu{"SupConstJeu.4", "jeu."};
inline const TChaineRessource Jours_RS_Ven{"SupConstVen.4", "ven."};
inline const TChaineRessource Jours_RS_Sam{"SupConstSam.4", "sam."};
inline const TChaineRessource Jours_RS_Dim{"SupConstDim.4", "dim."};

// A set of weekdays: bit d for weekday d, Sunday (7) included; bit 0 is no
// weekday and stays clear.
using TypeEnsembleJours = uint8_t;
inline constexpr TypeEnsembleJours JoursLundiASamedi = 126;

class TJourVT {
 public:
  TJourVT() = delete;

  // 1 (Monday) to 7 (Sunday); the time of day is ignored.
  static int32_t JourDeLaDate(TDateTime date) noexcept;
  static int32_t IndiceJour(int32_t jour) noexcept { return jour - 1; }
  // 1..6 unchanged, 7 gives 0; any other value gives 1.
  static int32_t JourEnIndiceDimanche(int32_t jour) noexcept;
  // 0 gives 7, 1..6 unchanged; any other value gives 1.
  static int32_t JourDepuisIndiceDimanche(int32_t indice) noexcept;
  // Weekday jour of the Monday-to-Sunday week holding date; the time carries over.
  static TDateTime DateJourDansSemaine(int32_t jour, TDateTime date) noexcept;
  // Weekday jour of week semaine, week 1 being the week holding date.
  static TDateTime DateJourSemaine(int32_t jour, int32_t semaine, TDateTime date) noexcept;
  // The translated name; empty for a value outside 1..7.
  static std::string NomJour(int32_t jour, bool long_, bool majuscules, bool initiale);
  // Moves jour without leaving the seven days from debut; effectif is the
  // shift applied.
  static int32_t DecalerJour(int32_t jour, int32_t decalage, int32_t debut, int32_t& effectif) noexcept;
  static int32_t NombreJours(TypeEnsembleJours ensemble) noexcept;
  // 1 for an empty set.
  static int32_t PremierJourEnsemble(TypeEnsembleJours ensemble) noexcept;
  static int32_t DernierJourEnsemble(TypeEnsembleJours ensemble) noexcept;
  static uint32_t EnsembleEnEntier(TypeEnsembleJours ensemble) noexcept { return ensemble; }
  // The low byte only, less bit 0, which is no weekday. Sunday is kept: a
  // base may work on Sundays, and the grid dialog offers it.
  static TypeEnsembleJours EntierEnEnsemble(uint32_t n) noexcept { return TypeEnsembleJours(n & 0xFE); }
};

// Bit sets of any length held in 32-bit words: item n is bit n mod 32 of
// word n div 32. nbBits bounds the words an operation touches.
class TMethodesBitSet {
 public:
  TMethodesBitSet() = delete;
  static bool EstVide(const uint32_t* bits, uint32_t nbBits) noexcept;
  static void Inclure(uint32_t n, uint32_t* bits) noexcept { bits[n / 32] |= 1u << (n % 32); }
  static void Exclure(uint32_t n, uint32_t* bits) noexcept { bits[n / 32] &= ~(1u << (n % 32)); }
  static bool Contient(uint32_t n, const uint32_t* bits) noexcept { return (bits[n / 32] >> (n % 32)) & 1u; }
  static void Union(const uint32_t* a, uint32_t nbBits, uint32_t* resultat, const uint32_t* b) noexcept;
  static void Intersection(const uint32_t* a, uint32_t nbBits, uint32_t* resultat, const uint32_t* b) noexcept;
};

// The working days of a base.
class TJoursOuvres {
 public:
  TJoursOuvres() = default;
  explicit TJoursOuvres(TypeEnsembleJours jours) { SetJours(jours); }

  TypeEnsembleJours Jours() const noexcept { return jours_; }
  int32_t Nombre() const noexcept { return nombre_; }
  // An equal set changes nothing.
  void SetJours(TypeEnsembleJours ensemble) noexcept;

  // 1 when there is none.
  int32_t PremierJour() const noexcept { return TJourVT::PremierJourEnsemble(jours_); }
  int32_t DernierJour() const noexcept { return TJourVT::DernierJourEnsemble(jours_); }
  bool EstJourOuvre(int32_t jour) const noexcept { return jour >= 1 && jour <= 7 && ((jours_ >> jour) & 1); }
  bool EstDateOuvree(TDateTime date) const noexcept { return EstJourOuvre(TJourVT::JourDeLaDate(date)); }
  // The (n + 1)-th working day from Monday; 1 when there is none.
  int32_t JourDIndice(int64_t n) const noexcept;
  // jour - debut less the non-working days in [debut, jour).
  int32_t RangJourOuvre(int32_t jour, int32_t debut) const noexcept;
  int32_t JourDeLaPlace(uint32_t place) const noexcept;
  int32_t JourDeLaPlaceDepuis(uint32_t place, int32_t debut) const noexcept;
  bool BornesOuvrees(int32_t debut, int32_t fin, int32_t& rangPremier, int32_t& rangDernier,
                     int32_t reference) const noexcept;
  bool BornesFenetre(int32_t nombre, bool depuisDebut, int32_t& rangPremier, int32_t& rangDernier,
                     int32_t jour) const noexcept;
  // The non-working days as a Sunday-zero set (bit i for day i).
  uint8_t JoursInterdits() const noexcept;
  // Their long names, Monday first, joined by ", ".
  std::string TexteJours() const;

 private:
  TypeEnsembleJours jours_ = JoursLundiASamedi;
  int32_t nombre_ = 6;
};

// The current date and time (days from 30 December 1899, the time as the
// fraction); an installed clock answers instead (nil puts the system's back).
TDateTime Maintenant();
void InstallerHorloge(std::function<TDateTime()> horloge);

// The time frame of the open base, installed by its time parameters each
// time it changes. Until then there are no working days and the dates are 0.
class TTempsVT {
 public:
  TTempsVT() = delete;
  // Keeps the working days by reference: their owner installs the context
  // again (or nil) before freeing them.
  static void InstallerContexte(const TJoursOuvres* joursOuvres, TDateTime premiereDate, TDateTime derniereDate,
                                TDateTime dateMajSMS) noexcept;
  // Never nil: an empty set when none is installed.
  static const TJoursOuvres& JoursOuvres() noexcept;
  static bool ContexteInstalle() noexcept;
  static TDateTime PremiereDate() noexcept;
  static TDateTime DerniereDate() noexcept;
  static TDateTime DateMajSMS() noexcept;
};

}  // namespace vt
