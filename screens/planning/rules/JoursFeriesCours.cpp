/*
 * Finds which weeks and weekdays of a week set are public holidays, and looks for placed courses
 * that fall on them. The course walk first asks for the holiday weeks with their day masks, then
 * tests each course's place and weeks against both, so the holiday table is read once and not once
 * per course. Both walks move a shared table cursor and hold its position in a local object
 * meanwhile. The rest gives day counts and the hint text of a date.
 */
#include "screens/planning/rules/JoursFeriesCours.h"

#include <cmath>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "screens/planning/plannings/TextesPlannings.h"

namespace vt {

int32_t JoursParAnMaximum() { return 364; }
int32_t NombreJoursOuvres() { return TTempsVT::JoursOuvres().Nombre(); }
int32_t NombreDemiJourneesOuvrees() { return 2 * NombreJoursOuvres(); }

void DomaineJoursFeriesAvecMasques(int32_t jour, const TypeDomaineHebdomadaire& semaines,
                                   TypeMasquesJoursFeries* masques, TypeDomaineHebdomadaire& feriees) {
  feriees = DomaineVide;
  if (masques) masques->fill(0);
  if (semaines.EstVide() || !XiJourFerie || XiNombre(XiJourFerie) == 0) return;
  const int32_t reference = int32_t(std::floor(TTempsVT::PremiereDate()));
  // Week numbers start at 1, and the period runs from the first to the last week of the set: weeks
  // 3 to 5 give reference + 14 to reference + 34.
  const int32_t debut = reference + 7 * (PremiereSemaineDomaine(semaines) - 1);
  const int32_t fin = reference + 7 * DerniereSemaineDomaine(semaines) - 1;
  const bool toutJour = jour == NombreJoursOuvres();
  TPositionXi position(XiJourFerie);
  for (bool encore = XiPremier(XiJourFerie, IndexJourFerieDebut); encore;
       encore = XiSuivant(XiJourFerie, IndexJourFerieDebut)) {
    const auto& f = JourFerieCourant();
    const int32_t premier = int32_t(std::floor(f.DateDebut)), dernier = int32_t(std::floor(f.DateFin));
    if (premier < debut) continue;
    // The index runs by start date, so once a holiday starts after the period no later one can
    // fall inside it.
    if (premier > fin) break;
    for (int32_t d = premier; d <= dernier; ++d) {
      // Day 16 after the reference is week 3, offset 2, and sets bit 2 in byte 2 of the masks. A
      // holiday that runs past the period, or over a gap in the set, loses those days at the test
      // below.
      const int32_t semaine = (d - reference) / 7 + 1, decalage = (d - reference) % 7;
      if (!semaines.Contient(semaine) || (!toutJour && jour != decalage)) continue;
      feriees.Inclure(semaine);
      if (masques) (*masques)[size_t(semaine - 1)] |= uint8_t(1u << decalage);
    }
  }
}

int32_t ParcourirCoursSurJoursFeries(const TRoutineCoursFerie& routine, int32_t valeur,
                                     const TypeDomaineHebdomadaire& semaines, bool avecCondition,
                                     const std::function<bool(uint32_t cours)>& condition) {
  if (!XiJourFerie || XiNombre(XiJourFerie) == 0 || !XiCours) return 0;
  TypeMasquesJoursFeries masques{};
  TypeDomaineHebdomadaire feriees;
  // The number of working days, given as the day, asks for the holidays of every weekday; the
  // masks then tell the days apart.
  DomaineJoursFeriesAvecMasques(NombreJoursOuvres(), semaines, &masques, feriees);
  const uint32_t parJour = PlacesParJour() ? PlacesParJour() : 1;
  int32_t reponse = 0;
  TPositionXi position(XiCours);
  for (bool encore = XiPremier(XiCours, 0); encore && reponse == 0; encore = XiSuivant(XiCours, 0)) {
    const uint32_t cours = XiArticleCourant(XiCours);
    const TypeCoursXi c = CoursCourant();
    if (c.parente == uint8_t(TypeParenteCours::CoursPere) || !EstPlace(c.etat)) continue;
    if (avecCondition && condition && !condition(cours)) continue;
    const TypeDomaineHebdomadaire aVoir = IntersectionDomaines(c.domaineCours.semaines, feriees);
    // With 10 places per day, place 23 is weekday offset 2, the same numbering as the mask bits.
    const uint32_t jour = c.place / parJour;
    for (int s = 1; s <= 52 && reponse == 0; ++s) {
      if (!aVoir.Contient(s) || jour > 7 || !((masques[size_t(s - 1)] >> jour) & 1)) continue;
      TCardinalDynArray ressources;
      RessourcesDuCours(cours, false, TypeDomaineHebdomadaire::Plage(s, s).Semaines(), ressources);
      bool presente = false;
      for (uint32_t r : ressources) presente = presente || TRessource::Genre(r) != TypeGenreRessource::Salle;
      if (!presente) continue;
      reponse = routine(valeur);
      // The routine may move the cursor: the walk goes on from this course.
      XiLire(XiCours, cours);
      // One holiday week is enough for a course: without this the routine would be called again
      // for its further holiday weeks.
      break;
    }
  }
  return reponse;
}

std::string TexteDateJourSemaine(int32_t semaine, int32_t jour) {
  const int32_t j = TTempsVT::JoursOuvres().JourDIndice(jour);
  std::string texte;
  TMethodesDomaineVT::LibelleDomaineDates(TypeDomaineHebdomadaire{}.Inclure(semaine), j, texte, "au jjjj dd mmmm", j,
                                          TTempsVT::PremiereDate());
  if (EstJourFerie(TJourVT::DateJourSemaine(j, semaine, TTempsVT::PremiereDate())))
    texte += " (" + SupGrilleFerie.Texte() + ")";
  return texte;
}

}  // namespace vt
