// The e-mail target of printouts, on the teachers' timetables, through the
// program's mail road to an SMTP peer on loopback: one mail per teacher with
// an address, carrying his own pages as a PDF attachment, as images in the
// body or as an MHTML printable version; a refused recipient, missing mail
// services and an empty choice of recipients are told to the user.

#include <gtest/gtest.h>

#include <QBuffer>

#include "app/CourriersImpression.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "printing/product/CibleMailImprimanteVT.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/printing/product/EmploisEssai.h"

namespace vt::essai {
namespace {

// The target of the teachers' timetables: page n is the teacher of its grid.
class CibleMailEmplois : public TCibleMailImprimanteVT {
 public:
  CibleMailEmplois(TRapport& rapport, TImprimableEmploi*& emploi) : TCibleMailImprimanteVT(rapport), emploi_(emploi) {}
  std::vector<int32_t> etapes;

 protected:
  void RessourcesDestinataires(int32_t page, uint32_t& ressource, uint8_t& genre) override {
    ressource = emploi_->SourceEmploi().RessourceDeLaPage(uint32_t(page));
    genre = kGenreImpProfesseur;
  }
  std::string TexteImage(int32_t page, uint32_t, uint8_t, bool premiere) override {
    return "Page " + std::to_string(page) + (premiere ? " (début)" : "");
  }
  bool PreparerEtape(int32_t etape) override {
    etapes.push_back(etape);
    return true;
  }

 private:
  TImprimableEmploi*& emploi_;
};

// The decoded body of the MIME part that names the file.
std::string Piece(const std::string& message, const std::string& nom) {
  const size_t p = message.find(nom);
  if (p == std::string::npos) return {};
  const size_t debut = message.find("\r\n\r\n", p);
  const size_t fin = message.find("\r\n--", debut + 4);
  if (debut == std::string::npos || fin == std::string::npos) return {};
  return QByteArray::fromBase64(QByteArray::fromStdString(message.substr(debut + 4, fin - debut - 4))).toStdString();
}

class CibleMail : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    for (auto [prof, adresse] : {std::pair{profs[0], "dupont@college.fr"}, {profs[1], "martin@college.fr"}}) {
      TypeRessourceXi r{};
      ASSERT_TRUE(TRessource::Lire(prof, r));
      r.email.Definir(adresse);
      ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
    }
    avant = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                            int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return int32_t(1);
    });
    InstallerCourriersImpression();
  }
  void TearDown() override {
    PortCourriersImpression() = {};
    InstallerPortsEnvoiCourriers({});
    InstallerBoiteDeDialogue(avant);
    ImpressionEmplois::TearDown();
  }
  // The teachers' run with the mail target, mailing to the teachers.
  struct Envoi {
    std::unique_ptr<Impression> impression;
    std::unique_ptr<CibleMailEmplois> cible;
  };
  Envoi Preparer(const QString& dossier) {
    Envoi e{ImpressionEmplois::Preparer(profs, dossier), nullptr};
    e.cible = std::make_unique<CibleMailEmplois>(e.impression->rapport, e.impression->emploi);
    e.impression->rapport.FixerCible(e.cible.get(), kCibleMail);
    TOptionsEmail& o = e.cible->OptionsEmail();
    o.DestinatairesPossibles = 0b1010;
    o.FixerDestinataires(0b1111);
    o.FixerTextes(kDestinataireProfesseur, "EDT <<NomEnseignant>>", "Bonjour,\r\nvoici votre emploi du temps.",
                  "Emploi <<NomEnseignant>>");
    return e;
  }

  TBoiteDeDialogue avant;
  std::vector<std::string> messages;
};

TEST_F(CibleMail, EachTeacherGetsHisOwnTimetableAsAPdf) {
  QTemporaryDir dossier;
  TPairSmtp pair;
  pair.Demarrer();
  pair.InstallerParametres();
  Envoi e = Preparer(dossier.path());
  const TResultatEnvoiImpression r = e.cible->EnvoyerCourriers(kGenreImpProfesseur, nullptr);
  EXPECT_FALSE(r.Erreur) << r.Message;
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), r.Message);
  EXPECT_EQ(e.cible->etapes, std::vector<int32_t>{2});
  // The run is this target's again, its pages freed.
  EXPECT_EQ(e.impression->rapport.Cible(), e.cible.get());
  EXPECT_EQ(e.impression->rapport.NombrePages(), 0);

  // PETIT has no address: two mails, each to its teacher with his page.
  const std::vector<std::string> recus = pair.Messages();
  ASSERT_EQ(recus.size(), 2u);
  const char* noms[] = {"DUPONT", "MARTIN"};
  for (size_t i = 0; i < 2; ++i) {
    const std::string& m = recus[i];
    const std::string autre = noms[1 - i];
    EXPECT_NE(m.find("@college.fr>"), std::string::npos);
    EXPECT_NE(m.find("TO: \"" + std::string(noms[i])), std::string::npos) << m.substr(0, 600);
    EXPECT_NE(m.find("Subject: EDT"), std::string::npos);
    EXPECT_EQ(m.find(autre), std::string::npos) << "a teacher gets only his own timetable";
    const size_t nom = m.find("filename=\"Emploi ");
    ASSERT_NE(nom, std::string::npos) << m.substr(0, 1500);
    const std::string fichier = m.substr(nom + 10, m.find('"', nom + 10) - nom - 10);
    EXPECT_NE(fichier.find(noms[i]), std::string::npos);
    EXPECT_TRUE(fichier.ends_with(".pdf"));
    const std::string pdf = Piece(m, "filename=\"" + fichier);
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    const QString chemin = dossier.path() + "/" + noms[i] + ".pdf";
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf.data(), qint64(pdf.size()));
    f.close();
    if (const int32_t pages = PagesPDF(chemin); pages >= 0) {
      EXPECT_EQ(pages, 1);
    }
    if (const int32_t verif = VerifierPDF(chemin); verif >= 0) {
      EXPECT_EQ(verif, 0);
    }
  }
}

TEST_F(CibleMail, PagesAsImagesInTheBodyOrAsAPrintableVersion) {
  for (const bool apercu : {true, false}) {
    QTemporaryDir dossier;
    TPairSmtp pair;
    pair.Demarrer();
    pair.InstallerParametres();
    Envoi e = Preparer(dossier.path());
    TOptionsEmail& o = e.cible->OptionsEmail();
    // The pages in the body, or in an MHTML printable version.
    o.ApercuDansEditeur = apercu;
    o.DocumentImprimable = !apercu;
    o.TypeDocument = 0;
    const TResultatEnvoiImpression r = e.cible->EnvoyerCourriers(kGenreImpProfesseur, nullptr);
    EXPECT_FALSE(r.Erreur) << r.Message;
    EXPECT_EQ(e.cible->etapes, (std::vector<int32_t>{0, 1}));
    const std::vector<std::string> recus = pair.Messages();
    ASSERT_EQ(recus.size(), 2u) << apercu;
    EXPECT_EQ(recus[0].find(".pdf\""), std::string::npos);
    // DUPONT's page 1 reaches DUPONT, MARTIN's page 2 reaches MARTIN.
    // The printable version is a page of its own, attached with its images.
    const std::string* pages = recus.data();
    for (size_t i = 0; i < 2 && !apercu; ++i) {
      EXPECT_NE(recus[i].find("Version Imprimable.mhtml\""), std::string::npos) << recus[i].substr(0, 2000);
    }
    EXPECT_NE(pages[0].find("DUPONT_1.png"), std::string::npos) << pages[0].substr(0, 2000);
    EXPECT_EQ(pages[0].find("MARTIN_2.png"), std::string::npos);
    EXPECT_NE(pages[1].find("MARTIN_2.png"), std::string::npos);
    if (apercu) {
      // The page's caption under its image, the picture a real PNG.
      EXPECT_NE(pages[0].find("Page 1 (d"), std::string::npos);
      const std::string png = Piece(pages[0], "name=\"DUPONT_1.png");
      EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(png), "PNG").isNull());
    }
  }
}

// A screen that keeps no table of its own (a resource's courses) still mails
// the other addresses the planner saved with their names; an address typed
// but never saved is left out.
TEST_F(CibleMail, OtherAddressesAreTheSavedRecipients) {
  QTemporaryDir dossier;
  TPairSmtp pair;
  pair.Demarrer();
  pair.InstallerParametres();
  TTableEmailDestinataires& connus = DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires;
  connus.Vider();
  connus.Ajouter("Secrétariat", "secretariat@college.fr");
  Envoi e = Preparer(dossier.path());
  TOptionsEmail& o = e.cible->OptionsEmail();
  o.FixerDestinataires(1 << kDestinataireAutre);
  o.FixerAdresses(0, "secretariat@college.fr;inconnu@college.fr");
  const TResultatEnvoiImpression r = e.cible->EnvoyerCourriers(kGenreImpProfesseur, nullptr);
  connus.Vider();
  EXPECT_FALSE(r.Erreur) << r.Message;
  // One mail for each printed teacher, to the saved address alone.
  const std::vector<std::string> recus = pair.Messages();
  ASSERT_EQ(recus.size(), profs.size());
  for (const std::string& m : recus) {
    EXPECT_NE(m.find("<secretariat@college.fr>"), std::string::npos) << m.substr(0, 600);
    EXPECT_EQ(m.find("inconnu@"), std::string::npos);
  }
}

TEST_F(CibleMail, RefusalsAreToldToTheUser) {
  QTemporaryDir dossier;
  {
    // The peer refuses MARTIN: one mail left, the failure named.
    TPairSmtp pair;
    pair.Regles = {{"RCPT TO:<martin@", "550 5.1.1 Inconnu"}};
    pair.Demarrer();
    pair.InstallerParametres();
    Envoi e = Preparer(dossier.path());
    const TResultatEnvoiImpression r = e.cible->EnvoyerCourriers(kGenreImpProfesseur, nullptr);
    EXPECT_TRUE(r.Erreur);
    EXPECT_NE(r.Message.find("martin@college.fr"), std::string::npos) << r.Message;
    EXPECT_EQ(pair.Messages().size(), 1u);
    EXPECT_EQ(messages.back(), r.Message);
  }
  {
    // No recipient kind chosen: nothing generated, nothing to send.
    Envoi e = Preparer(dossier.path());
    e.cible->OptionsEmail().FixerDestinataires(0);
    const TResultatEnvoiImpression r = e.cible->EnvoyerCourriers(kGenreImpProfesseur, nullptr);
    EXPECT_TRUE(r.Erreur);
    EXPECT_EQ(r.Message, EnvoiCourriers_RS_AucunCourrier.Texte());
    EXPECT_TRUE(e.cible->etapes.empty());
  }
  {
    // Without mail services the user is told so, and nothing is generated.
    PortCourriersImpression() = {};
    Envoi e = Preparer(dossier.path());
    const TResultatEnvoiImpression r = e.cible->EnvoyerCourriers(kGenreImpProfesseur, nullptr);
    EXPECT_TRUE(r.Erreur);
    EXPECT_EQ(messages.back(), SupImpressionEmail_RS_MessagerieIndisponible.Texte());
    EXPECT_TRUE(e.cible->etapes.empty());
  }
}

}  // namespace
}  // namespace vt::essai
