/*
 * Works out what takes place on one date. JourExtrait turns the date into a weekday and a week
 * number, CoursALieuLeJour tests a course against them, and the two extraction functions apply
 * that test to courses or to the courses of given resources. The remaining functions check a date
 * and propose a default one.
 */
#include "screens/selection/affichages/rules/CoursDuJour.h"

#include <cmath>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/relations/ParcoursCours.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/extraction/ExtractionCours.h"

namespace vt {

TJourExtrait JourExtrait(double date, double premiereDate) {
  TJourExtrait j;
  j.jour = TJourVT::JourDeLaDate(date);
  // Whole days are compared, so the time of day has no effect. 6 days after the first date is
  // still week 1 and 7 days after is week 2; an earlier date gives week 0, which CoursALieuLeJour
  // rejects.
  const double jours = std::floor(date) - std::floor(premiereDate);
  j.semaine = jours < 0 ? 0 : int32_t(jours / 7) + 1;
  return j;
}

TRefusDate ControlerDateDuJour(double date) {
  // Tested first, so a closed day outside the limits is reported as closed.
  if (!TTempsVT::JoursOuvres().EstDateOuvree(date)) return RD_JourNonOuvre;
  if (date > TTempsVT::DerniereDate() || date < TTempsVT::PremiereDate()) return RD_HorsLimites;
  return RD_Aucun;
}

double DateDuJourProposee(double aujourdhui) {
  const double premiere = TTempsVT::PremiereDate();
  return aujourdhui >= premiere && aujourdhui <= premiere + 364 ? std::floor(aujourdhui) : premiere;
}

bool CoursALieuLeJour(const TypeCoursXi& c, const TJourExtrait& j) {
  // Unplaced courses and places beyond the grid are ruled out before the place is converted to a
  // day.
  if (!EstPlace(c.etat) || c.place >= NombrePlaces()) return false;
  if (j.semaine < 1 || j.semaine > 55) return false;
  const TypeDomaineHebdomadaire semaines = c.domaineCours.semaines;
  return TTempsVT::JoursOuvres().JourDeLaPlace(c.place) == j.jour && semaines.Contient(j.semaine);
}

uint32_t ExtraireCoursDuJour(double date) {
  const TJourExtrait j = JourExtrait(date, TTempsVT::PremiereDate());
  return ExtraireCoursSelon(
      [&](uint32_t cours, const TypeCoursXi& c) {
        if (c.parente == uint8_t(TypeParenteCours::CoursPere)) return false;  // through its sons
        if (!CoursALieuLeJour(c, j)) return false;
        if (c.parente != uint8_t(TypeParenteCours::CoursFils)) return true;
        // A son counts only in a week of its father.
        TypeCoursXi pere{};
        const uint32_t p = TCours::NumeroPere(cours);
        if (!p || !TCours::Lire(p, pere)) return false;
        const TypeDomaineHebdomadaire semaines = pere.domaineCours.semaines;
        return semaines.Contient(j.semaine);
      },
      ME_Remplacer);
}

std::vector<uint32_t> RessourcesDuJour(const std::vector<uint32_t>& ressources, double date) {
  const TJourExtrait j = JourExtrait(date, TTempsVT::PremiereDate());
  std::vector<uint32_t> du;
  for (uint32_t r : ressources) {
    TCardinalDynArray cours;
    CoursDeLaRessource(r, false, true, true, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
    for (uint32_t n : cours) {
      TypeCoursXi c{};
      if (TCours::Lire(n, c) && CoursALieuLeJour(c, j)) {
        du.push_back(r);
        // One matching course is enough, and stopping here keeps the resource from being added
        // twice.
        break;
      }
    }
  }
  return du;
}

}  // namespace vt
