#pragma once
// The product's base with the reference tables and the resource tables
// registered, on disk in a folder of each test's own, and small makers of
// resources, composition links, partitions and links between parts.

#include <gtest/gtest.h>

#include <string>

#include "data/commun/EnregistrementTables.h"
#include "data/commun/PortsTables.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/EnregistrementRessources.h"
#include "data/ressources/Partitions.h"
#include "tests/data/tables/BaseTables.h"

namespace vt::essai {

class BaseRessources : public BaseTables {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    EnregistrerTablesReference();
    EnregistrerTablesRessources();
    EnregistrerAutresTables();
    base_.reset(Nouveau<TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
  }
  void TearDown() override {
    InstallerPortRessources({});
    InstallerPortRelations({});
    InstallerPortAccesRessources({});
    BaseTables::TearDown();
  }

  // Tables of later layers that a test stands in for.
  virtual void EnregistrerAutresTables() {}

  TNetXi* Ressources() const { return Table("RESSOURCE"); }
  TNetXi* Liens() const { return Table("RELATIONRESSOURCES"); }

  // A resource of that kind, name, code (and first name); 0 when refused.
  uint32_t Creer(TypeGenreRessource genre, const std::string& nom, const std::string& code = "",
                 const std::string& prenom = "", uint32_t identPartition = 0) {
    TypeRessourceXi r;
    InitialiserRessource(r, genre, 0);
    r.nom.Definir(nom);
    r.code.Definir(code);
    r.prenom.Definir(prenom);
    r.identPartition = identPartition;
    uint32_t n = 0;
    return Ressources()->CreerArticle(&r, n) ? 0 : n;
  }
  uint32_t Salle(const std::string& nom, uint32_t nombreSalles = 1, uint32_t capacite = 0, uint32_t site = 0) {
    const uint32_t n = Creer(TypeGenreRessource::Salle, nom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.salle.nombreSalles = nombreSalles;
    r.effectifSaisi = capacite;
    r.salle.site = site;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
  // The composition link from a to b; 0 when refused.
  uint32_t Lier(uint32_t a, uint32_t b) {
    TypeRelationRessourcesXi l;
    InitialiserRelationEntre(l, a, b);
    uint32_t n = 0;
    return Liens()->CreerArticle(&l, n) ? 0 : n;
  }
  // A partition of the class; its IDENT.
  uint32_t Partition(uint32_t classe, const std::string& nom) {
    TypePartitionXi p{};
    p.classe = classe;
    p.nom.Definir(nom);
    uint32_t n = 0;
    if (Table("PARTITION")->CreerArticle(&p, n)) return 0;
    return IdentPartition(n);
  }
  uint32_t LienPartie(uint32_t a, uint32_t b) {
    TypeLiensPartieXi l{};
    l.ressource1 = a;
    l.ressource2 = b;
    uint32_t n = 0;
    return Table("LIENSPARTIE")->CreerArticle(&l, n) ? 0 : n;
  }
  static std::string Nom(uint32_t n) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    return r.nom.Texte();
  }
};

}  // namespace vt::essai
