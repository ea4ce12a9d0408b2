#pragma once
// The place search over the open base: courses through the placement port
// of the timetable domain, trials in transactions of the current base, user
// operations on its course table. The evaluation of a course comes from the
// installed factory (the course evaluator fills it); without one, every
// evaluation is refused and a search fails, changing nothing.

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "domain/cours/OperationUtilisateur.h"
#include "solver/search/MondeRecherche.h"

namespace vt {

class TNetBase;

// Prepares the evaluation of a course over weeks, at one place or everywhere
// (restriction = number of places), under the occupation kinds alone or
// under all.
using TFabriqueEvaluationRecherche = std::function<std::unique_ptr<IEvaluationSynthese>(
    uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t restriction, bool occupationSeule)>;
TFabriqueEvaluationRecherche InstallerEvaluationRecherche(TFabriqueEvaluationRecherche fabrique);
// The failure analysis' weeks without place (none until installed).
using TSemainesSansPlace = std::function<TypeDomaineHebdomadaire(
    uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes)>;
TSemainesSansPlace InstallerSemainesSansPlace(TSemainesSansPlace calcul);
// The failure analysis' public holidays by working day (none until installed).
using TJoursFeriesAnalyse = std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                               std::vector<TypeDomaineHebdomadaire>& parJour)>;
TJoursFeriesAnalyse InstallerJoursFeriesAnalyse(TJoursFeriesAnalyse calcul);

class TMondeRechercheBase : public IMondeRecherche {
 public:
  TMondeRechercheBase();
  ~TMondeRechercheBase() override;

  bool LireCours(uint32_t cours, TypeCoursRecherche& c) override;
  std::vector<uint32_t> TousLesCours() override;
  std::vector<uint32_t> FilsFiltres(uint32_t pere, const std::vector<TypeEtatCours>& etats) override;
  TypeDomaineHebdomadaire SemainesVerrouillees() override;
  uint32_t NombrePlaces() override;
  uint32_t PlacesParJour() override;
  std::unique_ptr<ITransactionRecherche> DebuterTransaction() override;
  uint32_t PlacerCours(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines) override;
  uint32_t DeposerCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool depuisPlacerAmenager,
                        TypeDomaineHebdomadaire& deposees) override;
  std::unique_ptr<IEvaluationSynthese> Evaluer(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                               uint32_t restriction, bool occupationSeule) override;
  TypeRaisonEchec RaisonEchec(uint32_t cours) override;
  void EcrireRaisonEchec(uint32_t cours, TypeRaisonEchec raison, uint32_t ressource) override;
  bool FractionnerFixes() override { return fractionnerFixes; }
  TypeDomaineHebdomadaire SemainesSansPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  void RessourcesDuCoursAnalyse(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                std::vector<TypeRessourceAnalyse>& ressources) override;
  void RessourcesLieesAnalyse(uint32_t ressource, std::vector<TypeRessourceAnalyse>& liees) override;
  bool SontRessourcesLiees(uint32_t a, uint32_t b) override;
  void CoursDeLaRessourceAnalyse(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                 std::vector<uint32_t>& cours) override;
  void IndisponibilitesRessource(uint32_t ressource,
                                 std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& parPlace) override;
  void JoursFeries(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                   std::vector<TypeDomaineHebdomadaire>& parJour) override;
  void LimitesMatiere(uint32_t matiere, uint32_t& maxJour, uint32_t& maxSemaine) override;
  bool MatieresIncompatibles(uint32_t a, uint32_t b) override;
  void DebuterOperation(uint8_t genre) override;
  void TerminerOperation() override;
  void EmpilerPosition() override;
  void DepilerPosition() override;
  void ActualiserCours(const std::vector<uint32_t>& cours) override;
  bool AReservationSalle(uint32_t cours) override;
  bool EcrireEtat(uint32_t cours, TypeEtatCours etat) override;
  std::vector<uint32_t> CoursLies(uint32_t cours) override;
  void SignalerModification() override;
  void CompacterPeres() override;
  uint64_t SuivreCours() override;
  bool CoursChanges(uint64_t suivi, std::vector<uint32_t>& changes) override;

  // The user's option, set by the caller from the user's parameters.
  bool fractionnerFixes = false;

 private:
  TNetBase* base_;
  std::vector<IPtr<INotifieurDebutFinOperationCours>> operations_;
};

// The course memory record holds no failure reason yet: the reasons and the
// resource held responsible are kept here, per course, for the session.
std::pair<TypeRaisonEchec, uint32_t> RaisonEchecCours(uint32_t cours);

}  // namespace vt
