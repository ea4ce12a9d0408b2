/*
 * Builds batches of mails, sends them and compares the text of the returned result with the
 * sentences the user reads. The first tests check the result's wording, the identifiers and the
 * early exits without a server, then use a scripted SMTP pair. The EnvoiCourriersServeur tests
 * talk to a Python server, skip when it is not installed, and have Python's mail parser read the
 * stored mails back. Settings reach a batch through shared ports, so a test that sends keeps a
 * TParametresEssai alive until Envoyer has returned.
 */
#include "messaging/rules/EnvoiCourriers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "PairSmtp.h"
#include "base/temps/Jours.h"
#include "foundation/calendar/Dates.h"
#include "messaging/rules/ClientSmtp.h"
#include "tests/messaging/rules/ServeurSmtpEssai.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using essai::TPairSmtp;
using essai::Texte;

// Complete settings without a login, for a server on loopback. Tests change only the fields they
// are about; those that expect no connection at all pass port 1.
TypeParametresInternet ParametresVers(uint16_t port) {
  TypeParametresInternet p;
  p.parametresValides = true;
  p.serveurSmtp = "127.0.0.1";
  p.portSmtp = port;
  p.nomExpediteur = "Scolarité";
  p.adresseExpediteur = "scolarite@college.fr";
  return p;
}

// Installs the settings the batch is given, and counts the asks.
struct TParametresEssai {
  // The settings are captured by value: changing the caller's copy afterwards, as the wrong
  // password test does, needs a new object to take effect. The lambda also captures this for the
  // counter, so the object must stay in place while its ports are installed.
  explicit TParametresEssai(const TypeParametresInternet& p, const std::string& autorites = {}) {
    TPortsEnvoiCourriers ports;
    ports.DemanderParametres = [this, p](TypeParametresInternet& lus) {
      ++demandes;
      lus = p;
    };
    // Runs on the client before it is used, which lets a test name the server's own certificate as
    // the authority.
    ports.PreparerClient = [autorites](TClientSmtp& c) { c.FichierAutorites = autorites; };
    InstallerPortsEnvoiCourriers(ports);
  }
  // Puts empty ports back, not the ones found at construction. With two objects in one scope the
  // later one wins, and the earlier settings do not return when it goes.
  ~TParametresEssai() { InstallerPortsEnvoiCourriers({}); }
  int demandes = 0;
};

// Wording by counts: singular and plural, all sent, none sent or a mix, and one or several
// recipients concerned.
TEST(ResultatEnvoiCourriers, Messages) {
  struct Cas {
    int succes, echecs;
    std::vector<std::string> destinataires;
    const char* attendu;
  } cas[] = {
      {1, 0, {}, "Le courrier électronique a été envoyé avec succès."},
      {3, 0, {}, "Les 3 courriers électroniques ont été envoyés avec succès."},
      {0, 1, {"a@c.fr"}, "Le courrier électronique n'a pas pu être envoyé.\r\nLe destinataire concerné est a@c.fr."},
      {0, 2, {"b@c.fr", "a@c.fr"},
       "Aucun courrier électronique sur 2 n'a pu être envoyé.\r\nLes destinataires concernés sont :\r\n\ta@c.fr\r\n\tb@c.fr"},
      {1, 1, {"a@c.fr"},
       "Un courrier électronique sur 2 a été envoyé avec succès.\r\nUn courrier électronique sur 2 n'a pas pu être "
       "envoyé.\r\nLe destinataire concerné est a@c.fr."},
      {2, 1, {"a@c.fr"},
       "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\nUn courrier électronique sur 3 n'a pas pu être "
       "envoyé.\r\nLe destinataire concerné est a@c.fr."},
      {2, 2, {"a@c.fr", "b@c.fr"},
       "2 courriers électroniques sur 4 ont été envoyés avec succès.\r\n2 courriers électroniques sur 4 n'ont pas pu "
       "être envoyés.\r\nLes destinataires concernés sont :\r\n\ta@c.fr\r\n\tb@c.fr"},
  };
  for (const Cas& c : cas) {
    // The raw pointer is kept for the methods of the concrete class, while garde owns the object;
    // r is good only as long as garde lives.
    auto* r = Nouveau<TResultatEnvoiCourriersHtml>();
    IPtr<IResultat> garde = AdopterResultat(r);
    for (int i = 0; i < c.succes; ++i) r->AjouterSucces();
    // Each failure is given the whole list, so the fourth case adds b and a twice. The message
    // must still name each address once, in alphabetical order.
    for (int i = 0; i < c.echecs; ++i) r->AjouterEchec(NouvelleErreur("x").get(), c.destinataires);
    EXPECT_EQ(r->Message(), c.attendu);
    EXPECT_EQ(r->EstErreur(), c.echecs > 0);
    // Only failures are kept as sub-results: three successes leave 0, two successes and two
    // failures leave 2.
    EXPECT_EQ(r->NombreResultats(), c.echecs);
  }
}

// Identifier and boundary both start from the batch's time stamp followed by the mail's rank,
// counted from 0: 20240305140309 then 0 or 1.
TEST(EnvoiCourriers, IdentifiantsEtFrontieresSurUneHorlogeFixe) {
  // Dates are days with the time as a fraction: 14:03:09 is 50589 seconds out of 86400.
  InstallerHorloge([] { return EncoderDate(2024, 3, 5) + (14 * 3600 + 3 * 60 + 9) / 86400.0; });
  TEnvoiCourriersImagesHtml lot("VELTARO", "VELTARO 7.0.0.0");
  TCourrierImagesHtml& premier = lot.NouveauCourrier();
  // The first reference is still read after this second call, so adding a mail must not move the
  // ones already in the batch.
  TCourrierImagesHtml& second = lot.NouveauCourrier();
  // The fixed clock is removed before the checks, so they also prove that the stamp was kept and
  // is not computed again when read.
  InstallerHorloge(nullptr);
  EXPECT_EQ(lot.Horodatage(), "20240305140309");
  EXPECT_EQ(premier.Identifiant, "202403051403090.VELTARO@" + NomHoteLocal());
  EXPECT_EQ(second.Identifiant, "202403051403091.VELTARO@" + NomHoteLocal());
  // The boundary takes the stamp and rank only, without the program or host name, which is enough
  // to differ between mails of one batch.
  EXPECT_EQ(second.Frontiere, "CorpsEMailNouvelleSection202403051403091");
  EXPECT_EQ(second.Logiciel, "VELTARO 7.0.0.0");
}

// Two ways to end before any connection: nothing to send, and settings that come back as not
// valid.
TEST(EnvoiCourriers, SansCourrierNiParametres) {
  TParametresEssai parametres(ParametresVers(1));
  TEnvoiCourriersHtml vide("VELTARO", "v");
  IPtr<IResultat> r = vide.Envoyer();
  EXPECT_EQ(Texte(r), "Il n'y a aucun courrier électronique à envoyer.");
  // An empty batch is reported as a plain message; only refused settings count as a cancellation,
  // as checked below.
  EXPECT_FALSE(r->EstAnnulation());
  // The empty batch must return before it asks for settings.
  EXPECT_EQ(parametres.demandes, 0);

  TypeParametresInternet incomplets = ParametresVers(1);
  incomplets.parametresValides = false;
  // Replaces the ports of the first object, which is still alive; the batch below sees these
  // settings.
  TParametresEssai annules(incomplets);
  TEnvoiCourriersHtml lot("VELTARO", "v");
  lot.NouveauCourrier().Destinataires(DEST_A).push_back("<a@c.fr>");
  r = lot.Envoyer();
  EXPECT_EQ(Texte(r), "Envoi annulé.");
  EXPECT_TRUE(r->EstAnnulation());
  // Cancelling empties the batch too, so its mails are not kept for a second Envoyer.
  EXPECT_EQ(lot.NombreCourriers(), 0);
}

// Three mails over one connection, the second refused: the others leave.
TEST(EnvoiCourriers, TroisCourriersDontLeSecondEchoue) {
  TPairSmtp pair;
  // Start of a command and the reply it gets. Only marc's recipient line matches, so the failure
  // is tied to one mail and the connection itself stays usable.
  pair.Regles = {{"RCPT TO:<marc@", "550 5.1.1 Inconnu"}};
  pair.Demarrer();
  TParametresEssai parametres(ParametresVers(pair.Port()));
  TEnvoiCourriersHtml lot("VELTARO", "VELTARO 7.0.0.0");
  for (const char* a : {"elise@college.fr", "marc@college.fr", "lea@college.fr"}) {
    TCourrierHtml& c = lot.NouveauCourrier();
    // The same address is added twice, bare here and with a name below, so duplicates have to be
    // recognised by address and not by the formatted text.
    c.Destinataires(DEST_A).push_back(FormaterAdresse("", "", a));
    // The same person twice receives the mail once.
    c.Destinataires(DEST_Copie).push_back(FormaterAdresse("Nom", "", a));
    c.Sujet = "Emploi du temps";
    c.DefinirCorps("<p>x</p>");
  }
  IPtr<IResultat> r = lot.Envoyer();
  EXPECT_EQ(Texte(r),
            "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
            "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
            "Le destinataire concerné est marc@college.fr.");
  // Successes add no sub-result, so the single entry is marc's mail.
  ASSERT_EQ(r->NombreResultats(), 1);
  // The server's own reply is kept in the detail of the failure; the summary above only names the
  // address.
  EXPECT_NE(r->Resultats()[0]->Message().find("550 5.1.1 Inconnu"), std::string::npos);
  // The batch is emptied even after a partial failure: the refused mail does not wait for another
  // try.
  EXPECT_EQ(lot.NombreCourriers(), 0);
  EXPECT_EQ(pair.Messages().size(), 2u);
  int rcpt = 0;
  // rfind at position 0 tests for a prefix, and the boolean adds 0 or 1. Elise is in both
  // recipient lists, yet one RCPT line is expected.
  for (const std::string& l : pair.Commandes()) rcpt += l.rfind("RCPT TO:<elise@", 0) == 0;
  EXPECT_EQ(rcpt, 1);
  // Settings are asked for once per batch, not once per mail.
  EXPECT_EQ(parametres.demandes, 1);
}

// ---- A real server: Python's aiosmtpd with STARTTLS and a login ---------------------------------

using ServeurPython = essai::ServeurSmtpPython;
// Tells whether the Python server can run here; without it the tests below are skipped rather than
// failed.
bool PythonPret() { return essai::ServeurSmtpPythonPret(); }

// The whole path with encryption, a login and accented text in every visible part, then the same
// server with a wrong password.
TEST(EnvoiCourriersServeur, StartTlsEtConnexionVerifiee) {
  if (!PythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  // The argument asks for a server with a login; the relays further down pass false.
  ServeurPython serveur(true);
  // A port of 0 stands for a server that did not start. The test stops here and shows the journal,
  // as each later check would fail for that reason alone.
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  TypeParametresInternet p = ParametresVers(serveur.Port());
  p.authentificationRequise = true;
  p.compteSmtp = "planning";
  p.motDePasseSmtp = "mot de passe";
  // The server's own certificate serves as the authority, so verification can succeed;
  // CertificatInconnu leaves it out on purpose.
  TParametresEssai parametres(p, serveur.Certificat());
  TEnvoiCourriersHtml lot("VELTARO", "VELTARO 7.0.0.0");
  TCourrierHtml& c = lot.NouveauCourrier();
  c.Destinataires(DEST_A).push_back(FormaterAdresse("Durand", "Élise", "elise@college.fr"));
  c.Sujet = "Été en Août : réunion";
  c.DefinirCorps("<p>Bonjour</p>");
  // Attached by address, so the string is declared in the test's scope and outlives the call to
  // Envoyer.
  const std::string pdf(1000, '\x7f');
  c.AjouterPieceJointe(&pdf, "Année 2024.pdf");
  EXPECT_EQ(Texte(lot.Envoyer()), "Le courrier électronique a été envoyé avec succès.");
  // Subject, recipient and file name must come back with their accents once decoded; the last
  // number is the attachment's size in bytes.
  EXPECT_EQ(serveur.Lu(),
            "Sujet Été en Août : réunion\n"
            "A Durand Élise <elise@college.fr>\n"
            "Html True\n"
            "Annexe Année 2024.pdf 1000\n");

  // A wrong password is refused at the connection (this server answers it
  // late: the request gives up after a shorter wait).
  p.motDePasseSmtp = "faux";
  // A new object is needed because the first one holds its own copy of the settings, with the
  // right password.
  TParametresEssai faux(p, serveur.Certificat());
  // Reads the installed ports back and changes only the client's preparation, so the settings
  // still come from the object above. The new lambda replaces the earlier one entirely and must
  // therefore set the authority again.
  TPortsEnvoiCourriers ports = PortsEnvoiCourriers();
  ports.PreparerClient = [autorites = serveur.Certificat()](TClientSmtp& client) {
    client.FichierAutorites = autorites;
    client.Timeout = 2;
  };
  InstallerPortsEnvoiCourriers(ports);
  TEnvoiCourriersHtml refuse("VELTARO", "v");
  refuse.NouveauCourrier().Destinataires(DEST_A).push_back("<elise@college.fr>");
  const std::string texte = Texte(refuse.Envoyer());
  // Only the start is compared; what follows is the message that came with the refusal, which the
  // test leaves open.
  EXPECT_EQ(texte.rfind("Connexion au serveur \"127.0.0.1\" impossible.\r\nMessage du serveur :\r\n", 0), 0u) << texte;
}

// One rule on two servers: a certificate that cannot be verified stops the mail, with or without a
// login, until the settings name that server.
TEST(EnvoiCourriersServeur, CertificatInconnu) {
  if (!PythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  ServeurPython serveur(true);
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  // With a login, an unknown certificate stops the connection before any
  // password leaves.
  TypeParametresInternet p = ParametresVers(serveur.Port());
  p.authentificationRequise = true;
  p.compteSmtp = "planning";
  p.motDePasseSmtp = "mot de passe";
  {
    // No authority file is given, so nothing vouches for the server's certificate. The block ends
    // the object's life, and with it the ports, before the next case.
    TParametresEssai parametres(p);
    TEnvoiCourriersHtml lot("VELTARO", "v");
    lot.NouveauCourrier().Destinataires(DEST_A).push_back("<elise@college.fr>");
    const std::string texte = Texte(lot.Envoyer());
    EXPECT_EQ(texte.rfind("Connexion au serveur \"127.0.0.1\" impossible.", 0), 0u) << texte;
    // The error text alone would not prove it: the server must also have received nothing.
    EXPECT_FALSE(serveur.Recu());
  }
  // A relay without login is verified too: its certificate, unknown to the
  // system, stops the mail, and the planner is told why and where to change it.
  ServeurPython relais(false);
  ASSERT_NE(relais.Port(), 0) << relais.Journal();
  {
    TParametresEssai parametres(ParametresVers(relais.Port()));
    TEnvoiCourriersHtml lot("VELTARO", "v");
    lot.NouveauCourrier().Destinataires(DEST_A).push_back("<elise@college.fr>");
    const std::string texte = Texte(lot.Envoyer());
    // Compared with the client's own message constant, so rewording it does not break the test.
    EXPECT_NE(texte.find(ClientSmtp_RS_CertificatRefuse.Texte()), std::string::npos) << texte;
    EXPECT_FALSE(relais.Recu());
  }
  // The planner named this server as not verified: the mail goes.
  TypeParametresInternet nomme = ParametresVers(relais.Port());
  // The exception is by name and has to equal serveurSmtp, here the loopback address.
  nomme.serveurNonVerifie = "127.0.0.1";
  TParametresEssai parametres(nomme);
  TEnvoiCourriersHtml lot("VELTARO", "v");
  TCourrierHtml& c = lot.NouveauCourrier();
  c.Destinataires(DEST_A).push_back("<elise@college.fr>");
  c.Sujet = "Relais";
  c.DefinirCorps("<p>Bonjour</p>");
  EXPECT_EQ(Texte(lot.Envoyer()), "Le courrier électronique a été envoyé avec succès.");
  // Same server and same certificate as in the refused case above: only the setting differs.
  EXPECT_TRUE(relais.Recu());
}

// A certificate the client trusts but made for another host: refused, with
// or without a login, unless this very server is named as not verified
// (another name does not count).
TEST(EnvoiCourriersServeur, CertificatDUnAutreServeur) {
  if (!PythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  // The certificate carries a host name only, while the client connects to 127.0.0.1. Its
  // authority is supplied below, so the name is the one thing that does not match.
  ServeurPython serveur(false, "DNS:smtp.autre-college.fr");
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  struct Cas {
    const char* nonVerifie;
    bool envoye;
  } cas[] = {{"", false}, {"smtp.autre-college.fr", false}, {"127.0.0.1", true}};
  int recus = 0;
  for (const Cas& k : cas) {
    TypeParametresInternet p = ParametresVers(serveur.Port());
    p.serveurNonVerifie = k.nonVerifie;
    TParametresEssai parametres(p, serveur.Certificat());
    TEnvoiCourriersHtml lot("VELTARO", "v");
    TCourrierHtml& c = lot.NouveauCourrier();
    c.Destinataires(DEST_A).push_back("<elise@college.fr>");
    c.DefinirCorps("<p>Bonjour</p>");
    const std::string texte = Texte(lot.Envoyer());
    if (k.envoye) {
      EXPECT_EQ(texte, "Le courrier électronique a été envoyé avec succès.") << k.nonVerifie;
      ++recus;
    } else {
      EXPECT_EQ(texte.rfind("Connexion au serveur \"127.0.0.1\" impossible.", 0), 0u) << texte;
      EXPECT_NE(texte.find(ClientSmtp_RS_CertificatRefuse.Texte()), std::string::npos) << texte;
    }
    // The three cases share one server folder. The accepted case must stay last: once its file
    // exists, a later refusal could no longer be seen here.
    EXPECT_EQ(fs::exists(serveur.Dossier() / "recus" / "001.eml"), recus > 0) << k.nonVerifie;
  }
}

// Names that hold what a header gives meaning to (a quote, an address, a
// comma, a semicolon, a final backslash), in the recipients and in the
// sender: each mail, read by Python's mail parser, has one recipient and one
// sender, with the names and addresses as they were typed.
TEST(EnvoiCourriersServeur, UnNomNAjouteAucunDestinataire) {
  if (!PythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  ServeurPython serveur(false);
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  const std::vector<std::string> noms = {"x\" <espion@evil.test>, \"y", "O'Brien\"; DROP TABLE x;--", "Dupont\\",
                                         "Élodie \"la\" <Lefèvre>\\", "a, b: c; d@e"};
  for (const std::string& nom : noms) {
    TypeParametresInternet p = ParametresVers(serveur.Port());
    // Each name is used twice in the mail, as sender here and as recipient below.
    p.nomExpediteur = nom;
    TParametresEssai parametres(p, serveur.Certificat());
    TEnvoiCourriersHtml lot("VELTARO", "v");
    TCourrierHtml& c = lot.NouveauCourrier();
    // With an empty second part, the displayed name is the tested text alone and can be compared
    // as it stands.
    c.Destinataires(DEST_A).push_back(FormaterAdresse(nom, "", "elise@college.fr"));
    c.DefinirCorps("<p>Bonjour</p>");
    EXPECT_EQ(Texte(lot.Envoyer()), "Le courrier électronique a été envoyé avec succès.") << nom;
  }
  // The script gets the stored mails as arguments and prints, for To and From, the number of
  // addresses, the name, the address and the number of defects the parser found. The bar after the
  // name makes a lost or added final character visible.
  const std::string lu = serveur.LuPar(
      "import email,email.policy,sys\n"
      "sys.stdout.reconfigure(encoding='utf-8')\n"
      "for f in sys.argv[1:]:\n"
      "  m=email.message_from_binary_file(open(f,'rb'),policy=email.policy.default)\n"
      "  for h in ('to','from'):\n"
      "    a=m[h].addresses\n"
      "    print(h, len(a), a[0].display_name + '|', a[0].addr_spec, len(m[h].defects))\n");
  std::string attendu;
  // Two lines per mail, in the order of sending: one address and no defect in each header.
  for (const std::string& nom : noms)
    attendu += "to 1 " + nom + "| elise@college.fr 0\nfrom 1 " + nom + "| scolarite@college.fr 0\n";
  EXPECT_EQ(lu, attendu);
  // Headers and envelope are separate in SMTP, so a header that reads well proves nothing about
  // delivery. The recipients the server was given, kept beside each mail, are checked on their
  // own.
  const std::string rcpt = serveur.LuPar("import sys\nfor f in sys.argv[1:]: print(open(f+'.rcpt').read())\n");
  std::string rcptAttendus;
  for (size_t i = 0; i < noms.size(); ++i) rcptAttendus += "elise@college.fr\n";
  EXPECT_EQ(rcpt, rcptAttendus);
}

// A paragraph longer than a line of SMTP in the HTML body of a plain-text
// mail arrives whole: no word, no character reference cut.
TEST(EnvoiCourriersServeur, LongParagrapheEntier) {
  if (!PythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  ServeurPython serveur(false);
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  TParametresEssai parametres(ParametresVers(serveur.Port()), serveur.Certificat());
  std::string paragraphe;
  // Once the accents are written as &eacute; this makes 7390 characters without a line break, far
  // over the 998 a mail line may hold.
  for (int i = 0; i < 300; ++i) paragraphe += "mot" + std::to_string(i) + " été ";
  TEnvoiCourriersImagesHtml lot("VELTARO", "v");
  TCourrierImagesHtml& c = lot.NouveauCourrier();
  c.Destinataires(DEST_A).push_back("<elise@college.fr>");
  c.Sujet = "Long";
  // The second paragraph is 1500 letters without a blank, so breaking lines between words cannot
  // be enough to carry it.
  c.CorpsHtml = TEnvoiMail::TexteVersHtml(paragraphe + "\r\n" + std::string(1500, 'x'));
  EXPECT_EQ(Texte(lot.Envoyer()), "Le courrier électronique a été envoyé avec succès.");
  // The expected HTML is written out by hand: accents as references, the line break as <BR>.
  std::string html;
  for (int i = 0; i < 300; ++i) html += "mot" + std::to_string(i) + " &eacute;t&eacute; ";
  html += "<BR>" + std::string(1500, 'x');
  // The first value looks for the text in the decoded body, the second measures the raw lines of
  // the stored file. The HTML is pasted between single quotes in the script, so it must hold no
  // apostrophe, backslash or line break.
  const std::string lu = serveur.LuPar(
      "import email,email.policy,sys\n"
      "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=email.policy.default)\n"
      "b=m.get_body(('html',)).get_content()\n"
      "print(" + std::string("'") + html + "' in b, max(len(l) for l in open(sys.argv[1],'rb').read().split(b'\\r\\n')) <= 998)\n");
  EXPECT_EQ(lu, "True True\n");
}

// Attachments keep their names' letters, however long, and a text file
// says its charset: Python's mail parser reads each name and each text back
// as it was.
TEST(EnvoiCourriersServeur, PiecesJointesNommeesEtTextesAvecLeurJeu) {
  if (!PythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  ServeurPython serveur(false);
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  TParametresEssai parametres(ParametresVers(serveur.Port()), serveur.Certificat());
  const fs::path dossier = serveur.Dossier() / "annexes";
  fs::create_directories(dossier);
  // 186 characters but 224 bytes in UTF-8: long enough to strain a header, yet under the 255 bytes
  // Linux file systems usually allow for a name.
  std::string longNom;
  for (int i = 0; i < 12; ++i) longNom += "Hélène Lefèvre ";
  longNom += "ÉÀ.pdf";
  // Names and bytes. The three text files cover three charsets: bytes that are not valid UTF-8,
  // accented UTF-8 and plain ASCII. A hexadecimal escape swallows any hexadecimal digit after it,
  // so take care when changing the letters next to one.
  const std::vector<std::pair<std::string, std::string>> fichiers = {
      {"Emploi du temps de Lefèvre Hélène.pdf", std::string(300, '\x7f')},
      {longNom, "%PDF"},
      {"Export enseignants.txt", "Lef\xE8vre;H\xE9l\xE8ne;\x80\r\n"},  // Windows-1252, as the text export writes
      {"notes.txt", "Hélène – 12 €\r\n"},
      {"liste.txt", "Dupont\r\n"}};
  std::vector<std::string> chemins;
  for (const auto& [nom, octets] : fichiers) {
    chemins.push_back((dossier / nom).string());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is attached.
    std::ofstream(chemins.back(), std::ios::binary) << octets;
  }
  TEnvoiCourriersImagesHtml lot("VELTARO", "v");
  TCourrierImagesHtml& c = lot.NouveauCourrier();
  c.Destinataires(DEST_A).push_back("<elise@college.fr>");
  c.Sujet = "Annexes";
  ASSERT_TRUE(TEnvoiMail::AjouterPiecesJointes(c, chemins));
  EXPECT_EQ(Texte(lot.Envoyer()), "Le courrier électronique a été envoyé avec succès.");
  // Text parts come back as decoded strings, printed with repr so that line ends show; other parts
  // come back as bytes, of which only the length is printed.
  const std::string lu = serveur.LuPar(
      "import email,email.policy,sys\n"
      "sys.stdout.reconfigure(encoding='utf-8')\n"
      "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=email.policy.default)\n"
      "for p in m.iter_attachments():\n"
      "  t=p.get_content()\n"
      "  print(p.get_filename()+'|', p.get_content_charset(), repr(t) if isinstance(t,str) else len(t))\n");
  // The PDF parts have no charset. Each text must match after decoding with the charset announced,
  // which fails if the wrong one was chosen.
  EXPECT_EQ(lu, "Emploi du temps de Lefèvre Hélène.pdf| None 300\n" + longNom +
                    "| None 4\n"
                    "Export enseignants.txt| windows-1252 'Lefèvre;Hélène;€\\r\\n'\n"
                    "notes.txt| utf-8 'Hélène – 12 €\\r\\n'\n"
                    "liste.txt| us-ascii 'Dupont\\r\\n'\n");
}

// One address of five refused by the server: one mail to each, the four
// others delivered and the report says so, naming the refused one.
TEST(EnvoiCourriersServeur, UneAdresseRefuseeSurCinq) {
  if (!PythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  // The last argument lists the addresses this server refuses.
  ServeurPython serveur(false, "IP:127.0.0.1,DNS:localhost", {"inconnu@college.fr"});
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  TParametresEssai parametres(ParametresVers(serveur.Port()), serveur.Certificat());
  TEnvoiCourriersHtml lot("VELTARO", "v");
  // The refused address is third, so the two mails after it show that the batch goes on.
  for (const char* a : {"a@college.fr", "b@college.fr", "inconnu@college.fr", "c@college.fr", "d@college.fr"}) {
    TCourrierHtml& c = lot.NouveauCourrier();
    c.Destinataires(DEST_A).push_back(std::string("<") + a + ">");
    c.DefinirCorps("<p>Bonjour</p>");
  }
  const std::string texte = Texte(lot.Envoyer());
  EXPECT_EQ(texte,
            "4 courriers électroniques sur 5 ont été envoyés avec succès.\r\nUn courrier électronique sur 5 n'a pas pu "
            "être envoyé.\r\nLe destinataire concerné est inconnu@college.fr.");
  int recus = 0;
  // The server stores one .eml file per mail accepted; the boolean adds 1 for each.
  for (const auto& f : fs::directory_iterator(serveur.Dossier() / "recus")) recus += f.path().extension() == ".eml";
  EXPECT_EQ(recus, 4);
}

}  // namespace
}  // namespace vt
