/*
 * Prepares a base with the resource, room and site services and gives room tests short ways to
 * build and inspect data. Set-up registers the tables, creates the services, completes their ports
 * and then fetches the interfaces; tear-down releases them before the base goes. Rooms and sites
 * are created through the services, groups through the inherited helpers, and state is read back
 * directly from the data classes.
 */
#include "tests/services/impl/salles/BaseSalles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/product/RegistresProduit.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "domain/sites/SingletonSites.h"

namespace vt::essai {

void ServiceSalles::EnregistrerAutresTables() {
  ServiceCours::EnregistrerAutresTables();
  EnregistrerTablesLibelles();
  EnregistrerTableProtectionRessource();
  EnregistrerTableRelationRessourceMatiere();
  EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
  EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
  EnregistrerFabriqueParametres("TParametresSite",
                                [](TNetBase* base) -> TParametresBase* { return Nouveau<TParametresSite>(base); });
}

// The access port is saved first because a test may install its own; TearDown puts this copy back.
void ServiceSalles::SetUp() {
  ServiceCours::SetUp();
  acces = PortAccesRessources();
  auto* proxies = base_->ListeProxiesServices();
  Nouveau<TServiceRessource>(proxies, base_.get());
  Nouveau<TServiceSalle>(proxies, base_.get());
  Nouveau<TServiceSite>(proxies, base_.get());
  CompleterPortsRessourceSalles();
  salles = ServiceSalleDeListe(proxies);
  ressources = ServiceRessourceDeListe(proxies);
  sites = ServiceSiteDeListe(proxies);
}

// The interfaces are released while the base still exists, and the global table pointers are
// cleared once it is gone.
void ServiceSalles::TearDown() {
  salles = nullptr;
  ressources = nullptr;
  sites = nullptr;
  InstallerPortsServiceRessource({});
  InstallerPortAccesRessources(acces);
  ServiceCours::TearDown();
  XiSites = XiTrajetsSites = nullptr;
}

// The first argument is cut to four characters: "R1" stays whole, "A101" just fits. A null result
// means the creation was accepted.
uint32_t ServiceSalles::Nouvelle(const std::string& nom, uint32_t capacite) {
  uint32_t n = 0;
  EXPECT_FALSE(salles->Creer(nom.substr(0, 4), nom, capacite, n)) << nom;
  return n;
}

uint32_t ServiceSalles::Groupe(const std::string& nom, uint32_t nombre, std::initializer_list<uint32_t> membres) {
  const uint32_t g = Salle(nom, nombre);
  for (uint32_t m : membres) EXPECT_NE(Lier(g, m), 0u);
  return g;
}

TypeRessourceXi ServiceSalles::Lue(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r;
}

// Sorted, so a test lists the expected numbers in ascending order whatever order the group gives
// them in.
TCardinalDynArray ServiceSalles::Membres(uint32_t g) {
  TCardinalDynArray m;
  TSalle::SallesDuGroupe(g, m);
  std::sort(m.begin(), m.end());
  return m;
}

uint32_t ServiceSalles::NouveauSite(const std::string& nom) {
  uint32_t n = 0;
  EXPECT_FALSE(sites->Creer(nom, TColor(1), n));
  return n;
}

// Joins the weeks of all the relations between the two: masks 0110 and 1000 give 1110. No relation
// gives 0.
uint64_t ServiceSalles::SemainesDe(uint32_t cours, uint32_t ressource) {
  TCardinalDynArray liste;
  RelationsRessourceCours(ressource, cours, liste);
  uint64_t s = 0;
  for (uint32_t n : liste) {
    TypeRelationCoursXi r{};
    TRelationCours::Lire(n, r);
    s |= r.semaines;
  }
  return s;
}

}  // namespace vt::essai
