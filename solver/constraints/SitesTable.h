#pragma once
// The site rules of the table evaluator: travel times between the sites
// (campuses) of a course and those of the courses around it, long travels
// that forbid whole days or weeks, the changes of site in a day, and the
// course whose rooms lie on sites that cannot meet. They mark the run's
// place values and diagnostics, resource by resource.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "domain/placement/Diagnostics.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

// Sites, each with the weeks on which it is used.
using TypeSitesSemaines = std::vector<std::pair<uint32_t, uint64_t>>;

// Weeks and the number of changes of site on them.
struct TChangementSite {
  uint64_t semaines = 0;
  uint32_t nombre = 0;
};

// The changes of site along a row of courses, week by week: entries whose
// weeks never overlap, and the sites reached last.
class TChangementsSites {
 public:
  // The next course's sites: one change on the weeks where one of them
  // differs from a site reached last; they are then the sites reached last
  // on their weeks. The first sites count nothing.
  void Ajouter(const TypeSitesSemaines& sites);
  // The other row's changes added week by week.
  void Joindre(const TChangementsSites& autre);
  const std::vector<TChangementSite>& Changements() const noexcept { return changements_; }
  const TypeSitesSemaines& Derniers() const noexcept { return derniers_; }

 private:
  void Compter(uint64_t semaines, uint32_t nombre);

  std::vector<TChangementSite> changements_;
  TypeSitesSemaines derniers_;
};

// The most changes of site a day allowed to one resource: the sites of its
// courses registered around their places, then, day by day, the start
// places where the evaluated course would make more changes than allowed.
class TContrainteMaxChangement {
 public:
  // For a resource whose kind allows `maximum` changes, a grid of `jours`
  // days of `placesParJour`, a course of `duree` places.
  void Reinitialiser(uint32_t maximum, int32_t jours, int32_t placesParJour, int32_t duree);
  // A course of the resource: its sites wait just before its start and,
  // when the evaluated course still fits after it in the day, just after it.
  void AjouterCousin(int32_t place, int32_t duree, const TypeSitesSemaines& sites);
  // For each site of the evaluated course and each start place of a day
  // holding courses: the changes before the course, with it, and after it,
  // on the weeks where they pass the maximum.
  void Evaluer(const TypeSitesSemaines& sitesCours, const std::function<void(uint32_t, uint64_t)>& marquer);

 private:
  uint32_t maximum_ = 0;
  int32_t jours_ = 0, w_ = 0, d_ = 0;
  // Per place of the grid: the sites of the courses that start just after
  // it, and of those that end just before it.
  std::vector<TypeSitesSemaines> commencentApres_, finissentAvant_;
  std::vector<int32_t> cousinsParJour_;
  std::vector<TChangementsSites> listesAvant_, listesApres_;
};

// The site rules of one course; TContraintesSitesRessource, their only
// kind, judges the course's resources one by one.
class TContraintesSites {
 public:
  virtual ~TContraintesSites() = default;
  // Nil unless site management is on and the course has a teacher, class,
  // tutorial group or option and uses at least one site on the weeks. Sites
  // that cannot meet are marked at once.
  static std::unique_ptr<TContraintesSites> Creer(TValPlaces& valeurs, TDiagnostics* diagnostics,
                                                       uint32_t cours, const TypeCoursXi& copie,
                                                       uint64_t semaines, int32_t placesParJour, bool filsPropres,
                                                       const TypeEnsembleEtatCours& etats);
  // The rules for one resource of the course, on its weeks of the run.
  virtual void EvaluerRessource(uint32_t ressource, uint32_t relation, TypeGenreRessource genre,
                                uint64_t semaines) = 0;
};
// The table evaluator's name for them.
using TContraintesSitesTable = TContraintesSites;

}  // namespace vt
