/*
 * Sets up and takes down a base on which the course service can be tested, and supplies the
 * shortcuts by which tests create courses and read them back. Creation goes through the service;
 * reading goes to the course and relation tables, so checks see what was stored. The ports and the
 * user session outlive a single fixture, so TearDown resets them before the base goes.
 */
#include "tests/services/impl/cours/BaseServiceCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/RelationsCours.h"
#include "services/impl/ServiceCours.h"
#include "tests/base/users/UtilisateursEssai.h"

namespace vt::essai {

ServiceCours::ServiceCours() = default;
ServiceCours::~ServiceCours() = default;

void ServiceCours::EnregistrerAutresTables() {
  BaseRelations::EnregistrerAutresTables();
  EnregistrerTablesDisponibilites();
  EnregistrerTableProtectionCours();
}

void ServiceCours::SetUp() {
  BaseRelations::SetUp();
  // The supervisor of the default users holds every right.
  ConnecterSuperviseurEssai();
  Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
  // The service is fetched through the proxy list, so tests hold it by its contract and not by its
  // class.
  service = ServiceCoursDeListe(base_->ListeProxiesServices());
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MATH");
  m.Libelle.Definir("Mathématiques");
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  prof = Creer(G::Professeur, "DUPONT");
  salle = Salle("B12");
}

void ServiceCours::TearDown() {
  service = nullptr;
  // Empty ports replace those a test installed; their functions may capture the fixture, which is
  // about to be destroyed.
  InstallerPortsServiceCours({});
  PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
  TerminerUtilisateurs();
  BaseRelations::TearDown();
}

// Resources and weeks pair up by position: prof with 1-10, salle with 3-4. A sujet of 0 means the
// fixture's own subject.
IPtr<IResultat> ServiceCours::CreerCours(uint32_t& numero, uint32_t sujet) {
  return service->Creer(sujet ? sujet : matiere, 2, {prof, salle}, {Dom(1, 10), Dom(3, 4)}, true, Dom(1, 10),
                        Dom(1, 20), 10, true, false, numero);
}

uint32_t ServiceCours::NouveauCours() {
  uint32_t n = 0;
  EXPECT_FALSE(CreerCours(n));
  return n;
}

TypeCoursXi ServiceCours::LireCours(uint32_t n) {
  TypeCoursXi c{};
  EXPECT_TRUE(XiLireDans(XiCours, n, &c));
  return c;
}

// The teacher is given the potential weeks, not the course's, so a mobile course with no weeks yet
// still has a relation.
uint32_t ServiceCours::CoursDe(bool mobile, uint64_t cours, uint64_t potentiel, uint32_t nombre) {
  uint32_t n = 0;
  EXPECT_FALSE(service->Creer(matiere, 2, {prof}, {TD::DepuisEntier64(potentiel)}, true, TD::DepuisEntier64(cours),
                              TD::DepuisEntier64(potentiel), int32_t(nombre), mobile, false, n));
  return n;
}

std::vector<uint64_t> ServiceCours::SemainesRelations(uint32_t ressource, uint32_t cours) {
  TCardinalDynArray liste;
  RelationsRessourceCours(ressource, cours, liste);
  std::vector<uint64_t> v;
  for (uint32_t n : liste) {
    TypeRelationCoursXi r;
    EXPECT_TRUE(TRelationCours::Lire(n, r));
    const uint64_t semaines = r.semaines;
    v.push_back(semaines);
  }
  return v;
}

TCardinalDynArray ServiceCours::Fils(uint32_t pere) {
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  return fils;
}

// Numbers start at 1 and are not reused after a deletion, so a copied memo is told from its source
// by its number. Changing an unknown memo throws, through at.
void ServiceCours::InstallerMemos() {
  TPortsServiceCours ports;
  ports.LireMemo = [this](uint32_t m, std::string& t) {
    auto it = memos.find(m);
    if (it == memos.end()) return false;
    t = it->second;
    return true;
  };
  ports.CreerMemo = [this](const std::string& t) {
    memos[++dernierMemo] = t;
    return dernierMemo;
  };
  ports.ModifierMemo = [this](uint32_t m, const std::string& t) { memos.at(m) = t; };
  ports.SupprimerMemo = [this](uint32_t m) { memos.erase(m); };
  InstallerPortsServiceCours(ports);
}

std::string ServiceCours::Memo(uint32_t cours) {
  const uint32_t memo = LireCours(cours).memo;
  auto it = memos.find(memo);
  return it == memos.end() ? "" : it->second;
}

}  // namespace vt::essai
