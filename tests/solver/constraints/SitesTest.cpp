/*
 * Checks the rules for a teacher whose courses lie on different sites: travel within a day, travel
 * taking days or a week, changes allowed only at pauses, and the number of changes a day. The
 * fixture sets up sites A, B and C and gives the tests the site settings to alter. Each test fixes
 * travel times or settings, builds a teacher's evaluated course and its cousins with Cas, then
 * asks Rapports for one kind at a chosen start. Cousins lie on week 5 by default, so reports are
 * expected there, except where a travel reaches back over a weekend.
 */
#include <gtest/gtest.h>

#include "tests/solver/constraints/BaseContraintes.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using K = TypeGenreContrainte;

// The evaluation base with the site and travel tables and the site
// settings; 2 places an hour.
class ContraintesSites : public essai::BaseContraintes {
 protected:
  void EnregistrerAutresTables() override {
    BaseContraintes::EnregistrerAutresTables();
    essai::SitesEssai::EnregistrerTables();
  }
  void SetUp() override {
    // The base class owns base_, so its set-up comes before base_ is handed to the site helper and
    // used to create the sites.
    BaseContraintes::SetUp();
    sites_.Installer(base_.get(), uint32_t(Places));
    // Borrowed from sites_, not owned: a test that writes through this pointer changes the
    // settings held by the helper.
    parametres_ = sites_.parametres;
    a_ = Site("A");
    b_ = Site("B");
    c_ = Site("C");
  }
  void TearDown() override {
    // Undoes the set-up in reverse: the site helper lets go first, then the base is torn down, and
    // the site tables are forgotten last.
    sites_.Desinstaller();
    BaseContraintes::TearDown();
    essai::SitesEssai::OublierTables();
  }
  uint32_t Site(const std::string& nom) { return essai::SitesEssai::Site(base_.get(), nom); }
  void Trajet(uint32_t a, uint32_t b, int32_t duree) { essai::SitesEssai::Trajet(base_.get(), a, b, duree); }
  // The site is written into the course's record afterwards, since neither Evalue nor Place is
  // given one.
  void SiteDuCours(uint32_t cours, uint32_t site) {
    Modifier(cours, [&](TypeCoursXi& x) { x.site = site; });
  }
  // The teacher's course of 2 on site A (evaluated), and the teacher's
  // courses placed on the sites given, each (day, slot, duration, site).
  struct Cousin {
    int32_t jour, place, duree;
    uint32_t site;
    // Lets the tests give just day, slot, duration and site, which puts the cousin on week 5.
    uint64_t semaines = Sem(5, 5);
  };
  // The evaluated course and its cousins are given the same teacher, the one resource through
  // which the site rules relate them. Returns the evaluated course's number and those of the
  // cousins. A caller that reads relations_[0] must clear relations_ first, so that index 0 is the
  // link of the course just made.
  std::pair<uint32_t, std::set<uint32_t>> Cas(uint32_t siteCours, std::vector<Cousin> cousins) {
    const uint32_t prof = Prof();
    const uint32_t e = Evalue(2, {prof}, &relations_);
    SiteDuCours(e, siteCours);
    std::set<uint32_t> numeros;
    for (const Cousin& c : cousins) {
      const uint32_t n = Place(c.jour, c.place, c.duree, c.semaines, {prof});
      SiteDuCours(n, c.site);
      numeros.insert(n);
    }
    return {e, numeros};
  }
  essai::SitesEssai sites_;
  TParametresSite* parametres_ = nullptr;
  uint32_t a_ = 0, b_ = 0, c_ = 0;
  std::vector<uint32_t> relations_;
};

TEST_F(ContraintesSites, TravelWithinTheDayInMinutes) {
  Trajet(a_, b_, 20);  // 1 place
  Trajet(b_, a_, 60);  // 2 places
  // The direction decides which travel applies. A course of 2 before the cousin goes from A to B
  // and needs 1 free place: from slot 8 it ends right at 10, from 7 it leaves slot 9 free. After
  // the cousin it goes from B to A and needs 2: slot 13 leaves only slot 12 free, slot 14 leaves
  // 12 and 13.
  struct Cas_ {
    const char* nom;
    int32_t place;  // of the course; the cousin lies at 10..11 on site B
    bool rapporte;
  } cas[] = {{"ends just before", 8, true},   {"one free place before", 7, false},
             {"starts just after", 12, true}, {"one free place after, 2 needed", 13, true},
             {"two free places after", 14, false}};
  for (const Cas_& c : cas) {
    SCOPED_TRACE(c.nom);
    relations_.clear();
    const auto [e, cousins] = Cas(a_, {{1, 10, 2, b_}});
    const auto r = Rapports(e, Point(1, c.place), {K::SiteTrajet});
    Verifier(r, c.rapporte ? DSitesDureeTrajet : DAucune, relations_[0], Sem(5, 5), cousins);
  }
  // The same site, or no travel between the sites: nothing.
  relations_.clear();
  // Slot 8 is the start reported above for a course on A, so only the sites differ here.
  EXPECT_TRUE(Rapports(Cas(b_, {{1, 10, 2, b_}}).first, Point(1, 8), {K::SiteTrajet}).empty());
  relations_.clear();
  EXPECT_TRUE(Rapports(Cas(c_, {{1, 10, 2, b_}}).first, Point(1, 8), {K::SiteTrajet}).empty());
  // Without site management no site kind applies.
  parametres_->Activation = TypeGenreActivation::Aucune;
  // The course is on A with a cousin on B and travel times recorded, so it is the disabled
  // activation alone that makes Garde refuse the kinds.
  for (K k : {K::SiteTrajet, K::SiteTrajetLong, K::SitePauses, K::SiteNbChangements})
    EXPECT_FALSE(Garde(Cas(a_, {{1, 10, 2, b_}}).first, k));
}

// A delay of n days is reported when the cousin's day comes fewer than n days later. For 2 days
// and a cousin on day 2, days 1 and 2 are too close and day 0 is far enough. Over the weekend,
// Saturday (day 5) of week 4 is 2 days before Monday of week 5, too few for 3 days, whereas Friday
// is exactly 3 days before.
TEST_F(ContraintesSites, TravelsOfDaysAndWeeks) {
  struct Cas_ {
    const char* nom;
    int32_t delai;     // from A to B
    int32_t jourCousin;  // on site B, week 5
    int32_t jour;      // of the course on site A
    uint64_t attendu;
  } cas[] = {
      {"2 days, the day before", -2, 2, 1, Sem(5, 5)},
      {"2 days, the same day", -2, 2, 2, Sem(5, 5)},
      {"2 days, two days before", -2, 2, 0, 0},
      {"2 days, the day after", -2, 2, 3, 0},
      {"3 days across the weekend", -3, 0, 5, Sem(4, 4)},
      {"3 days, the Friday before", -3, 0, 4, 0},
      {"next week, earlier that week", DureeTrajetSemaineSuivante, 2, 0, Sem(5, 5)},
      {"next week, later that week", DureeTrajetSemaineSuivante, 2, 4, 0},
  };
  for (const Cas_& c : cas) {
    SCOPED_TRACE(c.nom);
    // Only the way from A to B is given a time. A course on A lying after the cousin would need
    // the way back, hence no report for the later days.
    Trajet(a_, b_, c.delai);
    relations_.clear();
    const auto [e, cousins] = Cas(a_, {{c.jourCousin, 10, 2, b_}});
    // Slot 4 puts the course ahead of the cousin at slot 10 when both are on the same day, so the
    // A to B travel applies there too.
    const auto r = Rapports(e, Point(c.jour, 4), {K::SiteTrajetLong});
    // The reported weeks are those of the evaluated course, which is why the weekend case expects
    // week 4 although the cousin is on week 5. An expected value of 0 stands for no report.
    Verifier(r, c.attendu ? DSitesDureeTrajet : DAucune, relations_[0], c.attendu, cousins);
  }
}

TEST_F(ContraintesSites, ChangesOnlyAtPauses) {
  Trajet(a_, b_, 0);
  parametres_->Activation = TypeGenreActivation::SurPauses;
  parametres_->PauseActive[0] = true;
  // The pause sits at the start of slot 12. It lies between two courses when the earlier one has
  // ended by 12 and the later one starts at 12 or after: 8-9 then 12-13 passes, while 12-13 then
  // 14-15 does not.
  parametres_->PausePosition[0] = 12;
  struct Cas_ {
    const char* nom;
    int32_t place;  // of the course on A
    // The last number is not a site yet but a flag, 0 for B and 1 for A, turned into a real site
    // in the loop.
    Cousin cousin;
    bool rapporte;
  } cas[] = {
      {"cousin on B right after, no pause between", 8, {1, 10, 2, 0}, true},
      {"cousin on B after the pause", 8, {1, 12, 2, 0}, false},
      {"cousin on B before, pause between", 12, {1, 10, 2, 0}, false},
      {"cousin on B before, no pause between", 14, {1, 12, 2, 0}, true},
      {"cousin on A right after", 8, {1, 10, 2, 1}, false},
  };
  // Taken by value because the loop overwrites the cousin's site in its own copy.
  for (Cas_ c : cas) {
    SCOPED_TRACE(c.nom);
    c.cousin.site = c.cousin.site ? a_ : b_;
    relations_.clear();
    const auto [e, cousins] = Cas(a_, {c.cousin});
    const auto r = Rapports(e, Point(1, c.place), {K::SitePauses});
    Verifier(r, c.rapporte ? DSitesHeureTransition : DAucune, relations_[0], Sem(5, 5));
  }
}

// The cousins, on A at slot 2 and on B at slot 6, already use up the single change allowed. The
// course is reported when it adds one: A, B, A or A, C, B makes 2 changes, while A, B, B and A, A,
// B stay at 1.
TEST_F(ContraintesSites, NumberOfChangesADay) {
  parametres_->MaxChangementsProf = 1;
  struct Cas_ {
    const char* nom;
    int32_t place;
    // An index into the array of sites built in the loop, not the number of a site.
    uint32_t site;  // 0 A, 1 B, 2 C
    bool rapporte;
  } cas[] = {
      {"after them on B", 10, 1, false}, {"after them on A", 10, 0, true}, {"between them on A", 4, 0, false},
      {"between them on B", 4, 1, false}, {"between them on C", 4, 2, true},
  };
  for (const Cas_& c : cas) {
    SCOPED_TRACE(c.nom);
    relations_.clear();
    const uint32_t sites[] = {a_, b_, c_};
    const auto [e, cousins] = Cas(sites[c.site], {{1, 2, 2, a_}, {1, 6, 2, b_}});
    const auto r = Rapports(e, Point(1, c.place), {K::SiteNbChangements});
    Verifier(r, c.rapporte ? DSitesNbTransitions : DAucune, relations_[0], Sem(5, 5));
  }
}

}  // namespace
}  // namespace vt
