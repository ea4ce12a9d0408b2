#pragma once
// The report at the end of an import: what was created, what was modified,
// what else was created on the way, and the lines ignored, as the texts of
// numbered singular and plural keys.
//
//   ComposerRapportImport({c.MatieresCreees, 1, 2, c.MatieresModifiees, 47, 48,
//                          c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4}, c);
//
// The counts are read by threes (count, singular key, plural key): the
// created, the modified, then every further count.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImportRapportDImport, "Rapport d'import")
VT_TEXTE(EcrImportSuiteMessageFin, "Ont également été créés :")
// The words of the refused lines and corrected values.
VT_TEXTE(EcrImportLigneNumero, "ligne")
VT_TEXTE(EcrImportLignesNumeros, "lignes")
VT_TEXTE(EcrImportLignesJusquA, "à")
VT_TEXTE(EcrImportEtAutresLignes, "et %d autres")
VT_TEXTE(EcrImportValeursCorrigees, "Valeurs corrigées avant l'import :")
VT_TEXTE(EcrImportColonne, "colonne")
VT_TEXTE(EcrImportEtAutresCorrections, "... et %d autres valeurs corrigées")

// The text of a key index 1 to 73; empty for 57 and any other.
std::string TexteCleRapport(int32_t indice);

// The report's text, lines ended by CR LF. `compteurs` gives the notes that
// are not in the threes: homonyms, cursus, parts, national numbers and the
// ignored lines.
std::string ComposerRapportImport(const std::vector<int32_t>& nombres, const TCompteursImport& compteurs);

// The lines refused, by reason: " - lignes 3, 5 à 9 : why", a line a reason
// (ComposerRapportImport puts it after the number of ignored lines).
std::string TexteLignesRefusees(const TLignesRefusees& refus);
// The values the import corrected on their way (the preview's reports),
// each with its line, column and text as read; empty when none.
std::string TexteCorrectionsImport(const TImportEnCours& run);

// The threes each kind passes.
std::vector<int32_t> NombresRapportMatieres(const TCompteursImport& c);
std::vector<int32_t> NombresRapportCursus(const TCompteursImport& c);

}  // namespace vt
