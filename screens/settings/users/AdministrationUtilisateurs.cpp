#include "screens/settings/users/AdministrationUtilisateurs.h"

#include <QEvent>

#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "screens/selection/ControleNomme.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "ui/lists/tabs/BandeauOnglets.h"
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

TFicheAdministrationUtilisateurs::TFicheAdministrationUtilisateurs(uint32_t administrateur, QWidget* parent)
    : TFicheOnglets(SupConstGestion_des_utilisateurs3, parent), administrateur_(administrateur) {
  setObjectName("FicheAdministrationUtilisateurs");
  SetClientSize(824, 518);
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

TArbreOnglets& OngletsAdministration() {
  static TArbreOnglets* arbre = [] {
    auto* a = new TArbreOnglets;
    TGroupeDeTravail* g = a->AjouterGroupe("UTLS", SupConstUtilisateurs1);
    a->AjouterOnglet(*g, PageListeUtilisateurs, EslPrincipalAfficherListeUtilisateurs);
    a->AjouterOnglet(*g, PageProfilsUtilisateurs, SupConstProfils_dutilisation2);
    a->AjouterOnglet(*g, PageAffectationUtilisateurs,
                     AdministrationUtilisateursEcrAdminUtilisateursAffectationUtilisateursProfils);
    return a;
  }();
  return *arbre;
}

bool OuvrirAdministrationUtilisateurs(QWidget* parent, const TPreparationAdministration& preparer) {
  // The menu's greying is only advice: the window itself checks the user.
  if (!UtilisateurConnecte() || !UtilisateurCourantEstAdministrateur()) return false;
  if (!ConfirmerMotDePasseCourant(parent, preparer.Dialogue)) return false;
  const uint32_t administrateur = NumeroUtilisateurCourant();
  if (!administrateur) return false;
  EnregistrerPagesAdministration();
  TArbreOnglets& arbre = OngletsAdministration();
  arbre.ActiverCodes("UTLS", PageListeUtilisateurs);
  TFicheAdministrationUtilisateurs fiche(administrateur, parent);
  fiche.Initialiser(arbre);
  fiche.SetModeReduit(true, "UTLS");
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
