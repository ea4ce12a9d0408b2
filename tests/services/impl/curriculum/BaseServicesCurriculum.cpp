/*
 * Builds the common ground for the curriculum service tests: a supervisor session, the services
 * registered in one proxy list, and one subject with a class typology and a TD typology. SetUp
 * fetches the contract pointers from that list, and the helpers then create cursus, modules,
 * contributions, programmes and contents through them. Other helpers go straight to the tables or
 * the read functions, so a test can check stored state without relying on the service it
 * exercises. TearDown undoes the shared hooks before the base closes.
 */
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"

#include <algorithm>

#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "services/impl/ImplServiceVT_Cursus.h"
#include "services/impl/ImplServiceVT_Famille.h"
#include "services/impl/ImplServiceVT_Module.h"
#include "services/impl/ImplServiceVT_PersonnalisationCursus.h"
#include "services/impl/ImplServiceVT_Programme.h"
#include "services/impl/ImplServiceVT_ProgrammeContenu.h"
#include "services/impl/ServiceRessource.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "tests/base/users/UtilisateursEssai.h"

namespace vt::essai {

ServicesCurriculum::ServicesCurriculum() = default;
ServicesCurriculum::~ServicesCurriculum() = default;

void ServicesCurriculum::EnregistrerAutresTables() {
  BaseCurriculum::EnregistrerAutresTables();
  EnregistrerTablesFamillesEtEleves();
}

void ServicesCurriculum::SetUp() {
  BaseCurriculum::SetUp();
  ConnecterSuperviseurEssai();
  auto* proxies = base_->ListeProxiesServices();
  // Each service enters the list here before the lookups below search that same list, so a new
  // service needs both its creation and its lookup, in that order.
  Nouveau<TServiceRessource>(proxies, base_.get());
  Nouveau<TServiceFamille>(proxies, base_.get());
  Nouveau<TServiceApportMatiere>(proxies, base_.get());
  Nouveau<TServiceCursus>(proxies, base_.get());
  Nouveau<TServiceModule>(proxies, base_.get());
  Nouveau<TServicePersonnalisationCursus>(proxies, base_.get());
  Nouveau<TServiceProgramme>(proxies, base_.get());
  Nouveau<TServiceProgrammeContenu>(proxies, base_.get());
  CompleterPortsRessourcePersonnalisations();
  cursus = ServiceCursusDeListe(proxies);
  modules = ServiceModuleDeListe(proxies);
  personnalisations = ServicePersonnalisationCursusDeListe(proxies);
  apports = ServiceApportMatiereDeListe(proxies);
  programmes = ServiceProgrammeDeListe(proxies);
  contenus = ServiceProgrammeContenuDeListe(proxies);
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Libelle.Definir("Maths");
  // A result that tests false means success, and the new number comes back in the last argument. A
  // failure leaves SetUp at once, with both typologies still 0.
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  magistral = Typologie("Magistral", TypeStructureTypologie::ST_Classe);
  groupes = Typologie("Groupes", TypeStructureTypologie::ST_Td);
}

void ServicesCurriculum::TearDown() {
  cursus = nullptr;
  modules = nullptr;
  personnalisations = nullptr;
  apports = nullptr;
  programmes = nullptr;
  contenus = nullptr;
  // Empty ports replace whatever a test installed. One test installs a lambda that captures its
  // own local vector by reference, which must not be called after that test ends.
  InstallerPortsServiceRessource({});
  InstallerPortsServiceProgrammeContenu({});
  InstallerSuppressionFamilles({});
  InstallerMiseAJourClassementMatiere({});
  TerminerUtilisateurs();
  BaseCurriculum::TearDown();
}

uint32_t ServicesCurriculum::Typologie(const std::string& nom, TypeStructureTypologie structure) {
  TypeTypologieCoursXi t;
  InitialiserTypologieCours(t);
  t.Nom.Definir(nom);
  t.Structure = structure;
  uint32_t n = 0;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so cannot
  // stand in a function that returns one.
  EXPECT_FALSE(Table("TYPOLOGIECOURS")->CreerArticle(&t, n));
  return n;
}

uint32_t ServicesCurriculum::NouveauCursus(const std::string& libelle) {
  uint32_t n = 0;
  // The second argument is the label's first three bytes, "Licence" giving "Lic"; a shorter label
  // is passed whole.
  EXPECT_FALSE(cursus->Creer(libelle, libelle.substr(0, 3), n));
  return n;
}

uint32_t ServicesCurriculum::NouveauModule(const std::string& libelle) {
  uint32_t n = 0;
  EXPECT_FALSE(modules->Creer(libelle, n));
  return n;
}

uint32_t ServicesCurriculum::Apport(uint8_t genre, uint32_t element, uint32_t type) {
  // The constructor takes the element first, the reverse of this helper's parameters.
  TNumeroEtGenreApport e(element, genre);
  uint32_t n = 0;
  EXPECT_FALSE(apports->AjouterApportALaMatierePourLElementDuGenre(10, matiere, &e, false, n, type));
  return n;
}

uint32_t ServicesCurriculum::DuCursus(TypeGenreRessource genre, const std::string& nom, uint32_t c,
                                      uint32_t classe) {
  const uint32_t r = Creer(genre, nom, nom);
  // The article is read whole and written back with only its cursus changed, so the other fields
  // survive. A cursus of 0 leaves the resource outside any.
  TypeRessourceXi x{};
  TRessource::Lire(r, x);
  x.groupe.cursus = c;
  EXPECT_FALSE(Ressources()->ModifierArticle(r, &x));
  if (classe) Lier(classe, r);
  return r;
}

uint32_t ServicesCurriculum::CursusDe(uint32_t r) {
  TypeRessourceXi x{};
  TRessource::Lire(r, x);
  return x.groupe.cursus;
}

TypeRelationApportPeriodeXi ServicesCurriculum::Entree(uint32_t n) {
  TypeRelationApportPeriodeXi e{};
  XiLireDans(XiRelationApportPeriode, n, &e);
  return e;
}

uint32_t ServicesCurriculum::Programme(const std::string& nom) {
  uint32_t n = 0;
  // The teacher is still 0 in the plain fixture; ServicesProgrammes fills it in.
  EXPECT_FALSE(programmes->Creer(prof, nom, n));
  return n;
}

uint32_t ServicesCurriculum::Contenu(uint32_t programme, const std::string& nom) {
  uint32_t n = 0;
  EXPECT_FALSE(contenus->Creer(programme, nom, n));
  return n;
}

std::vector<std::pair<int32_t, std::string>> ServicesCurriculum::Ordre(uint32_t programme) {
  std::vector<std::pair<int32_t, std::string>> v;
  TCardinalDynArray liste;
  ContenusDuProgramme(programme, liste);
  for (uint32_t c : liste) v.emplace_back(NoOrdreContenu(c), NomContenu(c));
  // Pairs compare by number, then by name, so contents sharing a number still come out in a fixed
  // order: with 3 held twice, "Quatre" precedes "Trois".
  std::sort(v.begin(), v.end());
  return v;
}

TPossede<TArrayOfNumero> ServicesCurriculum::Tableau(std::initializer_list<uint32_t> numeros) {
  TPossede<TArrayOfNumero> t(TArrayOfNumero::Create(false, false));
  for (uint32_t n : numeros) t->Ajouter(n);
  return t;
}

ServicesProgrammes::ServicesProgrammes() = default;
ServicesProgrammes::~ServicesProgrammes() = default;

void ServicesProgrammes::SetUp() {
  ServicesCurriculum::SetUp();
  prof = Creer(TypeGenreRessource::Professeur, "DUPONT", "DUP");
}

}  // namespace vt::essai
