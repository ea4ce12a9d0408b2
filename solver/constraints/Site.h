#pragma once
// What the site kinds share: the sites of the evaluated course and of the
// cousin being examined, each site with its weeks (the course's own site on
// every week, its rooms' sites on their relations' weeks), the site of each
// week, and the travel between two sites as the grid counts it.

#include <array>
#include <utility>
#include <vector>

#include "domain/sites/SitesUtilises.h"
#include "solver/engine/Contraintes.h"

namespace vt {

// Site number and weeks.
using TypeSitesSemaines = std::vector<std::pair<uint32_t, uint64_t>>;
// Per week: 0 no site, -1 several, else the site.
using TypeSiteParSemaine = std::array<int64_t, 52>;

class TContrainteSite : public TContrainteCousins {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}

  // The sites of the course on those weeks; for the evaluated course its
  // rooms also count on the weeks outside its potential weeks.
  static bool SitesDuCours(TContexteEvalCours& contexte, const TypeCoursXi& cours, uint32_t numero,
                           uint64_t semaines, bool propre, TypeSitesSemaines& sites, std::vector<uint32_t>& travail);
  // Answers the union of the weeks.
  static uint64_t SiteParSemaine(const TypeSitesSemaines& sites, TypeSiteParSemaine& parSemaine);

 protected:
  // The travel from a to b, read once per pair and course.
  TypeDelaiTrajetPlaces Trajet(uint32_t a, uint32_t b);
  TypeSitesSemaines sitesCours_;
  TypeSitesSemaines sitesCousin_;

 private:
  struct Paire {
    uint32_t a, b;
    TypeDelaiTrajetPlaces delai;
  };
  std::vector<Paire> trajets_;
  std::vector<uint32_t> travail_;
};

}  // namespace vt
