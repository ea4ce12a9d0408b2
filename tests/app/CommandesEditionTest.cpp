// The main menu's edit commands on the teacher list of the program: the
// right-click menu of the list offers them (the change first, the
// identifiers after it, the deletion on its own), and each acts on the
// teacher clicked as the planner's keys would.

#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"

#include <algorithm>

#include "data/ressources/AccesRessources.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {
namespace {

using essai::ListeProfesseurs;
using essai::Programme;

TEST_F(ListeProfesseurs, LesCommandesDEditionAgissentSurLaLigneChoisie) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  const uint32_t prof = profs.front();
  ASSERT_TRUE(ModifierIdentifiantRessource(prof, "IMPORT-7"));
  ASSERT_EQ(NumeroRessourceParIdentifiant(TypeGenreRessource::Professeur, "IMPORT-7"), prof);
  CliquerProfesseur(prof);
  auto* modifier = ecran_->findChild<QAction*>("Modifier1");
  auto* supprimer = ecran_->findChild<QAction*>("CmdSupprimerSelection");
  auto* identifiants = ecran_->findChild<QAction*>("CmdEffacerlesidentifiants");
  ASSERT_NE(modifier, nullptr);
  ASSERT_NE(supprimer, nullptr);
  ASSERT_NE(identifiants, nullptr);
  const QPoint point =
      liste->Liste()->Liste()->viewport()->mapToGlobal(essai::CelluleDe(liste, "ColProfNom", prof).center());

  // The right-click menu: the three entries, the change before the
  // identifiers.
  std::vector<std::string> entrees;
  ClicDroitPuis(point, QString(), &entrees);
  const auto rang = [&](QAction* a) {
    return std::find(entrees.begin(), entrees.end(), a->text().toStdString()) - entrees.begin();
  };
  ASSERT_LT(size_t(rang(modifier)), entrees.size());
  ASSERT_LT(size_t(rang(supprimer)), entrees.size());
  ASSERT_LT(size_t(rang(identifiants)), entrees.size());
  EXPECT_LT(rang(modifier), rang(identifiants));

  // The identifiers: asked, then cleared (the first button says yes).
  messages.clear();
  EXPECT_TRUE(ClicDroitPuis(point, identifiants->text()));
  Attendre(300);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find("identifiant"), std::string::npos) << messages.front();
  EXPECT_EQ(NumeroRessourceParIdentifiant(TypeGenreRessource::Professeur, "IMPORT-7"), 0u);

  // The deletion asks what the Delete key asks; Escape keeps the teacher.
  messages.clear();
  RepondreParTouche(Qt::Key_Escape);
  EXPECT_TRUE(ClicDroitPuis(point, supprimer->text()));
  Attendre(300);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Professeurs().size(), profs.size());
  RepondreParTouche(0);

  // The change opens the entry of the cell clicked, as a double click does.
  // The entry runs its own loop: a timer sees it open and leaves it.
  CliquerProfesseur(prof);
  bool ouverte = false;
  QTimer sortie;
  QObject::connect(&sortie, &QTimer::timeout, [&] {
    if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert(); e && e->isVisible()) {
      ouverte = true;
      QTest::keyClick(e, Qt::Key_Escape);
    }
  });
  sortie.start(30);
  EXPECT_TRUE(ClicDroitPuis(point, modifier->text()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ouverte; }, 3000)) << "no entry opened";
  sortie.stop();
  Attendre();
  ecran_->close();
}

// The resource menu's publication and SMS entries change the teacher
// clicked, and say why on a list whose items receive no SMS.
TEST_F(ListeProfesseurs, PublicationEtSMSDesEnseignantsChoisis) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const uint32_t prof = Professeurs().front();
  const auto drapeaux = [prof] {
    TPositionXi position(XiRessource);
    EXPECT_TRUE(XiLire(XiRessource, prof));
    return std::pair{EstPublieRessourceCourante(), AvecReceptionSMSRessourceCourante()};
  };
  CliquerProfesseur(prof);
  const auto lancer = [this](const char* nom) {
    auto* a = ecran_->findChild<QAction*>(nom);
    ASSERT_NE(a, nullptr) << nom;
    a->trigger();
    Attendre();
  };
  messages.clear();
  lancer("CmdModifierPublicationSurNon");
  lancer("CmdModifierReceptionSMS");
  EXPECT_EQ(drapeaux(), (std::pair{false, true}));
  lancer("CmdModifierPublicationSur");
  lancer("CmdModifierReceptionSMSNon");
  EXPECT_EQ(drapeaux(), (std::pair{true, false}));
  EXPECT_TRUE(messages.empty()) << messages.front();
  // Rooms receive no SMS: the planner is told.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE"));
  Attendre();
  lancer("CmdModifierReceptionSMS");
  EXPECT_EQ(messages.size(), 1u);
  ecran_->close();
}

}  // namespace
}  // namespace vt
