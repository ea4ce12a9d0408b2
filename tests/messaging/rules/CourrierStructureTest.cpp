/*
 * Pins down the byte layout of a stored letter, a header of 344 bytes followed by the document, by
 * reading fields at fixed offsets and then reading the whole back. Letters already stored depend
 * on these positions, so a failure here means the format has changed. The other tests cover
 * refused streams, the label's length limit, and the categories with their archive file names.
 */
#include "messaging/rules/CourrierStructure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>

namespace vt {
namespace {

TEST(CourrierStructure, FluxAuxPositionsDuFormat) {
  TypeEnteteCourrier e = EnteteCourrierVide();
  e.Version = 7;  // overwritten on writing
  e.Reserve = 99;
  e.Reserve2[10] = 0x5A;  // kept as read
  ModifierLibelleEntete(e, "Lettre d'été");
  e.Destinataire = 1;
  e.Categorie = 1;
  e.AvecEntete = 1;
  e.AvecCadreAdresse = 1;
  e.DateCreation = 45000.5;
  e.EstModifiable = 1;
  const std::string flux = EcrireFluxCourrier(e, "{\\rtf1 x}");
  // The 344 bytes of header, then the 9 of the document, with no terminator or length between
  // them.
  ASSERT_EQ(flux.size(), 344u + 9u);
  // Copies the bytes out rather than casting the pointer, which would break the aliasing and
  // alignment rules.
  auto u32 = [&](size_t o) {
    uint32_t v;
    std::memcpy(&v, flux.data() + o, 4);
    return v;
  };
  EXPECT_EQ(u32(0), 102u);
  EXPECT_EQ(u32(4), 0u);
  EXPECT_EQ(uint8_t(flux[8 + 10]), 0x5A);
  EXPECT_EQ(uint8_t(flux[272]), 12u);  // Windows-1252 bytes: é is one byte
  EXPECT_EQ(flux.substr(273, 12), "Lettre d'\xE9t\xE9");
  EXPECT_EQ(u32(316), 1u);
  EXPECT_EQ(u32(320), 1u);
  EXPECT_EQ(flux[324], 1);
  EXPECT_EQ(flux[325], 1);
  double d;
  std::memcpy(&d, flux.data() + 328, 8);
  EXPECT_EQ(d, 45000.5);
  EXPECT_EQ(flux[336], 1);
  EXPECT_EQ(flux.substr(344), "{\\rtf1 x}");

  TypeEnteteCourrier lu = EnteteCourrierVide();
  std::string document;
  ASSERT_TRUE(LireFluxCourrier(flux, lu, document));
  EXPECT_EQ(LibelleEntete(lu), "Lettre d'été");
  EXPECT_EQ(lu.Reserve2[10], 0x5A);
  EXPECT_EQ(document, "{\\rtf1 x}");
}

TEST(CourrierStructure, FluxRefuses) {
  const std::string bon = EcrireFluxCourrier(EnteteCourrierVide(), "R");
  std::string autreVersion = bon;
  autreVersion[0] = 101;
  // Empty, one byte short of a header, and complete but of version 101 instead of 102. A refusal
  // must leave both outputs as they were, hence the values set beforehand.
  for (const std::string& flux : {std::string(), bon.substr(0, 343), autreVersion}) {
    TypeEnteteCourrier e = EnteteCourrierVide();
    e.Categorie = 42;
    std::string document = "inchangé";
    EXPECT_FALSE(LireFluxCourrier(flux, e, document)) << flux.size();
    EXPECT_EQ(e.Categorie, 42);
    EXPECT_EQ(document, "inchangé");
  }
  // A header alone is a letter with an empty document.
  TypeEnteteCourrier e;
  std::string document = "x";
  EXPECT_TRUE(LireFluxCourrier(bon.substr(0, 344), e, document));
  EXPECT_TRUE(document.empty());
}

TEST(CourrierStructure, LibelleCoupeA40Caracteres) {
  TypeEnteteCourrier e = EnteteCourrierVide();
  ModifierLibelleEntete(e, std::string(45, 'a'));
  // The first element of Libelle holds the length, so a label of 45 characters must store 40 there
  // and not its original size.
  EXPECT_EQ(e.Libelle[0], 40);
  EXPECT_EQ(LibelleEntete(e), std::string(40, 'a'));
}

TEST(CourrierStructure, CategoriesEtFichiersArchives) {
  EXPECT_EQ(LibelleCategorieCourrier(0), "Divers");
  EXPECT_EQ(LibelleCategorieCourrier(1), "Mot de passe");
  EXPECT_EQ(LibelleCategorieCourrier(2), "");
  EXPECT_TRUE(CategorieCourrierValide(1));
  EXPECT_FALSE(CategorieCourrierValide(-1));
  EXPECT_FALSE(CategorieCourrierValide(2));
  EXPECT_EQ(ExtensionArchiveCourrier(1), ".ACO");
  EXPECT_EQ(ExtensionArchiveCourrier(0), ".ACP");
  // A category outside the known ones takes the same extension as category 0.
  EXPECT_EQ(ExtensionArchiveCourrier(7), ".ACP");
  // Two names for the same category must differ, so that one archived letter does not replace
  // another.
  const std::string a = NomFichierArchiveCourrier(1), b = NomFichierArchiveCourrier(1);
  EXPECT_NE(a, b);
  EXPECT_TRUE(std::regex_match(a, std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}\.ACO)")))
      << a;
}

}  // namespace
}  // namespace vt
