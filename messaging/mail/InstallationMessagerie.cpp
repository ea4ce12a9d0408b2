/*
 * Connects the ports of the mail and support rules to the forms and boxes that question the user.
 * InstallerMessagerie hands over the functions above it, and code working through those ports then
 * reaches the screens by way of callbacks. For a support request, TesterConnexionAssistance tries
 * the stored settings, SaisirCourrier fills a TCourrierAssistance and EnvoyerAssistance sends one.
 * Settings and remembered choices go through TDemandeParametresInternet, so no state is held here
 * between calls.
 */
#include "messaging/mail/InstallationMessagerie.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

#include "base/archives/ArchivesZip.h"
#include "foundation/services/AffichageResultat.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Format.h"
#include "messaging/mail/FicheEnvoiCourrierAssistance.h"
#include "messaging/mail/FicheEnvoiMessAlerte.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "messaging/mail/FicheParametresInternet.h"
#include "messaging/mail/ParametresCourrier.h"
#include "messaging/rules/ClientSmtp.h"
#include "messaging/rules/CourrierAssistance.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// The box state goes to coche whichever button closes the question: a "No" with the box ticked
// gives false and coche true.
bool ConfirmerAvecCase(const std::string& texte, const std::string& caseACocher, bool& coche) {
  QMessageBox boite(QMessageBox::Question, Q(EnvoiCourriers_RS_TitreCompteRendu), QString::fromStdString(texte),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  // The message box is the parent of the check box and frees it; the state has to be read before
  // boite goes out of scope.
  auto* c = new QCheckBox(QString::fromStdString(caseACocher), &boite);
  boite.setCheckBox(c);
  const bool oui = boite.exec() == QMessageBox::Yes;
  coche = c->isChecked();
  return oui;
}

bool SaisirCourrier(TCourrierAssistance& courrier) {
  // An address already in the request wins over the remembered one. The form works on the caller's
  // object, so this prefill stays in it even after a cancel.
  if (courrier.AdresseDestinataire.empty()) courrier.AdresseDestinataire = TDemandeParametresInternet::AdresseAssistance();
  TFicheEnvoiCourrierAssistance fiche(QApplication::activeWindow());
  fiche.PreparerFiche(&courrier, false);
  if (fiche.exec() != QDialog::Accepted) return false;
  // The address typed is kept for the next request.
  TDemandeParametresInternet::DefinirAdresseAssistance(courrier.AdresseDestinataire);
  return true;
}

bool EnvoyerAssistance(const TCourrierAssistance& courrier) {
  IPtr<IResultat> resultat;
  // The lambda fills resultat by reference, and the result is read as soon as Patienter returns.
  Patienter(SupEnvoiBaseAssistanceEnvoiEnCours.Texte(),
            [&] { resultat = EnvoyerCourrierAssistance(courrier, IdentiteProduit()); });
  AfficherResultat(resultat.get(), InstallationMessagerie_RS_TitreAssistance.Texte(), true);
  // A null result counts as sent, and so does a result that carries a message without being an
  // error.
  return !resultat || !resultat->EstErreur();
}

}  // namespace

// The settings are read again at each call, so a correction saved between two passes is taken into
// account. The session is tried first: its error is the one shown, and settings whose server
// answers still fail when the record is incomplete.
bool TesterConnexionAssistance() {
  TypeParametresInternet p;
  TDemandeParametresInternet::Lire(p);
  TClientSmtp client;
  client.Parametrer(p);
  IPtr<IResultat> erreur = client.Tester();
  std::string texte;
  if (erreur)
    texte = Format(FicheParametresInternet_RS_TestEchoue_S.Texte(), {erreur->Message()}) + " \r\n" +
            ParametresCourrier_RS_CompleterParametres.Texte();
  else if (ParametresInternetIncomplets(p))
    texte = ParametresCourrier_RS_CompleterParametres.Texte();
  else
    return true;
  AfficherBoiteDeDialogue(true, texte, FicheParametresInternet_RS_Titre.Texte(), true, 0, 0, 0, nullptr, BD_OK,
                          GB_Alerte);
  return false;
}

void InstallerMessagerie() {
  TPortsEnvoiCourriers envoi;
  envoi.DemanderParametres = [](TypeParametresInternet& p) { TDemandeParametresInternet::Demander(p); };
  envoi.ConfirmerAvecCase = ConfirmerAvecCase;
  envoi.ConfirmerEnvoiSansObjet = [] { return TDemandeParametresInternet::ConfirmerEnvoiSansObjet(); };
  envoi.DefinirConfirmerEnvoiSansObjet = [](bool v) { TDemandeParametresInternet::DefinirConfirmerEnvoiSansObjet(v); };
  InstallerPortsEnvoiCourriers(std::move(envoi));

  // Starts from a copy of the installed ports, so the members not set below keep what they had.
  TPortsAssistance assistance = PortsAssistanceInstalles();
  assistance.TesterConnexion = TesterConnexionAssistance;
  assistance.ParametrerConnexionInternet = SaisirParametresInternet;
  assistance.SaisirCourrier = SaisirCourrier;
  assistance.Envoyer = EnvoyerAssistance;
  InstallerPortsAssistance(std::move(assistance));

  PortMessagesFicheCours().Alerte = OuvrirAlerteFicheCours;
}

}  // namespace vt
