// A folder typed or pasted: what a copy brings around it is taken off, and
// what is not a complete path of an existing folder is refused with the
// reason that names it.
#include "ui/toolkit/forms/SaisieDossier.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/text/Format.h"

namespace vt {
namespace {

TEST(DossierSaisi, CollesEtRefus) {
  QTemporaryDir d;
  const std::string racine = d.path().toStdString();
  std::filesystem::create_directory(racine + "/exports été");
  std::ofstream(racine + "/note.txt") << "x";
  const std::string dossier = racine + "/exports été/";
  struct Cas {
    std::string tape, dossier, raison;
  };
  const Cas cas[] = {
      {racine + "/exports été", dossier, ""},
      {"  \"" + racine + "/exports été\"\n", dossier, ""},
      {"'" + racine + "/exports été/'", dossier, ""},
      {"file://" + racine + "/exports%20%C3%A9t%C3%A9", dossier, ""},
      {racine + "/./exports été/../exports été", dossier, ""},
      {"", "", SaisieDossierVide.Texte()},
      {" \"\" ", "", SaisieDossierVide.Texte()},
      {"exports été", "", Format(SaisieDossierRelatif_S.Texte(), {"exports été"})},
      {racine + "/absent", "", Format(SaisieDossierAbsent_S.Texte(), {racine + "/absent"})},
      {racine + "/note.txt", "", Format(SaisieDossierFichier_S.Texte(), {racine + "/note.txt"})},
  };
  for (const Cas& c : cas) {
    std::string raison = "avant";
    EXPECT_EQ(DossierSaisi(c.tape, raison), c.dossier) << c.tape;
    EXPECT_EQ(raison, c.raison) << c.tape;
  }
}

}  // namespace
}  // namespace vt
