/*
 * Fixture setup comes in order: tables, connected user, then services, which are fetched back from
 * the proxy list as interfaces. Its helpers create data through the services or read records
 * straight from the tables. The list readers return sorted tuples, so a test can compare them with
 * a literal list whatever the record order.
 */
#pragma once
// The resource and class services' test base: the resource tables with
// availabilities, labels, protections and subject links, the default users
// with the supervisor connected, and both services made on the base.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/impl/ServiceClasse.h"
#include "tests/Valeur.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/ressources/BaseRessources.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using TD = TypeDomaineHebdomadaire;
using GD = TypeGenreDisponibilite;
using RMD = TypeResultatModificationDisponibilite;

inline uint64_t Semaines(std::initializer_list<int> s) {
  TD d;
  for (int w : s) d.Inclure(w);
  return d.Semaines();
}

// The refusal an exception carries, by class.
template <class R>
inline bool Porte(const EResultat& e) {
  // The const_cast lets GetResultat be called on an exception caught by const reference.
  IPtr<IResultat> r = const_cast<EResultat&>(e).GetResultat();
  return r && dynamic_cast<R*>(static_cast<IInterface*>(r.get())) != nullptr;
}
// Looks one level down, among the results grouped under the carried one. The carried result itself
// is not tested, so an R at the top gives false here and true with Porte.
template <class R>
inline bool PorteSous(const EResultat& e) {
  IPtr<IResultat> r = const_cast<EResultat&>(e).GetResultat();
  if (!r) return false;
  for (const IPtr<IResultat>& s : r->Resultats())
    if (dynamic_cast<R*>(static_cast<IInterface*>(s.get()))) return true;
  return false;
}

}  // namespace

class ServiceRessource : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override {
    InitialiserGrille();
    EnregistrerTablesDisponibilites();
    EnregistrerTablesLibelles();
    EnregistrerTableProtectionRessource();
    EnregistrerTableRelationRessourceMatiere();
  }
  void SetUp() override {
    BaseRessources::SetUp();
    // The supervisor of the default users holds every right.
    ConnecterSuperviseurEssai();
    Nouveau<TServiceRessource>(base_->ListeProxiesServices(), base_.get());
    Nouveau<TServiceClasse>(base_->ListeProxiesServices(), base_.get());
    service = ServiceRessourceDeListe(base_->ListeProxiesServices());
    classes = ServiceClasseDeListe(base_->ListeProxiesServices());
  }
  void TearDown() override {
    // The interfaces are let go while the base they work on still exists.
    service = nullptr;
    classes = nullptr;
    // These hooks live outside the fixture: left in place, one test's would still act in the next.
    InstallerPortsServiceRessource({});
    PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
    TerminerUtilisateurs();
    BaseRessources::TearDown();
  }

  // A refusal is recorded with the name and the test goes on; n starts at 0, so 0 comes back
  // unless the service wrote a number.
  uint32_t Nouvelle(G genre, const std::string& nom, const std::string& code = "", uint32_t partition = 0) {
    uint32_t n = 0;
    EXPECT_FALSE(service->CreerRessource(genre, code, nom, "", partition, true, 0, n)) << nom;
    return n;
  }
  // Gives 0 for a class without partitions.
  uint32_t PremierePartition(uint32_t classe) {
    TCardinalDynArray p;
    PartitionsDeLaClasse(classe, p);
    return p.empty() ? 0 : p.front();
  }
  uint32_t NouvellePartition(uint32_t classe, const std::string& nom) {
    return NumeroPartitionParIdent(Partition(classe, nom));
  }
  // The result of the read is ignored, so an unknown number does not fail here.
  TypeRessourceXi Lire(uint32_t n) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    return r;
  }
  // The links between parts as (first, second, mandatory).
  std::vector<std::tuple<uint32_t, uint32_t, bool>> LiensPartie() {
    std::vector<std::tuple<uint32_t, uint32_t, bool>> v;
    TCardinalDynArray liens;
    TousLesLiensPartie(liens);
    for (uint32_t n : liens) {
      TypeLiensPartieXi l{};
      XiLireDans(XiLiensPartie, n, &l);
      v.emplace_back(Valeur(l.ressource1), Valeur(l.ressource2), l.obligatoire != 0);
    }
    // Orders by first resource, then second, then the flag: (2, 5, false) comes before (2, 5,
    // true), and both before (3, 1, false).
    std::sort(v.begin(), v.end());
    return v;
  }
  // The resource's availability records as (genre, first, last, weeks).
  std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> Disponibilites(uint32_t r) {
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> v;
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(r, TD::MasqueSemaines)) {
      TypeDisponibiliteXi d{};
      XiLireDans(XiDisponibiliteRessource, n, &d);
      v.emplace_back(d.Genre, Valeur(d.PlaceDebut), Valeur(d.PlaceFin), Valeur(d.Domaine));
    }
    std::sort(v.begin(), v.end());
    return v;
  }

  void ViderLiensPartie() {
    TCardinalDynArray liens;
    TousLesLiensPartie(liens);
    // The reverse iterators put the highest number first: 2, 5, 3 are deleted as 5, 3, 2.
    std::sort(liens.rbegin(), liens.rend());
    // A refused deletion ends this helper only; the calling test carries on with the remaining
    // links.
    for (uint32_t n : liens) ASSERT_FALSE(Table("LIENSPARTIE")->SupprimerArticle(n));
  }
  using Liens = std::vector<std::tuple<uint32_t, uint32_t, bool>>;
  // Puts an expected list in the order LiensPartie uses, so a test may write its links in any
  // order. The two ends inside a tuple are not swapped: (9, 1, true) still differs from (1, 9,
  // true).
  static Liens Tries(Liens v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  IPtr<IServiceRessource> service;
  IPtr<IServiceClasse> classes;
};

}  // namespace vt::essai
