#pragma once
// The program's application object on the offscreen platform, as the tests
// that start the program make it.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QtGlobal>
#include <cstdlib>
#include <string>

#include "app/ApplicationVT.h"

namespace vt::essai {

// The offscreen platform, with one screen of that size when one is given
// (the platform's own screen otherwise, 800 x 600).
inline bool PlateformeHorsEcran(QSize ecran) {
  if (ecran.isEmpty()) return qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString chemin = QDir::temp().filePath(
      QString("veltaro-ecran-%1x%2-%3.json").arg(ecran.width()).arg(ecran.height()).arg(::getpid()));
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  fichier.write(QString(R"({ "screens": [ { "name": "essai", "x": 0, "y": 0, "width": %1, "height": %2, )"
                        R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                    .arg(ecran.width())
                    .arg(ecran.height())
                    .toUtf8());
  fichier.close();
  return qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + chemin).toUtf8());
}

struct Programme {
  Programme() = default;
  // The program on a screen of that size.
  explicit Programme(QSize ecran) : horsEcran(PlateformeHorsEcran(ecran)) {}
  bool horsEcran = PlateformeHorsEcran({});  // before the application
  int argc = 1;
  char nom[8] = "veltaro";
  char* argv[2] = {nom, nullptr};
  TApplicationVT application{argc, argv};
};

// The user's settings in a folder of the test's own. Qt reads
// $XDG_CONFIG_HOME once per process: it is set again for each test, or a test
// after the first reads and writes the settings (window places, columns) a
// former test left in its folder.
inline void ReglagesDansLeDossier(const std::string& dossier) {
  ::setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dossier));
  QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromStdString(dossier + "/machine"));
}

}  // namespace vt::essai
