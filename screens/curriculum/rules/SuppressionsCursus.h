#pragma once
// The confirmations the cursus and module screens share before a deletion:
// the question is built from how many of the selection are in use (a cursus
// followed by a diploma, a module held by a cursus), a selection wholly in
// use is refused before any question, and on Yes the whole selection goes to
// the service, which refuses the used ones one by one and goes on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/columns/IndexElements.h"

namespace vt {

VT_TEXTE(SupAffCursusSuppressionImpossible,
         "Les cursus sélectionnés sont suivis par des diplômes : ils ne peuvent pas être supprimés.")
VT_TEXTE(SupAffCursusCertainsCursussOccupes,
         "Certains cursus sont suivis par des diplômes : ils ne seront pas supprimés. ")
VT_TEXTE(SupAffCursusVoulezVousSupprimerLeCursusSelec, "le cursus sélectionné ?")
VT_TEXTE(SupAffCursusVoulezVousSupprimerLesCursussSelec, "les cursus sélectionnés ?")
VT_TEXTE(SupAffModuleSuppressionImpossible,
         "Les modules sélectionnés font partie de cursus : ils ne peuvent pas être supprimés.")
VT_TEXTE(SupAffModuleCertainsModulesOccupes,
         "Certains modules font partie de cursus : ils ne seront pas supprimés. ")
VT_TEXTE(SupAffModuleVoulezVousSupprimerLeModuleSelec, "le module sélectionné ?")
VT_TEXTE(SupAffModuleVoulezVousSupprimerLesModulesSelec, "les modules sélectionnés ?")
VT_TEXTE(SupAffCursusLApportMatiereSelec, "l'apport de matière sélectionné ?")
VT_TEXTE(SupAffCursusLesApportsMatieresSelec, "les apports de matières sélectionnés ?")
VT_TEXTE(SupAffModuleLApportMatiereSelec, "l'apport de matière sélectionné ?")
VT_TEXTE(SupAffModuleLesApportsMatieresSelec, "les apports de matières sélectionnés ?")

// The question asked before deleting `nombre` cursus (modules) of which
// `occupes` are in use; none when there is nothing to ask (an empty
// selection, or every one in use: then `refus` says why, else it is empty).
std::optional<std::string> QuestionSuppressionElements(TypeListeElements liste, size_t nombre, size_t occupes,
                                                       std::string& refus);

// Whether the cursus is followed by a diploma (the module held by a cursus).
bool ElementOccupe(TypeListeElements liste, uint32_t element);

// The deletion asked, then handed to the service with the whole selection;
// true when the user said Yes.
bool ConfirmerSuppressionElements(TypeListeElements liste, const std::vector<uint32_t>& elements);
inline bool ConfirmerSuppressionCursus(const std::vector<uint32_t>& cursus) {
  return ConfirmerSuppressionElements(TypeListeElements::Cursus, cursus);
}
inline bool ConfirmerSuppressionModules(const std::vector<uint32_t>& modules) {
  return ConfirmerSuppressionElements(TypeListeElements::Modules, modules);
}
// The subject contributions of a cursus (a module) shown by its contents display.
bool ConfirmerSuppressionApports(TypeListeElements liste, const std::vector<uint32_t>& apports);
inline bool ConfirmerSuppressionApportsMatiere(const std::vector<uint32_t>& apports) {
  return ConfirmerSuppressionApports(TypeListeElements::Cursus, apports);
}
inline bool ConfirmerSuppressionApportsModule(const std::vector<uint32_t>& apports) {
  return ConfirmerSuppressionApports(TypeListeElements::Modules, apports);
}
// The modules taken out of each cursus in turn.
bool ConfirmerEnleverModulesDesCursus(const std::vector<uint32_t>& cursus, const std::vector<uint32_t>& modules);

}  // namespace vt
