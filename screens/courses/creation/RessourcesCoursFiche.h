#pragma once
// Resources added to, or put in place of a resource of, the courses of the
// course sheet: the courses protected against the user are counted and left
// to the service's refusal, a change where every course is protected is
// refused with its message, and the user confirms before the course service
// changes the courses in one array call.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

namespace ecrcreat {
VT_TEXTE(SupEditeModificationNonAutorise, "Modification non autorisée")
VT_TEXTE(SupEditeAccesProtege, "Vous n'avez pas accès à ce cours.")
VT_TEXTE(SupEditeAccesProtegePourSalleEtCours, "Vous n'avez accès ni à cette salle ni à ce cours.")
VT_TEXTE(SupEditeAccesProtegeEtPasDroitSallesDesCoursProteges,
         "Ce cours est protégé et vous n'avez pas le droit de modifier les salles des cours protégés.")
VT_TEXTE(SupEditeAccesProteges, "Vous n'avez accès à aucun de ces cours.")
VT_TEXTE(SupEditeAccesProtegePourSalleEtCourss, "Vous n'avez accès ni à cette salle ni à ces cours.")
VT_TEXTE(SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges,
         "Ces cours sont protégés et vous n'avez pas le droit de modifier les salles des cours protégés.")
VT_TEXTE(SupEditeAccesProtegesPourCertainsCours, "Certains cours sont protégés et ne seront pas modifiés.")
VT_TEXTE(SupEditeAjouterRessourcesSelectionnees, "ajouter les ressources choisies à la sélection ?")
inline const TChaineRessource Ressources_VoulezVous{"SupConstVoulez-vous2", "Voulez-vous"};
inline const TChaineRessource Ressources_Remplacer{"SupConstRemplacer_la_ressource_de3", "remplacer la ressource de"};
inline const TChaineRessource Ressources_Ajouter{"SupConstAjouter_la_ressource_à4", "ajouter la ressource à"};
inline const TChaineRessource Ressources_LaSelection{"SupConstLa_sélection_?4", "la sélection ?"};
}  // namespace ecrcreat

// The course service's replacement over an array of courses: the courses it
// answered in dest; the program's calls the course wrapper on the
// processing weeks.
using TRemplacementRessources =
    std::function<bool(const TCardinalDynArray& cours, uint32_t ancienne, const TCardinalDynArray& nouvelles,
                       bool partielle, TCardinalDynArray& dest)>;
TRemplacementRessources& RemplacementRessources();

// 0 nothing done (refused or declined), 1 done without change, 2 changed.
// The resource replaced is the editing context's (none: an addition).
int32_t ConfirmerRessourcesCours(const TCardinalDynArray& cours, const TCardinalDynArray& ressources, bool partielle,
                                 bool ajout);
// The course sheet's list of a kind (1 teacher .. 6 room) activated: the
// resources chosen in the list (one when replacing the row's resource),
// then the confirmation above on the sheet's courses. With one course, an
// unplaced course takes the resource on part of its weeks.
int32_t ChoisirRessourcesCours(uint8_t categorie, uint32_t remplacee);

// The question asked before the change (empty when refused), and the
// message of a refusal.
struct TypeQuestionRessources {
  uint32_t Proteges = 0;
  std::string Refus;
  std::string Question;
};
TypeQuestionRessources QuestionRessourcesCours(const TCardinalDynArray& cours, const TCardinalDynArray& ressources,
                                               bool ajout);

}  // namespace vt
