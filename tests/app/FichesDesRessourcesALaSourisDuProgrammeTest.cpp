// The resources tabs' sheets driven with the mouse on the program: a row of
// the list picked, then the sheet's buttons clicked where they are drawn.
// A question before a change that cannot be taken back is answered No by
// Enter; Oui does the work.

#include <QTest>
#include <QTimer>

#include <algorithm>

#include "data/commun/GenresListes.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "screens/resources/lists/ListeSalle.h"
#include "screens/resources/sheets/FicheGeneration.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class FichesDesRessourcesALaSouris : public ListeProfesseurs {
 protected:
  // The base's first placed course, with weeks.
  static uint32_t CoursPlace() {
    for (uint32_t rang = 1; XiCours && rang <= XiNombre(XiCours); ++rang) {
      const uint32_t n = XiArticleDeRang(XiCours, rang, 0);
      TypeCoursXi c{};
      if (TCours::Lire(n, c) && EstPlace(uint8_t(c.etat & 0x7F)) && c.domaineCours.semaines.Semaines()) return n;
    }
    return 0;
  }
  static bool AuCours(uint32_t cours, uint32_t ressource) {
    TCardinalDynArray siennes;
    RessourcesDuCours(cours, true, 0, siennes);
    return std::find(siennes.begin(), siennes.end(), ressource) != siennes.end();
  }

 private:
};

// The room-group sheet's "Répartir les cours" button: the question it asks
// before putting the group's rooms in the place of the group in its placed
// courses (which nothing undoes) is answered No by Enter, and the course
// keeps its group; Oui puts one of the group's rooms in its place.
// Before, Enter answered Oui.
TEST_F(FichesDesRessourcesALaSouris, RepartirLesCoursDuGroupeDeSallesDemandeEtEntreeRefuse) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t cours = CoursPlace();
  ASSERT_NE(cours, 0u);
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  const TypeDomaineHebdomadaire semaines = c.domaineCours.semaines;
  // A group of two rooms, given to that course.
  const uint32_t groupe = CreerSalle("GRP", "Groupe", 0);
  const uint32_t salle1 = CreerSalle("S1", "Salle 1", 0), salle2 = CreerSalle("S2", "Salle 2", 0);
  ASSERT_TRUE(groupe && salle1 && salle2);
  ASSERT_TRUE(ModifierNombreSallesSalle(groupe, 2));
  ASSERT_TRUE(ModifierGroupeDeSalleDuTableauSalles({salle1, salle2}, groupe));
  ASSERT_TRUE(AppelerService<IServiceCours>(
      [&](IServiceCours& s) { return s.AjouterGroupeDeSalles(cours, groupe, semaines); }));
  ASSERT_TRUE(AuCours(cours, groupe));

  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.GROUPESALLE"));
  Attendre();
  auto* salles = dynamic_cast<TFicheListeSalle*>(AffichageListeCourant());
  ASSERT_NE(salles, nullptr);
  // The group picked in the room list, as its row's click leaves it.
  InfosListe(GenreListeSalles).Selection = {LienDe(groupe)};
  InfosListe(GenreListeSalles).SelectionRetenue = {LienDe(groupe)};
  InfosListe(GenreListeSalles).ElementCourant = groupe;
  auto* fiche = dynamic_cast<TFicheGeneration*>(ecran_->findChild<QWidget*>("FicheGeneration"));
  ASSERT_NE(fiche, nullptr);
  fiche->Actualiser(1);
  Attendre();
  ASSERT_TRUE(fiche->PanelGenererSalle()->isVisible());
  auto* repartir = fiche->findChild<TQLbsSkinButton*>("BtnGenerer");
  ASSERT_NE(repartir, nullptr);
  ASSERT_TRUE(repartir->isVisible() && repartir->isEnabled());

  // A skinned button takes a click only with the focus, which needs an active window.
  QApplication::setActiveWindow(ecran_);
  RepondreParTouche(Qt::Key_Return);
  messages.clear();
  Cliquer(repartir, repartir->rect().center());
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  Attendre(300);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front().rfind(EcrGenerVoulezVousRepartirCours.Texte(), 0), 0u) << messages.front();
  EXPECT_TRUE(AuCours(cours, groupe)) << "Enter distributed the courses";
  EXPECT_FALSE(AuCours(cours, salle1) || AuCours(cours, salle2));

  RepondreParTouche(0);
  messages.clear();
  QApplication::setActiveWindow(ecran_);
  Cliquer(repartir, repartir->rect().center());
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  Attendre(400);
  EXPECT_TRUE(AuCours(cours, salle1) || AuCours(cours, salle2)) << "Oui left the course without a room of the group";
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
