#pragma once
// The least application shell: the application object owning the
// QApplication, the consent of the running instance, the single-instance
// refusal, the main window, the calculation windows and the program's timer.

#include <QLocalServer>
#include <QDir>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>

#include "foundation/services/JournalEvenements.h"
#include "foundation/text/Textes.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"

class QApplication;
class QStackedWidget;

namespace vt {

class TQLSkinFormArrondie;
class TFicheCalcul;
class TFicheSolutioneur;
class THintManager;

VT_TEXTE(ApplicationVT_RS_Titre, "VELTARO")
VT_TEXTE(ApplicationVT_RS_DejaLance, "Le programme est déjà lancé sur ce poste.")

// What the running instance lets happen; in this edition it always consents.
class IInstanceApplicationCommune {
 public:
  virtual ~IInstanceApplicationCommune() = default;
  virtual bool Consentement(const std::string& /*action*/) { return true; }
};
IInstanceApplicationCommune& InstanceApplicationCommune();
IInstanceApplicationCommune& InstanceApplication();

class TQLControleOngletsEtAffichages;
class TAffichage;

// The main window: the tabs of the work group "PRINCIPAL" over the frames of
// the chosen display. The strip stays folded while no base is open.
class TEcranPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  explicit TEcranPrincipal(QWidget* parent = nullptr, TContexteOnglets contexte = ContexteOngletsProgramme());
  ~TEcranPrincipal() override;
  TQLControleOngletsEtAffichages* ControleOnglets() const { return controle_; }
  QStackedWidget* Pages() const { return pages_; }
  TGroupeDeTravailVT& GroupePrincipal() { return *groupe_; }
  // A base was opened (or closed): visibility follows its settings and the
  // profile's rights, and the strip shows the tabs.
  void BaseOuverte(bool ouverte);
  // While a base is open, the tabs and displays follow the base's settings
  // and the profile's rights as they change: the strip is rebuilt when
  // something was shown or hidden (a hidden current tab gives way to another).
  // Also run by a timer of the window.
  void ActualiserOnglets();
  const QTimer& MinuterieOnglets() const { return *minuterieOnglets_; }
  // The current tab and display go into the user's parameters, which are
  // saved with the base: the next opening of the base shows them again.
  void RetenirOngletCourant() const;
  // Switches to a display by its dotted name ("PRINCIPAL.SALLES.LISTE");
  // false when it is unknown or refused.
  bool AfficherParNom(const std::string& nomComplet);
  TAffichage* AffichageCompose() const { return compose_; }
  // After a settings or preferences window: the current list reloads its
  // rows (keeping the selection) and its sheet follows; a display without a
  // list is left as it is.
  void ActualiserListeCourante();
  // Skin 0 takes the colours of the work group "PRINCIPAL", and the window
  // paints itself with them.
  void ActualiserCouleurs();

 // Closes the window without asking about unsaved changes, which are left:
  // the end of an unattended run (the command line's delay before closing).
  void FermerSansQuestion();

 protected:
  // Closing the window closes the base as the planner does: unsaved changes
  // are asked about (Cancel keeps the window) and the closing exchanges run.
  void closeEvent(QCloseEvent* e) override;

 private:
  void Composer(TAffichage* affichage);
  // The tab and display the user's parameters name become current (without
  // events: the strip shows them); a tab hidden since by the rights or the
  // base's settings gives way to the subjects' tab.
  void ReprendreOngletCourant();
  void AppliquerCouleurs(const TJeuxCouleurs& jeu);
  std::unique_ptr<TGroupeDeTravailVT> groupe_;
  TQLControleOngletsEtAffichages* controle_;
  QStackedWidget* pages_;
  TAffichage* compose_ = nullptr;
  QTimer* minuterieOnglets_;
  // True while the idle pass brings the strip in line: the display still
  // shown keeps its frames.
  bool rafraichissement_ = false;
  bool sansQuestion_ = false;
};

// The main window's week selector takes the number of calendars and selects
// the user's current calendar (the first when he has none or it is gone);
// nothing without the calendar table or the window's week bar.
void ActualiserCalendriersPrincipaux();

// The program's shared timer.
QTimer& LeTimer();

class TApplicationVT : public IServicesApplicationToolkit {
 public:
  // Creates the QApplication over the program's arguments.
  TApplicationVT(int& argc, char** argv);
  ~TApplicationVT() override;
  TApplicationVT(const TApplicationVT&) = delete;
  TApplicationVT& operator=(const TApplicationVT&) = delete;

  static TApplicationVT* Instance();
  QApplication& Application() { return *application_; }

  // Installs the skinned boxes, the skinned wait handlers, the event pump and
  // this object as the toolkit's application services.
  void Demarrer();
  // False when another instance holds the lock: that one is asked to come to
  // the front. `nom` names the lock and the local server.
  bool PremiereInstance(const QString& nom);
  TEcranPrincipal* EcranPrincipal();
  // The calculation window (automatic placement) and the solver window
  // (resolution of failures), made on first use over the program's port
  // (PortCalculateur.h) and kept: each hides itself when closed.
  // The feature settings, read when the main window makes its tabs.
  TFonctionnaliteVT& Fonctionnalites() noexcept { return fonctionnalites_; }
  TFicheCalcul* FicheCalcul();
  TFicheSolutioneur* FicheSolutioneur();

  // IServicesApplicationToolkit
  TQLbsSkinData* GetSkinData(int32_t numero) override;
  TJeuxCouleurs GetJeuxCouleurs() override { return jeu_; }
  int32_t EditerTraduction(const std::string& identifiant) override;

  TQLSkinFormArrondie* CreerFicheSkinnee(QWidget* parent, const QString& caption);
  QImage ImageApplication() const;
  void ChargerSkins();
  // The long-message window: the text in a trace area, waiting for "Fermer".
  void AfficherMessageLong(const std::string& titre, const std::string& texte);
  // The program's hints in the toolkit's windows: balloons by default, white
  // rounded hints for the string lists.
  void InstallerGestionnaireBulles();
  THintManager* GestionnaireBulles() noexcept { return bulles_.get(); }

 private:
  std::unique_ptr<QApplication> application_;
  TFonctionnaliteVT fonctionnalites_;
  std::unique_ptr<TQLbsSkinData> skins_[4];
  TJeuxCouleurs jeu_;
  std::unique_ptr<QLocalServer> serveur_;
  std::unique_ptr<TEcranPrincipal> ecran_;
  std::unique_ptr<TFicheCalcul> calcul_;
  std::unique_ptr<TFicheSolutioneur> solutioneur_;
  std::unique_ptr<THintManager> bulles_;
};

}  // namespace vt
