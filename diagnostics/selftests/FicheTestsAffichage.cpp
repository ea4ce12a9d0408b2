/*
 * Offers the window that sets up and drives an automatic run through the program's displays.
 * Demarrer reads the check boxes into options, prepares the output folder, gathers the files and
 * builds the robot with the closures of Pilotes, through which it acts on the main window. A timer
 * then calls Tic, which runs one robot step at a time until none is left and Terminer shows the
 * window again. Two program-wide hooks are replaced on the way, the message box and the save
 * dialog; both capture this window, so they must be put back before it dies.
 */
#include "diagnostics/selftests/FicheTestsAffichage.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/text/Format.h"
#include "ui/lists/files/ListesFichiers.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/ObjetsAffichage.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// The one set of ports, built at the first call. The closures of Pilotes read it at each use, so
// ports installed later are seen by a robot already built.
TPortsFenetreRobot& Ports() {
  static TPortsFenetreRobot ports;
  return ports;
}

// Answers a reference to the pointer, so that the constructor, the destructor and Terminer can
// assign through it. It is null while no window is registered.
TFicheTestsAffichage*& Globale() {
  static TFicheTestsAffichage* fiche = nullptr;
  return fiche;
}

QString Q(const TChaineRessource& texte) { return QString::fromStdString(texte.Texte()); }

// The lists of the window in reading order: each list goes before the first
// one gathered whose top-left corner lies at or right of and at or below its
// own.
std::vector<TQLSkinListe*> ListesEnOrdre(QWidget& fenetre) {
  std::vector<TQLSkinListe*> listes;
  for (TQLSkinListe* liste : fenetre.findChildren<TQLSkinListe*>()) {
    const QPoint coin = liste->mapToGlobal(QPoint(0, 0));
    // Screen coordinates make lists of different parents comparable. With one list gathered at
    // (300,0), a list at (0,0) goes before it, while one at (0,400) finds no place, since 0 is
    // less than 400, and is appended.
    auto place = std::find_if(listes.begin(), listes.end(), [&](TQLSkinListe* autre) {
      const QPoint c = autre->mapToGlobal(QPoint(0, 0));
      return c.x() >= coin.x() && c.y() >= coin.y();
    });
    listes.insert(place, liste);
  }
  return listes;
}

// Adds one line per visible action, its own line before those of its submenu. The prefix is passed
// down unchanged, so the depth does not show: prefix "A", name "Quit" and text "Quitter" give
// "A-Quit/Quitter/1/1" when enabled. The first figure is a constant 1 because hidden actions are
// skipped, along with their submenus.
void LignesMenu(const QList<QAction*>& actions, const std::string& prefixe, std::vector<std::string>& lignes) {
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isVisible()) continue;
    lignes.push_back(Format("%s-%s/%s/%d/%d", {prefixe, action->objectName().toStdString(),
                                                action->text().toStdString(), 1, action->isEnabled() ? 1 : 0}));
    // The items of a disabled menu are not reached: they are skipped.
    if (action->menu() && action->isEnabled()) LignesMenu(action->menu()->actions(), prefixe, lignes);
  }
}

}  // namespace

void InstallerPortsFenetreRobot(TPortsFenetreRobot ports) { Ports() = std::move(ports); }

const TPortsFenetreRobot& PortsFenetreRobot() { return Ports(); }

void TSaveDialogMuette::Remplacer(bool actif) {
  // A second activation must do nothing: it would save this object's own closure as the previous
  // dialog, and the real one would be lost.
  if (actif == remplace_) return;
  // The current set is copied and only the save dialog changed, in both directions, so the other
  // file ports keep what they hold at that moment.
  TPortsGestionnaireFichier ports = PortsGestionnaireFichier();
  if (actif) {
    precedent_ = ports.DialogueEnregistrement;
    ports.DialogueEnregistrement = [this](const std::string&, const std::string&, const std::string&,
                                          std::string& choisi) { return Executer(choisi); };
  } else {
    ports.DialogueEnregistrement = std::move(precedent_);
    precedent_ = nullptr;
  }
  InstallerPortsGestionnaireFichier(std::move(ports));
  remplace_ = actif;
}

// A display is kept only if it and its tab are both visible and active; a hidden tab drops all its
// displays. The full names are the ones Afficher later passes to the AfficherParNom port.
std::vector<std::string> AffichagesParcourables(const TGroupeDeTravail& groupe) {
  std::vector<std::string> noms;
  for (int32_t i = 0; i < groupe.Onglets().Nombre(); ++i) {
    const TOnglet* onglet = groupe.Onglets().Element(i);
    if (!onglet || !onglet->Visible || !onglet->Actif) continue;
    for (int32_t j = 0; j < onglet->Affichages().Nombre(); ++j) {
      const TAffichage* affichage = onglet->Affichages().Element(j);
      if (affichage && affichage->Visible && affichage->Actif) noms.push_back(affichage->GetNomComplet());
    }
  }
  return noms;
}

std::vector<std::string> LignesEtatMenus(const QMenuBar& barre, const std::string& prefixe) {
  std::vector<std::string> lignes;
  LignesMenu(barre.actions(), prefixe, lignes);
  return lignes;
}

// Empty when there is no user data folder, which Demarrer treats as a failure. The name is
// appended without a separator, so the data path must end with one; the trailing slash of the
// result matters to Demarrer.
std::string DossierTestsAffichage() {
  const std::string donnees = RepertoireDonneesUtilisateur();
  return donnees.empty() ? std::string() : donnees + "TestUnitairesVT/";
}

TFicheTestsAffichage* TFicheTestsAffichage::Courante() { return Globale(); }

TFicheTestsAffichage::TFicheTestsAffichage(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Closing the window deletes it, and so runs the destructor that puts the hooks back.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(EcrTestsAffichage_Titre));
  setObjectName("FicheTestsAffichage");
  // The newest window becomes the current one, even if another is still open.
  Globale() = this;

  auto* racine = new QVBoxLayout(this);
  panelTitre_ = new QWidget(this);
  panelTitre_->setObjectName("PanelTitre");
  auto* grille = new QGridLayout(panelTitre_);
  grille->addWidget(new QLabel(Q(EcrTestsAffichage_ChoixFichiers)), 0, 0);
  grille->addWidget(new QLabel(Q(EcrTestsAffichage_Resolution)), 1, 0);
  grille->addWidget(new QLabel(Q(EcrTestsAffichage_Tests)), 2, 0);
  debut_ = new QPushButton(Q(EcrTestsAffichage_Debut));
  debut_->setObjectName("ButtonDebutTest");
  grille->addWidget(debut_, 0, 1, 1, 3);
  const QString libellesTailles[4] = {"1024*768", "1280*1024", "1600*1200", Q(EcrTestsAffichage_PleinEcran)};
  const char* nomsTailles[4] = {"CheckBox1024", "CheckBox1280", "CheckBox1600", "CheckBoxPleinEcran"};
  // The boxes are later read by size code, as in tailles_[TailleEcran1280], so the labels and
  // names above must stay in the order of those codes.
  for (int i = 0; i < 4; ++i) {
    tailles_[i] = new QCheckBox(libellesTailles[i]);
    tailles_[i]->setObjectName(nomsTailles[i]);
    grille->addWidget(tailles_[i], 1, 1 + i);
  }
  tailles_[TailleEcran1280]->setChecked(true);
  groupeModes_ = new QButtonGroup(this);
  const QString libellesModes[4] = {Q(EcrTestsAffichage_ToutesPermutations), Q(EcrTestsAffichage_ParcoursSimple),
                                    Q(EcrTestsAffichage_OuvertureBases), Q(EcrTestsAffichage_BoucleCourant)};
  const char* nomsModes[4] = {"RadioToutePermutation", "RadioParcoursSimple", "RadioTestOuvertureBase",
                              "RadioBoucleAffichageCourant"};
  for (int i = 0; i < 4; ++i) {
    radios_[i] = new QRadioButton(libellesModes[i]);
    radios_[i]->setObjectName(nomsModes[i]);
    // The button's id is its index, and Options casts it back to TModeRobot: the order of the
    // radios must follow that enumeration.
    groupeModes_->addButton(radios_[i], i);
    grille->addWidget(radios_[i], 2, 1 + i);
    connect(radios_[i], &QRadioButton::clicked, this, [this] { ChoixMode(); });
  }
  radios_[0]->setChecked(true);
  const QString libellesSelection[3] = {Q(EcrTestsAffichage_SansSelection), Q(EcrTestsAffichage_MonoSelection),
                                        Q(EcrTestsAffichage_MultiSelection)};
  const char* nomsSelection[3] = {"CheckBoxSansSel", "CheckBoxMonoSelection", "CheckBoxMultiSelection"};
  // The same rule holds here: Options reads these boxes by selection mode code.
  for (int i = 0; i < 3; ++i) {
    modes_[i] = new QCheckBox(libellesSelection[i]);
    modes_[i]->setObjectName(nomsSelection[i]);
    modes_[i]->setChecked(true);
    grille->addWidget(modes_[i], 3, 1 + i);
  }
  photo_ = new QCheckBox(Q(EcrTestsAffichage_Photo));
  photo_->setObjectName("CheckBoxPhoto");
  copierBase_ = new QCheckBox(Q(EcrTestsAffichage_CopierBase));
  copierBase_->setObjectName("CheckBoxCopyBase");
  traceMenus_ = new QCheckBox(Q(EcrTestsAffichage_TraceMenus));
  traceMenus_->setObjectName("CheckBoxTraceEtatMenu");
  ouvertureFermeture_ = new QCheckBox(Q(EcrTestsAffichage_OuvertureFermeture));
  ouvertureFermeture_->setObjectName("CheckBoxTestOUverture");
  boucle_ = new QSpinBox;
  boucle_->setObjectName("SpinEditBoucle");
  boucle_->setRange(0, 1000000);
  grille->addWidget(photo_, 4, 1);
  grille->addWidget(copierBase_, 4, 2);
  grille->addWidget(traceMenus_, 4, 3);
  grille->addWidget(ouvertureFermeture_, 5, 1, 1, 2);
  grille->addWidget(boucle_, 5, 3);
  racine->addWidget(panelTitre_);

  panelChoix_ = new QWidget(this);
  panelChoix_->setObjectName("PanelChoixFichiers");
  auto* choix = new QHBoxLayout(panelChoix_);
  auto* separateur = new QSplitter(panelChoix_);
  separateur->setObjectName("Splitter1");
  // The tree opens on the desktop, as the file dialogs do.
  arbre_ = new TQLbsSkinDirTreeView(separateur);
  fichiers_ = new TQLbsSkinFileListView(separateur);
  fichiers_->SetMasque({"*.vlt", "*.zip"});
  // The file list follows the folder chosen in the tree.
  fichiers_->Lier(arbre_);
  separateur->setSizes({260, 460});
  choix->addWidget(separateur);
  racine->addWidget(panelChoix_, 1);

  memo_ = new QListWidget(this);
  memo_->setObjectName("Memo1");
  // The log stays hidden until Demarrer shows it in place of the two panels.
  memo_->hide();
  racine->addWidget(memo_, 1);

  minuterie_ = new QTimer(this);
  // Half a second between ticks leaves the program time to handle its events between two steps.
  minuterie_->setInterval(500);
  connect(minuterie_, &QTimer::timeout, this, [this] { Tic(); });
  connect(debut_, &QPushButton::clicked, this, [this] { Demarrer(); });
  // Checking a radio from code does not emit clicked, so the state that depends on the mode is set
  // here once by hand.
  ChoixMode();
  resize(720, 560);
}

TFicheTestsAffichage::~TFicheTestsAffichage() {
  minuterie_->stop();
  // Needed when the window is closed during a run; after Terminer the flag is already down and the
  // box is not put back twice.
  if (boiteRemplacee_) InstallerBoiteDeDialogue(boitePrecedente_);
  muette_.Remplacer(false);
  // A newer window may have registered itself meanwhile, and its pointer must not be cleared.
  if (Globale() == this) Globale() = nullptr;
}

QCheckBox* TFicheTestsAffichage::CaseTaille(int32_t code) const { return tailles_[code]; }
QCheckBox* TFicheTestsAffichage::CaseMode(int32_t code) const { return modes_[code]; }
QRadioButton* TFicheTestsAffichage::Radio(TModeRobot mode) const { return radios_[int(mode)]; }

void TFicheTestsAffichage::ChoisirDossier(const QString& dossier) { arbre_->ChoisirDossier(dossier); }

// The selection boxes count only for the opening of bases. The silent save dialog follows the same
// radio, so it is in place as soon as that mode is chosen, before any run starts.
void TFicheTestsAffichage::ChoixMode() {
  const bool ouverture = radios_[int(TModeRobot::OuvertureBases)]->isChecked();
  for (QCheckBox* c : modes_) c->setEnabled(ouverture);
  muette_.Remplacer(ouverture);
}

TOptionsRobot TFicheTestsAffichage::Options() const {
  TOptionsRobot o;
  o.taille1024 = tailles_[TailleEcran1024]->isChecked();
  o.taille1280 = tailles_[TailleEcran1280]->isChecked();
  o.taille1600 = tailles_[TailleEcran1600]->isChecked();
  o.pleinEcran = tailles_[TailleEcranPleine]->isChecked();
  o.sansSelection = modes_[ModeSansSelection]->isChecked();
  o.monoSelection = modes_[ModeMonoSelection]->isChecked();
  o.multiSelection = modes_[ModeMultiSelection]->isChecked();
  // checkedId answers -1 when no button is checked; the maximum turns that into 0, the first mode.
  o.mode = TModeRobot(std::max(groupeModes_->checkedId(), 0));
  o.photo = photo_->isChecked();
  o.copierBase = copierBase_->isChecked();
  o.traceMenus = traceMenus_->isChecked();
  o.repetitions = boucle_->value();
  return o;
}

// Builds the closures through which the robot acts on the program. The main window is asked for at
// each call, and its absence is handled each time. Some closures capture this, which holds because
// the window owns the robot.
TPilotesRobot TFicheTestsAffichage::Pilotes() {
  TPilotesRobot p;
  auto fenetre = [] { return Ports().Fenetre ? Ports().Fenetre() : nullptr; };
  p.AppliquerTaille = [fenetre](int32_t code) {
    QMainWindow* f = fenetre();
    if (!f) return;
    if (code == TailleEcranPleine) {
      f->showMaximized();
    } else {
      // A maximised window is brought back to normal first, so that the size asked for below can
      // apply.
      if (f->isMaximized()) {
        f->showNormal();
        if (QScreen* ecran = f->screen()) f->move(ecran->availableGeometry().center() - f->rect().center());
      }
      int32_t largeur = 0, hauteur = 0;
      DimensionsTailleEcran(code, largeur, hauteur);
      f->resize(largeur, hauteur);
    }
    // Lets the resize and the repaint happen before the robot goes on.
    QApplication::processEvents();
  };
  p.VerifierBase = [] {
    TNetBase* base = NetBaseApplication(0);
    // No open base is reported as an exception, so that it cannot pass for a successful check.
    if (!base) throw Exception("Aucune base ouverte");
    base->Verifier(TypeOptionsVerification{OV_AvecMessage}, OV_Globale);
  };
  p.Affichages = [] {
    TGroupeDeTravail* groupe = Ports().GroupePrincipal ? Ports().GroupePrincipal() : nullptr;
    return groupe ? AffichagesParcourables(*groupe) : std::vector<std::string>{};
  };
  // Answers an empty name as soon as one link is missing: the port, the group, the current tab or
  // its current display.
  p.AffichageCourant = [] {
    TGroupeDeTravail* groupe = Ports().GroupePrincipal ? Ports().GroupePrincipal() : nullptr;
    TOnglet* onglet = groupe ? groupe->Onglets().Courant() : nullptr;
    TAffichage* affichage = onglet ? onglet->Affichages().Courant() : nullptr;
    return affichage ? affichage->GetNomComplet() : std::string();
  };
  p.Afficher = [](const std::string& nom) {
    // A missing port counts as a refusal, like a display that the port declines.
    if (!Ports().AfficherParNom || !Ports().AfficherParNom(nom)) throw Exception("Affichage refusé : " + nom);
    QApplication::processEvents();
  };
  p.EtapeListes = [fenetre](int32_t mode, const std::function<void(const std::string&)>& tracer) {
    QMainWindow* f = fenetre();
    if (!f) return;
    // The number traced for a list is its place in this reading order, from 0. Hidden lists are
    // traced too, but not touched, so their numbers stay in the log.
    const std::vector<TQLSkinListe*> listes = ListesEnOrdre(*f);
    for (size_t i = 0; i < listes.size(); ++i) {
      TQLSkinListe* liste = listes[i];
      const std::string nom = liste->objectName().toStdString();
      tracer(Format("------ Debut étape Liste n°%d Nom = %s", {int(i), nom}));
      if (liste->isVisible()) {
        if (mode != ModeMonoSelection) liste->ViderSelection();
        if (mode == ModeMonoSelection) liste->CliquerLigne(1);
        if (mode == ModeMultiSelection) liste->CliquerLignes({1, 2});
        QApplication::processEvents();
      }
      tracer(Format("------ Fin étape Liste n°%d Nom = %s", {int(i), nom}));
    }
  };
  p.EtatMenus = [fenetre](const std::string& prefixe) {
    QMainWindow* f = fenetre();
    return f ? LignesEtatMenus(*f->menuBar(), prefixe) : std::vector<std::string>{};
  };
  p.CaptureFenetre = [fenetre](const std::string& fichier) {
    QMainWindow* f = fenetre();
    // The format is given by name, so it does not depend on the file's extension.
    return f && f->grab().save(QString::fromStdString(fichier), "BMP");
  };
  // True means that the desktop itself was written. The fallback answers false even when the
  // picture of the main window was saved, so the caller can tell them apart.
  p.CaptureBureau = [fenetre](const std::string& fichier) {
    QScreen* ecran = QGuiApplication::primaryScreen();
    QPixmap bureau = ecran ? ecran->grabWindow(0) : QPixmap();
    if (!bureau.isNull()) return bureau.save(QString::fromStdString(fichier), "BMP");
    // Refused by the platform: the main window stands for it.
    if (QMainWindow* f = fenetre()) f->grab().save(QString::fromStdString(fichier), "BMP");
    return false;
  };
  // Only stores the answer; it can serve while ChoixMode has put muette_ in place of the save
  // dialog.
  p.PreparerEnregistrement = [this](const std::string& reponse) { muette_.Reponse = reponse; };
  p.Liste = [this](const std::string& ligne) {
    memo_->addItem(QString::fromStdString(ligne));
    memo_->scrollToBottom();
  };
  return p;
}

void TFicheTestsAffichage::Demarrer() {
  // No method here resets robot_, so a window serves for one run. The early returns below come
  // before it is set: after a failure the user can correct the choice and start again.
  if (robot_) return;
  const std::string dossier = DossierTestsAffichage();
  std::error_code e;
  // The old output goes; a link in its place is removed, not followed.
  if (!dossier.empty()) {
    // The path ends with a slash, and parent_path takes it off: "d/TestUnitairesVT/" gives
    // "d/TestUnitairesVT". With the slash, the link test would look at the folder behind the link
    // instead of the link.
    const fs::path chemin = fs::path(dossier).parent_path();
    if (fs::is_symlink(fs::symlink_status(chemin, e))) fs::remove(chemin, e);
    fs::remove_all(chemin, e);
  }
  // create_directories also answers false when the folder already exists, so old output that could
  // not be removed stops the run here.
  if (dossier.empty() || !fs::create_directories(dossier, e)) {
    AfficherBoiteDeDialogue(true, Format(EcrTestsAffichage_DossierImpossible_S.Texte(), {dossier}),
                            Q(EcrTestsAffichage_Titre).toStdString(), true, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    return;
  }
  const TOptionsRobot options = Options();
  // Files selected in the list come first; only without a selection is the folder of the tree
  // searched.
  std::vector<std::string> fichiers = fichiers_->FichiersSelectionnes();
  if (fichiers.empty() && !arbre_->Dossier().isEmpty())
    TrouverFichiers(arbre_->Dossier().toStdString(), options.copierBase, dossier, fichiers);
  // The loop on the current display is the one mode that can run without a file.
  if (fichiers.empty() && options.mode != TModeRobot::BoucleAffichageCourant) {
    AfficherBoiteDeDialogue(true, EcrTestsAffichage_AucunFichier.Texte(), Q(EcrTestsAffichage_Titre).toStdString(),
                            true, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    return;
  }
  robot_ = std::make_unique<TRobotAffichages>(options, dossier, Pilotes());
  // Boxes never block the run: each is traced and answered at once.
  boitePrecedente_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    // The two boxes above are shown before this replacement, so they still reach the user.
    if (robot_) robot_->TracerBoite(texte);
    return 1;
  });
  boiteRemplacee_ = true;
  // The open base is made inactive before the robot takes its first step.
  if (TNetBase* base = NetBaseApplication(0)) base->SetActive(false);
  panelChoix_->hide();
  panelTitre_->hide();
  memo_->show();
  // The whole window is hidden during the run; the log fills meanwhile and is seen when Terminer
  // shows the window again.
  hide();
  robot_->Demarrer(std::move(fichiers));
  minuterie_->start();
}

// Only asks the robot to stop: the timer goes on until Etape answers false, and Tic then ends the
// run. Before the start or after the end it does nothing.
void TFicheTestsAffichage::Arreter() {
  if (!robot_ || fini_) return;
  robot_->Arreter();
  arrete_ = true;
}

void TFicheTestsAffichage::Tic() {
  if (!robot_) return;
  // The display step may process events: no tick may start inside it.
  minuterie_->stop();
  if (robot_->Etape()) {
    // Restarted only after the step, so the half second counts from its end, however long it took.
    minuterie_->start();
    return;
  }
  Terminer();
}

void TFicheTestsAffichage::Terminer() {
  fini_ = true;
  minuterie_->stop();
  if (boiteRemplacee_) InstallerBoiteDeDialogue(boitePrecedente_);
  // Lowered so that the destructor does not install the previous box a second time, over one that
  // may have been set since.
  boiteRemplacee_ = false;
  // Once stopped, the menu reaches it no more: a new run needs a new window.
  if (arrete_ && Globale() == this) Globale() = nullptr;
  show();
}

}  // namespace vt
