#pragma once
// Why a failed course finds no place. First the weeks at which no start
// place is free of unavailabilities and public holidays; then, resource by
// resource, whether what the resource already holds week by week leaves
// room for the course: the places of a week, the resource's hour maxima, the
// subject's hour maxima for a class, TD group or option, and the days such a
// resource still has for the subject. The reason found and the resource held
// responsible are written to the course.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "solver/search/MondeRecherche.h"

namespace vt {

// The weeks of the course, within the weeks, at which no start place will
// take it, given the weeks blocked at each start place by unavailabilities
// and public holidays. A splittable course lacks the weeks blocked at every
// start place; another one keeps the weeks that no start place where it fits
// frees (all its weeks free there, or for a mobile course its number of
// weeks, counting with the split-fixed option its weeks outside the weeks
// as available).
TypeDomaineHebdomadaire SemainesSansPlaceSelonBlocages(const TypeCoursRecherche& cours,
                                                       const TypeDomaineHebdomadaire& semaines,
                                                       const std::vector<TypeDomaineHebdomadaire>& bloqueesParPlace,
                                                       bool fractionnerFixes);

// What one resource holds over the analysed course's weeks, week w at
// position w - 1; hours are places of the grid. "Mobile" figures are those
// of the mobile courses still to place, which may still land on any of
// their potential weeks. Days taken are a mask of working days (by a course
// of a subject incompatible with the course's, or left too short for it by
// unavailabilities and public holidays).
struct TypeStatistiquesRessource {
  bool horsParties = true;  // neither a TD group nor an option
  uint32_t ressource = 0;
  int64_t heures = 0;
  int64_t heuresMobiles = 0;
  int64_t heuresMatiere = 0;
  int64_t heuresMobilesMatiere = 0;
  int64_t jours = 0;
  int64_t semainesMobilesJours = 0;
  std::array<int32_t, 52> places{};
  std::array<int32_t, 52> heuresSemaine{};
  std::array<int32_t, 52> mobiles{};
  std::array<int32_t, 52> matiere{};
  std::array<int32_t, 52> mobilesMatiere{};
  std::array<uint64_t, 52> joursPris{};
  std::array<int32_t, 52> joursMobiles{};
};

// The analysis of a course's resources, once its weeks without place are
// known. Its buffers serve every resource of the course, so that the walks
// over places make no allocation.
class TAnalyseRessources {
 public:
  TAnalyseRessources(IMondeRecherche& monde, const TypeCoursRecherche& cours, const TypeDomaineHebdomadaire& semaines,
                     bool fractionnerFixes);

  // Each resource of the course in turn (student groups and room groups
  // left out) on the weeks that still have a place, until one gives a
  // reason: the smallest it gives, and that resource.
  bool Analyser(TypeDomaineHebdomadaire restantes, TypeRaisonEchec& raison, uint32_t& ressource);

  // The statistics of the resource analysed last, merged with its linked
  // resources.
  const TypeStatistiquesRessource& Statistiques() const { return magasin_.front(); }

 private:
  bool AnalyserRessource(const TypeRessourceAnalyse& r, TypeDomaineHebdomadaire& restantes, TypeRaisonEchec& raison);
  void Construire(const TypeRessourceAnalyse& r);
  void Compter(const TypeRessourceAnalyse& l, TypeStatistiquesRessource& s);
  void MarquerIndisponibilites(uint32_t ressource, std::vector<TypeDomaineHebdomadaire>& parPlace);
  void Fusionner(const TypeRessourceAnalyse& r);

  IMondeRecherche& monde_;
  TypeCoursRecherche cours_;
  TypeDomaineHebdomadaire aPlacer_;
  TypeDomaineHebdomadaire dehors_;  // potential weeks outside the weeks
  bool rigide_;
  int32_t jours_ = 0, parJour_ = 0;
  uint32_t maxJourMatiere_ = 0, maxSemaineMatiere_ = 0;

  std::vector<TypeRessourceAnalyse> ressources_, liees_;
  std::vector<uint32_t> coursRessource_, vus_;
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> indisponibles_;
  std::vector<TypeDomaineHebdomadaire> feries_;        // by place
  std::vector<TypeDomaineHebdomadaire> bloquees_;      // by place, for one record
  std::vector<TypeDomaineHebdomadaire> perdues_;       // by place, for the analysed resource
  std::array<int32_t, 52> perduesSemaine_{};
  std::vector<TypeStatistiquesRessource> magasin_;
  std::vector<std::size_t> candidats_, pris_, prisGenre_;
};

// Writes the reason of a course's failure when one is found: too many
// unavailabilities when the weeks without place leave it nowhere, else the
// reason of the first resource that cannot take it.
bool AnalyserEchec(IMondeRecherche& monde, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                   bool fractionnerFixes);

}  // namespace vt
