// A course forced by hand onto a blocked place, and the questions whose yes
// loses something, asked in the program: each says what it overrides, and a
// planner who presses Enter on it refuses.

#include <QTest>
#include <string>

#include "screens/courses/actions/ReglesEtatCours.h"
#include "tests/AttenteQt.h"
#include "tests/Captures.h"
#include "tests/app/PlacementALaMainEssai.h"
#include "ui/grid/week/PlacementGrille.h"

namespace vt::essai {
namespace {

class PlaceBloqueeALaSouris : public PlacementALaMain {};

// The frame dragged onto a place blocked for the course and double-clicked:
// the question on the blocked weeks names what blocks them (a line per
// resource and constraint after the question), and Enter answers no: the
// course stays unplaced.
TEST_F(PlaceBloqueeALaSouris, LaQuestionNommeCeQuiBloqueEtEntreeRefuse) {
  Programme programme;
  uint32_t cours = 0;
  TBlocDeplacement* cadre = SurUnePlaceBloquee(programme, cours);
  ASSERT_NE(cadre, nullptr);
  messages.clear();
  RepondreParTouche(Qt::Key_Return);
  route::DoubleCliquer(cadre);
  VT_ATTENDRE_VRAI(!messages.empty(), 5000);
  Attendre();
  RepondreParTouche(0);
  const std::string question = messages.front();
  EXPECT_NE(question.find(SupGrillConfirmer.Texte()), std::string::npos) << question;
  const bool bloquees = question.find(" " + SupGrillSurBloquants.Texte() + " ?") != std::string::npos ||
                        question.find(" " + SupGrillSurBloquant.Texte() + " ?") != std::string::npos;
  EXPECT_TRUE(bloquees) << question;
  // What blocks the weeks follows the question, one line each.
  const size_t fin = question.find('?');
  ASSERT_NE(fin, std::string::npos) << question;
  std::string raisons = question.substr(fin + 1);
  raisons.erase(0, raisons.find_first_not_of("\r\n "));
  EXPECT_FALSE(raisons.empty()) << "no resource or constraint named: " << question;
  EXPECT_FALSE(CoursPlace(cours)) << "Enter placed the course over its blocked weeks: " << question;
  Capturer("vt-place-bloquee-question.png");
}

// A course placed, then "Dépositionner les cours sélectionnés" from the
// courses menu: the question's Enter keeps it placed, its "Oui" unplaces it.
TEST_F(PlaceBloqueeALaSouris, DepositionnerLeCoursSelectionneAEntreeLeGarde) {
  Programme programme;
  ASSERT_TRUE(OuvrirLesCours(programme));
  const auto nonPlaces = route::CoursNonPlaces();
  ASSERT_FALSE(nonPlaces.empty());
  const auto [cours, rangee] = nonPlaces.front();
  TBlocDeplacement* cadre = route::Encadrer(cours, rangee);
  ASSERT_NE(cadre, nullptr);
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  const uint32_t libre = route::PlaceDuJour(cadre, c.duree, true);
  ASSERT_LT(libre, NombrePlaces()) << "a free place in the frame's day";
  route::Glisser(cadre, int32_t(libre) - int32_t(cadre->Debut()));
  // Its first button, "Oui", places it.
  route::DoubleCliquer(cadre);
  VT_ATTENDRE_VRAI(CoursPlace(cours), 5000);

  messages.clear();
  RepondreParTouche(Qt::Key_Return);
  Choisir(ecran_, "Cours", "Dépositionner les cours sélectionnés");
  VT_ATTENDRE_VRAI(!messages.empty(), 5000);
  Attendre();
  RepondreParTouche(0);
  EXPECT_NE(messages.front().find(SupAffCoursConfirmationDeposition.Texte()), std::string::npos) << messages.front();
  EXPECT_TRUE(CoursPlace(cours)) << "Enter unplaced the course";

  messages.clear();
  Choisir(ecran_, "Cours", "Dépositionner les cours sélectionnés");
  VT_ATTENDRE_VRAI(!CoursPlace(cours), 5000);
}

}  // namespace
}  // namespace vt::essai
