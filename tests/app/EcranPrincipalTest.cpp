#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStackedWidget>
#include <filesystem>

#include "app/ApplicationVT.h"
#include "foundation/services/InstanceUnique.h"
#include "foundation/services/Patience.h"
#include "solver/ports/PortsCalcul.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {
namespace {

// The program's start on the offscreen platform: the main window opens with
// a folded tab area and draws something at its own size; the start installs
// the skinned wait screens, the pump and the application's services.
TEST(EcranPrincipal, SOuvreHorsEcranEtSeDessine) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char nom[] = "veltaro";
  char* argv[] = {nom, nullptr};
  TApplicationVT application(argc, argv);
  const QString verrou = QString("veltaro-essai-%1").arg(QCoreApplication::applicationPid());
  ASSERT_TRUE(application.PremiereInstance(verrou));
  // A second start under the same name is refused.
  EXPECT_FALSE(application.PremiereInstance(verrou));
  // The mark of this test's own name goes with it (the lock stays held).
  std::filesystem::remove(std::filesystem::path(DossierMarquesInstance()) / (verrou.toStdString() + ".instance"));
  application.Demarrer();
  EXPECT_EQ(&ServicesApplicationToolkit(), static_cast<IServicesApplicationToolkit*>(&application));
  EXPECT_NE(application.GetSkinData(1), nullptr);

  TEcranPrincipal* ecran = application.EcranPrincipal();
  ecran->show();
  QApplication::processEvents();
  // No base open: the strip is folded and holds no tab.
  EXPECT_TRUE(ecran->ControleOnglets()->OngletsGraphiques().empty());
  EXPECT_EQ(ecran->ControleOnglets()->height(), 0);
  EXPECT_EQ(ecran->Pages()->count(), 0);
  const QImage image = ecran->grab().toImage();
  EXPECT_EQ(image.size(), ecran->size());
  EXPECT_GE(ecran->width(), 1024);
  // Not blank: more than one colour is drawn.
  const QRgb premier = image.pixel(0, 0);
  bool varie = false;
  for (int y = 0; y < image.height() && !varie; y += 3)
    for (int x = 0; x < image.width() && !varie; x += 3) varie = image.pixel(x, y) != premier;
  EXPECT_TRUE(varie);
  const auto chemin = std::filesystem::temp_directory_path() / "veltaro-ecran-principal.png";
  EXPECT_TRUE(image.save(QString::fromStdString(chemin.string())));

  // The wait hook now opens a skinned screen, and the pump runs events.
  bool vu = false;
  PatienterImp("essai", [&] {
    vu = PatienceCourante() != nullptr;
    AvancerCalcul();
  }, false, true, nullptr);
  EXPECT_TRUE(vu);
  ecran->close();
}

}  // namespace
}  // namespace vt
