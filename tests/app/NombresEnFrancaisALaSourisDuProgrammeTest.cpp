// Decimal numbers typed and imported in the program under a French
// planner's locale, where the C library writes "0,5" and reads no "." (the
// toolkit sets that locale from the environment when the program starts):
// a weighting typed "1,5" on the settings' weightings page, a label width
// typed "12,5" mm on the label sheet of the mail merge, and a teachers'
// file whose decimal hours use either separator, each read as the value
// typed.
#include <QCheckBox>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <map>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "messaging/merge/FicheImpressionEtiquette.h"
#include "screens/curriculum/Ponderations.h"
#include "screens/settings/establishment/ListesParametresPages.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/AttenteQt.h"
#include "tests/LocaleFrancaise.h"
#include "tests/app/ImportALaSourisEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt::essai {
namespace {

class NombresEnFrancais : public ListeProfesseurs {
 protected:
  void SetUp() override {
    ListeProfesseurs::SetUp();
    ASSERT_TRUE(locale_.Active()) << "tools/setup generates fr_FR.UTF-8";
  }
  LocaleC locale_;

  // A file of the Fichier menu's import, separated by ";", opened and imported
  // from its screen.
  void Importer(const std::string& fichier, int32_t donnee) {
    ImporterDepuisLeMenu(fichier, donnee, ";", [&] { Choisir(ecran_, "CmdImportASCII"); });
  }
};

// "1,5" typed in the decimal field of the weighting entry opened by the
// creation row: the new weighting is 3/2, not 1.
TEST_F(NombresEnFrancais, UnePonderationTapeeAvecUneVirgule) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  int32_t saisies = 0;
  bool vue = false;
  bool tapee = false;
  QPointer<TFichePonderation> premiere;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    if (auto* fiche = qobject_cast<TFichePonderation*>(modale)) {
      if (!fiche->isVisible()) return;
      // The first entry takes the value; the next one, which the creation
      // walk opens, is given up. A button is clicked again at each turn
      // until its window closes: on a slow machine a click can come before
      // the window takes it.
      if (!tapee) {
        tapee = true;
        premiere = fiche;
        ++saisies;
        auto* decimale = fiche->findChild<QLineEdit*>("PanelValeurDecimaleSaisie");
        ASSERT_NE(decimale, nullptr);
        QTest::mouseClick(decimale, Qt::LeftButton, {}, decimale->rect().center());
        QTest::keyClick(decimale, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(decimale, "1,5");
        QTest::keyClick(decimale, Qt::Key_Return);
      }
      if (fiche == premiere) {
        auto* valider = fiche->findChild<QAbstractButton*>("BtnValider");
        ASSERT_NE(valider, nullptr);
        QApplication::setActiveWindow(fiche);
        QTest::mouseClick(valider, Qt::LeftButton);
      } else {
        if (saisies < 2) ++saisies;
        QTest::keyClick(fiche, Qt::Key_Escape);
      }
      return;
    }
    auto* onglets = qobject_cast<TFicheOnglets*>(modale);
    if (!onglets || !onglets->isVisible()) return;
    if (vue) {
      // Both entries answered: the window is closed with its own button.
      if (saisies < 2) return;
      QApplication::setActiveWindow(onglets);
      QTest::mouseClick(onglets->BtnFermer(), Qt::LeftButton);
      return;
    }
    auto* page = qobject_cast<TFicheParametresListePonderations*>(onglets->Page());
    if (!page) return;
    vue = true;
    TKvdStringList* l = page->ListePonderations()->Liste();
    // The click on the creation row opens the entry: it runs from a timer
    // so that this one goes on answering the windows.
    QTimer::singleShot(0, l, [l] {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 1).center());
    });
  });
  guet.start();
  ChoisirDans(ecran_, "Paramètres", "Autres", "Pondérations");
  VT_ATTENDRE_VRAI(saisies >= 2 && !QApplication::activeModalWidget(), 10000);
  guet.stop();
  EXPECT_TRUE(vue);
  bool troisDemis = false;
  for (const auto& [numero, valeur] : PonderationsDansLOrdre()) troisDemis = troisDemis || valeur == 54000;
  EXPECT_TRUE(troisDemis) << "1,5 is stored as 54000";
  ecran_->close();
}

// "12,5" typed as the label width, then Tab: the sheet keeps 12.5 mm and
// shows it again with the program's separator.
TEST_F(NombresEnFrancais, UneLargeurDEtiquetteTapeeAvecUneVirgule) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  CliquerProfesseur(Professeurs()[0]);
  Attendre();
  QString montree;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheImpressionEtiquette*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    QLineEdit* largeur = fiche->EditTaille(true);
    QTest::mouseClick(largeur, Qt::LeftButton, {}, largeur->rect().center());
    QTest::keyClick(largeur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(largeur, "12,5");
    QTest::keyClick(largeur, Qt::Key_Tab);
    Attendre();
    montree = largeur->text();
    QTest::mouseClick(fiche->findChild<QPushButton*>("ButtonAnnuler"), Qt::LeftButton);
  }});
  Choisir(ecran_, "CmdPublipostageEtiquettes");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  EXPECT_EQ(montree.toStdString(), "12,5");
  ecran_->close();
}

TEST_F(NombresEnFrancais, DesDecimauxImportesAvecLUnOuLAutreSeparateur) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  // Teachers: civility, code, name, maiden name, first name, family, then
  // the service in hours, with a decimal part.
  const std::string professeurs = dossier / "enseignants.txt";
  std::ofstream(professeurs, std::ios::binary) << "M.;DEC1;Decimal;;Jean;;12,5\r\nM.;DEC2;Point;;Paul;;7.5\r\n";
  Importer(professeurs, DIE_Professeurs);
  std::map<std::string, uint32_t> services;
  TCardinalDynArray liste;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, liste);
  for (uint32_t p : liste)
    if (XiLire(XiRessource, p)) services[XiRessource->code.Texte()] = XiRessource->prof.quotiteService;
  EXPECT_EQ(services["DEC1"], 1250u);
  EXPECT_EQ(services["DEC2"], 750u);
  std::string tout;
  for (const std::string& m : messages) tout += m + "\n";
  EXPECT_EQ(tout.find("mal form"), std::string::npos) << tout;
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
