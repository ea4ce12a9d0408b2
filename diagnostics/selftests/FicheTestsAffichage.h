#pragma once
// The display robot's window ("Tests affichages") of the internal menu: the
// files, screen sizes, selection modes and options are chosen, then the
// window hides and the robot walks the main window on a timer, writing its
// traces, captures and reports into the folder "TestUnitairesVT/" of the
// user's data folder; the window shows its trace lines and comes back at the
// end. Message boxes raised meanwhile are answered and traced.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/fichiers/GestionnaireFichier.h"
#include "diagnostics/selftests/rules/RobotAffichages.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QMainWindow;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace vt {

class TGroupeDeTravail;
class TQLbsSkinDirTreeView;
class TQLbsSkinFileListView;

VT_TEXTE(EcrTestsAffichage_Titre, "Tests affichages")
VT_TEXTE(EcrTestsAffichage_ChoixFichiers, "Choisissez des fichiers ci-dessous")
VT_TEXTE(EcrTestsAffichage_Resolution, "Résolution à tester")
VT_TEXTE(EcrTestsAffichage_Tests, "Tests")
VT_TEXTE(EcrTestsAffichage_Debut, "Tester les fichiers sélectionnés")
VT_TEXTE(EcrTestsAffichage_PleinEcran, "Plein ecran")
VT_TEXTE(EcrTestsAffichage_ToutesPermutations, "toutes les permutations")
VT_TEXTE(EcrTestsAffichage_ParcoursSimple, "Parcours simple")
VT_TEXTE(EcrTestsAffichage_OuvertureBases, "OuvertureBases")
VT_TEXTE(EcrTestsAffichage_BoucleCourant, "Boucle affichage courant")
VT_TEXTE(EcrTestsAffichage_SansSelection, "Sans sélection")
VT_TEXTE(EcrTestsAffichage_MonoSelection, "Mono sélection")
VT_TEXTE(EcrTestsAffichage_MultiSelection, "Multi sélection")
VT_TEXTE(EcrTestsAffichage_Photo, "Prendre la photo")
VT_TEXTE(EcrTestsAffichage_CopierBase, "Test ouvertures -> copier base avant")
VT_TEXTE(EcrTestsAffichage_TraceMenus, "Trace Etat menus")
VT_TEXTE(EcrTestsAffichage_OuvertureFermeture, "Test Ouverture fermeture sur affichage")
VT_TEXTE(EcrTestsAffichage_DossierImpossible_S, "Le dossier des tests %s ne peut pas être préparé.")
VT_TEXTE(EcrTestsAffichage_AucunFichier, "Aucun fichier de base (.vlt, .zip) n'a été choisi ni trouvé.")

// What the robot reaches of the main window; the program fills it.
struct TPortsFenetreRobot {
  std::function<QMainWindow*()> Fenetre;
  std::function<bool(const std::string& nomComplet)> AfficherParNom;
  std::function<TGroupeDeTravail*()> GroupePrincipal;
};
void InstallerPortsFenetreRobot(TPortsFenetreRobot ports);
const TPortsFenetreRobot& PortsFenetreRobot();

// A save dialog that shows nothing and answers its preset name: it stands
// for the file manager's save dialog while bases are tried.
class TSaveDialogMuette {
 public:
  std::string Reponse;
  bool Executer(std::string& choisi) const {
    choisi = Reponse;
    return true;
  }
  // Puts itself in place of the file manager's save dialog, or the one it
  // replaced back.
  void Remplacer(bool actif);
  bool Remplace() const noexcept { return remplace_; }

 private:
  bool remplace_ = false;
  std::function<bool(const std::string&, const std::string&, const std::string&, std::string&)> precedent_;
};

// The full names of the displays of the work group that are shown and
// enabled, in tabs shown and enabled.
std::vector<std::string> AffichagesParcourables(const TGroupeDeTravail& groupe);
// The menu trace lines of a menu bar: an item shown, whose parents are all
// shown and enabled, as "prefix-name/caption/visible/enabled", then its
// items; one that is not is skipped with its items.
std::vector<std::string> LignesEtatMenus(const QMenuBar& barre, const std::string& prefixe);
// The output folder: "TestUnitairesVT/" in the user's data folder.
std::string DossierTestsAffichage();

class TFicheTestsAffichage : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheTestsAffichage(QWidget* parent = nullptr);
  ~TFicheTestsAffichage() override;

  // The window the menu opened, while it lives.
  static TFicheTestsAffichage* Courante();
  // Asks a running test to stop ("Stopper les tests").
  void Arreter();
  // Starts the run on the files chosen ("Tester les fichiers sélectionnés").
  void Demarrer();
  // The folder made current in the tree, walked when no file is selected.
  void ChoisirDossier(const QString& dossier);
  bool EnCours() const { return robot_ != nullptr && !fini_; }

  // Its parts, for its tests.
  QCheckBox* CaseTaille(int32_t code) const;
  QCheckBox* CaseMode(int32_t code) const;
  QRadioButton* Radio(TModeRobot mode) const;
  QCheckBox* CasePhoto() const { return photo_; }
  QCheckBox* CaseTraceMenus() const { return traceMenus_; }
  QSpinBox* Repetitions() const { return boucle_; }
  QPushButton* BoutonDebut() const { return debut_; }
  QListWidget* Trace() const { return memo_; }
  TQLbsSkinDirTreeView* ArbreDossiers() const { return arbre_; }
  TQLbsSkinFileListView* ListeFichiers() const { return fichiers_; }
  QTimer* Minuterie() const { return minuterie_; }
  const TSaveDialogMuette& DialogueMuet() const { return muette_; }

 private:
  void ChoixMode();
  void Tic();
  void Terminer();
  TPilotesRobot Pilotes();
  TOptionsRobot Options() const;

  QWidget* panelTitre_;
  QWidget* panelChoix_;
  QListWidget* memo_;
  QCheckBox* tailles_[4];
  QCheckBox* modes_[3];
  QRadioButton* radios_[4];
  QButtonGroup* groupeModes_;
  QCheckBox* photo_;
  QCheckBox* copierBase_;
  QCheckBox* traceMenus_;
  QCheckBox* ouvertureFermeture_;
  QSpinBox* boucle_;
  QPushButton* debut_;
  TQLbsSkinDirTreeView* arbre_;
  TQLbsSkinFileListView* fichiers_;
  QTimer* minuterie_;
  TSaveDialogMuette muette_;
  std::unique_ptr<TRobotAffichages> robot_;
  TBoiteDeDialogue boitePrecedente_;
  bool boiteRemplacee_ = false;
  bool fini_ = false;
  bool arrete_ = false;
};

}  // namespace vt
