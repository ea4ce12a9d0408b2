// The teachers tab's "COURSRESSOURCE" display reached from the tab strip of
// the running program: a teacher clicked in the list showing its courses
// (the teacher's, not those of the resource numbered as its display link)
// in the skinned list, a session row clicked into the course sheet, and in
// the accumulated order the level buttons and a double click folding the
// teacher's row.

#include "base/parametres/ParametresUtilisateur.h"
#include "data/textes/TextesRessources.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/rules/SourceCoursRessource.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using CoursRessourceDuProgramme = ListeProfesseurs;

TEST_F(CoursRessourceDuProgramme, LesCoursDUnEnseignantDepuisLOnglet) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(0);
  ASSERT_TRUE(CliquerAffichage("COURSRESSOURCE"));
  TFicheAffichageCoursDeRessource* f = TFicheAffichageCoursDeRessource::Instance();
  ASSERT_NE(f, nullptr);
  TKvdStringList* l = f->Liste()->Liste();
  const auto lignes = [l] { return l->RowCount() - l->FixedRows(); };
  // A teacher that gives courses, clicked in the list.
  uint32_t professeur = 0;
  for (uint32_t p : Professeurs())
    if (!professeur && !LireCoursRessource(p).cours.empty()) professeur = p;
  ASSERT_NE(professeur, 0u);
  CliquerProfesseur(professeur);
  VT_ATTENDRE_VRAI(f->Liste()->isVisible() && lignes() > 1, 10000);
  EXPECT_FALSE(f->MessageAucuneSelection()->isVisible());
  // The teacher clicked, not the list's link to it.
  EXPECT_EQ(f->Lignes()[LignesAffichees(f->Lignes()).front()].niveau, 0) << "the teacher's head row first";
  EXPECT_EQ(f->Lignes().front().principale, professeur);
  Capturer("p156_cours_ressource_chrono.png");
  // On the 1024 x 768 screen the display is too narrow for the title and the
  // period on one row: the title keeps its row, never empty, never under the period.
  const QString titre = f->Titre()->Caption();
  EXPECT_TRUE(titre.startsWith(QString::fromStdString(NomRessource(professeur)) + " - ")) << titre.toStdString();
  EXPECT_LE(f->Titre()->fontMetrics().horizontalAdvance(titre), f->BoutonParametres()->x() - 18);
  EXPECT_GE(f->ComboDebut()->y(), f->Titre()->geometry().bottom()) << "the period under the title at " << f->width();
  vt::essai::GarderCapture(f->grab(), "shots-v/cours_ressource_1024.png");

  // The first session's row clicked: its course in the course sheet.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows() + 1).center());
  Attendre();
  ASSERT_EQ(f->CoursSelectionnes().size(), 1u);
  EXPECT_EQ(FicheCours().Cours.Nombre, 1);

  // Accumulated: the list's five level buttons, then a double click on the
  // teacher's row folding everything under it.
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(1);
  f->AfficherRessources({professeur}, true);
  ASSERT_EQ(f->Liste()->NombreNiveaux(), 5);
  QWidget* niveau5 = f->Liste()->AscenseurV()->Niveau(0);
  ASSERT_NE(niveau5, nullptr);
  QTest::mouseClick(niveau5, Qt::LeftButton, {}, niveau5->rect().center());
  Attendre();
  const int32_t toutes = lignes();
  ASSERT_GT(toutes, 2);
  Capturer("p156_cours_ressource_cumul.png");
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows()).center());
  VT_ATTENDRE_EGAL(lignes(), 1, 5000);
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(0);
}

}  // namespace
}  // namespace vt::essai
