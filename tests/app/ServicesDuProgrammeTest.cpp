// The teachers tab's "SERVICE" display reached from the tab strip of the
// running program: the rubric totals at first, every course line at the
// fourth level button, a total line folded by a double click, a course line
// clicked into the course sheet, and the grand totals under the list.

#include "domain/fiche/FicheCours.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::essai {
namespace {

using ServicesDuProgramme = ListeProfesseurs;

TEST_F(ServicesDuProgramme, LesServicesDesEnseignantsDepuisLOnglet) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CliquerAffichage("SERVICE"));
  TFicheAffichageServices* f = TFicheAffichageServices::Instance();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Liste()->isVisible());
  EXPECT_EQ(f->Mode(), services::MS_Professeurs);
  TKvdStringList* l = f->Liste()->Liste();
  const auto lignes = [l] { return l->RowCount() - l->FixedRows(); };
  // The rubric totals alone, then every line down to the courses.
  const int32_t rubriques = lignes();
  ASSERT_GE(rubriques, 1);
  EXPECT_FALSE(f->Cellule(-1, "ColDureeTotaleSP").isEmpty()) << "the grand total under the list";
  QWidget* niveau4 = f->Liste()->AscenseurV()->Niveau(0);
  ASSERT_NE(niveau4, nullptr);
  QTest::mouseClick(niveau4, Qt::LeftButton, {}, niveau4->rect().center());
  Attendre();
  const int32_t toutes = lignes();
  ASSERT_GT(toutes, rubriques);
  Capturer("i112_services_enseignants.png");

  // The first rubric folded by a double click on its cell.
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows()).center());
  Attendre();
  EXPECT_LT(lignes(), toutes);
  QTest::mouseClick(niveau4, Qt::LeftButton, {}, niveau4->rect().center());
  Attendre();

  // A course line clicked: its course in the course sheet.
  int32_t ligneCours = 0;
  for (int32_t r = 1; r <= lignes() && !ligneCours; ++r)
    if (f->Lignes()->Ligne(f->Affichees()[size_t(r - 1)]).Cours) ligneCours = r;
  ASSERT_GT(ligneCours, 0);
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, ligneCours + l->FixedRows() - 1).center());
  Attendre();
  EXPECT_EQ(f->CoursSelectionnes().size(), 1u);
  EXPECT_EQ(FicheCours().Cours.Nombre, 1);
  // The column editor works on this list while it is shown.
  EXPECT_EQ(PortsEditeurColonnes().ListeServices(), f->Liste());
}

}  // namespace
}  // namespace vt::essai
