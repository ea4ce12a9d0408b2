/*
 * Changes the duration or the grouping of courses through the services, then brings the course
 * list and the selection back in line with the base. Both paths collect course numbers, call the
 * service, and only when there is something to show signal the change, sort the list again and
 * conclude; otherwise the user is told nothing was modified. A duration change can make course
 * numbers vanish, so fathers are remembered before the call and put in place of the missing
 * courses after it. The interactive entry points ask their questions first and then use these same
 * paths.
 */
#include "screens/courses/actions/DureeRegroupementCours.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/text/Format.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/actions/FicheGroupementCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/Selecteurs.h"
#include "ui/lists/columns/TriCours.h"

namespace vt {

namespace {

// The change flags of the course list's two sort criteria: 2 for the first,
// 4 for the second, when it is one of the columns changed.
uint8_t CriteresTouches(std::initializer_list<uint8_t> colonnes) {
  const TypeEtatTriCours& e = EtatTriCours();
  uint8_t drapeaux = 0;
  // With the grouping column as first criterion only, the result is 2; as both criteria, 6; as
  // neither, 0, which makes Retrier leave the list alone.
  for (uint8_t c : colonnes) {
    if (c == e.Premier) drapeaux |= 2;
    if (c == e.Second) drapeaux |= 4;
  }
  return drapeaux;
}

void Retrier(uint8_t drapeaux) {
  if (drapeaux == 0) return;
  bool attente = true;
  TrierListeCours(attente, 2, true, true, false);
}

bool SemainesRencontrees(const TypeCoursXi& c, const TypeDomaineHebdomadaire& semaines) {
  const bool nonPose = Etat(c) == TypeEtatCours::EnEchec || Etat(c) == TypeEtatCours::APoser ||
                       Etat(c) == TypeEtatCours::NonPlacable;
  // An unplaced course is judged on the weeks it could take, any other on
  // the weeks it holds.
  const bool simpleOuFils = Parente(c) != TypeParenteCours::CoursPere;
  // Weeks are compared as bit masks, so one common week is enough: 0110 and 0100 meet, 0110 and
  // 1001 do not. A father is judged on the weeks it holds even when its state is an unplaced one.
  const uint64_t s = simpleOuFils && nonPose ? c.domainePotentiel.semaines.Semaines() : c.domaineCours.semaines.Semaines();
  return (s & semaines.Semaines()) != 0;
}

}  // namespace

// Call this before the service runs, while the courses still exist. The result is matched to the
// courses by position, so neither array may be reordered before the replacement.
TCardinalDynArray MemoriserPeresDesCours(const TCardinalDynArray& cours) {
  TCardinalDynArray peres;
  peres.reserve(cours.size());
  for (uint32_t c : cours) peres.push_back(TCours::NumeroCoursOuPere(c));
  return peres;
}

TCardinalDynArray MemoriserPeresDesCoursIndices(const TypeIndices& cours) {
  TCardinalDynArray tableau;
  IndicesVersTableau(cours, tableau);
  return MemoriserPeresDesCours(tableau);
}

void RemplacerCoursDisparusTableau(TCardinalDynArray& cours, const TCardinalDynArray& peres) {
  // Courses that still exist keep their number. A vanished one whose remembered father is 0 or
  // gone too stays as it is, and positions beyond the shorter array are left untouched.
  for (size_t i = 0; i < cours.size() && i < peres.size(); ++i)
    if (!TCours::Existe(cours[i]) && peres[i] && TCours::Existe(peres[i])) cours[i] = peres[i];
}

void RemplacerCoursDisparus(TypeIndices& cours, const TCardinalDynArray& peres) {
  TCardinalDynArray tableau;
  // The set must not have changed since its fathers were remembered: this second conversion has to
  // yield the same order for the positions to match.
  IndicesVersTableau(cours, tableau);
  RemplacerCoursDisparusTableau(tableau, peres);
  // Two sons of one father both vanished give the father once.
  std::sort(tableau.begin(), tableau.end());
  // Sons 12 and 13 of father 10, both gone, first give 10 twice; unique removes only neighbours,
  // hence the sort before it.
  tableau.erase(std::unique(tableau.begin(), tableau.end()), tableau.end());
  ReinitialiserIndices(cours);
  InitialiserIndicesDepuisTableau(cours, tableau);
}

bool ModifierDureeCours(bool autoriserSurIndisponibilite, TCardinalDynArray& cours, bool parLeHaut, uint32_t duree,
                        const TypeDomaineHebdomadaire& semaines) {
  if (cours.empty() || !XiCours) return false;
  // Two memories are kept because the caller's courses and the screen's selection can differ, and
  // each is repaired on its own after the service call.
  const TCardinalDynArray peresAppelant = MemoriserPeresDesCours(cours);
  TypeIndices selection;
  InitialiserIndices(selection);
  SelectionnerCoursFiche(selection);
  const TCardinalDynArray peresSelection = MemoriserPeresDesCoursIndices(selection);
  TPositionXi position(XiCours);
  TCardinalDynArray travail = cours;
  if (duree != 0) RemplacerPeresParFils(travail, true);
  TCardinalDynArray soumis;
  for (uint32_t n : travail) {
    TypeCoursXi c{};
    if (!TCours::Lire(n, c) || !SemainesRencontrees(c, semaines)) continue;
    const uint8_t code = TCours::VerifierModificationDuree(n, duree, parLeHaut, false, semaines.Semaines());
    // A course that can change on only part of the weeks is submitted too; any other code drops it
    // without stopping the rest.
    if (code == COC_Autorise || code == COC_PartieDesSemaines) soumis.push_back(n);
  }
  if (soumis.empty()) {
    InformerActionCours(SupAffCoursAucunCoursEtreModifie.Texte());
    return false;
  }
  TCardinalDynArray dest;
  const uint32_t faits =
      ModifierDureeTableauParService(soumis, duree, parLeHaut, autoriserSurIndisponibilite, semaines, dest);
  if (faits > 0 || autoriserSurIndisponibilite) {
    SignalerModificationBase();
    // A duration moves the course in any sort: both criteria, the rows kept.
    bool attente = true;
    TrierListeCours(attente, 2, true, false, false);
    RemplacerCoursDisparus(selection, peresSelection);
    // The total handed over counts the courses after fathers became sons, including those the
    // check dropped: 5 courses with 3 submitted and changed give 3 out of 5.
    if (!autoriserSurIndisponibilite)
      ConclureModificationCoursIndices(selection, faits, uint32_t(travail.size()), true, false);
    RemplacerCoursDisparusTableau(cours, peresAppelant);
  } else {
    InformerActionCours(SupAffCoursAucunCoursEtreModifie.Texte());
  }
  return true;
}

bool ChoisirDureeCours(const QWidget* ancre, bool sansConfirmation) {
  int32_t ligne = -1;
  const auto& choisir = PortActionsCours().ChoisirDuree;
  // The row starts at -1, so a picker that is validated without setting a row counts as a cancel.
  if (!(choisir ? choisir(ancre, ligne) : SelectionnerDuree(ancre, ligne)) || ligne < 0) return false;
  std::string question = SupAffCoursConfirmationChangerDuree.Texte();
  AjouterTexteSemainesActives(question);
  // 6 is the Yes answer; any other reply leaves the courses unchanged.
  if (!sansConfirmation && DemanderActionCours(question) != 6) return false;
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  RemplacerPeresParFils(cours, true);
  // Rows count from 0: row r is a length of r + 1 places.
  const bool fait = ModifierDureeCours(false, cours, false, uint32_t(ligne) + 1, SemainesTraitementActions());
  if (!sansConfirmation && PortActionsCours().ApresAction) PortActionsCours().ApresAction();
  return fait;
}

bool ModifierRegroupementCours(const TypeIndices& cours, uint32_t regroupement) {
  if (cours.Nombre == 0 || !XiCours) return false;
  TCardinalDynArray selection;
  SelectionnerCoursFicheTableau(selection);
  TCardinalDynArray tableau;
  IndicesVersTableau(cours, tableau);
  uint32_t faits = 0;
  ModifierRegroupementTableauParService(tableau, regroupement, faits);
  if (faits > 0) {
    SignalerModificationBase();
    Retrier(CriteresTouches({CC_Regroupement}));
    ConclureModificationCours(selection, faits, cours.Nombre, true, true, false);
  } else {
    InformerActionCours(SupAffCoursAucunCoursEtreModifie.Texte());
  }
  return true;
}

uint32_t RegroupementDeNom(const std::string& nom) {
  if (nom.empty() || !XiRegroupementCours) return 0;
  // The same shortened key serves the search and the creation, so a new grouping is created under
  // the very name that was looked for.
  const TypeChaineCourte8 cle = TypeChaineCourte8::De(nom);
  if (AllerARegroupementCoursDeNom(cle)) return XiArticleCourant(XiRegroupementCours);
  uint32_t cree = 0;
  try {
    IPtr<IServiceRegroupementCours> service = ServiceRegroupementCours();
    if (!service) return 0;
    if (!EstSucces(service->Creer(cle.Texte(), cree).get())) return 0;
  } catch (Exception&) {
    // Refused, or no grouping service in this program: nothing is grouped.
    return 0;
  }
  // A number returned by the service counts only if its record can then be read from the base.
  return cree && XiLire(XiRegroupementCours, cree) ? cree : 0;
}

bool GrouperCoursFiche() {
  std::string nom;
  // A false return is a cancel, whereas an empty name that was validated asks for the grouping to
  // be removed.
  if (!SaisirGroupementCours(nom)) return false;
  const std::string question = nom.empty() ? EcrCoursConfirmerEnleverRegroupement.Texte()
                                           : Format(EcrCoursConfirmerChangerRegroupement.Texte(), {nom});
  // Taking the grouping away loses it: no is that question's default.
  if ((nom.empty() ? DemanderPerteActionCours(question) : DemanderActionCours(question)) != 6) return false;
  uint32_t regroupement = 0;
  if (!nom.empty()) {
    regroupement = RegroupementDeNom(nom);
    // 0 means removal to ModifierRegroupementCours, so a grouping that could not be made has to
    // stop here; going on would ungroup the courses instead.
    if (regroupement == 0) {
      InformerActionCours(SupAffCoursAucunCoursEtreModifie.Texte());
      return false;
    }
  }
  TypeIndices cours;
  InitialiserIndices(cours);
  SelectionnerCoursFiche(cours);
  // True means that selected courses were submitted, even if the service changed none of them.
  return ModifierRegroupementCours(cours, regroupement);
}

}  // namespace vt
