// The presence weeks and weekly minutes of teachers and classes, rebuilt from
// the placed courses, as a table of weeks by kind shown.

#include <gtest/gtest.h>

#include <QWidget>

#include "data/ressources/AccesRessources.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/planning/plannings/rules/Presences.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Checks how placed courses become presence weeks and minutes: first the bare conversion of
// places, then a table rebuilt for one shown kind, then week editors laid over a list. Courses are
// placed and their weeks narrowed by relations before Reconstruire or Afficher, since the tests
// read what those calls gathered. The display test goes through free functions that share one
// store and one set of editors, available after Afficher and gone once the display is hidden and
// destroyed. It also swaps the resource access port for its own.
class Presences : public BaseGrille {};

// Minutes are places times 60 over places per hour: 3 places at 2 per hour give 180 / 2 = 90. A
// zero divisor gives an empty optional, distinct from the 0 minutes of 0 places.
TEST(MinutesPresence, PlacesEnMinutes) {
  EXPECT_EQ(MinutesDePlaces(3, 2), 90);
  EXPECT_EQ(MinutesDePlaces(0, 2), 0);
  EXPECT_EQ(MinutesDePlaces(3, 0), std::nullopt) << "no place per hour: refused, never a division by zero";
  EXPECT_EQ(MinutesDePlaces(0xFFFFFFFFull, 1), 0xFFFFFFFFll * 60) << "64 bits";
}

TEST_F(Presences, SemainesEtMinutesParGenreAffiche) {
  const uint32_t a = CoursPlace(2, 3, E::Pose, Sem(1, 4));  // 90 minutes
  Relation(a, classe, Sem(1, 2));                           // the class attends weeks 1-2 only
  CoursPlace(10, 2, E::Impose, Sem(2, 3));                  // 60 minutes
  CoursPlace(20, 4, E::APoser, Sem(1, 4));                  // not placed
  const uint32_t pere = CoursPlace(30, 2, E::Pose, Sem(5, 5));
  MarquerParente(pere, TypeParenteCours::CoursPere);         // a father counts through its sons only

  TPresences p;
  p.Reconstruire(G::Professeur);
  ASSERT_NE(p.Presence(prof), nullptr);
  EXPECT_EQ(p.Presence(prof)->semaines, Sem(1, 4));
  struct Cas {
    int semaine;
    int64_t minutes;
  };
  // Week 2 adds both courses, 90 + 60 = 150, while week 4 has only the first. Week 5 holds only
  // the father, hence 0. Weeks 0 and 53 lie outside the year's 52 and give 0 as well.
  for (const Cas& c : std::vector<Cas>{{1, 90}, {2, 150}, {3, 150}, {4, 90}, {5, 0}, {52, 0}, {0, 0}, {53, 0}})
    EXPECT_EQ(p.Minutes(prof, c.semaine), c.minutes) << c.semaine;
  EXPECT_EQ(p.TexteDuree(prof, 2), "2h30");
  EXPECT_EQ(p.Presence(classe), nullptr) << "teachers shown: classes get no record";

  // Rebuilding for another kind replaces the table: the teacher's record goes, and week 3 gives
  // the class nothing although the course still runs.
  p.Reconstruire(G::Classe);
  ASSERT_NE(p.Presence(classe), nullptr);
  EXPECT_EQ(p.Presence(classe)->semaines, Sem(1, 2)) << "only the weeks the class attends";
  EXPECT_EQ(p.Minutes(classe, 3), 0);
  EXPECT_EQ(p.Presence(prof), nullptr);
  EXPECT_EQ(p.TexteDuree(salle, 1), "0h00");
}

TEST_F(Presences, AffichageDesDomainesEtDureesDUnEtudiant) {
  const uint32_t td = Creer(G::Classe, "3B");  // a second diploma of the student
  const uint32_t a = CoursPlace(2, 3, E::Pose, Sem(1, 4));   // 90 minutes, class weeks 1-2
  Relation(a, classe, Sem(1, 2));
  const uint32_t b = CoursPlace(12, 2, E::Pose, Sem(3, 3));  // 60 minutes, the other diploma
  Relation(b, td, Sem(3, 3));
  const uint32_t eleve = 9;
  TypePortAccesRessources port = PortAccesRessources();
  const TypePortAccesRessources avant = port;
  // The lambda refers to locals of this test, so the port saved in avant is put back before they
  // go out of scope.
  port.RessourcesDeLEleve = [&](uint32_t e) { return e == eleve ? TCardinalDynArray{classe, td} : TCardinalDynArray{}; };
  InstallerPortAccesRessources(port);

  QWidget liste;
  liste.resize(600, 200);
  EXPECT_FALSE(AfficherDomaineDePresenceRessource(QRect(0, 20, 500, 18), 1, classe, &liste))
      << "nothing before the display was shown";
  {
    TFicheAffichageDomaineDePresence fiche(nullptr, 4);
    bool sansSeparateur = false;
    EXPECT_EQ(fiche.CalculerDimensions(TClasseTaille::Moyenne, QRect(0, 0, 800, 600), sansSeparateur).width(), 0);
    fiche.Afficher();
    ASSERT_TRUE(DomainesDePresenceActifs());
    EXPECT_TRUE(AfficherEnteteDomaineDePresence(QRect(0, 0, 500, 20), &liste));
    ASSERT_TRUE(AfficherDomaineDePresenceRessource(QRect(0, 20, 500, 18), 1, classe, &liste));
    EXPECT_EQ(EditeurDePresence(1)->Domaine().Semaines(), Sem(1, 2));
    EXPECT_EQ(EditeurDePresence(1)->parentWidget(), &liste);
    ASSERT_TRUE(AfficherDomaineDePresenceEleve(QRect(0, 40, 500, 18), 2, eleve, &liste));
    EXPECT_EQ(EditeurDePresence(2)->Domaine().Semaines(), Sem(1, 3)) << "the weeks of both diplomas";
    EXPECT_FALSE(AfficherDomaineDePresenceRessource(QRect(0, 60, 500, 18), 61, classe, &liste)) << "past the pool";
    // The first argument is a week here, not an editor's index as above. In week 3 the first
    // course runs without classe, so only the 60 minutes of td count.
    EXPECT_EQ(TexteDureePresenceRessource(1, classe), "1h30");
    EXPECT_EQ(TexteDureePresenceEleve(3, eleve), "1h00");
    EXPECT_EQ(TexteDureePresenceEleve(2, eleve), "1h30");
    liste.show();
    vt::essai::GarderCapture(liste.grab(), "x72_presence.png");
    fiche.Actualiser(0);
    EXPECT_EQ(EditeurDePresence(1)->parentWidget(), nullptr) << "the list places the editors again as it paints";
    fiche.Masquer();
  }
  InstallerPortAccesRessources(avant);
  EXPECT_EQ(EditeurDePresence(1), nullptr);
  EXPECT_EQ(TexteDureePresenceRessource(1, classe), "0h00") << "the store emptied with the display";
}

}  // namespace
}  // namespace vt::essai
