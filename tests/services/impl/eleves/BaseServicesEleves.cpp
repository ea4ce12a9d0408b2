/*
 * Builds and takes down the base on which the student service tests run: tables, then a logged-in
 * supervisor, then the services. The services are built on the base's list of proxies and
 * afterwards found through that list, not by the pointers their creation returns. TearDown drops
 * those references while the base still exists and ends with the base itself.
 */
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {

BaseServicesEleves::BaseServicesEleves() = default;
BaseServicesEleves::~BaseServicesEleves() = default;

void BaseServicesEleves::EnregistrerAutresTables() {
  BaseFamilles::EnregistrerAutresTables();
  InitialiserGrille();
  EnregistrerTablesCoursEtSites();
  EnregistrerTableRelationsCours();
  EnregistrerTablesDisponibilites();
  EnregistrerTablesLibelles();
  EnregistrerTableProtectionRessource();
  EnregistrerTableRelationRessourceMatiere();
}

void BaseServicesEleves::SetUp() {
  BaseFamilles::SetUp();
  ConnecterSuperviseurEssai();
  auto* proxies = base_->ListeProxiesServices();
  Nouveau<TServiceRessource>(proxies, base_.get());
  Nouveau<TServiceClasse>(proxies, base_.get());
  Nouveau<TServiceEleve>(proxies, base_.get());
  Nouveau<TServiceFamille>(proxies, base_.get());
  Nouveau<TServicePartition>(proxies, base_.get());
  Nouveau<TServiceTD>(proxies, base_.get());
  Nouveau<TServiceOption>(proxies, base_.get());
  Nouveau<TServiceGroupe>(proxies, base_.get());
  CompleterPortsRessourceEleves();
  CompleterPortsRessourcePartitions();
  CompleterPortsRessourceTD();
  ressources = ServiceRessourceDeListe(proxies);
  classes = ServiceClasseDeListe(proxies);
  eleves = ServiceEleveDeListe(proxies);
  partitions = ServicePartitionDeListe(proxies);
  tds = ServiceTDDeListe(proxies);
  options = ServiceOptionDeListe(proxies);
  groupes = ServiceGroupeDeListe(proxies);
}

void BaseServicesEleves::TearDown() {
  ressources = nullptr;
  classes = nullptr;
  eleves = nullptr;
  partitions = nullptr;
  tds = nullptr;
  options = nullptr;
  groupes = nullptr;
  // Installed ports outlive the fixture: left in place, functions set by one test, with references
  // to its variables, could be called in the next.
  InstallerPortsServiceRessource({});
  InstallerPortsServiceEleve({});
  InstallerPortsServiceGroupe({});
  TerminerUtilisateurs();
  BaseFamilles::TearDown();
}

}  // namespace vt::essai
