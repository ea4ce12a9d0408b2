// The teachers and diplomas lists beside the timetable of the running
// program, worked by a planner of the modification group who may delete
// neither: there the rows are dragged out whatever the right (onto the grid,
// or out to be deleted, the deletion then saying why the resource stays).
// The teachers' occupation grid, left for another tab and come back to.

#include <QTest>
#include <algorithm>
#include <utility>

#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/resources/lists/ListeRessource.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/AttenteQt.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class ListeProfesseursGrilleALaSouris : public ListeProfesseurs {
 protected:
  // The tab's button on the tab strip clicked, once its change may go.
  bool CliquerOnglet(const char* nom) {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher(nom);
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !bouton->isVisible()) return false;
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000)) return false;
    Cliquer(bouton, bouton->rect().center());
    return true;
  }
};

// Before, the lists read the display's name while the main window had not
// yet set it: beside the timetable a planner without the right could not
// drag a teacher or a diploma at all, and the press and release
// told him nothing.
TEST_F(ListeProfesseursGrilleALaSouris, LesLignesSeGlissentSansLeDroitDeSupprimer) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(ConnecterUtilisateurEnModification("MARTIN"));
  // The rights to delete teachers and diplomas.
  for (int32_t droit : {16, 19}) ASSERT_NO_FATAL_FAILURE(DonnerDroitAuGroupeModification(droit, false));

  using G = TypeGenreRessource;
  const std::pair<const char*, G> listes[] = {{"PROFESSEURS", G::Professeur}, {"CLASSES", G::Classe}};
  for (const auto& [onglet, genre] : listes) {
    SCOPED_TRACE(onglet);
    ASSERT_TRUE(CliquerOnglet(onglet));
    ASSERT_TRUE(CliquerAffichage(AffichageEmploiDuTemps, onglet));
    TFicheListeRessource* liste = nullptr;
    VT_ATTENDRE_VRAI((liste = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant())) &&
                         liste->GenreRessource() == genre && liste->Liste()->Liste()->isVisible(),
                     10000);
    TKvdStringList* lignes = liste->Liste()->Liste();
    ASSERT_TRUE(liste->PositionnerLigne(1));
    const uint32_t ressource = XiArticleCourant(XiRessource);
    ASSERT_TRUE(TRessource::Existe(ressource));

    // The first row pressed, dragged up onto the list's title, let go there.
    QWidget* vue = lignes->viewport();
    const QPoint ligne = lignes->RectangleCellule(lignes->FixedCols(), lignes->FixedRows()).center();
    const QPoint dehors = vue->mapFrom(liste, QPoint(ligne.x(), 5));
    ASSERT_FALSE(vue->rect().contains(dehors));
    messages.clear();
    // Far enough from the last press not to make a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mousePress(vue, Qt::LeftButton, {}, ligne);
    QTest::mouseMove(vue, ligne + QPoint(0, 15));
    QTest::mouseMove(vue, dehors);
    QTest::mouseRelease(vue, Qt::LeftButton, {}, dehors);
    // The deletion was reached and told why the resource stays (in use, or
    // kept by the base for the right he lacks).
    VT_ATTENDRE_VRAI(!messages.empty(), 5000);
    EXPECT_TRUE(TRessource::Existe(ressource)) << messages.back();
  }
  ecran_->FermerSansQuestion();
}

// The teachers' occupation grid left for the courses' tab and come back to
// shows the teacher still selected with his unavailability: it was built
// while the courses' list was still the current one, and showed the
// course's grid, then "Sélectionnez un ou plusieurs cours.".
TEST_F(ListeProfesseursGrilleALaSouris, LaGrilleDOccupationRevientSurLEnseignant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t professeur = Professeurs().front();
  ASSERT_TRUE(AjouterDisponibiliteRessource(professeur, 2, 4, TypeDomaineHebdomadaire::DepuisEntier64(
                                                                  TypeDomaineHebdomadaire::MasqueSemaines),
                                            TypeGenreDisponibilite::GRDisponibilite));
  ASSERT_TRUE(CliquerAffichage("GRILLEINDISPO"));
  CliquerProfesseur(professeur);
  struct Vu {
    std::string titre;
    bool message = true;
    std::vector<std::vector<uint32_t>> codes;
  };
  auto voir = [this] {
    Vu v;
    auto* grille = ecran_->findChild<TFicheAffichageDonneeGrilleKvd*>();
    if (!grille) return v;
    v.titre = grille->Titre()->Caption().toStdString();
    v.message = grille->MessageAucuneSelection()->isVisible();
    v.codes = grille->Codes().tables;
    return v;
  };
  VT_ATTENDRE_VRAI(!voir().message, 5000);
  const Vu avant = voir();
  ASSERT_FALSE(avant.codes.empty());
  ASSERT_TRUE(std::any_of(avant.codes.front().begin(), avant.codes.front().end(), [](uint32_t c) { return c != 0; }))
      << "the teacher's unavailability painted";
  ASSERT_TRUE(CliquerOnglet("COURS"));
  Attendre();
  ASSERT_TRUE(CliquerOnglet("PROFESSEURS"));
  VT_ATTENDRE_VRAI(ecran_->findChild<TFicheAffichageDonneeGrilleKvd*>() != nullptr, 5000);
  Attendre();
  Capturer("grille-occupation-retour.png");
  const Vu apres = voir();
  EXPECT_EQ(apres.titre, avant.titre);
  EXPECT_NE(apres.titre, EcrAffDonneesGrilleKVDDisponibilitesDuCours.Texte());
  EXPECT_FALSE(apres.message) << "the grid asks for a selection";
  EXPECT_EQ(apres.codes, avant.codes);
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
