#pragma once
// The grids of a planning print: the printed resources cut into chunks of
// at most "NbLignesParGrille" rows, each chunk printed for the chosen days
// (one grid over the chained days, or one grid per day), and what each grid
// shows besides its courses: row labels and styles, title, public-holiday
// texts and availability cells.

#include <cstdint>
#include <string>
#include <vector>

#include "base/temps/Jours.h"
#include "printing/product/rules/ContenuPlanning.h"
#include "printing/product/rules/SourcesGrillesVT.h"

namespace vt {

struct TypeGrilleJours {
  TypeEnsembleJours Jours = 0;               // weekdays, bit n for weekday n (1 Monday)
  std::vector<std::vector<uint32_t>> Lignes;  // the first number of a row is its resource
  TypeDomaineHebdomadaire Domaine;
  uint32_t Page = 0;  // printed on, 0 until then
  bool DebutGroupe = false;
};

using TypeLignesPlanning = std::vector<std::vector<uint32_t>>;

class TJoursGrilles : public TSourcesGrillesVT {
 public:
  explicit TJoursGrilles(uint8_t genre) : Genre(genre) {}

  void AjouterGrille(TypeEnsembleJours jours, const TypeLignesPlanning& lignes, bool debutGroupe,
                     const TypeDomaineHebdomadaire& domaine);
  // Every grid of the rows for the options' days and weeks.
  void Construire(const TypeLignesPlanning& lignes, TOptionsImprimablePlanning& options);
  // The grids of the rows for these days: chunks of rows, then a grid over
  // the days or one per day.
  void ConstruireGrilles(TypeEnsembleJours jours, const TypeLignesPlanning& lignes,
                         TOptionsImprimablePlanning& options);
  // With "only useful tranches", the rows without any course are removed.
  void RetirerLignesVides(TypeLignesPlanning& lignes, const TOptionsImprimablePlanning& options);
  // The days of the current grid.
  TypeEnsembleJours Jours() const;

  int32_t Initialiser(const TOptionsImprimableGrille& options) override;
  void Vider() override;
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) override;
  uint32_t GrilleCourante() override { return courante_ < 0 ? 0 : uint32_t(courante_) + 1; }
  void Suivante() override;
  void Positionner(uint32_t grille) override;
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille& options,
                                                                     TCoordsUtilesGrille& c) override;
  // jour: a working day's position.
  std::string TexteFond(int32_t tranche, uint32_t jour, const TOptionsImprimableGrille& options) override;
  std::string LibelleTranche(int32_t tranche, bool formeLongue, const TOptionsImprimableGrille& options) override;
  uint8_t StyleTranche(int32_t tranche, const TOptionsImprimableGrille& options) override;
  std::string TitreGrille(const TOptionsImprimableGrille& options, int32_t niveau) override;
  void NoterPage(int32_t page) override;
  void DomaineGrille(TypeDomaineHebdomadaire& semaines) override;

  const std::vector<TypeGrilleJours>& Grilles() const noexcept { return grilles_; }
  const TypeGrilleJours* Courante() const { return courante_ < 0 ? nullptr : &grilles_[size_t(courante_)]; }
  // Whether a working day (its position) is a public holiday in every week
  // of the current grid.
  bool JourFerieDansLaGrille(uint32_t jour) const;

  const uint8_t Genre;

 private:
  // The row's resource, or the class of a TD group or option when the
  // filter's first bit asks for it; 0 for a missing row.
  uint32_t RessourceLigne(int32_t tranche, const TOptionsImprimableGrille& options) const;

  std::vector<TypeGrilleJours> grilles_;
  int32_t courante_ = -1;
};

}  // namespace vt
