#include "screens/planning/occupation/ReglagesOccupation.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/serialisation/Flux.h"

namespace vt {

VT_INSTANCE_STATIQUE(PlacesNonComptabilisees, TypePlacesNonComptabilisees)

bool PlaceNonComptabilisee(const TypePlacesNonComptabilisees& places, uint32_t place) {
  return place < places.size() && places[place] != 0;
}

void MarquerPlaceNonComptabilisee(TypePlacesNonComptabilisees& places, uint32_t place, bool nonComptee) {
  if (place < places.size()) places[place] = nonComptee ? 1 : 0;
}

TypeReglagesOccupation ReglagesOccupationCourants() {
  const TParametresUtilisateur& p = ParametresUtilisateur();
  TypeReglagesOccupation r;
  r.enTaux = p.ModeTauxOccupation() == 0;
  r.dureeBrute = p.ModeTauxOccupation() == 2;
  r.totale = p.ModeOccupation();
  r.joursFeries = p.OccupationJoursFeries();
  r.coursNonPlaces = p.OccupationCoursNonPlaces();
  r.coursExtraits = p.OccupationCoursExtraits();
  r.semaines = p.SemainesSelectionnees();
  return r;
}

void DefinirAffichageOccupation(bool enTaux, bool dureeBrute) {
  ParametresUtilisateur().DefinirModeTauxOccupation(dureeBrute ? 2 : enTaux ? 0 : 1);
}

void DefinirOccupationTotale(bool totale) { ParametresUtilisateur().DefinirModeOccupation(totale); }

bool LirePlacesNonComptabilisees(TStream& flux) {
  TypePlacesNonComptabilisees& places = PlacesNonComptabilisees();
  places.fill(0);
  uint32_t taille = 0;
  if (flux.Read(&taille, 4) != 4) return false;
  const int64_t reste = flux.Size() - flux.Position();
  if (int64_t(taille) > reste) return false;
  if (taille != TaillePlacesNonComptabilisees) {
    flux.Seek(taille, TOrigineFlux::Courant);
    return false;
  }
  return flux.Read(places.data(), taille) == int64_t(taille);
}

void EcrirePlacesNonComptabilisees(TStream& flux) {
  const uint32_t taille = TaillePlacesNonComptabilisees;
  flux.Write(&taille, 4);
  flux.Write(PlacesNonComptabilisees().data(), taille);
}

void InstallerReglagesOccupation() {
  TypeSectionParametres& section = PortsFluxParametresUtilisateur().TauxOccupation;
  section.Lire = [](TStream& flux, const TypeVersion&) { return LirePlacesNonComptabilisees(flux); };
  section.Ecrire = [](TStream& flux) { EcrirePlacesNonComptabilisees(flux); };
  section.Defaut = [] { PlacesNonComptabilisees().fill(0); };
}

}  // namespace vt
