// The default letter models shipped beside the program: their RTF sources
// read through the letters' own reader, and what the build's writer makes
// of them read back as a letter stream.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/Rtf.h"
#include "messaging/rules/RubriquesCourrier.h"

namespace vt {
namespace {

std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(ModelesParDefaut, LaLettreDeMotDePasseSeLitEtPorteSesRubriques) {
  const std::string source = Lire(std::string(VT_MODELES_LETTRES) + "/ENS_MOTDEPASSE.rtf");
  ASSERT_FALSE(source.empty());
  TDocumentRtf document;
  ASSERT_TRUE(LireRtf(source, document));
  const std::string texte = document.Texte();
  for (const char* balise : {"«MotDePasseEns»", "«CivilitéEns» «NomEns» «PrénomEns»", "«Établissement»"})
    EXPECT_NE(texte.find(balise), std::string::npos) << balise << "\n" << texte;
  // Every tag is a field of a teachers' letter: one of the short message
  // fields would be printed as it stands.
  TRubriquesCourrier rubriques;
  ASSERT_TRUE(rubriques.Configurer(0, CategorieCourrierMotDePasse, 0));
  std::vector<std::string> connues;
  rubriques.ListerBalises(connues);
  for (size_t debut = texte.find("«"); debut != std::string::npos; debut = texte.find("«", debut + 1)) {
    const size_t fin = texte.find("»", debut);
    ASSERT_NE(fin, std::string::npos);
    const std::string balise = texte.substr(debut, fin + std::string("»").size() - debut);
    EXPECT_NE(std::find(connues.begin(), connues.end(), balise), connues.end()) << balise;
  }

  // Framed as the build does it: the stream reads back, the document too.
  TypeEnteteCourrier entete = EnteteCourrierVide();
  ModifierLibelleEntete(entete, "Lettre de mot de passe");
  entete.Categorie = CategorieCourrierMotDePasse;
  const std::string flux = EcrireFluxCourrier(entete, EcrireRtf(document));
  TypeEnteteCourrier lu{};
  std::string rtf;
  ASSERT_TRUE(LireFluxCourrier(flux, lu, rtf));
  EXPECT_EQ(LibelleEntete(lu), "Lettre de mot de passe");
  EXPECT_EQ(lu.Categorie, CategorieCourrierMotDePasse);
  TDocumentRtf relu;
  ASSERT_TRUE(LireRtf(rtf, relu));
  EXPECT_EQ(relu.Texte(), texte);
}

}  // namespace
}  // namespace vt
