// What the program gives a course's texts and its place in the course list
// once its start has run: the subject and the rooms named in the format the
// caller asks, the headcount computed from the classes, the weighting and
// the period as the planner reads them; and the list keys of a course that
// another layer changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/textes/TextesCours.h"
#include "messaging/mail/FicheEnvoiMessAlerte.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/labels/FormatsAffichage.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

class TextesEtClesCours : public ProgrammeAvecCours {};

TEST_F(TextesEtClesCours, LesTextesDUnCoursNommentCeQuIlRassemble) {
  const uint32_t salle = Salle("S1", 30), classe = Classe("6A");
  // No headcount of its own: the course's is its class's.
  const uint32_t cours = CoursPlace({Professeur("A"), salle, classe}, TD::Plage(1, 2), 6, 2, 0);
  // A new base counts a class by its students: 25 here.
  ASSERT_TRUE(XiLire(XiRessource, classe));
  XiRessource->effectifCalcule = 25;
  ASSERT_TRUE(XiModifier(XiRessource));
  ASSERT_EQ(EffectifRessource(classe), 25u);
  ASSERT_TRUE(XiLire(XiCours, cours));

  // The subject in code and name, the rooms in the format given.
  EXPECT_EQ(TTextesCours::TexteMatiere(), "MATH - Mathématiques");
  EXPECT_EQ(TTextesCours::TexteSalles(TD::Plage(1, 52).Semaines(), Format({PAI_Code, PAI_Nom}), false), "S1 - S1");
  EXPECT_EQ(TTextesCours::TexteEffectifCalcule(), "25");
  EXPECT_EQ(TTextesCours::TexteEffectifCours(), "25");
  // The neutral weighting is a factor of 1.
  EXPECT_EQ(TTextesCours::TextePonderation(), "1");
  const std::string periode = TTextesCours::TextePeriode(TD::Plage(1, 52).Semaines());
  EXPECT_NE(periode.find(" au "), std::string::npos) << periode;
  // Weeks the course does not have give no period.
  EXPECT_EQ(TTextesCours::TextePeriode(TD::Plage(20, 21).Semaines()), "?");
}

// The alert mail's insert menu ends with the course's period, day and hour,
// and duration; the course table keeps its current course.
TEST_F(TextesEtClesCours, LAlerteOffreLaPeriodeLeJourEtLaDuree) {
  const uint32_t cours = CoursPlace({Professeur("A")}, TD::Plage(1, 2), 6, 2);
  const uint32_t autre = CoursAPoser({Professeur("B")}, TD::Plage(3, 4), 2);
  ASSERT_TRUE(XiLire(XiCours, cours));
  const std::string periode = TTextesCours::TextePeriode(TD::MasqueSemaines);
  const std::string jour = TTextesCours::TexteJourHeure(true);
  const std::string duree = TTextesCours::TexteDuree();
  ASSERT_TRUE(XiLire(XiCours, autre));
  // Without the blanks that align the list's column.
  ASSERT_EQ(duree, " 1h00");
  const std::vector<std::string> details = DetailsTemporelsCours(cours);
  EXPECT_EQ(details, (std::vector<std::string>{periode, jour, "1h00"}));
  EXPECT_NE(periode.find(" au "), std::string::npos) << periode;
  EXPECT_FALSE(jour.empty());
  EXPECT_EQ(XiArticleCourant(XiCours), autre);
  EXPECT_TRUE(DetailsTemporelsCours(0).empty());
}

// The period filter of the course list refreshes a course's flag and its
// keys: the list by day and hour keys a placed course by its place + 5, and
// the flag the filter set is not lost to the keys written.
TEST_F(TextesEtClesCours, UnCoursFiltreReprendSaPlaceDansLaListe) {
  EtatTriCours() = {};
  const uint32_t cours = CoursPlace({Professeur("A")}, TD::Plage(1, 10), 6, 2);
  TypeCoursXi c = Lu(cours);
  std::fill(std::begin(c.clesTri), std::end(c.clesTri), 0);
  c.periode = 0;
  ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));

  TCardinalDynArray liste{cours};
  FiltrerCoursVisibles(liste);
  ASSERT_EQ(liste, TCardinalDynArray{cours});
  const TypeCoursXi apres = Lu(cours);
  EXPECT_EQ(apres.periode, 1);
  EXPECT_EQ(apres.clesTri[3], 6 + 5);
  // A simple course heads its own group.
  EXPECT_EQ(apres.clesTri[0], 6 + 5);
  EXPECT_EQ(apres.clesTri[2], int32_t(cours));
}

}  // namespace
}  // namespace vt::essai
