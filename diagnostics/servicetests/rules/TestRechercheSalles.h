#pragma once
// The solver's search of free rooms on built scenarios: for rooms, a
// duration and weeks, the weeks in which each room is taken at each place of
// the grid, with room groups, partial uses and sites.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/servicetests/rules/TestService.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TDomaineParIdParPlace;

// The base of the solver's tests: what builds their situations through the
// contracts, each call checked.
class TTestCalcul : public TTestService {
 protected:
  uint32_t CreerProfesseur(const std::string& nom);
  // A room, put into the group when one is given.
  uint32_t CreerSalle(const std::string& nom, uint32_t groupe = 0);
  // A room that stands for a group of that many rooms.
  uint32_t CreerSalleMultiple(const std::string& nom, uint32_t nombre);
  // A course of the resources on the weeks, placed at that slot of that day.
  uint32_t CreerCoursPlace(int32_t jour, int32_t creneau, const TypeDomaineHebdomadaire& semaines,
                           const std::vector<uint32_t>& ressources, uint32_t duree);
  void AjouterRessourceAuCours(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
  // The room on the site of that name, made when missing.
  void AffecterSite(uint32_t salle, const std::string& site);
  static uint32_t PlacesParJour();
  static uint32_t NombreJours();
};

class TTestRechercheSalles : public TTestCalcul {
 public:
  TTestRechercheSalles();
  ~TTestRechercheSalles() override;
  void SetUp() override;
  void TearDown() override;

  void TestVide();
  void TestUneSalleAucunCours();
  void TestUneSalleUnCours();
  void TestSalleInvalide();
  void TestDeuxSallesDontPartielleUnCours();
  void TestTroisOccurrencesDeuxCours();
  void TestOccurencesImplicites();
  void TestFormeSimplifiee();
  void TestAvecSites();
  VT_TESTS(TTestRechercheSalles, TestVide, TestUneSalleAucunCours, TestUneSalleUnCours, TestSalleInvalide,
           TestDeuxSallesDontPartielleUnCours, TestTroisOccurrencesDeuxCours, TestOccurencesImplicites,
           TestFormeSimplifiee, TestAvecSites)

 private:
  void RechercherSalles(const std::vector<uint32_t>& salles, uint32_t duree, uint32_t cours,
                        const TypeDomaineHebdomadaire& semaines);
  // At each slot of the day, the room's weeks must be the ones expected.
  void VerifierDomaines(int32_t jour, const std::vector<int32_t>& creneaux, const TypeDomaineHebdomadaire& attendu,
                        uint32_t salle);
  std::unique_ptr<TDomaineParIdParPlace> resultat_;
};

}  // namespace vt
