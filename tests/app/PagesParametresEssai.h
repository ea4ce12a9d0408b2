#pragma once
// The class of the page a settings tab shows, reached through the settings
// window as the menus open it (empty when the window shows no page); the
// window is closed by its own button.

#include <QTimer>
#include <string>

#include "screens/settings/pages/FicheOnglets.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

// Through the preferences window when `preferences`.
inline std::string ClassePageParametres(const char* groupe, const char* onglet, bool preferences = false) {
  std::string vu;
  const auto ouvrir = preferences ? &OuvrirFichePreference : &OuvrirFicheParametres;
  ouvrir(false, groupe, onglet, [&vu](TFicheOnglets& f) {
    QTimer::singleShot(0, &f, [&f, &vu] {
      vu = f.Page() ? f.Page()->metaObject()->className() : "";
      f.BtnFermer()->click();
    });
  });
  return vu;
}

}  // namespace vt
