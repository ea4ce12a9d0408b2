// The iCalendar export reached from the program: the teachers tab shown,
// "Exporter les emplois du temps en iCalendar..." clicked in the "Fichier"
// menu; the export screen opens for the teachers, all of them are chosen, a
// folder typed, and "Exporter" writes one calendar per teacher there, then
// says it is done; python3-icalendar reads every file, a teacher without
// courses included. Opened again, the screen proposes that folder. A
// calendar that cannot be written is told, the screen kept open.
#include "tests/AttenteQt.h"
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "publishing/icalendar/FicheExportICal.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ExportICalDuProgramme : public ListeProfesseurs {};

// What python3-icalendar reads of a calendar file: its name, a bar, then
// the kinds of its components, sorted and joined by commas.
std::string ComposantsLusParPython(const QString& fichier) {
  const std::string script =
      "import sys\nfrom icalendar import Calendar\n"
      "c = Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
      "print(str(c.get('X-WR-CALNAME')) + '|' + ','.join(sorted({s.name for s in c.subcomponents})))\n";
  QProcess python;
  python.start("/usr/bin/python3", {"-c", QString::fromStdString(script), fichier});
  if (!python.waitForFinished(20000) || python.exitCode() != 0)
    return "python: " + python.readAllStandardError().toStdString();
  return python.readAllStandardOutput().trimmed().toStdString();
}

TEST_F(ExportICalDuProgramme, CalendriersDesEnseignantsDuMenuFichier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // A teacher without any course has a calendar too.
  uint32_t sansCours = 0;
  ASSERT_FALSE(ServiceProfesseur()->Creer("VID", "VIDE", "Sans", sansCours));
  QAction* commande = Commande("CmdExportICal");
  ASSERT_NE(commande, nullptr);
  QTemporaryDir dossier;
  const QString cible = dossier.path() + "/calendriers";
  bool vue = false;
  QString propose;
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* f = qobject_cast<TFicheExportICAL*>(w);
                          if (!f) return;
                          vue = true;
                          vt::essai::GarderCapture(f->grab(), "export-ical.png");
                          QTest::mouseClick(f->ChoixDonnees()->RadioButton(2), Qt::LeftButton);
                          f->EditRepertoire()->selectAll();
                          QTest::keyClicks(f->EditRepertoire(), cible);
                          QTest::mouseClick(f->BtnExporter(), Qt::LeftButton);
                        },
                        [&](QWidget* w) {
                          // The screen opened again proposes the last folder.
                          if (auto* f = qobject_cast<TFicheExportICAL*>(w)) {
                            propose = f->EditRepertoire()->text();
                            f->reject();
                          }
                        }});
  Choisir(ecran_, "CmdExportICal");
  VT_ATTENDRE_VRAI(vue && !QApplication::activeModalWidget(), 20000);
  Attendre();
  ASSERT_TRUE(std::find(messages.begin(), messages.end(), EcrExportExportTermine.Texte()) != messages.end())
      << (messages.empty() ? std::string("no message") : messages.back());
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  const QStringList fichiers = QDir(cible).entryList({"*.ics"}, QDir::Files);
  EXPECT_EQ(size_t(fichiers.size()), professeurs.size()) << fichiers.join(", ").toStdString();
  // Every file is a calendar another reader takes, with one component at
  // least (RFC 5545): the teacher without courses gets his free time.
  bool videLu = false;
  for (const QString& f : fichiers) {
    const std::string lu = ComposantsLusParPython(cible + "/" + f);
    const size_t barre = lu.find('|');
    ASSERT_NE(barre, std::string::npos) << f.toStdString() << ": " << lu;
    const std::string composants = lu.substr(barre + 1);
    EXPECT_FALSE(composants.empty()) << f.toStdString() << ": " << lu;
    if (lu.find("VIDE") == std::string::npos) continue;
    videLu = true;
    EXPECT_NE(composants.find("VFREEBUSY"), std::string::npos) << lu;
    EXPECT_EQ(composants.find("VEVENT"), std::string::npos) << lu;
  }
  EXPECT_TRUE(videLu) << fichiers.join(", ").toStdString();

  Choisir(ecran_, "CmdExportICal");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  EXPECT_EQ(propose, cible);
  ecran_->close();
}

// A calendar that cannot be written (a folder stands at its name) stops the
// export: the planner is told which file and why, and the screen stays open
// for another try.
TEST_F(ExportICalDuProgramme, UnCalendrierNonEcritEstDitEtLEcranResteOuvert) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  QTemporaryDir dossier;
  const QString libre = dossier.path() + "/libre", bloque = dossier.path() + "/bloque";
  bool ouverteApres = false;
  auto exporter = [&](const QString& cible, bool refuse) {
    return [&, cible, refuse](QWidget* w) {
      auto* f = qobject_cast<TFicheExportICAL*>(w);
      if (!f) return;
      QTest::mouseClick(f->ChoixDonnees()->RadioButton(2), Qt::LeftButton);
      f->EditRepertoire()->selectAll();
      QTest::keyClicks(f->EditRepertoire(), cible);
      QTest::mouseClick(f->BtnExporter(), Qt::LeftButton);
      if (!refuse) return;
      ouverteApres = f->isVisible();
      f->reject();
    };
  };
  TRepondeur repondeur({exporter(libre, false), exporter(bloque, true)});
  Choisir(ecran_, "CmdExportICal");
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 20000);
  Attendre();
  const QStringList fichiers = QDir(libre).entryList({"*.ics"}, QDir::Files);
  ASSERT_FALSE(fichiers.isEmpty());
  // The second folder holds a folder under each calendar's name.
  for (const QString& f : fichiers) QDir().mkpath(bloque + "/" + f + "/occupe");
  messages.clear();
  Choisir(ecran_, "CmdExportICal");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  EXPECT_TRUE(ouverteApres) << "the screen closed on a failed export";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find((bloque + "/" + fichiers.front()).toStdString()), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(std::strerror(EISDIR)), std::string::npos) << messages[0];
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
