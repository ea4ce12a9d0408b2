/*
 * Holds the rules and wording for course states, without touching the database or the screen.
 * ActionsAutoriseesEtatCours gives the actions to offer for a state, while VerifierActionEtat
 * judges one action on one course and answers 0 or a refusal code. The text functions build the
 * question and the message around an action. The last functions map states to a display order and
 * back, and toggle a state in a set that must not become empty.
 */
#include "screens/courses/actions/ReglesEtatCours.h"

#include "data/cours/EnregistrementCours.h"

namespace vt {

namespace {
// One bit per action, at the position of its value: an action of value 2 gives 4. Masks of several
// actions are built by combining these.
uint8_t BitModificationEtat(TypeModificationEtatCours a) { return uint8_t(1u << a); }
}  // namespace

uint8_t ActionsAutoriseesEtatCours(TypeEtatCours etat, uint8_t optionUnSeul) {
  switch (etat) {
    case TypeEtatCours::EnEchec: return BitModificationEtat(MEC_Depositionner);
    case TypeEtatCours::Impose:
      // Unlocking is offered in every case; bit 2 of the option withdraws unplacing from a locked
      // course.
      return uint8_t(BitModificationEtat(MEC_Deverrouiller) | ((optionUnSeul & 2) ? 0 : BitModificationEtat(MEC_Depositionner)));
    case TypeEtatCours::Pose: return uint8_t(BitModificationEtat(MEC_Depositionner) | BitModificationEtat(MEC_Verrouiller));
    case TypeEtatCours::APoser: return BitModificationEtat(MEC_RendreNonPlacable);
    case TypeEtatCours::NonPlacable: return BitModificationEtat(MEC_RendrePlacable);
  }
  return 0;
}

uint8_t VerifierActionEtat(TypeModificationEtatCours action, const TypeCoursXi& c, bool droit, bool protege,
                           TypeEnsembleEtatCours verrous) {
  // The order decides which reason is given: a missing right hides a protection, and both hide a
  // refusal due to the state.
  if (!droit) return RefusDroit;
  if (protege) return RefusProtege;
  const TypeEtatCours e = Etat(c);
  switch (action) {
    case MEC_Depositionner:
      // A locked course can be unplaced unless the set of locking states contains Impose. The
      // refusal then names the lock, not the state.
      if (e == TypeEtatCours::Impose && verrous.Contient(TypeEtatCours::Impose)) return RefusVerrouille;
      return e == TypeEtatCours::Pose || e == TypeEtatCours::Impose || e == TypeEtatCours::EnEchec ? 0 : RefusEtat;
    case MEC_Verrouiller: return e == TypeEtatCours::Pose ? 0 : RefusEtat;
    case MEC_Deverrouiller: return e == TypeEtatCours::Impose ? 0 : RefusEtat;
    case MEC_RendreNonPlacable:
      // A failed course is accepted here, although ActionsAutoriseesEtatCours offers unplacing
      // alone for that state. The offer and the check are separate tables, so a change to one does
      // not carry over to the other.
      return e == TypeEtatCours::APoser || e == TypeEtatCours::EnEchec ? 0 : RefusEtat;
    case MEC_RendrePlacable: return e == TypeEtatCours::NonPlacable ? 0 : RefusEtat;
  }
  return RefusEtat;
}

uint8_t VerifierSuppression(const TypeCoursXi& c, bool droit, bool protege) {
  if (!droit) return RefusDroit;
  if (protege) return RefusProtege;
  // Unlike unplacing, deletion takes no set of locking states: a locked course is refused in all
  // cases.
  if (Etat(c) == TypeEtatCours::Impose) return RefusVerrouille;
  return 0;
}

std::string LibelleCoursAction(bool depuisFiche, uint32_t nombre) {
  // A count of 0 takes the singular wording, like 1.
  if (depuisFiche)
    return (nombre <= 1 ? SupAffCoursLeCoursSelectionne : SupAffCoursLesCoursSelectionnes).Texte();
  return (nombre <= 1 ? SupAffCoursLeCoursExtrait : SupConstLes_cours_extraits2).Texte();
}

std::string QuestionActionEtat(TypeModificationEtatCours action, const std::string& libelle, uint32_t nombre,
                               uint32_t verrouilles) {
  // Locked courses replace the usual question by a warning that does not use libelle. With 3
  // courses of which 2 are locked, the text starts with "2", the number locked.
  if (action == MEC_Depositionner && verrouilles > 0) {
    if (nombre == 1)
      return SupConstAttention_ce_cours_est_verrouille_9.Texte() + "\r\n" +
             SupAffCoursConfirmationDepositionCoursVerrouille.Texte();
    return std::to_string(verrouilles) + " " + SupConstAttention_plusieurs_cours_verrouille.Texte() + "\r\n" +
           SupAffCoursConfirmationDepositionCoursVerrouille.Texte();
  }
  // Indexed by the action's value, so the entries must stay in the order of the enumeration; the
  // table in MessageAucunChangement depends on the same order.
  static const TChaineRessource* cles[] = {&SupAffCoursConfirmationDeposition, &SupAffCoursConfirmerVerouiller,
                                           &SupAffCoursConfirmerDeverouiller, &SupAffCoursConfirmationNonPlacable,
                                           &SupAffCoursConfirmationPlacable};
  return cles[action]->Texte() + " " + libelle + " ?";
}

std::string MessageAucunChangement(TypeModificationEtatCours action, bool fauteDeDroit) {
  static const TChaineRessource* cles[] = {
      &SupAffCoursAucunCoursPouvoirEtreDepositionne, &SupAffCoursAucunCoursNePeutEtreVerouille,
      &SupAffCoursAucunCoursPeutEtreDeverouille, &SupAffCoursAucunCoursPouvoirEtreRenduNonPlacable,
      &SupAffCoursAucunCoursPouvoirEtreRenduPlacable};
  return cles[action]->Texte() + (fauteDeDroit ? " " + SupAffCoursSansDroitModifierCours.Texte() : std::string());
}

std::string LibelleEtatCours(uint8_t etat) {
  switch (TypeEtatCours(etat)) {
    case TypeEtatCours::EnEchec: return SupConstEn_echec_etat.Texte();
    case TypeEtatCours::Impose: return SupAffSelectionEtatsCoursALaMemePlace.Texte();
    case TypeEtatCours::Pose: return SupAffSelectionEtatsCoursPlace.Texte();
    case TypeEtatCours::APoser: return SupConstNon_place3.Texte();
    case TypeEtatCours::NonPlacable: return SupConstNon_placable3.Texte();
  }
  return {};
}

uint8_t OrdreEtatCours(uint8_t etat) {
  // Each rank from 1 to 5 appears once, which lets EtatCoursDeOrdre invert the table and leaves 0
  // for an unknown state.
  static constexpr uint8_t ordres[] = {3, 5, 1, 2, 4};
  // The top bit is dropped before the lookup: 0x83 becomes 3 and gives rank 2.
  etat &= 0x7F;
  return etat < 5 ? ordres[etat] : 0;
}

uint8_t EtatCoursDeOrdre(uint8_t ordre) {
  // Rank 5 is found at state 1. A rank the table lacks, such as 0 or 6, gives 5, one past the last
  // state.
  for (uint8_t e = 0; e < 5; ++e)
    if (OrdreEtatCours(e) == ordre) return e;
  return 5;
}

bool BasculerEtatChoisi(TypeEnsembleEtatCours& etats, TypeEtatCours etat) {
  if (!etats.Contient(etat)) {
    etats.Inclure(etat);
    return true;
  }
  // The removal is tried on a copy, so refusing to take out the last state leaves the caller's set
  // as it was. From a set of two states, the first removal succeeds and the second returns false.
  TypeEnsembleEtatCours reste = etats;
  reste.Exclure(etat);
  if (reste.EstVide()) return false;
  etats = reste;
  return true;
}

}  // namespace vt
