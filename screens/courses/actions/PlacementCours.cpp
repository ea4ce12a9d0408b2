/*
 * Changes the placement properties and the number of weeks of courses.
 * ChoisirProprietesPlacementCours works out what the dialog may offer, asks for confirmation and
 * passes the choice to ModifierProprietesPlacementCours, which filters the courses, makes one
 * service call and reports the result. ModifierProprietesPlacementFiche reaches the same change
 * with values already chosen. Both finish with the ApresAction hook unless sansConfirmation is
 * set. ModifierNombreSemainesCours stands apart: it marks the base modified and sorts the list
 * again, but shows no message.
 */
#include "screens/courses/actions/PlacementCours.h"

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/domaines/MobilitesCours.h"
#include "domain/services/TraitementsCours.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/actions/ProprietesCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "solver/screens/EcranPlacement.h"

namespace vt {

bool ChoisirProprietesPlacementDialogue(bool modifiable, uint8_t offertes, bool& fractionnable,
                                        TypeMobiliteCours& mobilite) {
  uint8_t niveau = uint8_t(mobilite);
  if (!EditerProprietesPlacement(modifiable, offertes, fractionnable, niveau)) return false;
  // Reached after validation only, so a cancelled dialog leaves the caller's mobility untouched.
  mobilite = TypeMobiliteCours(niveau);
  return true;
}

namespace {

bool Choisir(bool modifiable, uint8_t offertes, bool& fractionnable, TypeMobiliteCours& mobilite) {
  // An installed port replaces the real dialog; both take the same arguments and report their
  // choice through the same references.
  const auto& p = PortActionsCours().ChoisirProprietesPlacement;
  return p ? p(modifiable, offertes, fractionnable, mobilite)
           : ChoisirProprietesPlacementDialogue(modifiable, offertes, fractionnable, mobilite);
}

void ApresActionPlacement() {
  if (PortActionsCours().ApresAction) PortActionsCours().ApresAction();
}

}  // namespace

bool ModifierProprietesPlacementCours(const TCardinalDynArray& cours, bool fractionnable, TypeMobiliteCours mobilite) {
  if (cours.empty() || !XiCours) return false;
  TPositionXi position(XiCours);
  TCardinalDynArray selection;
  // Taken before the service call, so that the conclusion below works on the sheet's selection as
  // it stood before the change.
  SelectionnerCoursFicheTableau(selection);
  TCardinalDynArray soumis;
  for (uint32_t n : cours) {
    TypeCoursXi c{};
    // Courses that cannot be read, are closed to the user or are sons drop out without a message.
    // They are not in soumis, so the totals reported at the end leave them out as well.
    if (!TCours::Lire(n, c) || CoursFermeAUtilisateur(n) || Parente(c) == TypeParenteCours::CoursFils) continue;
    if (ProprietesPlacementModifiables(n, fractionnable, mobilite)) soumis.push_back(n);
  }
  // An empty submission skips the service and ends in the same message as a call that changed
  // nothing.
  const uint32_t faits = soumis.empty() ? 0 : ModifierProprietesPlacementTableauParService(soumis, fractionnable, mobilite);
  if (faits == 0) {
    std::string texte = SupAffCoursAucunCoursEtreModifie.Texte();
    // Fixed weeks need as many weeks as the course could take: say so.
    if (mobilite == TypeMobiliteCours::Determine) texte += "\r\n" + SupAffCoursVerifierRegleRendreCoursDetermine.Texte();
    InformerActionCours(texte);
    return false;
  }
  SignalerModificationBase();
  RetrierSurColonnes({CC_Fractionnement, CC_Mobile});
  ConclureModificationCours(selection, faits, uint32_t(soumis.size()), true, true, false);
  return true;
}

bool ModifierNombreSemainesCours(const TCardinalDynArray& cours, int32_t nombreSemaines) {
  if (cours.empty() || !XiCours) return false;
  TPositionXi position(XiCours);
  TCardinalDynArray ouverts;
  for (uint32_t n : cours)
    if (TCours::Existe(n) && !CoursFermeAUtilisateur(n)) ouverts.push_back(n);
  // The returned list being empty means that no course changed; the base is then not marked
  // modified and the list is not sorted again.
  if (ouverts.empty() || ModifierNombreSemainesAffiche(ouverts, nombreSemaines).empty()) return false;
  SignalerModificationBase();
  // Sorted again on the session-count column, which shows the number of
  // weeks, and on the head-count column.
  RetrierSurColonnes({CC_NbSeance, CC_Eff});
  return true;
}

bool ModifierProprietesPlacementFiche(bool sansConfirmation, bool fractionnable, TypeMobiliteCours mobilite) {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  RemplacerPeresParFils(cours, false);
  const bool fait = ModifierProprietesPlacementCours(cours, fractionnable, mobilite);
  // Runs whether or not a course changed, because the result is returned separately.
  if (!sansConfirmation) ApresActionPlacement();
  return fait;
}

bool ChoisirProprietesPlacementCours(bool sansConfirmation) {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  // These starting values serve when the selection is not exactly one course: the place kind may
  // change and all three mobilities are offered, leaving the per-course rules to
  // ModifierProprietesPlacementCours.
  bool modifiable = true, fractionnable = false;
  TypeMobiliteCours mobilite = TypeMobiliteCours::Determine;
  uint8_t offertes = BitMobilite(TypeMobiliteCours::Determine) | BitMobilite(TypeMobiliteCours::Mobile) |
                     BitMobilite(TypeMobiliteCours::Cumulable);
  if (cours.size() == 1) {
    const uint32_t n = cours[0];
    fractionnable = CoursEstFractionnable(n);
    mobilite = MobiliteCours(n);
    offertes = MobilitesAutorisees(n);
    // The place kind may change when the rules let the course take the
    // other one (a cumulable course turning fixed keeps mobile sessions).
    const TypeMobiliteCours garde =
        mobilite == TypeMobiliteCours::Cumulable ? TypeMobiliteCours::Mobile : mobilite;
    // The rules are asked about the opposite place kind. For a variable, cumulable course the
    // question is a fixed place with mobile sessions; for a fixed, cumulable course it is a
    // variable place with cumulable sessions.
    modifiable = ProprietesPlacementModifiables(n, !fractionnable, fractionnable ? garde : mobilite);
  }
  // The dialog still opens when just one of the two, mobility or place kind, can change. The test
  // must come before the current level is added below, as offertes can no longer be 0 after that.
  if (offertes == 0 && !modifiable) {
    InformerActionCours(SupAffCoursModificationPorprietesPlacementImpossible.Texte());
    return false;
  }
  // The dialog needs the level it shows among those offered.
  offertes |= BitMobilite(mobilite);
  if (!Choisir(modifiable, offertes, fractionnable, mobilite) || cours.empty()) return false;
  // Any answer but 6 abandons the change, and the return skips the ApresAction hook.
  if (!sansConfirmation && DemanderActionCours(SupAffCoursConfirmationChangerProprietesPlacement.Texte()) != 6)
    return false;
  const bool fait = ModifierProprietesPlacementCours(cours, fractionnable, mobilite);
  if (!sansConfirmation) ApresActionPlacement();
  return fait;
}

}  // namespace vt
