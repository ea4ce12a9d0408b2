/*
 * Feeds the occupation computation from plain containers instead of a base. A test fills the
 * fields of Monde, with the Ressource, Cours and Lien builders for the entries, and hands the
 * result of Port() to the computation. The port's functions read the fields at each call, so a
 * change made after Port() is seen. They keep a pointer to the Monde, which must neither move nor
 * be destroyed while the port is in use.
 */
#pragma once
// A small world for the occupation computation: resources, courses with
// their links, minutes per course, resource and week, places per week.

#include <map>
#include <set>
#include <tuple>

#include "screens/planning/occupation/CalculTauxOccupation.h"

namespace vt::essai {


// Two places per hour; each resource has 20 places a week unless told.
struct Monde {
  std::vector<TypeRessourceOccupation> ressources;
  std::vector<TypeCoursOccupation> cours;
  std::map<std::tuple<uint32_t, uint32_t, int>, int64_t> minutes;  // course, resource, week
  std::map<std::pair<uint32_t, int>, TypePlacesSemaine> places;
  std::map<std::pair<uint32_t, int>, int64_t> groupes;
  std::set<int> feriees;
  uint32_t parHeure = 2;
  // Avancer counts its calls from 1 in pas and returns true on call number arretAuPas; with -1 it
  // keeps returning false. The count runs on across ports.
  int pas = 0, arretAuPas = -1;

  TypePortTauxOccupation Port() {
    TypePortTauxOccupation p;
    // Genre 2 also takes in the resources of genres 3 and 4.
    p.Ressources = [this](uint8_t genre) {
      std::vector<TypeRessourceOccupation> r;
      for (auto& x : ressources)
        if (x.genre == genre || (genre == 2 && (x.genre == 3 || x.genre == 4))) r.push_back(x);
      return r;
    };
    p.ParcourirCours = [this](const std::function<bool(const TypeCoursOccupation&)>& f) {
      for (auto& c : cours)
        if (!f(c)) return;
    };
    p.MinutesOccupees = [this](uint32_t c, const TypeLienOccupation& l, int s) {
      auto it = minutes.find({c, l.ressource, s});
      return it == minutes.end() ? int64_t(0) : it->second;
    };
    // Unlike the lookups by find, this one adds a zero entry to groupes for a pair it doesn't
    // know.
    p.OccupationMaximaleParPlace = [this](uint32_t g, int s) { return groupes[{g, s}]; };
    p.Places = [this](uint32_t r, int s) {
      auto it = places.find({r, s});
      return it == places.end() ? TypePlacesSemaine{20, 0, 0} : it->second;
    };
    p.PlacesParHeure = [this] { return parHeure; };
    p.NombreJoursOuvres = [] { return 5u; };
    p.SemaineFeriee = [this](int s) { return feriees.count(s) > 0; };
    p.Avancer = [this] { return ++pas == arretAuPas; };
    return p;
  }
};

inline TypeRessourceOccupation Ressource(uint32_t n, uint8_t genre, const char* nom) {
  TypeRessourceOccupation r;
  r.numero = n;
  r.genre = genre;
  r.libelle = nom;
  return r;
}

inline TypeCoursOccupation Cours(uint32_t n, std::vector<TypeLienOccupation> liens, bool pere = false, bool extrait = true) {
  TypeCoursOccupation c;
  c.numero = n;
  c.pere = pere;
  c.extrait = extrait;
  c.semaines = DomainePlein;
  c.liens = std::move(liens);
  return c;
}

inline TypeLienOccupation Lien(uint32_t r, uint8_t genre) { return {r, genre, DomainePlein}; }

}  // namespace vt::essai
