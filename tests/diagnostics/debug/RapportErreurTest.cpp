// The error report file: its name beside the base or in the user's data
// folder, the report's title, underline and stack, appended; and the
// application's exception event, shown by default, reported while the
// report's hook is active, and given back after it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/fichiers/FichierLog.h"
#include "diagnostics/debug/RapportErreur.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/EvenementException.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Without a base, the report goes to a data folder of this test's own.
class RapportErreur : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("vt-rapport-" + std::to_string(::getpid()));
    fs::create_directories(dossier_);
    InstallerRepertoireDonneesUtilisateur([d = dossier_.string() + "/"] { return d; });
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t) {
      boites_.push_back(texte);
      return 1;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    InstallerRepertoireDonneesUtilisateur(nullptr);
    fs::remove_all(dossier_);
  }
  static std::string Contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path dossier_;
  TBoiteDeDialogue ancienne_;
  std::vector<std::string> boites_;
};

TEST_F(RapportErreur, TheFileLiesBesideTheBaseElseInTheUsersDataFolder) {
  EXPECT_EQ(NomFichierLog("/srv/Plannings/Annee.vlt"), "/srv/Plannings/Annee.LOG");
  EXPECT_EQ(NomFichierLog("/srv/Plannings/Annee"), "/srv/Plannings/Annee.LOG");
  const fs::path sansBase = NomFichierLogApplication();
  EXPECT_EQ(sansBase.parent_path(), dossier_);
  EXPECT_EQ(sansBase.extension(), ".LOG");
}

TEST_F(RapportErreur, TitleUnderlineAndStack) {
  const TPileDAppel vide = TPileDAppel::DesAdresses({});
  struct Cas {
    std::string message, titre;
  };
  for (const Cas& cas : {Cas{"", "Pile d'appels (17/12/2026 09:30:00) :"},
                         Cas{"Division par zéro", "Pile d'appels (17/12/2026 09:30:00) Division par zéro :"}}) {
    // One dash per character: "é" is one byte in the file.
    const size_t tirets = cas.message.empty() ? cas.titre.size() : cas.titre.size() - 1;
    EXPECT_EQ(TexteRapportPile(cas.message, "17/12/2026 09:30:00", vide),
              "\r\n" + cas.titre + "\r\n" + std::string(tirets, '-') + "\r\n\r\n");
  }
}

TEST_F(RapportErreur, ReportsAreAppendedAndAnEmptyTextCreatesNothing) {
  const std::string chemin = NomFichierLogApplication();
  EcrireFichierLogApplication("");
  EXPECT_FALSE(fs::exists(chemin));
  EcrireFichierLogApplication("premier\r\n");
  EcrirePileDAppels("Erreur A");
  EcrirePileDAppels("");
  const std::string contenu = Contenu(chemin);
  ASSERT_EQ(contenu.rfind("premier\r\n\r\nPile d'appels (", 0), 0u) << contenu;
  const size_t a = contenu.find(") Erreur A :\r\n");
  const size_t b = contenu.find(") :\r\n", a);
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  // Calls only: no block of frame variables follows a call.
  EXPECT_EQ(contenu.find("Paramètres"), std::string::npos);
  EXPECT_NE(contenu.find("\r\n 1 : @", a), std::string::npos);
}

TEST_F(RapportErreur, AReportThatCannotBeWrittenShowsTheErrorInstead) {
  fs::create_directory(NomFichierLogApplication());
  EXPECT_THROW(EcrirePileDAppels("x"), Exception);
  RapporterErreur(nullptr, std::make_exception_ptr(Exception("Perdue")));
  EXPECT_EQ(boites_, std::vector<std::string>{"Perdue"});
}

TEST_F(RapportErreur, TheExceptionEventIsShownThenReportedThenGivenBack) {
  const std::string chemin = NomFichierLogApplication();
  auto lever = [](const char* message) { TraiterExceptionApplication(nullptr, std::make_exception_ptr(Exception(message))); };
  lever("Premiere");
  TraiterExceptionApplication(nullptr, std::make_exception_ptr(EAbort("silence")));
  EXPECT_EQ(boites_, std::vector<std::string>{"Premiere"});
  EXPECT_FALSE(fs::exists(chemin));

  // Registered at start-up, the report hooks nothing: errors keep the box.
  InstallerGestionErreurs(RapporterErreur);
  lever("Toujours affichee");
  EXPECT_EQ(boites_.size(), 2u);
  {
    TErreurDExecution hook(RapporterErreur);
    hook.Activer(true);
    hook.Activer(true);
    lever("Division par zero");
    TraiterExceptionApplication(nullptr, std::make_exception_ptr(EAbort("silence")));
    EXPECT_EQ(boites_.size(), 2u);
    const std::string contenu = Contenu(chemin);
    EXPECT_NE(contenu.find(") Division par zero :\r\n"), std::string::npos) << contenu;
    EXPECT_EQ(contenu.find("silence"), std::string::npos);
    hook.Activer(false);
    lever("Rendue");
    EXPECT_EQ(boites_.size(), 3u);
    hook.Activer(true);
  }
  // Freed while active, the hook gives the event back.
  EXPECT_FALSE(EvenementException());
  lever("Apres");
  EXPECT_EQ(boites_.back(), "Apres");
}

}  // namespace
}  // namespace vt
