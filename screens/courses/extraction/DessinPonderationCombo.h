#pragma once
// A weighting combo draws each weighting in two of its text forms at fixed
// places, the fraction from 3 to 67 pixels and the decimal value from 70,
// so the values line up down the list; the blank first item stays blank.

#include <QStyledItemDelegate>
#include <string>

class QComboBox;

namespace vt {

class TDessinPonderationCombo : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A weighting's row as the combo keeps it: the text before the first tab is
// what the closed combo shows, the text after it the second form.
void AjouterPonderationCombo(QComboBox& combo, uint32_t numero, const std::string& textes);

}  // namespace vt
