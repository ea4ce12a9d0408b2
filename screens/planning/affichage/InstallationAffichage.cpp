#include "screens/planning/affichage/InstallationAffichage.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/affichage/OrdreAffichage.h"

namespace vt {

void InstallerAffichagePlanning() {
  TypeSectionParametres& section = PortsFluxParametresUtilisateur().ChoixAffichagePlanning;
  section.Lire = [](TStream& flux, const TypeVersion& version) { return LireOrdreAffichage(flux, version); };
  section.Ecrire = [](TStream& flux) { EcrireOrdreAffichage(flux); };
  section.Defaut = [] { OrdreAffichageParDefaut(); };
  InstallerChoixAffichage();
  // The stored preference keeps whether sessions are numbered, not how:
  // the first way stands for any.
  TPortsChoixAffichage& p = PortsChoixAffichage();
  p.NumeroOrdreSeance = [] { return uint8_t(ParametresUtilisateur().NumeroOrdreSeance() ? 1 : 0); };
  p.ChangerNumeroOrdreSeance = [](uint8_t mode) { ParametresUtilisateur().DefinirNumeroOrdreSeance(mode != 0); };
}

}  // namespace vt
