// The courses menu's "Placer et aménager" and "Permutations dans l'emploi du
// temps..." chosen over a clicked row of the displays that show a grid:
// each either does its work or tells the planner why it does not, and
// changes nothing it was not asked to.

#include <QLabel>
#include <QTest>
#include <algorithm>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include <QStackedWidget>
#include "domain/fiche/FicheCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt::essai {
namespace {

class PlacerEtPermuterDuProgramme : public ListeProfesseurs {
 protected:
  // The display shown by its name, then the first data row of its list
  // clicked where it is drawn; false when the list has no data row.
  bool MontrerEtCliquer(const std::string& nom) {
    if (!ecran_->AfficherParNom(nom)) {
      ADD_FAILURE() << "no display " << nom;
      return false;
    }
    Attendre();
    QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000);
    QWidget* page = ecran_->Pages() ? ecran_->Pages()->currentWidget() : nullptr;
    if (!page) return false;
    for (TQLSkinListe* l : page->findChildren<TQLSkinListe*>()) {
      if (!l->isVisible() || !l->Liste() || !l->Liste()->isVisible()) continue;
      TKvdStringList* k = l->Liste();
      if (k->RowCount() <= k->FixedRows()) return false;
      Cliquer(k->viewport(), k->RectangleCellule(k->FixedCols(), k->FixedRows()).center());
      Attendre();
      return true;
    }
    return false;
  }
  // The entry chosen with the mouse; the one message it gave, empty when it
  // gave none or more than one.
  std::string SeulMessage(const char* entree) {
    messages.clear();
    Choisir(ecran_, entree);
    QTest::qWaitFor([this] { return !messages.empty(); }, 5000);
    Attendre(300);
    EXPECT_EQ(messages.size(), 1u);
    return messages.size() == 1 ? messages.front() : std::string();
  }
};

// A row clicked on a display whose grid frames no course: the grid shows a
// resource's timetable, not a course to place. The planner is told to pick
// one on the grid, and the base stays as it was. With a course's row
// clicked on the courses' timetable, the course is framed and the command
// asks its question instead (answered no: nothing more).
TEST_F(PlacerEtPermuterDuProgramme, PlacerEtAmenagerSansCoursChoisiLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TNetBase* base = NetBaseApplication(0);
  ASSERT_NE(base, nullptr);
  base->SessionDeTravail()->MarquerEnregistre();
  for (const char* affichage :
       {"PRINCIPAL.PROFESSEURS.GRILLEEDT", "PRINCIPAL.PROFESSEURS.PLANNINGJOUR", "PRINCIPAL.PROFESSEURS.PLANNINGHEBDO",
        "PRINCIPAL.PROFESSEURS.PLANNINGRESS", "PRINCIPAL.CLASSES.GRILLEEDT", "PRINCIPAL.CLASSES.PLANNINGJOUR",
        "PRINCIPAL.CLASSES.PLANNINGHEBDO", "PRINCIPAL.CLASSES.PLANNINGRESS", "PRINCIPAL.COURS.PLANNINGRESS"}) {
    SCOPED_TRACE(affichage);
    ASSERT_TRUE(MontrerEtCliquer(affichage));
    ASSERT_NE(GrillePlacerEtAmenager(), nullptr);
    EXPECT_EQ(SeulMessage("CmdPlacerEtAmenager"), EcrAffGrilleZoomPlacerSansCours.Texte());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
  }

  // A course's row on the courses' timetable: its question, not the refusal.
  ASSERT_TRUE(MontrerEtCliquer("PRINCIPAL.COURS.GRILLEEDT"));
  pilote_.stop();
  std::string question;
  TRepondeur repondeur({[&question](QWidget* w) {
    auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(w);
    ASSERT_NE(boite, nullptr) << w->metaObject()->className();
    // The question with a box to tick has no text label of its own: its
    // labels' texts are read.
    for (QLabel* l : boite->findChildren<QLabel*>()) question += l->text().toStdString() + " ";
    QApplication::setActiveWindow(boite);
    for (TKvdSpeedButton* b : boite->Boutons())
      if (b->Caption().remove('&').trimmed() == "Non") QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }});
  Choisir(ecran_, "CmdPlacerEtAmenager");
  VT_ATTENDRE_VRAI(repondeur.Fini(), 5000);
  Attendre(300);
  EXPECT_NE(question.find(SupGrillConfirmationPlacerEtAmenager.Texte()), std::string::npos) << question;
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
  ecran_->FermerSansQuestion();
}

// A course's row clicked on the courses' timetable, then the exchange
// search: in this base no course of the shown timetables can trade places
// with it, and the planner is told so; the course sheet keeps its course.
TEST_F(PlacerEtPermuterDuProgramme, PermutationsIntrouvablesLeDisent) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(MontrerEtCliquer("PRINCIPAL.COURS.GRILLEEDT"));
  const std::vector<uint32_t> avant = CoursDeLaFiche(&FicheCours());
  ASSERT_EQ(avant.size(), 1u);
  EXPECT_EQ(SeulMessage("CmdQuelCoursPlacePermuter"), EcrAffGrilleZoomAucunePermutationCours.Texte());
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), avant);
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
