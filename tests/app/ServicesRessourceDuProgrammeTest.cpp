// The resource and class services as the program makes them at start, on a
// base holding every table: a class is born with its label, first partition
// and link with itself, and its deletion takes them away.

#include <gtest/gtest.h>

#include "app/Demarrage.h"
#include "base/product/RegistresProduit.h"
#include "base/users/Utilisateurs.h"
#include "data/libelles/SupLibelles.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "foundation/services/Patience.h"
#include "domain/cours/Cours.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/impl/ServiceCours.h"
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

// The course service asks the check of a course's student groups after a
// change of its groups or parts: a group whose class the course does not
// hold leaves it.
TEST_F(ServicesRessourceDuProgramme, UnGroupeSansSaClasseQuitteLeCours) {
  auto* proxies = base_->ListeProxiesServices();
  uint32_t classe = 0, groupe = 0, cours = 0, relation = 0;
  ASSERT_FALSE(ServiceClasseDeListe(proxies)->Creer("2A", "Seconde A", 30, classe));
  ASSERT_FALSE(ServiceGroupeDeListe(proxies)->Creer("GR", "Groupe", 0, groupe));
  ASSERT_FALSE(ServiceGroupeDeListe(proxies)->AjouterComposante(classe, groupe));
  auto* table = static_cast<TNetCours*>(base_->TableParNom("COURS"));
  TypeCoursXi c;
  InitialiserCours(*table, c);
  c.domaineCours.semaines = c.domainePotentiel.semaines = TypeDomaineHebdomadaire::Plage(1, 10);
  c.nombreSemaines = 10;
  c.duree = 2;
  ASSERT_FALSE(table->CreerArticle(&c, cours));
  TypeRelationCoursXi r{};
  r.cours = cours;
  r.ressource = groupe;
  r.genre = TypeGenreRessource::Groupe;
  r.semaines = TypeDomaineHebdomadaire::Plage(1, 10).Semaines();
  ASSERT_FALSE(base_->TableParNom("RELATIONCOURS")->CreerArticle(&r, relation));
  ASSERT_TRUE(PortsServiceCours().VerifierGroupesDuCours);
  PortsServiceCours().VerifierGroupesDuCours(cours);
  EXPECT_FALSE(TRelationCours::Lire(relation, r));
}

}  // namespace
}  // namespace vt
