// The letter models of a base through their wrappers: the default password
// letter made once from the folder of default models, and the default flag,
// which decides whether a new model becomes the default.

#include "messaging/rules/LettresTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "messaging/rules/CourrierStructure.h"
#include "tests/messaging/letters/BaseCourriers.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

class LettresTypesTest : public essai::BaseCourriers {
 protected:
  void SetUp() override {
    BaseCourriers::SetUp();
    modeles_ = fs::path(::testing::TempDir()) / ("modeles_" + std::to_string(::getpid()));
    fs::create_directories(modeles_);
  }
  void TearDown() override {
    fs::remove_all(modeles_);
    BaseCourriers::TearDown();
  }
  void EcrireLettreMotDePasse() {
    TypeEnteteCourrier entete = EnteteCourrierVide();
    entete.Categorie = CategorieCourrierMotDePasse;
    std::ofstream(modeles_ / FichierLettreMotDePasse, std::ios::binary)
        << EcrireFluxCourrier(entete, "{\\rtf1 Madame, Monsieur}");
  }
  static TCardinalDynArray LettresMotDePasse() {
    return TLettreType::ListeParDestinataireEtCategorie(DestinataireEnseignant, CategorieCourrierMotDePasse);
  }
  static bool EstDefaut(uint32_t n) {
    TypeLettreTypeXi l{};
    return TLettreType::Lire(n, l) && l.EstDefaut;
  }
  fs::path modeles_;
};

TEST_F(LettresTypesTest, PasswordLetterMadeOnceFromTheDefaultModels) {
  // No file in the folder (nor a folder): nothing is made, and nothing fails.
  CreerLettreMotDePasseParDefaut((modeles_ / "absent").string());
  CreerLettreMotDePasseParDefaut(modeles_.string());
  EXPECT_TRUE(LettresMotDePasse().empty());

  EcrireLettreMotDePasse();
  CreerLettreMotDePasseParDefaut(modeles_.string());
  const TCardinalDynArray lettres = LettresMotDePasse();
  ASSERT_EQ(lettres.size(), 1u);
  const uint32_t lettre = lettres.front();
  EXPECT_EQ(TLettreType::Libelle(lettre), SupLettreTypeDefautMotDePasse.Texte());
  EXPECT_EQ(TLettreType::NomFichier(lettre), FichierLettreMotDePasse);
  EXPECT_TRUE(TLettreType::EstNonModifiable(lettre));
  EXPECT_TRUE(TLettreType::FichierPresent(lettre));
  EXPECT_TRUE(EstDefaut(lettre));
  std::string flux;
  ASSERT_TRUE(TLettreType::RecupererStreamFichier(lettre, flux));
  TypeEnteteCourrier entete{};
  std::string rtf;
  ASSERT_TRUE(LireFluxCourrier(flux, entete, rtf));
  EXPECT_NE(rtf.find("Madame, Monsieur"), std::string::npos);

  // A later reading finds it: no second one.
  CreerLettreMotDePasseParDefaut(modeles_.string());
  EXPECT_EQ(LettresMotDePasse().size(), 1u);
}

TEST_F(LettresTypesTest, DefaultFlagDecidesWhetherANewModelIsTheDefault) {
  EcrireLettreMotDePasse();
  CreerLettreMotDePasseParDefaut(modeles_.string());
  const uint32_t lettre = LettresMotDePasse().front();
  ASSERT_TRUE(EstDefaut(lettre));
  EXPECT_TRUE(TLettreType::ExisteDefautPresent(DestinataireEnseignant, CategorieCourrierMotDePasse));

  EXPECT_TRUE(TLettreType::ModifierEstDefaut(lettre, false));
  EXPECT_FALSE(EstDefaut(lettre));
  EXPECT_FALSE(TLettreType::ExisteDefautPresent(DestinataireEnseignant, CategorieCourrierMotDePasse));
  // A model that is not one is refused, and says so as false.
  EXPECT_FALSE(TLettreType::ModifierEstDefaut(lettre + 1000, true));

  EXPECT_TRUE(TLettreType::ModifierEstDefautTableau({}, true));
  EXPECT_FALSE(EstDefaut(lettre));
  EXPECT_TRUE(TLettreType::ModifierEstDefautTableau({lettre}, true));
  EXPECT_TRUE(EstDefaut(lettre));
  EXPECT_TRUE(TLettreType::ExisteDefautPresent(DestinataireEnseignant, CategorieCourrierMotDePasse));
}

}  // namespace
}  // namespace vt
