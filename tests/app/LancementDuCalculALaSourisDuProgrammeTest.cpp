// Starting the placement from the program's course menu, as a planner
// does: the calculator and the search for solutions of failures opened from
// the menu, their launch buttons clicked where they are drawn, for users
// who may not change the courses and around the closing of the base.

#include <QLabel>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "domain/placement/Placement.h"
#include "solver/screens/EcransCalcul.h"
#include "solver/screens/TextesCalcul.h"
#include "tests/AttenteQt.h"
#include "tests/app/FenetresDePlacementEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "tests/road/CoursEtVues.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class LancementDuCalcul : public FenetresDePlacement {
 protected:
  // A course of the base still to place, made a failure to solve.
  static uint32_t UnEchec() {
    for (uint32_t c : route::CoursDeLaBase()) {
      TypeCoursXi x{};
      if (TCours::Lire(c, x) && Etat(x) == TypeEtatCours::APoser) {
        x.etat = uint8_t(TypeEtatCours::EnEchec);
        return XiModifierArticle(XiCours, c, &x) ? c : 0;
      }
    }
    return 0;
  }
  // A user who may not change the courses clicks either launch: he is told
  // why nothing starts, and no course moves.
  void LancerSansDroitDeModifier(bool consultation) {
    LancerSansLeDroit([consultation] { InterdireLaModificationDesCours(consultation); },
                      ecrcalcu::EcrCalcuModificationCoursInterdite.Texte());
  }
  // The same clicks, the user refused as `interdire` says, the refusal
  // `refus` read.
  void LancerSansLeDroit(const std::function<void()>& interdire, const std::string& refus) {
    Programme programme;
    ASSERT_NE(Ouvrir(programme), nullptr);
    ASSERT_NE(UnEchec(), 0u);
    ASSERT_NO_FATAL_FAILURE(interdire());
    const auto avant = EtatsEtPlaces();

    TFicheCalcul* calcul = OuvrirParMenu(ecran_, programme.application.FicheCalcul(), "CmdCalculateur");
    ASSERT_NE(calcul, nullptr);
    ASSERT_TRUE(calcul->BoutonLancerCalcul()->isEnabled());
    messages.clear();
    CliquerDans(calcul->BoutonLancerCalcul());
    VT_ATTENDRE_VRAI(!calcul->EnCours(), 5000);
    EXPECT_EQ(EtatsEtPlaces(), avant) << "the calculator changed the courses";
    EXPECT_EQ(messages, std::vector<std::string>{refus});
    CliquerDans(calcul->BoutonAnnuler());
    VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);

    TFicheSolutioneur* solveur =
        OuvrirParMenu(ecran_, programme.application.FicheSolutioneur(), "CmdRechercheSolutionEchecs");
    ASSERT_NE(solveur, nullptr);
    ASSERT_TRUE(solveur->BtnLancer()->isEnabled());
    messages.clear();
    CliquerDans(solveur->BtnLancer());
    VT_ATTENDRE_VRAI(!solveur->EnCours(), 5000);
    EXPECT_EQ(EtatsEtPlaces(), avant) << "the search changed the courses";
    EXPECT_EQ(messages, std::vector<std::string>{refus});
    EXPECT_TRUE(solveur->Label2()->text().isEmpty()) << solveur->Label2()->text().toStdString();
    CliquerDans(solveur->BtnFermer());
    ecran_->FermerSansQuestion();
  }
};

// The drivers write the courses themselves, past the course service that
// checks the user. Before, under a consultation session the calculator
// placed the four courses to place, and so it did for a planner refused the
// right to modify courses; the search ran for both.
TEST_F(LancementDuCalcul, EnConsultationRienNeSeLanceEtLeProgrammeLeDit) { LancerSansDroitDeModifier(true); }

TEST_F(LancementDuCalcul, SansLeDroitDeModifierLesCoursRienNeSeLanceEtLeProgrammeLeDit) {
  LancerSansDroitDeModifier(false);
}

// Before, a planner whose profile may change the courses but not run the
// automatic placement ran it from either window all the same.
TEST_F(LancementDuCalcul, SansLeDroitDuPlacementAutomatiqueRienNeSeLanceEtLeProgrammeLeDit) {
  LancerSansLeDroit(
      [] {
        ConnecterUtilisateurEnModification("MARTIN");
        DonnerDroitAuGroupeModification(33, false);
        ASSERT_TRUE(DroitModifierCours());
      },
      ecrcalcu::EcrCalcuPlacementAutomatiqueInterdit.Texte());
}


// The search's window holds no other window while it waits: the planner
// may close the base and open another meanwhile. Its launch then looks at
// the failures as they stand and, finding none, says so and stays off.
// Before, it searched and reported "Tous les échecs ont été résolus" of a
// failure it never saw, which stays in the closed base.
TEST_F(LancementDuCalcul, LaRechercheDesEchecsApresLaFermetureDeLaBaseNeDitPasLesAvoirResolus) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(UnEchec(), 0u);
  TFicheSolutioneur* solveur =
      OuvrirParMenu(ecran_, programme.application.FicheSolutioneur(), "CmdRechercheSolutionEchecs");
  ASSERT_NE(solveur, nullptr);
  ASSERT_TRUE(solveur->BtnLancer()->isEnabled()) << solveur->Label1()->text().toStdString();

  ASSERT_TRUE(TGestionnaireFichier::FermerBase(false));
  Attendre();
  std::filesystem::copy_file(std::filesystem::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt",
                             Chemin("Autre.vlt"));
  ASSERT_TRUE(TGestionnaireFichier::OuvrirBase(Chemin("Autre.vlt")));
  Attendre();
  ASSERT_TRUE(solveur->isVisible());
  messages.clear();
  CliquerDans(solveur->BtnLancer());
  VT_ATTENDRE_VRAI(!solveur->BtnLancer()->isEnabled(), 3000);
  EXPECT_FALSE(solveur->EnCours());
  EXPECT_EQ(solveur->Label1()->text(), Q(ecrcalcu::SupOptimAucunCoursEnEchec));
  EXPECT_TRUE(solveur->Label2()->text().isEmpty()) << solveur->Label2()->text().toStdString();
  EXPECT_TRUE(messages.empty()) << messages.front();
  CliquerDans(solveur->BtnFermer());
  EXPECT_FALSE(solveur->isVisible());
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
