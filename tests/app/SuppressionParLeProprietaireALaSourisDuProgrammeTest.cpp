// The owner of a course's protection, in the running program, deletes that
// course from the course list's right-click menu though his group may not
// delete courses; a course of another chosen with it stays.

#include <QTest>

#include "app/Lancement.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/cours/EnregistrementCours.h"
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

class SuppressionParLeProprietaire : public ListeProfesseurs {
 protected:
  // Where that row of the course list stands, on the screen.
  QPoint Ligne(int rang) {
    TKvdStringList* k = ecran_->findChild<TQLSkinListe*>("ListeCours")->Liste();
    return k->viewport()->mapToGlobal(k->RectangleCellule(k->FixedCols() + 1, k->FixedRows() + rang - 1).center());
  }
  // A row of an unlocked course other than that one's, 0 when none.
  static int AutreRangNonVerrouille(int sauf) {
    for (int rang = 1; rang <= 20; ++rang) {
      TypeCoursXi c{};
      if (rang != sauf && TCours::Lire(TFicheListeCours2::CoursDeLaLigne(uint32_t(rang)), c) &&
          Etat(c) != TypeEtatCours::Impose)
        return rang;
    }
    return 0;
  }
};

// MARTIN's group may change courses but not delete them; the supervisor has
// made MARTIN the owner of one course's protection. He chooses that course
// and another one, deletes them from the menu and answers Yes: his own goes
// and he reads that one of the two was deleted; the other stays. The base
// used to refuse his own as well, and he read that nothing was deleted.
TEST_F(SuppressionParLeProprietaire, LeProprietaireSupprimeSonCoursSansLeDroitDeSupprimer) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t sien = ChoisirCours(2);
  ASSERT_NE(sien, 0u);
  ASSERT_TRUE(AppelerService<IServiceCours>([&](IServiceCours& s) {
    return s.ModifierProtection(sien, TypeProtectionAcces::AccesLibre, "MARTIN");
  }));
  ConnecterUtilisateurEnModification("MARTIN");
  DonnerDroitAuGroupeModification(31, false);
  ASSERT_TRUE(DroitModifierCours());

  ASSERT_EQ(ChoisirCours(2), sien);
  const int rangAutre = AutreRangNonVerrouille(2);
  ASSERT_NE(rangAutre, 0);
  const uint32_t autre = TFicheListeCours2::CoursDeLaLigne(uint32_t(rangAutre));
  TKvdStringList* k = ecran_->findChild<TQLSkinListe*>("ListeCours")->Liste();
  Cliquer(k->viewport(), k->viewport()->mapFromGlobal(Ligne(rangAutre)), Qt::ControlModifier);
  VT_ATTENDRE_EGAL(FicheCours().Cours.Nombre, 2u, 3000);
  NetBaseApplication(0)->SessionDeTravail()->MarquerEnregistre();

  messages.clear();
  ASSERT_TRUE(ClicDroitPuis(Ligne(2), Q(EcrMenusSupprimerCours)));
  VT_ATTENDRE_VRAI(messages.size() >= 2, 3000);
  EXPECT_EQ(messages, (std::vector<std::string>{SupConstVoulez_vous_supprimer3.Texte() + " " +
                                                    SupAffCoursLesCoursSelectionnes.Texte() + "?",
                                                SupAffCoursCoursSupprimes.Texte() + " (1 / 2)."}));
  VT_ATTENDRE_VRAI(!TCours::Existe(sien), 3000);
  EXPECT_TRUE(TCours::Existe(autre));
  EXPECT_TRUE(NetBaseApplication(0)->SessionDeTravail()->EstModifie());
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
