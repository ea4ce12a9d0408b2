#pragma once
// How a result is shown to the user: its message, then, under "Détail :",
// the messages of every sub-result, one a line, the whole tree flattened.

#include <cstdint>
#include <string>

#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(AffichageResultat_RS_Detail, "Détail :")

std::string TexteResultat(IResultat* resultat);
// Shows the text in a box with one OK button (an information box for an
// error, a simple one otherwise) and answers the button pressed. A
// cancellation is not shown when asked so, nor is nil (both answer 1).
int32_t AfficherResultat(IResultat* resultat, const std::string& titre, bool ignorerAnnulation);
int32_t AfficherResultatObjet(TResultat* resultat, const std::string& titre, bool ignorerAnnulation);

}  // namespace vt
