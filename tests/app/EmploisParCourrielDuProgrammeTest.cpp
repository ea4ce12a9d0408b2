// The teachers' timetables mailed from the program: Enseignants > Emploi du
// temps clicked on the tab strip, "Imprimer" clicked in the "Fichier" menu,
// the E-mail output chosen with "Joindre la version imprimable" in mhtml and
// the mail's text typed on several lines, the recipients dialog confirmed.
// The mails go to Python's SMTP server on loopback, which refuses one
// teacher's address; what it received is read back by Python's mail parser
// and the printable copy opened in a headless Chromium, and the planner is
// told how many of the mails left.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "messaging/mail/ParametresCourrier.h"
#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/merge/FicheEnvoiMail.h"
#include "messaging/rules/ClientSmtp.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "printing/Cibles.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/RessourcesAImprimer.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/app/CourrielEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/foundation/DossierEssai.h"
#include "tests/messaging/rules/ServeurSmtpEssai.h"
#include "tests/printing/dialogs/LectureCourrier.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class EmploisParCourrielDuProgramme : public ListeProfesseurs {
 protected:
  void TearDown() override {
    InstallerPortsEnvoiCourriers({});
    ListeProfesseurs::TearDown();
  }
  // The tab of the print screen that holds the widget, clicked on its title.
  static void MontrerOnglet(QTabWidget* onglets, QWidget* dedans) {
    for (int i = 0; i < onglets->count(); ++i)
      if (onglets->widget(i) == dedans || onglets->widget(i)->isAncestorOf(dedans))
        QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
    QApplication::processEvents();
  }
  static void Cocher(QAbstractButton* bouton) {
    if (!bouton->isChecked()) QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(6, bouton->height() / 2));
  }
};

std::string LireFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// "Fichier > Envoyer un e-mail..." on the teachers list, to every teacher,
// of whom three have names that hold what a mail header gives meaning to
// (a quote and an address, a semicolon, a final backslash), with a paragraph
// longer than a line of SMTP and a file named with accents: Python's mail
// parser reads three recipients, each name as it was typed, the paragraph
// whole and the file's name with its letters.
TEST_F(EmploisParCourrielDuProgramme, EMailDUneListeNomsEntiersEtLongParagraphe) {
  ServeurSmtpPython serveur(false);
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  EnvoyerVersLeServeur(serveur);
  const std::vector<std::string> noms = {"x\" <espion@evil.test>, \"y", "O'Brien\"; DROP TABLE x;--", "Dupont\\"};
  for (size_t i = 0; i < noms.size(); ++i) {
    uint32_t cree = 0;
    ASSERT_FALSE(ServiceProfesseur()->Creer("H" + std::to_string(i), noms[i], "", cree));
    ASSERT_FALSE(ServiceProfesseur()->ModifierEmail(cree, "h" + std::to_string(i) + "@college.fr"));
  }
  ActualiserAffichageCourant(true, true, true, 0);
  Attendre();
  DossierEssai dossier("courriel");
  const std::string annexe = (dossier.Chemin() / "Emploi du temps de Lefèvre Hélène.pdf").string();
  std::ofstream(annexe, std::ios::binary) << "%PDF-1.4";
  std::string paragraphe;
  for (int i = 0; i < 250; ++i) paragraphe += "mot" + std::to_string(i) + " été ";
  messages.clear();
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheEnvoiMail*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    QRadioButton* tous = fiche->Choix()->BoutonTout();
    QTest::mouseClick(tous, Qt::LeftButton, {}, QPoint(6, tous->height() / 2));
    QTest::mouseClick(fiche->Objet(), Qt::LeftButton);
    FrapperTexte(fiche->Objet(), QString::fromUtf8("Réunion"));
    fiche->Corps()->setPlainText(QString::fromStdString(paragraphe));
    fiche->AjouterPiecesJointes({QString::fromStdString(annexe)});
    QTest::mouseClick(fiche->BoutonEnvoyer(), Qt::LeftButton);
    fiche->reject();
  }});
  Choisir(ecran_, "CmdEnvoiMail");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 60000);
  std::string vus;
  for (const std::string& m : messages) vus += m + "\n---\n";
  ASSERT_EQ(serveur.Recus().size(), 1u) << vus;
  std::string html;
  for (int i = 0; i < 250; ++i) html += "mot" + std::to_string(i) + " &eacute;t&eacute; ";
  const std::string lu = serveur.LuPar(
      "import email,email.policy,sys\n"
      "sys.stdout.reconfigure(encoding='utf-8')\n"
      "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=email.policy.default)\n"
      "for a in sorted(m['to'].addresses, key=lambda a: a.addr_spec): print(a.display_name + '|', a.addr_spec)\n"
      "print('" + html + "' in m.get_body(('html',)).get_content())\n"
      "for p in m.iter_attachments(): print(p.get_filename())\n");
  std::string attendu;
  for (size_t i = 0; i < noms.size(); ++i) attendu += noms[i] + "| h" + std::to_string(i) + "@college.fr\n";
  EXPECT_EQ(lu, attendu + "True\nEmploi du temps de Lefèvre Hélène.pdf\n") << vus;
  const std::string rcpt = serveur.LuPar("import sys\nprint(open(sys.argv[1]+'.rcpt').read())\n");
  EXPECT_EQ(rcpt.find("evil"), std::string::npos) << rcpt;
}

TEST_F(EmploisParCourrielDuProgramme, ImprimableEnMhtmlEtUneAdresseRefusee) {
  ServeurSmtpPython serveur(false, "IP:127.0.0.1,DNS:localhost", {"inconnu@college.fr"});
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ecran_->resize(1280, 900);

  // The mail settings point at the server, whose certificate the client
  // verifies against the test's own authority.
  ASSERT_NO_FATAL_FAILURE(EnvoyerVersLeServeur(serveur));

  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_EQ(professeurs.size(), 3u);
  const char* adresses[] = {"premier@college.fr", "inconnu@college.fr", "troisieme@college.fr"};
  for (size_t i = 0; i < 3; ++i) ASSERT_FALSE(ServiceProfesseur()->ModifierEmail(professeurs[i], adresses[i]));

  ASSERT_TRUE(CliquerAffichage("GRILLEEDT"));
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(zoom->AfficherRessourceSurGrille(1, professeurs.front()));
  Attendre();

  bool imprimable = false, mhtml = false, professeursCoches = false;
  QString texte;
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
                          ASSERT_NE(f, nullptr) << w->metaObject()->className();
                          QTest::mouseClick(f->CadreDonnees()->RadioButton(kChoixTout), Qt::LeftButton);
                          TFrameImpGrilleCible* cible = f->CadreCible();
                          QTest::mouseClick(cible->BoutonGenre(kCibleMail), Qt::LeftButton);
                          Cocher(cible->AvecVersionImp());
                          QTest::mouseClick(cible->TypeHTML(), Qt::LeftButton);
                          imprimable = cible->AvecVersionImp()->isChecked();
                          mhtml = cible->TypeHTML()->isChecked();
                          // The mail's text typed over the default one, Return between its lines.
                          ASSERT_NE(f->CadreEmail(), nullptr);
                          QPlainTextEdit* contenu = f->CadreEmail()->MemoContenu();
                          MontrerOnglet(f->Onglets(), contenu);
                          QTest::mouseClick(contenu->viewport(), Qt::LeftButton);
                          QTest::keyClick(contenu, Qt::Key_A, Qt::ControlModifier);
                          QTest::keyClicks(contenu, "Bonjour,");
                          QTest::keyClick(contenu, Qt::Key_Return);
                          QTest::keyClicks(contenu, "voici votre emploi du temps.");
                          QTest::keyClick(contenu, Qt::Key_Return);
                          QTest::keyClick(contenu, Qt::Key_Return);
                          FrapperTexte(contenu, QString::fromUtf8("La scolarité"));
                          texte = contenu->toPlainText();
                          vt::essai::GarderCapture(f->grab(), "vt-emploi-courriel-ecran.png");
                          // Clicked once this answer is over: the recipients dialog it opens is
                          // the next window answered.
                          QTimer::singleShot(0, f, [f] { QTest::mouseClick(f->ButtonImprimer(), Qt::LeftButton); });
                        },
                        [&](QWidget* w) {
                          auto* d = qobject_cast<TFicheEmailEmploi*>(w);
                          ASSERT_NE(d, nullptr) << w->metaObject()->className();
                          professeursCoches = d->CBDest(kDestinataireProfesseur)->isChecked();
                          QTest::mouseClick(d->ButtonOK(), Qt::LeftButton);
                        }});
  messages.clear();
  Choisir(ecran_, "CmdImprimer");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 120000);
  Attendre();
  EXPECT_TRUE(imprimable);
  EXPECT_TRUE(mhtml);
  EXPECT_TRUE(professeursCoches);
  EXPECT_EQ(texte.toStdString(), "Bonjour,\nvoici votre emploi du temps.\n\nLa scolarité");

  // The planner is told that two of the three left and which one did not,
  // and nothing says that none was sent.
  std::string vus;
  for (const std::string& m : messages) vus += m + "\n---\n";
  bool partiel = false;
  for (const std::string& m : messages) {
    partiel |= m.find("2 courriers électroniques sur 3 ont été envoyés avec succès.") != std::string::npos &&
               m.find("inconnu@college.fr") != std::string::npos;
    EXPECT_EQ(m.find(EmailEmploiAucunCourrier.Texte()), std::string::npos) << vus;
  }
  EXPECT_TRUE(partiel) << vus;

  // Each teacher the server took has his own mail.
  const std::vector<std::filesystem::path> recus = serveur.Recus();
  ASSERT_EQ(recus.size(), 2u) << vus << serveur.Journal();
  std::set<std::string> destinataires;
  for (const auto& eml : recus) destinataires.insert(LireFichier(eml.string() + ".rcpt"));
  EXPECT_EQ(destinataires, (std::set<std::string>{"premier@college.fr", "troisieme@college.fr"}));

  // What a mail program reads of each of them.
  struct Fait {
    const char* quoi;
    const char* ligne;  // a line of lire_courrier.py's report
  } faits[] = {
      {"every line leaves with CR LF", "LF-nus 0"},
      {"the typed line breaks are kept in the HTML", "Corps True"},
      {"a printable copy of the timetable is attached", "Copie multipart/related"},
      {"the copy shows every picture it carries, none empty", "Images ([1-9][0-9]*) montrees \\1 octets [1-9][0-9]*"},
  };
  DossierEssai dossier("courriel");
  for (size_t i = 0; i < recus.size(); ++i) {
    const std::filesystem::path ici = dossier.Chemin() / std::to_string(i);
    std::filesystem::create_directories(ici);
    std::filesystem::copy_file(recus[i], ici / "recu.eml");
    const std::string lu = LireCourrier(ici / "recu.eml");
    std::vector<std::string> lignes;
    std::istringstream flux(lu);
    for (std::string l; std::getline(flux, l);) lignes.push_back(l);
    for (const Fait& f : faits) {
      const std::regex motif(f.ligne);
      EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return std::regex_match(l, motif); }))
          << recus[i] << ": " << f.quoi << "\n" << lu;
    }
    // The copy as a browser shows it: the grid's lines and courses, not a
    // blank page.
    const std::filesystem::path copie = ici / "copie.mhtml";
    ASSERT_TRUE(std::filesystem::exists(copie)) << lu;
    EXPECT_GT(MarquesDeLaCopie(copie, ici / "copie.png"), 500) << recus[i];
    if (const QString garde = vt::essai::CheminCapture(QString("vt-emploi-courriel-copie-%1.png").arg(i + 1));
        !garde.isEmpty())
      std::filesystem::copy_file(ici / "copie.png", garde.toStdString(), std::filesystem::copy_options::overwrite_existing);
  }
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
