/*
 * Applies the state changes (unplace, lock, unlock, placeable or not) and the deletion of courses
 * through array calls to the course service. The confirming functions gather the courses, put the
 * question and hand the set to the executing functions, which can also be called directly. Those
 * check each course on the client, submit the accepted ones and, once something changed, signal
 * the base as modified before concluding on the sheet's selection. Questions, messages, rights and
 * the closed-course test go through PortActionsCours when its entry is filled, otherwise through
 * the program's own functions.
 */
#include "screens/courses/actions/ActionsEtatCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/protection/SupProtectionCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/actions/DureeRegroupementCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/selection/Confirmation.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt {

namespace {

int32_t Demander(const std::string& question) {
  // The port is read at each call, so an entry filled later takes effect at once.
  const auto& p = PortActionsCours().Demander;
  return p ? p(question) : DemanderConfirmation(question);
}

// A deletion's question: No is its default.
int32_t DemanderSuppressionCours(const std::string& question) {
  // An installed entry receives only the text, so the No default exists in the fallback alone.
  const auto& p = PortActionsCours().Demander;
  return p ? p(question) : DemanderSuppression(question);
}

void Informer(const std::string& texte) {
  if (PortActionsCours().Informer) PortActionsCours().Informer(texte);
  else AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
}

bool DroitModifier() {
  const auto& p = PortActionsCours().DroitModifier;
  return p ? p() : DroitModifierCours();
}

bool DroitSupprimer() {
  const auto& p = PortActionsCours().DroitSupprimer;
  return p ? p() : DroitSupprimerCours();
}

void ApresAction() {
  if (PortActionsCours().ApresAction) PortActionsCours().ApresAction();
  else AfficherFicheCours(true);
}

TypeEnsembleEtatCours EnsembleEtats(uint8_t octet) {
  TypeEnsembleEtatCours e;
  // Bit i stands for the state of value i, and bits above 4 are ignored: 5 (binary 101) gives
  // states 0 and 2.
  for (uint8_t i = 0; i < 5; ++i)
    if (octet & (1u << i)) e.Inclure(TypeEtatCours(i));
  return e;
}

// The logged-in user owns the course's protection (a course nobody owns is
// no one's).
bool ProprietaireDuCours(const TypeCoursXi& c) {
  TypeReferenceUtilisateur proprietaire = c.proprietaire;
  const uint32_t utilisateur = NumeroUtilisateurCourant();
  // The test against zero keeps a course without owner from matching when no user number is known.
  return utilisateur != 0 && proprietaire.Numero() == utilisateur;
}

// The courses of the action: the sheet's selection, or the extracted
// courses the list shows.
TypeIndices CoursConcernes(bool depuisFiche) {
  TypeIndices cours;
  InitialiserIndices(cours);
  if (depuisFiche) SelectionnerCoursFiche(cours);
  else CoursExtraitsAffiches(cours);
  return cours;
}

}  // namespace

bool AucunCoursConcerne(const TypeIndices& cours) {
  if (cours.Nombre != 0) return false;
  // Asked about no course, the planner would answer for nothing and then
  // see nothing happen: they are told first, as the sheet's other entries do.
  Informer(SupAffDomaineAucunCoursAModifier.Texte());
  return true;
}

int32_t DemanderActionCours(const std::string& question, const std::string& titre) {
  // The title reaches the program's confirmation only; the port entry has no parameter for it.
  const auto& p = PortActionsCours().Demander;
  return p ? p(question) : DemanderConfirmation(question, {}, false, titre);
}
int32_t DemanderPerteActionCours(const std::string& question) { return DemanderSuppressionCours(question); }
void InformerActionCours(const std::string& texte) { Informer(texte); }
TypeDomaineHebdomadaire SemainesTraitementActions() { return ParametresTraitement().DomaineTraitement(false); }

bool DroitCreerActionCours() {
  const auto& p = PortActionsCours().DroitCreer;
  return p ? p() : DroitCreerCours();
}

bool CoursFermeAUtilisateur(uint32_t cours) {
  const auto& p = PortActionsCours().CoursFerme;
  return p ? p(cours) : CoursProtege(cours);
}

VT_INSTANCE_STATIQUE(PortActionsCours, TPortActionsCours)

bool ExecuterActionEtat(TypeModificationEtatCours action, const TypeIndices& donnes, TypeEnsembleEtatCours verrous) {
  // An empty set or an unopened course table ends here without a message; ConfirmerActionEtat has
  // already told the user about the empty case.
  if (donnes.Nombre == 0 || !XiCours) return false;
  if (action == MEC_Depositionner) MasquerBlocsDesGrilles();
  TypeIndices cours;
  InitialiserIndices(cours);
  // The sons replace their fathers in this copy, so the caller's set stays as given.
  CopierIndices(donnes, cours);
  RemplacerPeresParFilsIndices(cours, true);
  TPositionXi position(XiCours);
  TypeIndices selection;
  InitialiserIndices(selection);
  // The display is concluded on the sheet's selection, which may differ from the treated courses
  // when these come from the list.
  SelectionnerCoursFiche(selection);
  // A service call may split a course over its weeks: the selection then
  // falls back on the remembered fathers (locking changes no weeks).
  const bool verrouillage = action == MEC_Verrouiller || action == MEC_Deverrouiller;
  const TCardinalDynArray peres = verrouillage ? TCardinalDynArray{} : MemoriserPeresDesCoursIndices(selection);

  const TParametresUtilisateur& p = ParametresUtilisateur();
  // The caller's value is overwritten for unplacing. The option depends on whether one course
  // remains after the expansion: a single father with three sons counts as three.
  if (action == MEC_Depositionner) verrous = EnsembleEtats(p.OptionPlacement(cours.Nombre == 1));
  const bool droit = DroitModifier();
  TCardinalDynArray soumis;
  bool fauteDeDroit = false;
  for (uint32_t i = 1; i <= cours.Nombre; ++i) {
    const uint32_t n = IndiceA(cours, i);
    TypeCoursXi c;
    // A course that can no longer be read is not submitted, yet it still counts in cours.Nombre
    // for the final report.
    if (!XiLireDans(XiCours, n, &c)) continue;
    const uint8_t refus = VerifierActionEtat(action, c, droit, CoursFermeAUtilisateur(n), verrous);
    if (refus == 0) soumis.push_back(n);
    // Only a refusal for lack of right is remembered, because it changes the message shown when
    // nothing was done.
    fauteDeDroit = fauteDeDroit || refus == RefusDroit;
  }
  uint32_t faits = 0;
  if (!soumis.empty()) {
    TCardinalDynArray dest;
    // The first three calls return their count; the lock pair hands it back through faits.
    switch (action) {
      case MEC_Depositionner: faits = DepositionnerTableauParService(soumis, verrous, SemainesTraitementActions(), dest); break;
      case MEC_RendreNonPlacable: faits = RendreNonPlacableTableauParService(soumis, dest); break;
      case MEC_RendrePlacable: faits = RendrePlacableTableauParService(soumis, dest); break;
      case MEC_Verrouiller: VerrouillerTableauParService(soumis, faits); break;
      case MEC_Deverrouiller: DeverrouillerTableauParService(soumis, faits); break;
    }
  }
  // Reached both when every course was refused here and when the service changed none, since faits
  // starts at zero.
  if (faits == 0) {
    Informer(MessageAucunChangement(action, fauteDeDroit));
    return false;
  }
  SignalerModificationBase();
  // Must come before the conclusion, so that the selection no longer names courses the service has
  // replaced.
  if (!verrouillage) RemplacerCoursDisparus(selection, peres);
  // The total includes the refused courses: five after expansion, two of them refused and three
  // done, is reported as 3 out of 5.
  ConclureModificationCoursIndices(selection, faits, cours.Nombre, true, false);
  return true;
}

bool ConfirmerActionEtat(TypeModificationEtatCours action, bool depuisFiche, bool sansConfirmation) {
  const TypeIndices cours = CoursConcernes(depuisFiche);
  if (AucunCoursConcerne(cours)) return false;
  if (!sansConfirmation) {
    uint32_t verrouilles = 0;
    if (action == MEC_Depositionner && XiCours) {
      TypeIndices fils;
      InitialiserIndices(fils);
      CopierIndices(cours, fils);
      // Locks are counted on the sons, whereas the question's course count keeps fathers whole:
      // one father with three locked sons gives 1 and 3.
      RemplacerPeresParFilsIndices(fils, true);
      TypeCoursXi c;
      for (uint32_t i = 1; i <= fils.Nombre; ++i)
        if (XiLireDans(XiCours, IndiceA(fils, i), &c) && Etat(c) == TypeEtatCours::Impose) ++verrouilles;
    }
    const std::string question =
        QuestionActionEtat(action, LibelleCoursAction(depuisFiche, cours.Nombre), cours.Nombre, verrouilles);
    // Unplacing loses the courses' places: no is its default.
    const int32_t reponse = action == MEC_Depositionner ? DemanderSuppressionCours(question) : Demander(question);
    if (reponse != BD_ReponseOui) return false;
  }
  // The unexpanded set is passed on, as ExecuterActionEtat does its own expansion.
  const bool fait = ExecuterActionEtat(action, cours);
  // Runs after any accepted question, even when the action changed nothing.
  if (!sansConfirmation) ApresAction();
  return fait;
}

bool SupprimerCours(bool sansConfirmation, const TypeIndices& donnes, const TypeDomaineHebdomadaire& semaines) {
  (void)sansConfirmation;
  if (donnes.Nombre == 0 || !XiCours) return false;
  TPositionXi position(XiCours);
  TCardinalDynArray selection;
  // Read before the deletion, while the selected courses still exist.
  SelectionnerCoursFicheTableau(selection);
  const bool droit = DroitSupprimer();
  // These totals are weights, a father counting as many as its sons. A plain course and a father
  // of three make a total of 4; if the father is refused, refuses is 3.
  uint32_t total = 0, refuses = 0, poidsSoumis = 0;
  bool fauteDeDroit = false;
  TCardinalDynArray soumis;
  for (uint32_t i = 1; i <= donnes.Nombre; ++i) {
    const uint32_t n = IndiceA(donnes, i);
    TypeCoursXi c;
    uint32_t poids = 1;
    // An unreadable course counts as one asked for and one refused, so the outcome cannot pass for
    // complete.
    if (!XiLireDans(XiCours, n, &c)) {
      ++total;
      ++refuses;
      continue;
    }
    if (Parente(c) == TypeParenteCours::CoursPere) {
      TCardinalDynArray fils;
      TCours::ListeFils(n, fils);
      // A father without sons still weighs 1; otherwise it would vanish from the totals.
      poids = uint32_t(std::max<size_t>(1, fils.size()));
    }
    total += poids;
    // The owner of a course's protection may delete it without the right;
    // a course that is nobody's, or another's, is not deleted without it.
    if (const uint8_t refus = VerifierSuppression(c, droit || ProprietaireDuCours(c), CoursFermeAUtilisateur(n))) {
      refuses += poids;
      fauteDeDroit = fauteDeDroit || refus == RefusDroit;
    } else {
      // A father is submitted under its own number here, unlike in ExecuterActionEtat, which sends
      // the sons.
      soumis.push_back(n);
      poidsSoumis += poids;
    }
  }
  uint32_t echecs = 0;
  // A partial failure names its failed courses; a call the service raised
  // or refused as a whole names none and deleted none of the courses it was
  // given: they count as not done, never as deleted.
  if (!soumis.empty() &&
      !SupprimerTableauCoursParService(soumis, semaines,
                                       EnsembleEtats(ParametresUtilisateur().OptionPlacement(soumis.size() == 1)),
                                       echecs) &&
      echecs == 0)
    echecs = poidsSoumis;
  // The cap keeps total - nonFaits from wrapping round, both being unsigned. With a total of 4, 3
  // refused and 1 failed, nothing was deleted.
  const uint32_t nonFaits = std::min(total, echecs + refuses);
  if (nonFaits == total) {
    // The planner learns why when the right held courses back.
    Informer(SupConstAucun_cours_na_pu_etre_supprime_10.Texte() +
             (fauteDeDroit ? " " + SupAffCoursSansDroitSupprimerCours.Texte() : std::string()));
    return false;
  }
  SignalerModificationBase();
  ConclureModificationCours(selection, total - nonFaits, total, true, false, true);
  return true;
}

bool ConfirmerSuppressionCours(bool sansConfirmation, bool surPeriodeActive, bool seances) {
  const TypeIndices cours = CoursConcernes(true);
  if (AucunCoursConcerne(cours)) return false;
  // A single locked course is stopped before the question; with several, each one goes through the
  // check in SupprimerCours.
  if (cours.Nombre == 1 && XiCours) {
    TypeCoursXi c;
    if (XiLireDans(XiCours, IndiceA(cours, 1), &c) && Etat(c) == TypeEtatCours::Impose) {
      Informer(SupAffCoursSuppressionCoursVerrouilleImpossible.Texte());
      return false;
    }
  }
  if (!sansConfirmation) {
    const TChaineRessource& libelle = surPeriodeActive ? SupAffCoursLesCoursSelectionnesSurPeriodeActive
                                      : seances        ? SupAffCoursLesSeancesSelectionnes
                                                       : SupAffCoursLesCoursSelectionnes;
    if (DemanderSuppressionCours(SupConstVoulez_vous_supprimer3.Texte() + " " + libelle.Texte() + "?") !=
        BD_ReponseOui)
      return false;
  }
  // All weeks unless the deletion is limited to the active period or to sessions.
  TypeDomaineHebdomadaire semaines = DomainePlein;
  if (surPeriodeActive || seances) {
    semaines = SemainesTraitementActions();
    // An empty processing domain falls back on the weeks the user has selected.
    if (semaines.EstVide()) semaines = ParametresUtilisateur().SemainesSelectionnees();
  }
  const bool fait = SupprimerCours(sansConfirmation, cours, semaines);
  if (!sansConfirmation) ApresAction();
  return fait;
}

}  // namespace vt
