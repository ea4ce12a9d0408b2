/*
 * Stores and accumulates one value per week, then reduces a period to its minimum or maximum.
 * Single-week calls pass through one bounds check, while the domain versions walk the weeks of the
 * year and apply AjouterSemaine to those the domain contains. Index 0 is reachable only through
 * the single-week calls.
 */
#include "foundation/values/FixedArrayOfTypeValeur.h"

#include "foundation/object/Exceptions.h"
#include "foundation/text/Format.h"
#include "foundation/text/MethodesMathematique.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(FixedArrayOfTypeValeur_RS_SemaineHorsBornes, "Semaine hors bornes (%d)")

namespace {
// Returns the week itself so that the check can sit inside a subscript. It throws before the
// element is touched: 52 passes, 53 and -1 do not.
int32_t Verifier(int32_t semaine) {
  if (semaine < 0 || semaine >= TFixedArrayOfTypeValeur::NombreValeurs)
    throw ERangeError(Format(FixedArrayOfTypeValeur_RS_SemaineHorsBornes.Texte(), {semaine}));
  return semaine;
}
}  // namespace

int32_t TFixedArrayOfTypeValeur::Lire(int32_t semaine) const { return valeurs[Verifier(semaine)]; }

void TFixedArrayOfTypeValeur::Ecrire(int32_t semaine, int32_t valeur) { valeurs[Verifier(semaine)] = valeur; }

bool TFixedArrayOfTypeValeur::AjouterSemaine(int32_t valeur, int32_t semaine) {
  return TMethodesMathematique::AjouterSature(valeurs[Verifier(semaine)], valeur);
}

void TFixedArrayOfTypeValeur::AjouterDomaine(int32_t valeur, const TypeDomaineHebdomadaire& domaine) {
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (domaine.Contient(s)) AjouterSemaine(valeur, s);
}

void TFixedArrayOfTypeValeur::AjouterTableauDomaine(const TFixedArrayOfTypeValeur& autre,
                                                   const TypeDomaineHebdomadaire& domaine) {
  // Each week reads only its own element of the other array, so passing the array itself simply
  // adds each selected week to itself once.
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (domaine.Contient(s)) AjouterSemaine(autre.valeurs[s], s);
}

int32_t TFixedArrayOfTypeValeur::Extremum(const TypeDomaineHebdomadaire& domaine, int32_t mode) const {
  if (mode != 0 && mode != 1) return 0;
  // Starting from the opposite infinity lets the first selected week replace it, and leaves it as
  // the answer when no week is selected.
  int32_t resultat = mode == 0 ? TMethodesMathematique::PlusInfini : TMethodesMathematique::MoinsInfini;
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
    if (!domaine.Contient(s)) continue;
    if (mode == 0 ? valeurs[s] < resultat : valeurs[s] >= resultat) resultat = valeurs[s];
  }
  return resultat;
}

}  // namespace vt
