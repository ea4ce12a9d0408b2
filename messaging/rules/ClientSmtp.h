#pragma once
// The program's only SMTP client, over libcurl: one easy handle per client,
// whose connection stays open between the requests of one session. Every
// request runs off the screens' thread (ExecuterEchangeReseau: a wait window
// with an interrupt button past a moment, and a time limit), and answers nil
// (success) or an error ready to be shown, with the server's last reply
// appended.
//
// Transport: port 465 speaks TLS from the start; any other port asks for
// STARTTLS when the server offers it. With authentication TLS is required and
// the server's certificate verified, so that no password travels in clear;
// a relay without authentication is used over STARTTLS when it offers it,
// in clear otherwise. The certificate is verified against the system's
// authorities and the server's name, but for the one server the planner
// named in the mail settings (VerifierCertificat false).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"
#include "foundation/services/ParametresInternet.h"

namespace vt {

VT_TEXTE(ClientSmtp_RS_ConnexionImpossible_S, "Connexion au serveur \"%s\" impossible.")
VT_TEXTE(ClientSmtp_RS_ExpediteurRejete_S, "Le serveur a rejeté le nom d'utilisateur \"%s\".")
VT_TEXTE(ClientSmtp_RS_SansDestinataire, "Impossible d'envoyer un courrier électronique sans destinataire.")
VT_TEXTE(ClientSmtp_RS_NonDelivre_S, "Le courrier électronique n'a pas pu être délivré à %s.")
VT_TEXTE(ClientSmtp_RS_NonDelivrePlusieurs, "Le courrier électronique n'a pas pu être délivré à :")
VT_TEXTE(ClientSmtp_RS_ReinitialisationRejetee_S, "Le serveur %s a rejeté la demande de réinitialisation.")
VT_TEXTE(ClientSmtp_RS_DeconnexionIncorrecte_S,
         "La déconnexion du serveur \"%s\" ne s'est pas passée correctement.")
VT_TEXTE(ClientSmtp_RS_MessageServeur, "Message du serveur :")
VT_TEXTE(ClientSmtp_RS_ConfirmationTitre, "Message interne : confirmation d'envoi d'un courrier électronique")
VT_TEXTE(ClientSmtp_RS_Confirmation_S,
         "Veuillez confirmer ou annuler l'envoi d'un courrier électronique à %s (hors du domaine ")
VT_TEXTE(ClientSmtp_RS_AdresseInvalide_S, "Adresse électronique incorrecte : \"%s\".")
VT_TEXTE(ClientSmtp_RS_CertificatRefuse,
         "Le certificat du serveur n'a pas pu être vérifié (certificat inconnu, expiré ou d'un autre serveur). "
         "Si ce serveur est sûr, sa vérification peut être désactivée dans les paramètres de connexion.")
VT_TEXTE(ClientSmtp_RS_EchangeEnCours, "Échange avec le serveur de messagerie en cours...")

// An address that may go into MAIL FROM or RCPT TO: not empty, with an "@",
// without control characters, blanks, "<" or ">".
bool AdresseElectroniqueValide(const std::string& adresse);
// The address between "<" and ">" of a text such as "\"Name\" <a@b.c>", else
// the text trimmed.
std::string AdresseDe(const std::string& texte);

class TClientSmtp {
 public:
  // The maker's own mail domain word: an address belongs to the domain when
  // it holds "@", the word and "." in a row.
  static constexpr const char* DomaineInterne = "quarlo";

  TClientSmtp();
  ~TClientSmtp();
  TClientSmtp(const TClientSmtp&) = delete;
  TClientSmtp& operator=(const TClientSmtp&) = delete;

  // ---- What the requests use (the names of the settings) ----
  std::string Host;
  std::string Port = "25";
  std::string FromName;    // "\"Name\" <address>"
  std::string HdrReplyTo;  // the reply address, written by the mail into its headers
  bool AvecAuthentification = false;
  std::string Username;
  std::string Password;  // never traced, logged or shown
  std::vector<std::string> RcptName;
  std::string MailMessage;  // lines ended by CR LF, already encoded
  // The last reply read from the server, or the failure's text.
  std::string ErrorMessage;
  // Seconds a request may wait without any byte moving.
  int32_t Timeout = 15;
  // The certificate authorities trusted when the certificate is verified;
  // empty for the system's.
  std::string FichierAutorites;
  // False only for the server the planner named in the settings.
  bool VerifierCertificat = true;

  void Parametrer(const TypeParametresInternet& parametres);
  IPtr<IResultat> Connecter();
  IPtr<IResultat> VerifierExpediteur();
  IPtr<IResultat> Envoyer();
  IPtr<IResultat> Reinitialiser();
  IPtr<IResultat> Deconnecter();
  IPtr<IResultat> Tester();

  bool Connecte() const noexcept { return connecte_; }
  bool ReinitialisationRequise() const noexcept { return reinitialisationRequise_; }

  // The next line of a message text from a position: up to the next CR LF
  // (the position moves past it), or the next 998 characters when that pair
  // lies further (the position moves by 998). False at the end.
  static bool LigneSuivante(const std::string& texte, size_t& position, std::string& ligne);

 private:
  struct TEtat;
  enum class TRequete { Commande, Envoi };
  // Runs one transfer; true on success. ErrorMessage is set on failure.
  bool Executer(TRequete requete, const std::string& commande);
  IPtr<IResultat> ErreurAvecServeur(const std::string& texte) const;
  bool DansDomaineInterne(const std::string& adresse) const;

  std::unique_ptr<TEtat> etat_;
  IPtr<IResultat> erreurEnAttente_;
  bool reinitialisationRequise_ = false;
  bool connecte_ = false;
};

}  // namespace vt
