// The resource and class services as the program makes them at start, on a
// base holding every table: a class is born with its label, first partition
// and link with itself, and its deletion takes them away.

#include <gtest/gtest.h>

#include "app/Demarrage.h"
#include "base/product/RegistresProduit.h"
#include "base/users/Utilisateurs.h"
#include "data/libelles/SupLibelles.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "foundation/services/Patience.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

class ServicesRessourceDuProgramme : public essai::BaseSurDisque {
 protected:
  void SetUp() override {
    essai::BaseSurDisque::SetUp();
    // Waits run plainly here, whatever screens an earlier test left installed.
    patiences_ = InstallerCrochetsPatience({});
    EnregistrerUnites();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginCourant("SPR");
  }
  void TearDown() override {
    TerminerUtilisateurs();
    base_.reset();
    OublierRegistresProduit();
    InstallerCrochetsPatience(patiences_);
    essai::BaseSurDisque::TearDown();
  }

  TPossede<essai::TBaseTables> base_;
  TCrochetsPatience patiences_;
};

TEST_F(ServicesRessourceDuProgramme, UneClasseNaitEtDisparaitAvecCeQuiLaSuit) {
  IPtr<IServiceClasse> classes = ServiceClasseDeListe(base_->ListeProxiesServices());
  IPtr<IServiceRessource> ressources = ServiceRessourceDeListe(base_->ListeProxiesServices());
  uint32_t classe = 0;
  ASSERT_FALSE(classes->Creer("2A", "Seconde A", 30, classe));
  EXPECT_NE(NumeroLibelleDeClasse(classe), 0u);
  TCardinalDynArray partitions;
  EXPECT_EQ(PartitionsDeLaClasse(classe, partitions), 1u);
  EXPECT_TRUE(ExisteRelationReflexive(classe));
  ASSERT_FALSE(ressources->Supprimer(classe));
  EXPECT_FALSE(TRessource::Existe(classe));
  EXPECT_EQ(NumeroLibelleDeClasse(classe), 0u);
  EXPECT_EQ(PartitionsDeLaClasse(classe, partitions), 0u);
}

}  // namespace
}  // namespace vt
