/*
 * Asks for a user code and a password and passes them to the login rules, which decide how often
 * to ask. DemanderConnexion fills a request with two callbacks, one that shows the dialog and
 * reads its fields, one that reports a failure, then hands it to the free function of the same
 * name. ConnecterUtilisateur turns the result into a connection and a session;
 * ConfirmerMotDePasseCourant just tests it.
 */
#include "screens/settings/users/DialogueConnexion.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/text/Format.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/settings/rules/ReglesConnexion.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/PlacementFenetre.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

bool ToucheEntree(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int touche = static_cast<QKeyEvent*>(e)->key();
  return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

}  // namespace

TPasswordDlgSkinee::TPasswordDlgSkinee(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "PasswordDlgSkinee");
  SetFermer(true);
  auto* grille = new QGridLayout(Client());
  labelLogin_ = new QLabel(Client());
  editLogin_ = Nomme(new TQLbsSkinEdit(Client()), "EditLogin");
  editLogin_->setMaxLength(3);
  QFont gras = editLogin_->font();
  gras.setBold(true);
  editLogin_->setFont(gras);
  labelMotDePasse_ = new QLabel(Client());
  editMotDePasse_ = Nomme(new TQLbsSkinPasswordEdit(Client()), "EditMotDePasse");
  ok_ = Nomme(new TQLbsSkinButton(Client()), "OKBtn");
  annuler_ = Nomme(new TQLbsSkinButton(Client()), "CancelBtn");
  grille->addWidget(labelLogin_, 0, 0);
  grille->addWidget(editLogin_, 0, 1);
  grille->addWidget(labelMotDePasse_, 1, 0);
  grille->addWidget(editMotDePasse_, 1, 1);
  auto* ligne = new QHBoxLayout;
  ligne->addStretch(1);
  for (TQLbsSkinButton* b : {ok_, annuler_}) {
    b->setFixedSize(90, 25);
    b->setFocusPolicy(Qt::StrongFocus);
    ligne->addWidget(b);
    // The filter on the buttons and, below, on the two fields is what gives Enter its meaning in
    // this dialog.
    b->installEventFilter(this);
  }
  grille->addLayout(ligne, 2, 0, 1, 2);
  setTabOrder(editLogin_, editMotDePasse_);
  setTabOrder(editMotDePasse_, ok_);
  setTabOrder(ok_, annuler_);
  editLogin_->installEventFilter(this);
  editMotDePasse_->installEventFilter(this);
  // Codes and passwords are kept upper-cased.
  for (TQLbsSkinEdit* edit : {static_cast<TQLbsSkinEdit*>(editLogin_), static_cast<TQLbsSkinEdit*>(editMotDePasse_)})
    connect(edit, &QLineEdit::editingFinished, edit, [edit] { edit->setText(edit->text().toUpper()); });
  // Upper-cases both fields itself: the event filter swallows Enter and click() moves no focus, so
  // editingFinished may not have fired for the password just typed.
  connect(ok_, &QAbstractButton::clicked, this, [this] {
    editLogin_->setText(editLogin_->text().toUpper());
    editMotDePasse_->setText(editMotDePasse_->text().toUpper());
    accept();
  });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  SetClientSize(300, 100);
}

// Runs at each attempt, since the dialog is shown again for each: the password starts empty every
// time.
void TPasswordDlgSkinee::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  labelLogin_->setText(Q(NetUserCode) + " :");
  labelMotDePasse_->setText(Q(NetUserMotDePasse) + " :");
  ok_->setText(Q(NetUserValider));
  annuler_->setText(Q(NetUserAnnuler));
  editMotDePasse_->clear();
  // A locked code is disabled and cannot take the focus, and a code already filled in needs no
  // typing, so both cases go straight to the password.
  if (loginFige_ || !editLogin_->text().isEmpty()) editMotDePasse_->setFocus();
  else editLogin_->setFocus();
  // The zero delay lets the show event finish before the hook acts on the dialog. Both conditions
  // are tested again because the dialog may have been hidden, or the hook removed, in between.
  if (ApresAffichage) QTimer::singleShot(0, this, [this] {
      if (isVisible() && ApresAffichage) ApresAffichage(*this);
    });
}

bool TPasswordDlgSkinee::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ok_ || objet == annuler_) {
    // An entry in progress in a list elsewhere ends normally first.
    if (e->type() == QEvent::MouseButtonPress) SaisieEnCours(false);
    // Only the OK button is clicked by Enter here; on the Cancel button the key follows the base
    // class's handling.
    if (objet == ok_ && ToucheEntree(e)) {
      ok_->click();
      return true;
    }
    return TQLSkinFormArrondie::eventFilter(objet, e);
  }
  // Enter in the code goes on to the password; in the password it
  // validates at once: a planner types his password and presses Enter.
  if (ToucheEntree(e)) {
    if (objet == editLogin_) editMotDePasse_->setFocus();
    else if (objet == editMotDePasse_) ok_->click();
    // Returning true stops the key here; otherwise the field and the dialog would handle the same
    // Enter as well.
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// Returns what the login rules return, 0 meaning that nobody was recognised. The dialog itself
// checks nothing; it can be shown several times during this one call.
uint32_t TPasswordDlgSkinee::DemanderConnexion(const std::string& titreDialogue, const std::string& loginInitial,
                                               bool loginFige, bool memoriser, bool sansControleProfil) {
  // Set before the first showing because showEvent reads it to place the focus.
  loginFige_ = loginFige;
  if (!titreDialogue.empty()) {
    SetCaption(QString::fromStdString(titreDialogue));
  } else {
    const TypeVersion identite = IdentiteProduit();
    SetCaption(QString::fromStdString(Format(NetUserFormatConnexion.Texte(),
                                             {identite.Nom.Texte(), identite.Composantes[0], identite.Composantes[1],
                                              identite.Composantes[2], identite.Composantes[3]})));
  }
  editLogin_->setText(QString::fromStdString(loginInitial.empty() ? LoginPropose() : loginInitial));
  editLogin_->setEnabled(!loginFige);
  TDemandeConnexion demande;
  demande.Memoriser = memoriser;
  demande.SansControleProfil = sansControleProfil;
  demande.Profil = NumeroProfilCourant();
  demande.Montrer = [this] {
    TReponseConnexion r;
    // Shown again after a refused attempt, the window manager put the
    // frameless dialog in the screen's corner: it is centred each time.
    CentrerFenetreSur(*this, parentWidget());
    // exec() blocks until the dialog closes. The fields are read after a cancel too, so Ok is what
    // tells whether they count.
    r.Ok = exec() == QDialog::Accepted;
    r.Login = editLogin_->text().toStdString();
    r.MotDePasse = editMotDePasse_->text().toStdString();
    // The typed password lives no longer than the check.
    editMotDePasse_->clear();
    return r;
  };
  // Only the missing profile has its own message; the other reasons share one text, which does not
  // say whether the code or the password was wrong.
  demande.Echec = [](int32_t raison) {
    AfficherInformation(raison == RC_SansProfil ? NetUserUtilisateurAffecteAAucunProfilsUtilisdation.Texte()
                                                : NetUserLoginIncorrect.Texte());
  };
  // The vt:: reaches the free function; the bare name would find this method.
  return vt::DemanderConnexion(demande);
}

bool ConnecterUtilisateur(TPasswordDlgSkinee& dialogue, const std::string& titre) {
  const uint32_t utilisateur = dialogue.DemanderConnexion(titre, std::string(), false, true, false);
  // Set on both outcomes: a cancelled or failed login leaves nobody marked as connected, and no
  // session is opened.
  DefinirUtilisateurConnecte(utilisateur != 0);
  if (utilisateur != 0) OuvrirSessionUtilisateur(utilisateur, NumeroProfilCourant());
  return UtilisateurConnecte();
}

bool ConfirmerMotDePasseCourant(QWidget* parent, const std::function<void(TPasswordDlgSkinee&)>& preparer) {
  TPasswordDlgSkinee dialogue(parent);
  if (preparer) preparer(dialogue);
  // Passes the current login, locked, with remembering off and the profile check skipped. It opens
  // no session and leaves the connected mark alone.
  return dialogue.DemanderConnexion(NetUserConfirmationMotDePasse.Texte(), LoginCourant(), true, false, true) != 0;
}

}  // namespace vt
