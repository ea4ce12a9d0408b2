/*
 * Checks that text streams over memory, a file and a module resource return their content as one
 * string together with its byte count.
 */
#include "foundation/text/FluxTexte.h"

#include <gtest/gtest.h>

#include "DossierEssai.h"

namespace vt {
namespace {

using essai::DossierEssai;

TEST(FluxTexte, WholeContentFromTheStartWhateverThePosition) {
  // The length is passed explicitly because a view built from the literal alone would stop at the
  // embedded zero byte.
  TFluxMemoireTexte memoire(std::string_view("ligne 1\r\nligne \xE9t\xE9\0fin", 21));
  memoire.Seek(0, TOrigineFlux::Fin);
  std::string texte;
  EXPECT_EQ(memoire.Texte(texte), 21);
  EXPECT_EQ(texte, std::string("ligne 1\r\nligne \xE9t\xE9\0fin", 21));

  TFluxMemoireTexte vide;
  // The stale value shows that an empty stream clears the string.
  texte = "ancien";
  EXPECT_EQ(vide.Texte(texte), 0);
  EXPECT_EQ(texte, "");

  DossierEssai d;
  DossierEssai::Ecrire(d / "a.txt", "contenu du fichier");
  TFichierTexte fichier(d / "a.txt", fmOpenRead);
  EXPECT_EQ(fichier.Texte(texte), 18);
  EXPECT_EQ(texte, "contenu du fichier");
}

TEST(FluxTexte, MissingResourceIsRefused) {
  DossierEssai d;
  DossierEssai::Ecrire(d / "Langue.lng", "<chaine cle=\"X\">x</chaine>");
  TypeHandleModule module = ChargerModuleDonnees(d / "Langue.lng");
  ASSERT_NE(module, 0u);
  TRessourceTexte ressource(module, "CHAINES");
  std::string texte;
  EXPECT_EQ(ressource.Texte(texte), 26);
  // The constructor itself refuses, so no stream over a missing resource comes into being.
  EXPECT_THROW(TRessourceTexte(module, "AUTRE"), EResNotFound);
  LibererModule(module);
}

}  // namespace
}  // namespace vt
