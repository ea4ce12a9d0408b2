#pragma once
// The subject-and-type choice of the modules and cursus contents, without
// its window: the subjects offered under their header rows (by name, by code
// or by a family's rubrics), folded at first; the typologies offered; and
// the contributions made for every selected element, subject and typology,
// with the message that counts the refusals.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/curriculum/rules/LignesMontrees.h"
#include "services/contrats/TypesCurriculum.h"
#include "ui/lists/columns/IndexElements.h"

namespace vt {

VT_TEXTE(EcrLstSelectionModuleTitre, "Ajouter des matières")
VT_TEXTE(EcrLstSelectionModuleTitreType, "Types de cours")
VT_TEXTE(EcrLstSelectionModuleMessageEchec, "Certains apports n'ont pas pu être ajoutés")
VT_TEXTE(EcrLstSelectionModuleMessageEchecMono, "au module")
VT_TEXTE(EcrLstSelectionModuleMessageEchecMulti, "aux modules sélectionnés")
VT_TEXTE(EcrLstSelectionModuleMessageEchecCursusMono, "au cursus")
VT_TEXTE(EcrLstSelectionModuleMessageEchecCursusMulti, "aux cursus sélectionnés")
VT_TEXTE(EcrLstSelectionModuleModificationImpossible, "Modification impossible")
VT_TEXTE(SupConstSans, "Sans")

// A subject as the dialog offers it.
struct TMatiereOfferte {
  uint32_t Matiere = 0;
  std::string Nom, Code;
  std::string SousFamilles;  // its rubrics in the family of the order, ", "-joined
};

struct TLigneChoixMatiere {
  std::string Cle;     // a subject's sort key, or a header's text (30 characters at most)
  std::string Groupe;  // the header the row falls under (its own key on a header)
  uint32_t Matiere = 0;  // 0 on a header
  bool Coche = false;
  bool Visible = false;  // headers always, subjects once unfolded
};

// The order of the subjects: by name (family 0), by code, or by the rubrics
// of the family of that rank among the subjects' families.
struct TTriChoixMatieres {
  int32_t Famille = 0;
  bool ParCode = false;
  bool operator==(const TTriChoixMatieres&) const = default;
};

inline constexpr size_t LongueurCleChoixMatiere = 30;

// The rows: each header followed by its subjects, both in key order (case
// ignored); subjects start folded. Two subjects of one key share its row.
std::vector<TLigneChoixMatiere> LignesChoixMatieres(const std::vector<TMatiereOfferte>& matieres,
                                                    TTriChoixMatieres tri);
// A header folds or unfolds its subjects; a subject row is ticked or unticked.
void CliquerLigneChoixMatiere(std::vector<TLigneChoixMatiere>& lignes, size_t ligne);
// The text a header shows: its key in upper case, else "Sans rubrique" in a
// family order and "Sans" otherwise.
std::string TexteEnTeteChoixMatiere(const std::string& cle, TTriChoixMatieres tri);
// The ticked subjects in row order.
std::vector<uint32_t> MatieresCochees(const std::vector<TLigneChoixMatiere>& lignes);

struct TBilanApportsChoisis {
  int32_t Tentatives = 0, Echecs = 0;
};
// One contribution tried for each element, then each subject, then each
// typology, in the orders given; `ajouter` answers true on success.
TBilanApportsChoisis AjouterApportsChoisis(
    const std::vector<uint32_t>& elements, const std::vector<uint32_t>& matieres,
    const std::vector<uint32_t>& typologies,
    const std::function<bool(uint32_t element, uint32_t matiere, uint32_t typologie)>& ajouter);
// The refusals told: empty when none failed. `texteElement` gives the text
// of the only selected element.
std::string MessageEchecApportsChoisis(TypeListeElements liste, const std::vector<uint32_t>& elements,
                                       const TBilanApportsChoisis& bilan,
                                       const std::function<std::string(uint32_t)>& texteElement);

// ---- From the tables ----
// The subjects shown in the lists (and extracted, when asked), in the
// subject table's first order, with their rubrics for a family order.
std::vector<TMatiereOfferte> MatieresOffertes(bool extraitesSeulement, TTriChoixMatieres tri);
// The typologies with a name and a structure, in name order.
std::vector<uint32_t> TypologiesOffertes();
// The contribution of no hours of the subject and type added to the
// element of the list's kind, through the contributions' service.
bool AjouterApportChoisi(TypeListeElements liste, uint32_t element, uint32_t matiere, uint32_t typologie);

}  // namespace vt
