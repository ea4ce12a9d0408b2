// Call stacks captured in this program, whose build carries line tables: a
// call names its file, line and routine; addresses without information are
// shown alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "diagnostics/debug/Debug.h"

namespace vt {
namespace {

int LigneDeCapture = 0;

// A named routine that captures the stack, as a report does where an error is
// raised.
__attribute__((noinline)) TPileDAppel CaptureDansUneFonctionNommee() {
  LigneDeCapture = __LINE__ + 1;
  TPileDAppel pile(0);
  asm volatile("");  // the capture stays a call, not a tail jump
  return pile;
}

TEST(PileDAppel, TheFirstCallIsTheCaptureSiteWithItsFileLineAndRoutine) {
  if (!InfosDebugDisponibles()) GTEST_SKIP() << "built without libbacktrace";
  const TPileDAppel pile = CaptureDansUneFonctionNommee();
  ASSERT_GE(pile.Appels().size(), 2u);
  const uintptr_t premier = pile.Appels()[0].Adresse;
  EXPECT_EQ(NomUniteAdresse(premier), "PileDAppelTest.cpp");
  EXPECT_EQ(LigneAdresse(premier), std::to_string(LigneDeCapture));
  EXPECT_NE(RoutineAdresse(premier).find("CaptureDansUneFonctionNommee"), std::string::npos) << RoutineAdresse(premier);
  // The next call is the test's own call of that routine.
  EXPECT_NE(RoutineAdresse(pile.Appels()[1].Adresse).find("TestBody"), std::string::npos)
      << RoutineAdresse(pile.Appels()[1].Adresse);
  EXPECT_EQ(NomUniteAdresse(pile.Appels()[1].Adresse), "PileDAppelTest.cpp");

  const std::string texte = pile.Formater();
  ASSERT_EQ(texte.rfind("\r\n 1 : @", 0), 0u) << texte;
  const std::string ligne1 = texte.substr(2, texte.find("\r\n", 2) - 2);
  EXPECT_NE(ligne1.find(" Module PileDAppelTest.cpp"), std::string::npos) << ligne1;
  // The line right-aligned to the longest line of the stack.
  EXPECT_NE(ligne1.find(std::to_string(LigneDeCapture) + ") Routine CaptureDansUneFonctionNommee"), std::string::npos)
      << ligne1;
  EXPECT_EQ(texte.substr(texte.size() - 2), "\r\n");
}

TEST(PileDAppel, SkippedCallsAreLeftOut) {
  const TPileDAppel entiere(0), sansUn(1);
  ASSERT_GE(entiere.Appels().size(), 2u);
  EXPECT_EQ(sansUn.Appels().size() + 1, entiere.Appels().size());
}

TEST(PileDAppel, CallsWithoutDebugInformationAreShownByAddress) {
  // A heap address lies above the code and in no routine; the code base
  // itself is not above it.
  const auto tas = std::make_unique<char[]>(64);
  const uintptr_t sansInfo = reinterpret_cast<uintptr_t>(tas.get());
  char attendu[32];
  std::snprintf(attendu, sizeof attendu, "@%.8lX", static_cast<unsigned long>(sansInfo));
  const std::string adresse = attendu;

  struct Cas {
    int largeurModule, largeurLigne;
    std::string suite;
  };
  for (const Cas& cas : {Cas{0, 0, " (pas d'info de debug)"},
                         Cas{5, 3, "        " + std::string(5, ' ') + "  " + std::string(3, ' ') + " " +
                                       " (pas d'info de debug)"}})
    EXPECT_EQ(TAppel{sansInfo}.Formater(cas.largeurModule, cas.largeurLigne), adresse + cas.suite);

  std::snprintf(attendu, sizeof attendu, "@%.8lX", static_cast<unsigned long>(BaseDuCode()));
  EXPECT_EQ(TAppel{BaseDuCode()}.Formater(5, 3), attendu);

  // With no module found for any call, neither width is written.
  EXPECT_EQ(TPileDAppel::DesAdresses({sansInfo, BaseDuCode()}).Formater(),
            "\r\n 1 : " + adresse + " (pas d'info de debug)\r\n 2 : " + std::string(attendu) + "\r\n");
}

TEST(PileDAppel, NothingIsCapturedWhileTheMainWindowCloses) {
  InstallerFermetureEnCours([] { return true; });
  const TPileDAppel pile(0);
  InstallerFermetureEnCours(nullptr);
  EXPECT_TRUE(pile.Appels().empty());
  EXPECT_EQ(pile.Formater(), "\r\n");
}

TEST(PileDAppel, TheCaptureStopsAtItsLimit) {
  struct Recursion {
    static __attribute__((noinline)) size_t Profonde(int n) {
      if (n == 0) return TPileDAppel(0).Appels().size();
      const size_t taille = Profonde(n - 1);
      asm volatile("");
      return taille;
    }
  };
  EXPECT_EQ(Recursion::Profonde(TPileDAppel::MaxAppels + 20), size_t(TPileDAppel::MaxAppels));
}

}  // namespace
}  // namespace vt
