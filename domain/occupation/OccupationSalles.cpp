/*
 * Counts how many rooms the current course ties up in a room group, and how heavily the current
 * resource is used over the places of the grid. The course's room relations come through an
 * installed port, and with no walk installed those counts stay at zero. Place occupation comes
 * through PortOccupation instead. Most functions read the current course or resource, so the
 * caller must make it current first.
 */
#include "domain/occupation/OccupationSalles.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(PortInstalleRelationsSalles, TypePortRelationsSalles)

uint32_t RessourceCourante() {
  if (PortInstalleRelationsSalles().RessourceCourante) return PortInstalleRelationsSalles().RessourceCourante();
  return XiRessource ? XiArticleCourant(XiRessource) : 0;
}

void SallesDuCours(const std::function<void(uint32_t, const TypeDomaineHebdomadaire&)>& f) {
  if (PortInstalleRelationsSalles().SallesDuCoursCourant) PortInstalleRelationsSalles().SallesDuCoursCourant(f);
}

// A room belongs to itself, so one test serves a single room, a group's rooms and a relation to
// the group as a whole.
bool DansGroupe(uint32_t groupe, uint32_t salle) {
  if (salle == groupe) return true;
  TCardinalDynArray salles;
  TSalle::SallesDuGroupe(groupe, salles);
  return std::find(salles.begin(), salles.end(), salle) != salles.end();
}
}  // namespace

void InstallerPortRelationsSalles(TypePortRelationsSalles port) { PortInstalleRelationsSalles() = std::move(port); }

uint32_t NombreMaxRelationsRessourceDuCours(const TypeDomaineHebdomadaire& domaine) {
  const uint32_t ressource = RessourceCourante();
  std::array<uint32_t, 52> comptes{};
  // Relations to the same resource add up per week: with weeks 1 to 3 and 3 to 5, week 3 counts 2,
  // yet a domain of weeks 1 and 2 answers 1.
  SallesDuCours([&](uint32_t salle, const TypeDomaineHebdomadaire& w) {
    if (salle != ressource) return;
    for (int s = 1; s <= 52; ++s)
      if (w.Contient(s)) ++comptes[size_t(s - 1)];
  });
  uint32_t maximum = 0;
  for (int s = 1; s <= 52; ++s)
    if (domaine.Contient(s)) maximum = std::max(maximum, comptes[size_t(s - 1)]);
  return maximum;
}

void OccupationGroupeDeSallesDuCours(uint32_t salle, const TypeDomaineHebdomadaire& domaine, uint32_t& maximum,
                                     std::array<uint32_t, 52>& comptes) {
  comptes.fill(0);
  maximum = 0;
  SallesDuCours([&](uint32_t s, const TypeDomaineHebdomadaire& w) {
    if (!DansGroupe(salle, s)) return;
    for (int semaine = 1; semaine <= 52; ++semaine) {
      if (!w.Contient(semaine) || !domaine.Contient(semaine)) continue;
      maximum = std::max(maximum, ++comptes[size_t(semaine - 1)]);
    }
  });
}

// Weeks are ignored: two rooms held in different weeks count 2 here, but give a maximum of 1 in
// OccupationGroupeDeSallesDuCours.
uint32_t NombreSallesDuCoursDansGroupe(uint32_t salle) {
  uint32_t n = 0;
  SallesDuCours([&](uint32_t s, const TypeDomaineHebdomadaire&) {
    if (DansGroupe(salle, s)) ++n;
  });
  return n;
}

uint32_t NombreSallesDuGroupe(uint32_t groupe) {
  TCardinalDynArray salles;
  TSalle::SallesDuGroupe(groupe, salles);
  return uint32_t(salles.size());
}

uint32_t OccupationMaxRessourceHorsPlaces(const TypeDomaineHebdomadaire& domaine, const std::set<uint32_t>& places) {
  PTableauParPlace tableau = CreerTableauParPlace();
  if (PortOccupation().CalculerOccupationRessource)
    PortOccupation().CalculerOccupationRessource(domaine, *tableau, true);
  uint32_t maximum = 0;
  // The mask drops the wish and unavailability bits, which would otherwise outweigh any count.
  for (uint32_t p = 0; p < tableau->Nombre(); ++p)
    if (!places.count(p)) maximum = std::max(maximum, (*tableau)[p] & MasqueValeurOccupation);
  return maximum;
}

uint32_t OccupationMaxRessource(const TypeDomaineHebdomadaire& domaine) {
  return OccupationMaxRessourceHorsPlaces(domaine, {});
}

uint32_t UtilisationMaxGroupeDeSallesCourant() {
  const uint32_t groupe = RessourceCourante();
  uint32_t maximum = NombreSallesDuGroupe(groupe);
  if (PortOccupation().CoursDeLaRessourceCourante && PortInstalleRelationsSalles().SallesDuCoursCourant) {
    // The course's rooms are read for each course the walk makes current.
    PortOccupation().CoursDeLaRessourceCourante(DomainePlein, false, [&](const TypeCoursDeRessource&) {
      maximum = std::max(maximum, NombreSallesDuCoursDansGroupe(groupe));
    });
  }
  // With 3 rooms in the group, a course related to all 3 and to the group itself, and a peak
  // occupation of 2, the answer is 4.
  return std::max(maximum, OccupationMaxRessource(DomainePlein));
}

const TypePortRelationsSalles& PortRelationsSalles() { return PortInstalleRelationsSalles(); }

}  // namespace vt
