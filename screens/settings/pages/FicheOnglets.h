#pragma once
// The tabbed windows of the settings and of the preferences: a bar of
// groups, the bar of the current group's tabs and one page at a time. The
// two trees of groups and tabs are built once and kept for the run, so that
// a window opens again where it was left. A page is a widget made by the
// factory that the folder owning it registered under its tab's code; a tab
// without a page shows nothing. Pages apply each change at once: the windows
// only have a Close button.

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "foundation/text/Textes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QTimer;

namespace vt {

class TQLControleCollectionAffichage;
class TQLbsSkinButton;

VT_TEXTE(EcrparametreParametres, "Paramètres")
VT_TEXTE(EcrPreferenceDeLutilisateur, "Préférences de l'utilisateur")

// ---- Pages ---------------------------------------------------------------------

using TFabriquePage = std::function<QWidget*(QWidget* parent)>;
// Registers the page of a tab code (upper case); a later registration replaces it.
void EnregistrerPage(const std::string& codeOnglet, TFabriquePage fabrique);
// A new page for the tab code, nullptr when none is registered.
QWidget* CreerPage(const std::string& codeOnglet, QWidget* parent);

// ---- Trees ---------------------------------------------------------------------

// The groups of one window, with the colour set given to each of them.
class TArbreOnglets {
 public:
  TArbreOnglets();
  TCollectionAffichage& Groupes() { return groupes_; }
  TGroupeDeTravail* AjouterGroupe(const std::string& code, const TChaineRessource& libelle);
  TOnglet* AjouterOnglet(TGroupeDeTravail& groupe, const std::string& code, const TChaineRessource& libelle);
  TGroupeDeTravail* Groupe(const std::string& code) const;
  void SetJeuxCouleurs(const TJeuxCouleurs& jeu);
  // Every group and tab asks this before it becomes current.
  TObjetAffichage::TSurAvantActivation AutoriserActivation;
  // The group's current tab after an opening on these codes: an unknown
  // group or tab changes nothing; an empty tab makes the group alone current.
  void ActiverCodes(const std::string& groupe, const std::string& onglet);

 private:
  TCollectionAffichage groupes_;
  TJeuxCouleurs jeu_;
};

// The code of the group that holds the tab; `code` is left as it is when none.
void CodeGroupeOnglet(const TOnglet& onglet, std::string& code);

// The settings' four groups and the preferences' five, built on first use.
TArbreOnglets& GroupesParametres();
TArbreOnglets& GroupesPreferences();
// What the trees' state handlers read of the program: whether the user is an
// administrator, and the open base's settings.
struct TContexteArbres {
  std::function<bool()> Administrateur;
  std::function<bool()> ModulesEtCursus;
  std::function<bool()> GestionParEleves;
};
void InstallerContexteArbres(TContexteArbres contexte);
// Brings the shown flags of both trees up to date.
void ActualiserArbres();

// ---- The window ------------------------------------------------------------------

class TFicheOnglets : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheOnglets(const TChaineRessource& titre, QWidget* parent = nullptr);
  ~TFicheOnglets() override;
  void Initialiser(TArbreOnglets& arbre);
  // Hides the group bar and makes `groupeReduit` current.
  void SetModeReduit(bool reduit, const std::string& groupeReduit);

  TQLControleCollectionAffichage* ControleGroupes() const { return groupes_; }
  TQLControleCollectionAffichage* ControleOnglets() const { return onglets_; }
  QWidget* Page() const { return page_; }
  TOnglet* OngletCourant() const { return ongletCourant_; }
  TQLbsSkinButton* BtnFermer() const { return fermer_; }

  // What a page changed that the window applies once it is gone: bit 1 the
  // main work group's colours, 2 the window's colours, 4 a refresh of the
  // main colours, 8 the course sheet's colours.
  static constexpr uint8_t ModifCouleursPrincipales = 1, ModifCouleursFenetre = 2, ModifActualiserCouleurs = 4,
                           ModifCouleursFicheCours = 8;
  uint8_t Modifications = 0;
  // The colour sets the window skin and the course-sheet skin take then.
  TJeuxCouleurs JeuxCouleursFenetre;
  TJeuxCouleurs JeuxCouleursFicheCours;
  // Whether the window hid the floating course sheet while it was open.
  bool FicheCoursMasquee() const noexcept { return ficheCoursMasquee_; }

 protected:
  void done(int resultat) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void MasquerFicheCours();
  void ActiverGroupe(TObjetAffichage* groupe);
  void ActiverOnglet(TObjetAffichage* onglet);
  void Placer();
  TArbreOnglets* arbre_ = nullptr;
  TQLControleCollectionAffichage* groupes_;
  TQLControleCollectionAffichage* onglets_;
  QWidget* zone_;
  QWidget* page_ = nullptr;
  TOnglet* ongletCourant_ = nullptr;
  TQLbsSkinButton* fermer_;
  QTimer* minuterie_;
  bool ficheCoursMasquee_ = false;
};

// Open the windows modally on a group and a tab by their codes; anything
// that fails while opening is swallowed. Answers the code of the tab current
// when the window closed (empty when none).
std::string OuvrirFicheParametres(bool modeReduit, const std::string& groupe, const std::string& onglet,
                                  const std::function<void(TFicheOnglets&)>& preparer = {});
std::string OuvrirFichePreference(bool modeReduit, const std::string& groupe, const std::string& onglet,
                                  const std::function<void(TFicheOnglets&)>& preparer = {});

// What closing the settings window (but after the families tab) or the
// preferences window refreshes in the main window; installed by the program.
void InstallerActualisationApresParametres(std::function<void()> actualiser);
// What the main window does when a preferences page changed its colours:
// skin 0 takes the main work group's colours and the window repaints;
// installed by the program.
void InstallerActualisationCouleursPrincipales(std::function<void()> actualiser);
// What a page asks of the main window when a setting changes what one of its
// tabs shows: that tab's current display shown again when the tab is the
// current one (and the display too, when one is named); installed by the
// program.
void InstallerReaffichageOnglet(std::function<void(const std::string& onglet, const std::string& affichage)> reafficher);
void ReafficherOngletCourant(const std::string& onglet, const std::string& affichage = {});
// Whether the selection dialog is shown: the bars refuse a click then.
bool SelectionVisible();

}  // namespace vt
