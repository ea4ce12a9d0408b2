/*
 * Gives the placement port its solver side: the courses in the way at a place, and the weeks the
 * sons of a mobile family may still take. The first answer filters the occupants found by the
 * solver down to the weeks asked; the second rewrites changed sons through the port's Ecrire.
 * Installation also hooks the reset of kept evaluation data to the processing after a base read.
 */
#include "solver/ports/PortPlacementSolveur.h"

#include "base/creation/TraitementApresLecture.h"
#include "base/temps/Grille.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/GardeCalcul.h"
#include "foundation/text/TypesValeurs.h"
#include "solver/engine/Evaluateur.h"
#include "solver/engine/CoursGardes.h"
#include "domain/placement/RelationsParRessource.h"

namespace vt {

using D = TypeDomaineHebdomadaire;

TypeCoursGenants CoursGenantsALaPlace(uint32_t cours, uint32_t place, const D& semaines) {
  TypeCoursGenants genants;
  const uint32_t places = NombrePlaces(), parJour = PlacesParJour();
  if (!TCours::Existe(cours) || parJour == 0 || place >= places) return genants;
  TGardeCalcul garde;
  TypeNumerosEtDomaines occupants;
  OccupantsDeLaPlace(cours, int32_t(place), int32_t(places), int32_t(parJour), occupants);
  for (int32_t i = 0; i < occupants.nombre; ++i) {
    const TypeNumeroEtDomaine& o = occupants.elements[std::size_t(i)];
    // An occupant on weeks 3 to 8, asked about weeks 5 to 10, is reported with 5 to 8.
    const uint64_t communes = o.domaine.Semaines() & semaines.Semaines() & D::MasqueSemaines;
    if (o.numero != 0 && communes != 0) genants.emplace_back(o.numero, D::DepuisEntier64(communes));
  }
  return genants;
}

void ActualiserPotentielsFils(uint32_t cours) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c) || !c.coursMobile) return;
  const uint32_t pere = Parente(c) == TypeParenteCours::CoursFils ? TCours::NumeroPere(cours) : cours;
  TypeCoursXi p;
  if (!pere || !TCours::Lire(pere, p)) return;
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  // This union must be complete before the second loop, since each son's weeks depend on what its
  // brothers hold.
  uint64_t prises = 0;
  for (uint32_t f : fils) {
    TypeCoursXi x;
    if (TCours::Lire(f, x) && EstPlace(x.etat)) prises |= x.domaineCours.semaines.Semaines();
  }
  // Father's potential 1 to 10, sons placed on 1 to 3 and 4 to 5: 6 to 10 stay free, so the first
  // son gets 1 to 3 plus 6 to 10.
  const uint64_t libres = p.domainePotentiel.semaines.Semaines() & ~prises & D::MasqueSemaines;
  const auto& ecrire = PortPlacement().Ecrire;
  for (uint32_t f : fils) {
    TypeCoursXi x;
    if (!TCours::Lire(f, x)) continue;
    const D potentiel = D::DepuisEntier64((x.domaineCours.semaines.Semaines() | libres) & D::MasqueSemaines);
    if (potentiel == x.domainePotentiel.semaines || !ecrire) continue;
    x.domainePotentiel.semaines = potentiel;
    ecrire(f, x);
  }
}

void InstallerPortPlacementSolveur() {
  // Starting from a copy keeps the port's other entries, Ecrire among them.
  TypePortPlacement port = PortPlacement();
  port.CoursGenants = CoursGenantsALaPlace;
  port.AjusterFamilleMobile = ActualiserPotentielsFils;
  InstallerPortPlacement(std::move(port));
  // What the evaluations keep of one base would answer for the numbers of
  // the next one read.
  PortsTraitementApresLecture().ReinitialiserPlacement = [](TSupNetBase&) {
    TRelationsParRessource::Instance().Reinitialiser();
    TCoursGardes::Instance().Reinitialiser();
  };
}

}  // namespace vt
