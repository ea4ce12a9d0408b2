#include "screens/curriculum/programmes/SaisieSurRectangle.h"

#include <QAbstractScrollArea>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <algorithm>

#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

namespace {

// The multi-line entry over a cell: the text wraps at the cell's width and
// the entry is as tall as three lines at least; Return or leaving it keeps
// the text, Escape gives it up.
class TSaisieSurRectangle : public QPlainTextEdit {
 public:
  TSaisieSurRectangle(QWidget* parent, QEventLoop& boucle, int32_t longueurMax)
      : QPlainTextEdit(parent), boucle_(boucle), longueurMax_(longueurMax) {
    setObjectName(QStringLiteral("SaisieSurRectangle"));
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid black; background: white; }"));
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Limiter(); });
  }
  bool Garde() const { return garde_; }

 protected:
  bool event(QEvent* e) override {
    // The base deletes the entry as it handles the deletion its owner
    // posted: only a shortcut's key is looked at after the base.
    if (e->type() != QEvent::ShortcutOverride) return QPlainTextEdit::event(e);
    const bool pris = QPlainTextEdit::event(e);
    if (!fini_ && DifererRaccourciPendantSaisie(this, e, [this] { Terminer(true); })) return true;
    return pris;
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) return Terminer(false);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return Terminer(true);
    QPlainTextEdit::keyPressEvent(e);
    // A key the entry leaves (Shift alone, a function key) must not reach
    // the list beneath: the list would take the focus and end the entry.
    e->accept();
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    QPlainTextEdit::keyReleaseEvent(e);
    e->accept();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusOutEvent(e);
    Terminer(true);
  }

 private:
  // Past the stored length the end is cut, as the field would cut it.
  void Limiter() {
    const QString t = toPlainText();
    if (longueurMax_ <= 0 || t.size() <= longueurMax_) return;
    const QSignalBlocker bloque(this);
    setPlainText(t.left(longueurMax_));
    moveCursor(QTextCursor::End);
  }
  void Terminer(bool garder) {
    if (fini_) return;
    fini_ = true;
    garde_ = garder;
    boucle_.quit();
  }
  QEventLoop& boucle_;
  int32_t longueurMax_;
  bool fini_ = false;
  bool garde_ = false;
};

}  // namespace

bool SaisirTexteSurRectangle(QWidget* liste, const QRect& rect, QString& texte, int32_t longueurMax) {
  auto* zone = qobject_cast<QAbstractScrollArea*>(liste);
  QWidget* hote = zone ? zone->viewport() : liste;
  if (!hote) return false;
  QEventLoop boucle;
  QPointer<TSaisieSurRectangle> edit = new TSaisieSurRectangle(hote, boucle, longueurMax);
  edit->setFont(liste->font());
  edit->setPlainText(texte);
  edit->selectAll();
  const int32_t hauteur = std::max(rect.height(), 3 * edit->fontMetrics().lineSpacing() + 8);
  QRect r(rect.left(), rect.top(), rect.width(), hauteur);
  // Kept inside the list: near its bottom the entry opens upwards.
  if (r.bottom() > hote->height()) r.moveBottom(std::max(hauteur - 1, hote->height() - 1));
  edit->setGeometry(r);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
  QObject::connect(edit, &QObject::destroyed, &boucle, &QEventLoop::quit);
  boucle.exec();
  if (!edit) return false;
  const bool garde = edit->Garde();
  // A pasted line break is no part of a one-field description.
  if (garde) texte = edit->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '));
  edit->hide();
  edit->deleteLater();
  return garde;
}


}  // namespace vt
