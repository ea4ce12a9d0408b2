// The program's entry point: runs the start-up registration of every unit,
// checks that the language module is there, declares the event journal's
// categories, starts the application object, refuses a second instance and
// shows the main window until it is closed.
//
// "--fermer-apres MS" closes the main window after MS milliseconds, so that
// an automated start (the tests, a machine without anybody at it) ends.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "app/ApplicationVT.h"
#include "app/Demarrage.h"
#include "base/fichiers/RestesDeTravail.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Dictionnaire.h"
#include "foundation/text/Textes.h"

VT_TEXTE(Application_RS_InstallationIncorrecte,
         "Installation incorrecte : impossible de charger le module de ressources.")

int main(int argc, char** argv) {
  try {
    int fermerApres = -1;
    for (int i = 1; i + 1 < argc; ++i)
      if (std::strcmp(argv[i], "--fermer-apres") == 0) fermerApres = std::stoi(argv[i + 1]);
    vt::EnregistrerUnites();
    if (!vt::TraductionsDisponibles()) {
      std::fprintf(stderr, "%s\n", Application_RS_InstallationIncorrecte.Defaut());
      vt::FinaliserClasses();
      return 1;
    }
    vt::DeclarerCategoriesJournal();
    int resultat = 0;
    {
      vt::TApplicationVT application(argc, argv);
      if (!application.PremiereInstance("veltaro-" + qEnvironmentVariable("USER", "session"))) {
        std::fprintf(stderr, "%s\n", vt::ApplicationVT_RS_DejaLance.Texte().c_str());
      } else {
        vt::SupprimerRestesAuDemarrage();
        application.Demarrer();
        vt::TEcranPrincipal* ecran = application.EcranPrincipal();
        ecran->show();
        if (fermerApres >= 0) QTimer::singleShot(fermerApres, ecran, [ecran] { ecran->close(); });
        resultat = application.Application().exec();
      }
    }
    vt::FinaliserClasses();
    return resultat;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
