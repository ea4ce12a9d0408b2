// The pseudo-words: their lengths and cut under a limit, no "h" inside a
// word, the vowel ending of a word that was not cut, the table's weights, and
// the same words again after the same seed.

#include "diagnostics/servicetests/rules/MotsAleatoires.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Aleatoire.h"

namespace vt {
namespace {

bool FinitParVoyelle(const std::string& mot) {
  for (int i = 0; i < NombreGroupesVoyelles; ++i) {
    const std::string g = GroupesLettres()[i].Lettres;
    if (mot.size() >= g.size() && mot.compare(mot.size() - g.size(), g.size(), g) == 0) return true;
  }
  return false;
}

TEST(MotsAleatoires, TableWeights) {
  int64_t voyelles = 0, consonnes = 0;
  for (int i = 0; i < NombreGroupesLettres; ++i) (i < NombreGroupesVoyelles ? voyelles : consonnes) += GroupesLettres()[i].Poids;
  EXPECT_EQ(voyelles, 61144);
  EXPECT_EQ(consonnes, 226315);
  EXPECT_EQ(voyelles + consonnes, 287459);
}

// Under each limit: 1 to limit characters, cut words of limit - 1, every
// other word ending with a vowel group; "h" only first.
TEST(MotsAleatoires, LengthsCutAndEnding) {
  RandSeed(7);
  for (int32_t limite : {0, 3, 5, 20, 30}) {
    int coupes = 0;
    for (int i = 0; i < 3000; ++i) {
      const std::string mot = TRandomMot::Generer(limite);
      ASSERT_FALSE(mot.empty()) << limite;
      if (limite > 0) {
        ASSERT_LE(int32_t(mot.size()), limite) << mot;
      }
      for (size_t p = 1; p < mot.size(); ++p) {
        if (mot[p] == 'h') {
          ASSERT_EQ(mot[p - 1], 'c') << mot;
        }
      }
      if (!FinitParVoyelle(mot)) {
        ASSERT_GT(limite, 0) << mot;
        ASSERT_EQ(int32_t(mot.size()), limite - 1) << mot;
        ++coupes;
      }
    }
    if (limite == 5) {
      EXPECT_GT(coupes, 0);
    }
  }
  // No length can be aimed below a limit of 1: the word is empty at once.
  EXPECT_EQ(TRandomMot::Generer(1), "");
}

TEST(MotsAleatoires, SameSeedSameWords) {
  auto tirer = [] {
    RandSeed(0);
    std::vector<std::string> mots;
    for (int i = 0; i < 20; ++i) mots.push_back(TRandomMot::Generer(30));
    mots.push_back(std::to_string(Random(1000)));
    return mots;
  };
  const std::vector<std::string> premiers = tirer();
  EXPECT_EQ(tirer(), premiers);
}

}  // namespace
}  // namespace vt
