#pragma once
// The program's application object on the offscreen platform, as the tests
// that start the program make it.

#include <QSettings>
#include <QtGlobal>
#include <cstdlib>
#include <string>

#include "app/ApplicationVT.h"

namespace vt::essai {

struct Programme {
  bool horsEcran = qputenv("QT_QPA_PLATFORM", "offscreen");  // before the application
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
