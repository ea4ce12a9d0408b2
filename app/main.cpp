// The program's entry point: runs the start-up registration of every unit,
// checks that the language module is there, declares the event journal's
// categories, then finalises the static classes and ends, saying so in one
// line. It grows as the application shell lands.

#include <cstdio>
#include <exception>

#include "app/Demarrage.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Dictionnaire.h"
#include "foundation/text/Textes.h"

VT_TEXTE(Application_RS_InstallationIncorrecte,
         "Installation incorrecte : impossible de charger le module de ressources.")

int main(int argc, char** argv) {
  try {
    vt::EnregistrerUnites();
    if (!vt::TraductionsDisponibles()) {
      std::fprintf(stderr, "%s\n", Application_RS_InstallationIncorrecte.Defaut());
      vt::FinaliserClasses();
      return 1;
    }
    vt::DeclarerCategoriesJournal();
    // Until the main window lands, a start that does nothing visible says
    // what it did, so that nobody waits for a window.
    std::printf("%s\n", vt::Application_RS_DemarrageSansFenetre.Texte().c_str());
    vt::FinaliserClasses();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
