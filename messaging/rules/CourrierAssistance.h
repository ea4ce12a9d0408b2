#pragma once
// The support request mail: its checks, its telephone, its HTML page and its
// sending through one batch.

#include <cstdint>
#include <string>

#include "base/archives/ArchivesZip.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Version.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(CourrierAssistanceContact, "Votre contact")
VT_TEXTE(CourrierAssistanceEtablissement, "Établissement")
VT_TEXTE(CourrierAssistanceExpediteur, "Expéditeur")
VT_TEXTE(CourrierAssistanceLigne, "Téléphone")
VT_TEXTE(CourrierAssistanceDirecte, "ligne directe")
VT_TEXTE(CourrierAssistanceStandard, "standard")
VT_TEXTE(CourrierAssistanceVersionBase, "Version de la base")
VT_TEXTE(CourrierAssistanceVersionLogiciel, "Version du logiciel")
VT_TEXTE(CourrierAssistanceDescription, "Description du problème :")
VT_TEXTE(CourrierAssistance_RS_SAV, "Assistance")

// The telephone without its blanks.
void DefinirTelephone(TCourrierAssistance& courrier, const std::string& texte);
// The telephone trimmed, a blank after every second character.
std::string TelephoneAffiche(const TCourrierAssistance& courrier);
// 0 when complete; 1 a base named but missing; 2 no description; 3 no
// sender's name; 4 no telephone; 5 no support address.
int32_t VerifierCourrierAssistance(const TCourrierAssistance& courrier);
// The mail's title: the product name, " - " and the service's word.
std::string TitreCourrierAssistance(const TypeVersion& logiciel);
// The HTML page of the mail (UTF-8; the batch's entity pass makes it ASCII).
std::string PageCourrierAssistance(const TCourrierAssistance& courrier, const TypeVersion& logiciel);
// Builds the mail with the attachment prepared by the command and sends it.
IPtr<IResultat> EnvoyerCourrierAssistance(const TCourrierAssistance& courrier, const TypeVersion& logiciel);

}  // namespace vt
