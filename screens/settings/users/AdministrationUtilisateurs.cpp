#include "screens/settings/users/AdministrationUtilisateurs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/selection/ControleNomme.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

TPageAdministration::TPageAdministration(QWidget* parent) : QWidget(parent) {}

bool TPageAdministration::event(QEvent* e) {
  // The window is found among the parents once the page is placed in it.
  if (e->type() == QEvent::ParentChange)
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
      if (auto* fiche = qobject_cast<TFicheAdministrationUtilisateurs*>(w)) {
        superviseur_ = fiche->LoginAdministrateur() == LoginSuperviseur;
        break;
      }
  return QWidget::event(e);
}

TQLSkinPanelTitre* TPageAdministration::NouveauTitre(const QString& texte) {
  auto* titre = Nomme(new TQLSkinPanelTitre(this), "PanelTitre");
  titre->SetCaption(" " + texte);
  titre->setFixedHeight(24);
  return titre;
}

namespace {

// The window's three displays: code, caption, picture of the work group, hint.
struct TAffichageAdministration {
  const char* code;
  const TChaineRessource* libelle;
  const char* image;
  const TChaineRessource* bulle;
};
const TAffichageAdministration AffichagesAdministration[] = {
    {PageListeUtilisateurs, &EslPrincipalAfficherListeUtilisateurs, "AffichageListe",
     &EslPrincipalAfficherLaListeUtilisateurs},
    {PageProfilsUtilisateurs, &SupConstProfils_dutilisation2, "AffichageProfilAutorisation",
     &SupConstAfficherProfilsUtilisation},
    {PageAffectationUtilisateurs, &AdministrationUtilisateursEcrAdminUtilisateursAffectationUtilisateursProfils,
     "AffichageAffectation", &SupConstAfficherLAffectation}};

// Neither the tab nor a display changes while an entry runs in a page's
// list: the entry learns it was refused.
void RefuserPendantSaisie(TObjetAffichage&, int32_t, bool& accepter) {
  accepter = !TesterSaisieEnCours();
  if (!accepter) EtatSaisie() |= SaisieAnnulee;
}

}  // namespace

TFicheAdministrationUtilisateurs::TFicheAdministrationUtilisateurs(uint32_t administrateur, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(SupConstGestion_des_utilisateurs3), ServicesApplicationToolkit().GetSkinData(1)),
      administrateur_(administrateur),
      groupe_(std::make_unique<TGroupeDeTravailVT>("PRNCP")) {
  PreparerFicheDialogue(*this, "FicheAdministrationUtilisateurs");
  // The work group takes the colour set of the windows' skin, or the
  // program's own while no skin is loaded.
  TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(1);
  const TJeuxCouleurs jeu = skin && !skin->SkinJeuxCouleurs().EstVide() ? skin->SkinJeuxCouleurs()
                                                                       : ServicesApplicationToolkit().GetJeuxCouleurs();
  groupe_->SetJeuxCouleurs(jeu);
  onglet_ = CreerDans<TOnglet>(groupe_->Onglets(), "UTLS");
  onglet_->Libelle = SupConstUtilisateurs1.Texte();
  onglet_->SurAvantActivation = RefuserPendantSaisie;
  for (const TAffichageAdministration& d : AffichagesAdministration) {
    auto* a = CreerDans<TAffichageVT>(onglet_->Affichages(), d.code);
    a->Libelle = d.libelle->Texte();
    a->Description = d.bulle->Texte();
    a->SetImage(groupe_->ImageParNom(d.image));
    a->SurAvantActivation = RefuserPendantSaisie;
  }
  // The window opens on the users list.
  onglet_->Affichages().Rechercher(PageListeUtilisateurs)->Activer(false, 0);
  onglet_->Activer(false, 0);

  auto* pile = new QVBoxLayout(Client());
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  onglets_ = Nomme(new TQLControleOngletsEtAffichages(Client()), "ControleOnglets");
  onglets_->setFixedHeight(40);
  pile->addWidget(onglets_);
  // The container takes the work group's colours; the rounded panel in it
  // holds the page.
  conteneur_ = Nomme(new QWidget(Client()), "PanelContainer");
  conteneur_->setAutoFillBackground(true);
  QPalette fond = conteneur_->palette();
  fond.setColor(QPalette::Window, VersQColor(groupe_->GetJeuxCouleurs().Teinte(4)));
  conteneur_->setPalette(fond);
  conteneur_->installEventFilter(this);
  arrondi_ = Nomme(new TQLPanelArrondi(conteneur_), "SkinPanelArrondi");
  pile->addWidget(conteneur_, 1);
  auto* bas = new QHBoxLayout;
  bas->setContentsMargins(4, 2, 4, 2);
  bas->addStretch(1);
  fermer_ = AjouterBoutonSkinne(bas, Client(), Q(ecrcalcu::SupConstFermer), {79, 26}, "BtnFermer");
  pile->addLayout(bas);
  connect(fermer_, &QAbstractButton::clicked, this, [this] { reject(); });
  onglets_->OnQueryPageActivate = [](TQLControleCollectionAffichage*, TObjetAffichage* o, bool& accepter) {
    RefuserPendantSaisie(*o, 1, accepter);
  };
  onglets_->OnAffichageActivate = [this](TQLControleOngletsEtAffichages*, TAffichage* a) { ActiverAffichage(a); };
  onglets_->SetOnglets(&groupe_->Onglets());
  SetClientSize(824, 518);
}

TFicheAdministrationUtilisateurs::~TFicheAdministrationUtilisateurs() {
  // The page and the strip go before the work group they read.
  delete page_;
  page_ = nullptr;
  onglets_->SetOnglets(nullptr);
}

void TFicheAdministrationUtilisateurs::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // As over the settings: the floating course sheet does not stay over the
  // window, and an entry of an earlier screen leaves nothing behind.
  if (TFicheCours* cours = TFicheCours::Instance(false); cours && cours->isVisible()) MasquerFicheCours();
  EtatSaisie() = 0;
  if (!page_) ActiverAffichage(AffichageCourant());
}

bool TFicheAdministrationUtilisateurs::eventFilter(QObject* objet, QEvent* e) {
  if (objet == conteneur_ && e->type() == QEvent::Resize) Placer();
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

TAffichage* TFicheAdministrationUtilisateurs::AffichageCourant() const { return onglet_->Affichages().Courant(); }

TQLFlatBoutonImage* TFicheAdministrationUtilisateurs::BoutonAffichage(const char* code) const {
  return onglets_->BoutonDe(onglet_->Affichages().Rechercher(code));
}

void TFicheAdministrationUtilisateurs::ActiverAffichage(TAffichage* affichage) {
  QWidget* ancienne = page_;
  page_ = nullptr;
  if (ancienne) ancienne->setParent(nullptr);
  delete ancienne;
  if (!affichage) return;
  if (QWidget* nouvelle = CreerPage(affichage->Nom(), nullptr)) {
    page_ = nouvelle;
    page_->setObjectName(QString());
    page_->hide();
    page_->setParent(arrondi_);
    Placer();
    page_->show();
  }
}

void TFicheAdministrationUtilisateurs::Placer() {
  // The rounded panel: 8 pixels in from the left, 16 narrower and 8 lower
  // than the container; the page inside it clear of its rounded corners.
  arrondi_->setGeometry(8, 0, std::max(conteneur_->width() - 16, 0), std::max(conteneur_->height() - 8, 0));
  if (!page_) return;
  const int32_t r = arrondi_->Arrondi().RayonCourbure();
  page_->setGeometry(r, 0, std::max(arrondi_->width() - 2 * r, 0), std::max(arrondi_->height() - r, 0));
}

std::string TFicheAdministrationUtilisateurs::LoginAdministrateur() const {
  const uint32_t courant = XiUtilisateurs ? XiUtilisateurs->Numero : 0;
  std::string login;
  if (ChercherUtilisateur(administrateur_)) login = LoginCrypteVersChaine(XiUtilisateurs->Login);
  if (courant) ChercherUtilisateur(courant);
  return login;
}

void TFicheAdministrationUtilisateurs::Actualiser() {
  try {
    if (auto* page = dynamic_cast<TPageAdministration*>(Page())) page->Actualiser();
  } catch (...) {
    // A page that cannot rebuild keeps what it shows.
  }
}

bool OuvrirAdministrationUtilisateurs(QWidget* parent, const TPreparationAdministration& preparer) {
  // The menu's greying is only advice: the window itself checks the user.
  if (!UtilisateurConnecte() || !UtilisateurCourantEstAdministrateur()) return false;
  if (!ConfirmerMotDePasseCourant(parent, preparer.Dialogue)) return false;
  const uint32_t administrateur = NumeroUtilisateurCourant();
  if (!administrateur) return false;
  EnregistrerPagesAdministration();
  TFicheAdministrationUtilisateurs fiche(administrateur, parent);
  if (preparer.Fenetre) preparer.Fenetre(fiche);
  fiche.exec();
  return true;
}

void EnregistrerPagesAdministration() {
  EnregistrerPage(PageListeUtilisateurs, [](QWidget* p) { return new TFicheListeUtilisateurs(p); });
  EnregistrerPage(PageProfilsUtilisateurs, [](QWidget* p) { return new TFicheProfilsUtilisateurs(p); });
  EnregistrerPage(PageAffectationUtilisateurs, [](QWidget* p) { return new TFicheListesAffectationUtilisateurs(p); });
}

}  // namespace vt
