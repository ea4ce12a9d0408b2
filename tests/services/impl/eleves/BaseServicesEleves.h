#pragma once
// The product's base with the student, family and resource tables, the
// supervisor logged in, and the resource, class, student, family, partition,
// TD-group, option and group services in its list, the resource service's
// steps for students and partitions going through them.

#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "domain/EnregistrementDomaineCours.h"
#include "domain/relations/SupRelationCours.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "services/impl/ImplServiceVT_Eleve.h"
#include "services/impl/ImplServiceVT_Famille.h"
#include "services/impl/ImplServiceVT_Groupe.h"
#include "services/impl/ImplServiceVT_Option.h"
#include "services/impl/ImplServiceVT_Partition.h"
#include "services/impl/ImplServiceVT_TD.h"
#include "services/impl/ServiceClasse.h"
#include "tests/Valeur.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/services/impl/Refus.h"

namespace vt::essai {

class BaseServicesEleves : public BaseFamilles {
 protected:
  using G = TypeGenreRessource;

  // Made and run in BaseServicesEleves.cpp, compiled once per test program.
  BaseServicesEleves();
  ~BaseServicesEleves() override;
  // What a class's birth and a resource's deletion touch besides.
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;

  uint32_t NouvelleClasse(const std::string& nom) {
    uint32_t n = 0;
    EXPECT_FALSE(classes->Creer(nom, nom, 0, n)) << nom;
    return n;
  }
  // The class's partition of that name, made when missing.
  uint32_t PartitionNommee(uint32_t classe, const std::string& nom) {
    if (uint32_t p = PartitionDeLaClasseParNom(classe, nom)) return p;
    uint32_t n = 0;
    EXPECT_FALSE(partitions->Creer(nom, classe, n)) << nom;
    return n;
  }
  uint32_t NouveauTD(uint32_t classe, const std::string& nom, const std::string& partition = "Groupes") {
    uint32_t n = 0;
    EXPECT_FALSE(tds->Creer(nom, nom, PartitionNommee(classe, partition), false, 0, n)) << nom;
    return n;
  }
  uint32_t NouvelleOption(uint32_t classe, const std::string& nom) {
    uint32_t n = 0;
    EXPECT_FALSE(options->Creer(nom, nom, PartitionNommee(classe, ""), 0, n)) << nom;
    return n;
  }
  uint32_t NouvelEleve(const std::string& nom) {
    uint32_t n = 0;
    EXPECT_FALSE(eleves->Creer(nom, "Prénom", 40000.0, n)) << nom;
    return n;
  }
  void Inscrire(uint32_t eleve, uint32_t ressource) {
    uint32_t n = 0;
    EXPECT_FALSE(eleves->InsererDansLaRessource(eleve, ressource, n)) << ressource;
    EXPECT_NE(n, 0u);
  }
  static bool Membre(uint32_t eleve, uint32_t ressource) {
    return AppartenanceDeLEleveALaRessource(ressource, eleve) != 0;
  }
  static TypeEleveXi EleveLu(uint32_t n) {
    TypeEleveXi e{};
    EXPECT_TRUE(LireEnregistrement(XiEleve, n, &e, sizeof e)) << n;
    return e;
  }
  // Whether a link between parts joins a and b, and whether it is mandatory.
  static bool Lien(uint32_t a, uint32_t b, bool* obligatoire = nullptr) {
    uint8_t o = 0;
    const bool existe = LienEntreParties(a, b, o);
    if (obligatoire) *obligatoire = o != 0;
    return existe;
  }
  static uint32_t EffectifCalcule(uint32_t r) {
    TypeRessourceXi x{};
    TRessource::Lire(r, x);
    return x.effectifCalcule;
  }
  void LiensSelonAutresClasses(bool actif) {
    TParametresConfiguration* configuration = ParametresConfigurationDe(base_.get());
    ASSERT_NE(configuration, nullptr);
    configuration->ModifierLiensSelonAutresClasses(actif);
  }
  void LiensSelonEleves(uint32_t classe) { EXPECT_FALSE(classes->ModifierLiensSelonEleves(classe, true)); }

  IPtr<IServiceRessource> ressources;
  IPtr<IServiceClasse> classes;
  IPtr<IServiceEleve> eleves;
  IPtr<IServicePartition> partitions;
  IPtr<IServiceTD> tds;
  IPtr<IServiceOption> options;
  IPtr<IServiceGroupe> groupes;
};

}  // namespace vt::essai
