/*
 * Narrows a resource's courses to the unplaced ones that could go at a given place, adds the
 * fathers of the sons among them and hands the result to the shared course dialog, or reports that
 * nothing fits. The installer puts this listing and two other course routines into the ports of
 * the grids.
 */
#include "screens/courses/commandes/CoursNonPlacesALaPlace.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"

namespace vt {

namespace {
const TChaineRessource CleNonPlacesALaPlace{"EcrCoursNonPlacesDe", "Cours non placés de"};
}  // namespace

std::vector<uint32_t> CoursNonPlacesPossiblesALaPlace(uint32_t ressource, uint32_t place) {
  auto& p = PortsCommandesCours();
  if (!p.CoursDeLaRessource) return {};
  const TypeDomaineHebdomadaire semaines = ParametresTraitement().DomaineTraitement(true);
  std::vector<uint32_t> retenus;
  for (uint32_t c : p.CoursDeLaRessource(ressource)) {
    TypeCoursXi x{};
    // Fathers are dropped here; CoursAvecPeres later brings back the father of each son retained.
    if (!TCours::Lire(c, x) || TCours::EstPere(c)) continue;
    const bool nonPlace = x.etat == uint8_t(TypeEtatCours::EnEchec) || x.etat == uint8_t(TypeEtatCours::APoser);
    if (nonPlace && CoursPossibleALaPlace(c, place, semaines)) retenus.push_back(c);
  }
  return retenus;
}

void ListerCoursNonPlacesALaPlace(uint32_t ressource, uint32_t place) {
  auto& p = PortsCommandesCours();
  // Tested after the filter, so a resource with unplaced courses still gets the message when none
  // fits this place.
  const std::vector<uint32_t> cours = CoursAvecPeres(CoursNonPlacesPossiblesALaPlace(ressource, place));
  if (cours.empty()) {
    if (p.Informer) p.Informer(EcrCoursAucunNonPlaceALaPlace.Texte());
    return;
  }
  const std::string libelle = p.LibelleRessource ? p.LibelleRessource(ressource) : std::string();
  ListerCoursDansSelection(cours, CleNonPlacesALaPlace.Texte() + " " + libelle);
}

void InstallerCoursNonPlacesDesGrilles() {
  PortZoom().CoursNonPlacesALaPlace = ListerCoursNonPlacesALaPlace;
  // The ports are copied, changed and installed again whole, so the members not named here keep
  // their current values.
  TypePortsGrilleCours grilles = PortsGrilleCours();
  grilles.AfficherCoursNonPlacesRessource = ListerCoursNonPlacesRessource;
  grilles.PreparerMenuBlocs = ActualiserEntreesDesBlocs;
  InstallerPortsGrilleCours(std::move(grilles));
}

}  // namespace vt
