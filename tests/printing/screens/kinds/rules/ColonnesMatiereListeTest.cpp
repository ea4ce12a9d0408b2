// The subject list print's columns: which are offered and kept, which
// print nothing, and the order of its rows.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ColonnesMatiereListe.h"

namespace vt::impmatieres {
namespace {

TEST(ColonnesMatiereListe, OffertesObligatoiresEtSansRoutine) {
  EXPECT_FALSE(ColonneDisponible("ColMatiereBidon", true));
  EXPECT_TRUE(ColonneDisponible("ColMatiereCoeff", true));
  EXPECT_FALSE(ColonneDisponible("ColMatiereCoeff", false));
  EXPECT_TRUE(ColonneDisponible("ColMatiereProfil", false));
  EXPECT_TRUE(ColonneObligatoire("ColMatiereLibelle"));
  EXPECT_FALSE(ColonneObligatoire("ColMatiereCode"));
  // The profile is offered but has no drawing routine.
  EXPECT_EQ(ColonneDeIdentifiant("ColMatiereProfil"), TColonneMatiere::Aucune);
  EXPECT_EQ(ColonneDeIdentifiant("ColMatiereCouleur"), TColonneMatiere::Couleur);
  EXPECT_EQ(ColonneDeIdentifiant("ColMatiereIdentifiant"), TColonneMatiere::Identifiant);
}

TEST(ColonnesMatiereListe, OrdreDeLaListe) {
  EXPECT_EQ(OrdonnerMatieres({{5, 10}, {-2, 7}, {5, 3}, {0, 8}}), (std::vector<uint32_t>{7, 8, 3, 10}));
  EXPECT_TRUE(OrdonnerMatieres({}).empty());
}

}  // namespace
}  // namespace vt::impmatieres
