// The alert mail reached from the course sheet of the program: its insert
// menu offers the course's details, its period, day and hour, and duration
// last, and inserts the one chosen into the body.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/ApplicationVT.h"
#include "tests/app/ApplicationEssai.h"
#include "data/ressources/AccesRessources.h"
#include "domain/fiche/FicheCours.h"
#include "domain/textes/TextesCours.h"
#include "messaging/mail/FicheEnvoiMessAlerte.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class AlerteFicheCours : public ProgrammeAvecCours {
 protected:
  void SetUp() override {
    ProgrammeAvecCours::SetUp();
    // The texts typed are remembered in the user's settings: a folder of the test's own.
    ReglagesDansLeDossier(dossier_);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<TApplicationVT>(argc_, argv_);
    application_->Demarrer();
  }
  void TearDown() override {
    application_.reset();
    ProgrammeAvecCours::TearDown();
    ::unsetenv("XDG_CONFIG_HOME");
  }
  int argc_ = 1;
  char nom_[8] = "veltaro";
  char* argv_[2] = {nom_, nullptr};
  std::unique_ptr<TApplicationVT> application_;
};

TEST_F(AlerteFicheCours, LeMenuInsererFinitParLaPeriodeLeJourEtLaDuree) {
  const uint32_t professeur = Professeur("A");
  ASSERT_TRUE(XiLire(XiRessource, professeur));
  XiRessource->email.Definir("a@exemple.fr");
  ASSERT_TRUE(XiModifier(XiRessource));
  const uint32_t cours = CoursPlace({professeur}, TypeDomaineHebdomadaire::Plage(1, 2), 6, 2);
  ASSERT_TRUE(XiLire(XiCours, cours));
  const std::string duree = QString::fromStdString(TTextesCours::TexteDuree()).trimmed().toStdString();
  FicheCours().ChargerCours(cours, true, false);

  QStringList entrees;
  QString corps;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheEnvoiMessAlerte*>(w);
    if (!fiche) return ADD_FAILURE() << "the alert form did not show: " << w->metaObject()->className();
    auto* memo = fiche->findChild<QPlainTextEdit*>("MemoCorpsMessage");
    auto* inserer = fiche->findChild<TQLbsSkinButton*>("ButtonInserer");
    if (!memo || !inserer) return ADD_FAILURE() << "no body or insert button";
    memo->clear();
    memo->setFocus();
    QApplication::processEvents();
    // Read from the menu the button opens, then the duration chosen.
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return ADD_FAILURE() << "no menu under the button";
      for (QAction* a : menu->actions()) entrees << a->text();
      vt::essai::GarderCapture(menu->grab(), "alerte-inserer.png");
      for (QAction* a : menu->actions())
        if (a->text() == QString::fromStdString(duree)) a->trigger();
      menu->close();
    });
    QTest::mouseClick(inserer, Qt::LeftButton);
    corps = memo->toPlainText();
    vt::essai::GarderCapture(fiche->grab(), "alerte-fiche.png");
    fiche->close();
  }});
  OuvrirAlerteFicheCours();
  EXPECT_TRUE(repondeur.Fini()) << "the alert form did not show";

  // Subject, teacher, then period, day and hour, duration, the separator and the summary.
  ASSERT_GE(entrees.size(), 5);
  EXPECT_EQ(entrees[entrees.size() - 3], QString::fromStdString(duree));
  EXPECT_TRUE(entrees[entrees.size() - 2].isEmpty());
  EXPECT_EQ(corps, QString::fromStdString(duree));
}

}  // namespace
}  // namespace vt::essai
