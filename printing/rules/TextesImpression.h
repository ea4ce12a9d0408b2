/*
 * Declares the shared words and sentences of the print screens as constants, many of them pairing
 * an explicit key with its French text. Being inline, these constants are one object for the whole
 * program however many sources include the header, and need no definition elsewhere. Code refers
 * to the C++ name, whereas the key is a separate string that often differs from it. Renaming a
 * constant therefore leaves its key alone, and a key should not be deduced from the name.
 */
#pragma once
// The texts that several print screens show, declared once: a key stands
// for one text wherever it is shown.

#include "foundation/text/Textes.h"

namespace vt {

// The first string is the key and the second the French text; the same order holds in the
// declarations below.
inline const TChaineRessource ImpressionAucuneDonneeAImprimer{"SupImpressionAucuneDonneeAImprimer",
                                                             "Aucune donnée à imprimer"};
inline const TChaineRessource ImpressionChoisissezVotreImpression{"SupImpressionChoisissezVotreImpression",
                                                                 "Choisissez votre impression"};
inline const TChaineRessource ImpressionContenu{"SupImpressionContenu", "Contenu"};
inline const TChaineRessource ImpressionDisposition{"SupImpressionDisposition", "Disposition"};
// The key has "Definition" in it, which the constant's name leaves out.
inline const TChaineRessource ImpressionPeriodeImpression{"SupImpressionDefinitionPeriodeImpression",
                                                         "Période d'impression"};
inline const TChaineRessource ImpressionUneListeParPage{"SupImpressionUneListeParPage", "Une liste par page"};
// The bare word, for callers that supply their own punctuation; ImpressionSuiteEntreParentheses
// below already contains the parentheses, so adding more would double them.
VT_TEXTE(SupImpressionSuite, "suite")
// The wait windows of the runs.
inline const TChaineRessource ImpressionPreparationEnCours{"SupImpressionPreparationEnCours",
                                                          "Préparation en cours..."};
inline const TChaineRessource ImpressionGenerationEnCours{"SupImpressionGenerationEnCours", "Génération en cours..."};
inline const TChaineRessource ImpressionSuiteEntreParentheses{"SupConstSuiteEntreParentheses", "(suite)"};

// Words of captions and titles.
inline const TChaineRessource ImpressionCode{"SupConstCode", "Code"};
// Final digits such as the 1 here belong to the key and must be copied as they are.
inline const TChaineRessource ImpressionDate{"SupConstDate1", "Date"};
// Accents are part of some keys: this one has "é", while the key of ImpressionLibelle is written
// without. Making them uniform would change the keys.
inline const TChaineRessource ImpressionDuree{"SupConstDurée", "Durée"};
inline const TChaineRessource ImpressionEffectif{"SupConstEffectif1", "Effectif"};
inline const TChaineRessource ImpressionEnseignants{"SupConstEnseignants1", "Enseignants"};
// The key speaks of e-mail, but the text is the plain word and suits any caption.
inline const TChaineRessource ImpressionEtudiants{"SupImpressionEmailEtudiants", "Étudiants"};
inline const TChaineRessource ImpressionLibelle{"SupConstLibelle", "Libellé"};
inline const TChaineRessource ImpressionMatiere{"SupConstMatière2", "Matière"};
inline const TChaineRessource ImpressionModule{"SupConstModule", "Module"};
// SupConstNomProf further down shows the same word as a separate declaration, so changing one
// leaves the other as it was.
inline const TChaineRessource ImpressionNom{"SupConstNom", "Nom"};
inline const TChaineRessource ImpressionOption{"SupConstOption1", "Option"};
// The plural has its own key beside ImpressionOption, so neither is built from the other.
inline const TChaineRessource ImpressionOptions{"SupConstOptions1", "Options"};
inline const TChaineRessource ImpressionPeriode{"SupConstPériode2", "Période"};
inline const TChaineRessource ImpressionPrenom{"SupConstPrénom2", "Prénom"};
inline const TChaineRessource ImpressionSelection{"SupConstSélection2", "Sélection"};
inline const TChaineRessource ImpressionTotal{"SupConstTotal1", "Total"};
inline const TChaineRessource ImpressionType{"SupConstType1", "Type"};
inline const TChaineRessource ImpressionCouleur{"SupConstCouleur1", "Couleur"};
VT_TEXTE(SupConstComposante1, "Composante")
VT_TEXTE(EcrImpressionEmploiAutres, "Autres")

// The states of the printed courses.
VT_TEXTE(EcrImpCoursListeEtatsCours, "Etats des cours imprimés :")
// The CFA hour columns.
VT_TEXTE(SupConstT12, "T1")
inline const TChaineRessource ImpressionSupConstT2Conventionnel{"SupConstT2_conv.5", "T2 conv."};
// The dot in this key cannot appear in a C++ identifier, so the constant needs a name of its own
// and the key is given as a string.
inline const TChaineRessource ImpressionSupConstT2Realise{"SupConstT2_réal.6", "T2 réal."};
VT_TEXTE(SupConstT32, "T3")
VT_TEXTE(SupConstA12, "A1")
VT_TEXTE(SupConstA22, "A2")

// The grid and list columns' words.
VT_TEXTE(SupConstNomProf, "Nom")
VT_TEXTE(SupConstSemaine, "Semaine")
VT_TEXTE(SupConstPeriode7, "Période")
// The colours of the presence prints.
VT_TEXTE(ecrImpDiplomeDomaineDePresenceSemaine, "Semaines de présence")
VT_TEXTE(ecrImpDiplomeDomaineDePresenceFondAlterne, "Fond alterné")
VT_TEXTE(ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut, "Rétablir les couleurs par défaut")

}  // namespace vt
