/*
 * Wires the SMS screens into the program by filling the ports of the gateway, merge and course
 * sheet layers, then registers the frames of the model and archive displays.
 */
#include "messaging/sms/InstallationSMS.h"

#include "base/creation/TraitementApresLecture.h"
#include "messaging/mail/ParametresCourrier.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/sms/ArchiveSMSEnvoyes.h"
#include "messaging/sms/FicheEditionEtEnvoiSMS.h"
#include "messaging/sms/FichesSMSType.h"
#include "screens/courses/fiche/FenetreFicheCours.h"

namespace vt {

void InstallerEcransSMS() {
  InstallerPortsPasserelleSMS(
      {LireParametresSMS, [](TypeParametresInternet& p) { TDemandeParametresInternet::Lire(p); }});
  PortPublipostage().OuvrirFicheSMS = [](TInfosPublipostage& infos) { return OuvrirFicheSMS(infos); };
  PortMessagesFicheCours().SMS = OuvrirSMSFicheCours;
  InstallerEcransSMSType();
  InstallerEcransArchiveSMS();
  // Each base opened without SMS model gets the example, after the
  // documents the other layers create.
  auto& documents = PortsTraitementApresLecture().CreerDocumentsParDefaut;
  // The hook already installed is moved into the new one and runs first; it may be empty, hence
  // the test. Calling this function again would wrap the hook once more.
  documents = [avant = std::move(documents)](TSupNetBase& base) {
    if (avant) avant(base);
    CreerModeleSMSExemple();
  };
}

}  // namespace vt
