/*
 * Runs the solver for the course framed by a grid's moving block, then brings the screens in line
 * with what the search left. Preconditions and refusals come first, then the user's confirmation,
 * so a return before that point has changed nothing. The course and place are copied from the
 * block before the blocks are hidden. After the search the course sheet is reloaded first, then
 * the lists, grid rows, marker and frame that depend on it, and the outcome is announced last.
 */
#include "ui/grid/week/PlacerEtAmenager.h"

#include <QWidget>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/Sessions.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/CrochetsEcrans.h"
#include "solver/ports/PortsCalcul.h"
#include "solver/search/MondeRechercheBase.h"
#include "solver/search/Pilotes.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/grid/week/OutilsGrille.h"
#include "ui/grid/week/PlacementGrille.h"

namespace vt {

namespace {
using outils_grille::CRLF;
using outils_grille::T;

// The search's world over the open base, splitting fixed courses as the
// user chose.
struct TMondePlacerEtAmenager : TMondeRechercheBase {
  // Read once, when the world is built; since each run builds its own world, a changed setting
  // applies from the next run.
  TMondePlacerEtAmenager() { fractionnerFixes = ParametresUtilisateur().FractionnerFixes(); }
};
}  // namespace

VT_INSTANCE_STATIQUE(FabriqueFenetrePlacerEtAmenager, TFabriqueFenetrePlacerEtAmenager)

bool PlacerEtAmenagerCours(TGrilleZoom& g) {
  TBlocDeplacement* bloc = g.BlocDeplacement();
  TypeFicheCours* fiche = g.FicheCours;
  // These first exits return false without a message; the refusals further down each tell the user
  // why.
  if (!bloc || !fiche || ::vt::PlacesParJour() == 0) return false;
  uint32_t cours = bloc->NumeroCours;
  TypeCoursXi c{};
  if (!cours || !TCours::Lire(cours, c)) return false;
  const uint32_t place = bloc->Debut();
  // A block without a positive duration falls back to the course's own: block 0 and course 4 give
  // 4. Only the check for blocked places uses this value; the search receives the start place
  // alone.
  const int32_t duree = bloc->Duree() > 0 ? bloc->Duree() : static_cast<int32_t>(c.duree);

  // The search writes the courses itself, past the course service that
  // checks the user: refused here before anything is asked or moved.
  if (!ModificationCoursPermise()) {
    MessageGrille(T(EcrGrillModificationCoursInterdite), T(SupConstPlacementImpossible), 3);
    return false;
  }
  // Refused only when every course of the sheet is protected. The test on Nombre keeps an empty
  // sheet, where 0 equals 0, from being refused here.
  if (fiche->Cours.Nombre > 0 && fiche->NombreProteges == fiche->Cours.Nombre) {
    MessageGrille(T(SupGrillAccesProtegeAuCoursInterditChangerDePlace), T(SupConstPlacementImpossible), 3);
    return false;
  }
  if (fiche->NombreRessourcesProtegees > 0) {
    MessageGrille(T(SupGrillPresenceRessProtegeeDansCours), T(SupConstPlacementImpossible), 3);
    return false;
  }
  // The floor of 1 tests at least the start place and keeps a negative duration from becoming a
  // huge unsigned one.
  if (PlacesBloqueesDansFiche(*fiche, place, static_cast<uint32_t>(std::max(duree, 1)), g.PlacePossible(place))) {
    MessageGrille(T(SupGrillPresenceCoursVerrOuProtege), T(SupConstPlacementImpossible), 3);
    return false;
  }
  bool reinitialiser = false;
  // The search moves, and may unplace, courses already placed: no is the default.
  if (!ConfirmerGrille(T(SupGrillConfirmationPlacerEtAmenager) + CRLF + T(SupGrillConfirmationPlacerEtAmenager2),
                       T(SupConstPlacerEtAmenager), T(SupGrillReinitialiserCoursDeplaces), reinitialiser, false, true))
    return false;
  if (PortsGrilleCours().ReinitialiserCoursDeplaces) PortsGrilleCours().ReinitialiserCoursDeplaces(reinitialiser);

  MasquerBlocsDesGrilles();
  g.MasquerBlocs();
  // The same weeks serve the search and, afterwards, the best-place marker; the sheet is reloaded
  // on the domain obtained with false instead.
  const TypeDomaineHebdomadaire semaines = ParametresTraitement().DomaineTraitement(true);
  std::unique_ptr<IProgressionOptimiseur> fenetre =
      FabriqueFenetrePlacerEtAmenager() ? FabriqueFenetrePlacerEtAmenager()() : nullptr;
  // The progress object need not be a widget: the cast gives null for another kind, or for no
  // window, and nothing is shown.
  if (auto* w = dynamic_cast<QWidget*>(fenetre.get())) w->show();
  bool succes = false;
  {
    TMondePlacerEtAmenager monde;
    succes = RechercherSolutionCours(monde, fenetre.get(), cours, place, semaines);
  }
  // Without a window the run counts as not interrupted, so a failure is still announced.
  const bool interrompu = fenetre && fenetre->Interrompu();
  if (auto* w = dynamic_cast<QWidget*>(fenetre.get())) w->hide();

  // Every display follows what the search left, whether it placed or not.
  if (EcransFicheCours().ActualiserAffichagesCoursEnsemble)
    EcransFicheCours().ActualiserAffichagesCoursEnsemble(TCardinalDynArray{cours});
  ActualiserAffichageCourant();
  fiche->Initialiser(ParametresTraitement().DomaineTraitement(false));
  fiche->ChargerCoursSurDomaine(cours, true, true, true, ParametresTraitement().DomaineTraitement(false));
  // Read after the reload, so the second refresh covers the courses the sheet holds now.
  const std::vector<uint32_t> dansFiche = CoursDeLaFiche(fiche);
  if (EcransFicheCours().ActualiserAffichagesCoursEnsemble)
    EcransFicheCours().ActualiserAffichagesCoursEnsemble(TCardinalDynArray(dansFiche.begin(), dansFiche.end()));
  if (PortsGrilleCours().ActualiserListeCourante) PortsGrilleCours().ActualiserListeCourante();
  const std::vector<TGrilleZoom*> grilles = GrillesAffichees();
  for (TGrilleZoom* autre : grilles) autre->ActualiserLignes();
  // The grid may be outside the displayed ones; the test refreshes it here only if the loop did
  // not.
  if (std::find(grilles.begin(), grilles.end(), &g) == grilles.end()) g.ActualiserLignes();
  g.CalculerMeilleurePlace(cours, semaines);
  if (g.BlocMeilleurePlace()) g.BlocMeilleurePlace()->Afficher(cours);
  if (g.BlocDeplacement()) g.BlocDeplacement()->Afficher(cours, nullptr);
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();

  if (succes) {
    SignalerModificationBase();
    MessageGrille(T(SupGrillPlacementEffectueAvecSucces), T(SupConstPlacerEtAmenager), 0);
  } else if (!interrompu) {
    // An interrupted search that placed nothing ends silently, while a success is announced even
    // if the user interrupted.
    MessageGrille(T(SupGrillPasSolutionCoursPasPlace) + CRLF + T(SupGrillPasSolutionCoursPasPlace2),
                  T(SupConstPlacerEtAmenager), 3);
  }
  return succes;
}

}  // namespace vt
