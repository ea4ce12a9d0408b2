/*
 * Checks the kinds of user operation: their labels, their translation from old codes, and the
 * notifiers that open an operation on the course table and close it when released.
 */
#include "domain/cours/OperationUtilisateur.h"

#include <gtest/gtest.h>

#include "tests/domain/cours/BaseCours.h"

namespace vt {
namespace {

TEST(OperationUtilisateur, LibelleDesGenres) {
  EXPECT_EQ(TOperationUtilisateur::Libelle(0), SupTraitementInconnu.Texte());
  // Kinds run from 1 to 42, so 0 and 43 are the first values outside on either side.
  EXPECT_EQ(TOperationUtilisateur::Libelle(43), SupTraitementInconnu.Texte());
  EXPECT_EQ(TOperationUtilisateur::Libelle(3), SupTraitementCreation.Texte());
  EXPECT_EQ(TOperationUtilisateur::Libelle(33), SupTraitementPlacamentAutomatique.Texte());
  EXPECT_EQ(TOperationUtilisateur::Libelle(42), SupTraitementRespecterPauses.Texte());
}

TEST(OperationUtilisateur, CodesDesAnciennesVersions) {
  // A code that is not recognised gives 1, even next to a known one: 0x80270003 is 11 but
  // 0x80270004 is 1.
  const std::pair<uint32_t, uint32_t> cas[] = {
      {0x80190213, 14}, {5, 1},           {0, 1},           {0x800100FF, 2},  {0x80190100, 3},
      {0x801A0102, 4},  {0x80190102, 4},  {0x80190103, 1},  {0x80270003, 11}, {0x80270004, 1},
      {0x801B0302, 1},  {0x801B0303, 28}, {0x801F0303, 37}, {0x801F0200, 1},  {0x80260400, 36},
      {0x80191001, 34}, {0x801C0202, 35}, {0xFFFFFFFF, 1},
  };
  for (auto [code, genre] : cas) EXPECT_EQ(TOperationUtilisateur::GenreDepuisCodeAncien(code), genre) << std::hex << code;
}

TEST(OperationUtilisateur, UnNotifieurSeulRendLOperationQuIlAPrise) {
  essai::BaseCours b;
  auto premier = TOperationUtilisateur::CreerNotifieur(OU_Fractionnement, b.table);
  auto second = TOperationUtilisateur::CreerNotifieurPourBase(OU_Suppression, b.base);
  // The second notifier opened nothing, since the first held the table, so releasing it must not
  // close the first one's operation.
  second = nullptr;
  EXPECT_EQ(b.table->OperationCourante, OU_Fractionnement);
  premier = nullptr;
  EXPECT_EQ(b.table->OperationCourante, 0);
  // Without a table the operation opens nothing.
  EXPECT_TRUE(TOperationUtilisateur::CreerNotifieur(OU_Creation, nullptr));
}

}  // namespace
}  // namespace vt
