// The automatic exports set from the Fichier menu with the mouse, then the
// base saved: the course file and the SQL script land in their folder; the
// manual export to Verdane says it is not available until it is installed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "base/product/SupNetBase.h"
#include "exchange/autoexport/FicheExportAutomatique.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "exchange/windows/ExportManuelVerdane.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class ExportsAutomatiquesDuProgramme : public essai::SessionSurDisque {};

// Waits with the events running; the condition's value at the end. The
// bound is wide because a loaded machine takes seconds to run one export.
template <class F>
bool Attendre(F condition, int ms = 30000) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QTest::qWait(20);
  return condition();
}

// Everything in the field replaced by what is typed, key by key.
void Taper(QWidget* champ, const QString& texte) {
  champ->setFocus();
  QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(champ, texte);
}

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2)); }

TEST_F(ExportsAutomatiquesDuProgramme, ReglerPuisEnregistrer) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const std::string exports = Chemin("exports");
  std::filesystem::create_directory(exports);

  TRepondeur repondeur({[&](QWidget* w) {
                          auto* f = qobject_cast<TFicheExportAutomatique*>(w);
                          ASSERT_NE(f, nullptr);
                          // The folder typed over the one shown, as the planner types it.
                          Taper(f->EditCheminExport, QString::fromStdString(exports));
                          Cliquer(f->Declenchement->CheckBoxActiver);
                          Cliquer(f->Declenchement->RadioSave);
                          vt::essai::GarderCapture(f->grab(), "programme-export-automatique-cours.png");
                          Cliquer(f->BtnValider);
                        },
                        [&](QWidget* w) {
                          auto* f = qobject_cast<TFicheExportAutoSQL*>(w);
                          ASSERT_NE(f, nullptr);
                          f->EditChemin1Etab->setText(QString::fromStdString(exports + "/Script.sql"));
                          Cliquer(f->Declenchement->CheckBoxActiver);
                          Cliquer(f->Declenchement->RadioSave);
                          vt::essai::GarderCapture(f->grab(), "programme-export-automatique-sql.png");
                          Cliquer(f->BtnValider);
                        },
                        [&](QWidget* w) {
                          auto* f = qobject_cast<TFicheExportationAutoVerdane*>(w);
                          ASSERT_NE(f, nullptr);
                          // The titles of the groups' and the courses' blocks, whole.
                          for (const auto& [nom, texte] : std::vector<std::pair<const char*, QString>>{
                                   {"PuceTitreGroupe", Q(EcrExportationAutoVerdaneCreationRegroupement) + " "},
                                   {"PuceTitreCours", Q(EcrExportationAutoVerdaneCoursExportes) + " "}}) {
                            auto* titre = f->findChild<TQLSkinPuceTitre*>(nom);
                            ASSERT_NE(titre, nullptr) << nom;
                            EXPECT_EQ(titre->Caption(), texte);
                            EXPECT_TRUE(titre->isVisible()) << nom;
                            EXPECT_GE(titre->width(), titre->sizeHint().width()) << nom;
                          }
                          vt::essai::GarderCapture(f->grab(), "programme-export-automatique-verdane.png");
                          Cliquer(f->BtnFermer);
                        }});
  auto fermee = [] { return !QApplication::activeModalWidget(); };
  Choisir(ecran, "CmdExportASCIIAuto");
  EXPECT_TRUE(Attendre(fermee));
  Choisir(ecran, "CmdExportAutoSQL");
  EXPECT_TRUE(Attendre(fermee));
  Choisir(ecran, "CmdExporterAutoVersVerdane");
  EXPECT_TRUE(Attendre([&] { return repondeur.Fini() && fermee(); }));

  SupBaseCourante()->MarquerModifie();
  Choisir(ecran, "CmdEnregistrer");
  EXPECT_TRUE(Attendre([&] { return std::filesystem::exists(exports + "/EXPAUTO_CRS.TXT"); }));
  EXPECT_TRUE(std::filesystem::exists(exports + "/Script.sql"));

  // The export to Verdane by hand: its window asks the folder, and the
  // tables are written there.
  const std::string verdane = exports + "/verdane";
  std::filesystem::create_directory(verdane);
  TRepondeur manuel({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExportManuelVerdane*>(w);
    ASSERT_NE(f, nullptr);
    // The folder pasted with the quotes a file manager's copy puts around
    // it, and the first day of March typed over the date shown.
    Taper(f->EditRepertoire, QString::fromStdString("'" + verdane + "'"));
    Taper(f->SaisieDateDuJour, "01032027");
    EXPECT_EQ(f->SaisieDateDuJour->date(), QDate(2027, 3, 1)) << f->SaisieDateDuJour->text().toStdString();
    vt::essai::GarderCapture(f->grab(), "programme-export-manuel-verdane.png");
    Cliquer(f->BtnValider);
  }});
  Choisir(ecran, "CmdExporterVersVerdane");
  EXPECT_TRUE(Attendre([&] { return manuel.Fini() && fermee(); }));
  EXPECT_TRUE(Attendre([&] { return std::filesystem::exists(verdane + "/KVD_MATIERE.DBF"); }));
  ecran->close();
}

}  // namespace
}  // namespace vt
