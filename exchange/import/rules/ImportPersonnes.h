#pragma once
// The line handling of the two person kinds of the manual import: teachers
// and students. Both find a person by identifier, then by name with finer
// rules than the other kinds: a line that matches a person of the same name
// only in part creates a second one, a homonym.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImportErreurLigneIgnoreeEleveIdentVide, "Le nom et l'identifiant de l'étudiant sont vides")

// The subjects a teacher's line names, walked as parallel lists of names,
// codes and identifiers, and added to the teacher. An identifier names its
// subject (an item whose label, or whose code when given, differs from it is
// skipped); otherwise the subject of this code and label (of this label
// alone for an item without a code), else a new one
// when `CreerMatieres`. Answers how many subjects the teacher was given.
struct TReglesMatieresProfesseur {
  bool CreerMatieres = true;
  // A subject created takes the item's identifier.
  bool IdentifiantSurCreation = true;
  // An item without a code names the subject of its label whatever that
  // subject's code, rather than making a second subject of that label.
  bool LibelleSansCode = true;
};
int32_t AppliquerMatieresProfesseur(TBaseImport& base, uint32_t professeur, const std::string& noms,
                                    const std::string& codes, const std::string& identifiants,
                                    const TReglesMatieresProfesseur& regles, int32_t* matieresCreees);

void FinDeLigneProfesseur(TExecutionImport& execution);
void FinDeLigneEleve(TExecutionImport& execution);

std::vector<int32_t> NombresRapportProfesseurs(const TCompteursImport& c);
std::vector<int32_t> NombresRapportEleves(const TCompteursImport& c);

}  // namespace vt
