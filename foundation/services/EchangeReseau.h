#pragma once
// A network exchange (a mail server's request, the SMS gateway's post, the
// invoice page's check) runs on a thread of its own: the screens' thread
// never waits on a socket. While it runs, the screens' thread keeps its
// events moving (AvancerPatience) and, past a short moment, shows a wait
// window with an interrupt button (PatienterImp). The exchange learns of an
// interruption or of the end of its time through the flag it is given, and
// must end soon after the flag is raised (libcurl: its progress callback).
//
//   const TIssueEchange issue = ExecuterEchangeReseau(texte, 30, [&](const std::atomic<bool>& arreter) {
//     ... curl_easy_perform with a progress callback answering arreter ...
//   });

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EchangeReseau_RS_Interrompu, "Échange interrompu à la demande de l'utilisateur.")
VT_TEXTE(EchangeReseau_RS_DelaiDepasse_D, "Le serveur n'a pas répondu dans le délai de %d secondes.")

enum class TIssueEchange { Termine, Interrompu, DelaiDepasse };

using TEchangeReseau = std::function<void(const std::atomic<bool>& arreter)>;

// Runs the exchange off the calling thread and waits for it; the flag is
// raised when the planner interrupts or after `delaiSecondes` (0: no limit
// but the exchange's own). The exchange has always ended on return.
// Called on another thread than the program's main one (which the screens
// run on), it simply runs the exchange there.
TIssueEchange ExecuterEchangeReseau(const std::string& texte, int32_t delaiSecondes, const TEchangeReseau& echange);

// The message of an issue that is not Termine; empty for Termine.
std::string MessageIssueEchange(TIssueEchange issue, int32_t delaiSecondes);

}  // namespace vt
