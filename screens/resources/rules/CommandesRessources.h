#pragma once
// What the main menu's commands on a resource selection decide before they
// call a service: which selected resources a command may change and how
// many it had to leave out, whether the planner is warned of his rights,
// the refusal of a typed password, and the ticks of the subjects the
// selected teachers teach.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ressources/TableRessources.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

inline const TChaineRessource CmdRes_SalleNonModifiable{"EcrRessoSalleNonModifiable",
                                                        "Certaines salles n'ont pas pu être modifiées."};
inline const TChaineRessource CmdRes_ValeurSupZero{"EcrRessoValeurSaisieSupZero",
                                                   "La valeur saisie doit être supérieure à zéro."};
inline const TChaineRessource CmdRes_UneFamilleNonModifiable{
    "EcrRessoUneFamilleNonModifiable", "Une salle de la sélection est protégée : sa famille ne peut être modifiée."};
inline const TChaineRessource CmdRes_DesFamillesNonModifiables{
    "EcrRessoDesFamillesNonModifiables",
    "Des salles de la sélection sont protégées : leurs familles ne peuvent être modifiées."};
inline const TChaineRessource CmdRes_EchecGeneration{
    "EcrRessoEchecGenerationAutoMotDePasse", "Le mot de passe n'a pas pu être généré pour %d enseignant(s) sur %d."};
inline const TChaineRessource CmdRes_DroitUtilisateur{
    "SupRessourceSuppressionImpossibleDroitUtilisateur",
    "Vos droits ne vous permettent pas de modifier certaines ressources de la sélection."};
inline const TChaineRessource CmdRes_ModificationImpossible{"SupRessourceModificationImpossible",
                                                            "Modification impossible"};
inline const TChaineRessource CmdRes_DroitsInsuffisants{"EslPrincipalVosDroitsInsuff",
                                                        "Vos droits sont insuffisants."};

// One selected resource as the filters see it.
struct TRessourceCommande {
  uint32_t Numero = 0;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  // Closed to the current user.
  bool Protegee = false;
  // A single room standing in a room group.
  bool SalleDUnGroupe = false;
  // The number of rooms asked is admitted for this room.
  bool NombreSallesAdmis = true;
};

enum class TypeFiltreCommande : uint8_t {
  Tous,          // every selected resource
  Professeurs,   // the teachers, the others left out silently
  NombreSalles,  // rooms open to the user that take the number asked
  Site,          // rooms open to the user, the single rooms of a group left out silently
  Effectif,      // resources open to the user; in the group list (6) groups only
};

struct TRessourcesRetenues {
  TCardinalDynArray Gardees;
  // The resources left out that the planner is told of.
  int32_t Refusees = 0;
};
TRessourcesRetenues FiltrerRessourcesCommande(const std::vector<TRessourceCommande>& ressources,
                                              TypeFiltreCommande filtre, uint8_t genreListe);

// Whether the planner is warned, before the change, that the service will
// refuse the resource: a TD group or option without the TD right, a
// diploma without the diplomas right. The command goes on all the same.
bool AvertirDroitsRessource(TypeGenreRessource genre, bool droitModifierTD, bool droitModifierDiplomes);

// The minimum a typed password lacks: nothing when it is long enough
// (the stored web-space length, 12 when unset).
std::optional<int32_t> RefusMotDePasseSaisi(size_t longueur, int32_t longueurStockee);

// The generation's words when some teachers got no password; empty when
// every one did.
std::string TexteEchecGeneration(int32_t professeurs, int32_t succes);

// The value a command gave its selection, for the sort that follows.
enum class TypeValeurCommande : uint8_t {
  Civilite,
  MaxHeuresJour,
  MaxHeuresSemaine,
  MaxJours,  // days a year, a week, half-days a week
  NombreSalles,
  Site,
  Effectif,
  MotDePasse,  // typed or generated
  Publication,
  ReceptionSMS,
};
// The criterion each list is sorted by now (its column numbers).
struct TCriteresListes {
  uint8_t Matieres = 0, Enseignants = 0, Classes = 0, Groupes = 0, Salles = 0, Eleves1 = 0, Eleves2 = 0;
};
// The lists (their genres: 1 subjects, 3 teachers, 4 diplomas, 5 students,
// 6 groups, 7 rooms) sorted again after the command, each only when it is
// sorted by the value changed; some commands sort only the current list
// (genreListe) or the list of the current tab (onglet, its code).
std::vector<uint8_t> ListesARetrierApresCommande(TypeValeurCommande valeur, uint8_t genreListe,
                                                 const std::string& onglet, const TCriteresListes& criteres);

// The subjects of the selected teachers, ticked in the subject picker:
// green when every teacher teaches the subject, grey when some do.
struct TCocheMatiere {
  uint32_t Matiere = 0;
  bool Toutes = false;
  bool Certaines = false;
  bool Change = false;
};
// The state of a subject taught by `enseignants` of `professeurs` teachers.
TCocheMatiere CocheMatiere(uint32_t matiere, int32_t enseignants, int32_t professeurs);
// A click: an unticked row becomes green, a green or grey one unticked.
void CocherMatiere(TCocheMatiere& coche);
// What validating gives: the subjects added to every teacher (one call
// each) and those taken from all of them (one call together).
struct TChangementsMatieres {
  TCardinalDynArray Ajoutees;
  TCardinalDynArray Enlevees;
};
TChangementsMatieres ChangementsMatieres(const std::vector<TCocheMatiere>& coches);

}  // namespace vt
