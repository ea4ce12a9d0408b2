#pragma once
// The ports that the search tests over a real base install: the domain's
// placement reading and writing the course table of the base, with no
// father, no son and no locked week.

#include <gtest/gtest.h>

#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/placement/Placement.h"
#include "solver/search/MondeRechercheBase.h"

namespace vt::essai {

inline void InstallerPortPlacementEssai(TNetCours* cours, uint32_t nombrePlaces) {
  TypePortPlacement port;
  port.Lire = [](uint32_t c, TypeCoursXi& x) { return TCours::Lire(c, x); };
  port.Ecrire = [cours](uint32_t c, const TypeCoursXi& x) { EXPECT_FALSE(cours->ModifierArticle(c, &x)); };
  port.Fils = [](uint32_t) { return std::vector<uint32_t>{}; };
  port.Pere = [](uint32_t) { return 0u; };
  port.NombrePlaces = [nombrePlaces] { return nombrePlaces; };
  port.SemainesVerrouillees = [] { return DomaineVide; };
  InstallerPortPlacement(port);
}

// What a search test over a real base installed, taken away again.
inline void RetirerPortsRechercheEssai() {
  InstallerEvaluationRecherche({});
  InstallerSemainesSansPlace({});
  InstallerJoursFeriesAnalyse({});
  InstallerPortPlacement({});
}

}  // namespace vt::essai
