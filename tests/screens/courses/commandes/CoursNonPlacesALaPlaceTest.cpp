// The zoomed timetable's "which unplaced course can come to this place": the
// resource's unplaced courses that fit at the place, judged by the placement
// evaluation the program installs, offered with their father; none offered
// is said.

#include <gtest/gtest.h>

#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/CoursNonPlacesALaPlace.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "solver/engine/Evaluateur.h"
#include "tests/ui/grid/week/BasePlacement.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt::essai {
namespace {

class CoursNonPlacesALaPlace : public BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    InstallerEvaluateurPlacement();
    PortsCommandesCours() = {};
    auto& p = PortsCommandesCours();
    p.CoursDeLaRessource = [this](uint32_t r) { return r == prof ? cours : std::vector<uint32_t>{}; };
    p.LibelleRessource = [](uint32_t) { return std::string("DUPONT"); };
    p.Informer = [this](const std::string& t) { messages.push_back(t); };
    p.ChoisirCoursDansListe = [this](const std::vector<uint32_t>& c, const std::string& t) {
      offerts = c;
      titre = t;
      return std::optional<uint32_t>();
    };
  }
  void TearDown() override {
    PortsCommandesCours() = {};
    PortZoom() = {};
    BasePlacement::TearDown();
  }
  std::vector<uint32_t> cours, offerts;
  std::vector<std::string> messages;
  std::string titre;
};

TEST_F(CoursNonPlacesALaPlace, SeulsLesCoursQuiTiennentALaPlace) {
  const uint32_t nonPlace = NombrePlaces();
  const uint32_t place = CoursPlace(22, 2);                      // Tuesday, places 2-3
  const uint32_t deux = CoursPlace(nonPlace, 2, E::APoser);      // two places
  const uint32_t quatre = CoursPlace(nonPlace, 4, E::EnEchec);   // four places
  cours = {place, deux, quatre};
  struct Cas {
    uint32_t place;
    std::vector<uint32_t> attendus;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {40, {deux, quatre}, "a free morning takes both"},
      {21, {}, "both would run into the placed course"},
      {24, {deux, quatre}, "right after it"},
      {18, {deux}, "four places do not fit before the day ends"},
      {nonPlace, {}, "no place"},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(CoursNonPlacesPossiblesALaPlace(prof, k.place), k.attendus) << k.pourquoi;
  }
  EXPECT_TRUE(CoursNonPlacesPossiblesALaPlace(salle, 40).empty()) << "another resource's courses";

  // Through the zoom's port, filled as the program fills it.
  InstallerCoursNonPlacesDesGrilles();
  ASSERT_TRUE(PortZoom().CoursNonPlacesALaPlace);
  ASSERT_TRUE(PortsGrilleCours().AfficherCoursNonPlacesRessource);
  PortZoom().CoursNonPlacesALaPlace(prof, 18);
  EXPECT_EQ(offerts, (std::vector<uint32_t>{deux}));
  EXPECT_NE(titre.find("DUPONT"), std::string::npos);
  EXPECT_TRUE(messages.empty());
  offerts.clear();
  PortZoom().CoursNonPlacesALaPlace(prof, 21);
  EXPECT_TRUE(offerts.empty()) << "no picker over nothing";
  EXPECT_EQ(messages, (std::vector<std::string>{EcrCoursAucunNonPlaceALaPlace.Texte()}));

  // The grid's own "unplaced courses" offers every one of them.
  PortsGrilleCours().AfficherCoursNonPlacesRessource(prof);
  EXPECT_EQ(offerts, (std::vector<uint32_t>{deux, quatre}));
}

}  // namespace
}  // namespace vt::essai
