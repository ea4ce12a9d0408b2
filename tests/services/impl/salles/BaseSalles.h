#pragma once
// The room service through its contract, with the resource and site
// services beside it: the fixture the rooms' test units share. Its bodies
// are in BaseSalles.cpp.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/ressources/AccesRessources.h"
#include "services/impl/ImplServiceVT_Salle.h"
#include "services/impl/ImplServiceVT_Site.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt::essai {

class ServiceSalles : public ServiceCours {
 protected:
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;

  uint32_t Nouvelle(const std::string& nom, uint32_t capacite = 0);
  // A group of that count holding the rooms given.
  uint32_t Groupe(const std::string& nom, uint32_t nombre, std::initializer_list<uint32_t> membres = {});
  static TypeRessourceXi Lue(uint32_t n);
  static TCardinalDynArray Membres(uint32_t g);
  uint32_t NouveauSite(const std::string& nom);
  // The weeks of the course's relations to the resource.
  static uint64_t SemainesDe(uint32_t cours, uint32_t ressource);

  TypePortAccesRessources acces;
  IPtr<IServiceSalle> salles;
  IPtr<IServiceRessource> ressources;
  IPtr<IServiceSite> sites;
};

}  // namespace vt::essai
