#pragma once
// The program's mail settings pointed at the mail tests' server on loopback,
// whose certificate the client verifies against the test's own authority.

#include <gtest/gtest.h>

#include "messaging/mail/ParametresCourrier.h"
#include "messaging/rules/ClientSmtp.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "tests/messaging/rules/ServeurSmtpEssai.h"

namespace vt::essai {

inline void EnvoyerVersLeServeur(const ServeurSmtpPython& serveur) {
  TypeParametresInternet p;
  TDemandeParametresInternet::Lire(p);
  p.serveurSmtp = "127.0.0.1";
  p.portSmtp = serveur.Port();
  p.nomExpediteur = "Scolarité";
  p.adresseExpediteur = "scolarite@college.fr";
  ASSERT_TRUE(TDemandeParametresInternet::Ecrire(p));
  TPortsEnvoiCourriers ports = PortsEnvoiCourriers();
  ports.PreparerClient = [certificat = serveur.Certificat()](TClientSmtp& c) { c.FichierAutorites = certificat; };
  InstallerPortsEnvoiCourriers(ports);
}

}  // namespace vt::essai
