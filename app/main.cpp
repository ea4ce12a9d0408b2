// The program's entry point: reads the command line (a wrong one, or a base
// that cannot be read, ends the program with status 2 before anything
// starts), runs the start-up registration of every unit, checks that the
// language module is there, declares the event journal's categories, starts
// the application object, refuses a second instance, connects a user (nobody
// connected ends the program with status 1), shows the main window, opens the
// base named and runs until the main window is closed, the application
// services' idle pass running whenever the main loop waits.
//
// "--fermer-apres MS" closes, every MS milliseconds, the window in front (a
// dialog, else the main window), so that an automated start (the tests, a
// machine without anybody at it) ends. "--connexion-sur-entree" answers the
// login dialog with the code and password read from the standard input.

#include <QApplication>
#include <QWidget>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Demarrage.h"
#include "app/Lancement.h"
#include "app/PasseOisive.h"
#include "app/LigneCommande.h"
#include "base/fichiers/RestesDeTravail.h"
#include "foundation/services/OptionsWrapper.h"
#include "foundation/services/ServiceQuarlo.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Dictionnaire.h"
#include "foundation/text/Textes.h"

VT_TEXTE(Application_RS_InstallationIncorrecte,
         "Installation incorrecte : impossible de charger le module de ressources.")

int main(int argc, char** argv) {
  try {
    const std::string programme =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("veltaro");
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const vt::TLectureLigneCommande lecture = vt::LireLigneCommande(arguments, programme);
    if (lecture.Statut >= 0) {
      std::fputs(lecture.Texte.c_str(), lecture.Statut == 0 ? stdout : stderr);
      return lecture.Statut;
    }
    // Qt sees only its own options; it keeps argc and argv for its lifetime.
    std::vector<std::string> argumentsQt{argc > 0 ? argv[0] : programme};
    argumentsQt.insert(argumentsQt.end(), lecture.Options.OptionsQt.begin(), lecture.Options.OptionsQt.end());
    std::vector<char*> argvQt;
    for (std::string& a : argumentsQt) argvQt.push_back(a.data());
    argvQt.push_back(nullptr);
    int argcQt = int(argumentsQt.size());

    vt::EnregistrerUnites();
    if (!vt::TraductionsDisponibles()) {
      std::fprintf(stderr, "%s\n", Application_RS_InstallationIncorrecte.Defaut());
      vt::FinaliserClasses();
      return 1;
    }
    vt::DeclarerCategoriesJournal();
    int resultat = 0;
    {
      vt::TApplicationVT application(argcQt, argvQt.data());
      if (!application.PremiereInstance("veltaro-" + qEnvironmentVariable("USER", "session"))) {
        // The running instance has come to the front; this start did not happen.
        std::fprintf(stderr, "%s\n", vt::ApplicationVT_RS_DejaLance.Texte().c_str());
        resultat = 1;
      } else {
        // The idle pass runs in the main loop only, once it runs (below).
        vt::TPasseOisive::Desactiver();
        vt::SupprimerRestesAuDemarrage();
        application.Demarrer();
        // The internal menu is built with the other menus when the session starts.
        if (lecture.Options.Debug) vt::ActiverModeDeveloppeur();
        vt::TEcranPrincipal* ecran = application.EcranPrincipal();
        const int fermerApres = lecture.Options.FermerApres;
        if (fermerApres >= 0) {
          // Repeats: the login, a message or the main window may be in front.
          auto* fermeture = new QTimer(ecran);
          QObject::connect(fermeture, &QTimer::timeout, ecran, [ecran] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            else if (ecran->isVisible()) ecran->FermerSansQuestion();
          });
          fermeture->start(fermerApres);
        }
        vt::TCrochetsLancement crochets;
        if (lecture.Options.ConnexionSurEntree) crochets.PreparerConnexion = vt::RepondreConnexionDepuisEntree;
        resultat = vt::LancerSession(application, lecture.Options.Base, crochets);
        if (resultat < 0) {
          // Run from inside the main loop: its level is the one the pass
          // keeps to, so that a modal dialog's loop runs none.
          QTimer::singleShot(0, &application.Application(),
                             [] { vt::TPasseOisive::Activer(QThread::currentThread()->loopLevel()); });
          resultat = application.Application().exec();
          vt::TPasseOisive::Desactiver();
          // Once more after the loop: what the last events left. A service
          // that fails there does not keep the session from ending.
          try {
            vt::TServicesApplication::Executer(0);
          } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
          }
        }
        vt::TerminerSession();
      }
    }
    vt::FinaliserClasses();
    return resultat;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
