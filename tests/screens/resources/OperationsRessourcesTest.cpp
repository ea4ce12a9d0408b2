/*
 * Runs the operations behind the resource lists on a small base: deleting a selection, adding a
 * component, changing a room count and naming dragged rows. A replacement dialog function records
 * each box in boites and declines confirmations, so the tests read refusals and questions from
 * that vector and then check what the base still holds. Whether a teacher has courses is answered
 * by the installed port, not by course records.
 */
#include "screens/resources/OperationsRessources.h"

#include <gtest/gtest.h>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/ListesRessources.h"
#include "screens/resources/rules/SuppressionRessources.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/data/ressources/BaseRessources.h"
#include "ui/lists/logic/SuppressionSelection.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// A teacher with courses, a group above a diploma, a room in a room group;
// every box is recorded with its title and answered No.
class OperationsRessources : public BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    prof = Creer(G::Professeur, "Dupont");
    lProf = Lier(prof, prof);
    classe = Creer(G::Classe, "Terminale");
    groupe = Creer(G::Groupe, "Chorale");
    // A link from a resource to itself stands for its own row, a link from groupe to classe for
    // the component's row under the group; the deletion and drag tests depend on that difference.
    lGroupe = Lier(groupe, groupe);
    lComposante = Lier(groupe, classe);
    groupeSalles = Salle("Bâtiment", 2);
    salle = Salle("S1");
    Lier(groupeSalles, salle);
    TypePortAccesRessources port;
    port.RessourceAvecCours = [this](uint32_t r) { return r == prof; };
    InstallerPortAccesRessources(port);
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t b, uint8_t genre) {
      boites.push_back({texte, titre, genre == GB_Confirmation, (b & BD_DefautRefus) != 0});
      return genre == GB_Confirmation ? 7 : BD_ReponseOK;  // No to every question
    });
  }
  void TearDown() override {
    // The installed function captures this fixture, so the former one goes back before the fixture
    // is destroyed.
    InstallerBoiteDeDialogue(ancienne_);
    BaseRessources::TearDown();
  }
  struct Boite {
    std::string texte, titre;
    bool question;
    bool nonParDefaut;
  };
  std::vector<Boite> boites;
  uint32_t prof = 0, lProf = 0, classe = 0, groupe = 0, lGroupe = 0, lComposante = 0, groupeSalles = 0, salle = 0;
  TBoiteDeDialogue ancienne_;
};

TEST_F(OperationsRessources, SuppressionDUneSelection) {
  // A used teacher alone: told why, nothing asked; a link gone leaves the selection.
  std::vector<uint32_t> selection{lProf, 9999};
  // True although nothing is deleted: 9999 matches no link and is dropped from the selection,
  // while lProf stays because its teacher is refused.
  EXPECT_TRUE(SupprimerRessourcesSelection(selection, 3));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, TexteRessourcesRefusees(0, 1));
  EXPECT_FALSE(boites[0].question);
  EXPECT_EQ(selection, std::vector<uint32_t>{lProf});
  EXPECT_TRUE(TRessource::Existe(prof));

  // One component under its group: asked about, and kept on No.
  boites.clear();
  selection = {lComposante};
  EXPECT_TRUE(SupprimerRessourcesSelection(selection, 6));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, Suppression_VoulezVousSupprimer.Texte() + " " + SupAffGroupeComposanteSelectionnee.Texte());
  EXPECT_TRUE(boites[0].nonParDefaut);
  // Declining must leave the link itself in place, not only the two resources.
  EXPECT_TRUE(ExisteRelationEntreRessources(groupe, classe));

  // The group's own row: the group question.
  boites.clear();
  selection = {lGroupe};
  SupprimerRessourcesSelection(selection, 6);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffRessourceTousRegroupementsSupprimes.Texte() + "\r\n\r\n" +
                                 SupAffRessourceConfirmezSuppressionRegroupements.Texte());
  EXPECT_TRUE(boites[0].nonParDefaut);
  EXPECT_TRUE(TRessource::Existe(groupe));

  std::vector<uint32_t> vide;
  // An empty selection gives false, unlike the refused teacher and the declined component above,
  // which give true.
  EXPECT_FALSE(SupprimerRessourcesSelection(vide, 3));
}

TEST_F(OperationsRessources, RefusDesComposantesEtDuNombreDeSalles) {
  // classe is already under groupe through lComposante, so the pair is refused with a box.
  EXPECT_FALSE(AjouterComposanteAuGroupe(classe, groupe));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffGroupeAjoutImpossibleComposanteLiee.Texte());
  EXPECT_EQ(boites[0].titre, SupAffGroupeAjoutImpossible.Texte());
  // Wrong kinds: refused without a word.
  EXPECT_FALSE(AjouterComposanteAuGroupe(prof, groupe));
  EXPECT_EQ(boites.size(), 1u);
  EXPECT_FALSE(SupprimerComposantesDeGroupes({}));

  // A room of a room group cannot become one.
  EXPECT_FALSE(ModifierNombreSallesRessource(salle, 3));
  // boites is not cleared in this test: the count goes from 1 to 2, the new box is at index 1, and
  // a silent refusal shows as an unchanged count.
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[1].texte, SupAffRessourceSalleAppartientRegroupement.Texte());
  // Not a room: refused without a word.
  EXPECT_FALSE(ModifierNombreSallesRessource(prof, 2));
  EXPECT_EQ(boites.size(), 2u);
}

TEST_F(OperationsRessources, TexteDesLignesGlissees) {
  ViderInfosListes();
  EXPECT_EQ(TexteInfoFantomeListeRessources(6), "");
  // Both rows are selected, yet the text is that of the group's own row; the component under it
  // adds nothing.
  NoterSelectionListe(6, {lGroupe, lComposante});
  EXPECT_EQ(TexteInfoFantomeListeRessources(6), LibelleRessourceSelonAffichage(groupe, false, GA_Liste));
  NoterSelectionListe(6, {lComposante});
  EXPECT_EQ(TexteInfoFantomeListeRessources(6), LibelleRessourceSelonAffichage(classe, true, GA_Liste));
  // The current element holds the resource number classe, not the link number lComposante that was
  // noted.
  EXPECT_EQ(InfosListe(6).ElementCourant, classe);
  ViderInfosListes();
}

}  // namespace
}  // namespace vt::essai
