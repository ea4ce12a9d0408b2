/*
 * Tests what is computed from sites in use: decoding of stored delays, sets of sites with their
 * weeks, the horizon of travel bans, drawing positions and the site of a course. A TUsedSites
 * gathers uses by site and week, then answers whether one site can be deduced or several conflict.
 * A TUsedTrajetsSites turns bans into numbers of weeks by which a domain must be widened. The
 * tests on courses replace the access to the current course and its rooms with functions of their
 * own, removed after each test.
 */
#include "domain/sites/SitesUtilises.h"

#include <gtest/gtest.h>

#include "base/parametres/ParametresLibelleHeure.h"
#include "domain/sites/SingletonSites.h"
#include "tests/domain/SemainesEssai.h"

namespace vt {
namespace {

using essai::Semaines;
TypeDomaineHebdomadaire PlageSemaines(int a, int b) { return TypeDomaineHebdomadaire::Plage(a, b); }

// ---- Encoding of stored travel delays ---------------------------------------------------------

TEST(DelaisTrajet, EncodageDesDelaisStockes) {
  // The delay is a kind and an amount: kind 1 in places, 2 in days, 3 in weeks. liste repeats the
  // kind as a list number, and indice is the line in that list, counted from 0, or -1 when no line
  // fits.
  struct Cas {
    int32_t duree;
    uint32_t placesParHeure;
    TypeDelaiTrajetPlaces delai;
    uint32_t liste;
    int32_t indice;
  };
  // The amount rounds up but the index rounds down: 45 minutes at 2 places an hour are 1.5 places,
  // so the delay is 2 and the index 1 - 1 = 0. The month counts as 4 weeks, yet it is the third
  // line, index 2. Results too large for their type are held at its maximum: 2147483647 minutes at
  // 144 places an hour exceed 32 bits.
  const Cas cas[] = {
      {0, 2, {0, 0}, 0, -1},
      {45, 2, {1, 2}, 1, 0},   // 1.5 places rounded up
      {60, 2, {1, 2}, 1, 1},
      {30, 4, {1, 2}, 1, 1},
      {1, 1, {1, 1}, 1, -1},   // less than one place still needs one
      {-1, 2, {2, 1}, 2, 0},
      {-2, 2, {2, 2}, 2, 1},
      {-253, 2, {2, 253}, 2, 252},
      {DelaiSemaineProchaine, 2, {3, 1}, 3, 0},
      {DelaiQuinzaineProchaine, 2, {3, 2}, 3, 1},
      {DelaiMoisProchain, 2, {3, 4}, 3, 2},
      {-2147483647 - 1, 2, {2, 2147483648u}, 2, 2147483647},
      // The longest delay on the finest grid: the product needs 64 bits.
      {2147483647, 144, {1, 4294967295u}, 1, 2147483647},
      {2147483647, 12, {1, 429496730u}, 1, 429496728},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.duree);
    EXPECT_EQ(DelaiDeDureeStockee(c.duree, c.placesParHeure), c.delai);
    // The starting value is not an expected index, so a call that forgot to write the result would
    // fail.
    int32_t indice = 99;
    EXPECT_EQ(DecoderDelaiTrajetSur(c.duree, c.placesParHeure, indice), c.liste);
    EXPECT_EQ(indice, c.indice);
  }
}

TEST(DelaisTrajet, TextesDesDelais) {
  const struct {
    int32_t duree;
    std::string texte;
  } cas[] = {
      {0, SupTrajetSiteDelaiAucun.Texte()},
      {10, SupTrajetSiteDelaiAucun.Texte()},  // less than half a place at 2 places per hour
      {-1, SupTrajetSitePasAvantDemain.Texte()},
      {-2, SupTrajetSitePasAvantApresDemain.Texte()},
      {-9, "Pas avant 9 jours"},
      {DelaiSemaineProchaine, SupTrajetSitePasAvantSemaineProchaine.Texte()},
      {DelaiQuinzaineProchaine, SupTrajetSitePasAvantQuinzaineProchaine.Texte()},
      {DelaiMoisProchain, SupTrajetSitePasAvantMoisProchain.Texte()},
      {-2147483647 - 1, "Pas avant 2147483648 jours"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteDelaiTrajetSur(c.duree, 2), c.texte) << c.duree;
  // 45 minutes at 2 places per hour: three half places.
  EXPECT_EQ(TexteDelaiTrajetSur(45, 2), LibelleHeure(3));
}

TEST(DelaisTrajet, ListesDeChoixRelisentLeurIndice) {
  // Decoding the delay of a line must give back the same list and line, otherwise a stored delay
  // would show up as another choice. This holds for the three lists.
  for (uint32_t i = 0; i < TSites::NombreChoixJours; ++i) {
    int32_t indice = -5;
    EXPECT_EQ(TSites::DecoderDelaiTrajet(TSites::DelaiChoixJours(i), indice), 2u);
    EXPECT_EQ(indice, int32_t(i));
  }
  for (uint32_t i = 0; i < TSites::NombreChoixSemaines; ++i) {
    int32_t indice = -5;
    EXPECT_EQ(TSites::DecoderDelaiTrajet(TSites::DelaiChoixSemaines(i), indice), 3u);
    EXPECT_EQ(indice, int32_t(i));
  }
  for (uint32_t i = 0; i < TSites::NombreChoixDurees; ++i) {
    int32_t indice = -5;
    EXPECT_EQ(TSites::DecoderDelaiTrajet(TSites::DelaiChoixDuree(i), indice), 1u);
    EXPECT_EQ(indice, int32_t(i)) << "choice " << i << " is i + 1 places";
  }
}

TEST(DelaisTrajet, LePlusFortEstConserve) {
  // The kind is compared before the amount: one day replaces five places, although 1 is less than
  // 5. Within one kind the larger amount stays.
  TypeDelaiTrajetPlaces d{1, 5};
  ConserverDelaiLePlusFort(d, {1, 3});
  EXPECT_EQ(d, (TypeDelaiTrajetPlaces{1, 5}));
  ConserverDelaiLePlusFort(d, {2, 1});
  EXPECT_EQ(d, (TypeDelaiTrajetPlaces{2, 1}));
  ConserverDelaiLePlusFort(d, {2, 4});
  EXPECT_EQ(d, (TypeDelaiTrajetPlaces{2, 4}));
}

// ---- Sites in use ------------------------------------------------------------------------------

TEST(SitesUtilises, UnUsageDuMarqueurCompteCommeLeSiteParDefaut) {
  // The first argument is the default site. A use given with site 0 is filed under it, so both 7
  // and 0 find the entry.
  TUsedSites u(7, true, 0, DomainePlein);
  u.Ajouter(0, Semaines({3}));
  ASSERT_EQ(u.NombreSites(), 1u);
  ASSERT_NE(u.UsedSite(7), nullptr);
  EXPECT_NE(u.EstUtilise(0), nullptr);
  // Weeks outside those studied are not recorded.
  TUsedSites v(7, true, 0, PlageSemaines(1, 10));
  v.Ajouter(2, Semaines({20}));
  EXPECT_EQ(v.NombreSites(), 0u);
}

TEST(SitesUtilises, DeductionEtCoherenceParSemaine) {
  struct Cas {
    std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> usages;
    bool resultat;
    uint32_t site;
    bool coherent;
    TypeDomaineHebdomadaire semaines;
  };
  // With a single site, the answer is that site and the union of its weeks. With several, the
  // deduction fails and site returns to 0; coherent then tells whether they keep to separate
  // weeks. No use at all counts as a successful deduction of site 0.
  const Cas cas[] = {
      {{}, true, 0, true, DomaineVide},
      {{{4, Semaines({1, 2})}, {4, Semaines({3})}}, true, 4, true, Semaines({1, 2, 3})},
      {{{1, Semaines({1, 2})}, {2, Semaines({3, 4})}}, false, 0, true, DomaineVide},
      {{{1, Semaines({1, 2})}, {2, Semaines({2, 4})}}, false, 0, false, DomaineVide},
      // Only the first and third share week 5.
      {{{1, Semaines({5, 6})}, {2, Semaines({7})}, {3, Semaines({5, 9})}}, false, 0, false, Semaines({5})},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(i);
    TUsedSites u(99, true, 0, DomainePlein);
    for (auto& [site, w] : cas[i].usages) u.Ajouter(site, w);
    // The outputs start with values that differ from the expected ones in nearly every case, to
    // show that the call writes them.
    uint32_t site = 77;
    TypeDomaineHebdomadaire w = DomainePlein;
    bool coherent = false;
    EXPECT_EQ(u.DeduireSite(site, w, coherent), cas[i].resultat);
    EXPECT_EQ(site, cas[i].site);
    EXPECT_EQ(coherent, cas[i].coherent);
    EXPECT_EQ(w, cas[i].semaines);
  }
}

TEST(SitesUtilises, RestreindreRetireLesSitesHorsDesSemaines) {
  TUsedSites u(99, true, 0, DomainePlein);
  u.Ajouter(1, Semaines({1, 2, 3}));
  u.Ajouter(2, Semaines({10}));
  // Site 1 keeps the weeks common to {1, 2, 3} and {2, 3, 4}. Site 2 has none left, so its entry
  // is removed rather than kept empty. The result is the union of what remains.
  EXPECT_EQ(u.Restreindre(Semaines({2, 3, 4})), Semaines({2, 3}));
  EXPECT_EQ(u.NombreSites(), 1u);
  EXPECT_EQ(u.UsedSite(2), nullptr);
  EXPECT_EQ(u.Semaines(), Semaines({2, 3}));
}

TEST(SitesUtilises, ConflitsChevauchementsEtPremierSite) {
  TUsedSites u(99, true, 0, DomainePlein);
  u.Ajouter(1, Semaines({4, 5}));
  u.Ajouter(2, Semaines({5, 6}));
  u.Ajouter(3, Semaines({4, 20}));
  std::unique_ptr<TUsedSites> conflits;
  // Sites 1 and 2 both use week 5 and site 3 does not. The set returned points to entries of u, so
  // it must not be used once u is gone. Week 20 has a single site and therefore no conflict.
  EXPECT_TRUE(u.SitesEnConflit(Semaines({5}), conflits));
  EXPECT_EQ(conflits->NombreSites(), 2u);
  EXPECT_EQ(conflits->UsedSite(1), u.UsedSite(1)) << "the same entry, not owned";
  EXPECT_EQ(conflits->Semaines(), Semaines({5}));
  EXPECT_FALSE(u.SitesEnConflit(Semaines({20}), conflits));
  // Week 6 belongs to site 2 alone: an overlap for site 1, none for site 2 itself.
  EXPECT_TRUE(u.ChevaucheAutreSite(1, Semaines({6})));
  EXPECT_FALSE(u.ChevaucheAutreSite(2, Semaines({6})));
  EXPECT_FALSE(u.ChevaucheAutreSite(1, DomaineVide));
  uint32_t premier = 0;
  // Sites 1 and 3 both start in week 4, so the number decides between them.
  EXPECT_TRUE(u.PremierSite(premier));
  EXPECT_EQ(premier, 1u) << "weeks starting together: the lowest number";
}

TEST(SitesUtilises, FusionEtCompletion) {
  TUsedSitesAvecUtilisateurs a(99, true, 0, PlageSemaines(1, 10));
  a.Ajouter(1, Semaines({1, 2}), 11, 101);
  a.Ajouter(1, Semaines({3}), 12, 102);
  TUsedSitesAvecUtilisateurs b(99, true, 0, PlageSemaines(20, 30));
  b.Ajouter(2, Semaines({20}), 13, 103);
  // The copy accepts week 20 although the first set studies only weeks 1 to 10. It must also keep
  // the derived type, which carries the users.
  std::unique_ptr<TUsedSites> copie = a.FusionnerCopie(&b);
  ASSERT_NE(dynamic_cast<TUsedSitesAvecUtilisateurs*>(copie.get()), nullptr);
  EXPECT_EQ(copie->NombreSites(), 2u);
  EXPECT_EQ(copie->UsedSite(1)->NombreUtilisateurs(), 2u) << "each user kept with its own weeks";
  EXPECT_EQ(a.NombreSites(), 1u) << "a copy leaves the original alone";

  // Completing with nothing, whether a null pointer or an empty set, gives an empty set and not a
  // copy of this one.
  EXPECT_EQ(a.Completer(nullptr)->NombreSites(), 0u);
  TUsedSites vide(99, true, 0, DomainePlein);
  EXPECT_EQ(a.Completer(&vide)->NombreSites(), 0u);

  TUsedSites autre(99, true, 0, DomainePlein);
  autre.Ajouter(5, Semaines({2}));
  // The other set has priority: site 5 takes week 2, and site 1 drops from {1, 2, 3} to {1, 3}.
  std::unique_ptr<TUsedSites> c = a.Completer(&autre);
  EXPECT_EQ(c->UsedSite(5)->Semaines(), Semaines({2}));
  EXPECT_EQ(c->UsedSite(1)->Semaines(), Semaines({1, 3})) << "this one's weeks outside the other's";
}

TEST(SitesUtilises, ListeEtUtilisateursSuivants) {
  TUsedSitesAvecUtilisateurs u(99, true, 0, DomainePlein);
  u.Ajouter(3, Semaines({1}), 1, 10);
  u.Ajouter(3, Semaines({2}), 2, 20);
  // The walk starts from -1 and sets the index back to -1 at its end, ready for another pass.
  int32_t index = -1;
  const TUsedSite* utilisateur = nullptr;
  std::vector<uint32_t> ressources;
  while (u.UsedSite(3)->UtilisateurSuivant(index, utilisateur)) ressources.push_back(utilisateur->Ressource());
  EXPECT_EQ(ressources, (std::vector<uint32_t>{10, 20}));
  EXPECT_EQ(index, -1);
  TListeUsedSite liste = u.Liste();
  TUsedSite* item = nullptr;
  // The index is that of the last item visited. The list has one site, so going on from 0 finds
  // nothing and the item is set to null.
  index = 0;
  EXPECT_FALSE(liste.Suivant(index, item)) << "past the end";
  EXPECT_EQ(item, nullptr);
  TypeIndices numeros;
  // The result counts the numbers really added, so a second call with the same list answers 0.
  EXPECT_EQ(u.AjouterNumeros(numeros), 1u);
  EXPECT_EQ(u.AjouterNumeros(numeros), 0u);
}

// ---- Travel delays in use: horizons of bans ----------------------------------------------------

TEST(TrajetsUtilises, HorizonsDesInterdictionsEtExtensionDesSemaines) {
  TUsedTrajetsSites t;
  // The second argument is the direction: 1 when the travel leaves site 1, 0 when it arrives
  // there. The fortnight spans 2 weeks but blocks only the one in between, hence a horizon of 1.
  t.Enregistrer(1, 1, {1, 2, DelaiQuinzaineProchaine});
  EXPECT_EQ(t.Horizon(1), 1u);
  t.Enregistrer(1, 1, {1, 3, -9});
  EXPECT_EQ(t.Horizon(1), 2u) << "9 days reach into the second week";
  t.Enregistrer(1, 0, {4, 1, -1});
  EXPECT_EQ(t.Horizon(0), 0u) << "a ban until tomorrow reaches no other week";
  t.Enregistrer(1, 0, {4, 1, DelaiSemaineProchaine});
  EXPECT_EQ(t.Horizon(0), 0u);
  // A ban of n days covers the n - 1 days after the first. From the last day of a week, 8 days
  // cover 7 more and stay within the next week, while 9 days would touch the second.
  t.Enregistrer(1, 0, {5, 1, -8});
  EXPECT_EQ(t.Horizon(0), 1u);
  t.Enregistrer(1, 1, {1, 6, 45});
  // The argument separates bans, 1, from durations, 0. The travel from 4 to 1 was recorded twice
  // and counts twice.
  EXPECT_EQ(t.NombreTrajets(1), 5u);
  EXPECT_EQ(t.NombreTrajets(0), 1u);

  const TUsedTrajetSite* trajet = t.TrajetUtilise(0, 1, 1, 6);
  ASSERT_NE(trajet, nullptr);
  uint64_t places = 0, reste = 0;
  // 45 minutes x 2 places an hour = 90; divided by 60, that is 1 place with 30 left over.
  trajet->DureeEnPlaces(2, places, reste);
  EXPECT_EQ(places, 1u);
  EXPECT_EQ(reste, 30u);
  uint32_t jours = 0, semaines = 0;
  ASSERT_TRUE(t.TrajetUtilise(1, 1, 1, 2)->Interdiction(jours, semaines));
  EXPECT_EQ(semaines, 2u);
  EXPECT_EQ(t.TrajetUtilise(1, 0, 1, 2), nullptr);

  // The domain grows by the arriving horizon, 1, before each week and by the leaving horizon, 2,
  // after it: 10 to 12 becomes 9 to 14. The next check shows that the result stops at weeks 1 and
  // 52.
  EXPECT_EQ(t.EtendreSemaines(PlageSemaines(10, 12)), PlageSemaines(9, 14));
  EXPECT_EQ(t.EtendreSemaines(Semaines({1, 30, 52})), Semaines({1, 2, 3, 29, 30, 31, 32, 51, 52}));
  EXPECT_EQ(t.EtendreSemaines(DomainePlein), DomainePlein);
  EXPECT_EQ(t.EtendreSemaines(DomaineVide), DomaineVide);
}

// ---- Drawing geometry --------------------------------------------------------------------------

TEST(GeometrieSites, MarqueurSelonLaHauteur) {
  TypeGeometrieSite g = GeometrieSite({0, 0, 100, 4}, true, true, 30);
  EXPECT_FALSE(g.avecTriangle) << "too low for a marker";
  // The text still leaves room for the marker that is not drawn: it starts at 15 instead of 5.
  EXPECT_EQ(g.texte.gauche, 15);
  g = GeometrieSite({0, 0, 100, 14}, true, true, 30);
  ASSERT_TRUE(g.avecTriangle);
  EXPECT_EQ(g.triangle[0], (TypePoint{3, 13}));
  EXPECT_EQ(g.triangle[2], (TypePoint{7, 1}));
  g = GeometrieSite({0, 0, 100, 20}, false, true, 30);
  // With the marker behind the text, the text starts at 5 and ends at 35 for its width of 30; the
  // triangle begins 4 further on, at 39.
  EXPECT_EQ(g.texte.gauche, 5);
  EXPECT_EQ(g.triangle[0], (TypePoint{39, 14}));  // m = 6, height 20 - 12
  EXPECT_EQ(g.triangle[1], (TypePoint{47, 14}));
  EXPECT_EQ(GeometrieSite({0, 0, 100, 20}, true, false, 30).texte.gauche, 5);
}

TEST(GeometrieSites, ListeAvecChevronsEtSeparateurs) {
  auto nom = [](uint32_t s) { return s == 1 ? std::string("Nord") : std::string("Sud"); };
  auto largeur = [](const std::string& t) { return int32_t(t.size()) * 10; };
  TypeOptionsListeSites o;
  o.chevrons = true;
  auto v = GeometrieListeSites({0, 0, 1000, 20}, o, {1, 2}, nom, largeur);
  std::string texte;
  for (auto& e : v) texte += e.texte;
  EXPECT_EQ(texte, "<< Nord, Sud >> ");
  // No room for the separator: the drawing stops after the first name.
  v = GeometrieListeSites({0, 0, 75, 20}, o, {1, 2}, nom, largeur);
  texte.clear();
  for (auto& e : v) texte += e.texte;
  EXPECT_EQ(texte, "<< Nord");
  o.pastilles = true;
  v = GeometrieListeSites({0, 0, 1000, 20}, o, {2}, nom, largeur);
  // The four elements are the opening chevrons, the coloured mark, the name and the closing
  // chevrons. A gap of 3 separates the mark from its name.
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[1].genre, TypeElementListeSites::Pastille);
  EXPECT_EQ(v[1].rectangle.droite + 3, v[2].rectangle.gauche);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A course without a site of its own whose rooms are given with their weeks.
struct CoursEssai {
  uint32_t site = 0;
  std::vector<std::tuple<uint32_t, uint32_t, TypeDomaineHebdomadaire>> salles;  // room, relation, weeks
};

// Stands in for the current course. The site of a room is its number divided by 10, so rooms 10
// and 11 are on site 1, room 20 on site 2, and room 5 has no site.
class SiteDuCoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypePortCoursSites port;
    port.SiteCoursCourant = [this] { return cours.site; };
    port.SallesDuCoursCourant = [this](const TypeDomaineHebdomadaire&, const auto& f) {
      for (auto& [salle, relation, w] : cours.salles) f(salle, relation, w);
    };
    InstallerPortCoursSites(port);
    TUsedSites::InstallerSiteDeRessource([](uint32_t salle) { return salle / 10; });
  }
  // The installed functions capture this fixture, so they must be removed before it is destroyed.
  void TearDown() override {
    InstallerPortCoursSites({});
    TUsedSites::InstallerSiteDeRessource({});
  }
  CoursEssai cours;
};

TEST_F(SiteDuCoursTest, SitesDesSallesEnMode2) {
  struct Cas {
    uint32_t siteCours;
    std::vector<std::tuple<uint32_t, uint32_t, TypeDomaineHebdomadaire>> salles;
    bool resultat;
    bool desSalles;
  };
  // The call fails only when the rooms' sites share a week: rooms 10 and 20 clash in week 2, but
  // not when one is used in week 1 and the other in week 2. The last flag tells that sites were
  // found through the rooms; it stays false when the course has its own site or when no room has
  // one.
  const Cas cas[] = {
      {3, {{10, 1, Semaines({1})}, {20, 2, Semaines({1})}}, true, false},  // its own site wins
      {0, {{10, 1, Semaines({1, 2})}, {20, 2, Semaines({2})}}, false, true},
      {0, {{10, 1, Semaines({1})}, {20, 2, Semaines({2})}}, true, true},
      {0, {{5, 1, Semaines({1})}}, true, false},  // a room without a site
      {0, {}, true, false},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(i);
    cours.site = cas[i].siteCours;
    cours.salles = cas[i].salles;
    uint32_t site = 99;
    bool desSalles = !cas[i].desSalles;
    EXPECT_EQ(Sites().SiteDuCours(2, site, desSalles, DomainePlein), cas[i].resultat);
    // The returned site is the course's own, and remains 0 even when the rooms have sites.
    EXPECT_EQ(site, cas[i].siteCours);
    EXPECT_EQ(desSalles, cas[i].desSalles);
  }
}

TEST_F(SiteDuCoursTest, SitesPourLeCalculGardentLeursUtilisateurs) {
  cours.salles = {{10, 1, Semaines({1})}, {11, 2, Semaines({2})}};
  std::unique_ptr<TUsedSites> u;
  EXPECT_TRUE(Sites().SitesDuCoursPourCalcul(u, DomainePlein, true, true));
  // Rooms 10 and 11 share site 1, so there is one entry with two users, and its weeks are the
  // union of theirs.
  ASSERT_EQ(u->NombreSites(), 1u);
  EXPECT_EQ(u->UsedSite(1)->NombreUtilisateurs(), 2u);
  EXPECT_EQ(u->UsedSite(1)->Semaines(), Semaines({1, 2}));
}

}  // namespace
}  // namespace vt
