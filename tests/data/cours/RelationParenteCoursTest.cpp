/*
 * Checks the links between a father course and its sons: navigation, walks, counters, week
 * domains, stored records and verification. Most functions under test start from the current
 * course, so a test first moves there with XiLire and often checks afterwards that the position
 * has not changed. The Famille fixture supplies one family and a course outside it; the last test
 * uses a 6.0.0 base, whose links name courses by position.
 */
#include "data/cours/SupRelationParenteCours.h"

#include <gtest/gtest.h>

#include "tests/data/cours/BaseDonneesCours.h"

namespace vt {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;

TypeDomaineHebdomadaire Semaines(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

// A father with three sons (one placed, one to place, one mobile failed)
// and a simple course.
class Famille : public ::testing::Test {
 protected:
  // The expected values below come from these weeks, states and last arguments, so changing one
  // here changes several tests.
  void SetUp() override {
    pere = b.Cours(P::CoursPere, E::APoser, {1, 2, 3, 4}, 4);
    fils1 = b.Cours(P::CoursFils, E::Pose, {1}, 1);
    fils2 = b.Cours(P::CoursFils, E::APoser, {2}, 2);
    fils3 = b.Cours(P::CoursFils, E::EnEchec, {3}, 5);
    simple = b.Cours(P::CoursSimple, E::Pose, {9});
    // Made in another order than the sons' numbers.
    ASSERT_NE(b.Lien(pere, fils3), 0u);
    ASSERT_NE(b.Lien(pere, fils1), 0u);
    ASSERT_NE(b.Lien(pere, fils2), 0u);
    // The whole record is read and written back so that only the mobile flag of the third son
    // changes.
    TypeCoursXi c{};
    XiLireDans(XiCours, fils3, &c);
    c.coursMobile = 1;
    b.cours->ModifierArticle(fils3, &c);
  }
  uint32_t Courant() const { return XiArticleCourant(XiCours); }

  essai::BaseDonneesCours b;
  uint32_t pere = 0, fils1 = 0, fils2 = 0, fils3 = 0, simple = 0;
};

TEST_F(Famille, UnFilsNAQuUnPere) {
  const uint32_t autre = b.Cours(P::CoursPere, E::APoser);
  // The son already has a father, so a second link is refused and the father's three links stay as
  // they were.
  EXPECT_EQ(b.Lien(autre, fils1), 0u);
  TCardinalDynArray relations;
  TRelationParenteCours::RelationsDuCours(pere, relations);
  EXPECT_EQ(relations.size(), 3u);
  TRelationParenteCours::RelationsDuCours(fils2, relations);
  ASSERT_EQ(relations.size(), 1u);
}

TEST_F(Famille, PereEtNumeroDuPere) {
  XiLire(XiCours, pere);
  EXPECT_TRUE(AllerAuCoursPere());
  EXPECT_EQ(Courant(), pere);
  EXPECT_EQ(NumeroCoursPere(), pere);
  XiLire(XiCours, simple);
  EXPECT_FALSE(AllerAuCoursPere());
  // A course without a father answers its own number here, although AllerAuCoursPere fails for it.
  EXPECT_EQ(NumeroCoursPere(), simple);
  XiLire(XiCours, fils2);
  EXPECT_EQ(NumeroCoursPere(), pere);
  EXPECT_TRUE(AllerAuCoursPere());
  EXPECT_EQ(Courant(), pere);
  EXPECT_TRUE(AllerAuPremierCoursFils());
  EXPECT_EQ(Courant(), fils1);
  // The father's weeks are obtained from a son, and the current record must still be that son
  // afterwards.
  EXPECT_EQ(DomaineCoursPere(), Semaines({1, 2, 3, 4}));
  EXPECT_EQ(NombreSemainesCoursPere(), 4u);
  EXPECT_EQ(Courant(), fils1);
}

TEST_F(Famille, ParcoursDesFilsEtDesFreres) {
  std::vector<uint32_t> vus;
  // Returning false lets the walk go on; the walk then answers false itself.
  const auto noter = [&](void*) {
    vus.push_back(Courant());
    return false;
  };
  XiLire(XiCours, pere);
  EXPECT_FALSE(ParcourirCoursFils(noter, nullptr, true));
  // The true argument puts the father first, and the sons follow by number although their links
  // were made in the order 3, 1, 2.
  EXPECT_EQ(vus, (std::vector<uint32_t>{pere, fils1, fils2, fils3}));
  EXPECT_EQ(Courant(), pere);

  // The routine may delete the links as it goes.
  vus.clear();
  // The first call removes the third son's link, so that son must not be visited even though it
  // belonged to the family when the walk began.
  ParcourirCoursFils(
      [&](void*) {
        vus.push_back(Courant());
        TCardinalDynArray relations;
        TRelationParenteCours::RelationsDuCours(fils3, relations);
        for (uint32_t r : relations) b.liens->SupprimerArticle(r);
        return false;
      },
      nullptr, false);
  EXPECT_EQ(vus, (std::vector<uint32_t>{fils1, fils2}));
  ASSERT_NE(b.Lien(pere, fils3), 0u);

  vus.clear();
  XiLire(XiCours, fils2);
  EXPECT_FALSE(ParcourirCoursFreres(noter, nullptr, false));
  // The course the walk starts from is left out, and it is current again at the end.
  EXPECT_EQ(vus, (std::vector<uint32_t>{fils1, fils3}));
  EXPECT_EQ(Courant(), fils2);
  vus.clear();
  XiLire(XiCours, simple);
  EXPECT_FALSE(ParcourirCoursFreres(noter, nullptr, true));
  EXPECT_TRUE(vus.empty());
}

TEST_F(Famille, CompteursEtSemaines) {
  XiLire(XiCours, pere);
  EXPECT_EQ(NombreCoursFils(), 3u);
  EXPECT_EQ(NombreCoursFilsPlaces(), 1u);
  // The son to place and the failed one both count as unplaced; being mobile matters only to the
  // brothers' domains below.
  EXPECT_EQ(NombreCoursFilsNonPlaces(), 2u);
  EXPECT_EQ(DomaineCoursFilsPlaces(), Semaines({1}));
  XiLire(XiCours, fils2);
  EXPECT_EQ(DomaineCoursFreresPlaces(), Semaines({1}));
  // Failed but mobile: not among the fixed unplaced brothers.
  EXPECT_EQ(DomaineCoursFreresNonPlaces(), Semaines({}));
  EXPECT_EQ(DomaineOccupeParLesFreres(), Semaines({1}));
  // The brothers of the second son count 1 and 5 weeks, the last arguments given in SetUp, hence
  // 6; its own 2 are left out.
  EXPECT_EQ(NombreSemainesCoursFreres(), 6u);
  XiLire(XiCours, fils1);
  EXPECT_EQ(DomaineCoursFreresNonPlaces(), Semaines({2}));
  // A fixed brother still to place occupies its weeks too: week 1 comes from the placed first son
  // and week 2 from the unplaced second.
  EXPECT_EQ(DomaineOccupeParLesFreresDuCours(fils3), Semaines({1, 2}));
  XiLire(XiCours, simple);
  EXPECT_TRUE(DomaineCoursFreresPlaces().EstVide());
  EXPECT_TRUE(DomaineOccupeParLesFreres().EstVide());
  EXPECT_EQ(NombreCoursFils(), 0u);

  // A local copy stands for its course; a superposable course shares weeks.
  TypeCoursXi local{};
  XiLireDans(XiCours, fils2, &local);
  // The copy has its own ident and no link, so its brothers can only be found through the source
  // course: the answer is that of the second son, week 1.
  local.coursLocal = 1;
  local.coursSource = fils2;
  local.ident = 99;
  const uint32_t copie = XiAjouterDepuis(XiCours, &local);
  EXPECT_EQ(DomaineOccupeParLesFreresDuCours(copie), Semaines({1}));
  TypeCoursXi c{};
  XiLireDans(XiCours, fils2, &c);
  c.fractionnement = uint8_t(TypeFractionnement::Superposable);
  b.cours->ModifierArticle(fils2, &c);
  // Week 1 was occupied for this son until it became superposable; now no brother's weeks count
  // against it.
  EXPECT_TRUE(DomaineOccupeParLesFreresDuCours(fils2).EstVide());
}

TEST_F(Famille, EnregistrementsEtVerification) {
  const uint32_t identPere = b.cours->IdentDeNumero(pere), identFils = b.cours->IdentDeNumero(fils2);
  TypeRelationParenteCoursStocke s{7, identPere, identFils};
  TypeRelationParenteCoursXi x{};
  EXPECT_FALSE(b.liens->EnregistrementVersXi(&s, &x, 0));
  EXPECT_EQ(x.coursPere, pere);
  EXPECT_EQ(x.coursFils, fils2);
  TypeRelationParenteCoursStocke relu{};
  EXPECT_FALSE(b.liens->XiVersEnregistrement(&x, &relu, 1, true));
  // Idents become record numbers on reading and idents again on writing, so the round trip must
  // give the same bytes.
  EXPECT_EQ(std::memcmp(&relu, &s, sizeof s), 0);
  // Each pair spoils one side only, a father ident of 0 or an unknown son ident 999, so both
  // checks are exercised separately.
  for (auto [a, f] : {std::pair{0u, identFils}, std::pair{identPere, 999u}}) {
    TypeRelationParenteCoursStocke faux{8, a, f};
    EXPECT_TRUE(b.liens->EnregistrementVersXi(&faux, &x, 0)) << a << " " << f;
  }

  // A link whose son is gone is reported.
  XiSupprimerArticle(XiCours, fils3);
  TVerificateurCoursFilsDeRelationParenteCours v;
  TVerificateurCoursPereDeRelationParenteCours vp;
  v.Table = vp.Table = b.liens;
  TOptionsVerification options(OV_Globale, false, {OV_AvecTrace});
  IPtr<IResultat> erreur;
  // Both verifiers run over the three links, but only the son is missing, so the father's message
  // must be absent.
  TVerificationArticles::VerifierArticles(&options, {&vp, &v}, erreur, {1, 2, 3}, b.liens);
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->Message().find("NumeroCoursFils incorrect"), std::string::npos);
  EXPECT_EQ(erreur->Message().find("NumeroCoursPere incorrect"), std::string::npos);
}

TEST(RelationParenteCoursAncienne, LesPositionsDeviennentDesNumeros) {
  essai::BaseDonneesCours b(TypeVersion::De("", 6, 0, 0, 0));
  ASSERT_EQ(b.liens->TailleEnregistrement(), 8u);
  TypeCoursXi c{};
  c.ident = 1;
  c.position = 500;
  const uint32_t pere = XiAjouterDepuis(XiCours, &c);
  c.ident = 2;
  c.position = 700;
  const uint32_t fils = XiAjouterDepuis(XiCours, &c);
  // The old record is just two positions in eight bytes; 500 and 700 are looked up among the
  // courses to give their numbers.
  TypeRelationParenteCoursAvant7_0_0 s{500, 700};
  TypeRelationParenteCoursXi x{};
  b.liens->EnregistrementVersXi(&s, &x, 0);
  EXPECT_EQ(x.ident, 1u);
  EXPECT_EQ(x.coursPere, pere);
  EXPECT_EQ(x.coursFils, fils);
  TypeRelationParenteCoursAvant7_0_0 inconnu{500, 900};
  b.liens->EnregistrementVersXi(&inconnu, &x, 0);
  // Position 900 belongs to no course: the son becomes 0 and the error flag is raised, yet the
  // link still takes the next ident.
  EXPECT_EQ(x.ident, 2u);
  EXPECT_EQ(x.coursFils, 0u);
  EXPECT_TRUE(b.liens->ErreursConversion);
}

}  // namespace
}  // namespace vt
