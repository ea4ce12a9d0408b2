#include "ui/toolkit/forms/SaisieEnLigne.h"

#include <QEventLoop>
#include <QKeyEvent>

#include "foundation/object/InstanceStatique.h"
#include "ui/toolkit/forms/Tabulation.h"

namespace vt {

namespace {
uint8_t etatSaisie = 0;
TTestSaisieEnCours testSaisie;
QPointer<TChampsSaisieSimple> editeurOuvert;
}  // namespace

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
  // Return and Tab belong to the entry, not to a dialog's default button or
  // to the focus chain.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
      e->accept();
      return true;
    }
  }
  if (PasserTabulation(e, [this](QKeyEvent* k) { keyPressEvent(k); })) return true;
  return QLineEdit::event(e);
}

void TChampsSaisieSimple::keyPressEvent(QKeyEvent* e) {
  using T = TypeToucheDeValidation;
  const bool majuscule = e->modifiers() & Qt::ShiftModifier;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Terminer(true, T::tvRetour, SaisieValidee);
    case Qt::Key_Escape: return Terminer(false, T::tvAucune, SaisieAnnulee);
    case Qt::Key_Tab: return Terminer(true, majuscule ? T::tvTabulationArriere : T::tvTabulationAvant, SaisieValidee);
    case Qt::Key_Backtab: return Terminer(true, T::tvTabulationArriere, SaisieValidee);
    case Qt::Key_Up: return Terminer(true, T::tvFlecheHaut, SaisieValidee);
    case Qt::Key_Down: return Terminer(true, T::tvFlecheBas, SaisieValidee);
    case Qt::Key_PageUp: return Terminer(true, T::tvPageHaut, SaisieValidee);
    case Qt::Key_PageDown: return Terminer(true, T::tvPageBas, SaisieValidee);
    default: break;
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
