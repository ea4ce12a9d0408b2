#pragma once
// The site rules of the table evaluator: travel times between the sites
// (campuses) of a course and those of the courses around it, long travels
// that forbid whole days or weeks, the changes of site in a day, and the
// course whose rooms lie on sites that cannot meet. They mark the run's
// place values and diagnostics, resource by resource.

#include <cstdint>
#include <memory>

#include "data/cours/EnregistrementCours.h"
#include "domain/placement/Diagnostics.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

class TContraintesSitesTable {
 public:
  virtual ~TContraintesSitesTable() = default;
  // Nil unless site management is on and the course has a teacher, class,
  // tutorial group or option and uses at least one site on the weeks. Sites
  // that cannot meet are marked at once.
  static std::unique_ptr<TContraintesSitesTable> Creer(TValPlaces& valeurs, TDiagnostics* diagnostics,
                                                       uint32_t cours, const TypeCoursXi& copie,
                                                       uint64_t semaines, int32_t placesParJour, bool filsPropres,
                                                       const TypeEnsembleEtatCours& etats);
  // The rules for one resource of the course, on its weeks of the run.
  virtual void EvaluerRessource(uint32_t ressource, uint32_t relation, TypeGenreRessource genre,
                                uint64_t semaines) = 0;
};

}  // namespace vt
