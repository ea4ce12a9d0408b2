// The iCalendar export reached from the "Fichier" menu on a tab whose list
// holds nobody: every scope of the screen is empty, "Exporter" clicked says
// that nothing was written (never "L'export est terminé."), makes no folder
// and keeps the screen open. The folder chooser opened on a folder that
// does not exist yet, then left, leaves no folder behind.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "publishing/icalendar/FicheExportICal.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class ExportICalALaSourisDuProgramme : public ListeProfesseurs {};

TEST_F(ExportICalALaSourisDuProgramme, UnePorteeSansPersonneNEcritRienEtLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.ETUDIANTS.LISTE"));
  Attendre();
  QTemporaryDir dossier;
  const QString cible = dossier.path() + "/calendriers";
  QString toutes;
  bool ouverteApres = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExportICAL*>(w);
    ASSERT_NE(f, nullptr);
    toutes = f->ChoixDonnees()->LabelNombre(2)->text();
    f->EditRepertoire()->selectAll();
    QTest::keyClicks(f->EditRepertoire(), cible);
    QTest::mouseClick(f->BtnExporter(), Qt::LeftButton, {}, f->BtnExporter()->rect().center());
    Attendre();
    ouverteApres = f->isVisible();
    f->reject();
  }});
  Choisir(ecran_, "CmdExportICal");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  // The base has no student: the one scope left, all of them, is empty.
  ASSERT_EQ(toutes, "(0)");
  EXPECT_TRUE(ouverteApres) << "the screen closed on an export that wrote nothing";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EcrExportICALAucuneRessource.Texte());
  EXPECT_FALSE(std::filesystem::exists(cible.toStdString()));
  ecran_->close();
}

// The first export proposes "ICAL/enseignants" beside the base; neither
// folder is there. "..." clicked makes them for the chooser to open in;
// the chooser left with Escape, both go again.
TEST_F(ExportICalALaSourisDuProgramme, LeChoixDuDossierQuitteNeLaissePasDeDossier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const std::string ical = Chemin("ICAL");
  ASSERT_FALSE(std::filesystem::exists(ical));
  std::string propose;
  bool ouvertDansLeDossier = false;
  // The chooser opens while the screen's answer runs: answered from a
  // timer of its own.
  QTimer quitter;
  quitter.setInterval(30);
  QObject::connect(&quitter, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    quitter.stop();
    ouvertDansLeDossier =
        std::filesystem::is_directory(propose) && d->directory().absolutePath().toStdString() == propose;
    QTest::keyClick(d, Qt::Key_Escape);
  });
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExportICAL*>(w);
    ASSERT_NE(f, nullptr);
    propose = f->EditRepertoire()->text().toStdString();
    quitter.start();
    QTest::mouseClick(f->BtnParcourir(), Qt::LeftButton, {}, f->BtnParcourir()->rect().center());
    Attendre();
    f->reject();
  }});
  Choisir(ecran_, "CmdExportICal");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  EXPECT_EQ(propose, ical + "/" + "enseignants");
  EXPECT_TRUE(ouvertDansLeDossier);
  EXPECT_FALSE(std::filesystem::exists(ical)) << "the chooser left, a folder made for it stays";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
