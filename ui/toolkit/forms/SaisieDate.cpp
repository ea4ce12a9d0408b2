#include "ui/toolkit/forms/SaisieDate.h"

#include <QEventLoop>
#include <algorithm>
#include <QKeyEvent>
#include <cmath>

#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinCalendrier.h"

namespace vt {

namespace {
const QDate OrigineDates(1899, 12, 30);
QPointer<TChampsSkinSaisieDate> dateOuverte;
}  // namespace

QDate DateQt(TDateTime date) { return OrigineDates.addDays(int64_t(std::floor(date))); }
TDateTime DateProgramme(const QDate& date) { return TDateTime(OrigineDates.daysTo(date)); }

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* parent, QEventLoop& boucle)
    : TQLbsSkinDateEdit(parent), boucle_(boucle) {
  dateOuverte = this;
}

TChampsSkinSaisieDate* TChampsSkinSaisieDate::Ouverte() { return dateOuverte; }

void TChampsSkinSaisieDate::TerminerSaisie(bool garder) {
  if (fini_) return;
  fini_ = true;
  if (dateOuverte == this) dateOuverte = nullptr;
  garde_ = garder;
  EtatSaisie() = garder ? SaisieValidee : SaisieAnnulee;
  boucle_.quit();
}

bool TChampsSkinSaisieDate::event(QEvent* e) {
  // The base deletes the entry as it handles the deletion its owner
  // posted: only a shortcut's key is looked at after the base.
  if (e->type() != QEvent::ShortcutOverride) return TQLbsSkinDateEdit::event(e);
  const bool pris = TQLbsSkinDateEdit::event(e);
  if (!fini_ && DifererRaccourciPendantSaisie(this, e, [this] { Quitter(); })) return true;
  return pris;
}

void TChampsSkinSaisieDate::Quitter() {
  if (fini_) return;
  // Validated, and said to have ended by the loss of focus: a walk of
  // entries stops there. (Setting the flag before the end lost it.)
  TerminerSaisie(true);
  EtatSaisie() |= SaisieFinParPerteFocus;
}

void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* e) {
  // The keys after the planner's Return or Escape are the next entry's.
  if (fini_ && finiParTouche_ && RemettreToucheApresSaisie(this, e)) return;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    finiParTouche_ = !fini_;
    return TerminerSaisie(e->key() != Qt::Key_Escape);
  }
  TQLbsSkinDateEdit::keyPressEvent(e);
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* e) {
  TQLbsSkinDateEdit::focusOutEvent(e);
  // The calendar that pops up takes the focus without ending the entry.
  if (Calendrier() && Calendrier()->isVisible()) return;
  Quitter();
}

bool SaisirDate(QWidget* controle, TDateTime& date) {
  if (!controle || !controle->parentWidget()) return false;
  return SaisirDate(controle->parentWidget(), controle->geometry(), date);
}

bool SaisirDate(QWidget* hote, const QRect& rect, TDateTime& date) {
  if (!hote) return false;
  EtatSaisie() = 0;
  QEventLoop boucle;
  QPointer<TChampsSkinSaisieDate> edit = new TChampsSkinSaisieDate(hote, boucle);
  edit->setDisplayFormat("dd/MM/yyyy");
  edit->AffecterDateSansEvenement(DateQt(date));
  // A cell narrower than the date and its button ("25/12/202") gives the
  // entry its width, kept inside the control it opens over.
  QRect place = rect;
  place.setWidth(std::max(rect.width(), edit->sizeHint().width()));
  if (place.right() >= hote->width()) place.moveRight(std::max(place.width() - 1, hote->width() - 1));
  edit->setGeometry(place);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
  boucle.exec();
  if (!edit) return false;
  const bool garde = edit->Garde();
  if (garde) date = DateProgramme(edit->date());
  edit->hide();
  edit->deleteLater();
  return garde;
}

}  // namespace vt
