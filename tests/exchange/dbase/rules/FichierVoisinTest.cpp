#include "exchange/dbase/rules/FichierVoisin.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/exchange/OutilsEssai.h"

namespace vt {
namespace {

using essai::DossierTemporaire;
using essai::LireFichier;

// Small writes are gathered, a block of 64 KiB or more on an empty buffer
// goes straight to the file: whichever way, the bytes land in the order
// given, and a header overwritten afterwards lands at its place.
TEST(FichierVoisin, OctetsDansLOrdreQuelQueSoitLeChemin) {
  DossierTemporaire dossier;
  const std::string cible = dossier / "SORTIE.TXT";
  const std::string tete = "tete", grand(70000, 'g'), petit(10, 'p'), enorme(200000, 'E');
  TFichierVoisin f;
  ASSERT_TRUE(f.Ouvrir(cible));
  // In turn: gathered, straight, gathered, gathered past the buffer's size,
  // straight again.
  for (const std::string* bloc : {&tete, &grand, &petit, &enorme, &grand})
    ASSERT_TRUE(f.Ecrire(*bloc));
  ASSERT_TRUE(f.EcrireA(0, "TETE"));
  ASSERT_TRUE(f.Ecrire("fin"));
  EXPECT_FALSE(std::filesystem::exists(cible)) << "nothing in place before the end";
  ASSERT_TRUE(f.Terminer());
  EXPECT_EQ(LireFichier(cible), "TETE" + grand + petit + enorme + grand + "fin");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.chemin), {}), 1) << "no file left beside";
}

// A run not brought to its end, however much it wrote straight to its file,
// leaves the former file whole and nothing beside it.
TEST(FichierVoisin, UnEcritAbandonneLaisseLAncienFichier) {
  DossierTemporaire dossier;
  const std::string cible = dossier / "SORTIE.TXT";
  essai::EcrireFichier(cible, "ancien");
  {
    TFichierVoisin f;
    ASSERT_TRUE(f.Ouvrir(cible));
    ASSERT_TRUE(f.Ecrire(std::string(100000, 'n')));
  }
  EXPECT_EQ(LireFichier(cible), "ancien");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.chemin), {}), 1);
}

}  // namespace
}  // namespace vt
