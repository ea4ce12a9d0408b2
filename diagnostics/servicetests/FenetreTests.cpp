/*
 * Shows a test suite in a dialog and runs its ticked tests. The constructor builds one tree item
 * per test, and from then on a tick and the active flag of its test are changed together. Executer
 * passes the window itself to the suite as its listener, so DebutTest, AjouterEchec and FinTest
 * update the images, counters and bars while the run goes on. echecEnCours_ carries a failure from
 * AjouterEchec to the FinTest that follows. The tree items hold raw pointers to the tests, which
 * suite_ must keep alive as long as the window shows them.
 */
#include "diagnostics/servicetests/FenetreTests.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/fichiers/GestionnaireFichier.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "diagnostics/servicetests/rules/TestService.h"
#include "foundation/text/Format.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// Empty until InstallerConfirmationRemplacementBase assigns through this reference. A local static
// is built at the first call, so the installer does not depend on the order in which globals are
// initialised.
std::function<bool()>& Confirmation() {
  static std::function<bool()> c;
  return c;
}

// Whether base 0 is a base of the user, which a test would replace.
bool BaseDeLUtilisateurOuverte() {
  // A base without a file name, or the tests' own file, does not count, so running the tests twice
  // in a row asks nothing the second time if their base is still open.
  TNetBase* base = NetBaseApplication(0);
  return base && !base->NomFichier().empty() && base->NomFichier() != FichierBaseTests();
}

const QColor CouleurReussite(0, 160, 0), CouleurEchec(200, 0, 0);

void ColorerBarre(QProgressBar* barre, const QColor& couleur) {
  // The colour is kept as a property besides the style sheet, which is mere text, so that
  // CouleurScore can read it back.
  barre->setProperty("couleur", couleur);
  barre->setStyleSheet(QString("QProgressBar::chunk { background-color: %1; }").arg(couleur.name()));
}

}  // namespace

// Installing an empty function brings back the file manager's question, since Executer tests the
// function before calling it.
void InstallerConfirmationRemplacementBase(std::function<bool()> confirmer) { Confirmation() = std::move(confirmer); }

QIcon TGUITestRunnerVT::Image(int index) {
  // Drawn here: a blank square, then blue, green, red and purple discs.
  static const QColor couleurs[] = {Qt::transparent, QColor(40, 90, 220), CouleurReussite, CouleurEchec,
                                    QColor(150, 0, 150)};
  QPixmap image(12, 12);
  image.fill(Qt::transparent);
  // Index 0 and an index out of range, such as the -1 of ImageDe, leave the square transparent;
  // the bounds also keep the index inside couleurs.
  if (index > 0 && index < 5) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(couleurs[index]);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 10, 10);
  }
  return QIcon(image);
}

// The suite must not be null: its name is read for the title and its tests fill the tree.
TGUITestRunnerVT::TGUITestRunnerVT(std::unique_ptr<TTestSuite> suite, QWidget* parent)
    : QDialog(parent), suite_(std::move(suite)) {
  setObjectName("TGUITestRunnerVT");
  setWindowTitle(Q(FenetreTests_RS_Titre) + " - " + QString::fromStdString(suite_->Nom()));
  resize(720, 560);
  arbre_ = new QTreeWidget;
  arbre_->setObjectName("ArbreTests");
  arbre_->setHeaderHidden(true);
  echecs_ = new QTreeWidget;
  echecs_->setObjectName("ListeEchecs");
  echecs_->setHeaderLabels({Q(FenetreTests_RS_Test), Q(FenetreTests_RS_Exception), Q(FenetreTests_RS_Message)});
  echecs_->setRootIsDecorated(false);
  echecs_->setColumnWidth(0, 300);
  echecs_->setColumnWidth(1, 120);
  progression_ = new QProgressBar;
  progression_->setObjectName("BarreProgression");
  score_ = new QProgressBar;
  score_->setObjectName("BarreScore");
  score_->setTextVisible(false);
  ColorerBarre(progression_, QColor(40, 90, 220));
  ColorerBarre(score_, CouleurReussite);
  etat_ = new QLabel;
  etat_->setObjectName("EtatTests");
  executer_ = new QPushButton(Q(FenetreTests_RS_Executer));
  executer_->setObjectName("BoutonExecuter");
  auto* fermer = new QPushButton(Q(FenetreTests_RS_Fermer));
  connect(executer_, &QPushButton::clicked, this, [this] { Executer(); });
  connect(fermer, &QPushButton::clicked, this, &QDialog::accept);

  auto* separation = new QSplitter(Qt::Vertical);
  separation->addWidget(arbre_);
  separation->addWidget(echecs_);
  separation->setStretchFactor(0, 3);
  separation->setStretchFactor(1, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(executer_);
  boutons->addWidget(fermer);
  // The widgets are created without a parent; the layouts and the splitter hand them to the
  // dialog's object tree, which frees them.
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(separation);
  disposition->addWidget(progression_);
  disposition->addWidget(score_);
  disposition->addWidget(etat_);
  disposition->addLayout(boutons);

  // Filled before itemChanged is connected, so that the first check states do not call
  // AppliquerCoches.
  Remplir(nullptr, *suite_);
  arbre_->expandAll();
  // A tick given to a suite goes to everything below it.
  connect(arbre_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) { AppliquerCoches(item); });
  ActualiserEtat();
}

TGUITestRunnerVT::~TGUITestRunnerVT() = default;

QColor TGUITestRunnerVT::CouleurScore() const { return score_->property("couleur").value<QColor>(); }

// Adds the test, then its children below it by recursion, in the suite's order. A null parent puts
// the item at the top of the tree.
void TGUITestRunnerVT::Remplir(QTreeWidgetItem* parent, TTest& test) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(arbre_);
  item->setText(0, QString::fromStdString(test.Nom()));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, test.Actif() ? Qt::Checked : Qt::Unchecked);
  // Stored as a void* made from a TTest*, so the readers must cast back to exactly TTest*.
  item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&test)));
  // Must come before DonnerImage, which finds the item through this map.
  noeuds_[&test] = item;
  DonnerImage(test, IT_Aucune);
  for (const auto& enfant : test.Enfants()) Remplir(item, *enfant);
}

// Carries a tick down to all descendants and, when set, up to the ancestors. Ticking one test in
// an unticked suite ticks the suite but leaves its other tests unticked; unticking a test leaves
// the suites above as they are.
void TGUITestRunnerVT::AppliquerCoches(QTreeWidgetItem* item) {
  auto* test = static_cast<TTest*>(item->data(0, Qt::UserRole).value<void*>());
  if (!test) return;
  const bool coche = item->checkState(0) == Qt::Checked;
  // Other changes of the item (its image) are no tick.
  if (coche == test->Actif()) return;
  test->DefinirActif(coche);
  // setCheckState would raise itemChanged again and re-enter this method for each item touched.
  QSignalBlocker bloquer(arbre_);
  std::function<void(QTreeWidgetItem*)> descendre = [&](QTreeWidgetItem* i) {
    for (int k = 0; k < i->childCount(); ++k) {
      QTreeWidgetItem* e = i->child(k);
      e->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
      static_cast<TTest*>(e->data(0, Qt::UserRole).value<void*>())->DefinirActif(coche);
      descendre(e);
    }
  };
  descendre(item);
  // A ticked test ticks the suites above it, so that the run reaches it.
  if (coche)
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) {
      p->setCheckState(0, Qt::Checked);
      static_cast<TTest*>(p->data(0, Qt::UserRole).value<void*>())->DefinirActif(true);
    }
  ActualiserEtat();
}

QTreeWidgetItem* TGUITestRunnerVT::Noeud(const TTest& test) const {
  auto i = noeuds_.find(&test);
  return i == noeuds_.end() ? nullptr : i->second;
}

// -1 means that no image was ever given, which differs from IT_Aucune.
int TGUITestRunnerVT::ImageDe(const TTest& test) const {
  auto i = images_.find(&test);
  return i == images_.end() ? -1 : i->second;
}

void TGUITestRunnerVT::DonnerImage(const TTest& test, int index) {
  images_[&test] = index;
  // Changing an icon raises itemChanged as a tick does.
  QSignalBlocker bloquer(arbre_);
  if (QTreeWidgetItem* item = Noeud(test)) item->setIcon(0, Image(index));
}

void TGUITestRunnerVT::ActualiserEtat() {
  // The values follow the order of the four %d; the total is counted afresh, so a changed tick
  // shows at once.
  etat_->setText(QString::fromStdString(Format(FenetreTests_RS_Etat_DDDD.Texte(),
                                               {executes_, suite_->NombreTests(true), echecsCompte_, erreurs_})));
}

bool TGUITestRunnerVT::Executer() {
  aExecuter_ = suite_->NombreTests(true);
  if (aExecuter_ == 0) {
    // Returning before the resets below leaves the results of the previous run on show.
    etat_->setText(Q(FenetreTests_RS_RienAExecuter));
    return false;
  }
  // The tests replace the open base with their own: the user's gets the
  // save question first, and Annuler keeps it.
  if (BaseDeLUtilisateurOuverte()) {
    const bool continuer =
        Confirmation() ? Confirmation()() : TGestionnaireFichier::ConfirmerSauvegardeDernieresModifs();
    if (!continuer) {
      etat_->setText(Q(FenetreTests_RS_BaseConservee));
      return false;
    }
  }
  // The screens let go of the open base before the tests free it.
  const TPortsGestionnaireFichier& fichiers = PortsGestionnaireFichier();
  if (fichiers.BaseChargee && fichiers.BaseChargee()) TGestionnaireFichier::FermerBase(false);
  executes_ = echecsCompte_ = erreurs_ = 0;
  echecs_->clear();
  // DonnerImage writes images_ and only reads noeuds_, so the map does not change under the loop.
  for (auto& [test, item] : noeuds_) DonnerImage(*test, IT_Aucune);
  progression_->setRange(0, aExecuter_);
  progression_->setValue(0);
  // Both bars share one range, so their gap shows the tests that did not succeed: with 10 ticked
  // and 2 failed, progress ends at 10 and score at 8.
  score_->setRange(0, aExecuter_);
  score_->setValue(0);
  ColorerBarre(score_, CouleurReussite);
  executer_->setEnabled(false);
  suite_->Executer(*this);
  executer_->setEnabled(true);
  ActualiserEtat();
  return true;
}

void TGUITestRunnerVT::DebutTest(const TTest& test) {
  enCours_ = &test;
  echecEnCours_ = false;
  DonnerImage(test, IT_EnCours);
  if (QTreeWidgetItem* item = Noeud(test)) arbre_->scrollToItem(item);
  // The run holds the event loop, so the window repaints only through such calls; user input is
  // held back so that no click acts in the middle of a test.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TGUITestRunnerVT::AjouterEchec(const TEchecTest& echec) {
  if (echec.NonImplemente) {
    // Not written yet: the node shows the image of a started test, and
    // nothing else tells of it.
    DonnerImage(*echec.Test, IT_Aucune);
    DonnerImage(*echec.Test, IT_EnCours);
    // Keeps FinTest from showing a success or adding to the score, while the test still counts as
    // executed.
    echecEnCours_ = true;
    return;
  }
  echecEnCours_ = true;
  (echec.Erreur ? erreurs_ : echecsCompte_)++;
  auto* ligne = new QTreeWidgetItem(echecs_);
  // The class and the method: the suite's name would hide them in the column.
  const TTest* classe = echec.Test->Parent();
  ligne->setText(0, QString::fromStdString((classe ? classe->Nom() + "." : std::string()) + echec.Test->Nom()));
  ligne->setToolTip(2, QString::fromStdString(echec.Message));
  ligne->setText(1, QString::fromStdString(echec.Classe));
  ligne->setText(2, QString::fromStdString(echec.Message));
  ligne->setIcon(0, Image(echec.Erreur ? IT_Erreur : IT_Echec));
  ColorerBarre(score_, CouleurEchec);
  const int image = echec.Erreur ? IT_Erreur : IT_Echec;
  // Marks the suites up to the root as well. The latest failure wins: a plain failure after an
  // error turns their shared suites from purple to red.
  for (const TTest* t = echec.Test; t; t = t->Parent()) DonnerImage(*t, image);
  ActualiserEtat();
}

void TGUITestRunnerVT::FinTest(const TTest& test) {
  ++executes_;
  if (!echecEnCours_) {
    DonnerImage(test, IT_Reussi);
    score_->setValue(score_->value() + 1);
  }
  progression_->setValue(executes_);
  enCours_ = nullptr;
  ActualiserEtat();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AfficherTests(std::unique_ptr<TTestSuite> suite, QWidget* parent) {
  // The window is destroyed on return, and the suite with it, instead of staying with its parent
  // until that one goes.
  std::unique_ptr<TGUITestRunnerVT> fenetre = std::make_unique<TGUITestRunnerVT>(std::move(suite), parent);
  fenetre->exec();
}

}  // namespace vt
