// The rights of a profile against the commands of the main window's menus:
// a planner of the modification group is given, then refused, the right a
// command needs, and tries it from the menu bar with the mouse. Given the
// right, the entry is offered; refused, it is greyed, or it is offered and
// its click refuses in words that name the missing right and changes
// nothing in the base.

#include <QTest>

#include "app/Lancement.h"
#include "base/users/DroitsFonctionnels.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "tests/AttenteQt.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"

namespace vt::essai {
namespace {

// What the planner meets without the right.
enum class TRefusMenu { Grisee, Dite };

struct TCommandeGardee {
  std::vector<int32_t> droits;  // refused together: any one of them would do
  const char* affichage;        // the display shown before the menu opens
  std::string commande;         // the entry's object name, else its text
  TRefusMenu refus;
  // What the command works on, chosen before: 1 a course of the course
  // list, 2 a teacher of the teacher list.
  int choix = 0;
};

class DroitsDesMenusALaSouris : public ListeProfesseurs {
 protected:
  // The menu of the bar that holds the entry, opened with the mouse; the
  // entry, its state taken as the menu opens. nullptr when no menu has it.
  QAction* OuvrirLeMenuDe(const std::string& commande, QMenu*& menu) {
    QMenuBar* barre = ecran_->menuBar();
    QAction* entree = nullptr;
    menu = nullptr;
    for (QAction* titre : barre->actions()) {
      QMenu* m = titre->menu();
      for (QAction* a : m ? m->actions() : QList<QAction*>())
        if (!entree && (a->objectName().toStdString() == commande || a->text().toStdString() == commande)) {
          entree = a;
          menu = m;
        }
    }
    if (!entree) return nullptr;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 3000)) return nullptr;
    return entree;
  }
  static void FermerLeMenu(QMenu* menu) {
    if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
    (void)QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000);
  }
  void ChoisirCeQuiEstVise(int choix) {
    if (choix == 1) {
      ASSERT_NE(ChoisirCours(1), 0u) << "a course in the sheet";
    } else if (choix == 2) {
      const TCardinalDynArray profs = Professeurs();
      ASSERT_FALSE(profs.empty());
      ASSERT_NO_FATAL_FAILURE(CliquerProfesseur(profs.front()));
    }
  }
  static void DonnerDroits(const std::vector<int32_t>& droits, bool accordes) {
    for (int32_t d : droits) ASSERT_NO_FATAL_FAILURE(DonnerDroitAuGroupeModification(d, accordes));
  }
  void Essayer(const TCommandeGardee& c) {
    ASSERT_TRUE(ecran_->AfficherParNom(c.affichage));
    Attendre();
    ASSERT_NO_FATAL_FAILURE(ChoisirCeQuiEstVise(c.choix));
    QMenu* menu = nullptr;

    ASSERT_NO_FATAL_FAILURE(DonnerDroits(c.droits, true));
    QAction* entree = OuvrirLeMenuDe(c.commande, menu);
    ASSERT_NE(entree, nullptr) << "the entry is in a menu of the bar";
    EXPECT_TRUE(entree->isEnabled()) << "offered with the right";
    FermerLeMenu(menu);

    ASSERT_NO_FATAL_FAILURE(DonnerDroits(c.droits, false));
    NetBaseApplication(0)->SessionDeTravail()->MarquerEnregistre();
    messages.clear();
    entree = OuvrirLeMenuDe(c.commande, menu);
    ASSERT_NE(entree, nullptr);
    if (c.refus == TRefusMenu::Grisee) {
      EXPECT_FALSE(entree->isEnabled()) << "greyed without the right";
      FermerLeMenu(menu);
    } else {
      ASSERT_TRUE(entree->isEnabled());
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entree).center());
      const auto ditLeDroit = [this] {
        return std::any_of(messages.begin(), messages.end(),
                           [](const std::string& m) { return m.find("droit") != std::string::npos; });
      };
      EXPECT_TRUE(QTest::qWaitFor(ditLeDroit, 5000)) << "the refusal names the right: " << ::testing::PrintToString(messages);
      VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == nullptr, 5000);
      EXPECT_FALSE(NetBaseApplication(0)->SessionDeTravail()->EstModifie()) << "nothing changed";
    }
    ASSERT_NO_FATAL_FAILURE(DonnerDroits(c.droits, true));
  }
};

// Before, the entries of the web site, of the mail merge's SMS, of the
// print screens and of a new course stayed offered to a planner without
// their right: he published the site, reached the sending of SMS, opened
// print screens with no output to offer, and was shown a creation that the
// base then refused; the deletion and the locking of courses said that
// nothing was done, not why. (The automatic placement's windows refuse at
// their launch: LancementDuCalcul.)
TEST_F(DroitsDesMenusALaSouris, ChaqueCommandeSansSonDroitEstGriseeOuRefuseeEnMots) {
  const TCommandeGardee commandes[] = {
      {{47}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdCreationPagesWeb", TRefusMenu::Grisee},
      {{47}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdSupervisionPagesWeb", TRefusMenu::Grisee},
      {{44}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdExportICal", TRefusMenu::Grisee},
      {{37}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdEnvoiMail", TRefusMenu::Grisee},
      {{46}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdPublipostageSMS", TRefusMenu::Grisee},
      {{41, 42, 37}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdImprimer", TRefusMenu::Grisee},
      {{41, 42, 37}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdPublipostageLettres", TRefusMenu::Grisee},
      {{41, 42}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdPublipostageEtiquettes", TRefusMenu::Grisee},
      {{30}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdNouveauCours", TRefusMenu::Grisee},
      {{31}, "PRINCIPAL.COURS.LISTE", EcrMenusSupprimerCours.Texte(), TRefusMenu::Dite, 1},
      {{32}, "PRINCIPAL.COURS.LISTE", EcrMenusVerrouillerSelection.Texte(), TRefusMenu::Dite, 1},
      {{17}, "PRINCIPAL.PROFESSEURS.LISTE", "CmdAffecterJoursParAnMax", TRefusMenu::Dite, 2},
  };
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ConnecterUtilisateurEnModification("MARTIN");
  for (const TCommandeGardee& c : commandes) {
    SCOPED_TRACE(c.commande);
    Essayer(c);
  }
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
