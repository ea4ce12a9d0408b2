#include <gtest/gtest.h>

#include "solver/bench/MondeRechercheMemoire.h"
#include "solver/search/Pilotes.h"

namespace vt {
namespace {

using banc::TMondeMemoire;

const TypeDomaineHebdomadaire S1a4Passes = TypeDomaineHebdomadaire::Plage(1, 4);

TEST(Volume, OfACourseUnderEachSplittingMode) {
  // Five weeks to place among potential weeks 1-10; the calculation covers
  // weeks 1-3.
  struct Cas {
    TypeFractionnement fractionnement;
    bool fractionnerFixes;
    int64_t volume;
  };
  const Cas cas[] = {
      {TypeFractionnement::NonFractionnable, false, 2 * 5},
      {TypeFractionnement::NonFractionnable, true, 2 * 3},
      {TypeFractionnement::SansSuperposition, false, 2 * 3},
      {TypeFractionnement::Superposable, false, 2 * 5},
      {TypeFractionnement::Superposable, true, 2 * 5},
  };
  for (const Cas& k : cas) {
    TMondeMemoire m(1, 4);
    const uint32_t c = m.AjouterCours(2, TypeDomaineHebdomadaire::Plage(1, 10), {1}, k.fractionnement);
    m.Cours(c).c.nombreSemaines = 5;
    EXPECT_EQ(VolumeCours(m, {c}, TypeDomaineHebdomadaire::Plage(1, 3), k.fractionnerFixes), k.volume)
        << int(k.fractionnement) << " " << k.fractionnerFixes;
  }
  // Placed courses, fathers and courses outside the weeks weigh nothing.
  TMondeMemoire m(1, 4);
  const uint32_t pose = m.AjouterCours(1, S1a4Passes, {1});
  m.Poser(pose, 0);
  const uint32_t pere = m.AjouterCours(1, S1a4Passes, {1});
  m.Cours(pere).c.parente = TypeParenteCours::CoursPere;
  const uint32_t dehors = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(20, 21), {1});
  EXPECT_EQ(VolumeCours(m, {pose, pere, dehors}, S1a4Passes, false), 0);
}

TEST(AnalyserEchec, WeeksWithoutPlaceByKindOfCourse) {
  // One day of two places; the resource is unavailable at both on `bloquees`.
  struct Cas {
    const char* nom;
    TypeFractionnement fractionnement;
    bool mobile;
    TypeDomaineHebdomadaire bloquees;
    bool raison;
  };
  const TypeFractionnement F = TypeFractionnement::NonFractionnable, S = TypeFractionnement::SansSuperposition;
  const Cas cas[] = {
      {"a fixed course with one week without place", F, false, TypeDomaineHebdomadaire::Plage(2, 2), true},
      {"a splittable course with one week without place", S, false, TypeDomaineHebdomadaire::Plage(2, 2), false},
      {"a splittable course without any place", S, false, S1a4Passes, true},
      {"a mobile course of 2 weeks still finding 3", F, true, TypeDomaineHebdomadaire::Plage(2, 2), false},
      {"a mobile course of 2 weeks finding 1", F, true, TypeDomaineHebdomadaire::Plage(1, 3), true},
  };
  for (const Cas& k : cas) {
    TMondeMemoire m(1, 2);
    const uint32_t c = m.AjouterCours(1, S1a4Passes, {1}, k.fractionnement);
    if (k.mobile) {
      m.Cours(c).c.mobile = true;
      m.Cours(c).c.nombreSemaines = 2;
    }
    m.Indisponible(1, 0, k.bloquees);
    m.Indisponible(1, 1, k.bloquees);
    EXPECT_EQ(AnalyserEchec(m, c, S1a4Passes, false), k.raison) << k.nom;
    EXPECT_EQ(m.RaisonEchec(c), k.raison ? TypeRaisonEchec::TropDIndisponibilites : TypeRaisonEchec::Indetermine)
        << k.nom;
  }
}

TEST(PlacerCoursParPasses, PlacesWhatFitsAndGivesTheOthersTheirReason) {
  // Two places. C fits; D's resource is unavailable everywhere; E's two
  // teachers are each held at one place by a locked course, so that neither
  // alone lacks room.
  TMondeMemoire m(1, 2);
  const uint32_t c = m.AjouterCours(1, S1a4Passes, {1});
  const uint32_t d = m.AjouterCours(1, S1a4Passes, {2});
  const uint32_t e = m.AjouterCours(1, S1a4Passes, {4, 5});
  m.Poser(m.AjouterCours(1, S1a4Passes, {4}), 0, TypeEtatCours::Impose);
  m.Poser(m.AjouterCours(1, S1a4Passes, {5}), 1, TypeEtatCours::Impose);
  m.Indisponible(2, 0, S1a4Passes);
  m.Indisponible(2, 1, S1a4Passes);
  TProgressionSansFenetre progression;
  TEnsembleCardinal deplaces;
  EXPECT_FALSE(PlacerCoursParPasses(m, &progression, S1a4Passes, 0, deplaces, 0));
  EXPECT_EQ(m.Cours(c).c.etat, TypeEtatCours::Pose);
  EXPECT_TRUE(deplaces.Contains(c));
  EXPECT_EQ(m.RaisonEchec(d), TypeRaisonEchec::TropDIndisponibilites);
  EXPECT_EQ(m.RaisonEchec(e), TypeRaisonEchec::AucuneSolution);
  ASSERT_FALSE(progression.echecs.empty());
  const auto& fin = progression.echecs.back();
  EXPECT_EQ(fin.total, 12);
  EXPECT_EQ(fin.reste, 0);
  EXPECT_EQ(fin.sansSolution, 8);
  EXPECT_EQ(progression.passes, (std::vector<uint32_t>{1}));
  EXPECT_EQ(m.operationsOuvertes, 0);
}

TEST(PlacerCoursParPasses, OnePassThatReachesItsLevelMarksNoCourse) {
  // C needs G moved, and G has nowhere to go: the pass reaches level 2 and
  // leaves C for a next pass, which a maximum of one pass forbids.
  TMondeMemoire m(1, 2);
  const uint32_t c = m.AjouterCours(1, S1a4Passes, {1, 3});
  const uint32_t g = m.AjouterCours(1, S1a4Passes, {1, 2});
  m.Poser(g, 0);
  m.Indisponible(3, 1, S1a4Passes);
  m.Indisponible(2, 1, S1a4Passes);
  TEnsembleCardinal deplaces;
  EXPECT_FALSE(PlacerCoursParPasses(m, nullptr, S1a4Passes, 0, deplaces, 1));
  EXPECT_EQ(m.RaisonEchec(c), TypeRaisonEchec::Indetermine);
  EXPECT_EQ(m.Cours(g).c.place, 0u);
  EXPECT_EQ(m.Cours(c).c.etat, TypeEtatCours::EnEchec);
}

// A world that counts the evaluations asked of it.
class TMondeEvaluationsComptees : public TMondeMemoire {
 public:
  using TMondeMemoire::TMondeMemoire;
  std::unique_ptr<IEvaluationSynthese> Evaluer(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                               uint32_t restriction, bool occupationSeule) override {
    ++evaluations;
    return TMondeMemoire::Evaluer(cours, semaines, restriction, occupationSeule);
  }
  int32_t evaluations = 0;
};

TEST(PlacerCoursParPasses, AGivenEvaluationOfTheFailedCourseServesItsFirstSearchOnly) {
  // C fits only where G stands, and G can move: the first search of C
  // succeeds by deposing G. The evaluation of C made before it failed (as
  // the automatic placement makes it) replaces that search's first
  // evaluation; one of another course or other weeks is not taken.
  struct Cas {
    const char* nom;
    bool autreCours;
    TypeDomaineHebdomadaire semaines;
    int32_t evaluationsEpargnees;
  };
  const Cas cas[] = {
      {"none given", false, DomaineVide, 0},
      {"the failed course on its weeks", false, S1a4Passes, 1},
      {"the failed course on other weeks", false, TypeDomaineHebdomadaire::Plage(1, 3), 0},
      {"another course", true, S1a4Passes, 0},
  };
  int32_t sansDonnee = -1;
  for (const Cas& k : cas) {
    TMondeEvaluationsComptees m(1, 2);
    const uint32_t c = m.AjouterCours(1, S1a4Passes, {1, 3});
    const uint32_t g = m.AjouterCours(1, S1a4Passes, {1, 2});
    m.Poser(g, 0);
    m.Indisponible(3, 1, S1a4Passes);
    TEvaluationDonnee donnee;
    if (!k.semaines.EstVide()) {
      const uint32_t evalue = k.autreCours ? g : c;
      donnee = {evalue, k.semaines, m.Evaluer(evalue, k.semaines, m.NombrePlaces(), false)};
    }
    m.Cours(c).c.etat = TypeEtatCours::EnEchec;
    m.evaluations = 0;
    TEnsembleCardinal deplaces;
    EXPECT_TRUE(PlacerCoursParPasses(m, nullptr, S1a4Passes, c, deplaces, 2, std::move(donnee))) << k.nom;
    EXPECT_EQ(m.Cours(c).c.place, 0u) << k.nom;
    EXPECT_EQ(m.Cours(g).c.place, 1u) << k.nom;
    if (sansDonnee < 0) sansDonnee = m.evaluations;
    EXPECT_EQ(m.evaluations, sansDonnee - k.evaluationsEpargnees) << k.nom;
  }
}

TEST(ResoudreEchecs, AsksTheApplicationsConsent) {
  TMondeMemoire m(1, 2);
  const uint32_t c = m.AjouterCours(1, S1a4Passes, {1});
  EXPECT_TRUE(ResoudreEchecs(m, nullptr, S1a4Passes, 0, 0));
  EXPECT_EQ(m.Cours(c).c.etat, TypeEtatCours::Pose);
}

TEST(TexteNiveauRecherche, FirstAndTenthLevels) {
  EXPECT_EQ(TexteNiveauRecherche(1), "1er niveau de recherche");
  EXPECT_EQ(TexteNiveauRecherche(10), "10ème niveau de recherche");
  EXPECT_FALSE(TexteRaisonEchecAnalyse(TypeRaisonEchec::DebordementMMJ).empty());
  EXPECT_FALSE(TexteRaisonEchecAnalyse(TypeRaisonEchec::TropDeCoursMemeMatiere).empty());
}

}  // namespace
}  // namespace vt
