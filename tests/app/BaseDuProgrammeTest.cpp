// A base of the program with every unit registered as at start-up, saved to
// disk and read again.

#include <gtest/gtest.h>

#include "app/Demarrage.h"
#include "base/product/RegistresProduit.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/sites/Sites.h"
#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

class BaseDuProgramme : public essai::BaseSurDisque {
 protected:
  void SetUp() override {
    essai::BaseSurDisque::SetUp();
    EnregistrerUnites();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
  }
  void TearDown() override {
    base_.reset();
    OublierRegistresProduit();
    essai::BaseSurDisque::TearDown();
  }
  IPtr<IResultat> Relire() {
    base_->Enregistrer(nullptr);
    base_.reset();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    return base_->Lire(Chemin("Base.vlt"), {}, nullptr);
  }
  uint32_t SiteDeLaSalle(const std::string& nom) {
    EXPECT_TRUE(ChercherRessource(G::Salle, "", nom, "")) << nom;
    return XiRessource->salle.site;
  }

  TPossede<essai::TBaseTables> base_;
};

// A new room, and the default room, sit on the base's default site; both
// read back on it, with no error.
TEST_F(BaseDuProgramme, SallesReluesSurLeSiteParDefaut) {
  const uint32_t site = NumeroSiteParDefaut();
  ASSERT_NE(site, 0u);
  TypeRessourceXi r;
  InitialiserRessource(r, G::Salle, 30);
  r.nom.Definir("S101");
  uint32_t n = 0;
  ASSERT_FALSE(base_->TableParNom("RESSOURCE")->CreerArticle(&r, n));
  EXPECT_EQ(SiteDeLaSalle("S101"), site);
  ASSERT_TRUE(ChercherRessourceParDefautDuGenre(G::Salle));
  EXPECT_EQ(XiRessource->salle.site, site);

  IPtr<IResultat> erreurs = Relire();
  EXPECT_EQ(essai::Messages(erreurs.get()), "");
  EXPECT_EQ(SiteDeLaSalle("S101"), NumeroSiteParDefaut());
  ASSERT_TRUE(ChercherRessourceParDefautDuGenre(G::Salle));
  EXPECT_EQ(XiRessource->salle.site, NumeroSiteParDefaut());
  EXPECT_NE(NumeroSiteParDefaut(), 0u);
}

}  // namespace
}  // namespace vt
