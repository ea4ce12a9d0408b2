/*
 * Asks for confirmation before cursus, modules or subject contributions are deleted, or modules
 * are taken out of cursus, then calls the matching service. QuestionSuppressionElements holds the
 * decision apart from any dialog: it returns a question, a refusal or neither, and
 * ConfirmerSuppressionElements acts on that. The functions that confirm return the user's answer,
 * not the outcome of the service.
 */
#include "screens/curriculum/rules/SuppressionsCursus.h"

#include "base/product/SupNetBase.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "ui/lists/logic/SuppressionSelection.h"

namespace vt {

namespace {

bool Demander(const std::string& question) {
  // Any reply other than Yes counts as a refusal, and the dialog's default is to refuse.
  return AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                                 GB_Confirmation) == BD_ReponseOui;
}

std::string Question(const TChaineRessource& un, const TChaineRessource& plusieurs, size_t nombre) {
  return Suppression_VoulezVousSupprimer.Texte() + " " + (nombre == 1 ? un : plusieurs).Texte();
}

}  // namespace

std::optional<std::string> QuestionSuppressionElements(TypeListeElements liste, size_t nombre, size_t occupes,
                                                       std::string& refus) {
  // Cleared first, so that no question with an empty `refus` means an empty selection and nothing
  // to display.
  refus.clear();
  // This test must precede the next one: with an empty selection, 0 >= 0 would be reported as a
  // selection wholly in use.
  if (nombre == 0) return std::nullopt;
  const bool cursus = liste == TypeListeElements::Cursus;
  if (occupes >= nombre) {
    refus = (cursus ? SupAffCursusSuppressionImpossible : SupAffModuleSuppressionImpossible).Texte();
    return std::nullopt;
  }
  std::string texte;
  if (occupes > 0) texte = (cursus ? SupAffCursusCertainsCursussOccupes : SupAffModuleCertainsModulesOccupes).Texte();
  // The wording follows the whole selection, used elements included: 3 modules with 1 in use give
  // the warning followed by the plural question.
  return texte + (cursus ? Question(SupAffCursusVoulezVousSupprimerLeCursusSelec,
                                    SupAffCursusVoulezVousSupprimerLesCursussSelec, nombre)
                         : Question(SupAffModuleVoulezVousSupprimerLeModuleSelec,
                                    SupAffModuleVoulezVousSupprimerLesModulesSelec, nombre));
}

bool ElementOccupe(TypeListeElements liste, uint32_t element) {
  return liste == TypeListeElements::Cursus ? CursusUtilise(element) : ModuleDansUnCursus(element);
}

bool ConfirmerSuppressionElements(TypeListeElements liste, const std::vector<uint32_t>& elements) {
  size_t occupes = 0;
  // Usage is counted before the dialog opens, and the count only shapes the message; it does not
  // filter what is sent afterwards.
  for (uint32_t e : elements) occupes += ElementOccupe(liste, e) ? 1 : 0;
  std::string refus;
  const std::optional<std::string> question = QuestionSuppressionElements(liste, elements.size(), occupes, refus);
  if (!question) {
    if (!refus.empty()) AfficherBoiteDeDialogue(true, refus, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
  if (!Demander(*question)) return false;
  // The used ones go too: the service refuses them one by one and goes on.
  if (liste == TypeListeElements::Cursus) SupprimerTableauCursus(elements);
  else SupprimerTableauModules(elements);
  return true;
}

bool ConfirmerSuppressionApports(TypeListeElements liste, const std::vector<uint32_t>& apports) {
  if (apports.empty()) return false;
  const bool cursus = liste == TypeListeElements::Cursus;
  // Contributions have no usage check, so `liste` selects only the wording and both kinds go to
  // the same service.
  if (!Demander(cursus ? Question(SupAffCursusLApportMatiereSelec, SupAffCursusLesApportsMatieresSelec, apports.size())
                       : Question(SupAffModuleLApportMatiereSelec, SupAffModuleLesApportsMatieresSelec,
                                  apports.size())))
    return false;
  SupprimerTableauApportsMatiere(apports);
  return true;
}

bool ConfirmerEnleverModulesDesCursus(const std::vector<uint32_t>& cursus, const std::vector<uint32_t>& modules) {
  if (modules.empty()) return false;
  if (!Demander(Question(SupAffModuleVoulezVousSupprimerLeModuleSelec, SupAffModuleVoulezVousSupprimerLesModulesSelec,
                         modules.size())))
    return false;
  // One answer covers every cursus. Taking 2 modules out of 3 cursus asks once, in the plural
  // because of the modules, then makes 3 calls, each with both modules.
  for (uint32_t c : cursus) EnleverTableauModulesDuCursus(c, modules);
  return true;
}

}  // namespace vt
