// The Visibilité menu over a clicked row of the subjects', teachers' and
// diplomas' displays: with the user's list reduction on, an item made
// invisible leaves the list and "Tout rendre visible" brings it back; with
// it off, every item stays listed and the menu's entries answer with their
// states. And "Fichier > Enregistrer" on a base left as it was read.

#include <chrono>
#include <filesystem>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "data/ressources/RelationRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"

namespace vt::essai {
namespace {

class VisibiliteListesDuProgramme : public ListeProfesseurs {
 protected:
  void TearDown() override {
    ParametresUtilisateur().DefinirRessourcesVisualisables(0);
    ListeProfesseurs::TearDown();
  }
  // The display links of the list's data rows, in row order (the rows are
  // the links of the list's own display mode, 2).
  static std::vector<uint32_t> Lignes(TFicheListeRessource* liste) {
    std::vector<uint32_t> liens;
    TPositionXi position(XiRelationRessources);
    for (int32_t ligne = 1; ligne <= liste->NombreLignesDonnees(); ++ligne)
      if (PositionnerRelationRessourcesAuRang(liste->GenreRessource(), 2, uint32_t(ligne)))
        liens.push_back(XiArticleCourant(XiRelationRessources));
    return liens;
  }
  static uint32_t RessourceDuLien(uint32_t lien) {
    TPositionXi position(XiRelationRessources);
    return XiLire(XiRelationRessources, lien) ? XiRelationRessources->ressource1 : 0;
  }
  // Data row `ligne` (from 1) clicked; the list's selection read.
  static std::vector<uint32_t> Cliquer(TFicheListeRessource* liste, int32_t ligne) {
    TKvdStringList* l = liste->Liste()->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                      l->RectangleCellule(l->FixedCols(), l->FixedRows() + ligne - 1).center());
    Attendre();
    return liste->LireSelection();
  }
  // Whether the menu entry of that name is enabled as its menu opens.
  bool Active(const char* nom) {
    QAction* action = ecran_->menuBar()->findChild<QAction*>(nom);
    if (!action) {
      ADD_FAILURE() << nom;
      return false;
    }
    for (QAction* a : ecran_->menuBar()->actions())
      if (a->menu() && a->menu()->actions().contains(action)) emit a->menu()->aboutToShow();
    return action->isEnabled();
  }
};

// With the list reduction off, lists show every item: the teacher made
// invisible keeps its row and stays selected; the menu then offers to make
// the selection visible again, not invisible, and to make everything visible.
TEST_F(VisibiliteListesDuProgramme, SansReductionLaLigneResteEtLesEntreesRepondent) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ParametresUtilisateur().DefinirRessourcesVisualisables(0);
  const std::vector<uint32_t> avant = Lignes(liste);
  ASSERT_GE(avant.size(), 2u);
  ASSERT_EQ(Cliquer(liste, 2), std::vector<uint32_t>{avant[1]});
  const uint32_t professeur = RessourceDuLien(avant[1]);
  EXPECT_FALSE(Active("CmdRendreSelectionVisible"));
  Choisir(ecran_, "CmdRendreSelectionInvisible");
  Attendre();
  EXPECT_FALSE(RessourceVisible(professeur));
  EXPECT_EQ(Lignes(liste), avant);
  EXPECT_EQ(liste->LireSelection(), std::vector<uint32_t>{avant[1]});
  EXPECT_TRUE(Active("CmdRendreSelectionVisible"));
  EXPECT_FALSE(Active("CmdRendreSelectionInvisible"));
  EXPECT_TRUE(Active("CmdToutRendreVisible"));
  Choisir(ecran_, "CmdToutRendreVisible");
  Attendre();
  EXPECT_TRUE(RessourceVisible(professeur));
  EXPECT_EQ(Lignes(liste), avant);
  EXPECT_FALSE(Active("CmdToutRendreVisible"));
  ecran_->close();
}

// With the list reduction on, over every display of the subjects',
// teachers' and diplomas' tabs that shows their list: the second row
// clicked and made invisible leaves the list; "Tout rendre visible" gives
// the list its rows back.
TEST_F(VisibiliteListesDuProgramme, LaReductionSurChaqueAffichageDesListes) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresUtilisateur().DefinirRessourcesVisualisables(1);
  for (const char* nom :
       {"MATIERES.LISTE", "PROFESSEURS.LISTE", "PROFESSEURS.IDENTITE", "PROFESSEURS.GRILLEINDISPO",
        "PROFESSEURS.GRILLEEDT", "PROFESSEURS.PLANNINGJOUR", "PROFESSEURS.PLANNINGHEBDO", "PROFESSEURS.PLANNINGRESS",
        "PROFESSEURS.DEBUTCOURS", "CLASSES.LISTE", "CLASSES.GRILLEEDT", "CLASSES.PLANNINGHEBDO", "CLASSES.DEBUTCOURS"}) {
    SCOPED_TRACE(nom);
    ASSERT_TRUE(ecran_->AfficherParNom(std::string("PRINCIPAL.") + nom));
    Attendre();
    IAffichageListe* liste = AffichageListeCourant();
    ASSERT_NE(liste, nullptr);
    auto* cadre = dynamic_cast<QWidget*>(liste);
    ASSERT_NE(cadre, nullptr);
    TKvdStringList* l = nullptr;
    for (TKvdStringList* t : cadre->findChildren<TKvdStringList*>())
      if (!l && t->isVisible()) l = t;
    ASSERT_NE(l, nullptr);
    const int32_t lignes = liste->NombreLignesDonnees();
    ASSERT_GE(lignes, 2);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(l->FixedCols(), l->FixedRows() + 1).center());
    Attendre();
    const std::vector<uint32_t> choisie = liste->LireSelection();
    ASSERT_EQ(choisie.size(), 1u);
    EXPECT_FALSE(Active("CmdToutRendreVisible"));
    messages.clear();
    Choisir(ecran_, "CmdRendreSelectionInvisible");
    Attendre();
    EXPECT_EQ(liste->NombreLignesDonnees(), lignes - 1);
    // Its row gone, nothing selects it any more.
    liste->SelectionnerElements(choisie);
    EXPECT_TRUE(liste->LireSelection().empty());
    ASSERT_TRUE(Active("CmdToutRendreVisible"));
    Choisir(ecran_, "CmdToutRendreVisible");
    Attendre();
    EXPECT_EQ(liste->NombreLignesDonnees(), lignes);
    liste->SelectionnerElements(choisie);
    EXPECT_EQ(liste->LireSelection(), choisie);
    EXPECT_FALSE(Active("CmdToutRendreVisible"));
    EXPECT_TRUE(messages.empty()) << messages.front();
  }
  ecran_->close();
}

// A base left as it was read is saved all the same: the file written again
// beside its "_ancien" backup copy, without a word.
TEST_F(VisibiliteListesDuProgramme, EnregistrerUneBaseNonModifiee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const fs::path fichier = Chemin("PetitConverti.vlt");
  const fs::path ancien = Chemin("PetitConverti_ancien.vlt");
  ASSERT_FALSE(NetBaseApplication(0)->EstModifie());
  fs::remove(ancien);
  const auto autrefois = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(fichier, autrefois);
  messages.clear();
  Choisir(ecran_, "CmdEnregistrer");
  Attendre();
  EXPECT_GT(fs::last_write_time(fichier), autrefois);
  EXPECT_TRUE(fs::exists(ancien));
  EXPECT_FALSE(NetBaseApplication(0)->EstModifie());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
