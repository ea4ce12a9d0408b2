#pragma once
// "Paramètres de connexion": the sender, the outgoing mail server with its
// optional authentication and the check of its certificate (which the
// planner may turn off for this server alone), the proxy, and the SMS
// gateway's address; "Tester les paramètres" opens a session on the server
// and gives it the sender.

#include <functional>
#include <string>

#include "foundation/services/ParametresInternet.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace vt {

class TClientSmtp;
class TQLbsSkinEdit;
class TQLbsSkinPasswordEdit;
class TQLbsSkinButton;

VT_TEXTE(FicheParametresInternet_RS_Titre, "Paramètres de connexion")
VT_TEXTE(FicheParametresInternet_RS_InformationsUtilisateur, "Informations utilisateur")
VT_TEXTE(FicheParametresInternet_RS_Nom, "Nom :")
VT_TEXTE(FicheParametresInternet_RS_AdresseMessagerie, "Adresse de messagerie :")
VT_TEXTE(FicheParametresInternet_RS_AdresseReponse, "Adresse de réponse :")
VT_TEXTE(FicheParametresInternet_RS_Serveur, "Serveur de messagerie pour le courrier sortant")
VT_TEXTE(FicheParametresInternet_RS_Smtp, "Courrier sortant (SMTP) :")
VT_TEXTE(FicheParametresInternet_RS_PortSmtp, "Numéro de port du courrier sortant (SMTP) :")
VT_TEXTE(FicheParametresInternet_RS_Authentification, "Mon serveur requiert une authentification")
VT_TEXTE(FicheParametresInternet_RS_NomCompte, "Nom de compte :")
VT_TEXTE(FicheParametresInternet_RS_MotDePasse, "Mot de passe :")
VT_TEXTE(FicheParametresInternet_RS_ServeurProxy, "Serveur proxy")
VT_TEXTE(FicheParametresInternet_RS_UtiliserProxy, "Utiliser un serveur proxy pour accéder à Internet")
VT_TEXTE(FicheParametresInternet_RS_AdresseProxy, "Adresse :")
VT_TEXTE(FicheParametresInternet_RS_PortProxy, "Port :")
VT_TEXTE(FicheParametresInternet_RS_Certificat,
         "Le certificat du serveur est vérifié avec les certificats du système et le nom du serveur.")
VT_TEXTE(FicheParametresInternet_RS_NePasVerifier, "Ne pas vérifier le certificat de ce serveur (déconseillé)")
VT_TEXTE(FicheParametresInternet_RS_PasserelleSMS, "Passerelle SMS")
VT_TEXTE(FicheParametresInternet_RS_AdressePasserelleSMS, "Adresse de la passerelle :")
VT_TEXTE(FicheParametresInternet_RS_Tester, "Tester les paramètres")
VT_TEXTE(FicheParametresInternet_RS_Valider, "Valider")
VT_TEXTE(FicheParametresInternet_RS_Annuler, "Annuler")
VT_TEXTE(FicheParametresInternet_RS_ServeurManquant,
         "Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie.")
VT_TEXTE(FicheParametresInternet_RS_NomManquant, "Vous devez spécifier le nom de l'expéditeur.")
VT_TEXTE(FicheParametresInternet_RS_AdresseManquante, "Vous devez spécifier l'adresse électronique de l'expéditeur.")
VT_TEXTE(FicheParametresInternet_RS_ProxyManquant, "Vous devez spécifier le nom ou l'adresse IP du serveur proxy.")
VT_TEXTE(FicheParametresInternet_RS_IdentifiantManquant,
         "Vous devez spécifier un identifiant pour la connexion au serveur de messagerie.")
VT_TEXTE(FicheParametresInternet_RS_PortIncorrect, "Le numéro de port doit être un nombre de 1 à 65535.")
VT_TEXTE(FicheParametresInternet_RS_TestReussi, "La connexion avec le serveur SMTP a pu être établie correctement.")
VT_TEXTE(FicheParametresInternet_RS_TestEchoue_S, "La connexion avec le serveur SMTP a échoué (%s).")

class TFicheParametresInternet : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParametresInternet(QWidget* parent = nullptr);

  void Charger(const TypeParametresInternet& parametres);
  void Lire(TypeParametresInternet& parametres) const;
  // The first missing field gets the focus and its message; true when valid.
  bool Verifier();
  bool Valide() const { return valide_; }

  // What a test sets on the client of "Tester les paramètres".
  static void InstallerPreparationTest(std::function<void(TClientSmtp&)> preparer);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Tester();
  void ActiverAuthentification();
  void ActiverProxy();
  // The box ticked only while the server typed is the one exempted.
  void ActualiserExemption();
  QGroupBox* Groupe(const TChaineRessource& titre);
  TQLbsSkinEdit *editName_, *editEmail_, *editReplyTo_, *editSmtp_, *editPortSmtp_, *editNomCompte_,
      *editAdresseProxy_, *editPortProxy_;
  TQLbsSkinPasswordEdit* editMotDePasse_;
  QCheckBox *authentification_, *proxy_, *nonVerifie_;
  TQLbsSkinEdit* editPasserelleSMS_;
  QWidget *panelAuthentification_, *panelProxy_;
  TQLbsSkinButton *tester_, *valider_, *annuler_;
  bool valide_ = false;
  // The server the check of the certificate was turned off for; empty when
  // it is on.
  std::string serveurExempte_;
};

}  // namespace vt
