#pragma once
// The program's application object on the offscreen platform, as the tests
// that start the program make it.

#include <QtGlobal>

#include "app/ApplicationVT.h"

namespace vt::essai {

struct Programme {
  bool horsEcran = qputenv("QT_QPA_PLATFORM", "offscreen");  // before the application
  int argc = 1;
  char nom[8] = "veltaro";
  char* argv[2] = {nom, nullptr};
  TApplicationVT application{argc, argv};
};

}  // namespace vt::essai
