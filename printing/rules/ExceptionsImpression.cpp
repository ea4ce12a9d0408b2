/*
 * Turns a caught print failure into a message box or a silent end, and tells the caller whether it
 * was dealt with.
 */
#include "printing/rules/ExceptionsImpression.h"

#include "foundation/services/BoiteDeDialogue.h"

namespace vt {

bool TExceptionImpression::AfficherMessage(const std::string& titre, const std::string& message) {
  AfficherBoiteDeDialogue(true, message, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  return true;
}

bool TExceptionImpression::Traiter(const std::exception& e) {
  // The order matters: the more particular classes come before their bases.
  if (dynamic_cast<const EExceptionImpressionInterruption*>(&e)) return true;
  if (auto* a = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&e)) return AfficherMessage("", a->Message());
  if (auto* a = dynamic_cast<const EExceptionImpressionImpossibleEspace*>(&e)) {
    std::string message = ImpressionUtilEspaceRestreint.Texte();
    if (!a->Message().empty()) message += "\r\n" + a->Message();
    return AfficherMessage(ImpressionUtilImpressionImpossible.Texte(), message);
  }
  // Already shown where it was raised: it must stop here, before the test on its base class shows
  // it again.
  if (dynamic_cast<const EExceptionImpressionErreur*>(&e)) return true;
  if (auto* a = dynamic_cast<const EExceptionImpressionAnnoncee*>(&e)) return AfficherMessage("", a->Message());
  // A plain EExceptionImpression also ends up here.
  return false;
}

}  // namespace vt
