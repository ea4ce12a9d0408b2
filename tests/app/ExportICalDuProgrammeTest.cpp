// The iCalendar export reached from the program: the teachers tab shown,
// "Exporter les emplois du temps en iCalendar..." clicked in the "Fichier"
// menu; the export screen opens for the teachers, all of them are chosen, a
// folder typed, and "Exporter" writes one calendar per teacher there, then
// says it is done. Opened again, the screen proposes that folder.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "publishing/icalendar/FicheExportICal.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class ExportICalDuProgramme : public ListeProfesseurs {
 protected:
  // The command clicked where the "Fichier" menu shows it.
  void Cliquer(QAction* commande) {
    QMenuBar* barre = ecran_->menuBar();
    QMenu* menuFichier = nullptr;
    for (QAction* a : barre->actions())
      if (a->menu() && a->menu()->actions().contains(commande)) menuFichier = a->menu();
    ASSERT_NE(menuFichier, nullptr);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menuFichier->menuAction()).center());
    QTRY_VERIFY_WITH_TIMEOUT(menuFichier->isVisible(), 3000);
    emit menuFichier->aboutToShow();
    ASSERT_TRUE(commande->isEnabled());
    QTest::mouseClick(menuFichier, Qt::LeftButton, {}, menuFichier->actionGeometry(commande).center());
  }
};

TEST_F(ExportICalDuProgramme, CalendriersDesEnseignantsDuMenuFichier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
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
                          f->grab().save(QString(std::getenv("VT_CAPTURES") ? std::getenv("VT_CAPTURES") : "/tmp") +
                                         "/export-ical.png");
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
  Cliquer(commande);
  QTRY_VERIFY_WITH_TIMEOUT(vue && !QApplication::activeModalWidget(), 20000);
  Attendre();
  ASSERT_TRUE(std::find(messages.begin(), messages.end(), EcrExportExportTermine.Texte()) != messages.end())
      << (messages.empty() ? std::string("no message") : messages.back());
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  const QStringList fichiers = QDir(cible).entryList({"*.ics"}, QDir::Files);
  EXPECT_EQ(size_t(fichiers.size()), professeurs.size()) << fichiers.join(", ").toStdString();

  Cliquer(commande);
  QTRY_VERIFY_WITH_TIMEOUT(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  EXPECT_EQ(propose, cible);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
