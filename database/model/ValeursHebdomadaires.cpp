/*
 * Computes on arrays holding one integer per week or per month, restricted to a set of weeks or a
 * mask of months. Numbers are 1-based for callers and shifted by one on access to the storage.
 * Additions go through Somme, so a total too large for 32 bits wraps instead of being undefined.
 * RepartirParMois links the two kinds of array by turning week numbers into dates and the dates
 * into month numbers.
 */
#include "database/model/ValeursHebdomadaires.h"

#include <algorithm>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ValeursHebdomadaires_RS_IndiceHorsBornes, "Indice hors bornes (%d)")

int32_t PositionValeurNumerotee(int32_t numero, int32_t nombre) {
  // For 52 values, 1 to 52 give places 0 to 51; 0 and 53 raise the error instead of being brought
  // back into range.
  if (numero < 1 || numero > nombre) throw ERangeError(Format(ValeursHebdomadaires_RS_IndiceHorsBornes.Texte(), {numero}));
  return numero - 1;
}

namespace {
// Sums wrap on 32 bits, as stored values do, rather than overflow.
int32_t Somme(int32_t a, int32_t b) noexcept { return int32_t(uint32_t(a) + uint32_t(b)); }
}  // namespace

void TFixedArrayOfValeurHebdomadaire::AffecterDomaine(int32_t valeur, const TypeDomaineHebdomadaire& domaine) noexcept {
  for (int32_t s = 1; s <= NombreSemaines; ++s) valeurs_[s - 1] = domaine.Contient(s) ? valeur : 0;
}

void TFixedArrayOfValeurHebdomadaire::AjouterTableauDomaine(const TFixedArrayOfValeurHebdomadaire& autre,
                                                           const TypeDomaineHebdomadaire& domaine) noexcept {
  for (int32_t s = 1; s <= NombreSemaines; ++s)
    if (domaine.Contient(s)) valeurs_[s - 1] = Somme(valeurs_[s - 1], autre.valeurs_[s - 1]);
}

int32_t TFixedArrayOfValeurHebdomadaire::SommeDomaine(const TypeDomaineHebdomadaire& domaine) const noexcept {
  int32_t somme = 0;
  for (int32_t s = 1; s <= NombreSemaines; ++s)
    if (domaine.Contient(s)) somme = Somme(somme, valeurs_[s - 1]);
  return somme;
}

void TFixedArrayOfValeurHebdomadaire::DomaineValeursPositives(const TypeDomaineHebdomadaire& domaine,
                                                             TypeDomaineHebdomadaire& resultat) const noexcept {
  // The set is built apart and assigned at the end, so the caller may pass the same object as
  // domaine and resultat.
  TypeDomaineHebdomadaire positives;
  for (int32_t s = 1; s <= NombreSemaines; ++s)
    if (domaine.Contient(s) && valeurs_[s - 1] > 0) positives.Inclure(s);
  resultat = positives;
}

int32_t TFixedArrayOfValeurHebdomadaire::Minimum() const noexcept {
  // All 52 weeks count, so a single week left at 0 keeps the result at 0 or below.
  return *std::min_element(std::begin(valeurs_), std::end(valeurs_));
}

void TFixedArrayOfValeurMensuelle::AjouterMois(const TFixedArrayOfValeurMensuelle& autre, uint16_t masqueMois) noexcept {
  // Bit 0 is not used: mask 6, bits 1 and 2, selects months 1 and 2. Month 13 still fits in the 16
  // bits.
  for (int32_t m = 1; m <= NombreMois; ++m)
    if ((masqueMois >> m) & 1u) valeurs_[m - 1] = Somme(valeurs_[m - 1], autre.valeurs_[m - 1]);
}

int32_t TFixedArrayOfValeurMensuelle::SommeMois(uint16_t masqueMois) const noexcept {
  int32_t somme = 0;
  for (int32_t m = 1; m <= NombreMois; ++m)
    if ((masqueMois >> m) & 1u) somme = Somme(somme, valeurs_[m - 1]);
  return somme;
}

void TFixedArrayOfValeurMensuelle::RepartirParMois(int32_t valeur, const TypeDomaineHebdomadaire& domaine,
                                                   int32_t decalageJour, TDateTime premiereDate) {
  Vider();
  // The array has already been emptied, so a negative offset leaves zeros and not the former
  // content.
  if (decalageJour < 0) return;
  TDateTime date = premiereDate + decalageJour;
  int32_t anneeDebut, moisDebut, jour;
  DecoderDate(date, anneeDebut, moisDebut, jour);
  // The date advances in the loop header, so weeks outside the set still move it by 7 days. From a
  // September start, a week in the following January gives 12 * 1 + (1 - 9) + 1 = 5.
  for (int32_t s = 1; s <= 52; ++s, date += 7) {
    if (!domaine.Contient(s)) continue;
    int32_t annee, mois;
    DecoderDate(date, annee, mois, jour);
    // Week 52 lies 357 days after week 1: always within 13 months.
    const int32_t indice = 12 * (annee - anneeDebut) + (mois - moisDebut) + 1;
    if (indice >= 1 && indice <= NombreMois) valeurs_[indice - 1] = Somme(valeurs_[indice - 1], valeur);
  }
}

// Wednesday, 3, becomes offset 2. Asking for every day passes -1, which makes RepartirParMois stop
// after emptying.
void TFixedArrayOfValeurMensuelle::RepartirParMoisJour(int32_t valeur, const TypeDomaineHebdomadaire& domaine,
                                                       bool tousLesJours, int32_t jourSemaine,
                                                       TDateTime premiereDate) {
  // A week's days are laid out from Monday: Monday is day 0 of the week.
  RepartirParMois(valeur, domaine, tousLesJours ? -1 : jourSemaine - 1, premiereDate);
}

}  // namespace vt
