// The automatic teacher import set from the Fichier menu with the mouse: a
// file of three teachers chosen, the import activated on saving; the base
// saved, the teachers are there, the one with a bad e-mail without it. The
// hostile files the import may meet are in the table of hostile files
// (ImportFichierHostileTest.cpp).

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "base/product/SupNetBase.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "exchange/autoimport/FicheImportAutomatique.h"
#include "tests/app/ImportAutomatiqueEssai.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class ImportAutomatiqueDuProgramme : public essai::SessionImportAutomatique {};

template <class F>
bool Attendre(F condition, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QTest::qWait(20);
  return condition();
}

TEST_F(ImportAutomatiqueDuProgramme, ReglerPuisEnregistrer) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const std::string fichier = Chemin("profs.txt");
  {
    std::ofstream f(fichier, std::ios::binary);
    f << "M.\tDUR\tDurand\t\tJean\t\t\t\t\tjean@ecole.fr\t\t\t\t\t\t\t\tID-DUR\n"
      << "Mme\tMAR\tMartin\t\tLea\t\t\t\t\tlea.ecole\t\t\t\t\t\t\t\tID-MAR\n"
      << "M.\tPET\tPetit\t\tLuc\t\t\t\t\tluc@ecole.fr\t\t\t\t\t\t\t\tID-PET\n";
  }
  ReglerImportAutomatique(ecran, fichier, [&](QWidget& f) {
    vt::essai::GarderCapture(f.grab(), "programme-import-automatique.png");
  });

  SupBaseCourante()->MarquerModifie();
  Choisir(ecran, "CmdEnregistrer");
  ASSERT_TRUE(Attendre([] { return ChercherRessourceParIdentifiant(TypeGenreRessource::Professeur, "ID-PET"); }));
  ASSERT_TRUE(ChercherRessourceParIdentifiant(TypeGenreRessource::Professeur, "ID-MAR"));
  EXPECT_EQ(XiRessource->nom.Texte(), "Martin");
  EXPECT_EQ(XiRessource->email.Texte(), "");
  ASSERT_TRUE(ChercherRessourceParIdentifiant(TypeGenreRessource::Professeur, "ID-DUR"));
  EXPECT_EQ(XiRessource->email.Texte(), "jean@ecole.fr");
  ecran->close();
}

}  // namespace
}  // namespace vt
