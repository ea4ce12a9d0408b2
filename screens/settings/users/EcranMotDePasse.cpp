/*
 * Runs the dialog that changes a user's own password, driven by a single state number, etat_.
 * Every edit of a field recomputes it through ControlerEtatEdition, which opens or closes the
 * later fields and the validation button; the Enter key is caught by eventFilter and either moves
 * the focus on or validates. showEvent must run first, since it sets the starting code, state and
 * number of tries. Only Valider saves, and only in state 3.
 */
#include "screens/settings/users/EcranMotDePasse.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include "base/users/Utilisateurs.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/settings/rules/ReglesConnexion.h"
#include "screens/settings/users/TextesAdministration.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

TEcranMotDePasse::TEcranMotDePasse(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrMotDePasseTitreFenetre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "EcranMotDePasse");
  auto* grille = new QGridLayout(Client());
  code_ = Nomme(new TQLbsSkinEdit(Client()), "PUserName");
  ancien_ = Nomme(new TQLbsSkinPasswordEdit(Client()), "POldPassword");
  nouveau_ = Nomme(new TQLbsSkinPasswordEdit(Client()), "PNewPassword");
  confirmation_ = Nomme(new TQLbsSkinPasswordEdit(Client()), "PConfirmation");
  const std::pair<const TChaineRessource*, QLineEdit*> lignes[] = {{&EcrMotDePasseTCodeUtilisateur, code_},
                                                                   {&EcrMotDePasseOldMotDePasse, ancien_},
                                                                   {&EcrMotDePasseNewMotDePasse, nouveau_},
                                                                   {&EcrMotDePasseConfirmation, confirmation_}};
  int rang = 0;
  // The rows are numbered as they are added, so rang ends at 4 and the buttons go on row 4, below
  // the four fields.
  for (const auto& [texte, edit] : lignes) {
    grille->addWidget(new QLabel(Q(*texte) + " :", Client()), rang, 0);
    grille->addWidget(edit, rang++, 1);
    edit->installEventFilter(this);
    // ControlerEtatEdition uses valider_, which is created further down: no field's text may
    // change before then.
    connect(edit, &QLineEdit::textChanged, this, [this] { ControlerEtatEdition(); });
  }
  valider_ = Nomme(new TQLbsSkinButton(Client()), "BValider");
  valider_->setText(Q(ecrplacement::SupConstValider));
  annuler_ = Nomme(new TQLbsSkinButton(Client()), "BAnnuler");
  annuler_->setText(Q(ecrplacement::SupConstAnnuler));
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  for (TQLbsSkinButton* b : {annuler_, valider_}) {
    b->setFixedSize(90, 25);
    boutons->addWidget(b);
  }
  grille->addLayout(boutons, rang, 0, 1, 2);
  // Checked after every key typed in the code: a user who may not change his
  // password is told so at once.
  connect(code_, &QLineEdit::textEdited, this, [this] {
    // textEdited comes from typing alone, so the setText in showEvent does not pass through here.
    if (!MotDePasseNonModifiable(code_->text().toStdString())) return;
    Message(EcrMotDePasseNonModifiable);
    reject();
  });
  setTabOrder(ancien_, nouveau_);
  setTabOrder(nouveau_, confirmation_);
  connect(valider_, &QAbstractButton::clicked, this, [this] { Valider(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  SetClientSize(360, 150);
}

void TEcranMotDePasse::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // Forgets the state of an earlier showing, or ControlerEtatEdition would return early when the
  // state is the same.
  etat_ = -1;
  const std::string login = LoginCourant();
  const bool connu = !login.empty() && ChercherUtilisateurParLogin(LireLoginCourant());
  code_->setText(connu ? QString::fromStdString(login) : QString());
  code_->setEnabled(!connu);
  code_->setReadOnly(connu);
  // Called explicitly because setText emits no textChanged when the text stays the same, for
  // example empty on a first showing.
  ControlerEtatEdition();
  if (connu) ancien_->setFocus();
  else code_->setFocus();
  essais_ = 3;
  // A locked code is told as the code is typed; the connected user's own,
  // locked since he logged in (another program shares the users file), is
  // told at once: his right password would otherwise be called incorrect.
  if (connu && MotDePasseNonModifiable(login))
    QTimer::singleShot(0, this, [this] {
      // Runs from the event loop, once showEvent has returned; with the dialog as context, the
      // call is dropped if the dialog is destroyed first.
      Message(EcrMotDePasseNonModifiable);
      reject();
    });
}

void TEcranMotDePasse::ControlerEtatEdition() {
  const int32_t etat =
      EtatChangementMotDePasse(code_->text().toStdString(), ancien_->text().toStdString(),
                               nouveau_->text().toStdString(), confirmation_->text().toStdString());
  if (etat == etat_) return;
  etat_ = etat;
  auto ouvrir = [](QLineEdit* edit, bool ouvert) {
    // A field closed again forgets what was typed in it.
    if (!ouvert && !edit->text().isEmpty()) {
      // Without the blocker, clear would emit textChanged and re-enter ControlerEtatEdition while
      // the fields are only partly updated.
      const QSignalBlocker bloque(edit);
      edit->clear();
    }
    edit->setEnabled(ouvert);
  };
  // The new password and its confirmation open together. Falling from state 3 to 1, when the
  // current password is altered, keeps that field open, empties and closes the other two and
  // disables the button.
  ouvrir(ancien_, etat >= 1);
  ouvrir(nouveau_, etat >= 2);
  ouvrir(confirmation_, etat >= 2);
  valider_->setEnabled(etat == 3);
}

void TEcranMotDePasse::Message(const TChaineRessource& texte) {
  AfficherInformation(texte.Texte());
}

bool TEcranMotDePasse::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return TQLSkinFormArrondie::eventFilter(objet, e);
  const int touche = static_cast<QKeyEvent*>(e)->key();
  const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
  if (objet == code_ && entree) {
    ancien_->setFocus();
    // The key is consumed: passed on, Enter could reach the dialog's own handling and press a
    // button.
    return true;
  }
  if (!entree || (objet != ancien_ && objet != nouveau_ && objet != confirmation_))
    return TQLSkinFormArrondie::eventFilter(objet, e);
  if (objet == ancien_) {
    if (etat_ < 2) {
      Message(EcrMotDePasseActuelIncorrect);
      // Only Enter on a wrong current password costs a try, not typing: from 3, the third one
      // brings the count to 0 and closes the dialog.
      if (--essais_ <= 0) reject();
    } else {
      nouveau_->setFocus();
    }
  } else if (objet == nouveau_) {
    confirmation_->setFocus();
  } else if (objet == confirmation_) {
    if (etat_ == 3) Valider();
    else Message(EcrMotDePasseConfirmationIncorrecte);
  }
  return true;
}

void TEcranMotDePasse::Valider() {
  // Both the button and Enter in the confirmation lead here, so the state is tested again before
  // saving.
  if (etat_ != 3) return;
  try {
    const std::string code = code_->text().toStdString();
    if (EnregistrerNouveauMotDePasse(code, nouveau_->text().toStdString())) return accept();
    // The user gone or renamed since the dialog opened (another session), or
    // his record refused: the password is not changed, and he is told so.
    AfficherInformation(ListeUtilisateursEcrAdminModifMotPasseImpossible.Texte() + " '" + code + "' !");
  } catch (Exception& e) {
    // The users file could not be written: the dialog stays, nothing is lost.
    AfficherBoiteDeDialogue(true, e.Message(), std::string(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  }
}

bool ChangerSonMotDePasse(QWidget* parent) {
  TEcranMotDePasse ecran(parent);
  // Accepted comes only from Valider, after a successful save; cancelling, a locked password or
  // exhausted tries all give false.
  return ecran.exec() == QDialog::Accepted;
}

}  // namespace vt
