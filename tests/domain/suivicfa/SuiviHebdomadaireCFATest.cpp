/*
 * Checks the weekly hour figures computed for the teacher under the resource cursor, and the user
 * settings that go with them. The first test creates the cumulation, initialises its families,
 * adds hours per subject, then places the resource cursor and computes. Results are read from the
 * state shared through SuiviCFA(), so each computation replaces the figures the checks see next.
 */
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"

#include <gtest/gtest.h>

#include <map>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/RegistresProduit.h"
#include "data/matieres/SupMatiere.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/statuts/SupQuotite.h"
#include "database/xi/Xi.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class SuiviHebdoCFA : public BaseFamilles {
 protected:
  // The quotas join once the resource table is there.
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerClasseTable("QUOTITEPROF", TNetQuotitesProfesseur::ReferenceClasse(), &XiQuotitesProfesseur);
  }
  void TearDown() override {
    // The cumulation and the figures outlive a test, so both are reset here, before the base
    // fixture goes, to keep them out of the next test.
    DetruireCumulsFamille();
    InitialiserSuiviHebdomadaireCFA();
    BaseFamilles::TearDown();
  }
  // Gives the number of the new record, or 0 when the creation reports an error.
  uint32_t Matiere(const std::string& libelle) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    uint32_t n = 0;
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  // Writes the same quota to weeks 1 to 52 inclusive. The unit is the hundredth of an hour, while
  // the cumulated hours are in minutes.
  uint32_t Quotites(uint32_t professeur, int32_t parSemaine) {
    TypeQuotitesProfesseurXi q{};
    q.Professeur = professeur;
    for (int32_t t = 1; t <= 52; ++t) q.Quotites.Ecrire(t, parSemaine);
    uint32_t n = 0;
    return Table("QUOTITEPROF")->CreerArticle(&q, n) ? 0 : n;
  }
  // The teacher's hours of one course of the subject, cumulated as the
  // occupation computation does.
  void Cumuler(uint32_t professeur, uint32_t matiere, const std::map<int32_t, int32_t>& semaines) {
    TFixedArrayOfValeurHebdomadaire s;
    TFixedArrayOfValeurMensuelle m;
    for (const auto& [t, v] : semaines) s.Ecrire(t, v);
    // The cumulation call works on the current resource, so the cursor moves first. A failed
    // ASSERT here leaves this helper, not the calling test.
    ASSERT_TRUE(XiLire(XiRessource, professeur));
    AjouterCumulsCoursRessourceCourante(matiere, s, s, m, m);
  }
};

TEST_F(SuiviHebdoCFA, TeacherFiguresReadFromTheCumulationWithoutAnotherTeachersQuotas) {
  ModeCFA(true);
  const uint32_t cfa = Famille("CFA", {GF_Matieres});
  const uint32_t t1 = Matiere("Atelier"), a2 = Matiere("Jury");
  Relation(SousFamille(cfa, "T1"), t1, GF_Matieres);
  Relation(SousFamille(cfa, "A2"), a2, GF_Matieres);
  const uint32_t sansQuota = Creer(G::Professeur, "P"), avecQuota = Creer(G::Professeur, "Q");
  const uint32_t salle = Creer(G::Salle, "S");
  const uint32_t quotas = Quotites(avecQuota, 3000);  // 30h a week
  CreerCumulsFamille();
  InitialiserFamillesCumulees();
  Cumuler(sansQuota, t1, {{3, 600}, {4, 300}});
  Cumuler(sansQuota, a2, {{4, 60}});
  Cumuler(avecQuota, t1, {{3, 600}});

  // The quota table's cursor on the other teacher's record: it is not his.
  ASSERT_TRUE(XiLire(XiQuotitesProfesseur, quotas));
  ASSERT_TRUE(XiLire(XiRessource, sansQuota));
  ASSERT_TRUE(CalculerSuiviHebdomadaireCFA(true));
  EXPECT_EQ(XiArticleCourant(XiQuotitesProfesseur), quotas);
  EXPECT_EQ(SuiviCFA().heuresT1.Lire(3), 600);
  EXPECT_EQ(SuiviCFA().totalAnnuelT1, 900);
  EXPECT_EQ(SuiviCFA().totalAnnuelA2, 60);
  // With no quota of his own he gets 0; the other teacher's 30 hours would have given 1800 - 600 =
  // 1200.
  EXPECT_EQ(SuiviCFA().heuresT2Realisees.Lire(3), 0);
  // T1 and A2 together over the full year: 900 + 60 minutes.
  EXPECT_EQ(SommeCFA(CategorieCFA::Total2, DomainePlein), 960);

  ASSERT_TRUE(XiLire(XiRessource, avecQuota));
  ASSERT_TRUE(CalculerSuiviHebdomadaireCFA(true));
  // 3000 hundredths of an hour are 1800 minutes, less the 600 minutes of T1 in week 3.
  EXPECT_EQ(SuiviCFA().heuresT2Realisees.Lire(3), 1800 - 600);
  EXPECT_EQ(SuiviCFA().totalAnnuelA2, 0);
  EXPECT_EQ(TexteHeuresCFA(CategorieCFA::T2Realise, TypeDomaineHebdomadaire::Plage(3, 3)), "20h00");

  // Not a teacher, or the centre off: nothing computed, the figures stay.
  ASSERT_TRUE(XiLire(XiRessource, salle));
  EXPECT_FALSE(CalculerSuiviHebdomadaireCFA(true));
  ModeCFA(false);
  ASSERT_TRUE(XiLire(XiRessource, sansQuota));
  EXPECT_FALSE(CalculerSuiviHebdomadaireCFA(true));
  // Still the 1200 of the teacher with a quota: neither refused call cleared the figures.
  EXPECT_EQ(SuiviCFA().heuresT2Realisees.Lire(3), 1200);

  // The export's figure, computed for the teacher asked, the cursor kept.
  ModeCFA(true);
  int64_t minutes = 0;
  // Starts at true so that the false expected below proves the call wrote it.
  bool toujours = true;
  ASSERT_TRUE(MinutesColonneExportCFA(sansQuota, "SupImportExportA2C", minutes, toujours));
  EXPECT_EQ(minutes, 60);
  EXPECT_FALSE(toujours);
  EXPECT_EQ(XiArticleCourant(XiRessource), sansQuota);
  EXPECT_FALSE(MinutesColonneExportCFA(sansQuota, "SupImportExportNomC", minutes, toujours));
  EXPECT_FALSE(MinutesColonneExportCFA(salle, "SupImportExportA2C", minutes, toujours));
}

TEST_F(SuiviHebdoCFA, UserSettingsReadAsDefaultsWhenMissingOrOfAnotherKind) {
  TProprietes& p = ParametresUtilisateur().ProprietesSupplementaires();
  p.Vider();
  EXPECT_EQ(ModeSemainesRealiseesCFA(), 0);
  EXPECT_EQ(FiltreTravailCFA(), DomainePlein);
  DefinirModeSemainesRealiseesCFA(2);
  DefinirModeResteCFA(1);
  DefinirFiltreTravailCFA(TypeDomaineHebdomadaire::Plage(10, 20));
  EXPECT_EQ(ModeSemainesRealiseesCFA(), 2);
  EXPECT_EQ(ModeResteCFA(), 1);
  EXPECT_EQ(FiltreTravailCFA(), TypeDomaineHebdomadaire::Plage(10, 20));
  // A string under the key of a number reads as 0, even though 2 was stored just before.
  p.DefinirValeur("SuiviCFAModeSemainesRealisees", ValeurPropDepuisString("deux"));
  EXPECT_EQ(ModeSemainesRealiseesCFA(), 0);
  // The settings are reached by reference and outlive the test, so they are emptied again.
  p.Vider();
}

}  // namespace
}  // namespace vt::essai
