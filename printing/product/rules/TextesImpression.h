/*
 * Pairs each shared text with its language key, as inline constants so that every file including
 * them uses the same object.
 */
#pragma once
// The texts that several print screens show, declared once: a key stands
// for one text wherever it is shown.

#include "foundation/text/Textes.h"

namespace vt {

inline const TChaineRessource ImpressionAucuneDonneeAImprimer{"SupImpressionAucuneDonneeAImprimer",
                                                             "Aucune donnée à imprimer"};
inline const TChaineRessource ImpressionChoisissezVotreImpression{"SupImpressionChoisissezVotreImpression",
                                                                 "Choisissez votre impression"};
inline const TChaineRessource ImpressionContenu{"SupImpressionContenu", "Contenu"};
inline const TChaineRessource ImpressionDisposition{"SupImpressionDisposition", "Disposition"};
// The key does not follow the constant's name here, so a search by one does not find the other.
inline const TChaineRessource ImpressionPeriodeImpression{"SupImpressionDefinitionPeriodeImpression",
                                                         "Période d'impression"};
inline const TChaineRessource ImpressionUneListeParPage{"SupImpressionUneListeParPage", "Une liste par page"};
// The bare word and its form in parentheses are two texts under two keys, so changing one leaves
// the other as it was.
VT_TEXTE(SupImpressionSuite, "suite")
inline const TChaineRessource ImpressionSuiteEntreParentheses{"SupConstSuiteEntreParentheses", "(suite)"};

}  // namespace vt
