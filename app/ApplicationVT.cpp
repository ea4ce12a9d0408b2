#include "app/ApplicationVT.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "diagnostics/debug/RapportErreur.h"
#include "foundation/services/EvenementException.h"
#include "app/PasseOisive.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/InstanceUnique.h"
#include "app/Lancement.h"
#include "app/PortCalculateur.h"
#include "database/xi/Xi.h"
#include "data/calendrier/SupCalendrier.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "solver/ports/PortsCalcul.h"
#include "solver/screens/EcransCalcul.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/EcranPatience.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/legacy/Dialogue.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/Hint.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/toolkit/legacy/NomProgramme.h"

namespace vt {

namespace {
TApplicationVT* instance = nullptr;
}

IInstanceApplicationCommune& InstanceApplicationCommune() {
  static IInstanceApplicationCommune commune;
  return commune;
}
IInstanceApplicationCommune& InstanceApplication() { return InstanceApplicationCommune(); }

// Owned by the running application and freed with it: a later application of
// the process (the tests make one per test) gets a timer of its own.
QTimer& LeTimer() {
  static QPointer<QTimer> minuterie;
  if (!minuterie) minuterie = new QTimer(QCoreApplication::instance());
  return *minuterie;
}

TEcranPrincipal::TEcranPrincipal(QWidget* parent, TContexteOnglets contexte)
    : QMainWindow(parent), groupe_(std::make_unique<TGroupeDeTravailVT>("PRINCIPAL")) {
  setObjectName("TEcranPrincipalMonoposte");
  setWindowTitle(QString::fromStdString(ApplicationVT_RS_Titre.Texte()));
  groupe_->SetJeuxCouleurs(JeuCouleursDefaut());
  CreerOngletsPrincipaux(*groupe_, contexte);
  auto* centre = new QWidget(this);
  auto* pile = new QVBoxLayout(centre);
  pile->setContentsMargins(4, 4, 4, 4);
  pile->setSpacing(0);
  controle_ = new TQLControleOngletsEtAffichages(centre);
  controle_->setObjectName("ControleOnglets");
  controle_->OnAffichageActivate = [this](TQLControleOngletsEtAffichages*, TAffichage* a) { Composer(a); };
  pages_ = new QStackedWidget(centre);
  pages_->setAutoFillBackground(true);
  pile->addWidget(controle_);
  pile->addWidget(CreerBarreDomaines(centre));
  pile->addWidget(pages_, 1);
  setCentralWidget(centre);
  // The program's idle pass: settings and rights changed by another window
  // show or hide tabs without the planner doing anything here.
  minuterieOnglets_ = new QTimer(this);
  minuterieOnglets_->setInterval(500);
  connect(minuterieOnglets_, &QTimer::timeout, this, [this] { ActualiserOnglets(); });
  AppliquerCouleurs(JeuCouleursDefaut());
  resize(1024, 700);
  BaseOuverte(false);
}

// The frames go before the model they point to.
TEcranPrincipal::~TEcranPrincipal() {
  Composer(nullptr);
  delete controle_;
}

void TEcranPrincipal::BaseOuverte(bool ouverte) {
  if (TBarreDomaines* barre = BarreDomainesPrincipale()) barre->setVisible(ouverte);
  if (!ouverte) {
    minuterieOnglets_->stop();
    Composer(nullptr);
    // The items of one base mean nothing in the next.
    ViderInfosListes();
    controle_->SetOnglets(nullptr);
    controle_->setFixedHeight(0);
    return;
  }
  ViderInfosListes();
  bool modifie = false;
  groupe_->Onglets().Actualiser(0, modifie);
  ReprendreOngletCourant();
  // The user's list widths, kept per display, come back with the base.
  RechargerLargeursListes(*groupe_, ParametresUtilisateur().ProprietesAffichages());
  controle_->setFixedHeight(40);
  controle_->SetOnglets(&groupe_->Onglets());
  // A new base is not read: its calendars are offered here too.
  ActualiserCalendriersPrincipaux();
  ActualiserBarreDomaines();
  minuterieOnglets_->start();
}

void TEcranPrincipal::ReprendreOngletCourant() {
  const TParametresUtilisateur& parametres = ParametresUtilisateur();
  TOnglets& onglets = groupe_->Onglets();
  TOnglet* onglet = onglets.Rechercher(parametres.OngletCourant());
  const bool repris = onglet && onglet->EstAccessible();
  // The subjects' tab is where a user without parameters starts.
  if (!repris) onglet = onglets.Rechercher("MATIERES");
  if (!onglet || !onglet->EstAccessible()) return;
  onglets.SetCourant(onglet);
  TAffichage* affichage = repris ? onglet->Affichages().Rechercher(parametres.AffichageCourant()) : nullptr;
  if (affichage && affichage->EstAccessible()) onglet->Affichages().SetCourant(affichage);
}

void TEcranPrincipal::RetenirOngletCourant() const {
  const TOnglet* onglet = groupe_->Onglets().Courant();
  if (!onglet) return;
  ParametresUtilisateur().DefinirOngletCourant(onglet->Nom());
  if (const TAffichage* affichage = onglet->Affichages().Courant())
    ParametresUtilisateur().DefinirAffichageCourant(affichage->Nom());
}

void ActualiserCalendriersPrincipaux() {
  TBarreDomaines* barre = BarreDomainesPrincipale();
  if (!barre || !XiCalendrier) return;
  ParametrerCalendriersObjet(*barre->Objet());
  // The "..." beside the list opens the calendars' page, once the menus
  // gave it its command.
  BrancherBoutonCalendriers(*barre->Objet(), true);
}

void TEcranPrincipal::ActualiserOnglets() {
  if (!controle_->Collection()) return;
  bool modifie = false;
  groupe_->Onglets().Actualiser(0, modifie);
  if (!modifie) return;
  rafraichissement_ = true;
  controle_->Actualiser(false);
  rafraichissement_ = false;
}

bool TEcranPrincipal::AfficherParNom(const std::string& nomComplet) {
  const std::vector<std::string> parties = DecouperNomComplet(nomComplet);
  if (parties.size() < 3) return false;
  TOnglet* onglet = groupe_->Onglets().Rechercher(parties[1]);
  TAffichage* affichage = onglet ? onglet->Affichages().Rechercher(parties[2]) : nullptr;
  if (!affichage || !affichage->Activer(true, 0)) return false;
  controle_->Actualiser(false);
  return true;
}

void TEcranPrincipal::Composer(TAffichage* affichage) {
  if (rafraichissement_ && affichage && affichage == compose_ && pages_->count() > 0) return;
  while (pages_->count() > 0) {
    QWidget* w = pages_->widget(0);
    pages_->removeWidget(w);
    w->deleteLater();
  }
  compose_ = affichage;
  if (!affichage) return;
  pages_->addWidget(ComposerAffichage(pages_, *affichage));
}

void TEcranPrincipal::AppliquerCouleurs(const TJeuxCouleurs& jeu) {
  QPalette p = pages_->palette();
  p.setColor(QPalette::Window, VersQColor(jeu.Teinte(1)));
  pages_->setPalette(p);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, VersQColor(jeu.Teinte(3)));
  setPalette(fond);
}

void TEcranPrincipal::FermerSansQuestion() {
  sansQuestion_ = true;
  close();
  sansQuestion_ = false;
}

void TEcranPrincipal::closeEvent(QCloseEvent* e) {
  if (!sansQuestion_ && (!QuitterConfirme() || !TGestionnaireFichier::FermerBaseApresConfirmation(true))) {
    e->ignore();
    return;
  }
  QMainWindow::closeEvent(e);
}

void TEcranPrincipal::ActualiserCouleurs() {
  const TJeuxCouleurs jeu = groupe_->GetJeuxCouleurs();
  if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0)) {
    skin->SetSkinJeuxCouleurs(jeu);
    // The week bar wears the main skin: it takes the new colours again.
    if (TBarreDomaines* barre = BarreDomainesPrincipale()) {
      barre->Objet()->RetirerSkinData(false);
      barre->Objet()->SetQLSkinData(skin);
    }
  }
  AppliquerCouleurs(jeu);
  controle_->update();
  update();
}

void TEcranPrincipal::ActualiserListeCourante() {
  auto* composition = pages_->count() > 0 ? qobject_cast<TCompositionAffichage*>(pages_->widget(0)) : nullptr;
  IAffichageListe* liste = composition ? composition->Liste() : nullptr;
  if (!liste) return;
  if (liste->GenreListe() > 0 && liste == AffichageListeCourant()) {
    // The lists' own refresh: the rows stay selected, the sheet follows.
    ActualiserAffichageCourant(true, true, true, 0);
    liste->Activer();
    return;
  }
  liste->Actualiser(true);
  liste->Activer();
  composition->Actualiser(0);
}

namespace {

// An exception that escapes an event handler goes to the application's
// exception event, and the program goes on with the next event.
class TApplicationQt : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* destinataire, QEvent* evenement) override {
    // No idle pass while the event is handled (nested loops included).
    TPasseOisive::TTraitementEvenement traitement;
    try {
      return QApplication::notify(destinataire, evenement);
    } catch (...) {
      TraiterExceptionApplication(destinataire, std::current_exception());
      return false;
    }
  }
};

}  // namespace

TApplicationVT::TApplicationVT(int& argc, char** argv)
    : application_(std::make_unique<TApplicationQt>(argc, argv)), jeu_(JeuCouleursDefaut()) {
  instance = this;
  QApplication::setApplicationName("veltaro");
  // The name the windows and the message boxes show in their titles.
  DefinirNomProgramme(QString::fromStdString(ApplicationVT_RS_Titre.Texte()));
  // The program speaks French whatever the locale: Qt's own windows (the
  // file dialogs' "Regarder dans :", "Ouvrir", "Annuler") too.
  auto* traduction = new QTranslator(application_.get());
  if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(traduction);
  AjusterDialoguesFichiers();
  // The code that made the application is the top level until a main loop
  // says otherwise (the program's, once it runs): the tests' bodies pump
  // events there, as the main loop does between events.
  TPasseOisive::Activer(0, true);
}

TApplicationVT::~TApplicationVT() {
  TPasseOisive::Desactiver();
  LibererFicheCours();
  // The shared picker's skinned buttons let go of this application as they
  // go: freed after it, they would find none.
  TFicheSelection::Liberer();
  InstallerServicesApplicationToolkit(nullptr);
  InstallerPompeMessages(nullptr);
  InstallerConsentementApplication(nullptr);
  bulles_.reset();
  solutioneur_.reset();
  calcul_.reset();
  ecran_.reset();
  serveur_.reset();
  // Input the platform queued for windows now gone still names this
  // application's pointing devices: delivered now, it finds no window and is
  // dropped; left queued, the next application of the process (the tests make
  // one per test) would read it at its start through freed devices.
  QCoreApplication::processEvents();
  // A timer or event still pending ran there, with the shared windows freed
  // above: what it opened again (the picker, the course sheet) would outlive
  // this application, to be drawn or freed with none.
  LibererFicheCours();
  TFicheSelection::Liberer();
  instance = nullptr;
}

TApplicationVT* TApplicationVT::Instance() { return instance; }

void TApplicationVT::Demarrer() {
  // The error report registers itself; no hook is put in place, so errors
  // keep the default box.
  InstallerGestionErreurs(RapporterErreur);
  ChargerSkins();
  DeclarerVariantesDaltonienPresentes();
  InstallerServicesApplicationToolkit(this);
  DemarrerDialogues();
  InstallerDialoguesSkinnes();
  InstallerPatiencesSkinnees();
  InstallerPompeMessages([] { QApplication::processEvents(); });
  InstallerConsentementApplication(
      [](const std::string& action) { return InstanceApplicationCommune().Consentement(action); });
  InstallerGestionnaireBulles();
}

void TApplicationVT::InstallerGestionnaireBulles() {
  bulles_ = std::make_unique<THintManager>();
  bulles_->SetClasseDefaut(&TQLHintBulle::staticMetaObject);
  bulles_->DefinirClasseDeClasse(&TKvdStringList::staticMetaObject, &TQLHintArrondiBlanc::staticMetaObject);
  bulles_->Installer();
}

void TApplicationVT::ChargerSkins() {
  for (auto& s : skins_) {
    s = std::make_unique<TQLbsSkinData>();
    s->SetSkinJeuxCouleurs(jeu_);
  }
}

TQLbsSkinData* TApplicationVT::GetSkinData(int32_t numero) {
  const int32_t i = (numero % 128) % 4;
  return i >= 0 ? skins_[i].get() : nullptr;
}

// The single-instance mark (AutreInstanceActive, an flock the kernel drops
// with its process): the first instance keeps it and listens on a local
// server; a later one asks it, through that server, to come forward and stops.
bool TApplicationVT::PremiereInstance(const QString& nom) {
  const auto activation = InstallerActivationAutreInstance([nom](const std::string&, const std::string&) {
    QLocalSocket autre;
    autre.connectToServer(nom);
    if (autre.waitForConnected(500)) {
      autre.write("avant");
      autre.waitForBytesWritten(500);
    }
  });
  const bool autre = AutreInstanceActive(nom.toStdString(), "TEcranPrincipalMonoposte");
  InstallerActivationAutreInstance(activation);
  if (autre) return false;
  serveur_ = std::make_unique<QLocalServer>();
  QLocalServer::removeServer(nom);
  serveur_->listen(nom);
  QObject::connect(serveur_.get(), &QLocalServer::newConnection, [this] {
    while (QLocalSocket* s = serveur_->nextPendingConnection()) {
      s->deleteLater();
      if (ecran_) {
        if (ecran_->isMinimized()) ecran_->showNormal();
        ecran_->raise();
        ecran_->activateWindow();
      }
    }
  });
  return true;
}

TEcranPrincipal* TApplicationVT::EcranPrincipal() {
  if (!ecran_) ecran_ = std::make_unique<TEcranPrincipal>(nullptr, ContexteOngletsDeLaBase());
  return ecran_.get();
}

TFicheCalcul* TApplicationVT::FicheCalcul() {
  if (!calcul_) calcul_ = std::make_unique<TFicheCalcul>(PortCalculateurProgramme());
  return calcul_.get();
}

TFicheSolutioneur* TApplicationVT::FicheSolutioneur() {
  if (!solutioneur_) solutioneur_ = std::make_unique<TFicheSolutioneur>(PortCalculateurProgramme());
  return solutioneur_.get();
}

TQLSkinFormArrondie* TApplicationVT::CreerFicheSkinnee(QWidget* parent, const QString& caption) {
  return new TQLSkinFormArrondie(parent, caption, GetSkinData(1));
}

QImage TApplicationVT::ImageApplication() const { return QApplication::windowIcon().pixmap(32).toImage(); }

void TApplicationVT::AfficherMessageLong(const std::string& titre, const std::string& texte) {
  std::unique_ptr<TFichePatience> f(CreerFichePatience(GetSkinData(1),
                                                       QString::fromStdString(ApplicationVT_RS_Titre.Texte()),
                                                       QString::fromStdString(titre), false, false, true, false));
  f->show();
  f->repaint();
  f->AjouterTrace(QString::fromStdString(texte) + "\n");
  f->AttendreFermeture();
  f->hide();
}

VT_TEXTE(ApplicationVT_RS_FicheAideAbsente, "La fiche d'aide « %s » n'est pas disponible dans le module de langue.")

// The help sheet of an identifier is its translated text, shown as a long
// message until the help screens come. A sheet the language module does not
// hold is said so: an empty window after the click told nothing, and the
// caller was answered as if the sheet had been shown.
int32_t TApplicationVT::EditerTraduction(const std::string& identifiant) {
  if (identifiant.empty()) return 0;
  const std::string texte = TraduireCle(identifiant);
  if (texte.empty()) {
    AfficherBoiteDeDialogue(true, Format(ApplicationVT_RS_FicheAideAbsente.Texte(), {identifiant}), std::string(),
                            false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return 0;
  }
  AfficherMessageLong(identifiant, texte);
  return 1;
}

}  // namespace vt
