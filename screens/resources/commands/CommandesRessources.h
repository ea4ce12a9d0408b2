#pragma once
// The main menu's commands that give one value to every resource selected
// in the current list: each asks for the value, keeps the resources it may
// change, hands them to the service in one array call (each element in its
// own transaction, the others going on after a refusal) and refreshes the
// display. A cancelled dialog changes and refreshes nothing; a value the
// service refuses for every element is told, and changes nothing either.

#include <QRect>
#include <cstdint>
#include <functional>

#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

VT_TEXTE(EcrRessoNombreDeSalles, "Nombre de salles")
VT_TEXTE(EcrRessoCapacite, "Capacité")
VT_TEXTE(EcrEffectifCoursNouvelEffectif, "Nouvel effectif")
VT_TEXTE(SupAffCoursMotDePasse, "Mot de passe")
VT_TEXTE(SupColonJoursParAnMaximumLong, "Nombre maximum de jours par an")
VT_TEXTE(SupColonJoursParSemaineMaximumLong, "Nombre maximum de jours par semaine")
VT_TEXTE(SupColonDemiJoursParSemaineMaximumLong, "Nombre maximum de demi-journées par semaine")
VT_TEXTE(EcrRessoSelectionSansRessourceConcernee,
         "La sélection de la liste courante ne contient aucun élément auquel cette commande s'applique.")
VT_TEXTE(EcrRessoAucunElementModifie,
         "Aucun élément sélectionné n'a été modifié : cette valeur ne s'applique pas à ces éléments, ou vos droits ne "
         "permettent pas de les modifier.")

// What the commands ask of layers above them; each does nothing until filled.
struct TPortsCommandesRessources {
  // The web-space password length kept with the establishment's settings.
  std::function<bool(uint32_t longueur)> ModifierLongueurMotDePasse;
};
TPortsCommandesRessources& PortsCommandesRessources();

// The resources of the current list's retained selection (or of its
// selection), sorted and each once; empty outside the resource lists.
TCardinalDynArray RessourcesSelectionCourante(bool retenue = true);
// The service's array call (`appel` answers whether the service took it
// and fills the numbers it refused), under the wait screen: the elements it
// refuses stay as they were, the others change. When it refused them all
// the planner is told, and the answer is false: nothing changed, nothing to
// mark or refresh.
bool AppliquerParService(const TCardinalDynArray& elements, const std::function<bool(TArrayOfNumero*)>& appel);
// True, the planner told why, when a command finds nothing to work on in
// the current list's selection (another list, or no row picked).
bool SelectionSansRessourceConcernee(const TCardinalDynArray& elements);

// The calendar picked beside `rect` (a screen rectangle; row 0 is the
// default calendar), and the cursus (row 0 none: 0); true when validated
// on a calendar that can be read.
bool ChoisirCalendrier(const QRect& rect, uint32_t& calendrier);
bool ChoisirCursus(const QRect& rect, uint32_t& cursus);

void AffecterFamilleSelection();
void AffecterCiviliteEnseignantsSelection();
void AffecterCursusSelection();
void AffecterCalendrierSelection();
void AffecterMaximumHoraireSelection(bool parJour);
// Which: 0 days a year, 1 days a week, 2 half-days a week.
void AffecterJoursMaximumSelection(uint8_t quoi);
void AffecterNombreSallesSelection();
void AffecterSiteSallesSelection();
void AffecterEffectifSelection();
void AffecterMotDePasseSelection();
void GenererMotsDePasseSelection();
void PrendreEnCompteElevesSelection(bool avec);
// The subjects of the teacher list's selected teachers, ticked.
void ModifierMatieresEnseignantsSelection();
// The teachers given (display links of the teacher list): true when the
// planner validated.
bool ModifierMatieresEnseignants(const std::vector<uint32_t>& liens);

// After a list column or command changed a flag of the selection.
// The publication flag, and the SMS reception of the teachers and students,
// given to the selected subjects, resources or students; told when the
// selection holds none they apply to.
void ModifierPublicationSelection(bool publie);
void ModifierReceptionSMSSelection(bool avec);
void ApresModificationPublication();
void ApresModificationReceptionSMS();

}  // namespace vt
