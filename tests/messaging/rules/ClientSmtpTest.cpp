/*
 * Runs TClientSmtp against a scripted peer on the loopback and compares the commands that peer
 * received with the text of the result each call returns; "(rien)" is the text a successful step
 * gives. The peer takes its rules before Demarrer, and its port then goes to the client through
 * Parametrer. From there the order is Connecter, recipients and message, Envoyer, Deconnecter. The
 * first tests need no peer: they check the settings, the cutting of text into lines and the
 * address rules that the sending relies on. The hooks for the wait window and the dialog box are
 * shared by the whole process, so a test that replaces one puts the former one back.
 */
#include "messaging/rules/ClientSmtp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "PairSmtp.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/EchangeReseau.h"
#include "foundation/services/Patience.h"

namespace vt {
namespace {

using essai::TPairSmtp;
using essai::Texte;

// Points the client at the peer on the loopback. The default sender lies outside the internal
// domain, so Envoyer asks for no confirmation; the confirmation test passes its own sender to get
// the questions.
void Parametrer(TClientSmtp& c, uint16_t port, const std::string& expediteur = "scolarite@college.fr") {
  TypeParametresInternet p;
  p.serveurSmtp = "127.0.0.1";
  p.portSmtp = port;
  p.nomExpediteur = "Scolarité";
  p.adresseExpediteur = expediteur;
  c.Parametrer(p);
}

TEST(ClientSmtp, ParametrerEcritLePortEnDecimalEtLExpediteur) {
  TypeParametresInternet p;
  p.serveurSmtp = "smtp.college.fr";
  p.portSmtp = 587;
  p.nomExpediteur = "Scolarité";
  p.adresseExpediteur = "scolarite@college.fr";
  p.adresseReponse = "secretariat@college.fr";
  p.authentificationRequise = true;
  p.compteSmtp = "moi";
  p.motDePasseSmtp = "secret";
  TClientSmtp c;
  c.Parametrer(p);
  // The port is held as decimal text, and the sender as the quoted name followed by the address in
  // angle brackets. That whole form comes back in the error text for a refused sender.
  EXPECT_EQ(c.Port, "587");
  EXPECT_EQ(c.FromName, "\"Scolarité\" <scolarite@college.fr>");
  EXPECT_EQ(c.HdrReplyTo, "secretariat@college.fr");
  EXPECT_TRUE(c.AvecAuthentification);
  EXPECT_EQ(c.Username, "moi");
}

TEST(ClientSmtp, LignesCoupeesA998) {
  // The 2000 letters give 998 + 998 + 4, then "fin" gives 3. The CR LF is not counted in a length,
  // and the one that ends the text does not open an empty fifth line.
  const std::string texte = std::string(2000, 'a') + "\r\nfin\r\n";
  std::vector<size_t> longueurs;
  size_t position = 0;
  std::string ligne;
  while (TClientSmtp::LigneSuivante(texte, position, ligne)) longueurs.push_back(ligne.size());
  EXPECT_EQ(longueurs, (std::vector<size_t>{998, 998, 4, 3}));
}

// A text typed in an editor ends its lines with LF alone (or CR): each is a
// line of its own, sent with CR LF; an empty line stays.
TEST(ClientSmtp, LignesFiniesParLFOuCR) {
  // Each ending appears once: LF twice in a row (which keeps the empty line), CR alone, CR LF
  // counted as a single end, and a last LF that adds no sixth line.
  const std::string texte = "Bonjour,\n\nvoici\rvotre\r\nemploi\n";
  std::vector<std::string> lignes;
  size_t position = 0;
  std::string ligne;
  while (TClientSmtp::LigneSuivante(texte, position, ligne)) lignes.push_back(ligne);
  EXPECT_EQ(lignes, (std::vector<std::string>{"Bonjour,", "", "voici", "votre", "emploi"}));
}

TEST(ClientSmtp, AdressesRefuseesAvantRcpt) {
  // The address is written between angle brackets in RCPT TO, so a bracket or a CR LF inside it
  // would close the command early and start another one. Spaces and tabs are refused as well.
  for (const char* a : {"", "sans-arobase", "a b@c.fr", "a@b.fr>\r\nRCPT TO:<x@y.z", "<a@b.fr", "a\tb@c.fr"})
    EXPECT_FALSE(AdresseElectroniqueValide(a)) << a;
  EXPECT_TRUE(AdresseElectroniqueValide("élise.durand@college.fr"));
  // With a display name, the address is what stands between the angle brackets; without one, it is
  // the text less its outer spaces.
  EXPECT_EQ(AdresseDe("\"Durand Élise\" <elise@college.fr>"), "elise@college.fr");
  EXPECT_EQ(AdresseDe("  elise@college.fr "), "elise@college.fr");
}

// Two messages over one connection: RSET before the second only, the long
// line cut into lines of 998, QUIT at the end.
TEST(ClientSmtp, OrdreDesCommandesSurUneConnexion) {
  TPairSmtp pair;
  pair.Demarrer();
  TClientSmtp c;
  Parametrer(c, pair.Port());
  ASSERT_EQ(Texte(c.Connecter()), "(rien)");
  c.RcptName = {"elise@college.fr", "marc@college.fr"};
  // One body covers two rules: the 2000 x must travel as lines of 998, 998 and 4, and the line
  // that starts with a dot must have it doubled, since a lone dot ends the message in SMTP.
  c.MailMessage = "Subject: un\r\n\r\n" + std::string(2000, 'x') + "\r\n.point\r\n";
  EXPECT_EQ(Texte(c.Envoyer()), "(rien)");
  // A message sent leaves a reset due on the connection. This is what puts RSET before the second
  // message and not before the first.
  EXPECT_TRUE(c.ReinitialisationRequise());
  c.RcptName = {"marc@college.fr"};
  c.MailMessage = "Subject: deux\r\n\r\ncorps\nsur deux lignes\n";
  EXPECT_EQ(Texte(c.Envoyer()), "(rien)");
  EXPECT_EQ(Texte(c.Deconnecter()), "(rien)");

  std::vector<std::string> commandes;
  // Only the verb of EHLO is kept, so that the expected list does not depend on what the client
  // announces after it.
  for (const std::string& l : pair.Commandes())
    commandes.push_back(l.rfind("EHLO", 0) == 0 ? "EHLO" : l);
  // NOOP belongs to the connection, not to a message, so it appears once. Each "." is the end of a
  // DATA, and the second message has a single RCPT TO because RcptName was replaced between the
  // two.
  const std::vector<std::string> attendu = {
      "EHLO", "NOOP", "MAIL FROM:<scolarite@college.fr>", "RCPT TO:<elise@college.fr>", "RCPT TO:<marc@college.fr>",
      "DATA", ".", "RSET", "MAIL FROM:<scolarite@college.fr>", "RCPT TO:<marc@college.fr>", "DATA", ".", "QUIT"};
  EXPECT_EQ(commandes, attendu);
  EXPECT_EQ(pair.Connexions(), 1);
  const auto messages = pair.Messages();
  ASSERT_EQ(messages.size(), 2u);
  // The dot that starts a line travels doubled and comes back single.
  EXPECT_EQ(messages[0], "Subject: un\r\n\r\n" + std::string(998, 'x') + "\r\n" + std::string(998, 'x') + "\r\n" +
                             std::string(4, 'x') + "\r\n..point\r\n");
  // No bare LF on the wire: the peer cuts at CR LF only.
  EXPECT_EQ(messages[1], "Subject: deux\r\n\r\ncorps\r\nsur deux lignes\r\n");
}

// One failure to provoke: what the peer is told to answer, the client call that meets it, and the
// start of the text expected back.
struct TCasErreur {
  const char* nom;
  // Pairs of a command's beginning and the reply to give; "RCPT TO:<marc" refuses marc and lets
  // elise through.
  std::vector<std::pair<std::string, std::string>> regles;
  std::vector<std::string> destinataires;
  const char* operation;  // "connecter", "tester", "envoyer"
  const char* attendu;
};

// Each full text is the case's own sentence, the "Message du serveur" heading, then the peer's
// reply word for word. When marc alone is refused, the sentence still names both recipients, as
// the whole sending failed.
TEST(ClientSmtp, TextesDErreur) {
  const std::string serveur = "\r\nMessage du serveur :\r\n";
  const TCasErreur cas[] = {
      {"connexion refusee par le serveur", {{"NOOP", "421 Service indisponible"}}, {}, "connecter",
       "Connexion au serveur \"127.0.0.1\" impossible."},
      {"expediteur rejete", {{"MAIL FROM", "550 5.7.1 Expéditeur refusé"}}, {}, "tester",
       "Le serveur a rejeté le nom d'utilisateur \"\"Scolarité\" <scolarite@college.fr>\"."},
      {"un destinataire refuse", {{"RCPT TO", "550 5.1.1 Inconnu"}}, {"elise@college.fr"}, "envoyer",
       "Le courrier électronique n'a pas pu être délivré à elise@college.fr."},
      {"plusieurs destinataires", {{"RCPT TO:<marc", "550 5.1.1 Inconnu"}}, {"elise@college.fr", "marc@college.fr"},
       "envoyer", "Le courrier électronique n'a pas pu être délivré à :\r\n\telise@college.fr\r\n\tmarc@college.fr"},
      {"message refuse", {{".", "554 5.6.0 Refusé"}}, {"elise@college.fr"}, "envoyer",
       "Le courrier électronique n'a pas pu être délivré à elise@college.fr."},
  };
  // Runs parallel to cas: the reply at a given rank is the one that case's rule sends. A case
  // added or moved above needs the same change here, or the texts compared no longer match.
  const char* reponses[] = {"421 Service indisponible", "550 5.7.1 Expéditeur refusé", "550 5.1.1 Inconnu",
                            "550 5.1.1 Inconnu", "554 5.6.0 Refusé"};
  int i = 0;
  for (const TCasErreur& k : cas) {
    SCOPED_TRACE(k.nom);
    TPairSmtp pair;
    pair.Regles = k.regles;
    pair.Demarrer();
    TClientSmtp c;
    Parametrer(c, pair.Port());
    IPtr<IResultat> r;
    if (std::string(k.operation) == "connecter") {
      r = c.Connecter();
    } else if (std::string(k.operation) == "tester") {
      r = c.Tester();
    } else {
      ASSERT_EQ(Texte(c.Connecter()), "(rien)");
      c.RcptName = k.destinataires;
      c.MailMessage = "Subject: x\r\n\r\ny\r\n";
      r = c.Envoyer();
    }
    EXPECT_EQ(Texte(r), std::string(k.attendu) + serveur + reponses[i++]);
    c.Deconnecter();
    if (std::string(k.operation) == "tester") {
      // A refused sender must not leave the session hanging: the last command the peer saw is
      // still QUIT.
      EXPECT_EQ(pair.Commandes().back(), "QUIT");
    }
  }
}

// The first sending needs no RSET and succeeds; the second starts with one, which the peer
// refuses. The message must then not go out, so the peer holds one message only.
TEST(ClientSmtp, ReinitialisationRefusee) {
  TPairSmtp pair;
  pair.Regles = {{"RSET", "500 Non"}};
  pair.Demarrer();
  TClientSmtp c;
  Parametrer(c, pair.Port());
  ASSERT_EQ(Texte(c.Connecter()), "(rien)");
  c.RcptName = {"elise@college.fr"};
  c.MailMessage = "Subject: x\r\n\r\ny\r\n";
  ASSERT_EQ(Texte(c.Envoyer()), "(rien)");
  EXPECT_EQ(Texte(c.Envoyer()),
            "Le serveur 127.0.0.1 a rejeté la demande de réinitialisation.\r\nMessage du serveur :\r\n500 Non");
  // The refusal leaves the reset still due, so a later sending cannot skip it.
  EXPECT_TRUE(c.ReinitialisationRequise());
  EXPECT_EQ(pair.Messages().size(), 1u);
}

TEST(ClientSmtp, SansReponseLaRequeteExpireEn426) {
  TPairSmtp pair;
  pair.Regles = {{"NOOP", ""}};
  pair.Demarrer();
  TClientSmtp c;
  Parametrer(c, pair.Port());
  // Kept short because the test really waits for it to run out. The 426 comes from the client and
  // takes the place of the server's message in the text.
  c.Timeout = 1;
  EXPECT_EQ(Texte(c.Connecter()),
            "Connexion au serveur \"127.0.0.1\" impossible.\r\nMessage du serveur :\r\n426 Timeout");
}

// A server that never greets: the request waits off the screens' thread,
// the wait window's interrupt button stops it at once.
TEST(ClientSmtp, InterruptionDepuisLaFenetreDAttente) {
  TPairSmtp pair;
  pair.Accueil = "";
  pair.Demarrer();
  TCrochetsPatience c;
  int montrees = 0;
  c.PatienterImp = [&](const std::string& texte, const TRoutinePatience& routine, bool, bool interruption,
                       const TSurInterruption& interrompre) {
    ++montrees;
    EXPECT_EQ(texte, ClientSmtp_RS_EchangeEnCours.Texte());
    EXPECT_TRUE(interruption);
    // The stop is asked before the routine runs, so the request must also honour an interruption
    // that came ahead of it.
    interrompre();
    routine();
  };
  // The former hooks are kept to be put back at the end: the lambda refers to montrees, which dies
  // with this test.
  const TCrochetsPatience avant = InstallerCrochetsPatience(c);
  TClientSmtp client;
  Parametrer(client, pair.Port());
  client.Timeout = 30;
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(Texte(client.Connecter()), "Connexion au serveur \"127.0.0.1\" impossible.\r\nMessage du serveur :\r\n" +
                                           EchangeReseau_RS_Interrompu.Texte());
  // Far below the Timeout of 30 set above, which shows that the interruption ended the wait and
  // not the expiry.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
  EXPECT_EQ(montrees, 1);
  InstallerCrochetsPatience(avant);
}

TEST(ClientSmtp, ServeurAbsent) {
  uint16_t port;
  {
    // The peer is never started; it only lends a port number, and the inner block destroys it
    // before the client tries to connect.
    TPairSmtp ferme;  // its port, closed again
    port = ferme.Port();
  }
  TClientSmtp c;
  Parametrer(c, port);
  const std::string texte = Texte(c.Connecter());
  // Only the beginning is compared; the reason that follows is left free and printed if the check
  // fails.
  EXPECT_EQ(texte.rfind("Connexion au serveur \"127.0.0.1\" impossible.\r\nMessage du serveur :\r\n", 0), 0u) << texte;
  EXPECT_FALSE(c.Connecte());
}

TEST(ClientSmtp, AdresseMalFormeeNeVaPasJusquAuServeur) {
  TPairSmtp pair;
  pair.Demarrer();
  TClientSmtp c;
  Parametrer(c, pair.Port());
  ASSERT_EQ(Texte(c.Connecter()), "(rien)");
  // Sent as it stands, this one recipient would become two RCPT TO commands. The loop at the end
  // looks for the second address in everything the peer received.
  c.RcptName = {"elise@college.fr>\r\nRCPT TO:<espion@ailleurs.fr"};
  c.MailMessage = "Subject: x\r\n\r\ny\r\n";
  EXPECT_NE(Texte(c.Envoyer()), "(rien)");
  c.Deconnecter();
  for (const std::string& l : pair.Commandes()) EXPECT_EQ(l.find("espion"), std::string::npos) << l;
}

// From the maker's own domain, each outside recipient is confirmed, from the
// last to the first; Cancel takes it off, and with none left nothing is sent.
TEST(ClientSmtp, ConfirmationHorsDuDomaineInterne) {
  TPairSmtp pair;
  pair.Demarrer();
  std::vector<std::string> demandes;
  auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string& titre, bool, int32_t,
                                               int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    EXPECT_EQ(titre, "Message interne : confirmation d'envoi d'un courrier électronique");
    demandes.push_back(texte);
    // 2 answers Cancel and 1 confirms: marc is taken off, elise is kept.
    return texte.find("marc@") != std::string::npos ? 2 : 1;
  });
  TClientSmtp c;
  Parametrer(c, pair.Port(), "support@quarlo.fr");
  ASSERT_EQ(Texte(c.Connecter()), "(rien)");
  c.RcptName = {"elise@college.fr", "collegue@quarlo.fr", "marc@college.fr"};
  c.MailMessage = "Subject: x\r\n\r\ny\r\n";
  EXPECT_EQ(Texte(c.Envoyer()), "(rien)");
  // Three recipients but two questions: the colleague shares the sender's domain. Marc, last in
  // the list, is asked about first.
  ASSERT_EQ(demandes.size(), 2u);
  EXPECT_EQ(demandes[0],
            "Veuillez confirmer ou annuler l'envoi d'un courrier électronique à marc@college.fr (hors du domaine quarlo)");
  EXPECT_NE(demandes[1].find("elise@college.fr"), std::string::npos);
  // Envoyer removes the cancelled recipient from RcptName itself, so the caller finds the
  // shortened list afterwards.
  EXPECT_EQ(c.RcptName, (std::vector<std::string>{"elise@college.fr", "collegue@quarlo.fr"}));

  demandes.clear();
  c.RcptName = {"marc@college.fr"};
  EXPECT_EQ(Texte(c.Envoyer()), "Impossible d'envoyer un courrier électronique sans destinataire.");
  c.Deconnecter();
  EXPECT_EQ(pair.Messages().size(), 1u);

  // Another sender never asks.
  demandes.clear();
  // The recording dialog is still installed here, so any question asked for this sender would show
  // in demandes.
  TClientSmtp autre;
  Parametrer(autre, pair.Port());
  autre.RcptName = {"marc@college.fr"};
  autre.MailMessage = "Subject: x\r\n\r\ny\r\n";
  autre.Connecter();
  autre.Envoyer();
  autre.Deconnecter();
  EXPECT_TRUE(demandes.empty());
  // Put back before demandes goes out of scope, since the lambda writes to it by reference.
  InstallerBoiteDeDialogue(ancienne);
}

}  // namespace
}  // namespace vt
