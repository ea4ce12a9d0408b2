/*
 * Small modal entry dialogs: a memo, a single line, a masked text, a number and a password length.
 * Each has a function that fills the form, runs it and copies the entry out, with result 1 for
 * validated. The buttons come from one helper that sets the form's two button pointers, so it must
 * run before they are connected or renamed. The single-line form is a base whose derived
 * constructors create the label and entry, then call Disposer. The memo's size outlives its form
 * and is shared by later ones.
 */
#include "screens/selection/SaisiesSimples.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/SaisieNumerique.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SkinMemo.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

// Annuler then Valider at the bottom right, 75 × 25; a dialog whose
// buttons have texts of their own gives them.
QHBoxLayout* Boutons(QWidget* parent, TQLbsSkinButton*& annuler, TQLbsSkinButton*& valider,
                     const TChaineRessource& texteAnnuler = ecrplacement::SupConstAnnuler,
                     const TChaineRessource& texteValider = ecrplacement::SupConstValider) {
  // Sets both pointers passed by reference, which callers use right afterwards.
  return LigneBoutonsSkinnes(parent, {{annuler, Q(texteAnnuler)}, {valider, Q(texteValider)}});
}

// The client size of the memo, 539 by 155 at first. hideEvent writes it and showEvent reads it, so
// a size chosen by the user lasts until the program ends.
QSize& TailleMemo() {
  static QSize taille(539, 155);
  return taille;
}

}  // namespace

// ---- Memo ------------------------------------------------------------------------------

TFicheMemo::TFicheMemo(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(SaisirMemoTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheMemo");
  SetResizeable(true);
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(8, 8, 8, 8);
  label_ = Nomme(new QLabel(Q(SaisirMemoLibelle), Client()), "LabelMemo");
  colonne->addWidget(label_);
  memo_ = Nomme(new TQLSkinMemo(Client()), "MemoTexte");
  // Enter has to be caught before the memo turns it into a line break.
  memo_->installEventFilter(this);
  colonne->addWidget(memo_, 1);
  auto* bas = Boutons(Client(), annuler_, valider_, SaisirMemoAnnuler, SaisirMemoValider);
  // Inserted at index 0, which puts the help to the left of the buttons.
  bas->insertWidget(0, Nomme(new QLabel(Q(SaisirMemoAideRetourChariot), Client()), "LabelRetourALaLigne"));
  // The grip of the bottom-right corner says the window takes another size.
  auto* retaillage = Nomme(new QLabel(Client()), "ImageResize");
  retaillage->setFixedSize(12, 12);
  if (const QImage image = ImageColonne("RetaillageFenetre"); !image.isNull())
    retaillage->setPixmap(QPixmap::fromImage(image));
  retaillage->setCursor(Qt::SizeFDiagCursor);
  bas->addWidget(retaillage, 0, Qt::AlignBottom);
  colonne->addLayout(bas);
  valider_->setObjectName("BtnValider");
  annuler_->setObjectName("BtnAnnule");
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  // The memo keeps 40 pixels whatever the size, and the line-break help shows
  // whole. The form lays its client out by hand and has no size hint of its
  // own: the minimum is the client's layout's plus the frame around it.
  const int32_t cadreLargeur = width() - ClientWidth(), cadreHauteur = height() - ClientHeight();
  setMinimumSize(colonne->minimumSize().width() + cadreLargeur,
                 cadreHauteur + 8 + label_->sizeHint().height() + colonne->spacing() + 40 + 47);
}

void TFicheMemo::showEvent(QShowEvent* e) {
  SetClientSize(TailleMemo().width(), TailleMemo().height());
  TQLSkinFormArrondie::showEvent(e);
  // With a text that cannot be changed both the memo and Valider are disabled, so Annuler takes
  // the focus.
  if (memo_->isEnabled())
    memo_->setFocus();
  else
    annuler_->setFocus();
}

void TFicheMemo::hideEvent(QHideEvent* e) {
  // Saved on every hide, validated or cancelled.
  TailleMemo() = QSize(ClientWidth(), ClientHeight());
  TQLSkinFormArrondie::hideEvent(e);
}

bool TFicheMemo::eventFilter(QObject* objet, QEvent* e) {
  if (objet == memo_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter alone validates. With Shift the key goes on to the memo and breaks the line.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->modifiers().testFlag(Qt::ShiftModifier)) {
      if (valider_->isEnabled()) done(1);
      // Swallowed even while Valider is disabled, so a plain Enter never adds a line.
      return true;
    }
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

bool SaisirMemo(const std::string& titre, const std::string& libelle, int32_t gauche, int32_t haut,
                int32_t longueurMax, std::string& texte, bool modifiable) {
  TFicheMemo f;
  f.SetCaption(Q(titre));
  f.LabelMemo()->setText(Q(libelle));
  QString t = Q(texte);
  // A limit of 0 or less means no limit.
  if (longueurMax > 0 && t.size() > longueurMax) t.truncate(longueurMax);
  f.MemoTexte()->setPlainText(t);
  f.MemoTexte()->setEnabled(modifiable);
  f.BtnValider()->setEnabled(modifiable);
  // Position 0, 0 asks for the centre of the main window. A window 1000 wide starting at 0 puts a
  // memo of 539 near x = 230.
  if (gauche == 0 && haut == 0) {
    const QRect principale = RectangleFenetrePrincipale();
    f.move(principale.center() - QPoint(TailleMemo().width() / 2, TailleMemo().height() / 2));
  } else {
    f.move(gauche, haut);
  }
  // Cancelling leaves texte untouched.
  if (f.exec() != 1) return false;
  QString resultat = f.MemoTexte()->toPlainText();
  // Cut again, because the memo accepts more text than the limit while the user types.
  if (longueurMax > 0 && resultat.size() > longueurMax) resultat.truncate(longueurMax);
  texte = resultat.toStdString();
  return true;
}

// ---- Single line -----------------------------------------------------------------------

TFicheSaisieLigne::TFicheSaisieLigne(QWidget* parent, const QString& titre)
    : TQLSkinFormArrondie(parent, titre, ServicesApplicationToolkit().GetSkinData(1)) {}

// label_, saisie_, valider_ and annuler_ must exist by now: all four are used here. Enter in the
// entry validates like the button.
void TFicheSaisieLigne::Disposer(QLayout* boutons) {
  auto* colonne = new QVBoxLayout(Client());
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(label_);
  ligne->addWidget(saisie_);
  colonne->addLayout(ligne);
  colonne->addLayout(boutons);
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(saisie_, &QLineEdit::returnPressed, this, [this] { done(1); });
}

void TFicheSaisieLigne::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // After the base class has shown the form, so the cursor starts in the entry.
  saisie_->setFocus();
}

// ---- Masked text -----------------------------------------------------------------------

TFicheTexteSkin::TFicheTexteSkin(QWidget* parent) : TFicheSaisieLigne(parent, "") {
  PreparerFicheDialogue(*this, "FicheTexteSkin");
  label_ = new QLabel(Client());
  saisie_ = Nomme(new TQLbsSkinPasswordEdit(Client()), "EditTexte");
  saisie_->setEchoMode(QLineEdit::Password);
  Disposer(Boutons(Client(), annuler_, valider_, SaisirTexteSupConstAnnuler, SaisirTexteSupConstValider));
  valider_->setObjectName("BtnValider");
}

// The cast holds because the constructor puts a TQLbsSkinPasswordEdit in saisie_. Another kind of
// entry there would break it.
TQLbsSkinPasswordEdit* TFicheTexteSkin::EditTexte() const { return static_cast<TQLbsSkinPasswordEdit*>(saisie_); }

bool SaisirTexteSkin(const std::string& titre, int32_t longueurMax, const std::string& libelle, std::string& texte) {
  TFicheTexteSkin f;
  f.SetCaption(Q(titre));
  f.LabelAffecter()->setText(Q(libelle));
  // Set before the text, so that a longer initial text is cut to the limit too.
  if (longueurMax > 0) f.EditTexte()->setMaxLength(longueurMax);
  f.EditTexte()->setText(Q(texte));
  f.LabelAffecter()->adjustSize();
  f.SetClientWidth(f.LabelAffecter()->width() + f.EditTexte()->sizeHint().width() + 15 + 24);
  if (f.exec() != 1) return false;
  // Taken as typed, spaces included.
  texte = f.EditTexte()->text().toStdString();
  return true;
}

// ---- Numeric entry ---------------------------------------------------------------------

TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(SupConstAffecter), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheFenetreSaisie");
  auto* colonne = new QVBoxLayout(Client());
  auto* ligne = new QHBoxLayout;
  label_ = new QLabel(Client());
  apport_ = Nomme(new TQLbsSkinEdit(Client()), "PanelApport");
  apport_->setFixedWidth(70);
  apport_->installEventFilter(this);
  ligne->addWidget(label_);
  ligne->addWidget(apport_);
  ligne->addStretch(1);
  colonne->addLayout(ligne);
  colonne->addLayout(Boutons(Client(), annuler_, valider_));
  valider_->setObjectName("BtnValider");
  annuler_->setObjectName("BtnAnnuler");
  // A value typed and not yet read by Enter is what the planner validates:
  // read it first, and stay open on a refusal.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    // The text differs from the one Afficher would show only when something was typed and not
    // read. With 5 accepted and 12 typed, 12 is read now. An untouched entry closes without being
    // read, even when it is undefined.
    if (apport_->text() != Q(TexteSaisieNumerique(valeur_, indefinie_)) && !LireSaisie()) return;
    done(1);
  });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
}

void TFicheFenetreSaisie::Definir(const std::string& titre, const std::string& libelle, int32_t valeur,
                                  bool indefinie, bool avecBornes, int32_t minimum, int32_t maximum) {
  // An empty title keeps the one the constructor gave.
  if (!titre.empty()) SetCaption(Q(titre));
  label_->setText(Q(libelle));
  valeur_ = valeur;
  indefinie_ = indefinie;
  avecBornes_ = avecBornes;
  minimum_ = minimum;
  maximum_ = maximum;
  Afficher();
}

void TFicheFenetreSaisie::Afficher() {
  // Writes the accepted value back in its standard form, which is also what the Valider button
  // compares the entry with.
  apport_->setText(Q(TexteSaisieNumerique(valeur_, indefinie_)));
  label_->adjustSize();
  // Never narrower than the two buttons: 2 * 75 + 10 + 24 = 184. A label of 60 would need only 60
  // + 70 + 39 = 169, so 184 wins.
  SetClientWidth(std::max(label_->width() + apport_->width() + 15 + 24, 2 * 75 + 10 + 24));
}

void TFicheFenetreSaisie::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // The entry opens by itself the first time only.
  if (premiereActivation_) {
    premiereActivation_ = false;
    apport_->setFocus();
    apport_->selectAll();
  }
}

void TFicheFenetreSaisie::SaisieTerminee() {
  // After a refusal the focus stays where it was, for another try.
  if (LireSaisie()) valider_->setFocus();
}

// Reads the entry into valeur_ and says whether it was accepted. The value and its undefined state
// change only on success.
bool TFicheFenetreSaisie::LireSaisie() {
  const TLectureNumerique l =
      LireSaisieNumerique(apport_->text().toStdString(), avecBornes_, minimum_, maximum_);
  valider_->setEnabled(true);
  if (!l.Accepte) {
    AfficherInformation(l.Refus);
    // Puts the last accepted value back in place of the refused text.
    Afficher();
    return false;
  }
  valeur_ = l.Valeur;
  // Once a number has been read the value is no longer undefined.
  indefinie_ = false;
  Afficher();
  return true;
}

bool TFicheFenetreSaisie::eventFilter(QObject* objet, QEvent* e) {
  if (objet == apport_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      SaisieTerminee();
      // Swallowed, so that Enter reads the number and moves to Valider instead of also reaching
      // the dialog.
      return true;
    }
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// The two unnamed parameters are ignored.
int32_t SaisirValeurNumerique(const std::string& titre, const std::string& libelle, int32_t& valeur, bool indefinie,
                              uint8_t, int32_t, bool avecBornes, int32_t minimum, int32_t maximum) {
  TFicheFenetreSaisie f;
  f.Definir(titre, libelle, valeur, indefinie, avecBornes, minimum, maximum);
  const int32_t r = f.exec() == 1 ? 1 : 2;
  // Written whatever the result, with the last value accepted, so the caller must go by the
  // returned 1 or 2.
  valeur = f.Valeur();
  return r;
}

// ---- Password length -------------------------------------------------------------------

TFicheChangerMotDePasse::TFicheChangerMotDePasse(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrChangerMotDePasseTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheChangerMotDePasse");
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(10, 10, 10, 10);
  colonne->addWidget(new QLabel(Q(EcrChangerMotDePasseMessage), Client()));
  auto* ligne = new QHBoxLayout;
  const TChaineRessource* textes[] = {&EcrChangerMotDePasseLongueur8, &EcrChangerMotDePasseLongueur10,
                                      &EcrChangerMotDePasseLongueur12};
  // In the same order as the texts, and RadioButtonLongueur relies on it: radios_[0] is 8,
  // radios_[1] is 10, radios_[2] is 12.
  const int32_t longueurs[] = {8, 10, 12};
  // The radio buttons of the toolkit release their siblings: they share a panel.
  auto* groupe = new QWidget(Client());
  groupe->setFixedHeight(20);
  for (int i = 0; i < 3; ++i) {
    radios_[i] = new TQLSkinRadioButton(groupe);
    radios_[i]->SetCaption(Q(*textes[i]));
    radios_[i]->setGeometry(i * 120, 0, 115, 18);
    const int32_t l = longueurs[i];
    radios_[i]->OnClick = [this, l](QObject* s) {
      // A button that ends up unchecked must not set the length.
      if (!static_cast<TQLSkinRadioButton*>(s)->Checked()) return;
      longueur_ = l;
      valider_->setEnabled(true);
    };
  }
  ligne->addWidget(groupe);
  colonne->addLayout(ligne);
  auto* publipostage = new QLabel(Q(EcrChangerMotDePassePublipostage), Client());
  publipostage->setWordWrap(true);
  colonne->addWidget(publipostage);
  colonne->addLayout(Boutons(Client(), annuler_, valider_));
  valider_->setObjectName("ButtonValider");
  // Stays disabled until a length is chosen, so the dialog cannot be validated without one.
  valider_->setEnabled(false);
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  SetClientSize(442, 146);
}

// Null for any length but 8, 10 or 12.
TQLSkinRadioButton* TFicheChangerMotDePasse::RadioButtonLongueur(int32_t longueur) const {
  return longueur == 8 ? radios_[0] : longueur == 10 ? radios_[1] : longueur == 12 ? radios_[2] : nullptr;
}

int32_t LongueurMotDePasseChoisie(const TFicheChangerMotDePasse& fiche) { return fiche.Longueur(); }

void InitialiserLongueurMotDePasse(TFicheChangerMotDePasse& fiche, int32_t longueur) {
  // Any other length becomes 12, 9 for example, so the lookup below never gets a null button.
  const int32_t l = longueur == 8 || longueur == 10 ? longueur : 12;
  // Checking fires the button's click: the length and Valider follow.
  fiche.RadioButtonLongueur(l)->SetChecked(true);
}

bool ChoisirLongueurMotDePasse(int32_t& longueur) {
  TFicheChangerMotDePasse f;
  InitialiserLongueurMotDePasse(f, longueur);
  // On a cancel longueur keeps the caller's value.
  if (f.exec() != 1) return false;
  longueur = LongueurMotDePasseChoisie(f);
  return true;
}

}  // namespace vt
