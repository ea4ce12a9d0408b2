// The families of the apprenticeship-centre mode as the program keeps them:
// prepared when the mode is switched on a base already read, and the set of
// families whose hours are cumulated, made with the placement data and
// rebuilt once a base is read.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/parametres/ParametresConfiguration.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/reservations/SupCumulFamille.h"
#include "tests/app/ProgrammeEssai.h"

namespace vt {
namespace {

class CrochetsFamillesCFA : public essai::ProgrammeSurDisque {
 protected:
  static uint32_t FamilleCFA() { return NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres); }
  void ModeCFA(bool actif) { ParametresConfigurationDe(base_.get())->ModifierActivationCFA(actif); }
};

// Switched on an open base, the mode gives it the family "CFA" of subjects
// with its five years.
TEST_F(CrochetsFamillesCFA, LeModeBasculeSurUneBaseOuverteLuiDonneSesFamilles) {
  ASSERT_EQ(FamilleCFA(), 0u);
  ModeCFA(true);
  const uint32_t cfa = FamilleCFA();
  ASSERT_NE(cfa, 0u);
  for (const char* annee : {"T1", "T2", "T3", "A1", "A2"})
    EXPECT_NE(NumeroSousFamilleDeNom(TypeChaineCourte30::De(annee), cfa), 0u) << annee;
}

// The cumulations exist while the base's placement data do; the family
// "CFA" is cumulated once the base that keeps the mode on is read, though
// the placement data were made before its configuration was read.
TEST_F(CrochetsFamillesCFA, LesCumulsSuiventLesDonneesDePlacementEtLaBaseLue) {
  EXPECT_NE(XiCumulFamille, nullptr);
  EXPECT_TRUE(FamillesCumulees().empty());
  ModeCFA(true);
  ASSERT_NE(FamilleCFA(), 0u);
  ASSERT_FALSE(Relire());
  EXPECT_EQ(FamillesCumulees(), std::set<uint32_t>{FamilleCFA()});
  base_->Fermer(false, nullptr);
  EXPECT_EQ(XiCumulFamille, nullptr);
  EXPECT_TRUE(FamillesCumulees().empty());
}

}  // namespace
}  // namespace vt
