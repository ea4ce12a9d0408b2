// The site line of a course block: nothing without site management, the own
// site after its marker, the rooms' sites with their swatches, and the
// incoherence text when two rooms' sites share a week.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <tuple>

#include "domain/sites/SingletonSites.h"
#include "domain/sites/Sites.h"
#include "domain/sites/SitesUtilises.h"
#include "screens/planning/affichage/DessinSitesBloc.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// The fixture answers the course-site port from its own site_ and salles_, so a test sets those
// two members and then calls Dessiner to see the resulting line.
class DessinSitesBloc : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    cours_ = CoursPlace(2, 2);
    TypePortCoursSites port;
    // Both lambdas read the members at call time, so later changes to site_ or salles_ need no new
    // installation.
    port.SiteCoursCourant = [this] { return site_; };
    port.SallesDuCoursCourant = [this](const TypeDomaineHebdomadaire&, const auto& f) {
      for (auto& [salle, relation, w] : salles_) f(salle, relation, w);
    };
    InstallerPortCoursSites(port);
    // Integer division maps room 10 to site 1 and room 20 to site 2.
    TUsedSites::InstallerSiteDeRessource([](uint32_t salle) { return salle / 10; });
  }
  void TearDown() override {
    // The activation, the room lookup and the port outlive the fixture, and the port's lambdas
    // hold its this pointer, so all are reset here.
    Sites().ModifierActivation(TypeGenreActivation::Aucune, true);
    TUsedSites::InstallerSiteDeRessource({});
    InstallerPortCoursSites({});
    BaseGrille::TearDown();
  }
  void ActiverSites() {
    TParametresSite* parametres = Nouveau<TParametresSite>(BaseCourante());
    BaseCourante()->DictionnaireParametres()->Ajouter(parametres);
    ASSERT_TRUE(Sites().ModifierActivation(TypeGenreActivation::ToutMoment, true));
  }
  // The line drawn for the course in a 240 x 20 cell; how many pixels left
  // the white background, left of x = 15 and from there on.
  std::pair<int, int> Dessiner(bool& dessine, const char* image) {
    QImage i(240, 20, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    dessine = DessinerSitesBloc(p, QRect(0, 0, 240, 20), cours_);
    // Painting must end before the image is saved and its pixels read.
    p.end();
    vt::essai::GarderCapture(i, image);
    std::pair<int, int> r{0, 0};
    // Any shade other than pure white counts, antialiased edges included; column 14 goes to first,
    // column 15 to second.
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (i.pixel(x, y) != QColor(Qt::white).rgb()) ++(x < 15 ? r.first : r.second);
    return r;
  }
  static TypeDomaineHebdomadaire Semaine(int s) { return TypeDomaineHebdomadaire::Plage(s, s); }
  uint32_t cours_ = 0;
  uint32_t site_ = 0;
  std::vector<std::tuple<uint32_t, uint32_t, TypeDomaineHebdomadaire>> salles_;
};

TEST_F(DessinSitesBloc, SiteDuCoursSitesDesSallesEtIncoherence) {
  bool dessine = true;
  // The own site is set before activation, so the false below comes from site management being
  // off, not from a missing site.
  site_ = 1;
  Dessiner(dessine, "sites_bloc_sans.png");
  EXPECT_FALSE(dessine) << "no site management: the block writes the line as text";

  ActiverSites();
  const auto propre = Dessiner(dessine, "sites_bloc_propre.png");
  EXPECT_TRUE(dessine);
  EXPECT_GT(propre.first, 10) << "the own site's marker";

  // Without an own site, what is drawn comes from the rooms alone.
  site_ = 0;
  salles_ = {{10, 1, Semaine(1)}, {20, 2, Semaine(2)}};
  const auto salles = Dessiner(dessine, "sites_bloc_salles.png");
  EXPECT_TRUE(dessine);
  EXPECT_GT(salles.second, 10) << "the rooms' swatches and chevrons";

  // Sites 1 and 2 now both fall in week 1, where the previous case kept them in weeks 1 and 2.
  salles_ = {{10, 1, Semaine(1)}, {20, 2, Semaine(1)}};
  const auto incoherence = Dessiner(dessine, "sites_bloc_incoherence.png");
  EXPECT_TRUE(dessine);
  EXPECT_GT(incoherence.second, salles.second) << "the incoherence text is longer than two swatches and chevrons";

  // site_ is still 0, so neither source gives a site; the call still answers true because
  // management is on.
  salles_.clear();
  const auto rien = Dessiner(dessine, "sites_bloc_rien.png");
  EXPECT_TRUE(dessine);
  EXPECT_EQ(rien, (std::pair<int, int>{0, 0})) << "no site at all: an empty line";
}

}  // namespace
}  // namespace vt::essai
