#pragma once
// The mail and internet settings kept in the user's settings: read from the
// program's key, else from its older key, else with the platform's proxy
// (the http_proxy value); written to the program's key. The SMS gateway's
// address goes with them, kept under the SMS key. The passwords are
// stored scrambled, and the settings file is made readable by its user only
// once it holds one.

#include <string>

#include "foundation/services/ParametresInternet.h"
#include "foundation/text/Textes.h"
#include "messaging/rules/PasserelleSMS.h"

namespace vt {

VT_TEXTE(ParametresCourrier_RS_CompleterParametres, "Veuillez compléter vos paramètres de connexion.")

class TRegistre;

class TDemandeParametresInternet {
 public:
  TDemandeParametresInternet() = delete;
  static constexpr const char* Cle = "Software/Quarlo/Parametres SMTP";
  static constexpr const char* AncienneCle = "Software/Quarlo/Internet";
  // The value of the support address, under the program's key.
  static constexpr const char* ValeurAdresseAssistance = "AdresseAssistance";

  static void Lire(TypeParametresInternet& parametres);
  static bool Ecrire(const TypeParametresInternet& parametres);
  // Lire; when incomplete, Saisir; when validated, Ecrire.
  static void Demander(TypeParametresInternet& parametres);
  // The form shown modally on the record; true and the record replaced when
  // validated.
  static bool Saisir(TypeParametresInternet& parametres);

  // The proxy of an http_proxy value ("http://host:3128/", "host:3128",
  // "host" for port 80); false when there is none.
  static bool LireProxyPlateforme(const char* valeur, std::string& nom, uint16_t& port);

  // The support address; empty until set.
  static std::string AdresseAssistance();
  static void DefinirAdresseAssistance(const std::string& adresse);
  // The user's wish to confirm a mail without subject, and to close a
  // message form after sending.
  static bool ConfirmerEnvoiSansObjet();
  static void DefinirConfirmerEnvoiSansObjet(bool valeur);
  static bool FermerFenetreApresEnvoi();
  static void DefinirFermerFenetreApresEnvoi(bool valeur);
};

// The gateway settings of the key "Software/Quarlo/SMS": the address (which
// the internet settings' form enters), the three constants shared with the
// gateway, the customer number and the two invoice pages; the defaults for
// what is not written.
TParametresPasserelleSMS LireParametresSMS();
bool EcrireParametresSMS(const TParametresPasserelleSMS& parametres);

// The settings command of the main window: read, show the form, write when
// validated; true when validated.
bool SaisirParametresInternet();

}  // namespace vt
