// The recipient choice frames: captions, counts and descriptions as tables,
// the frame's scope buttons offscreen, the direct list's size; the merge
// screen without a model to offer.

#include "messaging/merge/ChoixDestinataires.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "messaging/merge/FichePublipostage.h"
#include "messaging/rules/DonneesPublipostage.h"
#include "tests/data/familles/BaseFamilles.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

TDonneesPublipostage Diplomes(bool deployee, bool intervenants = false) {
  TDonneesPublipostage d;
  d.GenreListe = GenreListeDiplomes;
  d.ListeDeployee = deployee;
  d.ListeIntervenants = intervenants;
  d.Personnes[0] = {1};
  d.Personnes[2] = {1, 2, 3};
  d.RessourcesParGenre[0] = {{G::Classe, 1}};
  d.RessourcesParGenre[2] = {{G::Classe, 2}, {G::TD, 1}, {G::Option, 1}};
  return d;
}

TEST(ChoixDestinataires, ModesTitlesCaptionsAndDescriptions) {
  TDonneesPublipostage profs;
  profs.GenreListe = GenreListeProfesseurs;
  profs.Personnes[2] = {4, 5};
  struct Cas {
    TDonneesPublipostage donnees;
    uint8_t mode;
    const char* titre;
    const char* etiquette;
    const char* tous;         // caption of "all"
    const char* description;  // of "all"
  } cas[] = {
      {profs, 1, " Envoi aux enseignants ... ", " Etiquettes des enseignants ... ", "Tous (2)", ""},
      {Diplomes(false), 4, " Envoi aux étudiants des promotions ... ", " Etiquettes des étudiants des promotions ... ",
       "Toutes (4)", " 3 étudiants"},
      {Diplomes(true), 4, " Envoi aux étudiants des promotions, TD, options ... ",
       " Etiquettes des étudiants des promotions, TD, options ... ", "Tous (4)",
       "2 diplômes, 1 TD, 1 option (3 étudiants)"},
      {Diplomes(false, true), 5, " Envoi aux intervenants des promotions ... ",
       " Etiquettes des intervenants des promotions ... ", "Toutes (4)", " 3 intervenants"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ModeChoixDestinataires(c.donnees), c.mode);
    EXPECT_EQ(TitreChoixDestinataires(c.mode, c.donnees, false), c.titre);
    EXPECT_EQ(TitreChoixDestinataires(c.mode, c.donnees, true), c.etiquette);
    EXPECT_EQ(LibellePorteeChoix(c.mode, c.donnees, 2), c.tous);
    EXPECT_EQ(DescriptionPorteeChoix(c.mode, c.donnees, 2), c.description);
  }
  // One of each kind is singular; nobody is said alone.
  TDonneesPublipostage d = Diplomes(true);
  EXPECT_EQ(DescriptionPorteeChoix(4, d, 0), "1 promotion (1 étudiant)");
  EXPECT_EQ(DescriptionPorteeChoix(4, d, 1), " aucun étudiant");
  EXPECT_EQ(DescriptionPorteeChoix(5, d, 1), " aucun intervenant");
  // With a detail list the caption names the people only.
  d.Personnes[3] = {7};
  EXPECT_EQ(TitreChoixDestinataires(4, d, false), " Envoi aux étudiants ... ");
  TDonneesPublipostage salles;
  salles.GenreListe = GenreListeSalles;
  EXPECT_EQ(ModeChoixDestinataires(salles), 6);
  salles.ListeIntervenants = true;
  EXPECT_EQ(ModeChoixDestinataires(salles), 7);
}

TEST(ChoixDestinataires, FrameScopesAndDetailList) {
  // Nothing selected nor extracted on a teachers list: "all" alone, set.
  TDonneesPublipostage profs;
  profs.GenreListe = GenreListeProfesseurs;
  profs.Personnes[2] = {4, 5};
  TFrameChoixDestinataires cadre;
  cadre.Mode = 1;
  int changements = 0;
  cadre.Initialiser(&profs, false, [&] { ++changements; });
  EXPECT_FALSE(cadre.BoutonSelection()->isEnabled());
  EXPECT_FALSE(cadre.BoutonExtraction()->isEnabled());
  EXPECT_TRUE(cadre.BoutonTout()->isChecked());
  EXPECT_EQ(cadre.Choix(), 2);
  EXPECT_EQ(cadre.Reduction(), 55);
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(cadre.Groupe()->title(), QString(" Envoi aux enseignants ... "));

  // A diploma list with a detail list: choosing its people disables the
  // scopes; choosing the rows again gives the previous scope back.
  TDonneesPublipostage d = Diplomes(false);
  d.Personnes[3] = {8, 9};
  TFrameChoixDestinataires diplomes;
  diplomes.Mode = 4;
  diplomes.Initialiser(&d, false, {});
  EXPECT_EQ(diplomes.Reduction(), 0);
  EXPECT_EQ(diplomes.Choix(), 0);
  EXPECT_EQ(diplomes.Descriptif()->text(), QString(" 1 étudiant"));
  EXPECT_EQ(diplomes.BoutonSousListe()->text(), QString(" ... dont le nom est sélectionné (2)"));
  diplomes.BoutonTout()->click();
  EXPECT_EQ(diplomes.Choix(), 2);
  diplomes.BoutonSousListe()->click();
  EXPECT_EQ(diplomes.Choix(), 3);
  EXPECT_FALSE(diplomes.BoutonTout()->isEnabled());
  EXPECT_TRUE(diplomes.Descriptif()->text().isEmpty());
  diplomes.BoutonRessource()->click();
  EXPECT_EQ(diplomes.Choix(), 2);
  EXPECT_TRUE(diplomes.BoutonTout()->isEnabled());

  // Without a detail list its buttons go and the frame gives up 40.
  TDonneesPublipostage sans = Diplomes(false);
  TFrameChoixDestinataires etiquettes(nullptr, true);
  etiquettes.Mode = 4;
  etiquettes.Initialiser(&sans, false, {});
  EXPECT_EQ(etiquettes.Reduction(), 40);
  EXPECT_TRUE(etiquettes.BoutonSousListe()->isHidden());
  EXPECT_EQ(etiquettes.Groupe()->title(), QString(" Etiquettes des étudiants des promotions ... "));
}

class FichePublipostageTest : public essai::BaseFamilles {};

TEST_F(FichePublipostageTest, DirectListAndScreenWithoutModel) {
  std::vector<uint32_t> profs;
  for (int i = 0; i < 10; ++i) profs.push_back(Creer(G::Professeur, "P" + std::to_string(i)));
  TDonneesPublipostage d;
  d.GenreListe = GenreListeProfesseurs;
  d.Personnes[0].assign(profs.begin(), profs.end());
  d.Personnes[2] = d.Personnes[0];
  TInfosPublipostageVTListe infos(d);
  ASSERT_EQ(infos.Preparer(), 1);
  infos.ModifierModele(GenreDestinataireEnseignant, 1);
  ASSERT_EQ(infos.CalculerDestinataires(0, 0), 10);
  // Ten recipients of one kind: one heading, fifteen rows high; an
  // unticked row leaves the merge.
  TFrameChoixDestinataireDirect direct;
  direct.Initialiser(&infos);
  EXPECT_EQ(direct.NombreLignes(), 11);
  EXPECT_EQ(direct.NombreLignesVisibles(), 15);
  direct.show();
  EXPECT_FALSE(direct.Coche(0));  // the heading
  ASSERT_TRUE(direct.Coche(3));
  // A click on a recipient's name unticks it; one on the heading does nothing.
  TKvdStringList* l = direct.Liste()->Liste();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, 3).center());
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, 0).center());
  EXPECT_FALSE(direct.Coche(3));
  EXPECT_FALSE(direct.Coche(0));
  vt::essai::GarderCapture(direct.grab(), "choix_direct.png");
  EXPECT_EQ(direct.Appliquer(), 9);

  // No model in the base: the list hides, the label says which category
  // is missing, nothing can be printed.
  TFichePublipostage fiche;
  fiche.Initialiser(&infos);
  EXPECT_TRUE(fiche.ListeModeles()->isHidden());
  EXPECT_FALSE(fiche.BoutonImprimer()->isEnabled());
  EXPECT_FALSE(fiche.BoutonApercu()->isEnabled());
  EXPECT_NE(fiche.LabelAucun()->text().indexOf("catégories"), -1);
  ASSERT_NE(fiche.FrameChoix(), nullptr);
  EXPECT_EQ(fiche.FrameChoix()->Mode, 1);
  if (!vt::essai::DossierCaptures().isEmpty()) {
    fiche.show();
    vt::essai::GarderCapture(fiche.grab(), "fiche_publipostage_vide.png");
  }
}

TEST(FichePublipostage, ScopeOfAChoice) {
  for (uint8_t choix : {0, 1, 2, 3, 9}) EXPECT_EQ(PorteeDeChoix(choix), choix == 1 || choix == 2 ? choix : 0);
}

}  // namespace
}  // namespace vt
