// The main window's refresh of the current list keeps its rows selected
// through the lists' own refresh, and a resource dropped on the weekly
// planning becomes the current one: its kind's tab shows its weekly
// planning with the resource alone selected in the list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/textes/TextesRessources.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using essai::Programme;

class RessourceCourante : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    fs::copy_file(fs::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt", Chemin("PetitConverti.vlt"));
  }
  static void Attendre(int ms = 200) {
    QTest::qWait(ms);
    QApplication::processEvents();
  }
  // The program started on the small base, the login answered: its main
  // window, or null when the session did not open.
  TEcranPrincipal* Ouvrir(Programme& programme) {
    programme.application.Demarrer();
    const int32_t fin = LancerSession(programme.application, Chemin("PetitConverti.vlt"),
                                      Crochets([](TPasswordDlgSkinee& d) {
                                        QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                                        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                                      }));
    EXPECT_EQ(fin, -1);
    Attendre();
    return fin == -1 ? programme.application.EcranPrincipal() : nullptr;
  }
  // The link that leads from a resource to itself: the lists' rows name it.
  static uint32_t Lien(uint32_t ressource) {
    uint32_t aller = 0, retour = 0;
    RelationsEntreRessources(ressource, ressource, aller, retour);
    return aller;
  }
  static void Capturer(QWidget* ecran, const char* nom) {
    vt::essai::GarderCapture(ecran->grab(), nom);
  }
};

TEST_F(RessourceCourante, ListeActualiseeEtRessourceDeposeeSurLePlanningHebdomadaire) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  IAffichageListe* liste = AffichageListeCourant();
  ASSERT_NE(liste, nullptr);
  const uint8_t genre = uint8_t(liste->GenreListe());
  ASSERT_GT(genre, 0);

  // Two teachers: the first selected, then the list refreshed by the window.
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_GE(professeurs.size(), 2u);
  const auto lien = &RessourceCourante::Lien;
  ASSERT_NE(lien(professeurs[0]), 0u);
  liste->SelectionnerElements({lien(professeurs[0])});
  NoterSelectionListe(genre, liste->LireSelection());
  ecran->ActualiserListeCourante();
  Attendre();
  EXPECT_EQ(liste->LireSelection(), std::vector<uint32_t>{lien(professeurs[0])});
  EXPECT_EQ(InfosListe(genre).ElementCourant, professeurs[0]);

  // The second teacher dropped on the weekly planning.
  ASSERT_TRUE(TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante());
  TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante()(professeurs[1]);
  Attendre();
  ASSERT_NE(ecran->AffichageCompose(), nullptr);
  EXPECT_EQ(ecran->AffichageCompose()->GetNomComplet(), "PRINCIPAL.PROFESSEURS.PLANNINGHEBDO");
  // The planning reads the list's links as the teachers they lead to: the
  // dropped teacher's grid shows, under his name.
  ASSERT_NE(TFicheAffichagePlanningHebdomadaire::Instance(), nullptr);
  EXPECT_TRUE(TFicheAffichagePlanningHebdomadaire::Instance()->Grille()->isVisible());
  EXPECT_TRUE(TFicheAffichagePlanningHebdomadaire::Instance()->Titre()->Caption().startsWith(
      QString::fromStdString(NomRessource(professeurs[1])) + " - "));
  Capturer(ecran, "planning_hebdo_ressource_deposee.png");
  IAffichageListe* l = AffichageListeCourant();
  ASSERT_NE(l, nullptr);
  const std::vector<uint32_t> attendue{lien(professeurs[1])};
  EXPECT_EQ(l->LireSelection(), attendue);
  // The genre's record says the same, and keeps saying it once the
  // window's refresh and a change of display have run.
  auto registre = [&](const char* quand) {
    EXPECT_EQ(InfosListe(genre).Selection, attendue) << quand;
    EXPECT_EQ(InfosListe(genre).SelectionRetenue, attendue) << quand;
    EXPECT_EQ(InfosListe(genre).ElementCourant, professeurs[1]) << quand;
  };
  registre("after the drop");
  ecran->ActualiserListeCourante();
  Attendre();
  registre("after the window's refresh");
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  registre("back on the list display");
  ASSERT_NE(AffichageListeCourant(), nullptr);
  EXPECT_EQ(AffichageListeCourant()->LireSelection(), attendue);

  // Dropped again while the weekly planning shows: the list follows in place.
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.PROFESSEURS.PLANNINGHEBDO"));
  Attendre();
  TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante()(professeurs[0]);
  Attendre();
  ecran->ActualiserListeCourante();
  Attendre();
  EXPECT_EQ(InfosListe(genre).Selection, std::vector<uint32_t>{lien(professeurs[0])});
  EXPECT_EQ(InfosListe(genre).ElementCourant, professeurs[0]);
}

TEST_F(RessourceCourante, GrilleDOccupationDuDiplomeSelectionne) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
  Attendre();
  IAffichageListe* liste = AffichageListeCourant();
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray groupes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, groupes);
  ASSERT_FALSE(groupes.empty());
  const uint32_t lien = Lien(groupes[0]);
  ASSERT_NE(lien, 0u);
  // The link number and the diploma's number differ: read as a resource, the
  // link would name some other resource.
  liste->SelectionnerElements({lien});
  NoterSelectionListe(uint8_t(liste->GenreListe()), liste->LireSelection());
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.CLASSES.GRILLEINDISPO"));
  Attendre();
  auto* grille = ecran->findChild<TFicheAffichageDonneeGrilleKvd*>();
  ASSERT_NE(grille, nullptr);
  Capturer(ecran, "grille_occupation_diplome.png");
  EXPECT_TRUE(grille->Titre()->Caption().startsWith(QString::fromStdString(NomRessource(groupes[0]))))
      << grille->Titre()->Caption().toStdString();
}

}  // namespace
}  // namespace vt
