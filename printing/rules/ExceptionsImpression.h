#pragma once
// The failures of the printing engine, and the one routine through which the
// print screens show them to the user.

#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ImpressionUtil_RS_InterruptionImpression, "Interruption impression utilisateur")
VT_TEXTE(ImpressionMecanismeAucuneDonneeAImprimer, "Aucune donnée à imprimer")
VT_TEXTE(ImpressionUtilEspaceRestreint,
         "L'espace disponible sur la page est insuffisant pour imprimer les éléments demandés.")
VT_TEXTE(ImpressionUtilImpressionImpossible, "Impression impossible")

// Any failure of the engine; raised as such for programming errors.
VT_EXCEPTION(EExceptionImpression, Exception)
// The user stopped the print (wait screen, refused confirmation).
VT_EXCEPTION(EExceptionImpressionInterruption, EExceptionImpression)
// A failure whose message is meant for the user.
VT_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression)
// The page is too small for what must be printed.
VT_EXCEPTION(EExceptionImpressionImpossibleEspace, EExceptionImpressionAnnoncee)
// A failure already shown where it happened; skips one element.
VT_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee)
// Silent abort of printing, and of the current print source only.
VT_EXCEPTION(EAbortImpression, EAbort)
VT_EXCEPTION(EAbortImpressionSource, EAbortImpression)

// Nothing to print: always the same message.
class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
  VT_CLASSE(EExceptionImpressionAucuneDonnee, EExceptionImpressionAnnoncee)
 public:
  EExceptionImpressionAucuneDonnee() : EExceptionImpressionAnnoncee(ImpressionMecanismeAucuneDonneeAImprimer.Texte()) {}
};

// An interruption by the user, with the usual message unless one is given.
inline EExceptionImpressionInterruption InterruptionUtilisateur() {
  return EExceptionImpressionInterruption(ImpressionUtil_RS_InterruptionImpression.Texte());
}

class TExceptionImpression {
 public:
  // Shows a print failure the way it is meant to be seen; false for anything
  // that is not a print failure meant for the user (the caller raises it again).
  static bool Traiter(const std::exception& e);
  // An information box with an OK button; always true.
  static bool AfficherMessage(const std::string& titre, const std::string& message);
};

}  // namespace vt
