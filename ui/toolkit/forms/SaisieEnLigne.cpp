#include "ui/toolkit/forms/SaisieEnLigne.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/Tabulation.h"

namespace vt {

// Told beside the editor when a key is refused because the text is as long
// as its field holds: the key would otherwise be lost without a word.
VT_TEXTE(SupSaisieLongueurMaximale, "Ce champ tient au plus %d caractères : la suite n'est pas prise.")
// A character the base cannot keep, typed or pasted: saved, it would have
// become "?" without a word.
VT_TEXTE(SupSaisieCaractereHorsBase_S,
         "Le caractère %s n'est pas pris : la base ne garde que les lettres et signes de l'alphabet latin "
         "d'Europe de l'Ouest (Windows-1252).")

namespace {
uint8_t etatSaisie = 0;

// Refuses a text holding a character outside Windows-1252, and keeps it.
class TValidateurCaracteresBase : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texte, int&) const override {
    Refuse = PremierHors1252(texte.toStdString());
    return Refuse ? Invalid : Acceptable;
  }
  mutable char32_t Refuse = 0;
};

TTestSaisieEnCours testSaisie;
QPointer<TChampsSaisieSimple> editeurOuvert;

// The keys that reached an ended entry, in their order, with its window.
struct TToucheRemise {
  QPointer<QWidget> fenetre;
  int touche;
  Qt::KeyboardModifiers modificateurs;
  QString texte;
};
std::vector<TToucheRemise> touchesRemises;

void RendreTouchesRemises() {
  std::vector<TToucheRemise> touches;
  touches.swap(touchesRemises);
  for (const TToucheRemise& t : touches) {
    if (!t.fenetre) continue;
    // The focus as it is at each key: a Return among them may end the next
    // entry too, whose following keys then wait for the one after.
    QWidget* cible = t.fenetre->focusWidget() ? t.fenetre->focusWidget() : t.fenetre.data();
    QKeyEvent touche(QEvent::KeyPress, t.touche, t.modificateurs, t.texte);
    QCoreApplication::sendEvent(cible, &touche);
  }
}
}  // namespace

bool RemettreToucheApresSaisie(QWidget* entree, QEvent* e) {
  if (!entree || !e || e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  // Posted: the entry's loop returns before the posted events of this round
  // are delivered, and its walk opens the next entry first.
  if (touchesRemises.empty()) QTimer::singleShot(0, QCoreApplication::instance(), RendreTouchesRemises);
  touchesRemises.push_back({entree->window(), k->key(), k->modifiers(), k->text()});
  e->accept();
  return true;
}

bool DifererRaccourciPendantSaisie(QWidget* entree, QEvent* e, const std::function<void()>& terminer) {
  if (!entree || !e || e->type() != QEvent::ShortcutOverride || e->isAccepted()) return false;
  const QKeySequence touche(static_cast<QKeyEvent*>(e)->keyCombination());
  QPointer<QObject> commande;
  QWidget* fenetre = entree->window();
  for (QAction* a : fenetre->findChildren<QAction*>())
    if (a->isEnabled() && a->shortcuts().contains(touche)) {
      commande = a;
      break;
    }
  if (!commande)
    for (QShortcut* r : fenetre->findChildren<QShortcut*>())
      if (r->isEnabled() && r->keys().contains(touche)) {
        commande = r;
        break;
      }
  if (!commande) return false;
  e->accept();
  if (terminer) terminer();
  // Once the entry is gone: its owner deletes it after its loop has
  // returned and the value was written. A call posted now would still be
  // delivered inside that loop, in the round that ends it.
  QObject::connect(entree, &QObject::destroyed, QCoreApplication::instance(), [commande] {
    QTimer::singleShot(0, QCoreApplication::instance(), [commande] {
      if (auto* a = qobject_cast<QAction*>(commande.data())) {
        if (a->isEnabled()) a->trigger();
      } else if (auto* r = qobject_cast<QShortcut*>(commande.data())) {
        if (r->isEnabled()) emit r->activated();
      }
    });
  });
  return true;
}

uint8_t& EtatSaisie() { return etatSaisie; }

VT_INSTANCE_STATIQUE_VALEUR(SaisieVideInchangee, bool, false)

void InstallerTesterSaisieEnCours(TTestSaisieEnCours test) { testSaisie = std::move(test); }

bool TesterSaisieEnCours() { return testSaisie ? testSaisie() : EditeurEnLigneVisible(); }

bool EditeurEnLigneVisible() { return editeurOuvert && editeurOuvert->isVisible(); }

bool TerminerEditeurOuvert(bool valider) {
  if (!editeurOuvert) return false;
  editeurOuvert->TerminerSaisie(valider);
  return true;
}

bool QuitterEditeurOuvert() {
  if (!editeurOuvert) return false;
  editeurOuvert->Quitter();
  return true;
}

bool SaisieEnCours(bool annuler) {
  if (!TesterSaisieEnCours()) return false;
  if (annuler) EtatSaisie() |= SaisieAnnulee;
  TerminerEditeurOuvert(!annuler);
  return true;
}

TChampsSaisieSimple::TChampsSaisieSimple(QWidget* parent, QEventLoop& boucle, std::function<bool(QChar)> filtre,
                                         int32_t option)
    : QLineEdit(parent), boucle_(boucle), filtre_(std::move(filtre)), option_(option) {
  editeurOuvert = this;
  // A character typed or pasted past the field's length is dropped by the
  // line, and so is an edit that brings a character the base cannot keep
  // (outside Windows-1252, which would become "?" once saved): the planner
  // is told beside it, as a text changed only once saved reads as the
  // program's fault.
  auto* base = new TValidateurCaracteresBase(this);
  setValidator(base);
  connect(this, &QLineEdit::inputRejected, this, [this, base] {
    if (const char32_t refuse = std::exchange(base->Refuse, U'\0')) {
      const QString texte = QString::fromStdString(Format(SupSaisieCaractereHorsBase_S.Texte(), {NommerCaractere(refuse)}));
      QToolTip::showText(mapToGlobal(QPoint(0, height())), texte, this);
      return;
    }
    if (maxLength() >= 32767 || text().size() < maxLength()) return;
    const QString texte = QString::fromStdString(Format(SupSaisieLongueurMaximale.Texte(), {maxLength()}));
    QToolTip::showText(mapToGlobal(QPoint(0, height())), texte, this);
  });
}

TChampsSaisieSimple::~TChampsSaisieSimple() {
  if (editeurOuvert == this) editeurOuvert = nullptr;
}

TChampsSaisieSimple* TChampsSaisieSimple::Ouvert() { return editeurOuvert; }

void TChampsSaisieSimple::TerminerSaisie(bool valider) {
  using T = TypeToucheDeValidation;
  if (valider && !((option_ & SaisieObligatoire) && text().isEmpty())) Terminer(true, T::tvRetour, SaisieValidee);
  else Terminer(false, T::tvAucune, SaisieAnnulee);
}

bool TChampsSaisieSimple::event(QEvent* e) {
  // Ended by the planner's key, the keys after it are the next entry's;
  // ended by the program (a refresh), those he was typing are still this one's.
  if (fini_ && finiParTouche_ && RemettreToucheApresSaisie(this, e)) return true;
  // Return and Tab belong to the entry, not to a dialog's default button or
  // to the focus chain.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
      e->accept();
      return true;
    }
    // The line's own editing keys (copy, paste, select all) stay its own.
    const bool pris = QLineEdit::event(e);
    if (!fini_ && DifererRaccourciPendantSaisie(this, e, [this] { Quitter(); })) return true;
    return pris;
  }
  if (PasserTabulation(e, [this](QKeyEvent* k) { keyPressEvent(k); })) return true;
  return QLineEdit::event(e);
}

void TChampsSaisieSimple::keyPressEvent(QKeyEvent* e) {
  using T = TypeToucheDeValidation;
  const bool majuscule = e->modifiers() & Qt::ShiftModifier;
  std::optional<std::pair<bool, T>> fin;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: fin = {true, T::tvRetour}; break;
    case Qt::Key_Escape: fin = {false, T::tvAucune}; break;
    case Qt::Key_Tab: fin = {true, majuscule ? T::tvTabulationArriere : T::tvTabulationAvant}; break;
    case Qt::Key_Backtab: fin = {true, T::tvTabulationArriere}; break;
    case Qt::Key_Up: fin = {true, T::tvFlecheHaut}; break;
    case Qt::Key_Down: fin = {true, T::tvFlecheBas}; break;
    case Qt::Key_PageUp: fin = {true, T::tvPageHaut}; break;
    case Qt::Key_PageDown: fin = {true, T::tvPageBas}; break;
    default: break;
  }
  if (fin) {
    const bool ouvert = !fini_;
    Terminer(fin->first, fin->second, fin->first ? SaisieValidee : SaisieAnnulee);
    if (ouvert && fini_) finiParTouche_ = true;
    return;
  }
  const QString t = e->text();
  if (filtre_ && t.size() == 1 && t[0].isPrint() && !filtre_(t[0])) return;
  QLineEdit::keyPressEvent(e);
  // A key the line leaves (Shift pressed before a capital) must not reach
  // the list beneath: its keyboard handler takes the focus, which ends the
  // entry before the letter comes.
  e->accept();
}

void TChampsSaisieSimple::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // A popup (the editor's own menu) takes the focus without ending the entry.
  if (e->reason() == Qt::PopupFocusReason) return;
  Quitter();
}

void TChampsSaisieSimple::Quitter() {
  Terminer(true, TypeToucheDeValidation::tvAucune, SaisieValidee | SaisieFinParPerteFocus);
}

void TChampsSaisieSimple::Terminer(bool garder, TypeToucheDeValidation touche, uint8_t etat) {
  if (fini_) return;
  if (garder && (option_ & SaisieObligatoire) && text().isEmpty()) {
    garder = false;
    etat = SaisieAnnulee;
  }
  if (garder && Validation && !Validation(text())) {
    // A refused text keeps the entry open, unless the user has left it.
    if (!(etat & SaisieFinParPerteFocus)) return;
    garder = false;
    etat = SaisieAnnulee | SaisieFinParPerteFocus;
  }
  fini_ = true;
  if (editeurOuvert == this) editeurOuvert = nullptr;
  garde_ = garder;
  touche_ = touche;
  EtatSaisie() = etat;
  boucle_.quit();
}

}  // namespace vt
