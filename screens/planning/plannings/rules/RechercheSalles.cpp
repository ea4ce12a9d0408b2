/*
 * Selects the candidate rooms of a free-room search and feeds their occupation to the table of
 * free places. The walk builds the list of rooms, applies the criteria one after the other, then
 * asks for the occupation codes of each remaining room and passes them to Collecter. By default
 * those codes come from OccupationSalle, which counts placed courses place by place and adds the
 * unavailability bits. A caller may supply another occupation function.
 */
#include "screens/planning/plannings/rules/RechercheSalles.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "domain/occupation/Occupation.h"
#include "domain/relations/SupRelationCours.h"
#include "screens/selection/rules/RessourcesParNom.h"

namespace vt {

namespace {

// Adds one to each place covered by a placed course of the resource, provided the course and its
// link share a tested week. Father courses and local courses are left out.
void CompterCours(uint32_t ressource, uint64_t semaines, std::vector<uint32_t>& codes) {
  if (!XiCours || !XiRelationCours) return;
  ParcourirRelationsDeLaRessource(
      ressource,
      [&] {
        const TypeCoursXi& c = CoursCourant();
        if (Parente(c) == TypeParenteCours::CoursPere || !EstPlace(c.etat) || c.coursLocal) return false;
        if (!(RelationCoursCourante().semaines & c.domaineCours.semaines.Semaines() & semaines)) return false;
        // Place plus duration in 64 bits: a damaged duration must not wrap.
        const uint64_t fin = std::min<uint64_t>(uint64_t{c.place} + c.duree, codes.size());
        // A course at place 10 lasting 4 raises places 10 to 13, or only 10 and 11 when there are
        // 12 codes. The count stops at its mask, since one more would carry into the bits above
        // it.
        for (uint64_t p = c.place; p < fin; ++p)
          if ((codes[p] & MasqueCompteOccupation) < MasqueCompteOccupation) ++codes[p];
        return false;
      },
      semaines, false, false, false);
}

}  // namespace

std::vector<uint32_t> OccupationSalle(uint32_t ressource, uint64_t semaines) {
  std::vector<uint32_t> codes(NombrePlaces(), 0);
  CompterCours(ressource, semaines, codes);
  // A group's count adds the courses linked to the group itself to those of each room it holds.
  if (TSalle::NombreSalles(ressource) > 1) {
    TCardinalDynArray salles;
    TSalle::SallesDuGroupe(ressource, salles);
    for (uint32_t s : salles) CompterCours(s, semaines, codes);
  }
  // The room's unavailabilities: the hook's when filled, else the base's
  // records (the program fills none, and a room closed there was offered).
  if (XiRessource && XiLire(XiRessource, ressource)) {
    // Reading the resource just before makes it the current record, which this computation works
    // on. Only the two unavailability bits are merged, so the course counts stay as they were.
    TTableauParPlace dispo(static_cast<uint32_t>(codes.size()));
    CalculerDisponibilitesRessourceCourante(dispo, TypeDomaineHebdomadaire::DepuisEntier64(semaines));
    for (uint32_t p = 0; p < codes.size() && p < dispo.Nombre(); ++p)
      codes[p] |= dispo.Lire(p) & MasqueIndisponibiliteOccupation;
  }
  return codes;
}

bool SalleDansRubriques(const std::vector<uint32_t>& rubriquesSalle, const std::vector<uint32_t>& cochees,
                        bool toutes) {
  // With rubrics 4 and 7 ticked, a room holding only 4 passes when any one is enough and fails
  // when all are asked for.
  if (cochees.empty()) return true;
  auto a = [&](uint32_t r) { return std::find(rubriquesSalle.begin(), rubriquesSalle.end(), r) != rubriquesSalle.end(); };
  return toutes ? std::all_of(cochees.begin(), cochees.end(), a) : std::any_of(cochees.begin(), cochees.end(), a);
}

uint32_t ParcourirSallesCandidates(const TCriteresSalles& criteres, TPlacesLibres& places,
                                   const std::function<std::vector<uint32_t>(uint32_t, uint64_t)>& occupation) {
  std::vector<uint32_t> salles;
  if (criteres.choix == 0) {
    // Selected rooms are taken as given: the default-room, visibility and group tests below apply
    // only to the other choices.
    salles = criteres.selection;
  } else {
    TCardinalDynArray toutes;
    TRessource::RessourcesDuGenre(TypeGenreRessource::Salle, toutes);
    for (uint32_t s : toutes) {
      if (TRessource::EstRessourceParDefautNumero(s) || !RessourceVisibleSelonParametres(s)) continue;
      // Room groups are proposed only when the planner selected them.
      if (TSalle::NombreSalles(s) != 1) continue;
      if (criteres.choix == 1 && criteres.Extraite && !criteres.Extraite(s)) continue;
      salles.push_back(s);
    }
  }
  // The rank of each room in the rooms' name order gives the list's order.
  const std::vector<std::pair<std::string, uint32_t>> noms = RessourcesParNom(salles);
  // A room absent from the name list ranks after all the named ones.
  auto rang = [&](uint32_t s) {
    for (size_t i = 0; i < noms.size(); ++i)
      if (noms[i].second == s) return static_cast<uint32_t>(i);
    return static_cast<uint32_t>(noms.size());
  };

  const uint64_t voulues = places.Cadre().voulues;
  uint32_t examinees = 0;
  for (uint32_t s : salles) {
    TypeRessourceXi r{};
    if (!TRessource::Lire(s, r)) continue;
    const uint32_t nombre = std::max<uint32_t>(TSalle::NombreSalles(s), 1);
    // Only single rooms are skipped as already belonging to the course; a selected room group
    // stays a candidate.
    if (nombre == 1 && std::find(criteres.sallesDuCours.begin(), criteres.sallesDuCours.end(), s) !=
                           criteres.sallesDuCours.end())
      continue;
    if (!criteres.rubriques.empty()) {
      // When the hook is unset the room has no sub-family, and as at least one rubric is ticked
      // here, it is left out.
      const TCardinalDynArray sousFamilles =
          PortAccesRessources().SousFamillesDeLaSalle ? PortAccesRessources().SousFamillesDeLaSalle(s)
                                                      : TCardinalDynArray{};
      if (!SalleDansRubriques({sousFamilles.begin(), sousFamilles.end()}, criteres.rubriques,
                              criteres.toutesRubriques))
        continue;
    }
    const uint32_t capacite = r.effectifSaisi;
    // A zero on either side switches the test off: for 30 wanted, a room of 25 is skipped, while
    // one of 30 or one with no capacity entered is kept.
    if (capacite != 0 && criteres.capacite != 0 && capacite < criteres.capacite) continue;
    if (criteres.site != 0 && SiteDeLaSalle(s) != criteres.site) continue;
    // Counted before any occupation is read, so the answer includes rooms that turn out to have no
    // free place.
    ++examinees;
    // A room that is not eligible is still collected, with the flag passed along.
    const bool eligible = !criteres.Eligible || criteres.Eligible(s);
    // A room of a room group is free only while the group has a room left.
    const uint32_t groupe = nombre == 1 ? TSalle::GroupeDeLaSalle(s) : 0;
    // The codes are requested again for each set of weeks, because they merge all the weeks they
    // are asked for.
    auto collecter = [&](uint64_t semaines) {
      const std::vector<uint32_t> occ = occupation(s, semaines);
      if (groupe) {
        const std::vector<uint32_t> occGroupe = occupation(groupe, semaines);
        places.Collecter(s, rang(s), eligible, nombre, semaines, occ, &occGroupe, TSalle::NombreSalles(groupe));
      } else if (nombre > 1) {
        // A room group's own codes count its busy rooms.
        places.Collecter(s, rang(s), eligible, nombre, semaines, std::vector<uint32_t>(occ.size(), 0), &occ, nombre);
      } else {
        places.Collecter(s, rang(s), eligible, nombre, semaines, occ);
      }
    };
    // One pass per week finds a room that is free in part of the wanted weeks. If a course holds
    // it in week 3 but not in week 4, the pass for week 4 does not count that course, whereas a
    // single pass over both weeks does.
    if (criteres.auMoinsUneSemaine) {
      for (int w = 1; w <= 52; ++w)
        if ((voulues >> w) & 1u) collecter(uint64_t{1} << w);
    } else {
      collecter(voulues);
    }
  }
  return examinees;
}

}  // namespace vt
