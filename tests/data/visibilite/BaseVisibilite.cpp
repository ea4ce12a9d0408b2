/*
 * Builds the users file, the base tables and the visibility stores for each test, then takes them
 * down; the users come up before the base and are the last thing ended.
 */
#include "tests/data/visibilite/BaseVisibilite.h"

namespace vt::essai {

Visibilite::Visibilite() = default;
Visibilite::~Visibilite() = default;

void Visibilite::SetUp() {
  profil_ = DemarrerUtilisateursParDefaut("SPR");
  profs_ = Groupe("Profs");
  direction_ = Groupe("Direction");
  prof_ = Utilisateur("PROF", profs_);
  admin_ = Utilisateur("ADMIN", direction_);
  BaseFamilles::SetUp();
  ReinitialiserParametresUtilisateur();
}

void Visibilite::EnregistrerAutresTables() {
  BaseFamilles::EnregistrerAutresTables();
  InstallerVisibilites();
}

void Visibilite::TearDown() {
  // Empty values replace the ports and screen states, so that callbacks installed by one test do
  // not serve the next.
  InstallerVisibiliteInitialeEleve({});
  InstallerPortListeCourante({});
  PortsFluxParametresUtilisateur() = {};
  EtatsEcransParametres() = {};
  BaseFamilles::TearDown();
  DetruirePreferencesVisibilite();
  DetruireVisibilitesMatieres();
  DetruireVisibiliteRessource();
  ReinitialiserParametresUtilisateur();
  TerminerUtilisateurs();
}

}  // namespace vt::essai
