#include "solver/ports/PortsCalcul.h"

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"

namespace vt {

void InstallerPompeMessages(TPompeMessages pompe) { InstallerAvancerPatience(std::move(pompe)); }

void AvancerCalcul() { AvancerPatience(); }

bool IPortCalculateur::ModificationCoursPermise() {
  // With nobody logged in the program works for itself, driven by code: the
  // session's mode alone speaks then.
  return ModeConnexion() != MC_Consultation && (NumeroUtilisateurCourant() == 0 || DroitModifierCours());
}

}  // namespace vt
