#pragma once
// The links between parts of a diploma (a TD and an option that share
// students) in the manual import. Each line names a diploma and two parts,
// by identifier or by partition, code and name; what is missing is created
// and the two parts are linked. The screen's import mode says what happens
// to the links already in the base: 0 kept, 1 those of each diploma the file
// names removed before its first line, 2 all removed before the first line.
//
//   LierImportLiensParties(execution, lecteur, ListeDonneesImportExport().ModeImport);

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImportNomClasseVide, "Le diplôme n'est pas désigné")
VT_TEXTE(EcrImportNomPartie1Vide, "La partie 1 n'est pas désignée")
VT_TEXTE(EcrImportNomPartie2Vide, "La partie 2 n'est pas désignée")

enum : uint8_t { MIL_Ajouter = 0, MIL_RemplacerRencontres = 1, MIL_RemplacerTous = 2 };

// A part of a diploma as a line names it.
struct TPartieLigne {
  const std::string &partition, &code, &nom, &identifiant;
};
// The part of the diploma: a TD of the named partition, or an option of the
// diploma's partition of options (an empty partition name); the partition
// and the part created when missing, each counted, the part given the
// identifier. 0 when it cannot be found or made.
uint32_t ChercherOuCreerPartie(TExecutionImport& execution, uint32_t diplome, const TPartieLigne& partie);

void LierImportLiensParties(TExecutionImport& execution, TKvdFichierImport& lecteur, uint8_t mode);

std::vector<int32_t> NombresRapportLiensParties(const TCompteursImport& c);

}  // namespace vt
