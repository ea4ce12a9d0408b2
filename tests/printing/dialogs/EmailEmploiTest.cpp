// Mailing the teachers' timetables from their print screen, through the
// recipients dialog and the program's mail road to an SMTP peer on
// loopback: each teacher with an address gets his own timetable; when
// nobody has one nothing is sent and the planner is told so; the dialog's
// rights, single kind and other addresses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/CourriersImpression.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/PortsImpression.h"
#include "tests/foundation/DossierEssai.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/printing/dialogs/LectureCourrier.h"
#include "tests/printing/dialogs/SaisiesEnLigne.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

namespace fs = std::filesystem;

class EmailEmploi : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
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
    PortsImpression().EntreesListe = {};
    ImpressionEmplois::TearDown();
  }
  void Adresse(uint32_t prof, const char* adresse) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(prof, r));
    r.email.Definir(adresse);
    ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
  }
  // The screen on the mail output, its recipients dialog confirmed as the
  // planner would.
  bool Mailer(TFicheImpressionEmploi& fiche, QImage* dialogue = nullptr,
              const std::function<void(TOptionsEmail&)>& regler = {}) {
    fiche.DroitCible = [](uint8_t) { return true; };
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
    if (!fiche.Construire()) return false;
    fiche.show();
    QApplication::processEvents();
    QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
    EXPECT_EQ(fiche.CadreCible()->CibleCourante, kCibleMail);
    auto& o = fiche.CibleMail()->OptionsEmail();
    o.DocumentImprimable = true;
    o.TypeDocument = 1;
    if (regler) regler(o);
    fiche.AvantEmail = [dialogue](TFicheEmailEmploi& d) {
      QTimer::singleShot(0, &d, [&d, dialogue] {
        if (dialogue) *dialogue = d.grab().toImage();
        if (d.ButtonOK()->isEnabled())
          QTest::mouseClick(d.ButtonOK(), Qt::LeftButton);
        else
          d.reject();
      });
    };
    return fiche.Lancer(false);
  }

  TProprietes proprietes;
  TBoiteDeDialogue avant;
  std::vector<std::string> messages;
};

TEST_F(EmailEmploi, EachTeacherWithAnAddressGetsHisTimetable) {
  Adresse(profs[0], "dupont@college.fr");
  Adresse(profs[1], "martin@college.fr");
  TPairSmtp pair;
  pair.Demarrer();
  pair.InstallerParametres();
  TFicheImpressionEmploi fiche;
  QImage dialogue;
  ASSERT_TRUE(Mailer(fiche, &dialogue));
  vt::essai::GarderCapture(dialogue, "fiche_email_emploi.png");
  const std::vector<std::string> recus = pair.Messages();
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_NE(recus[0].find("dupont@college.fr"), std::string::npos);
  EXPECT_EQ(recus[0].find("MARTIN"), std::string::npos);
  EXPECT_NE(recus[1].find("martin@college.fr"), std::string::npos);
  EXPECT_NE(recus[1].find(".pdf\""), std::string::npos);
  // The source prints the screen's choice again afterwards.
  EXPECT_EQ(fiche.Emploi().SourceEmploi().Ressources()->Nombre(), 3);
}

TEST_F(EmailEmploi, NobodyWithAnAddressSendsNothingAndSaysSo) {
  TPairSmtp pair;
  pair.Demarrer();
  pair.InstallerParametres();
  TFicheImpressionEmploi fiche;
  EXPECT_FALSE(Mailer(fiche));
  EXPECT_TRUE(pair.Messages().empty());
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), EmailEmploiAucunCourrier.Texte());
}

// The printable version in MHTML: the mail carries a copy whose page shows
// the timetable's picture (read by Python's mail parser, then opened in a
// headless Chromium, whose screenshot is not blank); the text typed on
// several lines keeps its breaks in the HTML, and every line of the
// message leaves with CR LF.
TEST_F(EmailEmploi, PrintableVersionInMhtmlShowsTheTimetable) {
  Adresse(profs[0], "dupont@college.fr");
  TPairSmtp pair;
  pair.Demarrer();
  pair.InstallerParametres();
  TFicheImpressionEmploi fiche;
  ASSERT_TRUE(Mailer(fiche, nullptr, [](TOptionsEmail& o) {
    o.TypeDocument = 0;
    o.ApercuDansEditeur = true;
    o.FixerTextes(kDestinataireProfesseur, "Votre emploi du temps",
                  "Bonjour,\nvoici votre emploi du temps.\n\nLa scolarité", "Emploi du temps");
  }));
  const std::vector<std::string> recus = pair.Messages();
  ASSERT_EQ(recus.size(), 1u);
  DossierEssai dossier("mhtml");
  const fs::path eml = dossier.Chemin() / "recu.eml";
  std::ofstream(eml, std::ios::binary) << recus[0];
  const std::string lu = LireCourrier(eml);
  EXPECT_NE(lu.find("LF-nus 0\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("Corps True\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("Copie multipart/related\n"), std::string::npos) << lu;
  // One grid a picture: DUPONT's timetable is one page, shown by the copy.
  EXPECT_NE(lu.find("Images 1 montrees 1 octets "), std::string::npos) << lu;
  EXPECT_EQ(lu.find("Images 1 montrees 1 octets 0\n"), std::string::npos) << lu;

  const fs::path copie = dossier.Chemin() / "copie.mhtml", capture = dossier.Chemin() / "copie.png";
  ASSERT_TRUE(fs::exists(copie)) << lu;
  if (!fs::exists(ChromiumSansEcran)) GTEST_SKIP() << "chromium-headless-shell (tools/setup)";
  const int marques = MarquesDeLaCopie(copie, capture);
  vt::essai::GarderCapture(QImage(QString::fromStdString(capture.string())), "version_imprimable_mhtml.png");
  // The grid's lines and courses, not a blank page.
  EXPECT_GT(marques, 500);
}

// The server refuses one teacher's address: the other teacher's mail went,
// the report says which one failed, and no "nothing sent" box follows.
TEST_F(EmailEmploi, OneRefusedAddressIsNotReportedAsNothingSent) {
  Adresse(profs[0], "dupont@college.fr");
  Adresse(profs[1], "inconnu@college.fr");
  Adresse(profs[2], "petit@college.fr");
  TPairSmtp pair;
  pair.Regles = {{"RCPT TO:<inconnu@", "550 5.1.1 Destinataire inconnu"}};
  pair.Demarrer();
  pair.InstallerParametres();
  TFicheImpressionEmploi fiche;
  EXPECT_TRUE(Mailer(fiche));
  EXPECT_EQ(pair.Messages().size(), 2u);
  ASSERT_EQ(messages.size(), 1u) << messages.back();
  EXPECT_EQ(messages[0],
            "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\nUn courrier électronique sur 3 n'a pas "
            "pu être envoyé.\r\nLe destinataire concerné est inconnu@college.fr.");
}

TEST_F(EmailEmploi, RecipientsDialogFollowsTheRightsKindsAndAddresses) {
  TOptionsEmail o;
  o.DestinatairesPossibles = (1 << kDestinataireProfesseur) | (1 << kDestinataireAutre);
  o.FixerDestinataires(1 << kDestinataireProfesseur);
  TTableEmailDestinataires connus;
  TFicheEmailEmploi d;
  d.Initialiser(o, true, &connus);
  EXPECT_FALSE(d.PanelDestinataire()->isHidden());
  EXPECT_TRUE(d.CBDest(kDestinataireProfesseur)->isChecked());
  EXPECT_FALSE(d.CBDest(kDestinataireAutre)->isEnabled());
  EXPECT_FALSE(d.LabelAutreAucun()->isHidden());
  EXPECT_TRUE(d.ButtonOK()->isEnabled());
  // Unchecking the only kind leaves nothing to confirm.
  d.show();
  QTest::mouseClick(d.CBDest(kDestinataireProfesseur), Qt::LeftButton);
  EXPECT_FALSE(d.ButtonOK()->isEnabled());

  // Other addresses typed on two lines become one line; each is kept once
  // in the address book.
  d.AvantAdresses = [](TFicheEmailAdresse& a) {
    a.Memo(0)->setPlainText("a@x.fr\nb@x.fr; a@x.fr");
    QTimer::singleShot(0, &a, [&a] { QTest::mouseClick(a.BoutonOK(), Qt::LeftButton); });
  };
  QTest::mouseClick(d.BtnAutres(), Qt::LeftButton);
  EXPECT_EQ(o.Adresses(0), "a@x.fr;b@x.fr; a@x.fr");
  EXPECT_EQ(connus.Nombre(), 2);
  EXPECT_TRUE(d.CBDest(kDestinataireAutre)->isChecked());
  EXPECT_TRUE(d.ButtonOK()->isEnabled());
  QTest::mouseClick(d.ButtonOK(), Qt::LeftButton);
  EXPECT_EQ(o.Destinataires, 1 << kDestinataireAutre);

  // One kind allowed: no row to choose from.
  TOptionsEmail seul;
  seul.DestinatairesPossibles = 1 << kDestinataireResponsableSalle;
  seul.FixerDestinataires(15);
  TFicheEmailEmploi d2;
  d2.Initialiser(seul, false);
  EXPECT_TRUE(d2.PanelDestinataire()->isHidden());
  EXPECT_TRUE(d2.CBDest(kDestinataireResponsableSalle)->isChecked());
  EXPECT_TRUE(d2.CBTxtImpression()->isHidden());
}

// The address book from the "Cc" button: the line's addresses ticked, a
// recipient created from the creation row (name, then e-mail), a second
// one with a taken e-mail refused with its message, the title's tick
// ticking every row; OK gives the line the ticked addresses.
TEST_F(EmailEmploi, AddressBookFromTheCopyLine) {
  TOptionsEmail o;
  o.FixerAdresses(1, "b@x.fr");
  TTableEmailDestinataires connus;
  connus.Ajouter("Alain", "a@x.fr");
  connus.Ajouter("Berthe", "b@x.fr");
  TFicheEmailAdresse adresses;
  adresses.Initialiser(o, &connus);
  std::vector<std::string> vus;
  adresses.AvantListe = [&](TFicheEmailListeDestinataire& l) {
    QTimer::singleShot(0, &l, [&] {
      for (const auto& ligne : l.Lignes()) vus.push_back(ligne.email + (ligne.coche ? "+" : "-"));
      QTimer machine;
      int32_t faites = 0;
      RepondreSaisies(machine, {{"Claire", Qt::Key_Return}, {"c@x.fr", Qt::Key_Return}, {"", Qt::Key_Escape}}, faites);
      TKvdStringList* liste = l.ListeDestinataire()->Liste();
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->RectangleCellule(1, 1).center());
      machine.stop();
      vus.push_back("saisies " + std::to_string(faites));
      EXPECT_FALSE(l.ModifierEmail(-1, "a@x.fr"));
      vus.push_back(messages.empty() ? "sans message" : messages.back());
      l.Basculer(-1);
      for (const auto& ligne : l.Lignes()) vus.push_back(ligne.nom + (ligne.coche ? "+" : "-"));
      QTest::mouseClick(l.ButtonOK(), Qt::LeftButton);
    });
  };
  adresses.show();
  QTest::mouseClick(adresses.BoutonLigne(1), Qt::LeftButton);
  const std::vector<std::string> attendu = {"a@x.fr-", "b@x.fr+", "saisies 2", Q(EmailEmploiDestinataireDejaPresent).toStdString(),
                                            "Alain+", "Berthe+", "Claire+"};
  EXPECT_EQ(vus, attendu);
  EXPECT_EQ(adresses.Memo(1)->toPlainText(), "a@x.fr; b@x.fr; c@x.fr");
  EXPECT_EQ(connus.Nombre(), 3);
  EXPECT_EQ(connus.NomDe("c@x.fr"), "Claire");
}

TEST(TextesEmailEmploi, KindsOfferedPresetAndTexts) {
  struct Cas {
    uint8_t genre, offerts, choisis, destinataire;
    const char *objet, *piece;
  };
  const uint8_t E = 1, P = 2, S = 4, A = 8;
  for (const Cas& c : {Cas{kGenreImpProfesseur, P | A, P, kDestinataireProfesseur, "Votre emploi du temps",
                           "Emploi du temps de <<NomEnseignant>>"},
                       Cas{kGenreImpProfesseur, P | A, P, kDestinataireAutre,
                           "Emploi du temps de l'enseignant <<NomEnseignant>>",
                           "Emploi du temps de l'enseignant <<NomEnseignant>>"},
                       Cas{kGenreImpClasse, E | P | A, E | P, kDestinataireEleve,
                           "Emploi du temps <<NomPromotion/TD/option>>", "Emploi du temps <<NomPromotion/TD/option>>"},
                       Cas{kGenreImpSalle, S | A, S, kDestinataireResponsableSalle,
                           "Emploi du temps de la salle <<NomSalle>>", "Emploi du temps de la salle <<NomSalle>>"},
                       Cas{kGenreImpEleve, E | A, E, kDestinataireAutre,
                           "Emploi du temps de l'étudiant <<NomEtudiant>>, <<NomPromotion/TD/option>>",
                           "Emploi du temps de l'étudiant <<NomEtudiant>>, <<NomPromotion/TD/option>>"},
                       Cas{kGenreImpGroupe, 0, 0, kDestinataireAutre, "", ""}}) {
    TOptionsEmail o;
    TextesEmailEmploiParDefaut(o, c.genre);
    EXPECT_EQ(o.DestinatairesPossibles, c.offerts) << int(c.genre);
    EXPECT_EQ(o.Destinataires, c.choisis) << int(c.genre);
    EXPECT_EQ(o.Textes(c.destinataire).Objet, c.objet) << int(c.genre);
    EXPECT_EQ(o.Textes(c.destinataire).Titre, c.piece) << int(c.genre);
  }
}

}  // namespace
}  // namespace vt::essai
