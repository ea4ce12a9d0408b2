/*
 * Fills the load tests' shared ports with functions that answer from the base file ports, the main
 * window, the course screens and the calculator. Those sources are looked up at each call, not at
 * installation, so a hook filled or replaced later is the one used. The ports have to be installed
 * before the console command relies on them.
 */
#include "app/TestsChargeProgramme.h"

#include <QPointer>

#include "app/ApplicationVT.h"
#include "app/PortCalculateur.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "diagnostics/loadtests/FicheTestsCharge.h"
#include "diagnostics/loadtests/rules/PortsTestsCharge.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/ObjetsAffichage.h"

namespace vt {

void InstallerTestsCharge(TEcranPrincipal& ecran) {
  InstallerMinuteriesTachesQt();
  TPortsTestsCharge& ports = PortsTestsCharge();
  // The single-user edition: no query of the access state holds, and
  // exclusive mode is granted at once.
  ports.EtatAcces = [](int32_t) { return false; };
  ports.DemanderModeExclusif = [](bool) { return true; };
  // Answers 2 when the base is open for consultation, and 1 otherwise, including when no
  // consultation hook is installed.
  ports.ModeAcces = [] {
    const auto& consultation = PortsGestionnaireFichier().Consultation;
    return uint8_t(consultation && consultation() ? 2 : 1);
  };
  ports.BaseChargee = [] {
    const auto& chargee = PortsGestionnaireFichier().BaseChargee;
    return chargee && chargee();
  };
  // The ports can outlive the window: the guarded pointer turns null when it is destroyed, and the
  // two functions holding it then answer an empty list or false.
  QPointer<TEcranPrincipal> fenetre(&ecran);
  ports.AffichagesEligibles = [fenetre] {
    std::vector<std::string> noms;
    if (!fenetre) return noms;
    TGroupeDeTravailVT& groupe = fenetre->GroupePrincipal();
    // A display is listed only if it, its tab and the group are each both visible and active; a
    // hidden group gives an empty list at once.
    if (!groupe.Visible || !groupe.Actif) return noms;
    for (int32_t i = 0; i < groupe.Onglets().Nombre(); ++i) {
      TOnglet* onglet = groupe.Onglets().Element(i);
      if (!onglet || !onglet->Visible || !onglet->Actif) continue;
      for (int32_t j = 0; j < onglet->Affichages().Nombre(); ++j) {
        TAffichage* affichage = onglet->Affichages().Element(j);
        if (affichage && affichage->Visible && affichage->Actif) noms.push_back(affichage->GetNomComplet());
      }
    }
    return noms;
  };
  ports.AfficherParNom = [fenetre](const std::string& nom) { return fenetre && fenetre->AfficherParNom(nom); };
  ports.ActualiserApresCreationCours = [](uint32_t cours) {
    // Without this hook the new course is simply not refreshed on screen.
    const auto& actualiser = EcransFicheCours().ActualiserAffichagesCoursEnsemble;
    if (actualiser) actualiser({cours});
  };
  ports.ActualiserCoursAffiches = [](const std::vector<uint32_t>& cours) { ActualiserCoursAffiches(cours); };
  ports.PlacerCoursExtraits = [](IProgressionCalculCours& progression, const TypeDomaineHebdomadaire& semaines) {
    PortCalculateurProgramme().PlacerAutomatiquement(progression, 0, semaines);
  };
}

void CommandeTestsChargeProgramme(TEcranPrincipal& ecran) { CommandeTestsCharge(&ecran); }

}  // namespace vt
