// "Nouveau" of the site and status pickers in the program: it opens the
// settings window on the page of sites or of teacher statuses, and answers
// their count once the window is closed; the other kinds stay with their
// own editors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>

#include "app/ApplicationVT.h"
#include "domain/sites/SingletonSites.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {
namespace {

class NouveauDesChoix : public essai::ProgrammeSurDisque {
 protected:
  void SetUp() override {
    ProgrammeSurDisque::SetUp();
    TFicheSelection::Liberer();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<TApplicationVT>(argc_, argv_);
    application_->Demarrer();
  }
  void TearDown() override {
    TFicheSelection::Liberer();
    application_.reset();
    ProgrammeSurDisque::TearDown();
  }
  int argc_ = 1;
  char nom_[8] = "veltaro";
  char* argv_[2] = {nom_, nullptr};
  std::unique_ptr<TApplicationVT> application_;
};

TEST_F(NouveauDesChoix, SitesEtStatutsOuvrentLeurPage) {
  ASSERT_TRUE(PortsDialogues().Nouveau);
  for (const auto& [genre, page] : {std::pair{uint8_t(7), "vt::TFicheParametreEtablissementSites"},
                                    std::pair{uint8_t(6), "vt::TFicheParametreCCCAStatutsEnseignants"}}) {
    std::string vue;
    // The settings window is closed by its own button once its page shows.
    QTimer guet;
    guet.setInterval(20);
    QObject::connect(&guet, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFicheOnglets*>(w); f && f->isVisible()) {
          vue = f->Page() ? f->Page()->metaObject()->className() : "";
          f->BtnFermer()->click();
        }
    });
    guet.start();
    const int32_t nombre = PortsDialogues().Nouveau(genre);
    guet.stop();
    EXPECT_EQ(vue, page) << int(genre);
    EXPECT_GE(nombre, 0) << int(genre);
    if (genre == 7) EXPECT_EQ(nombre, int32_t(Sites().NombreSites()));
  }
}

}  // namespace
}  // namespace vt
