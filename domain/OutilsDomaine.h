#pragma once
// Small helpers that several sources of the timetable rules use alike: week
// sets as 64-bit masks, a father course, the current record of a table (and
// making a record current) and the meeting of two runs of places. Each source
// names the ones it uses.

#include <cstdint>

#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt::outils_domaine {

inline uint64_t W(const TypeDomaineHebdomadaire& d) { return d.Semaines(); }
inline TypeDomaineHebdomadaire De(uint64_t v) {
  return TypeDomaineHebdomadaire::DepuisEntier64(v & TypeDomaineHebdomadaire::MasqueSemaines);
}

inline bool EstPere(const TypeCoursXi& c) { return Parente(c) == TypeParenteCours::CoursPere; }

// The table's current record; 0 when the table is not open.
inline uint32_t Courant(void* xi) { return xi ? XiArticleCourant(xi) : 0; }

// Makes record n the table's current one; false when there is no such record.
inline bool Charger(void* xi, uint32_t n) { return xi && n != 0 && XiExiste(xi, n) && XiLire(xi, n); }

// Whether [place, place + duree) and [autrePlace, autrePlace + autreDuree) meet.
inline bool Chevauchent(uint32_t place, uint32_t duree, uint32_t autrePlace, uint32_t autreDuree) {
  return uint64_t(autrePlace) < uint64_t(place) + duree && uint64_t(place) < uint64_t(autrePlace) + autreDuree;
}

}  // namespace vt::outils_domaine
