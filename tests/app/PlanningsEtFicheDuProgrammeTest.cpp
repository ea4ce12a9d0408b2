// The plannings of resources and the week rows of the extended course sheet
// driven as a planner drives them: a course of the course list clicked, the
// general planning of the courses tab or the teachers' planning shown, the
// sheet's week cells clicked where they are drawn. The small base's courses
// all lie in week 1; its locked course takes one place, the others wait to
// be placed.

#include <filesystem>

#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "base/fichiers/GestionnaireFichier.h"
#include "data/fiche/Rubriques.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningRessource.h"
#include "data/textes/TextesRessources.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/AttenteQt.h"
#include "tests/app/GrillesDuProgrammeEssai.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt::essai {
namespace {

class PlanningsEtFiche : public GrillesDuProgramme {
 protected:
  static TypeCoursXi Lire(uint32_t cours) {
    TypeCoursXi c{};
    TCours::Lire(cours, c);
    return c;
  }
  static bool AUnePlace(uint32_t cours) {
    const TypeEtatCours e = Etat(Lire(cours));
    return e == TypeEtatCours::Impose || e == TypeEtatCours::Pose;
  }
  // The first row of the course list whose course waits to be placed, clicked.
  uint32_t ChoisirCoursNonPlace() {
    for (int rang = 1; rang <= 5; ++rang)
      if (const uint32_t c = ChoisirCours(rang); c && !AUnePlace(c)) return c;
    ADD_FAILURE() << "no course to place in the list";
    return 0;
  }
  // The frame of the course picked on the grid, null when none stands.
  static QPoint Cadre(TGrilleZoom* g) {
    for (TBlocShapeDeplacement* s : g->findChildren<TBlocShapeDeplacement*>())
      if (s->isVisible()) return s->mapToGlobal(QPoint(s->width() / 2, s->height() / 2));
    return {};
  }
  // The general planning of the courses tab shown, its "Cours" button
  // clicked: the sheet's resources as rows; null when it does not show.
  TFicheAffichagePlanningGeneral* PlanningGeneralDeLaFiche() {
    EXPECT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.PLANNINGRESS"));
    Attendre(300);
    TFicheAffichagePlanningGeneral* general = TFicheAffichagePlanningGeneral::Instance();
    if (!general) return nullptr;
    QApplication::setActiveWindow(ecran_);
    TQLbsSkinButton* b = general->BoutonCours();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    return general;
  }
  // The first teacher of the sheet's course.
  static uint32_t ProfesseurDeLaFiche() {
    const TRubrique* r = FicheCours().RubriqueDeCategorie(2, CategorieProfesseurs());
    return r ? r->Element : 0;
  }
  // A teacher with a row that does not teach that course; 0 when none.
  static uint32_t AutreProfesseur(uint32_t cours) {
    for (uint32_t rang = 1; XiRessource && rang <= XiNombre(XiRessource); ++rang) {
      const uint32_t r = XiArticleDeRang(XiRessource, rang, 0);
      if (TRessource::Genre(r) != TypeGenreRessource::Professeur || !LienDe(r)) continue;
      TCardinalDynArray gardes;
      CoursConcernantRessources({cours}, -1, {r}, gardes);
      if (gardes.empty()) return r;
    }
    return 0;
  }
  // The course list's first course clicked, its teacher and a teacher who
  // does not teach it, then the teachers' planning shown.
  void OuvrirLePlanningDesEnseignants(uint32_t& cours, uint32_t& professeur, uint32_t& autre) {
    cours = ChoisirCours(1);
    ASSERT_NE(cours, 0u);
    professeur = ProfesseurDeLaFiche();
    autre = AutreProfesseur(cours);
    ASSERT_NE(professeur, 0u);
    ASSERT_NE(autre, 0u);
    ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.PLANNINGRESS"));
    Attendre(300);
  }
  static int CategorieProfesseurs() { return GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)); }
  // The weeks the sheet gives a teacher's row (its first teacher).
  static TypeDomaineHebdomadaire SemainesDuProfesseur() {
    const TRubrique* r = FicheCours().RubriqueDeCategorie(2, CategorieProfesseurs());
    return r ? r->SemainesRelation : TypeDomaineHebdomadaire();
  }
  // A week's cell of a row of the extended sheet clicked where it is drawn.
  static void CliquerSemaine(int kind, int32_t semaine) {
    TFicheCours* fiche = TFicheCours::Instance(false);
    ASSERT_NE(fiche, nullptr);
    TQLSkinCustomDomaine* e = fiche->EditeurLigne(kind, 2);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    TQLSkinCustomPanelDomaine* rangee = e->Rangee();
    const QPoint p = rangee->mapTo(rangee->window(), rangee->RectCellule(semaine).center());
    QTest::mouseClick(rangee->window()->windowHandle(), Qt::LeftButton, {}, p);
    QTest::qWait(400);
  }

 private:
};

// The general planning of the courses tab shows the clicked course's
// resources: the sheet's course, still to place, is picked on its grid at
// its best place, as the weekly planning picks it. Before, it was not.
TEST_F(PlanningsEtFiche, LePlanningGeneralChoisitLeCoursAPlacer) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t cours = ChoisirCoursNonPlace();
  ASSERT_NE(cours, 0u);
  TFicheAffichagePlanningGeneral* general = PlanningGeneralDeLaFiche();
  ASSERT_NE(general, nullptr);
  Attendre(300);
  TGrilleZoom* g = general->Grille();
  ASSERT_TRUE(g->isVisible()) << "the course's resources as rows";
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{cours});
  VT_ATTENDRE_VRAI(!Cadre(g).isNull(), 2000);

  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// The general planning's rows are links of the base they were chosen in:
// once the base is closed and another opened, the planning starts empty.
// Before, the closed base's rows came back as the new base's links of the
// same numbers.
TEST_F(PlanningsEtFiche, LesLignesDuPlanningGeneralRestentASaBase) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(ChoisirCoursNonPlace(), 0u);
  TFicheAffichagePlanningGeneral* general = PlanningGeneralDeLaFiche();
  ASSERT_NE(general, nullptr);
  VT_ATTENDRE_VRAI(!general->LiensAffiches().empty(), 2000);
  ASSERT_FALSE(general->LiensAffiches().empty());

  ASSERT_TRUE(TGestionnaireFichier::FermerBase(false));
  Attendre();
  std::filesystem::copy_file(std::filesystem::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt",
                             Chemin("Autre.vlt"));
  ASSERT_TRUE(TGestionnaireFichier::OuvrirBase(Chemin("Autre.vlt")));
  Attendre();
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.PLANNINGRESS"));
  Attendre(300);
  general = TFicheAffichagePlanningGeneral::Instance();
  ASSERT_NE(general, nullptr);
  EXPECT_TRUE(general->LiensAffiches().empty()) << general->LiensAffiches().size() << " rows of the closed base";
  ecran_->FermerSansQuestion();
}

// The teachers' planning over the row of a teacher of the sheet's course,
// still to place: the course is picked on the grid at its best place.
// Before, nothing was picked.
TEST_F(PlanningsEtFiche, LePlanningDesEnseignantsChoisitLeCoursAPlacer) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t cours = ChoisirCoursNonPlace();
  ASSERT_NE(cours, 0u);
  const uint32_t professeur = ProfesseurDeLaFiche();
  ASSERT_NE(professeur, 0u);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.PLANNINGRESS"));
  Attendre(300);
  CliquerProfesseur(professeur);
  Attendre(300);
  TFicheAffichagePlanningRessource* planning = TFicheAffichagePlanningRessource::Instance();
  ASSERT_NE(planning, nullptr);
  EXPECT_EQ(planning->Ressources(), std::vector<uint32_t>{professeur});
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{cours});
  VT_ATTENDRE_VRAI(!Cadre(planning->Grille()).isNull(), 2000);

  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// The teachers' planning loads the course list's selection into
// the sheet, keeping only the clicked teacher's courses, and leaving the
// display gives the sheet that selection back. Before, the sheet kept the
// course whichever teacher was clicked.
TEST_F(PlanningsEtFiche, LePlanningDesEnseignantsChargeLaSelectionDesCoursDuProfesseurClique) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  uint32_t cours = 0, professeur = 0, autre = 0;
  ASSERT_NO_FATAL_FAILURE(OuvrirLePlanningDesEnseignants(cours, professeur, autre));
  CliquerProfesseur(autre);
  Attendre(300);
  EXPECT_TRUE(CoursDeLaFiche(&FicheCours()).empty()) << "the other teacher does not teach the selected course";
  CliquerProfesseur(professeur);
  Attendre(300);
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{cours});
  CliquerProfesseur(autre);
  Attendre(300);
  ASSERT_TRUE(CoursDeLaFiche(&FicheCours()).empty());
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre(300);
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{cours}) << "back to the course list's selection";

  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// The course list's selection goes with its base: the plannings load it
// into the sheet, and its numbers would name other courses in the next base.
TEST_F(PlanningsEtFiche, LaSelectionDesCoursPartAvecSaBase) {
  {
    Programme programme;
    ASSERT_NE(Ouvrir(programme), nullptr);
    ASSERT_NE(ChoisirCours(1), 0u);
    ASSERT_FALSE(CoursSelectionnes().empty());
    ASSERT_TRUE(TGestionnaireFichier::FermerBase(false));
    EXPECT_TRUE(CoursSelectionnes().empty());
    EXPECT_TRUE(CoursConserves().empty());
    ecran_->FermerSansQuestion();
  }
}

// The teachers' planning is titled by the one teacher it shows, or by the
// count of the teachers selected. Before, it had the planning's title alone.
TEST_F(PlanningsEtFiche, LePlanningDesEnseignantsPorteLeNomOuLeNombreDeSaSelection) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  uint32_t cours = 0, professeur = 0, autre = 0;
  ASSERT_NO_FATAL_FAILURE(OuvrirLePlanningDesEnseignants(cours, professeur, autre));
  CliquerProfesseur(professeur);
  Attendre(300);
  TFicheAffichagePlanningRessource* planning = TFicheAffichagePlanningRessource::Instance();
  ASSERT_NE(planning, nullptr);
  EXPECT_EQ(planning->Titre()->Caption().toStdString(), NomRessource(professeur) + " - Planning par ressource ");
  CliquerProfesseur(autre, Qt::ControlModifier);
  Attendre(300);
  ASSERT_EQ(planning->Ressources().size(), 2u);
  EXPECT_EQ(planning->Titre()->Caption().toStdString(), "2 enseignants - Planning par ressource ");

  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// A week outside the course's weeks clicked on a teacher's row of the
// extended sheet: the planner is told that a teacher teaches only in the
// course's weeks, and nothing changes. Before, the click asked to confirm,
// and Oui only answered that no course could be changed.
TEST_F(PlanningsEtFiche, UneSemaineHorsDuCoursDitPourquoiElleEstRefusee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t cours = ChoisirCours(1);
  ASSERT_NE(cours, 0u);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);
  Attendre();
  const TypeDomaineHebdomadaire avant = SemainesDuProfesseur();
  ASSERT_FALSE(avant.Contient(10));
  ASSERT_FALSE(Lire(cours).domaineCours.semaines.Contient(10));
  messages.clear();
  CliquerSemaine(CategorieProfesseurs(), 10);
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  Attendre(300);
  EXPECT_EQ(messages, std::vector<std::string>{SupAffDomaineRessourceHorsSemainesCours.Texte()});
  EXPECT_EQ(SemainesDuProfesseur(), avant);
  ecran_->close();
}

// A week taken from a teacher's row of the extended sheet asks first, and
// Return, which takes the box's default answer, keeps the teacher's week:
// the question that takes weeks away defaults to Non. Before, it defaulted
// to Oui and Return took the week away.
TEST_F(PlanningsEtFiche, RetirerUneSemaineDUnEnseignantNeSeFaitPasParDefaut) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t cours = ChoisirCours(1);
  ASSERT_NE(cours, 0u);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);
  Attendre();
  // Week 10 given to the course on its row, every question answered Oui.
  messages.clear();
  CliquerSemaine(CategorieMatiere, 10);
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  Attendre(500);
  ASSERT_TRUE(Lire(cours).domaineCours.semaines.Contient(10)) << (messages.empty() ? "" : messages.front());
  const TypeDomaineHebdomadaire avant = SemainesDuProfesseur();
  ASSERT_TRUE(avant.Contient(10)) << "the teacher follows the course's weeks";

  RepondreParTouche(Qt::Key_Return);
  messages.clear();
  CliquerSemaine(CategorieProfesseurs(), 10);
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  Attendre(300);
  EXPECT_EQ(messages.front(), SupConstConfirmez_vous_cette_modification_6.Texte());
  EXPECT_EQ(SemainesDuProfesseur(), avant);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
