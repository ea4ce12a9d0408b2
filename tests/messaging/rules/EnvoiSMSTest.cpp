// A batch of SMS over the real tables and services of a base, sent to the
// stand-in gateway on loopback.

#include "messaging/rules/EnvoiSMS.h"

#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "data/sms/SupSMS.h"
#include "messaging/rules/Publipostage.h"
#include "services/impl/ImplServiceVT_SMS.h"
#include "services/impl/ImplServiceVT_SMSType.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/messaging/rules/PasserelleEssai.h"

namespace vt {
namespace {

using essai::PasserelleEssai;
using G = TypeGenreRessource;

class EnvoiSMSTest : public essai::BaseFamilles {
 protected:
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerTablesSMS();
  }
  void SetUp() override {
    BaseFamilles::SetUp();
    essai::ConnecterSuperviseurEssai();
    auto* proxies = base_->ListeProxiesServices();
    gardes[0] = IPtr<IInterface>(static_cast<IServiceSMSType*>(Nouveau<TServiceSMSType>(proxies, base_.get())));
    gardes[1] = IPtr<IInterface>(static_cast<IServiceSMS*>(Nouveau<TServiceSMS>(proxies, base_.get())));
    InstallerHorloge([] { return EncoderDate(2026, 3, 9) + (14 * 3600 + 5 * 60 + 7) / 86400.0; });
  }
  void TearDown() override {
    InstallerHorloge(nullptr);
    destinataires.clear();
    gardes = {};
    TerminerUtilisateurs();
    BaseFamilles::TearDown();
  }

  // A teacher with a mobile number (none when numero is empty).
  TDestinataire& Professeur(const std::string& nom, const std::string& numero = "0612345678") {
    const uint32_t n = Creer(G::Professeur, nom, "", "Anne");
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.telephonePortableIndicatif.Definir("+33");
    r.telephonePortableNumero.Definir(numero);
    r.avecReceptionSMS = 1;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    destinataires.push_back(std::make_unique<TDestinataireEnseignant>(&infos, false));
    destinataires.back()->Numero = n;
    return *destinataires.back();
  }

  static std::vector<TypeSMSXi> Stockes() {
    std::vector<TypeSMSXi> r;
    for (uint32_t n : TSMSEnvoye::NumerosDuGenre(0)) {
      TypeSMSXi s{};
      TSMSEnvoye::Lire(n, s);
      r.push_back(s);
    }
    for (uint32_t n : TSMSEnvoye::NumerosDuGenre(1)) {
      TypeSMSXi s{};
      TSMSEnvoye::Lire(n, s);
      r.push_back(s);
    }
    return r;
  }

  std::array<IPtr<IInterface>, 2> gardes;
  TInfosPublipostageVTListe infos{TDonneesPublipostage{}};
  std::vector<std::unique_ptr<TDestinataire>> destinataires;
};

TEST_F(EnvoiSMSTest, FusionStockageEtEnvoi) {
  PasserelleEssai passerelle;
  TEnvoiSMS_VT lot("Bonjour " + TexteBalise("civnomens") + ", cours annulé.");
  EXPECT_TRUE(lot.AjouterDestinataire(Professeur("DURAND")));
  EXPECT_TRUE(lot.AjouterDestinataire(Professeur("MARTIN", "0698765432")));
  ASSERT_EQ(lot.Nombre(), 2);
  EXPECT_EQ(lot.Lignes()[0].Identifiant, "260309140507001");
  EXPECT_EQ(lot.Lignes()[1].Identifiant, "260309140507002");
  EXPECT_EQ(lot.Lignes()[1].Telephone, "+33698765432");
  EXPECT_NE(lot.Lignes()[0].Texte.find("DURAND"), std::string::npos) << lot.Lignes()[0].Texte;
  EXPECT_EQ(lot.Lignes()[0].Texte.find("«"), std::string::npos) << lot.Lignes()[0].Texte;
  ASSERT_TRUE(lot.Envoyer());
  EXPECT_EQ(lot.NombreEnvoyes(), 2);
  const auto r = passerelle.Requetes();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].document.find("VDSMID=\"260309140507002\" TEL=\"+33698765432\""), std::string::npos)
      << r[0].document;
  EXPECT_NE(r[0].document.find(lot.Lignes()[1].Texte), std::string::npos);
  const auto stockes = Stockes();
  ASSERT_EQ(stockes.size(), 2u);
  for (const auto& s : stockes) {
    EXPECT_EQ(s.CodeStatut, -1);
    EXPECT_EQ(s.Cout, 0);
    EXPECT_EQ(s.GenreDestinataire, 0);
  }

  // An identifier already stored moves on a second; nobody is dropped.
  TEnvoiSMS_VT autre("Sans balise");
  EXPECT_TRUE(autre.AjouterDestinataire(Professeur("PETIT")));
  EXPECT_EQ(autre.Lignes()[0].Identifiant, "260309140508001");
  EXPECT_EQ(autre.Lignes()[0].Texte, "Sans balise");
  // An empty text adds nothing.
  TEnvoiSMS_VT vide("");
  EXPECT_FALSE(vide.AjouterDestinataire(*destinataires[0]));
  EXPECT_EQ(vide.Nombre(), 0);
}

TEST_F(EnvoiSMSTest, TexteTropLongOuPasserelleQuiRefuse) {
  {
    PasserelleEssai passerelle;
    TEnvoiSMS_VT lot(std::string(160, 'x') + "é");
    lot.AjouterDestinataire(Professeur("DURAND"));
    lot.AjouterDestinataire(Professeur("LI"));
    ASSERT_EQ(lot.Nombre(), 2);
    EXPECT_FALSE(lot.Envoyer());
    EXPECT_TRUE(passerelle.Requetes().empty());
    EXPECT_EQ(passerelle.Messages.size(), 1u);
    EXPECT_TRUE(Stockes().empty());
  }
  {
    // The second request refused: the first hundred left and cost, they
    // stay archived as sent; the others never left and go.
    PasserelleEssai passerelle(R"([{}, {"statut": 503}])");
    TEnvoiSMS_VT lot("Rappel");
    for (int i = 0; i < 130; ++i) lot.AjouterDestinataire(Professeur("P" + std::to_string(i)));
    ASSERT_EQ(lot.Nombre(), 130);
    EXPECT_EQ(Stockes().size(), 130u);
    EXPECT_FALSE(lot.Envoyer());
    EXPECT_EQ(passerelle.Requetes().size(), 2u);
    const auto stockes = Stockes();
    ASSERT_EQ(stockes.size(), 100u);
    for (const auto& s : stockes) EXPECT_EQ(s.CodeStatut, -1);
  }
}

TEST_F(EnvoiSMSTest, EtatsEnregistres) {
  PasserelleEssai passerelle;
  TEnvoiSMS_VT lot("Rappel");
  lot.AjouterDestinataire(Professeur("DURAND"));
  ASSERT_TRUE(lot.Envoyer());
  TypeTabSMS etats(2);
  etats[0] = {lot.Lignes()[0].Identifiant, "+33612345678", "Rappel", 0, "", 0.07};
  etats[1] = {"250102030405999", "+33611111111", "Venu d'ailleurs", 12, "Hors réseau", 0.02};
  ASSERT_TRUE(TSMSEnvoye::EnregistrerEtats(etats));
  const uint32_t connu = TSMSEnvoye::NumeroDeIdentifiant(etats[0].Identifiant);
  TypeSMSXi s{};
  ASSERT_TRUE(TSMSEnvoye::Lire(connu, s));
  EXPECT_EQ(s.CodeStatut, 0);
  EXPECT_DOUBLE_EQ(s.Cout, 0.07);
  // Unknown to the table: a student's SMS without recipient nor model,
  // dated from its identifier.
  const uint32_t nouveau = TSMSEnvoye::NumeroDeIdentifiant("250102030405999");
  ASSERT_TRUE(TSMSEnvoye::Lire(nouveau, s));
  EXPECT_EQ(s.GenreDestinataire, 1);
  EXPECT_EQ(uint32_t(s.Destinataire), 0u);
  EXPECT_EQ(uint32_t(s.SMSType), 0u);
  EXPECT_EQ(s.CodeStatut, 12);
  EXPECT_EQ(s.Erreur.Texte(), "Hors réseau");
  EXPECT_NEAR(double(s.DateEnvoi), EncoderDate(2025, 1, 2) + (3 * 3600 + 4 * 60 + 5) / 86400.0, 1e-6);
  EXPECT_EQ(TSMSEnvoye::NumerosNonRecus(), std::set<uint32_t>{nouveau});
  EXPECT_EQ(LibelleEtatSMS(s.CodeStatut, s.Erreur.Texte()), "Hors réseau");

  // Deleting a batch deletes its stored SMS at once; unknown lines pass.
  TypeTabSMS lot2(2);
  lot2[0].Identifiant = "250102030405999";
  lot2[1].Identifiant = "inconnu";
  EXPECT_TRUE(TSMSEnvoye::SupprimerLot(lot2));
  EXPECT_EQ(TSMSEnvoye::NumeroDeIdentifiant("250102030405999"), 0u);
  EXPECT_EQ(Stockes().size(), 1u);
}

}  // namespace
}  // namespace vt
