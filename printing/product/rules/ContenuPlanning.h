#pragma once
// A printed planning: a grid whose rows (tranches) are resources and whose
// columns are the slots of one day, or of several days one after the other
// ("chained" days). Its options, its coordinates and the placement of each
// row's courses; the grids themselves are cut by `TJoursGrilles`.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/temps/Jours.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "printing/product/rules/OptionsGrilleVT.h"

namespace vt {

// The kinds of a planning's rows; kind 3 mixes resources of any kind.
inline constexpr uint8_t kPlanningEnseignants = 0, kPlanningClasses = 1, kPlanningSalles = 2,
                         kPlanningCours = 3;
// What a planning prints ("GrilleAImprimer"); 2 and more give empty grids.
inline constexpr uint8_t kPlanningJoursChoisis = 0, kPlanningParJour = 1;

class TOptionsImprimablePlanning : public TOptionsImprimableGrilleVT {
 public:
  explicit TOptionsImprimablePlanning(uint8_t genre);

  const uint8_t Genre;
  uint8_t GrilleAImprimer = kPlanningJoursChoisis;
  TypeEnsembleJours JoursPlanning = 2;  // Monday (bit n: weekday n, 1 Monday)
  bool SansEnchainementDesJours = false;

  // Entry 0 teachers (and the other rows of kind 3), 1 classes, 2 rooms. An
  // entry the kind does not own answers the planning's own rendering.
  const TRenduCoursVT& RenduCours(int32_t entree) const;
  TRenduCoursVT& RenduCours(int32_t entree);
  void FixerRenduCours(int32_t entree, const TRenduCoursVT& rendu);
  // Title sets of the rows' names: 0 teachers, 1 classes, 2 rooms.
  uint8_t RessourceTitre(int32_t genre) const { return genre >= 0 && genre <= 2 ? titres_[size_t(genre)] : 0; }
  void FixerRessourceTitre(int32_t genre, uint8_t ensemble) {
    if (genre >= 0 && genre <= 2) titres_[size_t(genre)] = ensemble;
  }
  bool JoursEnchaines() const { return GrilleAImprimer == kPlanningJoursChoisis && !SansEnchainementDesJours; }
  bool TranchesSemaines() const override { return JoursEnchaines(); }

  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;

 private:
  // Kind 3 owns the renderings of classes (1) and rooms (2).
  std::array<std::unique_ptr<TRenduCoursVT>, 3> rendus_;
  std::array<uint8_t, 3> titres_{2, 2, 2};
};

// The options as a planning's, null for other options.
const TOptionsImprimablePlanning* OptionsPlanning(const TOptionsImprimableGrille& options);

// The working-day positions of the weekdays of a set, in weekday order; the
// days that are not worked are left out.
std::vector<uint32_t> PositionsJoursOuvres(TypeEnsembleJours jours);

class TCoordsUtilesPlanning : public TCoordsUtilesGrilleVT {
 public:
  TCoordsUtilesPlanning(const TypeDomaineHebdomadaire& domaine, int32_t lignes)
      : TCoordsUtilesGrilleVT(domaine), NombreLignes(lignes) {}
  // Rows 1 to the smaller of the rows and "NbLignesParGrille"; none for
  // grids without rows.
  void ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& tranches) override;

  const int32_t NombreLignes;
};

// The courses of a planning grid: row r (from 1) holds the courses of the
// resources of lignes[r - 1], the first being the row's resource.
class TCoursDansGrillePlanning : public TCoursDansGrilleVT {
 public:
  TCoursDansGrillePlanning(const std::vector<std::vector<uint32_t>>& lignes, const TypeDomaineHebdomadaire* domaine,
                           bool enchaines);

  void Remplir(const TOptionsImprimableGrille& options, bool arretAuPremier) override;
  // The row's resource of the current course (of the row being filled while
  // filling).
  uint32_t Ressource() const override;
  const TRenduCoursVT& RenduCours(const TOptionsImprimableGrille& options) const override;

 protected:
  bool Placer(TypeCoursDansGrille& g, uint32_t jour, uint32_t creneau, uint8_t grille, int32_t semaineCourante,
              bool dansSemaine) override;

 private:
  std::vector<std::vector<uint32_t>> lignes_;
  bool enchaines_ = false;
  int32_t ligneRemplie_ = 0;  // the row being filled, 0 outside the filling
  TypeEnsembleJours joursPlanning_ = 0;
};

}  // namespace vt
