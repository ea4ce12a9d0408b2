#include "screens/courses/actions/NombreSemainesEditeur.h"

#include <vector>

#include "domain/acces/AccesCours.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {
constexpr int32_t ValeurDeLEditeur = 999;
}

bool AppliquerNombreSemainesEditeur(uint32_t cours, int32_t nombreSemaines, const TQLSkinCustomDomaine* editeur) {
  int32_t n = nombreSemaines;
  if (n == ValeurDeLEditeur) n = editeur ? editeur->Valeur() : 0;
  if (n <= 0) return false;
  // The editor bounds the value only while it edits one (one course in the
  // sheet); a negative bound is no bound.
  if (editeur && editeur->EditionValeur()) {
    const int32_t minimum = editeur->ValeurMinimale(), maximum = editeur->ValeurMaximale();
    if ((minimum >= 0 && n < minimum) || (maximum >= 0 && n > maximum)) return false;
  }
  auto& port = PortSaisieDomaines();
  TypeParametresModificationDomaines p;
  p.ANouvNbSeances = n;
  p.APeriodeAffichage = DomainePlein;
  p.AEtatsOuLeVerrouillageEstActifEnMono = port.EtatsVerrouilles ? port.EtatsVerrouilles(true) : uint8_t(0);
  p.APlacementSurJourFerie = AppelerPort(port.PlacementSurJourFerie);
  p.APlaceFutur = port.PlaceFuture ? port.PlaceFuture() : AppelerPort(port.NombrePlaces);
  return AppelerPort(port.ModifierDomaines, std::vector<uint32_t>{cours}, p) > 0;
}

void InstallerNombreSemainesEditeur() {
  TypePortAccesCours acces = PortAccesCours();
  acces.ModifierNombreSemainesAffiche = [](uint32_t cours, int32_t nombreSemaines) {
    const TBarreDomaines* barre = BarreDomainesPrincipale();
    return AppliquerNombreSemainesEditeur(cours, nombreSemaines,
                                          barre ? barre->EditeurDuGenre(GenreEditeurPotentiel) : nullptr);
  };
  InstallerPortAccesCours(std::move(acces));
}

}  // namespace vt
