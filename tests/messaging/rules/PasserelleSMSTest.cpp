// The exchange with the SMS gateway, against the stand-in gateway on loopback.

#include "messaging/rules/PasserelleSMS.h"

#include <gtest/gtest.h>

#include <chrono>

#include "foundation/calendar/Dates.h"
#include "foundation/services/EchangeReseau.h"
#include "tests/foundation/services/FenetreEchangeEssai.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/messaging/rules/PasserelleEssai.h"

namespace vt {
namespace {

using essai::PasserelleEssai;

TypeEnteteSMS Entete() { return {"00042", "0750001A", "VELTARO", "7", "0", "7", "5"}; }

TypeTabSMS Lignes(size_t n) {
  TypeTabSMS lignes(n);
  for (size_t i = 0; i < n; ++i) {
    lignes[i].Identifiant = "ID" + std::to_string(i + 1);
    lignes[i].Telephone = "+33600000" + std::to_string(100 + i);
    lignes[i].Texte = "Bonjour " + std::to_string(i + 1);
  }
  return lignes;
}

std::string Reponse(const std::string& interieur, const char* version = "2.0") {
  return R"({"document": "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><QSMS VERSION=\")" + std::string(version) +
         R"(\">)" + interieur + R"(</QSMS>"})";
}

TEST(PasserelleSMS, BrouillageIdentifiantsEtLibelles) {
  TParametresPasserelleSMS p;
  const std::string texte = std::string("<?xml?>\0\xff é", 12);
  const std::string brouille = CrypterSMS(texte, p);
  EXPECT_EQ(brouille.size(), texte.size());
  EXPECT_NE(brouille, texte);
  EXPECT_EQ(DecrypterSMS(brouille, p), texte);
  p.CleDepart ^= 1;
  EXPECT_NE(DecrypterSMS(brouille, p), texte);

  const TDateTime quand = EncoderDate(2026, 3, 9) + (14 * 3600 + 5 * 60 + 7) / 86400.0;
  EXPECT_EQ(CreerIdentifiantSMS(7, quand), "260309140507007");
  EXPECT_EQ(CreerIdentifiantSMS(1234, quand), "260309140507234");
  EXPECT_NEAR(DateIdentifiantSMS("260309140507007"), quand, 1e-6);
  for (const char* illisible : {"", "2603091405", "26AB09140507007", "261309140507007", "260309250507007"})
    EXPECT_EQ(DateIdentifiantSMS(illisible), 0) << illisible;

  struct Cas {
    int32_t statut;
    const char* erreur;
    const char* libelle;
  } cas[] = {{-1, "", "Envoyé"},       {-1, "lent", "Envoyé - lent"}, {0, "x", "Reçu"},
             {5, "", "Erreur inconnue (Statut=5)"}, {100, "Message vide", "Message vide"}};
  for (const Cas& c : cas) EXPECT_EQ(LibelleEtatSMS(c.statut, c.erreur), c.libelle) << c.statut;
}

TEST(PasserelleSMS, RequeteDEnvoiTelleQueLaPasserelleLaRecoit) {
  PasserelleEssai passerelle;
  TypeTabSMS lignes = Lignes(4);
  lignes[0].Texte = std::string(170, 'a') + "é";
  lignes[1].Identifiant.clear();
  lignes[2].Telephone.clear();
  lignes[3].Texte.clear();
  lignes.push_back(Lignes(1)[0]);
  lignes.back().Texte = "Cours annulé";
  ASSERT_TRUE(EnvoyerLotSMS(Entete(), lignes));
  const auto r = passerelle.Requetes();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].ligne, "POST /4DACTION/QSMS_REQUETE_SMS HTTP/1.0");
  EXPECT_EQ(r[0].prefixe, "xml=");
  EXPECT_EQ(r[0].entete("content-type"), "application/xml");
  EXPECT_EQ(r[0].entete("accept"), "text/html, */*");
  EXPECT_EQ(r[0].entete("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
  const std::string& d = r[0].document;
  EXPECT_EQ(d.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << d;
  EXPECT_NE(d.find("<QSMS VERSION=\"2.0\" CLIENT=\"00042\" ETABLISSEMENT=\"0750001A\" PRODUIT=\"VELTARO\" "
                   "VERSIONPRODUIT=\"7\" SOUSVERSION=\"0\" RELEASE=\"7\" SOUSRELEASE=\"5\">"),
            std::string::npos)
      << d;
  EXPECT_EQ(PasserelleEssai::Compter(d, "<SMS "), 2) << d;
  // Cut to 160 characters; the accent travels as one Latin-1 byte.
  EXPECT_NE(d.find(">" + std::string(160, 'a') + "</SMS>"), std::string::npos) << d;
  EXPECT_NE(d.find(">Cours annulé</SMS>"), std::string::npos) << d;

  const char* attendus[][2] = {{"-1", ""},
                               {"100", "ID manquant"},
                               {"100", "Numéro de téléphone manquant"},
                               {"100", "Message vide"},
                               {"-1", ""}};
  for (size_t i = 0; i < lignes.size(); ++i) {
    EXPECT_EQ(std::to_string(lignes[i].CodeStatut), attendus[i][0]) << i;
    EXPECT_EQ(lignes[i].Erreur, attendus[i][1]) << i;
  }
  // The request and the answer are kept in the program's temporary folder.
  EXPECT_TRUE(std::filesystem::exists(passerelle.Dossier() / "sms.xml"));
  EXPECT_TRUE(std::filesystem::exists(passerelle.Dossier() / "reponse.xml"));
}

TEST(PasserelleSMS, LotsDeCentEtArretAuPremierEchec) {
  {
    PasserelleEssai passerelle;
    TypeTabSMS lignes = Lignes(250);
    size_t acceptes = 0;
    ASSERT_TRUE(EnvoyerLotSMS(Entete(), lignes, &acceptes));
    const auto r = passerelle.Requetes();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(PasserelleEssai::Compter(r[0].document, "<SMS "), 100);
    EXPECT_EQ(PasserelleEssai::Compter(r[1].document, "<SMS "), 100);
    EXPECT_EQ(PasserelleEssai::Compter(r[2].document, "<SMS "), 50);
    EXPECT_NE(r[2].document.find("VDSMID=\"ID201\""), std::string::npos);
    EXPECT_EQ(acceptes, 250u);
  }
  {
    PasserelleEssai passerelle("[{}, " + Reponse("<REPONSE>3</REPONSE>") + "]");
    TypeTabSMS lignes = Lignes(250);
    size_t acceptes = 0;
    EXPECT_FALSE(EnvoyerLotSMS(Entete(), lignes, &acceptes));
    EXPECT_EQ(passerelle.Requetes().size(), 2u);
    EXPECT_EQ(acceptes, 100u);
    EXPECT_EQ(lignes[99].CodeStatut, -1);
    EXPECT_EQ(lignes[100].CodeStatut, 0);  // not accepted: left as it was
    ASSERT_EQ(passerelle.Messages.size(), 1u);
    EXPECT_NE(passerelle.Messages[0].find("résilié"), std::string::npos) << passerelle.Messages[0];
  }
  {
    PasserelleEssai passerelle;
    TypeTabSMS vide;
    EXPECT_FALSE(EnvoyerLotSMS(Entete(), vide));
    EXPECT_TRUE(passerelle.Requetes().empty());
    ASSERT_EQ(passerelle.Messages.size(), 1u);
    EXPECT_NE(passerelle.Messages[0].find("Aucun SMS à envoyer"), std::string::npos);
    // Lines all refused before sending: no request, success.
    TypeTabSMS refusees = Lignes(3);
    for (auto& l : refusees) l.Texte.clear();
    EXPECT_TRUE(EnvoyerLotSMS(Entete(), refusees));
    EXPECT_TRUE(passerelle.Requetes().empty());
  }
}

TEST(PasserelleSMS, ControleDesReponses) {
  struct Cas {
    std::string reponse;
    bool succes;
    const char* message;  // part of the last message shown; "" for none
  } cas[] = {
      {"{}", true, ""},
      {R"({"vide": true})", true, ""},  // status 200 without a body: the gateway had nothing to say
      {Reponse("<REPONSE>0</REPONSE><MESSAGE>Bonne année</MESSAGE>"), true, "Bonne année"},
      {Reponse("<REPONSE>1</REPONSE>"), false, "pas autorisé"},
      {Reponse("<REPONSE>2</REPONSE>"), false, "pas référencé"},
      {Reponse("<REPONSE>4</REPONSE><MESSAGE>Crédit épuisé</MESSAGE>"), false, "Crédit épuisé"},
      {Reponse("<REPONSE>4</REPONSE>"), false, "erreur inconnue (4)"},
      {Reponse("<REPONSE>9x</REPONSE>"), false, "erreur inconnue (9x)"},
      {Reponse("<MESSAGE>x</MESSAGE>"), false, "contacter l'assistance"},
      {Reponse("<REPONSE>0</REPONSE>", "1.0"), false, "version"},
      {R"({"brut": "xml=pas du xml"})", false, "version"},           // prefixed, not a document
      {R"({"brut": "ab<?xml version=\"1.0\"?><QSMS/>"})", false, "pas répondu"},  // no prefix, still unscrambled
      {R"({"statut": 500})", false, "HTTP 500"},
      {R"({"fermer": true})", false, "Détail de l'erreur"},  // closed before any answer: a transport failure
  };
  // One gateway answers the cases in order.
  std::string script;
  for (const Cas& c : cas) script += (script.empty() ? "[" : ", ") + c.reponse;
  PasserelleEssai passerelle(script + "]");
  for (const Cas& c : cas) {
    const size_t avant = passerelle.Messages.size();
    TypeTabSMS lignes = Lignes(1);
    EXPECT_EQ(EnvoyerLotSMS(Entete(), lignes), c.succes) << c.reponse;
    if (*c.message) {
      ASSERT_GT(passerelle.Messages.size(), avant) << c.reponse;
      EXPECT_NE(passerelle.Messages.back().find(c.message), std::string::npos)
          << c.reponse << "\n" << passerelle.Messages.back();
    } else {
      EXPECT_EQ(passerelle.Messages.size(), avant) << c.reponse;
    }
  }
}

TEST(PasserelleSMS, SansAdresseOuParLeProxy) {
  PasserelleEssai passerelle;
  passerelle.Diriger("");
  TypeTabSMS lignes = Lignes(1);
  EXPECT_FALSE(EnvoyerLotSMS(Entete(), lignes));
  ASSERT_EQ(passerelle.Messages.size(), 1u);
  EXPECT_NE(passerelle.Messages[0].find("Les SMS n'ont pas pu être envoyés"), std::string::npos);
  EXPECT_NE(passerelle.Messages[0].find("n'est pas renseignée"), std::string::npos);

  // A host only the proxy knows, reached through it with basic authentication.
  TypeParametresInternet internet;
  internet.utiliserProxy = true;
  internet.adresseProxy = "127.0.0.1";
  internet.portProxy = passerelle.Port();
  internet.authentificationProxy = true;
  internet.utilisateurProxy = "planning";
  internet.motDePasseProxy = "secret";
  passerelle.Diriger("http://passerelle.invalid", internet);
  EXPECT_TRUE(EnvoyerLotSMS(Entete(), lignes));
  const auto r = passerelle.Requetes();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].ligne, "POST http://passerelle.invalid/4DACTION/QSMS_REQUETE_SMS HTTP/1.0");
  EXPECT_EQ(r[0].entete("proxy-authorization"), "Basic cGxhbm5pbmc6c2VjcmV0");

  // A host typed alone in the connection settings (no scheme, a final
  // slash) is reached over HTTP.
  passerelle.Diriger("127.0.0.1:" + std::to_string(passerelle.Port()) + "/");
  EXPECT_TRUE(EnvoyerLotSMS(Entete(), lignes));
  ASSERT_EQ(passerelle.Requetes().size(), 2u);
  EXPECT_EQ(passerelle.Requetes()[1].ligne, "POST /4DACTION/QSMS_REQUETE_SMS HTTP/1.0");
}

// A gateway that takes the request and never answers: the post waits off
// the screens' thread under a wait window whose button stops it at once;
// the batch is not sent and the planner is told it was interrupted.
TEST(PasserelleSMS, EnvoiInterrompuDepuisLaFenetreDAttente) {
  PasserelleEssai passerelle;
  essai::TPairSmtp muet;  // accepts and never answers
  muet.Accueil = "";
  muet.Demarrer();
  passerelle.Diriger("http://127.0.0.1:" + std::to_string(muet.Port()));
  essai::TFenetreEchangeEssai fenetre;
  fenetre.interrompre = true;
  TypeTabSMS lignes = Lignes(3);
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(EnvoyerLotSMS(Entete(), lignes));
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
  EXPECT_EQ(fenetre.textes, std::vector<std::string>{GestionSMSEchangeEnCours.Texte()});
  EXPECT_EQ(muet.Connexions(), 1);
  ASSERT_EQ(passerelle.Messages.size(), 1u);
  EXPECT_NE(passerelle.Messages[0].find("Les SMS n'ont pas pu être envoyés"), std::string::npos)
      << passerelle.Messages[0];
  EXPECT_NE(passerelle.Messages[0].find(EchangeReseau_RS_Interrompu.Texte()), std::string::npos)
      << passerelle.Messages[0];
}

TEST(PasserelleSMS, MiseAJourDesEtatsParCinquante) {
  {
    PasserelleEssai passerelle(R"([{"etats": {"STATUT": "0", "COUT": "0,07"}}, {}, {"etats": {"STATUT": "7", "ERREUR": "Numéro inconnu", "COUT": "1.5"}}])");
    TypeTabSMS lignes = Lignes(120);
    lignes[10].Identifiant.clear();  // skipped
    std::vector<std::pair<int32_t, int32_t>> avancees;
    ASSERT_TRUE(MettreAJourEtatsSMS(Entete(), lignes, [&](int32_t m, int32_t p) {
      avancees.emplace_back(m, p);
      return true;
    }));
    const auto r = passerelle.Requetes();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].ligne, "POST /4DACTION/QSMS_REQUETE_MAJ HTTP/1.0");
    EXPECT_EQ(PasserelleEssai::Compter(r[0].document, "<SMS "), 49);
    EXPECT_EQ(PasserelleEssai::Compter(r[1].document, "<SMS "), 50);
    EXPECT_EQ(PasserelleEssai::Compter(r[2].document, "<SMS "), 20);
    EXPECT_EQ(PasserelleEssai::Compter(r[0].document, "<MAJ>"), 1);
    ASSERT_EQ(lignes.size(), 119u);
    EXPECT_EQ(lignes[0].Identifiant, "ID1");
    EXPECT_EQ(lignes[0].CodeStatut, 0);
    EXPECT_DOUBLE_EQ(lignes[0].Cout, 0.07);
    EXPECT_EQ(lignes[0].Texte, "texte");
    EXPECT_EQ(lignes[118].Identifiant, "ID120");
    EXPECT_EQ(lignes[118].CodeStatut, 7);
    EXPECT_EQ(lignes[118].Erreur, "Numéro inconnu");
    EXPECT_DOUBLE_EQ(lignes[118].Cout, 1.5);
    EXPECT_EQ(avancees, (std::vector<std::pair<int32_t, int32_t>>{{120, 0}, {120, 50}, {120, 100}, {120, 120}}));
  }
  {
    // 23 identifiers ask one request; an interruption after it stops there.
    PasserelleEssai passerelle;
    TypeTabSMS lignes = Lignes(23);
    EXPECT_TRUE(MettreAJourEtatsSMS(Entete(), lignes));
    EXPECT_EQ(passerelle.Requetes().size(), 1u);
    TypeTabSMS encore = Lignes(120);
    EXPECT_TRUE(MettreAJourEtatsSMS(Entete(), encore, [](int32_t, int32_t p) { return p < 50; }));
    EXPECT_EQ(passerelle.Requetes().size(), 2u);
    EXPECT_EQ(encore.size(), 50u);
  }
  {
    // A status that is not a number aborts the update, told to the planner.
    PasserelleEssai passerelle(R"([{"etats": {"STATUT": "reçu"}}])");
    TypeTabSMS lignes = Lignes(3);
    EXPECT_FALSE(MettreAJourEtatsSMS(Entete(), lignes));
    ASSERT_EQ(passerelle.Messages.size(), 1u);
    EXPECT_NE(passerelle.Messages[0].find("STATUT=\"reçu\""), std::string::npos) << passerelle.Messages[0];
    TypeTabSMS vide;
    EXPECT_FALSE(MettreAJourEtatsSMS(Entete(), vide));
    EXPECT_NE(passerelle.Messages.back().find("Aucun SMS à mettre à jour"), std::string::npos);
  }
}

}  // namespace
}  // namespace vt
