/*
 * Converts between the program's day numbers and calendar dates, and derives weekdays and ISO
 * weeks from them. Dates that come in as TDateTime pass through JourEntier, so a value that is not
 * finite or lies outside years 1 to 9999 is treated as day 0. The civil conversions count from
 * 1970 and Origine shifts them to the program's day 0.
 */
#include "foundation/calendar/Dates.h"

#include <cmath>
#include <cstdio>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(Dates_RS_DateIncorrecte, "Date incorrecte")

namespace {

// Days from 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
constexpr int64_t JoursDepuisCivil(int64_t a, int64_t m, int64_t j) noexcept {
  // Years are counted from March, so the leap day comes last and January and February belong to
  // the year before.
  a -= m <= 2;
  const int64_t ere = (a >= 0 ? a : a - 399) / 400;
  const int64_t ae = a - ere * 400;
  const int64_t ja = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const int64_t je = ae * 365 + ae / 4 - ae / 100 + ja;
  return ere * 146097 + je - 719468;
}
constexpr void CivilDepuisJours(int64_t z, int32_t& a, int32_t& m, int32_t& j) noexcept {
  // Undoes the shift of JoursDepuisCivil, so that 0 is 1 March of year 0.
  z += 719468;
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t je = z - ere * 146097;
  const int64_t ae = (je - je / 1460 + je / 36524 - je / 146096) / 365;
  const int64_t ja = je - (365 * ae + ae / 4 - ae / 100);
  const int64_t mp = (5 * ja + 2) / 153;
  j = int32_t(ja - (153 * mp + 2) / 5 + 1);
  m = int32_t(mp < 10 ? mp + 3 : mp - 9);
  a = int32_t(ae + ere * 400 + (m <= 2));
}

// Day 0 of the program's dates, 1899-12-30, in days from 1970-01-01.
constexpr int64_t Origine = -25569;
constexpr int64_t JourMin = JoursDepuisCivil(AnneeMin, 1, 1) - Origine;
constexpr int64_t JourMax = JoursDepuisCivil(AnneeMax, 12, 31) - Origine;

}  // namespace

int32_t JourEntier(TDateTime date) noexcept {
  if (!std::isfinite(date)) return 0;
  double t = std::trunc(date);
  // The bounds also keep the conversion to int32_t below within range.
  if (t < double(JourMin) || t > double(JourMax)) return 0;
  return int32_t(t);
}

bool EssayerEncoderDate(int32_t annee, int32_t mois, int32_t jour, TDateTime& date) noexcept {
  // A wrong month needs no test of its own: JoursDansMois answers 0 for it, so every day is too
  // large.
  if (annee < AnneeMin || annee > AnneeMax || jour < 1 || jour > JoursDansMois(annee, mois)) return false;
  date = double(JoursDepuisCivil(annee, mois, jour) - Origine);
  return true;
}

TDateTime EncoderDate(int32_t annee, int32_t mois, int32_t jour) {
  TDateTime d = 0;
  if (!EssayerEncoderDate(annee, mois, jour, d)) throw EConvertError(Dates_RS_DateIncorrecte.Texte());
  return d;
}

void DecoderDate(TDateTime date, int32_t& annee, int32_t& mois, int32_t& jour) noexcept {
  CivilDepuisJours(int64_t(JourEntier(date)) + Origine, annee, mois, jour);
}

std::string TexteJJMMAAAA(TDateTime date) {
  int32_t annee, mois, jour;
  DecoderDate(date, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", int(jour), int(mois), int(annee));
  return texte;
}

int32_t JourDeLaSemaineIso(TDateTime date) noexcept {
  // 1899-12-30 was a Saturday (6).
  int64_t r = (int64_t(JourEntier(date)) + 5) % 7;
  // The remainder keeps the sign of the dividend: day -6 gives -1, then 6, hence 7, a Sunday.
  if (r < 0) r += 7;
  return int32_t(r) + 1;
}

int32_t SemaineIso(TDateTime date, int32_t* anneeDeLaSemaine) noexcept {
  int32_t jour = JourEntier(date);
  // The week belongs to the year of its Thursday.
  int32_t jeudi = jour - JourDeLaSemaineIso(jour) + 4;
  int32_t a, m, j;
  CivilDepuisJours(int64_t(jeudi) + Origine, a, m, j);
  int32_t premierJanvier = int32_t(JoursDepuisCivil(a, 1, 1) - Origine);
  if (anneeDeLaSemaine) *anneeDeLaSemaine = a;
  // When 1 January is a Friday, its Thursday is 31 December, at least 364 days after that year's 1
  // January: 364 / 7 + 1 = week 53 of the year before.
  return (jeudi - premierJanvier) / 7 + 1;
}

bool LundiDeSemaineIso(int32_t annee, int32_t semaine, TDateTime& lundi) noexcept {
  if (annee < AnneeMin || annee > AnneeMax || semaine < 1 || semaine > 53) return false;
  // 4 January is always in week 1.
  int32_t quatre = int32_t(JoursDepuisCivil(annee, 1, 4) - Origine);
  // Steps back from 4 January to the Monday of week 1, then forward by whole weeks.
  int32_t jour = quatre - (JourDeLaSemaineIso(quatre) - 1) + 7 * (semaine - 1);
  int32_t a = 0;
  SemaineIso(jour, &a);
  // Week 53 of a year with only 52 lands in week 1 of the next year, so the years differ. lundi is
  // written only after this test.
  if (a != annee) return false;
  lundi = jour;
  return true;
}

}  // namespace vt
