/*
 * Test fixture that adds tables and services to the students' base, so that import lines touching
 * rooms, teachers or subjects find what they call. The table override extends the inherited
 * registration, and SetUp builds the services on the base and proxy list that the parent's SetUp
 * leaves ready. The services are held in one vector for the length of a test. TearDown releases
 * them before the parent's teardown runs.
 */
#pragma once
// The students' services base with what the resource and person lines of an
// import call besides: rooms, teachers, sites, sub-families, civilities,
// places, countries, admission modes, subjects and cursus.

#include <vector>

#include "data/commun/EnregistrementTables.h"
#include "data/cursus/SupCursus.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "domain/sites/SingletonSites.h"
#include "services/impl/ImplServiceVT_IncompatibiliteMatieres.h"
#include "services/impl/ImplServiceVT_Lieu.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ImplServiceVT_ModaliteAdmission.h"
#include "services/impl/ImplServiceVT_Pays.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/impl/ImplServiceVT_Salle.h"
#include "services/impl/ImplServiceVT_SousFamille.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {

class BaseImportRessources : public BaseServicesEleves {
 protected:
  void EnregistrerAutresTables() override {
    BaseServicesEleves::EnregistrerAutresTables();
    // The teachers' quotas join once the resource table has.
    EnregistrerTablesReference();
    EnregistrerTableRelationProfesseurDiplome();
    // Registered only if no class is attached to CURSUS yet, so an earlier registration stands and
    // is not made twice.
    if (!ClasseTableProduit("CURSUS").classe) EnregistrerClasseTable("CURSUS", TNetCursus::ReferenceClasse(), &XiCursus);
  }
  void SetUp() override {
    BaseServicesEleves::SetUp();
    auto* proxies = base_->ListeProxiesServices();
    // Takes each new service into an IPtr. The callers cast to the service's own interface first,
    // which settles the path by which the object converts to IInterface.
    auto garder = [this](IInterface* i) { gardes_.push_back(IPtr<IInterface>(i)); };
    garder(static_cast<IServiceSalle*>(Nouveau<TServiceSalle>(proxies, base_.get())));
    garder(static_cast<IServiceProfesseur*>(Nouveau<TServiceProfesseur>(proxies, base_.get())));
    garder(static_cast<IServiceSousFamille*>(Nouveau<TServiceSousFamille>(proxies, base_.get())));
    garder(static_cast<IServiceCivilite*>(Nouveau<TServiceCivilite>(proxies, base_.get())));
    garder(static_cast<IServiceLieu*>(Nouveau<TServiceLieu>(proxies, base_.get())));
    garder(static_cast<IServicePays*>(Nouveau<TServicePays>(proxies, base_.get())));
    garder(static_cast<IServiceModaliteAdmission*>(Nouveau<TServiceModaliteAdmission>(proxies, base_.get())));
    garder(static_cast<IServiceMatiere*>(Nouveau<TServiceMatiere>(proxies, base_.get())));
    garder(static_cast<IServiceIncompatibiliteMatieres*>(
        Nouveau<TServiceIncompatibiliteMatieres>(proxies, base_.get())));
    CompleterPortsRessourceSalles();
    CompleterPortsRessourceProfesseur();
  }
  void TearDown() override {
    // The services were built with a raw pointer to the base, so their references are dropped
    // before the parent's TearDown.
    gardes_.clear();
    BaseServicesEleves::TearDown();
  }
  std::vector<IPtr<IInterface>> gardes_;
};

}  // namespace vt::essai
