#pragma once
// What the courses of a course sheet have in common about their weeks: how
// many are mobile or have weeks, the weeks they use, where they differ, the
// weeks they may be moved to and the bounds of their number of weeks. The
// summary of one course is computed from the course and its family, then
// summaries are merged course after course.

#include <cstdint>
#include <functional>

#include "data/cours/EnregistrementCours.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

struct TypeSyntheseSemainesCours {
  uint32_t NombreMobiles = 0;
  uint32_t NombreAvecSemaines = 0;
  uint32_t NombreMobilesPourBornes = 0;
  uint32_t NombreSemainesMin = 0;
  uint32_t NombreSemainesMax = 0;
  uint32_t NombreSemainesReference = 0;
  int32_t NombreSemainesMobile = 0;
  TypeDomaineHebdomadaire SemainesPotentiellesMobiles;
  TypeDomaineHebdomadaire SemainesLibres;
  TypeDomaineHebdomadaire SemainesPotentiellesDifferentes;
  TypeDomaineHebdomadaire SemainesCours;
  TypeDomaineHebdomadaire SemainesAutorisees;
  TypeDomaineHebdomadaire SemainesCoursDifferentes;
  TypeDomaineHebdomadaire SemainesPotentiellesHorsVerrouillage;
};

// The course and what its family tells about it.
struct TypeCoursPourSynthese {
  TypeCoursXi cours{};
  // For a son its father; for any other course the course itself.
  TypeCoursXi pere{};
  // For a father: its sons, its placed sons, and the intersection of its own
  // and its sons' course weeks and potential weeks.
  uint32_t nombreFils = 0;
  uint32_t nombreFilsPoses = 0;
  TypeDomaineHebdomadaire intersectionSemainesFils;
  TypeDomaineHebdomadaire intersectionPotentielFils;
  // For a son: the sum of the number of weeks of the father's other sons.
  uint32_t semainesAutresFils = 0;
};

// How the summaries reach the course table and the time parameters; the
// course routines install it.
struct TypePortSyntheseSemaines {
  std::function<bool(TypeCoursPourSynthese& cours)> CoursCourant;
  // The course n read with the course cursor kept where it was.
  std::function<bool(uint32_t n, TypeCoursPourSynthese& cours)> Cours;
  std::function<TypeDomaineHebdomadaire()> SemainesVerrouillees;
};
void InstallerPortSyntheseSemaines(TypePortSyntheseSemaines port);
const TypePortSyntheseSemaines& PortSyntheseSemaines();

void InitialiserSyntheseSemainesCours(TypeSyntheseSemainesCours& s);
// The summary of one course, L being the locked weeks of the base.
TypeSyntheseSemainesCours SyntheseSemainesCours(const TypeCoursPourSynthese& c, const TypeDomaineHebdomadaire& verrouillees);
// Merges the summary t of a course (a father when pere) into s.
void FusionnerSyntheseSemainesCours(TypeSyntheseSemainesCours& s, const TypeSyntheseSemainesCours& t, bool pere);
// Takes the counts of t out of s, never below 0; the weeks stay.
void RetirerSyntheseSemainesCours(TypeSyntheseSemainesCours& s, const TypeSyntheseSemainesCours& t);
bool SynthesesSemainesCoursDifferentes(const TypeSyntheseSemainesCours& a, const TypeSyntheseSemainesCours& b);

// The same on the current course through the port; false when there is none.
bool CalculerSyntheseSemainesCoursCourant(TypeSyntheseSemainesCours& s);
bool AjouterSyntheseSemainesCoursCourant(TypeSyntheseSemainesCours& s, bool premier);
bool AjouterSyntheseSemainesCours(TypeSyntheseSemainesCours& s, uint32_t cours, bool premier);
bool RetirerSyntheseSemainesCoursCourant(TypeSyntheseSemainesCours& s);

// For the current course (a father): its course weeks (quel 1) or potential
// weeks (quel 2) intersected with those of each son, the walk stopping once
// empty. Any other value leaves d as it was and answers false.
bool IntersectionDomainesDesFils(uint8_t quel, TypeDomaineHebdomadaire& d);

}  // namespace vt
