#include "ui/toolkit/forms/TexteListe.h"

#include <QAbstractScrollArea>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace vt {

void DessinerTexteAvecMarges(QPainter& p, const QRect& rect, const QString& texte, int32_t margeGauche,
                             int32_t margeDroite, Qt::Alignment alignement) {
  const QRect zone = rect.adjusted(margeGauche, 0, -margeDroite, 0);
  if (zone.width() <= 0) return;
  DessinerTexteRectangle(p, zone, texte, static_cast<int>(alignement | Qt::AlignVCenter) | Qt::TextSingleLine);
}

void DessinerTexteRectangle(QPainter& p, const QRect& rect, const QString& texte, int format) {
  p.save();
  p.setClipRect(rect, Qt::IntersectClip);
  p.drawText(rect, format, texte);
  p.restore();
}

namespace {

// The in-place edit: it ends its loop on Return, Escape or focus loss.
class TSaisieEnPlace : public QLineEdit {
 public:
  TSaisieEnPlace(QWidget* parent, QEventLoop& boucle, std::function<bool(QChar)> filtre)
      : QLineEdit(parent), boucle_(boucle), filtre_(std::move(filtre)) {}
  bool garde = true;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return Terminer(true);
    if (e->key() == Qt::Key_Escape) return Terminer(false);
    const QString t = e->text();
    if (filtre_ && t.size() == 1 && t[0].isPrint() && !filtre_(t[0])) return;
    QLineEdit::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    Terminer(true);
  }

 private:
  void Terminer(bool garder) {
    if (fini_) return;
    fini_ = true;
    garde = garder;
    boucle_.quit();
  }
  QEventLoop& boucle_;
  std::function<bool(QChar)> filtre_;
  bool fini_ = false;
};

}  // namespace

bool SaisirTexteDansListe(QWidget* liste, const QRect& rect, QString& texte, int32_t longueurMax,
                          const std::function<bool(QChar)>& filtreTouche) {
  if (!liste) return false;
  QWidget* hote = liste;
  if (auto* zone = qobject_cast<QAbstractScrollArea*>(liste)) hote = zone->viewport();
  QEventLoop boucle;
  QPointer<TSaisieEnPlace> edit = new TSaisieEnPlace(hote, boucle, filtreTouche);
  edit->setFont(liste->font());
  edit->setFrame(false);
  if (longueurMax > 0) edit->setMaxLength(longueurMax);
  edit->setText(texte);
  edit->selectAll();
  edit->setGeometry(rect);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
  // A list freed while the edit is open ends the loop too.
  QObject::connect(edit, &QObject::destroyed, &boucle, &QEventLoop::quit);
  boucle.exec();
  if (!edit) return false;
  const bool garde = edit->garde;
  if (garde) texte = edit->text();
  edit->hide();
  edit->deleteLater();
  return garde;
}

}  // namespace vt
