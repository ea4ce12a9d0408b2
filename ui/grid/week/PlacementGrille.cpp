/*
 * Carries a course from the marker dropped on a grid to the timetable: checks, question to the
 * user, service call, then refresh of the displays. DeposerCours chains ConfirmerDeplacement,
 * which settles the weeks and whether to force, and DeplacerCours, which applies them;
 * AjouterSeance and ModifierDuree follow the same pattern for a new session and a new duration.
 * They share the grid's move block, which names the course, and its course sheet. The block must
 * therefore be compared with the stored course before a move, and the grids take the course off
 * before showing the result.
 */
#include "ui/grid/week/PlacementGrille.h"

#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/CrochetsEcrans.h"
#include "foundation/services/Patience.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/grid/week/OutilsGrille.h"

namespace vt {

namespace {

using outils_grille::Annee;
using outils_grille::S;

using outils_grille::T;

using outils_grille::CRLF;

TypeEnsembleEtatCours EtatsVerrouilles(uint8_t bits) {
  TypeEnsembleEtatCours e;
  // Bit i stands for the state of value i, and bits from 5 up are ignored: 5, binary 101, gives
  // states 0 and 2.
  for (uint8_t i = 0; i < 5; ++i)
    if ((bits >> i) & 1) e.Inclure(TypeEtatCours(i));
  return e;
}

// Whether every week of w lies in e (an empty w does not).
bool Toutes(uint64_t w, uint64_t e) { return w && (w & ~e) == 0; }

// The displays that show courses, after the courses of the sheet changed.
void ActualiserAffichagesApresChangement(TGrilleZoom& g, bool rechargerListe) {
  // The list is read from the sheet, so the sheet must already hold the resulting course when this
  // is called; otherwise the displays would refresh the previous ones.
  const std::vector<uint32_t> fiche = CoursDeLaFiche(g.FicheCours);
  if (EcransFicheCours().ActualiserAffichagesCoursEnsemble)
    EcransFicheCours().ActualiserAffichagesCoursEnsemble(TCardinalDynArray(fiche.begin(), fiche.end()));
  for (TGrilleZoom* autre : GrillesAffichees())
    if (autre != &g) autre->ActualiserBlocsCours(fiche);
  g.ActualiserBlocsCours(fiche);
  ActualiserAffichageCourant();
  if (rechargerListe && PortsGrilleCours().ActualiserListeCourante) PortsGrilleCours().ActualiserListeCourante();
}

}  // namespace

// The text is built from at most one warning, the request to confirm and, if needed, the clause on
// the weeks. A simple course moved to a free place on 3 of its 10 weeks gets the split warning in
// the plural, then the clause with 3 weeks. The caller adds the question mark.
std::string TexteQuestionPlacement(const TQuestionPlacement& q) {
  std::string n1, n2;
  switch (q.Mode) {
    case 0: n1 = T(SupGrillPlacement), n2 = T(SupGrillCreationCoursEtPlacement); break;
    case 1: n1 = T(SupGrillPlacement), n2 = T(SupGrillCePlacement); break;
    case 2: n1 = T(SupGrillDeplacement), n2 = T(SupGrillCeDeplacement); break;
    default: break;
  }
  const bool partiel = q.SemainesTrouvees < q.SemainesCours;
  std::string m;
  // Only the first warning that applies is given: a lock hides the unplacing of other courses,
  // which hides the split.
  if (q.Verrouille) {
    m = T(SupConstAttentionCoursVerrouille) + CRLF;
  } else if (q.Occupe) {
    m = " " + T(SupGrillAttention) + " " + n1 + " " + T(SupGrillProvoquerDepositionnement) + CRLF + CRLF;
  } else if (partiel && q.SimpleDeplace) {
    m = " " + T(SupGrillAttention) + " " + n1 + " " +
        T(q.SemainesTrouvees == 1 ? SupGrillProvoquerFractionnementUneSeance
                                  : SupGrillProvoquerFractionnementPlusieursSeances) +
        CRLF + CRLF;
  }
  m += " " + T(SupGrillConfirmer) + " " + n2;
  // On all of the course's weeks, the week clause says only what is wrong
  // with the place: a course forced onto a place blocked (a resource
  // unavailable or busy), a holiday or a tolerated constraint is asked
  // about with that reason, not as if the place were free. Courses to be
  // unplaced have said so already.
  const bool raison = !q.Occupe && (q.Bloquant || q.Ferie || q.Tolere);
  if (!partiel && !raison) return m;
  std::string qualificatif;
  if (q.SemainesTrouvees == 1) {
    m += " " + T(SupGrillSurCette) + " " + T(SupConstSemaine2);
    // When several reasons hold, the strongest alone is named: blocked, then holiday, then
    // tolerated constraint.
    if (q.Bloquant) qualificatif = T(SupGrillSurBloquant);
    else if (q.Ferie) qualificatif = T(SupGrillSurFerie);
    else if (q.Tolere) qualificatif = T(SupGrillSurTolere);
    else if (q.PossibleOuFerie) qualificatif = T(SupGrillSurPossibleOuFerie);
  } else {
    m += " " + T(SupGrillSurLes) + " " + std::to_string(q.SemainesTrouvees) + " " + T(SupConstSemaines);
    if (q.Bloquant) qualificatif = T(SupGrillSurBloquants);
    else if (q.Ferie) qualificatif = T(SupGrillSurFeries);
    else if (q.Tolere) qualificatif = T(SupGrillSurTolere);
    else if (q.PossibleOuFerie) qualificatif = T(SupGrillSurPossiblesOuFeries);
    else qualificatif = T(SupGrillSurPossibles);
  }
  return m + " " + qualificatif;
}

std::string TexteEtapeDeplacement(const TEtapeDeplacement& e) {
  std::string m;
  if (e.Remplacement) return T(SupGrillEtapeRemplacer);
  if (e.AjoutSeance) m = T(SupGrillEtapeAjouterSeance);
  else if (e.CoursPlace && e.SurSaPlace) return {};
  else m = T(e.CoursPlace ? SupGrillEtapeDeplacer : SupGrillEtapePlacer);
  if (e.Possible) return m;
  m += CRLF + T(SupGrillEtapePlaceNonLibre);
  for (const std::string& r : e.Raisons) m += CRLF + r;
  if (e.MeilleurePlaceMontree) m += CRLF + T(SupGrillEtapeMeilleurePlace);
  return m;
}

bool TGrilleZoom::DeposerCours(uint32_t place) {
  TypeDomaineHebdomadaire w = ParametresTraitement().DomaineTraitement(true);
  const uint32_t cours = deplacement_ ? deplacement_->NumeroCours : 0;
  TypeCoursXi c{};
  // Mode 2 words the question as a move; a course that is unplaced, or whose place is outside the
  // week, is asked about as a placement.
  const uint8_t mode = TCours::Lire(cours, c) && c.place < ::vt::NombrePlaces() && EstPlace(c.etat) ? 2 : 1;
  bool forcer = false, depose = false;
  if (ConfirmerDeplacement(place, mode, forcer, w)) depose = DeplacerCours(place, w, forcer);
  // The sheet and the callback are refreshed after a refusal too, so that the screen leaves the
  // move in either case.
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
  if (SurPlacementEffectue) SurPlacementEffectue();
  return depose;
}

// Answers whether the move may go on and hands back two results: w cut to the weeks kept by the
// check, and forcer when the place itself stands in the way. Both may have changed even when the
// answer is false, so callers use them only after a yes.
bool TGrilleZoom::ConfirmerDeplacement(uint32_t place, uint8_t mode, bool& forcer, TypeDomaineHebdomadaire& w) {
  forcer = false;
  if (!deplacement_ || PlacesParJour() == 0) return false;
  TypeCoursXi c{};
  const uint32_t cours = deplacement_->NumeroCours;
  if (!TCours::Lire(cours, c) || c.duree == 0) return false;
  // Summed wide: a place near the top of the range must not wrap.
  if (uint64_t{place} + c.duree > ::vt::NombrePlaces()) return false;
  // Only a sheet whose courses are all protected is refused here; a partly protected one goes on
  // to the later checks.
  if (FicheCours && FicheCours->Cours.Nombre > 0 && FicheCours->NombreProteges == FicheCours->Cours.Nombre) {
    MessageGrille(T(SupGrillAccesProtegeAuCoursInterditChangerDePlace), T(SupConstPlacementImpossible), 3);
    return false;
  }
  if (!DroitModifierCours()) {
    MessageGrille(T(SupRessourceSuppressionImpossibleDroitUtilisateur), T(SupConstPlacementImpossible), 3);
    return false;
  }
  TCandidatPlace r{place, static_cast<int32_t>(c.duree), {}};
  bool occupe = false;
  const uint8_t code = deplacement_->Verifier(w, ParametresTraitement().DomaineTraitement(false), true, occupe, r);
  // The weeks left by the check replace the requested ones, and everything below, from the
  // question to the move, works on them.
  w = r.Semaines;
  switch (code) {
    case cvPossible: break;
    case cvOccupeVerrouille: MessageGrille(T(SupGrillPresenceCoursVerrOuProtege), "", 3); return false;
    case cvGroupeSature:
      MessageGrille(T(SupGrillPasAssezSallesLibresPourGroupe) + CRLF + T(SupGrillACettePlaceHorairePourPlacerCours),
                    T(SupConstPlacementImpossible), 3);
      return false;
    case cvAucuneSemaineCommune:
      MessageGrille(T(SupGrillPeriodeCoursNonCompriseDansFiltreTravail), T(SupConstPlacementImpossible), 0);
      return false;
    case cvSemainesVerrouillees: MessageGrille(T(SupGrillPeriodeCoursVerrouilleNonModifiable), "", 0); return false;
    // Any other code refuses without a message.
    default: return false;
  }
  TQuestionPlacement q;
  q.Mode = mode;
  const uint64_t semaines = S(w);
  if (const TDiagnostics* d = DiagnosticsCourants(); d && place < d->NombrePlaces()) {
    // Each reason must cover all the retained weeks: with weeks 3 and 4 retained and only 3
    // occupied, Bloquant stays false and does not lead to forcing.
    q.Ferie = Toutes(semaines, S(d->SemainesFeriees(place, 0)));
    q.Bloquant = Toutes(semaines, S(d->SemainesOccupees(place, 0)));
    q.Tolere = Toutes(semaines, S(d->SemainesContraintes(place, 0)));
    // One holiday among the weeks is enough here, unlike the reasons above, provided the user
    // allows holidays to be occupied.
    q.PossibleOuFerie = ParametresUtilisateur().OccupationJoursFeries() && (semaines & S(d->SemainesFeriees(place, 0)));
  }
  forcer = q.Ferie || q.Tolere || q.Bloquant;
  q.Verrouille = c.etat == uint8_t(TypeEtatCours::Impose);
  q.Occupe = occupe;
  q.SemainesTrouvees = std::popcount(semaines);
  q.SemainesCours = static_cast<int32_t>(c.nombreSemaines);
  q.SimpleDeplace = Parente(c) == TypeParenteCours::CoursSimple && c.place != place;
  std::string question = TexteQuestionPlacement(q) + " ?";
  // A yes that forces the course onto blocked weeks, unplaces other courses
  // or moves a locked one is not the planner's default: it is said what
  // stands in the way, and Enter refuses.
  const bool contrainte = forcer || occupe || q.Verrouille;
  if (contrainte) {
    const std::vector<std::string> raisons = RaisonsPlaceGrille(*deplacement_);
    if (!raisons.empty()) question += CRLF;
    for (const std::string& r : raisons) question += CRLF + r;
  }
  bool coche = false;
  // A partial placement also offers to reset the moved courses; the state of that box is passed on
  // whether the answer is yes or no.
  if (q.SemainesTrouvees < q.SemainesCours) {
    const bool oui = ConfirmerGrille(question, "", T(SupGrillReinitialiserCoursDeplaces), coche, false, contrainte);
    if (PortsGrilleCours().ReinitialiserCoursDeplaces) PortsGrilleCours().ReinitialiserCoursDeplaces(coche);
    return oui;
  }
  return ConfirmerGrille(question, "", "", coche, occupe, contrainte);
}

// Applies a confirmed move and refreshes every grid, whatever the outcome. It answers true only
// when the service returned a course, and only then is the base reported as modified.
bool TGrilleZoom::DeplacerCours(uint32_t place, const TypeDomaineHebdomadaire& semaines, bool forcer) {
  if (!deplacement_) return false;
  const uint32_t cours = deplacement_->NumeroCours;
  // The course is sought again: another screen or user may have changed it
  // since the block framed it, and the move must not apply to what it is now.
  if (!deplacement_->CoursInchange()) {
    MasquerBlocsDesGrilles();
    MasquerBlocs();
    // Taking the course off and putting it back makes the grids read its current state instead of
    // the one the block had framed.
    ActualiserCoursDansGrilles(cours, false, this);
    ActualiserCoursDansGrilles(cours, true, this);
    MessageGrille(T(SupGrillCoursModifieEntreTemps), T(SupConstPlacementImpossible), 3);
    return false;
  }
  // The duration is read before the blocks are hidden.
  const int32_t duree = deplacement_->DureeOrigine > 0 ? deplacement_->DureeOrigine : deplacement_->Duree();
  uint32_t resultat = 0;
  // PlacerCoursParService still reads the course number from the move block after this, so hiding
  // the blocks must leave that number in place.
  MasquerBlocsDesGrilles();
  MasquerBlocs();
  try {
    Patienter2(T(SupConstTraitementEnCours), [&] { resultat = PlacerCoursParService(place, duree, semaines, forcer); });
  } catch (...) {
    // The course is shown as it stands before the fault goes on.
    ActualiserCoursDansGrilles(cours, false, this);
    ActualiserCoursDansGrilles(cours, true, this);
    throw;
  }
  // Every grid takes the course off where it stood and shows what resulted.
  ActualiserCoursDansGrilles(cours, false, this);
  // The service may answer with another course number than the one moved; on failure the original
  // course is shown again.
  const uint32_t montre = resultat ? resultat : cours;
  ActualiserCoursDansGrilles(montre, true, this);
  if (FicheCours) FicheCours->ChargerCoursSurDomaine(montre, true, true, true, ParametresTraitement().DomaineTraitement(false));
  ActualiserAffichagesApresChangement(*this, true);
  if (!resultat) {
    // The failure is told after the displays are refreshed, so the user reads it in front of the
    // actual state.
    MessageGrille(T(SupGrillCoursNonPlace), T(SupConstPlacementImpossible), 3);
    return false;
  }
  SignalerModificationBase();
  return true;
}

uint32_t TGrilleZoom::PlacerCoursParService(uint32_t place, int32_t, const TypeDomaineHebdomadaire& semaines,
                                            bool forcer) {
  const uint32_t cours = deplacement_ ? deplacement_->NumeroCours : 0;
  if (!cours) return 0;
  const TParametresUtilisateur& u = ParametresUtilisateur();
  const uint32_t resultat = ModifierPlaceCoursParService(
      cours, place, TypeEtatCours(u.EtatPosition()), semaines, forcer, forcer, u.OccupationJoursFeries(),
      EtatsVerrouilles(u.OptionPlacement(true)), ParametresTraitement().DomaineTraitement(true));
  if (!resultat) return 0;
  // When the service puts another course in place of the one asked for, the selection has to
  // follow it, or it would keep naming the former number.
  if (resultat != cours && PortsGrilleCours().RemplacerCoursSelection)
    PortsGrilleCours().RemplacerCoursSelection(cours, resultat);
  TPositionXi position(XiCours);
  // The diagnostics of the grids are computed again for the resulting course, because cell colours
  // and later checks read them.
  DiagnostiquerCours(resultat, ParametresTraitement().DomaineTraitement(true), DiagnosticsCourants(), nullptr,
                     nullptr, false);
  return resultat;
}

void TGrilleZoom::ModifierDuree(bool parLeHaut) {
  // Each way out goes through this step, so that a refusal or a no also removes the resized block
  // and shows the sheet again.
  auto fin = [this] {
    MasquerBlocsDesGrilles();
    MasquerBlocs();
    if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
  };
  if (!deplacement_ || deplacement_->NombreCours() == 0) return fin();
  const std::vector<uint32_t> fiche = CoursDeLaFiche(FicheCours);
  if (FicheCours && FicheCours->Cours.Nombre > 0 && FicheCours->NombreProteges == FicheCours->Cours.Nombre) {
    MessageGrille(T(SupGrillLAccesProtegeAuCours), "", 3);
    return fin();
  }
  std::string m;
  TypeCoursXi c{};
  if (fiche.size() == 1 && TCours::Lire(fiche[0], c) && c.etat == uint8_t(TypeEtatCours::Impose))
    m = T(SupConstAttentionCoursVerrouille) + CRLF;
  bool coche = false;
  // Changing a locked course's duration overrides its lock: no is the default.
  if (!ConfirmerGrille(m + T(SupGrillNouvelleDureeCours), "", "", coche, false, !m.empty())) return fin();
  MasquerBlocsDesGrilles();
  // Course and duration are read from the move block here; MasquerBlocs itself is left to the
  // final step.
  uint32_t k = deplacement_->Cours(1);
  const int32_t duree = deplacement_->Duree();
  ActualiserCoursDansGrilles(k, false, this);
  // The previous interactive setting is kept and put back right after the service call.
  const bool interactif = DefinirPlacementInteractif(true);
  TCardinalDynArray dest;
  // The new duration goes to all the courses of the sheet, or to the block's course when the sheet
  // is empty; a duration of 0 or less calls no service and changes nothing.
  const TCardinalDynArray tableau = fiche.empty() ? TCardinalDynArray{k} : TCardinalDynArray(fiche.begin(), fiche.end());
  const uint32_t n = duree > 0 ? ModifierDureeTableauParService(tableau, static_cast<uint32_t>(duree), parLeHaut, true,
                                                               ParametresTraitement().DomaineTraitement(true), dest)
                               : 0;
  DefinirPlacementInteractif(interactif);
  // If the course no longer exists after the change, its single successor takes over; with several
  // results k is left as it was.
  if (n > 0 && dest.size() == 1 && !TCours::Existe(k)) k = dest[0];
  ActualiserCoursDansGrilles(k, true, this);
  if (n > 0) {
    DiagnostiquerCours(k, ParametresTraitement().DomaineTraitement(true), DiagnosticsCourants(), nullptr, nullptr,
                       false);
    if (FicheCours) FicheCours->ChargerCoursSurDomaine(k, true, true, true, ParametresTraitement().DomaineTraitement(false));
    // For a parent course, the first of its children shown in the grid is selected.
    if (TCours::EstPere(k)) {
      TCardinalDynArray fils;
      TCours::ListeFils(k, fils);
      for (uint32_t f : fils)
        if (CoursAffiche(f)) {
          SelectionnerCours(f, {}, nullptr);
          break;
        }
    }
    ActualiserAffichagesApresChangement(*this, false);
    SignalerModificationBase();
  }
  fin();
}

// Adds the weeks of the marker's row to the course and places it there. The course keeps its
// existing weeks, so this differs from a move, and the processing weeks become those of the row on
// success.
bool TGrilleZoom::AjouterSeance(uint32_t place) {
  if (!deplacement_ || deplacement_->NombreCours() == 0 || !deplacement_->Ligne()) return false;
  const uint32_t cours = deplacement_->Cours(1);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  const TypeDomaineHebdomadaire p = deplacement_->Ligne()->Semaines();
  // One week in common is enough to refuse: a course or sibling already on week 2 cannot get a
  // session on a row showing weeks 2 and 3.
  if (S(p) & S(SemainesCoursEtFreres(cours))) {
    MessageGrille(T(SupBlocShapeDeplacementImpossibleAjouterSeance), T(SupBlocShapeDeplacementImpossible), 3);
    return false;
  }
  // A mobile course may only be placed within its potential weeks: they grow too.
  const TypeDomaineHebdomadaire a = c.coursMobile ? p : TypeDomaineHebdomadaire{};
  bool forcer = false;
  TypeDomaineHebdomadaire w = p;
  if (!ConfirmerDeplacement(place, 1, forcer, w)) return false;
  // Checked after the question, since the course may have changed while the dialog was open.
  if (!deplacement_->CoursInchange()) {
    MasquerBlocsDesGrilles();
    MasquerBlocs();
    MessageGrille(T(SupGrillCoursModifieEntreTemps), T(SupConstPlacementImpossible), 3);
    return false;
  }
  // The imprint is taken before the service runs; comparing it afterwards is how a refusal is told
  // from a real change.
  const TEmpreinteCours avant = TEmpreinteCours::De(cours);
  MasquerBlocsDesGrilles();
  MasquerBlocs();
  const TParametresUtilisateur& u = ParametresUtilisateur();
  const TypeDomaineHebdomadaire traitement = ParametresTraitement().DomaineTraitement(true);
  const TypeEnsembleEtatCours verrouilles = EtatsVerrouilles(u.OptionPlacement(true));
  TCardinalDynArray dest;
  ActualiserCoursDansGrilles(cours, false, this);
  try {
    Patienter2(T(SupConstTraitementEnCours), [&] {
      ModifierDomainesTableauParService({cours}, a, {}, p, {}, false, 0, forcer, verrouilles, u.OccupationJoursFeries(),
                                        place, forcer, false, traitement, dest);
      TypeCoursXi r{};
      // If the weeks were added but the single resulting course is still unplaced, a second call
      // places it; an answer of 0 keeps the number already in dest.
      if (dest.size() == 1 && TCours::Lire(dest[0], r) &&
          (r.etat == uint8_t(TypeEtatCours::EnEchec) || r.etat == uint8_t(TypeEtatCours::APoser)))
        if (const uint32_t n = ModifierPlaceCoursParService(dest[0], place, TypeEtatCours(u.EtatPosition()), p, forcer,
                                                            forcer, u.OccupationJoursFeries(), verrouilles, traitement))
          dest[0] = n;
    });
  } catch (...) {
    ActualiserCoursDansGrilles(cours, true, this);
    throw;
  }
  // A course the service refused comes back as it was.
  dest.erase(std::remove_if(dest.begin(), dest.end(), [](uint32_t n) { return !TCours::Existe(n); }), dest.end());
  // Nothing was done when no course is left, or when the only one is the original with the same
  // imprint; the original plus a new course counts as done.
  const bool fait = !dest.empty() && !(dest.size() == 1 && dest[0] == cours && TEmpreinteCours::De(cours) == avant);
  // The course was taken off the grids earlier, so it must be listed again for them to show it.
  if (dest.empty()) dest.push_back(cours);
  for (uint32_t n : dest) ActualiserCoursDansGrilles(n, true, this);
  if (EcransFicheCours().ActualiserAffichagesCoursEnsemble) EcransFicheCours().ActualiserAffichagesCoursEnsemble(dest);
  if (!fait) {
    MessageGrille(T(SupGrillCoursNonPlace), T(SupConstPlacementImpossible), 3);
    ActualiserAffichageCourant();
    return false;
  }
  // The processing weeks follow the row, so the display settles on the weeks that just received
  // the session.
  ParametresTraitement().SemainesTraitement = p;
  SignalerModificationBase();
  ActualiserAffichageCourant();
  return true;
}

bool PlacesBloqueesDansFiche(const TypeFicheCours& fiche, uint32_t place, uint32_t duree, bool possible) {
  if (fiche.Cours.Nombre == 0 || !fiche.Rubriques) return false;
  TypeCoursXi c{};
  // Only the first course of the sheet is examined; a mobile course at a possible place is never
  // reported as blocked.
  if (!TCours::Lire(fiche.Cours.Bloc[0], c) || (c.coursMobile && possible)) return false;
  // Places past the week's end hold no course.
  const uint64_t fin = std::min<uint64_t>(uint64_t{place} + duree, ::vt::NombrePlaces());
  for (const TRubrique* r : fiche.ListeRubriques()) {
    // A rubric keeps its own places of locked and protected courses.
    if (!r || !r->Element || !r->AOccupations()) continue;
    // A single place found in either set, for any rubric of the sheet, is enough to answer true.
    for (uint64_t p = place; p < fin; ++p)
      if (PlaceDansOccupation(r->Occupations[3], static_cast<uint32_t>(p)) ||
          PlaceDansOccupation(r->Occupations[5], static_cast<uint32_t>(p)))
        return true;
  }
  return false;
}

}  // namespace vt
