/*
 * Stores and reloads the connection settings through TRegistre and runs the form that edits them.
 * Lire tries LireProgramme, then LireAncienne, then the environment, and each attempt starts from
 * a fresh record so that a half-read one leaves no trace. Ecrire writes only the newer layout, so
 * settings found under the older key move to the newer one the first time they are saved.
 * Brouiller and Debrouiller must stay the inverse of each other, since both layouts hold passwords
 * in that form.
 */
#include "messaging/mail/ParametresCourrier.h"

#include <QFile>

#include <cstdlib>

#include "foundation/text/Cryptage.h"
#include "messaging/mail/FicheParametresInternet.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt {

namespace {

constexpr const char* CleSMS = "Software/Quarlo/SMS";

// A password as stored: the scrambler's 4-byte key, then the text.
std::string Brouiller(const std::string& secret) {
  // Four bytes more than the text: "abc" takes 7 bytes and an empty password takes 4, so even an
  // empty one leaves a value to store.
  std::string octets(secret.size() + 4, '\0');
  CrypterChaine(secret, octets.data(), octets.size());
  return octets;
}

// Up to 4 bytes there is at most a key and no text, so the password is empty; this also covers the
// 4 bytes stored for an empty password.
std::string Debrouiller(const std::string& octets) {
  if (octets.size() <= 4) return {};
  return DecrypterChaine(octets.data(), octets.size());
}

// Success depends on the MotDePasse value and not on the key alone. DefinirAdresseAssistance
// writes under the same key, so the key can exist before any settings were saved; Ecrire writes
// MotDePasse even for an empty password, which makes its presence the sign of saved settings. On
// false, p may already be partly filled and the caller must discard it.
bool LireProgramme(TRegistre& r, TypeParametresInternet& p) {
  const std::string cle = TDemandeParametresInternet::Cle;
  if (!r.CleExiste(cle)) return false;
  p.parametresValides = true;
  p.serveurSmtp = r.LireChaine(cle, "NomServeur");
  p.portSmtp = uint16_t(r.LireNombre(cle, "PortIpServeur", 25));
  p.nomExpediteur = r.LireChaine(cle, "NomExpediteur");
  p.adresseExpediteur = r.LireChaine(cle, "AdresseExpediteur");
  p.adresseReponse = r.LireChaine(cle, "AdresseReponse");
  p.authentificationRequise = r.LireNombre(cle, "AvecAuthentification", 0) != 0;
  p.compteSmtp = r.LireChaine(cle, "Identifiant");
  const std::optional<std::string> motDePasse = r.LireOctets(cle, "MotDePasse");
  if (motDePasse) p.motDePasseSmtp = Debrouiller(*motDePasse);
  p.utiliserProxy = r.LireNombre(cle, "UtiliserProxy", 0) != 0;
  p.adresseProxy = r.LireChaine(cle, "NomProxy");
  p.portProxy = uint16_t(r.LireNombre(cle, "PortIpProxy", 8080));
  p.authentificationProxy = r.LireNombre(cle, "AvecAuthentificationProxy", 0) != 0;
  p.utilisateurProxy = r.LireChaine(cle, "IdentifiantProxy");
  if (const auto proxy = r.LireOctets(cle, "MotDePasseProxy")) p.motDePasseProxy = Debrouiller(*proxy);
  p.serveurNonVerifie = r.LireChaine(cle, "ServeurNonVerifie");
  return motDePasse.has_value();
}

// Accepts an even number of digits, with capital letters only: "0A" passes, "0a" and "ABC" do not.
// Empty text passes, which stands for no password.
bool EstHexa(const std::string& t) {
  if (t.size() % 2) return false;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// Same contract as LireProgramme: on false, p may be partly filled. This layout keeps the ports as
// text and the password as hexadecimal text, and nothing is read from it for the proxy's account
// or for the server exempted from the check.
bool LireAncienne(TRegistre& r, TypeParametresInternet& p) {
  const std::string cle = TDemandeParametresInternet::AncienneCle;
  if (!r.CleExiste(cle)) return false;
  p.parametresValides = true;
  p.serveurSmtp = r.LireChaine(cle, "SMTP");
  // The default 25 serves when the value is absent; text that does not start with a number gives 0
  // through atoi.
  p.portSmtp = uint16_t(std::atoi(r.LireChaine(cle, "PortSMTP", "25").c_str()));
  p.nomExpediteur = r.LireChaine(cle, "Name");
  p.adresseExpediteur = r.LireChaine(cle, "Email");
  p.adresseReponse = r.LireChaine(cle, "ReplyTo");
  p.authentificationRequise = r.LireNombre(cle, "UtiliserAuthentificationSMTP", 0) != 0;
  p.compteSmtp = r.LireChaine(cle, "StockageParametresInternet");
  p.utiliserProxy = r.LireNombre(cle, "UtiliserProxy", 0) != 0;
  p.adresseProxy = r.LireChaine(cle, "ServeurProxy");
  p.portProxy = uint16_t(std::atoi(r.LireChaine(cle, "PortProxy", "8080").c_str()));
  const std::string hexa = r.LireChaine(cle, "MotDePasseSMTP");
  // Text that is not hexadecimal rejects the whole older record, and Lire then goes on to the
  // platform's proxy.
  if (!EstHexa(hexa)) return false;
  std::string octets(hexa.size() / 2, '\0');
  // The text holds two digits per byte, so 14 digits give 7 bytes: the 4-byte key and a
  // 3-character password. Without a password the record is still accepted.
  if (!octets.empty() && DepuisHexa(hexa, octets.data(), octets.size())) p.motDePasseSmtp = Debrouiller(octets);
  return true;
}

}  // namespace

bool TDemandeParametresInternet::LireProxyPlateforme(const char* valeur, std::string& nom, uint16_t& port) {
  if (!valeur || !*valeur) return false;
  std::string t = valeur;
  if (const auto schema = t.find("://"); schema != std::string::npos) t.erase(0, schema + 3);
  if (const auto arobase = t.rfind('@'); arobase != std::string::npos) t.erase(0, arobase + 1);
  if (const auto barre = t.find('/'); barre != std::string::npos) t.erase(barre);
  if (t.empty()) return false;
  const auto deuxPoints = t.find(':');
  nom = t.substr(0, deuxPoints);
  port = 80;
  if (deuxPoints != std::string::npos) port = uint16_t(std::atoi(t.c_str() + deuxPoints + 1));
  return !nom.empty();
}

// The gateway address lives under another key, so it is read apart and added whichever source
// supplies the rest. The caller's record is replaced as a whole.
void TDemandeParametresInternet::Lire(TypeParametresInternet& parametres) {
  TRegistre r;
  TypeParametresInternet p;
  const std::string passerelle = LireParametresSMS().Adresse;
  if (LireProgramme(r, p)) {
    parametres = p;
    parametres.passerelleSMS = passerelle;
    return;
  }
  // LireProgramme may have set fields before failing; without this reset they would mix with the
  // older settings.
  p = {};
  if (LireAncienne(r, p)) {
    parametres = p;
    parametres.passerelleSMS = passerelle;
    return;
  }
  // Nothing of the program: the platform's proxy, the settings left to fill.
  p = {};
  p.utiliserProxy = LireProxyPlateforme(std::getenv("http_proxy"), p.adresseProxy, p.portProxy);
  // A failed read of the proxy may have changed the port, so the form's starting value is set
  // here.
  if (!p.utiliserProxy) p.portProxy = 8080;
  p.passerelleSMS = passerelle;
  parametres = p;
}

// Joining with &= still attempts each write after a failure, so one refused value does not prevent
// the others; the result is true only if all succeeded.
bool TDemandeParametresInternet::Ecrire(const TypeParametresInternet& p) {
  TRegistre r;
  const std::string cle = Cle;
  bool ok = r.EcrireChaine(cle, "NomServeur", p.serveurSmtp);
  ok &= r.EcrireNombre(cle, "PortIpServeur", p.portSmtp);
  ok &= r.EcrireChaine(cle, "NomExpediteur", p.nomExpediteur);
  ok &= r.EcrireChaine(cle, "AdresseExpediteur", p.adresseExpediteur);
  ok &= r.EcrireChaine(cle, "AdresseReponse", p.adresseReponse);
  ok &= r.EcrireNombre(cle, "AvecAuthentification", p.authentificationRequise ? 1 : 0);
  ok &= r.EcrireChaine(cle, "Identifiant", p.compteSmtp);
  // Written even when the password is empty: without this value LireProgramme would treat the
  // settings as never saved.
  ok &= r.EcrireOctets(cle, "MotDePasse", Brouiller(p.motDePasseSmtp));
  ok &= r.EcrireNombre(cle, "UtiliserProxy", p.utiliserProxy ? 1 : 0);
  ok &= r.EcrireChaine(cle, "NomProxy", p.adresseProxy);
  ok &= r.EcrireNombre(cle, "PortIpProxy", p.portProxy);
  ok &= r.EcrireNombre(cle, "AvecAuthentificationProxy", p.authentificationProxy ? 1 : 0);
  ok &= r.EcrireChaine(cle, "IdentifiantProxy", p.utilisateurProxy);
  ok &= r.EcrireOctets(cle, "MotDePasseProxy", Brouiller(p.motDePasseProxy));
  ok &= r.EcrireChaine(cle, "ServeurNonVerifie", p.serveurNonVerifie);
  // The gateway record is read back first so that changing the address keeps its constants,
  // customer number and invoice pages; an unchanged address writes nothing.
  TParametresPasserelleSMS sms = LireParametresSMS();
  if (sms.Adresse != p.passerelleSMS) {
    sms.Adresse = p.passerelleSMS;
    ok &= EcrireParametresSMS(sms);
  }
  // Scrambling keeps a password out of plain sight, not out of reach: the
  // file that holds one is the user's alone.
  if (!p.motDePasseSmtp.empty() || !p.motDePasseProxy.empty())
    QFile::setPermissions(QString::fromStdString(r.FichierUtilisateur()), QFile::ReadOwner | QFile::WriteOwner);
  return ok;
}

// Complete settings return without a form. After a cancel the caller holds the stored, incomplete
// record, so it has to check the record again before using it.
void TDemandeParametresInternet::Demander(TypeParametresInternet& parametres) {
  Lire(parametres);
  if (!ParametresInternetIncomplets(parametres)) return;
  if (Saisir(parametres)) Ecrire(parametres);
}

// On cancel the record is left as it was. Nothing is stored here; that is left to the caller.
bool TDemandeParametresInternet::Saisir(TypeParametresInternet& parametres) {
  TFicheParametresInternet fiche;
  fiche.Charger(parametres);
  if (fiche.exec() != QDialog::Accepted) return false;
  fiche.Lire(parametres);
  return true;
}

std::string TDemandeParametresInternet::AdresseAssistance() {
  return TRegistre().LireChaine(Cle, ValeurAdresseAssistance);
}

void TDemandeParametresInternet::DefinirAdresseAssistance(const std::string& adresse) {
  TRegistre().EcrireChaine(Cle, ValeurAdresseAssistance, adresse);
}

// The default 1 means the question is asked until the user turns it off; closing after sending,
// below, starts at 0 and has to be turned on.
bool TDemandeParametresInternet::ConfirmerEnvoiSansObjet() {
  return TRegistre().LireNombre("Session", "ConfirmerEnvoiSansObjet", 1) != 0;
}

void TDemandeParametresInternet::DefinirConfirmerEnvoiSansObjet(bool valeur) {
  TRegistre().EcrireNombre("Session", "ConfirmerEnvoiSansObjet", valeur ? 1 : 0);
}

bool TDemandeParametresInternet::FermerFenetreApresEnvoi() {
  return TRegistre().LireNombre("Session", "FermerFenetreApresEnvoi", 0) != 0;
}

void TDemandeParametresInternet::DefinirFermerFenetreApresEnvoi(bool valeur) {
  TRegistre().EcrireNombre("Session", "FermerFenetreApresEnvoi", valeur ? 1 : 0);
}

// A new TParametresPasserelleSMS supplies the defaults: each field is passed as the fallback for
// its own value.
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

// The && chain stops at the first failed write: the values before it are stored, those after it
// keep their former content.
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

// Opens the form even on complete settings, unlike Demander. True tells that the form was
// validated, not that the writing succeeded.
bool SaisirParametresInternet() {
  TypeParametresInternet p;
  TDemandeParametresInternet::Lire(p);
  if (!TDemandeParametresInternet::Saisir(p)) return false;
  TDemandeParametresInternet::Ecrire(p);
  return true;
}

}  // namespace vt
