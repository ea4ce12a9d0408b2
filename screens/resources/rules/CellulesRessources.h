#pragma once
// What the in-place cell changes of the teacher, diploma, group and room
// lists decide around their entries, without a window: the record being
// entered (the creation line's values, or a copy of the current resource
// that an entry starts from), the words of a protected resource, a number
// typed with spaces, the bounds of the maximum days and the re-sort a list
// genre asks once an edit chain ends on its sort column.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/ressources/TableRessources.h"
#include "foundation/text/Textes.h"

namespace vt {

inline const TChaineRessource CellulesRes_AccesA{"SupConstLaccès_à_la_salle6", "L'accès à"};
inline const TChaineRessource CellulesRes_EstProtege{"SupConstEst_protégé._seul_lutilisateur7",
                                                     "est protégé, seul l'utilisateur"};
inline const TChaineRessource CellulesRes_PeutLEditer{"SupConstPeut_léditer_!4", "peut l'éditer !"};
inline const TChaineRessource CellulesRes_CodeDejaDansListe{"EcrRessoCodeDejaDansListe",
                                                            "Ce code est déjà dans la liste."};
inline const TChaineRessource CellulesRes_NomDejaDansListe{"SupConstCe_nom_est_déjà_dans_la_liste.10",
                                                           "Ce nom est déjà dans la liste."};
inline const TChaineRessource CellulesRes_NombreSallesSupZero{"EcrSalleValeurSaisieSupZero",
                                                              "La valeur saisie doit être supérieure à zéro."};
inline const TChaineRessource CellulesRes_MaxJours{"InfocColonneVTLIsteRessourceValeurMaxJoursParAnMaximum",
                                                   "La valeur ne peut pas dépasser %d."};
inline const TChaineRessource CellulesRes_PasUnNombre{"EcrRessoPasUnNombreEntier",
                                                   "n'est pas un nombre. Saisissez un nombre entier de %d à %d."};
inline const TChaineRessource CellulesRes_ModificationImpossible{"SupEditeModificationImpossible",
                                                                 "Modification impossible"};
inline const TChaineRessource CellulesRes_MotDePasseMini{"EcrProfMotDePasseMini",
                                                         "Le mot de passe doit compter au moins %d caractères."};
inline const TChaineRessource CellulesRes_ConfirmationCalendrier{
    "EcrRessoMessageConfirmationModificationCalendrier",
    "Les apports par période du diplôme suivent les périodes de son calendrier."};
inline const TChaineRessource CellulesRes_LeDiplome{"SupConstLeDiplome", "Le diplôme"};
inline const TChaineRessource CellulesRes_ConfirmationCursus{
    "EcrRessoMessageConfirmationModificationCursus",
    "a des apports par période : ils ne suivront pas les apports du nouveau cursus et seront retirés."};
inline const TChaineRessource CellulesRes_Confirmez{"SupConstConfirmez-vous_cette_modification_?6",
                                                    "Confirmez-vous cette modification ?"};
inline const TChaineRessource CellulesRes_Attention{"SupConstAttentionExclamation", "Attention !"};

// The record being entered: the creation line's values while a creation is
// typed, otherwise a copy of the current resource.
TypeRessourceXi& RessourceEnSaisie();
// Emptied (after a creation, when a base opens).
void ViderRessourceEnSaisie();
// The resource under the resource table's cursor copied in; emptied when none.
void CopierRessourceCouranteEnSaisie();

// Whether another resource of the list of `ressource` has the code `code`
// (compared trimmed, without regard to case): another resource of its kind,
// or, for a TD or an option, of its partition, where codes repeat from one
// diploma to the next. An empty code is never taken.
bool CodeDejaDansLaListe(uint32_t ressource, std::string_view code);
// The same for a resource not made yet (0 for `exclue`) or any other: a
// resource of kind `genre` but `exclue`, for a TD or an option one of
// partition `partition`, has the code.
bool CodeDejaDansLeGenre(TypeGenreRessource genre, uint32_t partition, uint32_t exclue, std::string_view code);

// The words of a resource closed to the user: "the access to", its text,
// "is protected, only the user", its owner, "may edit it".
std::string TexteRessourceProtegee(const std::string& libelle, const std::string& proprietaire);

// A number typed in a cell, its spaces removed (a thousands' separator);
// nothing when what is left is empty, is not a number or has more than
// `chiffres` digits.
std::optional<uint32_t> LireNombreSaisi(std::string_view texte, uint32_t chiffres);

// The maximum of the maximum days: 364 a year, the working days of a week,
// or twice them in half-days (which: 0 year, 1 week, 2 half-days).
int32_t BorneMaxJours(uint8_t quoi, int32_t joursOuvres);
// The words of a number cell's text that is not a number: the text typed,
// quoted, and the whole numbers allowed.
std::string TextePasUnNombre(std::string_view texte, int64_t minimum, int64_t maximum);
// A format with one %d filled with the value.
std::string FormaterAvecNombre(const std::string& format, int64_t valeur);

// The minimum length of a teacher's password: the stored length of the
// web-space passwords, 12 when it is not set.
int32_t LongueurMinimaleMotDePasse(int32_t longueurStockee);

}  // namespace vt
