#pragma once
// The test-runner window of the internal menu: the suite as a tree with a
// tick on each node, the ticked tests run in order, a progress bar and a
// score bar, and the failures listed with their messages. A test that says
// it is not written yet keeps the image of a test that started and is not
// listed among the failures.

#include <QDialog>
#include <QIcon>
#include <map>
#include <memory>
#include <vector>

#include "diagnostics/testframework/CadreTests.h"
#include "foundation/text/Textes.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vt {

VT_TEXTE(FenetreTests_RS_Titre, "Tests")
VT_TEXTE(FenetreTests_RS_Executer, "Exécuter")
VT_TEXTE(FenetreTests_RS_Fermer, "Fermer")
VT_TEXTE(FenetreTests_RS_Test, "Test")
VT_TEXTE(FenetreTests_RS_Exception, "Exception")
VT_TEXTE(FenetreTests_RS_Message, "Message")
VT_TEXTE(FenetreTests_RS_Etat_DDDD, "%d tests exécutés sur %d, %d échecs, %d erreurs")
VT_TEXTE(FenetreTests_RS_RienAExecuter, "Aucun test coché : rien n'est exécuté.")
VT_TEXTE(FenetreTests_RS_BaseConservee,
         "La base ouverte n'a pas été remplacée : les tests n'ont pas été exécutés.")

// The images of the nodes, by index.
enum TImageTest : int { IT_Aucune = 0, IT_EnCours = 1, IT_Reussi = 2, IT_Echec = 3, IT_Erreur = 4 };

class TGUITestRunnerVT : public QDialog, private ITestListener {
  Q_OBJECT
 public:
  explicit TGUITestRunnerVT(std::unique_ptr<TTestSuite> suite, QWidget* parent = nullptr);
  ~TGUITestRunnerVT() override;

  // Runs the ticked tests; false when nothing ran (nothing ticked, or the
  // open base kept at the save question).
  bool Executer();

  // What the window shows, for its tests.
  TTestSuite& Suite() { return *suite_; }
  QTreeWidget* Arbre() const { return arbre_; }
  QTreeWidget* Echecs() const { return echecs_; }
  QProgressBar* Barre() const { return progression_; }
  QProgressBar* Score() const { return score_; }
  // The score bar's colour: green while no test failed, red after.
  QColor CouleurScore() const;
  QPushButton* BoutonExecuter() const { return executer_; }
  QLabel* Etat() const { return etat_; }
  QTreeWidgetItem* Noeud(const TTest& test) const;
  int ImageDe(const TTest& test) const;
  static QIcon Image(int index);

 private:
  void Remplir(QTreeWidgetItem* parent, TTest& test);
  void AppliquerCoches(QTreeWidgetItem* item);
  void DonnerImage(const TTest& test, int index);
  void ActualiserEtat();
  // ITestListener
  void DebutTest(const TTest& test) override;
  void AjouterEchec(const TEchecTest& echec) override;
  void FinTest(const TTest& test) override;

  std::unique_ptr<TTestSuite> suite_;
  QTreeWidget* arbre_;
  QTreeWidget* echecs_;
  QProgressBar* progression_;
  QProgressBar* score_;
  QPushButton* executer_;
  QLabel* etat_;
  std::map<const TTest*, QTreeWidgetItem*> noeuds_;
  std::map<const TTest*, int> images_;
  const TTest* enCours_ = nullptr;
  bool echecEnCours_ = false;
  int executes_ = 0, echecsCompte_ = 0, erreurs_ = 0, aExecuter_ = 0;
};

// Shows the suite in a runner window, modally, and frees it when it closes.
void AfficherTests(std::unique_ptr<TTestSuite> suite, QWidget* parent = nullptr);

// What the window asks before the first test replaces the open base: true
// when the tests may go on. The file manager's save question by default.
void InstallerConfirmationRemplacementBase(std::function<bool()> confirmer);

}  // namespace vt
