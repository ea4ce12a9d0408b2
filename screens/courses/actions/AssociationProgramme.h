#pragma once
// A programme associated with a teaching service: a subject taught to a
// public (groups) by teachers. The programme service refuses a programme
// that already holds a service, and a service holds one programme per owner
// resource: the planner is asked whether the present association goes.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupAffCoursPublicVide, "Le service n'a pas de public : choisissez au moins une classe.")
VT_TEXTE(SupEditeModificationImpossible, "Modification impossible")
VT_TEXTE(SupAffCoursAssociationImpossibleLeServiceEstDejaassocie_SSSS,
         "Impossible d'associer le programme %s : le service %s est déjà associé au programme %s (%s).")
VT_TEXTE(SupAffCoursQuestionRemplacerProgrammeAssocie, "Voulez-vous remplacer le programme associé ?")
VT_TEXTE(SupAffCoursDesassociationImpossibleLeServiceEstDejaassocie_SSSS,
         "Impossible de retirer le service de %s : le service %s reste associé au programme %s (%s).")
VT_TEXTE(SupAffCoursAssociationImpossibleLeProgrammeEstDejaAssocie_SSSS,
         "Impossible d'associer %s au service %s : le programme %s est déjà associé à un autre service (%s).")
VT_TEXTE(SupAffCoursDesassociationImpossibleLeProgrammeEstDejaAssocie,
         "Voulez-vous retirer au programme le service auquel il est associé ?")
VT_TEXTE(SupAffCoursAssociationTotale_SSS, "Les séances de %s correspondent exactement au programme %s.")
VT_TEXTE(SupAffCoursAssociationTotalePlus_SSS, "Les séances de %s couvrent tout le programme %s et le dépassent.")
VT_TEXTE(SupAffCoursAssociationPartielle_DDSSS,
         "%d séance(s) sur les %d du programme ne trouvent pas de cours de %s (programme %s).")
VT_TEXTE(SupAffCoursAffectationReussie, "Association réussie")
VT_TEXTE(FicheSelectionAvecCocheEtDeploieAffectationPartielle, "Association partielle")

// How a call of the programme service ended: a refusal comes back raised.
enum class TypeIssueAppelProgramme : uint8_t { Succes, Echec, Leve };

// The programme service and the boxes; each unset entry uses the program's.
struct TPortAssociationProgramme {
  std::function<TypeIssueAppelProgramme(uint32_t programme, const TCardinalDynArray& publics,
                                        const TCardinalDynArray& professeurs, uint32_t matiere)>
      Associer;
  std::function<TypeIssueAppelProgramme(uint32_t programme)> Enlever;
  // A Yes/No box (true for Yes) and an information box, with their titles.
  std::function<bool(const std::string& texte, const std::string& titre)> Demander;
  std::function<void(const std::string& texte, const std::string& titre)> Informer;
};
TPortAssociationProgramme& PortAssociationProgramme();

// The sessions, week by week over the year, of the placed courses of the
// subject in which the resource takes part with exactly those groups.
int32_t NombreSeancesDuService(uint32_t matiere, uint32_t ressource, const TCardinalDynArray& publics);

// The programme given to the service of the subject, public and teachers;
// true when the service took it. The outcome is reported: whether the
// courses of the service give every session of the programme.
bool AssocierProgrammeAuService(uint32_t matiere, const TCardinalDynArray& publics,
                                const TCardinalDynArray& professeurs, uint32_t programme);

}  // namespace vt
