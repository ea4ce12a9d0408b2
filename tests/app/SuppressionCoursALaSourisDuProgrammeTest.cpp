// The deletion of courses in the running program, from the course list's
// right-click menu, by a planner of the modification group whose group may
// or may not delete courses: what he may not delete stays, and he is told
// so; what the base refused is never announced as deleted.

#include <QTest>

#include "app/Lancement.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/cours/EnregistrementCours.h"
#include "data/protection/SupProtectionCours.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/actions/ReglesEtatCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "tests/AttenteQt.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class SuppressionCoursALaSouris : public ListeProfesseurs {
 protected:
  // MARTIN's group given or refused the right to delete courses.
  static void DonnerDroitDeSupprimer(bool accorde) { DonnerDroitAuGroupeModification(31, accorde); }
  // The course of that row of the course list clicked, and where the row
  // stands on the screen; 0 when not one course.
  uint32_t ChoisirLigne(int rang, QPoint& ecran) {
    const uint32_t cours = ChoisirCours(rang);
    auto* liste = ecran_->findChild<TQLSkinListe*>("ListeCours");
    if (!liste) return 0;
    TKvdStringList* k = liste->Liste();
    ecran = k->viewport()->mapToGlobal(k->RectangleCellule(k->FixedCols() + 1, k->FixedRows() + rang - 1).center());
    return cours;
  }
  // The row of the list's locked course, 0 when none.
  static int RangDuCoursVerrouille() {
    for (uint32_t rang = 1; rang <= 20; ++rang) {
      TypeCoursXi c{};
      if (TCours::Lire(TFicheListeCours2::CoursDeLaLigne(rang), c) && Etat(c) == TypeEtatCours::Impose)
        return int(rang);
    }
    return 0;
  }
  // That row joins the list's selection, clicked with Ctrl.
  void AjouterLigne(int rang) {
    TKvdStringList* k = ecran_->findChild<TQLSkinListe*>("ListeCours")->Liste();
    Cliquer(k->viewport(), k->RectangleCellule(k->FixedCols() + 1, k->FixedRows() + rang - 1).center(),
            Qt::ControlModifier);
  }
  // The row's menu entry clicked and its question answered Yes: the texts of
  // the question and of the outcome's box, once both have been shown.
  std::vector<std::string> SupprimerParLeMenu(QPoint ligne) {
    messages.clear();
    EXPECT_TRUE(ClicDroitPuis(ligne, Q(EcrMenusSupprimerCours)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return messages.size() >= 2; }, 3000)) << "no outcome told";
    return messages;
  }
};

// "Voulez-vous supprimer les cours sélectionnés?"
std::string Question() {
  return SupConstVoulez_vous_supprimer3.Texte() + " " + SupAffCoursLesCoursSelectionnes.Texte() + "?";
}

// Without the right to delete courses, a course that is not his own stays:
// it went to the base, which refused it, and the planner saw nothing, as
// if it had gone; he reads that nothing went and which right he lacks.
// Given the right, the same planner deletes it; the locked course chosen
// with it stays, and he reads that one of the two went.
TEST_F(SuppressionCoursALaSouris, SansLeDroitUnCoursQuiNEstPasASoiResteEtLePlanificateurLeSait) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ConnecterUtilisateurEnModification("MARTIN");
  DonnerDroitDeSupprimer(false);
  QPoint ligne;
  const uint32_t cours = ChoisirLigne(2, ligne);
  ASSERT_NE(cours, 0u);
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  ASSERT_NE(Etat(c), TypeEtatCours::Impose);
  ASSERT_FALSE(CoursProtege(cours));
  NetBaseApplication(0)->SessionDeTravail()->MarquerEnregistre();

  EXPECT_EQ(SupprimerParLeMenu(ligne),
            (std::vector<std::string>{Question(), SupConstAucun_cours_na_pu_etre_supprime_10.Texte() + " " +
                                                      SupAffCoursSansDroitSupprimerCours.Texte()}));
  EXPECT_TRUE(TCours::Existe(cours));
  EXPECT_FALSE(NetBaseApplication(0)->SessionDeTravail()->EstModifie());

  DonnerDroitDeSupprimer(true);
  ASSERT_EQ(ChoisirLigne(2, ligne), cours);
  const int rangVerrouille = RangDuCoursVerrouille();
  ASSERT_NE(rangVerrouille, 0);
  const uint32_t verrouille = TFicheListeCours2::CoursDeLaLigne(uint32_t(rangVerrouille));
  AjouterLigne(rangVerrouille);
  VT_ATTENDRE_EGAL(FicheCours().Cours.Nombre, 2u, 3000);
  EXPECT_EQ(SupprimerParLeMenu(ligne),
            (std::vector<std::string>{Question(), SupAffCoursCoursSupprimes.Texte() + " (1 / 2)."}));
  VT_ATTENDRE_VRAI(!TCours::Existe(cours), 3000);
  EXPECT_TRUE(TCours::Existe(verrouille));
  ecran_->FermerSansQuestion();
}

// The owner of a course's protection gets past the program's own check
// without the right to delete, but his group may not change courses either,
// which the base holds to, and it refuses the deletion: the course stays and
// the planner is told that nothing was deleted, not left to believe it was.
TEST_F(SuppressionCoursALaSouris, UnRefusDeLaBaseNEstPasAnnonceCommeUneSuppression) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  QPoint ligne;
  const uint32_t cours = ChoisirLigne(2, ligne);
  ASSERT_NE(cours, 0u);
  ConnecterUtilisateurEnModification("MARTIN");
  DefinirLoginCourant("SPR");
  ASSERT_TRUE(AppelerService<IServiceCours>([&](IServiceCours& s) {
    return s.ModifierProtection(cours, TypeProtectionAcces::AccesLibre, "MARTIN");
  }));
  DefinirLoginCourant("MARTIN");
  DonnerDroitDeSupprimer(false);
  DonnerDroitAuGroupeModification(32, false);
  NetBaseApplication(0)->SessionDeTravail()->MarquerEnregistre();

  ASSERT_EQ(ChoisirLigne(2, ligne), cours);
  EXPECT_EQ(SupprimerParLeMenu(ligne),
            (std::vector<std::string>{Question(), SupConstAucun_cours_na_pu_etre_supprime_10.Texte()}));
  EXPECT_TRUE(TCours::Existe(cours));
  EXPECT_FALSE(NetBaseApplication(0)->SessionDeTravail()->EstModifie());
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
