#pragma once
// Course typologies as every screen shows and edits them: the display name
// (the predefined ones translated), the stored name of a typed or imported
// one, the duration and structure texts, the change of structure with its
// refusals, and the deletion of typologies with its confirmations. Reads
// and changes go through TypePortTypologies; tests fill it with fakes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(SupAffTypologieCoursSelectionnee, "la typologie sélectionnée ?")
VT_TEXTE(SupAffTypologieCoursSelectionnees, "les typologies sélectionnées ?")
VT_TEXTE(SupAffTypologieCoursUnTypoSur, "Une typologie sur")
VT_TEXTE(SupAffTypologieCoursTyposSur, "typologies sur")
VT_TEXTE(SupAffTypologieCoursSuppressionImpossibleDefaut, "Une typologie prédéfinie ne peut pas être supprimée.")
VT_TEXTE(SupAffTypologieCoursTypoUtilisee, "Cette typologie est utilisée.")
VT_TEXTE(SupAffTypologieCoursTyposUtilisees, "Ces typologies sont utilisées.")
VT_TEXTE(SupEditeSuppressionImpossible, "Suppression impossible")
VT_TEXTE(SupAffTypologieCoursTypeUtiliseDansModulesEtCursus,
         "Une typologie utilisée dans des modules ou des cursus doit garder une structure.")
VT_TEXTE(SupAffTypologieCoursModificationImpossible, "Modification impossible")
VT_TEXTE(SupAffTypologieCoursModificationPartielle, "Modification partielle")

// The display name from the stored one: a predefined typology is shown in
// the user's language; "Aucun" shows blank when asked.
std::string LibelleTypologieNom(const std::string& stocke, bool predefinie, bool blancPourAucun);
// The stored name of a typed or imported name: the translated name of
// "Cours", "TD", "TP" or "Option", in any case, gives the fixed name.
std::string NomStockeTypologie(const std::string& saisi);
std::string TexteStructureTypologie(TypeStructureTypologie structure);
// The duration in places written as hours (twice the places, in half places).
std::string TexteDureeTypologie(int32_t duree);

// Why a typology cannot go: 0 it can, 1 predefined, 2 used. The question
// before a deletion is the lists' shared one (its box through the dialog
// hook).
struct TypePortTypologies {
  std::function<uint8_t(uint32_t typologie)> RaisonNonSupprimable;
  std::function<bool(uint32_t typologie)> UtiliseeParModulesOuCursus;
  std::function<bool(const std::vector<uint32_t>& typologies)> Supprimer;
  std::function<bool(uint32_t typologie, TypeStructureTypologie structure)> ModifierStructure;
  std::function<void(const std::string& texte, const std::string& titre)> Informer;
  std::function<void()> SignalerModificationBase;
};
TypePortTypologies& PortTypologies();

// True when the deletion was confirmed; only the deletable ones go.
bool SupprimerTypologies(const std::vector<uint32_t>& typologies);
// The structure given to each typology; "none" is refused on those used by
// modules or cursus. True when some changed.
bool ChoisirStructureTypologies(const std::vector<uint32_t>& typologies, TypeStructureTypologie structure);

}  // namespace vt
