#pragma once
// The cursus, module, personalisation, programme and content services on the
// curriculum base, logged in as the supervisor: the fixture of the
// curriculum services' tests. Its bodies are in BaseServicesCurriculum.cpp,
// so that the tests' unit neither makes the bases' inline bodies again nor
// reads the services' implementation headers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt::essai {

class ServicesCurriculum : public BaseCurriculum {
 protected:
  ServicesCurriculum();
  ~ServicesCurriculum() override;
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;
  uint32_t Typologie(const std::string& nom, TypeStructureTypologie structure);
  uint32_t NouveauCursus(const std::string& libelle);
  uint32_t NouveauModule(const std::string& libelle);
  uint32_t Apport(uint8_t genre, uint32_t element, uint32_t type);
  // A class, TD group or option of the cursus.
  uint32_t DuCursus(TypeGenreRessource genre, const std::string& nom, uint32_t c, uint32_t classe = 0);
  static uint32_t CursusDe(uint32_t r);
  static TypeRelationApportPeriodeXi Entree(uint32_t n);
  uint32_t Programme(const std::string& nom);
  uint32_t Contenu(uint32_t programme, const std::string& nom);
  // The contents' names in order-number order, each with its number.
  static std::vector<std::pair<int32_t, std::string>> Ordre(uint32_t programme);
  static TPossede<TArrayOfNumero> Tableau(std::initializer_list<uint32_t> numeros);

  IPtr<IServiceCursus> cursus;
  IPtr<IServiceModule> modules;
  IPtr<IServicePersonnalisationCursus> personnalisations;
  IPtr<IServiceApportMatiere> apports;
  IPtr<IServiceProgramme> programmes;
  IPtr<IServiceProgrammeContenu> contenus;
  uint32_t matiere = 0, magistral = 0, groupes = 0;
  uint32_t prof = 0;
};

// With a teacher, for the programmes' services.
class ServicesProgrammes : public ServicesCurriculum {
 protected:
  ServicesProgrammes();
  ~ServicesProgrammes() override;
  void SetUp() override;
};

}  // namespace vt::essai
