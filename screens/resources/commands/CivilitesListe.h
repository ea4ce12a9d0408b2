#pragma once
// The civility page of the parameter lists: deleting the selected
// civilities after a question that counts those still in use, and creating
// or renaming one from the page's rows, refusing a name already listed.
// Installed at start in place of the page's plain deletion and renaming.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupAffCiviliteSuppressionLaCivilite, "la civilité sélectionnée ?")
VT_TEXTE(SupAffCiviliteSuppressionLesCivilites, "les civilités sélectionnées ?")
VT_TEXTE(SupAffCiviliteUneCiviliteSur, "Une civilité sur")
VT_TEXTE(SupAffCiviliteCivilitesSur, "civilités sur")
VT_TEXTE(SupAffCiviliteLaCiviliteEstUtilisee, "La civilité est utilisée.")
VT_TEXTE(SupAffCiviliteCesCivilitesSontUtilisees, "Ces civilités sont utilisées.")

// The question asked before deleting n selected civilities of which u are
// in use (u < n); the refusal when all are (u == n).
std::string QuestionSuppressionCivilites(size_t selectionnees, size_t utilisees);
std::string RefusSuppressionCivilites(size_t selectionnees);

// Those not in use deleted after the question; true when the user agreed.
bool SupprimerCivilitesAvecConfirmation(const std::vector<uint32_t>& civilites);
// The name typed on a row (0: the creation row), already trimmed by the
// page: true when the civility was made or renamed. A name already listed
// and the default civility are refused; the page says why.
bool ModifierNomCiviliteDansListe(uint32_t civilite, const std::string& nom);

void InstallerCivilitesListe();

}  // namespace vt
