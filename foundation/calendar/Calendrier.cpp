/*
 * Places dates, weeks and months within a school year that begins at debut, and produces the
 * labels shown for them. Nothing is stored: every method recomputes from the start date it
 * receives, using the whole-day helpers of Dates. Week numbers come from a floor division of the
 * distance to debut by 7. Month questions first pass through AnneeEtMois, which turns a position
 * into a real year and month. MoisDeLaSemaine builds on SemainesDuMois and then trims the shared
 * weeks at each end.
 */
#include "foundation/calendar/Calendrier.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/Cp1252.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(Calendrier_RS_Mois1, "janvier")
VT_TEXTE(Calendrier_RS_Mois2, "février")
VT_TEXTE(Calendrier_RS_Mois3, "mars")
VT_TEXTE(Calendrier_RS_Mois4, "avril")
VT_TEXTE(Calendrier_RS_Mois5, "mai")
VT_TEXTE(Calendrier_RS_Mois6, "juin")
VT_TEXTE(Calendrier_RS_Mois7, "juillet")
VT_TEXTE(Calendrier_RS_Mois8, "août")
VT_TEXTE(Calendrier_RS_Mois9, "septembre")
VT_TEXTE(Calendrier_RS_Mois10, "octobre")
VT_TEXTE(Calendrier_RS_Mois11, "novembre")
VT_TEXTE(Calendrier_RS_Mois12, "décembre")
VT_TEXTE(Calendrier_RS_MoisCourt1, "janv.")
VT_TEXTE(Calendrier_RS_MoisCourt2, "févr.")
VT_TEXTE(Calendrier_RS_MoisCourt3, "mars")
VT_TEXTE(Calendrier_RS_MoisCourt4, "avr.")
VT_TEXTE(Calendrier_RS_MoisCourt5, "mai")
VT_TEXTE(Calendrier_RS_MoisCourt6, "juin")
VT_TEXTE(Calendrier_RS_MoisCourt7, "juil.")
VT_TEXTE(Calendrier_RS_MoisCourt8, "août")
VT_TEXTE(Calendrier_RS_MoisCourt9, "sept.")
VT_TEXTE(Calendrier_RS_MoisCourt10, "oct.")
VT_TEXTE(Calendrier_RS_MoisCourt11, "nov.")
VT_TEXTE(Calendrier_RS_MoisCourt12, "déc.")

namespace {

// Both tables run from January at index 0, so they are read with the month number minus 1.
const TChaineRessource* const MoisLongs[12] = {
    &Calendrier_RS_Mois1, &Calendrier_RS_Mois2, &Calendrier_RS_Mois3,  &Calendrier_RS_Mois4,
    &Calendrier_RS_Mois5, &Calendrier_RS_Mois6, &Calendrier_RS_Mois7,  &Calendrier_RS_Mois8,
    &Calendrier_RS_Mois9, &Calendrier_RS_Mois10, &Calendrier_RS_Mois11, &Calendrier_RS_Mois12};
const TChaineRessource* const MoisCourts[12] = {
    &Calendrier_RS_MoisCourt1, &Calendrier_RS_MoisCourt2,  &Calendrier_RS_MoisCourt3,  &Calendrier_RS_MoisCourt4,
    &Calendrier_RS_MoisCourt5, &Calendrier_RS_MoisCourt6,  &Calendrier_RS_MoisCourt7,  &Calendrier_RS_MoisCourt8,
    &Calendrier_RS_MoisCourt9, &Calendrier_RS_MoisCourt10, &Calendrier_RS_MoisCourt11, &Calendrier_RS_MoisCourt12};

// floor(a / 7) for any sign.
int32_t DivisionSemaine(int32_t jours) noexcept { return jours >= 0 ? jours / 7 : -((-jours + 6) / 7); }

// An invalid month or a year outside 1 to 9999 leaves d untouched, so the answer is then day 0, 30
// December 1899, and not an error.
TDateTime Jour1(int32_t annee, int32_t mois) noexcept {
  TDateTime d = 0;
  EssayerEncoderDate(annee, mois, 1, d);
  return d;
}

// The month after (year, month).
void MoisSuivant(int32_t& annee, int32_t& mois) noexcept {
  if (++mois > 12) {
    mois = 1;
    ++annee;
  }
}

}  // namespace

int32_t TMethodesCalendrier::NumeroSemaine(bool iso, TDateTime debut, TDateTime date) noexcept {
  if (iso) return SemaineIso(date);
  // The floor matters before the start: the day before debut has a distance of -1, which gives -1
  // + 1 = week 0. A plain division would fold it into week 1.
  return DivisionSemaine(JourEntier(date) - JourEntier(debut)) + 1;
}

void TMethodesCalendrier::SemaineEtJour(TDateTime debut, TDateTime date, int32_t& semaine, int32_t& jour) noexcept {
  int32_t ecart = JourEntier(date) - JourEntier(debut);
  semaine = DivisionSemaine(ecart) + 1;
  // Because the week was floored, the day stays within 0 to 6 even before the start: a distance of
  // -1 gives week 0 and day -1 + 7 = 6.
  jour = ecart - 7 * (semaine - 1);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime date) noexcept {
  int32_t jour = JourEntier(date);
  int32_t j = JourDeLaSemaineIso(jour);
  // Thursday (4) goes back 3 days, Friday (5) goes forward 3, so the result is at most 3 days
  // away. The time of day is lost.
  return j <= 4 ? jour - (j - 1) : jour + (8 - j);
}

std::string TMethodesCalendrier::LibelleSemaine(int32_t semaine, bool iso, TDateTime debut) {
  // The ISO number is that of the week's first day, which has the same weekday as debut.
  if (iso) return std::to_string(SemaineIso(JourEntier(debut) + 7 * (semaine - 1)));
  return std::to_string(semaine);
}

void TMethodesCalendrier::AnneeEtMois(int32_t position, TDateTime debut, int32_t& annee, int32_t& mois) noexcept {
  int32_t jour;
  DecoderDate(debut, annee, mois, jour);
  mois += position - 1;
  // One subtraction is enough for positions 1 to 13: a September start gives 9 + 4 = 13 at
  // position 5, hence January of the next year, and 21, hence September, at position 13. Positions
  // below 1 are not folded back.
  if (mois > 12) {
    mois -= 12;
    ++annee;
  }
}

int32_t TMethodesCalendrier::NumeroDuMois(int32_t position, TDateTime debut) noexcept {
  int32_t annee, mois;
  AnneeEtMois(position, debut, annee, mois);
  return mois;
}

TDateTime TMethodesCalendrier::PremierJourDuMois(int32_t position, bool lundi, TDateTime debut) noexcept {
  int32_t annee, mois;
  AnneeEtMois(position, debut, annee, mois);
  TDateTime jour = Jour1(annee, mois);
  // Day 1 may move back into the preceding month, by 6 days when it is a Sunday and by none when
  // it is a Monday.
  return lundi ? jour - (JourDeLaSemaineIso(jour) - 1) : jour;
}

void TMethodesCalendrier::DecomposerMois(int32_t position, TDateTime debut, int32_t& annee, int32_t& mois,
                                         int32_t& premierJour, int32_t& nombreJours) noexcept {
  int32_t a, m, jourDebut;
  DecoderDate(debut, a, m, jourDebut);
  AnneeEtMois(position, debut, annee, mois);
  // nombreJours is the number of the last day, not a count from premierJour. With a start on 4
  // September, position 1 gives 4 and 30, and position 13 gives 1 and 3. A start on the 1st leaves
  // position 13 with 0 days.
  premierJour = position == 1 ? jourDebut : 1;
  nombreJours = position == 13 ? jourDebut - 1 : JoursDansMois(annee, mois);
}

int32_t TMethodesCalendrier::NombreJoursDuMoisDeRang(int32_t position, TDateTime debut) noexcept {
  int32_t annee, mois, premier, nombre;
  DecomposerMois(position, debut, annee, mois, premier, nombre);
  return nombre;
}

std::string TMethodesCalendrier::DateDeSemaineEnTexte(int32_t k, TDateTime debut) {
  return TexteJJMMAAAA(JourEntier(debut) + 7 * k);
}

std::string TMethodesCalendrier::NomDuMois(int32_t mois, bool longue, bool majuscule) {
  // Guards the table index below; any other number gives an empty name.
  if (mois < 1 || mois > 12) return {};
  std::string nom = (longue ? MoisLongs : MoisCourts)[mois - 1]->Texte();
  if (majuscule && !nom.empty()) {
    // The first character in upper case: ASCII letters, and the accented
    // small letters of Latin-1 (é → É).
    size_t i = 0;
    // Reading moves i past the whole first character, however many bytes it takes, so substr(i)
    // below is the untouched rest.
    char32_t cp = LireCodePoint(nom, i);
    if (cp >= 'a' && cp <= 'z') cp -= 32;
    else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 32;
    std::string premier;
    AjouterCodePoint(premier, cp);
    nom = premier + nom.substr(i);
  }
  return nom;
}

void TMethodesCalendrier::SemainesDuMois(int32_t position, bool plafond, TDateTime debut, int32_t& premiere,
                                         int32_t& derniere) noexcept {
  int32_t annee, mois;
  AnneeEtMois(position, debut, annee, mois);
  int32_t premierJour = int32_t(Jour1(annee, mois));
  // Overwrites the local year and month, so day 1 of the wanted month must already have been
  // taken.
  MoisSuivant(annee, mois);
  int32_t suivant = int32_t(Jour1(annee, mois));
  int32_t origine = JourEntier(debut);
  // Truncated towards zero, as the weeks before the start all fold into week 1.
  premiere = std::max((premierJour - origine) / 7 + 1, 1);
  // suivant - 1 is the month's last day. With a start on Monday 4 September, October begins 27
  // days later and ends 57 days later, which gives weeks 4 to 9.
  derniere = (suivant - 1 - origine) / 7 + 1;
  if (plafond) derniere = std::min(derniere, 52);
}

void TMethodesCalendrier::MoisDeLaSemaine(int32_t semaine, TDateTime debut, int32_t& position, int32_t& mois,
                                          int32_t& premiere, int32_t& derniere) noexcept {
  int32_t lundi = JourEntier(debut) + 7 * (semaine - 1);
  int32_t dimanche = lundi + 6;
  int32_t aL, mL, jL, aD, mD, jD, aDebut, mDebut, jDebut;
  DecoderDate(lundi, aL, mL, jL);
  DecoderDate(dimanche, aD, mD, jD);
  DecoderDate(debut, aDebut, mDebut, jDebut);
  int32_t annee = aL, m = mL;
  // The Sunday's day number is also the count of days the week has in the new month, so 4 or more
  // gives that month the majority.
  if (mD != mL && jD >= 4) {
    annee = aD;
    m = mD;
  }
  // Months of the following year count 12 further: for a September start, January gives 1 + 12 - 9
  // + 1 = 5.
  position = m + ((annee != aDebut || (semaine == 52 && m == mDebut)) ? 12 : 0) - mDebut + 1;
  // Asked without the cap, because derniere may still lose a week below: a month ending in week 53
  // would otherwise be cut to 52 and then to 51.
  SemainesDuMois(position, false, debut, premiere, derniere);
  // A month that begins on Friday to Sunday has at most 3 days in its first week, which therefore
  // belongs to the month before. Position 1 has no earlier month to give it to.
  if (position > 1 && JourDeLaSemaineIso(Jour1(annee, m)) >= 5) ++premiere;
  if (position <= 12) {
    int32_t dernierJour = int32_t(Jour1(annee, m)) + JoursDansMois(annee, m) - 1;
    // Likewise a month ending on Monday to Wednesday leaves its last week to the next month. In
    // the example of weeks 4 to 9, October begins on a Sunday and ends on a Tuesday, so it keeps
    // weeks 5 to 8.
    if (JourDeLaSemaineIso(dernierJour) <= 3) --derniere;
  }
  derniere = std::min(derniere, 52);
  // Recovers the month number from the position: 5 with a September start gives 12, which is 0
  // modulo 12, hence 1 for January.
  mois = ((position + mDebut - 2) % 12 + 12) % 12 + 1;
}

}  // namespace vt
