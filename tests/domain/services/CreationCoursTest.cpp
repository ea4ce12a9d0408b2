/*
 * Checks how a course is created from an entry form: which service calls are made, in what order
 * and with what arguments, and what is left in the course table. The fixture installs a test
 * service whose creation and later steps write to that table, and builds a form that each test
 * adapts. The service also notes its calls and can be told to refuse one by name. A refusal at any
 * of the steps tried must leave no course behind, because the creation runs as a single
 * transaction.
 */
#include "domain/domaines/CreationCours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/cours/Cours.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/domain/services/ServiceCoursEssai.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;
using G = TypeGenreRessource;
using M = TypeMobiliteCours;

// The course contract creating its course in the course table, inside the
// caller's transaction, and writing what the later steps set.
class TServiceCreationEssai : public TServiceCoursEssai {
  VT_CLASSE(TServiceCreationEssai, TServiceCoursEssai)
 public:
  using TServiceCoursEssai::TServiceCoursEssai;
  // Holds the arguments of the latest creation, with weeks as plain 64-bit masks that the tests
  // can compare directly.
  struct Creation {
    TC ressources;
    std::vector<uint64_t> semaines;
    bool variable = false, mobile = false, cumulable = false;
    uint64_t domaine = 0, potentiel = 0;
    int32_t nombre = 0;
  } creation;

  IPtr<IResultat> Creer(uint32_t, uint32_t duree, const TC& r, const TDomaineDynArray& d, bool variable, const TD& dc,
                        const TD& dp, int32_t nombre, bool mobile, bool cumulable, uint32_t& cree) override {
    // The whole structure is replaced, so the week list starts empty again and does not pile up
    // over successive creations.
    creation = {r, {}, variable, mobile, cumulable, dc.Semaines(), dp.Semaines(), nombre};
    for (const TD& s : d) creation.semaines.push_back(s.Semaines());
    // The answer is prepared here but returned only after the course has been written. A refused
    // creation thus still puts a course in the table, and only undoing the transaction removes it.
    IPtr<IResultat> reponse = Repondre("Creer", &r);
    TypeCoursXi c;
    InitialiserCours(*TableCours(Base()), c);
    c.duree = duree;
    c.coursMobile = mobile;
    c.domaineCours.semaines = dc;
    c.domainePotentiel.semaines = dp;
    CreerArticle(TableCours(Base()), &c, cree);
    return reponse;
  }
  IPtr<IResultat> ModifierProtection(uint32_t cours, TypeProtectionAcces protection, const std::string& p) override {
    // The owner's name does not go into the course record, so it is kept aside for the test to
    // read.
    proprietaire = p;
    Changer(cours, [&](TypeCoursXi& c) { c.protection = uint8_t(protection); });
    return Repondre("ModifierProtection");
  }
  IPtr<IResultat> RendreNonPlacableTableau(const TC& t, TC& d, OOT o) override {
    // Only the first course of the list is changed, which is enough because a form creates one
    // course at a time.
    Changer(t.at(0), [](TypeCoursXi& c) { c.etat = uint8_t(TypeEtatCours::NonPlacable); });
    return Repondre("RendreNonPlacableTableau", &t, &d, o);
  }
  // Reads the record, lets the caller alter it and writes it whole, so fields set by an earlier
  // step are kept.
  void Changer(uint32_t cours, const std::function<void(TypeCoursXi&)>& changement) {
    TypeCoursXi c;
    LireArticleVerifie(TableCours(Base()), cours, 0, &c);
    changement(c);
    ModifierArticle(TableCours(Base()), cours, &c);
  }
  std::string proprietaire;
};

class CreationCours : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    service = Nouveau<TServiceCreationEssai>(base_->ListeProxiesServices(), base_.get());
    prof = Creer(G::Professeur, "P");
    salle = Salle("S");
    // The current login is what the creation passes as owner when it sets the protection. TearDown
    // empties it again so that it does not carry over to other tests.
    DefinirLoginCourant("SPR");
  }
  void TearDown() override {
    DefinirLoginCourant("");
    BaseRelations::TearDown();
  }
  TypeFicheCreationCours Fiche(M mobilite, uint32_t choix) const {
    TypeFicheCreationCours f;
    f.matiere = 1;
    f.duree = 2;
    f.effectif = 25;
    // The teacher appears twice, with weeks 1-5 and week 10, and an entry without resource lies in
    // between, so a single form exercises both joining and skipping.
    f.ressources = {{prof, TypeDomaineHebdomadaire::Plage(1, 5)}, {0, {}}, {salle, TypeDomaineHebdomadaire::Plage(3, 8)},
                    {prof, TypeDomaineHebdomadaire::Plage(10, 10)}};
    f.mobilite = mobilite;
    f.choixFractionnement = choix;
    f.semainesCours = TypeDomaineHebdomadaire::Plage(1, 10);
    f.semainesPotentielles = TypeDomaineHebdomadaire::Plage(1, 30);
    // Deliberately different from the 10 course weeks, so the tests can tell whether the number
    // was taken from this field or counted from the weeks.
    f.nombreSemaines = 12;
    return f;
  }
  TServiceCreationEssai* service = nullptr;  // kept alive by its proxies
  uint32_t prof = 0, salle = 0;
};

TEST_F(CreationCours, MobilityAndFractioningChoices) {
  // The same choice does not mean the same thing for each mobility: choice 2 gives a variable
  // course when it is mobile but not when it is fixed.
  struct Cas {
    M mobilite;
    uint32_t choix;
    bool variable, mobile, cumulable;
  } cas[] = {
      {M::Determine, 0, false, false, false}, {M::Determine, 1, true, false, false},
      {M::Determine, 2, false, false, false}, {M::Mobile, 2, true, true, false},
      {M::Mobile, 0, false, true, false},     {M::Cumulable, 1, true, true, true},
  };
  for (const Cas& k : cas) {
    ASSERT_TRUE(CreerCoursDeLaFiche(Fiche(k.mobilite, k.choix), true));
    const auto& c = service->creation;
    EXPECT_EQ(c.variable, k.variable) << int(k.mobilite) << " " << k.choix;
    EXPECT_EQ(c.mobile, k.mobile);
    EXPECT_EQ(c.cumulable, k.cumulable);
    if (k.mobile) {
      // A mobile course starts without course weeks and takes potential weeks 1-30 and the number
      // 12 from the form.
      EXPECT_EQ(c.domaine, 0u);
      EXPECT_EQ(c.potentiel, Sem(1, 30));
      EXPECT_EQ(c.nombre, 12);
    } else {
      EXPECT_EQ(c.domaine, Sem(1, 10));
      EXPECT_EQ(c.potentiel, Sem(1, 10));
      // A fixed course has its 10 weeks as both course and potential weeks; the form's 12 and its
      // potential weeks are ignored.
      EXPECT_EQ(c.nombre, 10);
    }
  }
  // The weeks of a resource met twice are joined; rubrics without element are left out.
  EXPECT_THAT(service->creation.ressources, ElementsAre(prof, salle));
  EXPECT_THAT(service->creation.semaines, ElementsAre(Sem(1, 5) | Sem(10, 10), Sem(3, 8)));
  // The list of calls grows over all six creations, so only its last six entries belong to the
  // final one.
  EXPECT_THAT(std::vector<std::string>(service->appels.end() - 6, service->appels.end()),
              ElementsAre("Creer", "ModifierTypologieTableau", "ModifierPonderationTableau",
                          "ModifierPonderationT2Tableau", "ModifierProtection", "ModifierEffectifTableau"));
  EXPECT_EQ(service->proprietaire, "SPR");
  EXPECT_EQ(XiNombre(XiCours), 6u);
  EXPECT_EQ(XiArticleCourant(XiCours), XiArticleDeRang(XiCours, 6, 0)) << "the new course is current";
}

TEST_F(CreationCours, WithoutResourceOrWithoutTypologyNothingMore) {
  TypeFicheCreationCours f = Fiche(M::Determine, 0);
  // One entry names no resource and the other a number that does not exist. Once both are dropped
  // nothing is left to create a course with.
  f.ressources = {{0, {}}, {9999, TypeDomaineHebdomadaire::Plage(1, 2)}};
  EXPECT_FALSE(CreerCoursDeLaFiche(f, true));
  EXPECT_TRUE(service->appels.empty()) << "no resource that exists: no call";

  f = Fiche(M::Determine, 0);
  f.nombreProteges = 1;
  f.nombreNonPlacables = 1;
  // With false the typology and weighting calls seen in the test above are left out, while
  // protection and headcount are still set.
  ASSERT_TRUE(CreerCoursDeLaFiche(f, false));
  EXPECT_THAT(service->appels,
              ElementsAre("Creer", "ModifierProtection", "RendreNonPlacableTableau", "ModifierEffectifTableau"))
      << "the free-room search keeps the typology given at creation";
  EXPECT_EQ(CoursCourant().etat, uint8_t(TypeEtatCours::NonPlacable));
  EXPECT_EQ(CoursCourant().protection, uint8_t(TypeProtectionAcces::AccesProtege));
}

TEST_F(CreationCours, ARefusedStepUndoesTheWholeCreation) {
  for (const char* refuse : {"Creer", "ModifierProtection", "RendreNonPlacableTableau", "ModifierEffectifTableau"}) {
    service->refuser = refuse;
    TypeFicheCreationCours f = Fiche(M::Mobile, 1);
    f.nombreProteges = 1;
    // Making the course unplaceable is called only when the form asks for it, so this count is
    // needed for the refusal of that step to be reached.
    f.nombreNonPlacables = 1;
    EXPECT_FALSE(CreerCoursDeLaFiche(f, true)) << refuse;
    EXPECT_EQ(XiNombre(XiCours), 0u) << "no course left after a refused " << refuse;
  }
  // Availabilities entered but no way to write them: refused as well.
  service->refuser.clear();
  TypeFicheCreationCours f = Fiche(M::Determine, 0);
  CreerOccupation(f.indisposCours);
  // A marked place makes the availabilities count as entered; the creation then fails although no
  // service step refuses.
  MarquerPlaceOccupation(f.indisposCours, 0);
  EXPECT_FALSE(CreerCoursDeLaFiche(f, true));
  EXPECT_EQ(XiNombre(XiCours), 0u);
}

}  // namespace
}  // namespace vt::essai
