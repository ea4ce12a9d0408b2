// Step 6: the outputs of the year, each from the Fichier menu into the
// road's folder and read back by the tool its reader would use: a timetable
// and a list printed to PDF, the web site published and opened in a
// browser, the teachers' iCalendar files, a timetable mailed to an SMTP
// server on loopback, and the automatic course export to text and dBase and
// the SQL script, read back by dbfread and SQLite.

#include <libical/ical.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <map>
#include <sstream>

#include "app/ChoixArchives.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "exchange/autoexport/FicheExportAutomatique.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "messaging/mail/FicheParametresInternet.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/Cibles.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "publishing/icalendar/FicheExportICal.h"
#include "publishing/site/FicheHTML.h"
#include "publishing/site/RepertoireDestination.h"
#include "tests/exchange/ServeurMariaDB.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/road/Sorties.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::route {
namespace {

// The road's outputs, kept beside its bases.
fs::path Sorties(const fs::path& route) {
  // Created on demand, so whichever output test runs first finds its folder, and an existing one
  // is left as it is. Files of an earlier run therefore survive here, and the tests remove their
  // own targets before checking that something new was written.
  const fs::path d = route / "sorties";
  fs::create_directories(d);
  return d;
}

std::string Lire(const fs::path& f) {
  // Binary mode keeps the line ends as written. A file that cannot be opened gives an empty string
  // and no error, so a caller who cares must check that it exists beforehand.
  std::ifstream e(f, std::ios::binary);
  std::stringstream s;
  s << e.rdbuf();
  return s.str();
}

// A PDF file pdfinfo reads, its first page rendered as `image`.png.
void PremierePage(const fs::path& pdf, const fs::path& image) {
  // A fatal failure here returns only from this helper. Callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE so that their own test stops too.
  ASSERT_TRUE(fs::exists(pdf)) << pdf;
  EXPECT_GE(PagesPDF(pdf), 1);
  // With -singlefile, pdftoppm adds no page number to the name, so the result is exactly the given
  // path plus ".png". That is why `image` must be passed without an extension.
  Sortie("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf.string()),
                      QString::fromStdString(image.string())});
  EXPECT_TRUE(fs::exists(image.string() + ".png"));
}

// The print dialog is modal, so its handler is placed in `autre` before the menu entry is chosen.
// The handler picks the PDF output and prints; the test then waits, and judges the file with
// outside PDF tools rather than the program's own code.
TEST_F(Route, Etape6_EmploiDuTempsEnPDF) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 6), nullptr);
  // The first teacher's timetable, from the Cours menu.
  Choisir("Cours", "Emploi du temps");
  Attendre();
  Capturer(6, "emploi-du-temps");
  const fs::path pdf = Sorties(Dossier()) / "emploi-du-temps.pdf";
  // PremierePage only asks whether the file exists, so a PDF left by an earlier run would pass for
  // a new one.
  fs::remove(pdf);
  // The handler types no file name anywhere, so the target has to be set here, before the printing
  // starts.
  nomFichier = pdf.string();
  auto fait = std::make_shared<bool>(false);
  autre = UneFois<TFicheImpressionEmploi>(
      [this](TFicheImpressionEmploi& f) {
        Capturer(6, "impression-emploi", &f);
        // The outputs sit on a page of the screen not shown first.
        f.CadreCible()->BoutonGenre(kCiblePDF)->click();
        QTest::mouseClick(f.ButtonImprimer(), Qt::LeftButton);
      },
      fait);
  Choisir("Fichier", "Imprimer");
  // Both conditions are needed: without the flag the wait could end before the dialog had even
  // opened, and without the modal check it could end while a window was still up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 60000));
  autre = nullptr;
  // The streamed part is evaluated only when the expectation fails, that is when the list has an
  // entry, so front() is not reached on an empty list.
  EXPECT_TRUE(messages.empty()) << messages.front();
  ASSERT_NO_FATAL_FAILURE(PremierePage(pdf, Dossier() / "etape-6-emploi-du-temps-pdf"));
  EXPECT_EQ(CreateurPDF(pdf).toStdString(), "VELTARO");
  Noter("fichier", pdf.string());
}

// The teacher's timetable mailed: the mail settings typed in "Paramètres de
// connexion" (an SMTP server the step starts on loopback), then the
// timetable printed to the e-mail output, to an address typed as the
// other recipients'.
TEST_F(Route, Etape6_EmploiParMail) {
  // Declared before the program, the server is destroyed after it, so it is still there for as
  // long as the program may talk to it.
  essai::TPairSmtp serveur;
  serveur.Demarrer();
  Programme programme;
  ASSERT_NE(Reprendre(programme, 6), nullptr);
  auto regle = std::make_shared<bool>(false);
  autre = UneFois<TFicheParametresInternet>(
      [this, &serveur](TFicheParametresInternet& f) {
        // Finds a field by its object name and types over its content; selectAll makes the keys
        // replace the old value instead of adding to it. A missing field leaves only this lambda,
        // so the remaining fields are still typed.
        auto taper = [&f](const char* nom, const QString& texte) {
          auto* champ = f.findChild<TQLbsSkinEdit*>(nom);
          ASSERT_NE(champ, nullptr) << nom;
          QTest::mouseClick(champ, Qt::LeftButton, {}, champ->rect().center());
          champ->selectAll();
          QTest::keyClicks(champ, texte);
        };
        taper("EditSmtp", "127.0.0.1");
        taper("EditPortSmtp", QString::number(serveur.Port()));
        taper("EditName", "Scolarite");
        taper("EditEmail", "scolarite@route.fr");
        // A click toggles, so only a box that is present and ticked is clicked. The click lands 6
        // pixels from the left edge, on the mark, and not in the middle of a wide widget.
        for (const char* case_ : {"CheckBoxRequiertAuthentification", "CheckBoxUtiliserProxy"})
          if (auto* c = f.findChild<QCheckBox*>(case_); c && c->isChecked())
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        Capturer(6, "parametres-connexion", &f);
        Cliquer(f.findChild<QWidget*>("BtnValider"));
      },
      regle);
  // The menu label comes from the program's own text, whose '&' marks the keyboard shortcut; it is
  // removed to give the plain label, as in the other calls.
  Choisir("Fichier", QString::fromStdString(EcrMenusParametresConnexion.Texte()).remove('&'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return *regle && !QApplication::activeModalWidget(); }, 20000));
  EXPECT_TRUE(messages.empty()) << messages.front();

  Choisir("Cours", "Emploi du temps");
  Attendre();
  // One flag for each of the three dialogs, since the wait below may end only when all of them
  // have been answered. They are shared pointers because the handlers are copied into `autre` and
  // must still set the same flags.
  auto imprime = std::make_shared<bool>(false), destinataires = std::make_shared<bool>(false),
       adresses = std::make_shared<bool>(false);
  std::function<bool(QWidget*)> impression = UneFois<TFicheImpressionEmploi>(
      [](TFicheImpressionEmploi& f) {
        f.CadreCible()->BoutonGenre(kCibleMail)->click();
        QTest::mouseClick(f.ButtonImprimer(), Qt::LeftButton);
      },
      imprime);
  // The kinds of recipients: the typed address only.
  std::function<bool(QWidget*)> choix = UneFois<TFicheEmailEmploi>(
      [this](TFicheEmailEmploi& d) {
        // Unticks every kind that comes before the typed address, so the recipients do not depend
        // on which boxes were ticked when the dialog opened.
        for (uint8_t genre = 0; genre < kDestinataireAutre; ++genre)
          if (d.CBDest(genre)->isChecked()) QTest::mouseClick(d.CBDest(genre), Qt::LeftButton, {}, QPoint(6, 6));
        // This button leads to the address dialog, answered by the `autres` handler below. The box
        // of the other recipients must be ticked afterwards, without a click on the box itself.
        Cliquer(d.BtnAutres());
        EXPECT_TRUE(d.CBDest(kDestinataireAutre)->isChecked());
        Capturer(6, "destinataires-mail", &d);
        Cliquer(d.ButtonOK());
      },
      destinataires);
  std::function<bool(QWidget*)> autres = UneFois<TFicheEmailAdresse>(
      [](TFicheEmailAdresse& a) {
        a.Memo(0)->setFocus();
        QTest::keyClicks(a.Memo(0), "direction@route.fr");
        Cliquer(a.BoutonOK());
      },
      adresses);
  // Each window is offered to the handlers in turn, and || stops at the first one that returns
  // true. They are captured by copy, so the combined function does not depend on the local
  // variables.
  autre = [impression, choix, autres](QWidget* w) { return impression(w) || choix(w) || autres(w); };
  // Drops whatever the settings part left, so that the text shown if no mail arrives belongs to
  // this printing.
  messages.clear();
  Choisir("Fichier", "Imprimer");
  ASSERT_TRUE(QTest::qWaitFor([&] { return *imprime && *destinataires && *adresses && !QApplication::activeModalWidget(); },
                              60000));
  // Closed dialogs do not prove that the mail has arrived, so a second wait watches the server's
  // side.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !serveur.Messages().empty(); }, 20000))
      << (messages.empty() ? "no message" : messages.back());
  autre = nullptr;
  bool destinataire = false;
  for (const std::string& c : serveur.Commandes()) destinataire |= c.rfind("RCPT TO:<direction@route.fr>", 0) == 0;
  EXPECT_TRUE(destinataire);
  // What Python's mail parser reads of it: the sender, and the timetable
  // carried by a part that is not text.
  const fs::path eml = Sorties(Dossier()) / "emploi-du-temps.eml";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Python opens it. Binary mode leaves the message's line ends untouched.
  std::ofstream(eml, std::ios::binary) << serveur.Messages().front();
  const QString lu = Sortie("/usr/bin/python3", {"-c",
                                                 "import email,email.policy,sys\n"
                                                 "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=email.policy.default)\n"
                                                 "print(m['from'].addresses[0].addr_spec)\n"
                                                 "print(sum(1 for p in m.walk() if p.get_content_maintype() not in ('text','multipart')))\n",
                                                 QString::fromStdString(eml.string())});
  // The script prints two lines, the sender and the number of parts that are neither text nor
  // multipart: a mail with one text part and one attached PDF gives 1. Empty output splits into a
  // single empty string, so the size check also catches a script that printed nothing.
  const QStringList lignes = lu.trimmed().split('\n');
  ASSERT_EQ(lignes.size(), 2) << lu.toStdString();
  EXPECT_EQ(lignes[0].trimmed(), "scolarite@route.fr");
  EXPECT_GE(lignes[1].trimmed().toInt(), 1) << "the timetable in the mail";
  Noter("fichier", eml.string());
}

// Fichier > Imprimer opens a dialog that depends on the screen shown: with the teachers list
// displayed it is the list's dialog, not the timetable's. The list must therefore be on screen
// before the menu entry is chosen.
TEST_F(Route, Etape6_ListeEnPDF) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 6), nullptr);
  CliquerOnglet(ecran_, "PROFESSEURS");
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  const fs::path pdf = Sorties(Dossier()) / "liste-enseignants.pdf";
  fs::remove(pdf);
  nomFichier = pdf.string();
  auto fait = std::make_shared<bool>(false);
  autre = UneFois<TFicheImpressionListe>(
      [this](TFicheImpressionListe& f) {
        Capturer(6, "impression-liste", &f);
        // All the list's rows, to a PDF file.
        f.Panneau()->BoutonDonnees(2)->click();
        QRadioButton* cible = f.Panneau()->BoutonCible(3);
        ASSERT_NE(cible, nullptr);
        ASSERT_TRUE(cible->isEnabled()) << "no PDF output offered";
        QTest::mouseClick(cible, Qt::LeftButton, {}, QPoint(5, cible->height() / 2));
        QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
      },
      fait);
  Choisir("Fichier", "Imprimer");
  ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 60000));
  autre = nullptr;
  EXPECT_TRUE(messages.empty()) << messages.front();
  ASSERT_NO_FATAL_FAILURE(PremierePage(pdf, Dossier() / "etape-6-liste-pdf"));
  int code = 0;
  // The "-" sends the extracted text to standard output, where Sortie picks it up instead of a
  // file.
  const QString texte = Sortie("pdftotext", {QString::fromStdString(pdf.string()), "-"}, &code);
  // The first teacher of the list is printed.
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  EXPECT_TRUE(texte.contains(QString::fromStdString(NomRessource(professeurs.front())), Qt::CaseInsensitive))
      << texte.left(400).toStdString();
  Noter("fichier", pdf.string());
}

// Works in two passes: the first sets the publication folder, the second publishes into it through
// the same dialog class that prints timetables. The pages are then read as a browser builds them.
TEST_F(Route, Etape6_SiteWeb) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 6), nullptr);
  const fs::path site = Sorties(Dossier()) / "site";
  // Emptied so that the pages found later can only come from this run, then created again because
  // the root page chosen below lies inside it.
  fs::remove_all(site);
  fs::create_directories(site);
  // The site's folder: the root page chosen by the browse button.
  nomFichier = (site / "index.htm").string();
  reponse = "Non";
  auto dossier = std::make_shared<bool>(false);
  QString choisi;
  autre = UneFois<TFicheRepertoireDestination>(
      [this, &choisi](TFicheRepertoireDestination& f) {
        Cliquer(f.BtnModifier());
        // Read while the dialog is still open, for the comparison made after it has closed. The
        // browse button is given the page .../site/index.htm, and the field must then show only
        // its folder, .../site.
        choisi = f.EditPath()->text();
        Capturer(6, "dossier-publication", &f);
        Cliquer(f.findChild<QAbstractButton*>("ButtonFermer"));
      },
      dossier);
  Choisir("Fichier", "Dossier de publication...");
  ASSERT_TRUE(QTest::qWaitFor([&] { return *dossier && !QApplication::activeModalWidget(); }, 20000));
  EXPECT_EQ(fs::path(QDir::fromNativeSeparators(choisi).toStdString()), site) << choisi.toStdString();

  // The teachers' timetables published, then the supervision closed.
  auto publie = std::make_shared<bool>(false);
  auto supervise = std::make_shared<bool>(false);
  int32_t enseignants = 0;
  std::function<bool(QWidget*)> emplois = UneFois<TFicheImpressionEmploi>(
      [this, &enseignants](TFicheImpressionEmploi& f) {
        Capturer(6, "publication", &f);
        QTest::mouseClick(f.CadreDonnees()->RadioButton(2), Qt::LeftButton);
        // Drops the first and last characters around the number: "(12)" becomes "12", then 12.
        // Text of another shape converts to 0, which the check after the wait rejects.
        enseignants = f.CadreDonnees()->LabelNombre(2)->text().mid(1).chopped(1).toInt();
        QTest::mouseClick(f.ButtonImprimer(), Qt::LeftButton);
      },
      publie);
  std::function<bool(QWidget*)> supervision = UneFois<TFicheHTML>(
      [this](TFicheHTML& f) {
        Capturer(6, "supervision-site", &f);
        f.reject();
      },
      supervise);
  autre = [emplois, supervision](QWidget* w) { return emplois(w) || supervision(w); };
  Choisir("Fichier", "Création des pages Web");
  ASSERT_TRUE(QTest::qWaitFor([&] { return *publie && *supervise && !QApplication::activeModalWidget(); }, 60000));
  // The handler writes to the local `enseignants`, so it is dropped once the windows are closed
  // and cannot be called after that variable is gone.
  autre = nullptr;
  EXPECT_GT(enseignants, 0);
  // Checked before the browser starts, because a browser given a missing file still draws an error
  // page, and so would still produce a screenshot.
  ASSERT_TRUE(fs::exists(site / "index.htm"));
  ASSERT_TRUE(fs::exists(site / "enseignants.htm"));

  // What a browser makes of the home page and the teachers' page.
  const QString navigateur = "/usr/bin/chromium-headless-shell";
  ASSERT_TRUE(QFile::exists(navigateur)) << "chromium-headless-shell is not installed (tools/setup)";
  const QStringList options = {"--no-sandbox", "--disable-gpu", "--allow-file-access-from-files"};
  Sortie(navigateur, options + QStringList{"--window-size=1000,700",
                                           "--screenshot=" + QString::fromStdString((Dossier() / "etape-6-site.png").string()),
                                           "file://" + QString::fromStdString((site / "index.htm").string())});
  EXPECT_TRUE(fs::exists(Dossier() / "etape-6-site.png"));
  int code = 0;
  const QString accueil =
      Sortie(navigateur, options + QStringList{"--dump-dom", "file://" + QString::fromStdString((site / "index.htm").string())}, &code);
  EXPECT_TRUE(accueil.contains(">Enseignants</td>")) << accueil.left(600).toStdString();
  const QString page =
      Sortie(navigateur, options + QStringList{"--dump-dom", "file://" + QString::fromStdString((site / "enseignants.htm").string())});
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  // Counts one option whose value starts with E for each teacher, so 12 teachers need exactly 12.
  // Options with other values do not enter the count.
  EXPECT_EQ(page.count("<option value=\"E"), int(professeurs.size())) << page.left(800).toStdString();
  Noter("fichier", (site / "index.htm").string());
}

TEST_F(Route, Etape6_ICalendar) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 6), nullptr);
  CliquerOnglet(ecran_, "PROFESSEURS");
  Attendre();
  const fs::path dossier = Sorties(Dossier()) / "calendriers";
  // Unlike the site's folder, this one is not created again: the export has to make it, and the
  // directory iterator below throws if it did not. Old .ics files would also spoil the count of
  // files.
  fs::remove_all(dossier);
  auto fait = std::make_shared<bool>(false);
  autre = UneFois<TFicheExportICAL>(
      [this, &dossier](TFicheExportICAL& f) {
        QTest::mouseClick(f.ChoixDonnees()->RadioButton(2), Qt::LeftButton);
        f.EditRepertoire()->selectAll();
        QTest::keyClicks(f.EditRepertoire(), QString::fromStdString(dossier.string()));
        Capturer(6, "export-ical", &f);
        QTest::mouseClick(f.BtnExporter(), Qt::LeftButton);
      },
      fait);
  Choisir("Fichier", "Exporter les emplois du temps en iCalendar...");
  ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 60000));
  autre = nullptr;
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  int fichiers = 0, evenements = 0;
  for (const auto& e : fs::directory_iterator(dossier)) {
    if (e.path().extension() != ".ics") continue;
    ++fichiers;
    const std::string texte = Lire(e.path());
    // The pointer frees the whole component tree, even when an ASSERT leaves the test early. The
    // events visited below belong to that tree and must not be freed on their own.
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> racine(icalparser_parse_string(texte.c_str()),
                                                                    icalcomponent_free);
    ASSERT_NE(racine, nullptr) << e.path();
    EXPECT_EQ(icalcomponent_isa(racine.get()), ICAL_VCALENDAR_COMPONENT) << e.path();
    // libical keeps the position of this walk inside the parent component, so a second walk over
    // the same parent must not be started within the loop.
    for (icalcomponent* v = icalcomponent_get_first_component(racine.get(), ICAL_VEVENT_COMPONENT); v;
         v = icalcomponent_get_next_component(racine.get(), ICAL_VEVENT_COMPONENT)) {
      ++evenements;
      EXPECT_NE(icalcomponent_get_summary(v), nullptr);
      EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstart(v)));
    }
    Noter("fichier", e.path().string());
  }
  // Every teacher must have a file, but no single file is required to hold an event: events are
  // only checked as a total, which leaves room for a teacher without courses.
  EXPECT_EQ(size_t(fichiers), professeurs.size());
  // The placed courses of the road are events of their teachers.
  EXPECT_GT(evenements, 0);
}

// Sets each export in its dialog, then saves, since the save is what writes the files. The order
// is text, dBase, MySQL script, Oracle script; both scripts share one path, so the second replaces
// the first.
TEST_F(Route, Etape6_ExportsAutomatiques) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 6), nullptr);
  const fs::path dossier = Sorties(Dossier()) / "exports";
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  // Boxes and radios are clicked on their mark.
  auto cliquer = [](QWidget* w) {
    // The click falls at most 8 pixels from the left but stays inside narrow widgets: 200 pixels
    // wide gives x = 8, 10 pixels wide gives x = 5.
    QApplication::setActiveWindow(w->window());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
  };
  // The course file, written at each save: first as text, then as dBase.
  auto reglerCours = [&](bool dbase) {
    auto fait = std::make_shared<bool>(false);
    auto fenetreExport = UneFois<TFicheExportAutomatique>(
        [&, dbase](TFicheExportAutomatique& f) {
          // The folder by its browse button.
          nomFichier = dossier.string();
          Cliquer(f.findChild<QWidget*>("ParcourirChemin"));
          // The field shows the chosen folder with a slash added at the end, so the expected text
          // carries one too.
          EXPECT_EQ(f.EditCheminExport->text().toStdString(), dossier.string() + "/");
          // The second pass may find the export already active, and an unconditional click would
          // then switch it off.
          if (!f.Declenchement->CheckBoxActiver->isChecked()) cliquer(f.Declenchement->CheckBoxActiver);
          cliquer(f.Declenchement->RadioSave);
          cliquer(dbase ? f.RBExportDBase : f.RBExportTexteAvecSeparateur);
          Capturer(6, dbase ? "export-cours-dbase" : "export-cours-texte", &f);
          cliquer(f.BtnValider);
        },
        fait);
    autre = fenetreExport;
    Choisir("Fichier", "Exportation automatique des cours...");
    // A plain EXPECT, so that after a timeout the next line still removes the handler; an ASSERT
    // would leave the lambda before that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 20000));
    autre = nullptr;
  };
  // A save writes the exports set for it; the step has changed nothing else.
  auto enregistrer = [&] {
    Choisir("Fichier", "Enregistrer");
    Attendre();
  };
  // The format of the fields is not kept as a file of its own.
  reponse = "Non";
  reglerCours(false);
  enregistrer();
  const fs::path texte = dossier / "EXPAUTO_CRS.TXT";
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(texte); }, 20000)) << texte;
  int lignes = 0;
  {
    std::ifstream f(texte);
    // Adds 1 for each line that is not empty: "a", "", "b" counts 2.
    for (std::string l; std::getline(f, l);) lignes += !l.empty();
  }
  EXPECT_GT(lignes, 0);
  Noter("fichier", texte.string());

  reglerCours(true);
  enregistrer();
  fs::path dbf;
  // No file name is assumed: any extension equal to .dbf, whatever its case, will do. The folder
  // was emptied at the start, so a match comes from this run.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (const auto& e : fs::directory_iterator(dossier))
          if (QString::fromStdString(e.path().extension().string()).compare(".dbf", Qt::CaseInsensitive) == 0) dbf = e.path();
        return !dbf.empty();
      },
      20000));
  int code = 0;
  // Debian's interpreter, which has its dbfread.
  const QString relue = Sortie("/usr/bin/python3", {"-c",
                                           "import sys\nfrom dbfread import DBF\n"
                                           "t = DBF(sys.argv[1], encoding='cp850', load=True)\n"
                                           "print(len(t.records), len(t.field_names))\n",
                                           QString::fromStdString(dbf.string())},
                               &code);
  ASSERT_EQ(code, 0) << relue.toStdString();
  // The script prints records and fields on one line: "120 25" means 120 records of 25 fields.
  // Loading all the records first makes an unreadable one fail the script, which the exit code
  // shows.
  const QStringList nombres = relue.trimmed().split(' ');
  ASSERT_EQ(nombres.size(), 2) << relue.toStdString();
  EXPECT_GT(nombres[0].toInt(), 0) << relue.toStdString();
  EXPECT_GT(nombres[1].toInt(), 1) << relue.toStdString();
  Noter("fichier", dbf.string());

  // The SQL script, written at each save: first in MySQL's dialect, loaded
  // into a MariaDB of the step's own; then in Oracle's, run as Oracle's
  // client runs it, in SQLite.
  auto reglerSQL = [&](int dialecte) {
    auto sql = std::make_shared<bool>(false);
    autre = UneFois<TFicheExportAutoSQL>(
        [&, dialecte](TFicheExportAutoSQL& f) {
          f.EditChemin1Etab->selectAll();
          QTest::keyClicks(f.EditChemin1Etab, QString::fromStdString((dossier / "Route.sql").string()));
          if (!f.Declenchement->CheckBoxActiver->isChecked()) cliquer(f.Declenchement->CheckBoxActiver);
          cliquer(f.Declenchement->RadioSave);
          // The dialects in the list's order: MySQL, then Oracle.
          f.CBFormat->setFocus();
          while (f.CBFormat->currentIndex() > dialecte) QTest::keyClick(f.CBFormat, Qt::Key_Up);
          while (f.CBFormat->currentIndex() < dialecte) QTest::keyClick(f.CBFormat, Qt::Key_Down);
          // The two loops walk the list from whichever entry was selected, so going from 1 to 0
          // sends one Up and an entry already right sends no key.
          EXPECT_EQ(f.CBFormat->currentIndex(), dialecte);
          Capturer(6, dialecte == 0 ? "export-sql" : "export-sql-oracle", &f);
          cliquer(f.BtnValider);
        },
        sql);
    Choisir("Fichier", "Exportation automatique SQL...");
    EXPECT_TRUE(QTest::qWaitFor([&] { return *sql && !QApplication::activeModalWidget(); }, 20000));
    autre = nullptr;
  };
  const fs::path script = dossier / "Route.sql";
  reglerSQL(0);
  enregistrer();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(script); }, 20000)) << script;
  // The number of rows inserted per table, taken from the script itself, is the reference for both
  // databases and for comparing the two dialects.
  const std::map<std::string, int> insertions = essai::InsertionsSQL(Lire(script));
  // Also guards the loops below: with an empty map they would check nothing and pass.
  ASSERT_GT(insertions.count("VLT_COURS"), 0u);
  ASSERT_TRUE(essai::TServeurMariaDB::Installe()) << "MariaDB is not installed (tools/setup)";
  {
    // Its socket and data in a folder of its own under the temporary
    // folder: the road's folder may be too deep for a socket's path.
    essai::TServeurMariaDB serveur;
    ASSERT_TRUE(serveur.Demarrer()) << serveur.Journal();
    const std::string client = serveur.Client();
    essai::Commande(client + "-e 'CREATE DATABASE route'");
    // A load that goes through prints nothing, so any output at all is a failure.
    EXPECT_EQ(essai::Commande(client + "route < '" + script.string() + "'"), "");
    // The -N option drops the column heading, so the answer is the bare count and a line end: 42
    // rows give "42\n".
    for (const auto& [table, nombre] : insertions)
      EXPECT_EQ(essai::Commande(client + "-N route -e 'SELECT COUNT(*) FROM " + table + "'"), std::to_string(nombre) + "\n")
          << table;
  }

  // The Oracle script overwrites the same file, so its existence proves nothing any more. The time
  // must be taken before the new setting and save, or the wait would have no earlier value to
  // compare with.
  const auto avant = fs::last_write_time(script);
  reglerSQL(1);
  enregistrer();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::last_write_time(script) != avant; }, 20000));
  const std::string oracle = Lire(script);
  EXPECT_NE(oracle.find("WHENEVER SQLERROR CONTINUE;"), std::string::npos);
  // Equality of the maps means the same tables with the same number of rows; the values in the
  // rows are not compared.
  EXPECT_EQ(essai::InsertionsSQL(oracle), insertions) << "the same rows in both dialects";
  const fs::path base = dossier / "route-oracle.db";
  // Tables left by an earlier run would clash with the script's own and add their rows to the
  // counts.
  fs::remove(base);
  // A fresh database has only its drops to refuse.
  const std::string chargement = essai::Commande("/usr/bin/python3 '" VT_DOSSIER_SOURCES "/tests/exchange/sql/charger_oracle.py' '" +
                                                 script.string() + "' '" + base.string() + "' | grep -v '^DROP TABLE .*no such table'");
  // The grep has taken out the refused drops, the only complaints accepted, so whatever remains is
  // a statement that did not load.
  EXPECT_EQ(chargement, "");
  for (const auto& [table, nombre] : insertions)
    EXPECT_EQ(essai::Commande("sqlite3 '" + base.string() + "' 'SELECT COUNT(*) FROM " + table + "'"), std::to_string(nombre) + "\n")
        << table;
  Noter("fichier", script.string());
  Capturer(6, "fin");
}

}  // namespace
}  // namespace vt::route
