/*
 * Runs the load tests that act on the whole program: asking for exclusive mode and giving it up,
 * placing the created courses, and showing displays drawn at random. Each Executer first calls its
 * base class, does nothing more when executer is false, and otherwise works inside
 * ExecuterDansCadre, which hands it the final state to fill by reference. The program is reached
 * through free functions and optional ports. A mode change may take effect later than its request,
 * so those tests pump messages in Attendre and then read the state again.
 */
#include "diagnostics/loadtests/rules/TestsChargeParticuliers.h"

#include <algorithm>

#include "data/commun/TablesLiens.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"
#include "diagnostics/loadtests/rules/PortsTestsCharge.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Aleatoire.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// Waits until the condition holds, the user asks to stop or five minutes
// pass, letting the events through at every turn.
void Attendre(ITesteurDeCharge& testeur, const std::function<bool()>& condition) {
  const uint32_t debut = CompteurTestsCharge();
  // The unsigned difference stays right when the counter wraps: from 4294967290 to 10 it gives 16.
  // Nothing tells the caller which of the three ends was met, so callers test the condition again.
  while (!condition() && !testeur.ArretDemande() && CompteurTestsCharge() - debut < AttenteMaxTestsCharge)
    TraiterMessagesTestsCharge();
}

}  // namespace

bool TTestDeChargePassageModeExclusif::Executer(bool executer) {
  if (!TTestDeCharge::Executer(executer) || !executer) return true;
  return ExecuterDansCadre(
      [this](uint8_t& etat) {
        // The error is set before the request, so that a refusal can simply return.
        etat = ETC_Erreur;
        if (!DemanderModeExclusifTestsCharge(true)) return;
        etat = ETC_Reussi;
        if (EtatAccesTestsCharge(0) && !EtatAccesTestsCharge(1)) {
          Tracer("!!Attente Passage en exclusif effectif");
          Attendre(Testeur(), [] { return EtatAccesTestsCharge(1); });
          // Read again because the wait may have ended on the time limit or on a stop. Either one
          // costs only a warning, as the request itself was accepted.
          if (!EtatAccesTestsCharge(1)) {
            Tracer("??BOF :Passage en exclusif pas effectif au bout de 5 minutes ");
            etat = ETC_Avertissement;
          }
          if (Testeur().ArretDemande()) {
            Tracer("??BOF :Demande arrêt par utilisateur ");
            etat = ETC_Avertissement;
          }
        }
      },
      true);
}

bool TTestDeChargeQuitterModeExclusif::Executer(bool executer) {
  if (!TTestDeCharge::Executer(executer) || !executer) return true;
  return ExecuterDansCadre(
      [this](uint8_t& etat) {
        etat = ETC_Reussi;
        // Outside exclusive mode there is nothing to leave, and the test succeeds.
        if (!EtatAccesTestsCharge(1)) return;
        if (!DemanderModeExclusifTestsCharge(false)) {
          etat = ETC_Erreur;
          return;
        }
        // Taken once, right after the request: it decides below whether a wait is needed and which
        // trace announces it.
        const bool chargee = BaseChargeeTestsCharge();
        if (EtatAccesTestsCharge(1)) {
          Tracer("??BOF : Encore en exclusif");
          etat = ETC_Avertissement;
        }
        // Consultation found right after the request is an error that ends the test; met only
        // after the wait, further down, it is a warning.
        if (EtatAccesTestsCharge(2)) {
          Tracer("??NOK : En consult");
          etat = ETC_Erreur;
          return;
        }
        // Nothing is left to wait for; a warning set above for a mode still exclusive is kept.
        if (chargee && EtatAccesTestsCharge(3)) return;
        if (!chargee) Tracer("!!Attente Base chargee ");
        if (!EtatAccesTestsCharge(3)) Tracer("!!Attente Passage en exclusif réautorisé ");
        Attendre(Testeur(), [] {
          // Falling into consultation also ends the wait, so the five minutes are not spent on it.
          return EtatAccesTestsCharge(2) || (BaseChargeeTestsCharge() && EtatAccesTestsCharge(3));
        });
        if (EtatAccesTestsCharge(2)) {
          Tracer("??BOF :Repassé en temporaire ");
          etat = ETC_Avertissement;
        }
        // These checks are independent: one wait can leave several traces, and each of them sets
        // the same warning.
        if (!BaseChargeeTestsCharge()) {
          Tracer("??BOF :Base pas chargée au bout de 5 minutes ");
          etat = ETC_Avertissement;
        }
        if (!EtatAccesTestsCharge(3)) {
          Tracer("??BOF :Passage en exclusif pas réautorisé au bout de 5 minutes ");
          etat = ETC_Avertissement;
        }
        if (Testeur().ArretDemande()) {
          Tracer("??BOF :Demande arrêt par utilisateur ");
          etat = ETC_Avertissement;
        }
      },
      true);
}

void TTestDeChargeLancerCalculSimpleExclusif::TraiterMessages() { TraiterMessagesTestsCharge(); }

bool TTestDeChargeLancerCalculSimpleExclusif::Executer(bool executer) {
  if (!TTestDeCharge::Executer(executer) || !executer) return true;
  return ExecuterDansCadre([this](uint8_t& etat) { etat = LancerCalcul(); }, true);
}

uint8_t TTestDeChargeLancerCalculSimpleExclusifVT::LancerCalcul() {
  TListeIdentsCrees cours = CreesDe("TTestDeChargeCreationCours");
  TNetXi* table = TableDeBase(BaseCourante(), "COURS");
  // The identifiers are turned into record numbers in place. One the table does not find becomes
  // 0, as do all of them without a table, so the list keeps its length and order.
  for (uint32_t& c : cours) {
    uint32_t numero = 0;
    c = table && table->NumeroDIdent(c, numero) ? numero : 0;
  }
  const TPortsTestsCharge& ports = PortsTestsCharge();
  if (ports.ActualiserCoursAffiches) ports.ActualiserCoursAffiches(cours);
  // The test hands itself over because it also carries the progress interface, whose Interrompu
  // reports a stop of the console.
  if (ports.PlacerCoursExtraits) ports.PlacerCoursExtraits(*this, TypeDomaineHebdomadaire::Plage(1, 52));
  return ETC_Reussi;
}

int32_t TTestDeChargePermuterAffichage::NombreACreer() {
  // Caps the inherited count: 1000 gives 50 displays, 20 gives 20.
  return std::min(TTestDeChargeEnConsultation::NombreACreer(), MaximumPermutations);
}

void TTestDeChargePermuterAffichage::Descriptif(std::string& texte) {
  texte = Format(" Permutter affichage  %s fois ", {std::to_string(NombreACreer())});
}

bool TTestDeChargePermuterAffichage::Executer(bool executer) {
  if (!TTestDeChargeEnConsultation::Executer(executer) || !executer) return true;
  return ExecuterDansCadre(
      [this](uint8_t& etat) {
        etat = ETC_Reussi;
        const std::vector<std::string> affichages = AffichagesEligibles();
        // The list is read once before the loop. When it is empty no draw is made and the test
        // succeeds; otherwise the same display may be drawn several times.
        for (int32_t reste = NombreACreer(); reste > 0 && !affichages.empty(); --reste) {
          const std::string& nom = affichages[size_t(Random(int32_t(affichages.size())))];
          Tracer("     : AFFICHAGE " + nom);
          AfficherAffichage(nom);
          // The pump lets every pending event through, then returns.
          if (Gestionnaire().BaseChargee(0) && !Testeur().ArretDemande()) TraiterMessagesTestsCharge();
          // Tested before the stop: when both hold, only the missing base is traced.
          if (!Gestionnaire().BaseChargee(0)) {
            Tracer("??BOF :Base pas chargée après permutte ");
            etat = ETC_Avertissement;
            return;
          }
          if (Testeur().ArretDemande()) {
            Tracer("??BOF :Arrêt par utilisateur ");
            etat = ETC_Avertissement;
            return;
          }
        }
      },
      false);
}

std::vector<std::string> TTestDeChargePermuterAffichageVT::AffichagesEligibles() {
  const TPortsTestsCharge& ports = PortsTestsCharge();
  // Without the port the list is empty, and Executer ends in success having shown nothing.
  return ports.AffichagesEligibles ? ports.AffichagesEligibles() : std::vector<std::string>();
}

void TTestDeChargePermuterAffichageVT::AfficherAffichage(const std::string& nom) {
  const TPortsTestsCharge& ports = PortsTestsCharge();
  if (ports.AfficherParNom) ports.AfficherParNom(nom);
}

}  // namespace vt
