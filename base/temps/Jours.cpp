/*
 * Turns weekdays, places of the week and dates into one another, and keeps the clock and time
 * context that callers share. A place is divided by the grid's places per day to get a working-day
 * index, which JourDIndice turns into a weekday; RangJourOuvre goes the other way, and the window
 * methods build on it. The context holds a pointer to working days owned elsewhere, so an owner
 * must install it before JoursOuvres gives anything but an empty set.
 */
#include "base/temps/Jours.h"

#include <algorithm>
#include <cmath>

#include "base/temps/Grille.h"
#include "foundation/calendar/HorlogeSysteme.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/LoginCrypte.h"

namespace vt {

// ---- TJourVT -----------------------------------------------------------------------------

int32_t TJourVT::JourDeLaDate(TDateTime date) noexcept { return JourDeLaSemaineIso(date); }

int32_t TJourVT::JourEnIndiceDimanche(int32_t jour) noexcept {
  if (jour == 7) return 0;
  return jour >= 1 && jour <= 6 ? jour : 1;
}

int32_t TJourVT::JourDepuisIndiceDimanche(int32_t indice) noexcept {
  if (indice == 0) return 7;
  return indice >= 1 && indice <= 6 ? indice : 1;
}

// The shift is a whole number of days, so the fraction of date is untouched. From a Thursday (4),
// jour 1 adds -3 and lands on that week's Monday. jour is not checked: 0 gives the Sunday before.
TDateTime TJourVT::DateJourDansSemaine(int32_t jour, TDateTime date) noexcept {
  return date + (jour - JourDeLaDate(date));
}

// Week 1 adds nothing and week 3 adds 14 days; 0 or a negative number goes back before the week of
// date.
TDateTime TJourVT::DateJourSemaine(int32_t jour, int32_t semaine, TDateTime date) noexcept {
  return DateJourDansSemaine(jour, date) + 7.0 * (semaine - 1);
}

std::string TJourVT::NomJour(int32_t jour, bool long_, bool majuscules, bool initiale) {
  static const TChaineRessource* const longs[] = {&Jours_RS_Lundi,   &Jours_RS_Mardi,  &Jours_RS_Mercredi,
                                                  &Jours_RS_Jeudi,   &Jours_RS_Vendredi, &Jours_RS_Samedi,
                                                  &Jours_RS_Dimanche};
  static const TChaineRessource* const courts[] = {&Jours_RS_Lun, &Jours_RS_Mar, &Jours_RS_Mer, &Jours_RS_Jeu,
                                                   &Jours_RS_Ven, &Jours_RS_Sam, &Jours_RS_Dim};
  // This test must come before the tables are indexed with jour - 1.
  if (jour < 1 || jour > 7) return {};
  std::string nom = (long_ ? longs : courts)[jour - 1]->Texte();
  // Full capitals win when both majuscules and initiale are asked for.
  if (majuscules) return EnMajuscules(nom);
  if (initiale && !nom.empty()) {
    // The first character may take several bytes.
    size_t n = 1;
    while (n < nom.size() && (uint8_t(nom[n]) & 0xC0) == 0x80) ++n;
    nom = EnMajuscules(std::string_view(nom).substr(0, n)) + nom.substr(n);
  }
  return nom;
}

// Expects jour within debut..debut + 6. With debut 1, jour 5 and decalage 4, d is -4, so the shift
// is cut to 2 and the result is 7. The result is not wrapped: with debut 3, jour 5 and decalage 6,
// effectif is 4 and 9 is returned.
int32_t TJourVT::DecalerJour(int32_t jour, int32_t decalage, int32_t debut, int32_t& effectif) noexcept {
  effectif = 0;
  if (decalage == 0) return jour;
  const int32_t d = debut - jour;
  effectif = decalage > 0 ? std::min(decalage, d + 6) : std::max(decalage, d);
  return jour + effectif;
}

// Bit 0 is skipped, so it never counts as a day; 126 (bits 1 to 6) gives 6.
int32_t TJourVT::NombreJours(TypeEnsembleJours ensemble) noexcept {
  int32_t n = 0;
  for (int32_t j = 1; j <= 7; ++j) n += (ensemble >> j) & 1;
  return n;
}

// An empty set and a set starting on Monday both give 1; a caller that must tell them apart has to
// test the set itself.
int32_t TJourVT::PremierJourEnsemble(TypeEnsembleJours ensemble) noexcept {
  for (int32_t j = 1; j <= 7; ++j)
    if ((ensemble >> j) & 1) return j;
  return 1;
}

int32_t TJourVT::DernierJourEnsemble(TypeEnsembleJours ensemble) noexcept {
  for (int32_t j = 7; j >= 1; --j)
    if ((ensemble >> j) & 1) return j;
  return 1;
}

// ---- TMethodesBitSet ---------------------------------------------------------------------

namespace {
// Rounds up to whole words: 32 bits take 1 word, 33 take 2, and 0 takes none. The operations below
// work on whole words, so bits past nbBits in the last word count too: with nbBits 20, a set bit
// 25 makes EstVide answer false.
uint32_t MotsCouverts(uint32_t nbBits) { return nbBits / 32 + (nbBits % 32 ? 1 : 0); }
}  // namespace

bool TMethodesBitSet::EstVide(const uint32_t* bits, uint32_t nbBits) noexcept {
  for (uint32_t i = 0; i < MotsCouverts(nbBits); ++i)
    if (bits[i]) return false;
  return true;
}

// Each word is read before it is written, so resultat may be the same array as a or b.
void TMethodesBitSet::Union(const uint32_t* a, uint32_t nbBits, uint32_t* resultat, const uint32_t* b) noexcept {
  for (uint32_t i = 0; i < MotsCouverts(nbBits); ++i) resultat[i] = a[i] | b[i];
}

void TMethodesBitSet::Intersection(const uint32_t* a, uint32_t nbBits, uint32_t* resultat,
                                   const uint32_t* b) noexcept {
  for (uint32_t i = 0; i < MotsCouverts(nbBits); ++i) resultat[i] = a[i] & b[i];
}

// ---- TJoursOuvres ------------------------------------------------------------------------

void TJoursOuvres::SetJours(TypeEnsembleJours ensemble) noexcept {
  // Leaving early relies on nombre_ already matching jours_. That holds from the start because the
  // member defaults agree: 126 and 6 days.
  if (ensemble == jours_) return;
  jours_ = ensemble;
  nombre_ = TJourVT::NombreJours(ensemble);
}

// With Monday, Wednesday and Friday worked, n = 2 passes days 1 and 3 and returns 5. An n past the
// last working day gives 1, as an empty set does, without wrapping into a next week.
int32_t TJoursOuvres::JourDIndice(int64_t n) const noexcept {
  if (n < 0) return 1;
  int64_t vus = 0;
  for (int32_t j = 1; j <= 7; ++j) {
    if (!EstJourOuvre(j)) continue;
    if (vus == n) return j;
    ++vus;
  }
  return 1;
}

// With Monday, Wednesday and Friday worked, jour 5 and debut 1 give 4 less days 2 and 4, so 2. A
// jour before debut skips the loop and gives the plain negative difference.
int32_t TJoursOuvres::RangJourOuvre(int32_t jour, int32_t debut) const noexcept {
  int32_t rang = jour - debut;
  for (int32_t w = debut; w < jour; ++w)
    if (!EstJourOuvre(w)) --rang;
  return rang;
}

// With 20 places a day, place 45 has index 2, which is Wednesday when Monday to Saturday are
// worked. A grid of 0 places a day gives index 0 instead of a division by zero.
int32_t TJoursOuvres::JourDeLaPlace(uint32_t place) const noexcept {
  const uint32_t pj = PlacesParJour();
  return JourDIndice(pj ? place / pj : 0);
}

// Here place is counted from debut, so the rank of debut from Monday is added to the index. With
// 20 places a day and Monday to Saturday worked, place 45 from Tuesday gives 2 + 1 = 3, Thursday.
int32_t TJoursOuvres::JourDeLaPlaceDepuis(uint32_t place, int32_t debut) const noexcept {
  const uint32_t pj = PlacesParJour();
  return JourDIndice(int64_t(pj ? place / pj : 0) + RangJourOuvre(debut, 1));
}

// Narrows the window to working days at both ends, then gives their ranks from reference. The
// early refusals leave both ranks untouched, whereas the last comparison comes after they are
// written, so they mean something only when the result is true.
bool TJoursOuvres::BornesOuvrees(int32_t debut, int32_t fin, int32_t& rangPremier, int32_t& rangDernier,
                                 int32_t reference) const noexcept {
  // Seven steps visit every weekday once: a window without a working day
  // ends there even when its end is not a weekday.
  int32_t premier = debut;
  int32_t pas = 0;
  while (!EstJourOuvre(premier)) {
    if (premier == fin || ++pas > 7) return false;
    premier = premier >= 7 ? 1 : premier + 1;
  }
  int32_t dernier = fin;
  pas = 0;
  while (!EstJourOuvre(dernier)) {
    if (++pas > 7) return false;
    dernier = dernier <= 1 ? 7 : dernier - 1;
  }
  rangPremier = RangJourOuvre(premier, reference);
  rangDernier = RangJourOuvre(dernier, reference);
  return rangDernier >= rangPremier;
}

// Takes the first or last nombre days of the seven starting at jour, capped at seven. With jour 1
// and the last 2 days, the window is 6 to 7; if Sunday is not worked, both ranks come out as 5.
bool TJoursOuvres::BornesFenetre(int32_t nombre, bool depuisDebut, int32_t& rangPremier, int32_t& rangDernier,
                                 int32_t jour) const noexcept {
  if (nombre <= 0) return false;
  const int32_t n = std::min(nombre - 1, 6);
  const int32_t debut = depuisDebut ? jour : jour + 6 - n;
  const int32_t fin = depuisDebut ? jour + n : jour + 6;
  return BornesOuvrees(debut, fin, rangPremier, rangDernier, jour);
}

// When only Saturday and Sunday are off, bits 6 and 0 are set, giving 65.
uint8_t TJoursOuvres::JoursInterdits() const noexcept {
  uint8_t interdits = 0;
  for (int32_t i = 0; i <= 6; ++i)
    if (!EstJourOuvre(TJourVT::JourDepuisIndiceDimanche(i))) interdits = uint8_t(interdits | (1u << i));
  return interdits;
}

std::string TJoursOuvres::TexteJours() const {
  std::string texte;
  for (int32_t j = 1; j <= 7; ++j) {
    if (!EstJourOuvre(j)) continue;
    if (!texte.empty()) texte += ", ";
    texte += TJourVT::NomJour(j, true, false, false);
  }
  return texte;
}

// ---- Clock -------------------------------------------------------------------------------

namespace {
VT_INSTANCE_STATIQUE(Horloge, std::function<TDateTime()>)
}  // namespace

TDateTime Maintenant() {
  // An empty function means no clock is installed, and it must not be called, hence the test
  // first.
  if (Horloge()) return Horloge()();
  return DateHeureLocaleSysteme();
}

void InstallerHorloge(std::function<TDateTime()> horloge) { Horloge() = std::move(horloge); }

// ---- TTempsVT ----------------------------------------------------------------------------

namespace {
struct TContexteTemps {
  const TJoursOuvres* jours = nullptr;
  TDateTime premiere = 0, derniere = 0, majSMS = 0;
};
VT_INSTANCE_STATIQUE(Contexte, TContexteTemps)
}  // namespace

void TTempsVT::InstallerContexte(const TJoursOuvres* joursOuvres, TDateTime premiereDate, TDateTime derniereDate,
                                 TDateTime dateMajSMS) noexcept {
  // Replaces all four values together, so no date of an earlier context outlives its working days.
  Contexte() = {joursOuvres, premiereDate, derniereDate, dateMajSMS};
}

// The fallback is static so that the returned reference stays valid after the call. Otherwise the
// reference is to the owner's own object, and changes made there show at once.
const TJoursOuvres& TTempsVT::JoursOuvres() noexcept {
  static const TJoursOuvres aucun(0);
  return Contexte().jours ? *Contexte().jours : aucun;
}

// Tells a missing context from an installed one whose set of working days is empty, which
// JoursOuvres alone cannot do.
bool TTempsVT::ContexteInstalle() noexcept { return Contexte().jours != nullptr; }
TDateTime TTempsVT::PremiereDate() noexcept { return Contexte().premiere; }
TDateTime TTempsVT::DerniereDate() noexcept { return Contexte().derniere; }
TDateTime TTempsVT::DateMajSMS() noexcept { return Contexte().majSMS; }

}  // namespace vt
