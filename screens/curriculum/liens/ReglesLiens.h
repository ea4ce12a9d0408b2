#pragma once
// What a click on a row of the links display does to the link between the
// reference resource and the row's resource, what the link column shows and
// says, and the links put or removed in one go by the link entry dialog.

#include <cstdint>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrAffLiensCommentaire2, "Lien obligatoire : des étudiants suivent les deux parties.")
VT_TEXTE(EcrAffLiensCommentaire3, "Des étudiants suivent les deux parties.")
VT_TEXTE(EcrAffLiensCommentaire4, "Lien obligatoire : des étudiants suivent les deux diplômes ou parties.")
VT_TEXTE(EcrAffLiensCommentaire5, "Des étudiants suivent les deux diplômes ou parties.")
inline const TChaineRessource Liens_DroitRefuse{"SupRessourceSuppressionImpossibleDroitUtilisateur",
                                                "Vos droits ne vous permettent pas cette modification."};
inline const TChaineRessource Liens_ModificationImpossible{"SupRessourceModificationImpossible",
                                                           "Modification impossible"};

// The user may switch a link between these kinds: diplomas ask for the right
// to modify diplomas, TD and options for the right to modify TD.
bool DroitSurLien(TypeGenreRessource a, TypeGenreRessource b, bool droitDiplomes, bool droitTD);

// A click on the pair: an optional link goes, a missing one is made when it
// may be (or the reason is told), a mandatory one stays. True when a link
// changed.
bool BasculerLien(uint32_t reference, uint32_t autre);

// What the link column shows for a pair.
enum class TIndicateurLien : uint8_t { Rien, Lien, LienAvecEtudiants, EtudiantsSansLien };
struct TCelluleLien {
  TIndicateurLien Indicateur = TIndicateurLien::Rien;
  // Filled with the list's background: a mandatory link, or a pair that
  // cannot be linked.
  bool Fond = false;
  // The row's link is gone since the rows were built: nothing is drawn.
  bool Vide = false;
};
// lieALaConstruction: the row's snapshot; eleves: the base manages students
// and the pair's students are to be looked at.
TCelluleLien CelluleLien(uint32_t reference, uint32_t autre, bool lieALaConstruction, bool eleves);
// The link column's hint; premiereListe: the parts of the same diploma.
std::string BulleLien(uint32_t reference, uint32_t autre, bool premiereListe, bool eleves);

// The link entry: links put (optional, with the report of those that could
// not be made) or removed (mandatory ones kept) between the reference and
// each resource. Answers the number put (or whether the removal was taken).
uint32_t MettreLiens(uint32_t reference, const std::vector<uint32_t>& autres);
bool EnleverLiens(uint32_t reference, const std::vector<uint32_t>& autres);

// The base's rule of links with other diplomas: the setting changed, then
// the links made to follow it; the setting put back when the links refuse or
// the call raises. Answers whether the rule is now the wanted one.
bool ChangerLiensSelonAutresClasses(bool voulu);

}  // namespace vt
