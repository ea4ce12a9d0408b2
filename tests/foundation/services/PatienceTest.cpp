/*
 * Checks the hooks placed around long tasks: a waiting function hands its task to the installed
 * handler, or runs it directly when there is none. The handlers are shared by the whole process,
 * so the Patience tests hold a guard that puts the former ones back. The delayed message works on
 * the same principle with a single handler, which its test restores by hand.
 */
#include "foundation/services/Patience.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/services/MessageAvecDelai.h"

namespace vt {
namespace {

// Puts the handlers found at the start of a test back at its end.
struct GardeCrochets {
  // Taken when the guard is built, so the guard has to be declared before a test installs
  // anything. Its destructor also runs when the test is left by an exception.
  TCrochetsPatience avant = CrochetsPatience();
  ~GardeCrochets() { InstallerCrochetsPatience(avant); }
};

TEST(Patience, SansGestionnaireLaTacheTourneSansFenetre) {
  GardeCrochets garde;
  InstallerCrochetsPatience({});
  int appels = 0;
  int p = 0;
  Patienter("a", [&] { ++appels; });
  PatienterMethode("a", [&] { ++appels; });
  Patienter2("a", [&] { ++appels; });
  // Adds 1 only if the parameter arrives as the same pointer.
  Patienter2Parametre("a", [&](void* x) { appels += x == &p; }, &p);
  Patienter2Methode("a", [&] { ++appels; });
  PatienterImp("a", [&] { ++appels; }, true, true, {});
  PatienterImpMethode("a", false, false, [&] { ++appels; }, {});
  EXPECT_EQ(appels, 7);
  PatienterCompteur("a", [&] { ++appels; }, 3);
  // A count of 0 runs nothing: the seven calls above plus three repetitions make 10.
  PatienterCompteur("a", [&] { ++appels; }, 0);
  EXPECT_EQ(appels, 10);
}

TEST(Patience, LeGestionnaireInstalleRecoitLesArgumentsEtRendLaMain) {
  GardeCrochets garde;
  std::vector<std::string> vus;
  TCrochetsPatience c;
  c.Patienter = [&](const std::string& t, const TRoutinePatience& r) {
    vus.push_back("avant " + t);
    // The handler has the task in its hands: without this call it would not run at all.
    r();
    vus.push_back("apres");
  };
  c.PatienterImp = [&](const std::string& t, const TRoutinePatience& r, bool jauge, bool interruption,
                       const TSurInterruption& sur) {
    vus.push_back(t + (jauge ? " jauge" : "") + (interruption ? " interruption" : ""));
    r();
    // The interruption callback may be empty, and calling an empty std::function throws.
    if (sur) sur();
  };
  TCrochetsPatience avant = InstallerCrochetsPatience(c);
  Patienter("tri", [&] { vus.push_back("tache"); });
  bool interrompu = false;
  PatienterImp("calcul", [&] { vus.push_back("tache"); }, true, false, [&] { interrompu = true; });
  // A member left empty runs its task directly.
  Patienter2("x", [&] { vus.push_back("directe"); });
  EXPECT_EQ(vus, (std::vector<std::string>{"avant tri", "tache", "apres", "calcul jauge", "tache", "directe"}));
  EXPECT_TRUE(interrompu);
  // Installing answers the handlers in place before.
  TCrochetsPatience remis = InstallerCrochetsPatience(avant);
  EXPECT_TRUE(bool(remis.Patienter));
  // What comes back is the set c, where Patienter2 was left empty.
  EXPECT_FALSE(bool(remis.Patienter2));
}

TEST(Patience, UneExceptionDeLaTacheTraverseLeCrochet) {
  GardeCrochets garde;
  InstallerCrochetsPatience({});
  EXPECT_THROW(Patienter("a", [] { throw std::runtime_error("x"); }), std::runtime_error);
}

TEST(MessageAvecDelai, LeGestionnaireRecoitLesArguments) {
  std::string vu;
  uint32_t delai = 0;
  TMessageAvecDelai avant = InstallerMessageAvecDelai(
      [&](const std::string& texte, const std::string& titre, uint32_t d, uint8_t genre, uint8_t boutons, int32_t,
          bool maintenant) {
        // std::to_string turns the two bytes into digits, "0" and "8"; appended as they are, they
        // would become characters.
        vu = titre + ":" + texte + ":" + std::to_string(genre) + ":" + std::to_string(boutons) +
             (maintenant ? ":maintenant" : "");
        delai = d;
      });
  AfficherMessageAvecDelai("Sauvegarde faite", "Base", 5000, 0, 8, 0, true);
  // Put back at once, because the handler refers to locals of this test.
  InstallerMessageAvecDelai(avant);
  EXPECT_EQ(vu, "Base:Sauvegarde faite:0:8:maintenant");
  EXPECT_EQ(delai, 5000u);
}

}  // namespace
}  // namespace vt
