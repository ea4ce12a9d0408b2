// The display robot's rules: the sizes and modes chosen, the files found, the
// display sequences, the walk with its repetitions and captures, the traces,
// the report numbering and the stop, through pilots that record what the
// robot asks of the window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "diagnostics/selftests/rules/RobotAffichages.h"
#include "foundation/object/Exceptions.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// The tests drive the robot with Demarrer, then Etape until it returns false. The fixture gives
// the robot a set of lambdas in place of the window: they append lines such as "afficher P.A" to
// journal_, and headings go to liste_. A test then picks the calls of one kind out of the journal
// with Entrees and reads back, through Lire, the files written under sortie_. The choice of sizes
// and modes, the display sequence and the file search are plain functions, checked without a
// robot.
std::string Lire(const fs::path& fichier) {
  std::ifstream f(fichier);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class RobotAffichages : public ::testing::Test {
 protected:
  // The folder is emptied before it is made, because a run that was cut short under the same
  // process number may have left captures, and a capture already there changes what the robot
  // does. sortie_ ends with "/" since file names are appended to it directly.
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("vt-robot-" + std::to_string(::getpid()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ / "sortie");
    sortie_ = (dossier_ / "sortie").string() + "/";
  }
  void TearDown() override { fs::remove_all(dossier_); }

  // Pilots that record what the robot asks.
  TPilotesRobot Pilotes() {
    // The lambdas hold the fixture's address, not copies of its fields: affichages_ or echec_ may
    // still be changed after this call, but a robot must not outlive the fixture. VerifierBase is
    // not set here; the test that needs it adds its own.
    TPilotesRobot p;
    p.AppliquerTaille = [this](int32_t code) { journal_.push_back("taille " + std::to_string(code)); };
    p.Affichages = [this] { return affichages_; };
    p.AffichageCourant = [] { return std::string("PRINCIPAL.COURANT"); };
    // The call is recorded before the refusal is thrown, so a display that fails still counts
    // among the "afficher " entries. With echec_ left empty, no named display is refused.
    p.Afficher = [this](const std::string& nom) {
      journal_.push_back("afficher " + nom);
      if (nom == echec_) throw Exception("refus");
    };
    // This step writes through the tracer it is given and not in the journal, so its text is
    // looked for in the robot's trace file.
    p.EtapeListes = [this](int32_t mode, const std::function<void(const std::string&)>& tracer) {
      tracer("liste mode " + std::to_string(mode));
    };
    p.EtatMenus = [](const std::string& prefixe) { return std::vector<std::string>{prefixe + "-CmdX/X/1/1"}; };
    // A real file is written here, unlike in the desktop capture below, so a later look for that
    // file finds it.
    p.CaptureFenetre = [this](const std::string& f) {
      journal_.push_back("fenetre " + fs::path(f).filename().string());
      std::ofstream(f) << "BM";
      return true;
    };
    p.CaptureBureau = [this](const std::string& f) {
      journal_.push_back("bureau " + fs::path(f).filename().string());
      return true;
    };
    p.PreparerEnregistrement = [this](const std::string& r) { journal_.push_back("muette " + r); };
    p.Liste = [this](const std::string& l) { liste_.push_back(l); };
    return p;
  }
  // Ticks until the run ends (with a bound, so that a fault cannot hang).
  int Executer(TRobotAffichages& robot) {
    // Only steps that returned true are counted: a run that ends at its first step gives 0.
    int ticks = 0;
    while (robot.Etape() && ++ticks < 100000) {
    }
    return ticks;
  }
  // Keeps the calls of one kind, in order, without their prefix: "taille 1" asked with "taille "
  // gives "1". The order between calls of different kinds is lost.
  std::vector<std::string> Entrees(const std::string& debut) const {
    std::vector<std::string> v;
    for (const std::string& e : journal_)
      if (e.rfind(debut, 0) == 0) v.push_back(e.substr(debut.size()));
    return v;
  }

  fs::path dossier_;
  std::string sortie_;
  std::vector<std::string> affichages_ = {"P.A", "P.B"}, journal_, liste_;
  std::string echec_;
};

TEST_F(RobotAffichages, SizesAndModesChosen) {
  struct Cas {
    TOptionsRobot options;
    std::vector<int32_t> tailles, modes;
  };
  TOptionsRobot rien;
  // These four are the options that start ticked; with them off nothing is chosen, and the rules
  // must still give one size and one mode.
  rien.taille1280 = rien.sansSelection = rien.monoSelection = rien.multiSelection = false;
  TOptionsRobot tout;
  tout.taille1024 = tout.taille1600 = tout.pleinEcran = true;
  TOptionsRobot sans1280 = tout;
  sans1280.taille1280 = sans1280.sansSelection = false;
  // Nothing chosen falls back to size 1 and mode 0. When several sizes are chosen, 1 comes first
  // and the others follow in rising order, hence 1, 0, 2, 3; without it the order is 0, 2, 3.
  for (const Cas& c : {Cas{TOptionsRobot{}, {1}, {0, 1, 2}}, Cas{rien, {1}, {0}}, Cas{tout, {1, 0, 2, 3}, {0, 1, 2}},
                       Cas{sans1280, {0, 2, 3}, {1, 2}}}) {
    EXPECT_EQ(TaillesChoisies(c.options), c.tailles);
    EXPECT_EQ(ModesChoisis(c.options), c.modes);
  }
  // The same two variables serve all the codes: they still hold 1600 and 1200 when code 3 is
  // asked, so the zeros expected there must really be written.
  int32_t l = 0, h = 0;
  for (auto [code, largeur, hauteur, libelle] : {std::tuple{0, 1024, 768, "1024"}, std::tuple{1, 1280, 1024, "1280"},
                                                 std::tuple{2, 1600, 1200, "1600"}, std::tuple{3, 0, 0, ""}}) {
    DimensionsTailleEcran(code, l, h);
    EXPECT_EQ(l, largeur);
    EXPECT_EQ(h, hauteur);
    EXPECT_EQ(LibelleTailleEcran(code), libelle);
  }
  EXPECT_EQ(LibelleModeSelection(2), "ET_MULTISELECTION");
}

TEST_F(RobotAffichages, PermutationsTravelEveryOrderedPair) {
  EXPECT_EQ(SequenceAffichages({"A", "B", "C"}, false), (std::vector<std::string>{"A", "B", "C"}));
  // Read it as A B A C A, then B C B, then C: a display goes out to each later one and comes back,
  // then gives way to the next. Three displays make 5 + 3 + 1 = 9 showings.
  EXPECT_EQ(SequenceAffichages({"A", "B", "C"}, true),
            (std::vector<std::string>{"A", "B", "A", "C", "A", "B", "C", "B", "C"}));
  const std::vector<std::string> quatre = {"A", "B", "C", "D"};
  const std::vector<std::string> s = SequenceAffichages(quatre, true);
  std::set<std::string> paires;
  // Writing i + 1 < size rather than i < size - 1 keeps the unsigned size from wrapping round on
  // an empty sequence. One-letter names make each joined pair unambiguous.
  for (size_t i = 0; i + 1 < s.size(); ++i) paires.insert(s[i] + s[i + 1]);
  for (const std::string& i : quatre)
    for (const std::string& j : quatre)
      if (i != j) {
        EXPECT_TRUE(paires.count(i + j)) << i << j;
      }
  EXPECT_TRUE(SequenceAffichages({}, true).empty());
}

TEST_F(RobotAffichages, BaseFilesAreFoundInTheFolderTree) {
  fs::create_directories(dossier_ / "bases" / "sous");
  for (const char* nom : {"B.ZIP", "sous/b.zip", "sous/B.VLT", "b.vlt", "b.txt", "sous/vlt"})
    std::ofstream(dossier_ / "bases" / nom) << nom;
  std::vector<std::string> fichiers;
  // The extension counts whatever its case, and subfolders are searched. "b.txt" is left out, and
  // so is "vlt", which is a bare name without extension.
  EXPECT_EQ(TrouverFichiers((dossier_ / "bases").string(), false, sortie_, fichiers), 4);
  std::set<std::string> noms;
  for (const std::string& f : fichiers) noms.insert(fs::path(f).filename().string());
  // Compared as a set, so the order of the search does not matter here; the count of 4 above rules
  // out a file listed twice.
  EXPECT_EQ(noms, (std::set<std::string>{"B.ZIP", "b.zip", "B.VLT", "b.vlt"}));

  // Copied first: numbered after the files already listed, the copy listed.
  std::vector<std::string> copies = {"deja"};
  // The result counts the 2 files added, while the list now holds 3. The number before a copy's
  // name is its index in the list.
  EXPECT_EQ(TrouverFichiers((dossier_ / "bases" / "sous").string(), true, sortie_, copies), 2);
  EXPECT_EQ(copies[1], sortie_ + "1-B.VLT");
  EXPECT_EQ(copies[2], sortie_ + "2-b.zip");
  // Each file was filled with its own relative path, so the content tells which source was copied.
  EXPECT_EQ(Lire(copies[2]), "sous/b.zip");
}

TEST_F(RobotAffichages, WalkWithRepetitionsCapturesAndTraces) {
  TOptionsRobot options;
  options.mode = TModeRobot::ParcoursSimple;
  options.taille1024 = true;
  // Only the mode without selection stays ticked, so the walk is one file, two sizes, one mode and
  // two displays.
  options.monoSelection = options.multiSelection = false;
  options.repetitions = 2;
  options.photo = true;
  options.traceMenus = true;
  // A window capture that exists is not written again.
  std::ofstream(sortie_ + "1024-ET_NOSELECTION-P.B.BMP") << "ancienne";
  TRobotAffichages robot(options, sortie_, Pilotes());
  robot.Demarrer({"/bases/Annee.vlt"});
  Executer(robot);

  EXPECT_EQ(Entrees("taille "), (std::vector<std::string>{"1", "0"}));
  // Each display but the last shown twice, the desktop captured after its
  // second showing; the last shown once.
  EXPECT_EQ(Entrees("afficher "), (std::vector<std::string>{"P.A", "P.A", "P.B", "P.A", "P.A", "P.B"}));
  EXPECT_EQ(Entrees("bureau "),
            (std::vector<std::string>{"TOUT_1280-ET_NOSELECTION-P.A.BMP", "TOUT_1024-ET_NOSELECTION-P.A.BMP"}));
  // P.A is shown twice at each size but captured once. At 1024, P.B is missing because its file
  // was there beforehand.
  EXPECT_EQ(Entrees("fenetre "), (std::vector<std::string>{"1280-ET_NOSELECTION-P.A.BMP",
                                                          "1280-ET_NOSELECTION-P.B.BMP",
                                                          "1024-ET_NOSELECTION-P.A.BMP"}));
  EXPECT_EQ(Lire(sortie_ + "1024-ET_NOSELECTION-P.B.BMP"), "ancienne");
  // The answer is prepared once for the file, not again for the second size.
  EXPECT_EQ(Entrees("muette "), std::vector<std::string>{sortie_ + "0--Annee.vlt"});

  const std::string trace = Lire(sortie_ + "SortieFichier0.txt");
  EXPECT_EQ(trace.rfind("Test de la base /bases/Annee.vlt\nAFFICHAGES NOMBRE 2\nAFFICHAGES NOMBRE NAVIGATION 2\n"
                        "1280\nET_NOSELECTION\nAFFICHAGE P.A\n--- Avant Traitement étape\nliste mode 0\n"
                        "--- Après Traitement étape\n",
                        0),
            0u)
      << trace;
  // The menus are traced at each showing, repetitions included: P.A twice, then P.B once.
  EXPECT_EQ(Lire(sortie_ + "TraceMenus0.txt").rfind("P.A\\ET_NOSELECTION-CmdX/X/1/1\nP.A\\ET_NOSELECTION-CmdX/X/1/1\n"
                                                   "P.B\\ET_NOSELECTION-CmdX/X/1/1\n",
                                                   0),
            0u);
  // The on-screen list has the headings, not the steps.
  EXPECT_EQ(liste_, (std::vector<std::string>{"Test de la base /bases/Annee.vlt", "AFFICHAGES NOMBRE 2",
                                              "AFFICHAGES NOMBRE NAVIGATION 2", "1280", "ET_NOSELECTION", "1024",
                                              "ET_NOSELECTION"}));
  // Not in "OuvertureBases" mode: no report.
  EXPECT_FALSE(fs::exists(sortie_ + "Rapport_Test1.xml"));
}

TEST_F(RobotAffichages, EveryModeOnEveryDisplayAndFailuresGoOn) {
  TOptionsRobot options;
  options.mode = TModeRobot::ParcoursSimple;
  affichages_ = {"P.A", "P.B"};
  echec_ = "P.A";
  TRobotAffichages robot(options, sortie_, Pilotes());
  robot.Demarrer({"/bases/Un.vlt", "/bases/Deux.zip"});
  Executer(robot);
  // Two files, one size, three modes, two displays each.
  EXPECT_EQ(Entrees("afficher ").size(), 12u);
  // No save-as answer is prepared for an archive.
  EXPECT_EQ(Entrees("muette ").size(), 1u);
  const std::string trace = Lire(sortie_ + "SortieFichier1.txt");
  // P.B follows the exception line directly: the list step is skipped for the display that failed,
  // and the walk goes on in the same mode.
  EXPECT_NE(trace.find("ET_MULTISELECTION\nAFFICHAGE P.A\n!! EXCEPTION AFFICHAGE P.A\nAFFICHAGE P.B\n--- Avant"),
            std::string::npos)
      << trace;
  // One line for each file and mode: 2 x 3 = 6.
  EXPECT_EQ(std::count(liste_.begin(), liste_.end(), "!! EXCEPTION AFFICHAGE P.A"), 6);
}

TEST_F(RobotAffichages, AFailedVerificationSkipsTheFilesDisplays) {
  TOptionsRobot options;
  options.mode = TModeRobot::OuvertureBases;
  TPilotesRobot pilotes = Pilotes();
  pilotes.VerifierBase = [] { throw Exception("base illisible"); };
  TRobotAffichages robot(options, sortie_, pilotes);
  robot.Demarrer({"/bases/Un.vlt"});
  Executer(robot);
  EXPECT_TRUE(Entrees("afficher ").empty());
  // The whole text is compared: after a failed verification not even the display counts are
  // written.
  EXPECT_EQ(Lire(sortie_ + "SortieFichier0.txt"), "Test de la base /bases/Un.vlt\n");
}

TEST_F(RobotAffichages, ReportsAreNumberedEveryFiftyFiles) {
  TOptionsRobot options;
  options.mode = TModeRobot::OuvertureBases;
  // Without displays, a file leaves little in the journal but its "muette " entry, and that entry
  // marks its start.
  affichages_.clear();
  std::vector<std::string> fichiers;
  for (int i = 0; i < 120; ++i) fichiers.push_back("/bases/B" + std::to_string(i) + ".vlt");
  TRobotAffichages robot(options, sortie_, Pilotes());
  robot.Demarrer(fichiers);
  EXPECT_EQ(robot.NumeroRapport(), 1);
  int fichier = 0;
  while (robot.Etape()) {
    // This is the number of files started, one more than the index of the current file: 51 means
    // that index 50 has just begun. The reports thus cover indexes 0 to 49, 50 to 99 and 100 to
    // 119.
    const int debut = int(Entrees("muette ").size());
    if (debut != fichier) {
      fichier = debut;
      // The report of the files before is written as the file of index 50
      // starts, and the next one begun.
      if (fichier == 50) {
        EXPECT_FALSE(fs::exists(sortie_ + "Rapport_Test1.xml"));
      }
      if (fichier == 51) {
        EXPECT_TRUE(fs::exists(sortie_ + "Rapport_Test1.xml"));
        EXPECT_EQ(robot.NumeroRapport(), 2);
      }
      if (fichier == 101) {
        EXPECT_TRUE(fs::exists(sortie_ + "Rapport_Test2.xml"));
      }
    }
  }
  // The end of the run writes the third report, though it has only 20 files, and begins no fourth.
  EXPECT_EQ(robot.NumeroRapport(), 3);
  for (int n : {1, 2, 3}) EXPECT_TRUE(fs::exists(sortie_ + "Rapport_Test" + std::to_string(n) + ".xml")) << n;
  EXPECT_FALSE(fs::exists(sortie_ + "Rapport_Test4.xml"));
  const std::string rapport = Lire(sortie_ + "Rapport_Test3.xml");
  EXPECT_EQ(rapport.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RAPPORT_BASES>\n  <LOGICIEL>\n    <NOM>", 0), 0u)
      << rapport;
  EXPECT_NE(rapport.find("<SOUSRELEASE>"), std::string::npos);
  EXPECT_NE(rapport.find("<TESTS />"), std::string::npos);
  // Trace files are numbered over the whole run and do not start again with a new report.
  EXPECT_TRUE(fs::exists(sortie_ + "SortieFichier119.txt"));
}

TEST_F(RobotAffichages, StopEndsTheRunAndSavesTheReport) {
  TOptionsRobot options;
  options.mode = TModeRobot::BoucleAffichageCourant;
  TRobotAffichages robot(options, sortie_, Pilotes());
  // This mode needs no file; the trace still takes number 0.
  robot.Demarrer({});
  // The current display is walked again and again until stopped.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(robot.Etape());
  // A lower bound, since a showing takes several steps: 40 steps must give at least 6 showings.
  EXPECT_GE(Entrees("afficher PRINCIPAL.COURANT").size(), 6u);
  robot.Arreter();
  EXPECT_FALSE(robot.Etape());
  // Asked again after the end, the robot must still answer false and not start over.
  EXPECT_FALSE(robot.Etape());
  EXPECT_TRUE(fs::exists(sortie_ + "SortieFichier0.txt"));
}

}  // namespace
}  // namespace vt
