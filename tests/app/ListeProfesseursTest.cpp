// The teacher list reached from the teachers tab of the main window, on a
// small base with teachers: its rows, a teacher created on its creation
// line by keys typed as a planner types them, the password column of an
// administrator, and the preferred diplomas of two teachers ticked, grey or
// not in their window.

#include "tests/app/ListeProfesseursEssai.h"

#include "data/ressources/SupRelationProfesseurDiplome.h"

namespace vt {
namespace {

using essai::ListeProfesseurs;
using essai::Programme;

TEST_F(ListeProfesseurs, CreationSurLaLigneDeCreation) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  EXPECT_FALSE(liste->Presence());
  const int32_t avant = liste->NombreLignesDonnees();
  EXPECT_EQ(uint32_t(avant), NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 2));
  // The base's teachers are shown but none is extracted yet: the list shows
  // the extracted ones.
  EXPECT_EQ(NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 1), 3u);
  // The supervisor administers: the password column is declared.
  TQLSkinListe* l = liste->Liste();
  EXPECT_GE(l->IndiceColonne("ColProfMotDePasse"), 0);
  Capturer("i99_liste_professeurs.png");

  // A click on the name cell of the creation line, then the name and the
  // first name typed; the edit chain ends after the first name.
  const int32_t colonne = l->PositionAffichageColonne(l->IndiceColonne("ColProfNom")) - 1;
  const QRect cellule = l->Liste()->RectangleCellule(colonne, l->Liste()->FixedRows() - 1);
  Taper(liste, {"ZOLA", "Emile"});
  QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  Attendre(400);
  EXPECT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, "ZOLA", "Emile"));
  EXPECT_EQ(liste->NombreLignesDonnees(), avant + 1);
  EXPECT_TRUE(messages.empty()) << messages.front();
  Capturer("i99_professeur_cree.png");
  ecran_->close();
}

TEST_F(ListeProfesseurs, DiplomesPreferentielsDeDeuxEnseignants) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray profs, diplomes;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_GE(profs.size(), 2u);
  ASSERT_GE(diplomes.size(), 2u);
  const uint32_t a = profs[0], b = profs[1], d1 = diplomes[0], d2 = diplomes[1];
  // d1 preferred by both, d2 by one of them.
  ASSERT_TRUE(AjouterDiplomePreferentielTableauProfesseurs({a, b}, d1));
  ASSERT_TRUE(AjouterDiplomePreferentielTableauProfesseurs({a}, d2));
  TFicheSelectionAvecCocheEtDeploieProfesseur fiche({a, b});
  fiche.InitialiseCoche();
  auto ligne = [&fiche](uint32_t d) -> TLigneCocheDeploie* {
    for (TLigneCocheDeploie& l : fiche.Lignes().Lignes())
      if (l.Diplome == d && l.Partie == 0) return &l;
    return nullptr;
  };
  ASSERT_NE(ligne(d1), nullptr);
  ASSERT_NE(ligne(d2), nullptr);
  EXPECT_TRUE(ligne(d1)->Coche);
  EXPECT_FALSE(ligne(d2)->Coche);
  EXPECT_TRUE(ligne(d2)->Partiel);
  for (size_t i = 2; i < diplomes.size(); ++i) {
    ASSERT_NE(ligne(diplomes[i]), nullptr);
    EXPECT_FALSE(ligne(diplomes[i])->Coche || ligne(diplomes[i])->Partiel);
  }
  // The grey row left alone changes nothing; the ticked one unticked goes from both.
  ligne(d1)->Coche = false;
  ligne(d1)->Modifie = true;
  EXPECT_TRUE(fiche.ValidationListe());
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(a, d1), 0u);
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(b, d1), 0u);
  EXPECT_NE(TRelationProfesseurDiplome::ChercherRelation(a, d2), 0u);
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(b, d2), 0u);
  // The grey row ticked goes to both.
  ligne(d1)->Modifie = false;
  ligne(d2)->Coche = true;
  ligne(d2)->Partiel = false;
  ligne(d2)->Modifie = true;
  EXPECT_TRUE(fiche.ValidationListe());
  EXPECT_NE(TRelationProfesseurDiplome::ChercherRelation(b, d2), 0u);
  ecran_->close();
}

}  // namespace
}  // namespace vt
