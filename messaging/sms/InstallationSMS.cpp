#include "messaging/sms/InstallationSMS.h"

#include "base/creation/TraitementApresLecture.h"
#include "messaging/mail/ParametresCourrier.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/sms/ArchiveSMSEnvoyes.h"
#include "messaging/sms/FicheEditionEtEnvoiSMS.h"
#include "messaging/sms/FichesSMSType.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt {

namespace {
constexpr const char* CleSMS = "Software/Quarlo/SMS";
}  // namespace

TParametresPasserelleSMS LireParametresSMS() {
  TParametresPasserelleSMS p;
  TRegistre registre;
  p.Adresse = registre.LireChaine(CleSMS, "Passerelle", p.Adresse);
  p.CleDepart = uint16_t(registre.LireNombre(CleSMS, "CleDepart", p.CleDepart));
  p.Multiplicateur = uint16_t(registre.LireNombre(CleSMS, "Multiplicateur", p.Multiplicateur));
  p.Additif = uint16_t(registre.LireNombre(CleSMS, "Additif", p.Additif));
  p.NumeroClient = registre.LireNombre(CleSMS, "NumeroClient", p.NumeroClient);
  p.AdresseFactures = registre.LireChaine(CleSMS, "Factures", p.AdresseFactures);
  p.AdresseFacturesSecours = registre.LireChaine(CleSMS, "FacturesSecours", p.AdresseFacturesSecours);
  return p;
}

bool EcrireParametresSMS(const TParametresPasserelleSMS& p) {
  TRegistre registre;
  return registre.EcrireChaine(CleSMS, "Passerelle", p.Adresse) &&
         registre.EcrireNombre(CleSMS, "CleDepart", p.CleDepart) &&
         registre.EcrireNombre(CleSMS, "Multiplicateur", p.Multiplicateur) &&
         registre.EcrireNombre(CleSMS, "Additif", p.Additif) &&
         registre.EcrireNombre(CleSMS, "NumeroClient", p.NumeroClient) &&
         registre.EcrireChaine(CleSMS, "Factures", p.AdresseFactures) &&
         registre.EcrireChaine(CleSMS, "FacturesSecours", p.AdresseFacturesSecours);
}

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
  documents = [avant = std::move(documents)](TSupNetBase& base) {
    if (avant) avant(base);
    CreerModeleSMSExemple();
  };
}

}  // namespace vt
