/*
 * Stores a weighting's two text forms on one combo item and draws them in two columns.
 * AjouterPonderationCombo cuts the text at its first tab and keeps the second part under
 * RoleSecondeForme, where paint reads it back.
 */
#include "screens/courses/extraction/DessinPonderationCombo.h"

#include <QComboBox>
#include <QPainter>

#include "ui/toolkit/forms/TexteListe.h"

namespace vt {

namespace {
constexpr int RoleSecondeForme = Qt::UserRole + 1;
}

void TDessinPonderationCombo::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool choisi = option.state & QStyle::State_Selected;
  p->save();
  p->fillRect(option.rect, choisi ? option.palette.highlight() : option.palette.base());
  if (index.row() > 0) {
    p->setPen(choisi ? option.palette.highlightedText().color() : option.palette.text().color());
    const QRect& r = option.rect;
    const int haut = r.top() + 2;
    DessinerTexteAvecMarges(*p, QRect(r.left() + 3, haut, 64, r.height() - 2),
                            index.data(Qt::DisplayRole).toString(), 0, 0);
    // In a row narrower than 70 pixels the width is held at 0 instead of going negative.
    DessinerTexteAvecMarges(*p, QRect(r.left() + 70, haut, std::max(r.width() - 70, 0), r.height() - 2),
                            index.data(RoleSecondeForme).toString(), 0, 0);
  }
  p->restore();
}

void AjouterPonderationCombo(QComboBox& combo, uint32_t numero, const std::string& textes) {
  const QString tout = QString::fromStdString(textes);
  const qsizetype tab = tout.indexOf('\t');
  combo.addItem(tab < 0 ? tout : tout.left(tab), numero);
  // The item just added is the last one. Without a tab the role stays unset and paint draws an
  // empty second form.
  if (tab >= 0) combo.setItemData(combo.count() - 1, tout.mid(tab + 1), RoleSecondeForme);
}

}  // namespace vt
