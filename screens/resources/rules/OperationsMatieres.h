#pragma once
// The subject commands of the subject list and the main menu, without their
// windows: the note a deletion question gets when subjects carry module or
// cursus contributions, and the rows of the maximum-hours picker with the
// value each row stores.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

VT_TEXTE(SupAffMatiereLaMatiereSelectionnee, "la matière sélectionnée ?")
VT_TEXTE(SupAffMatiereLesMatieresSelectionnees, "les matières sélectionnées ?")
VT_TEXTE(SupAffMatiereUneMatiereSur, "Une matière sur")
VT_TEXTE(SupAffMatiereMatieresSur, "matières sur")
VT_TEXTE(SupAffMatiereSuppressionImpossibleMatiereUtilisee, "la matière est utilisée.")
VT_TEXTE(SupAffMatiereSuppressionImpossibleLesMatieresUtilisees, "les matières sont utilisées.")
VT_TEXTE(SupAffMatiereSuppressionImpossibleMatiereDefaut,
         "La matière par défaut ne peut pas être supprimée.")
VT_TEXTE(EcrAffMatiereConfirmationTousModuleCursus,
         "Les matières à supprimer font partie de modules ou de cursus : elles en seront retirées.")
VT_TEXTE(EcrAffMatiereConfirmationModuleCursus,
         "Certaines matières à supprimer font partie de modules ou de cursus : elles en seront retirées.")
VT_TEXTE(EcrMatiereJournalier, "journalier")
VT_TEXTE(EcrMatiereHebdo, "hebdomadaire")
inline const TChaineRessource Matieres_MaxHeures{"SupConstMh.2", "Max. d'heures"};

// Empty when no deletable subject has a contribution; otherwise a line
// break and the note that all of them, or some, leave their modules and
// cursus.
std::string NoteModulesCursus(size_t supprimables, size_t avecContributions);
// The same, counting the contributions of those subjects in the tables.
std::string NoteModulesCursusDe(const TCardinalDynArray& supprimables);

// The maximum-hours picker: row i is i places a day (daily) or i hours a
// week (weekly), from 0 to the whole day or the whole week.
uint32_t NombreLignesMaxHeures(bool journalier, uint32_t placesParJour, uint32_t placesParSemaine,
                               uint32_t placesParHeure);
// The maximum row i stores, in places of the day grid.
uint32_t PlacesDeLaLigneMaxHeures(bool journalier, uint32_t ligne, uint32_t placesParHeure);
// On the current grid.
uint32_t NombreLignesMaxHeuresGrille(bool journalier);
std::string TexteLigneMaxHeures(bool journalier, uint32_t ligne);
// Row i as the maximum of every subject given, each in its own transaction:
// the others go on after a refusal.
bool AffecterMaxHeuresAuxMatieres(const TCardinalDynArray& matieres, bool journalier, uint32_t ligne);

// The name of the user group the current subject's owner belongs to in the
// current profile; empty without a group.
std::string NomProfilProprietaireMatiere();

}  // namespace vt
