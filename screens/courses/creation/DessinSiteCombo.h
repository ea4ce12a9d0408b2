#pragma once
// The creation dialog's site combo draws each site as the sites are drawn
// everywhere: a triangle of the site's colour before its name; the first
// item, no site, as its text alone.

#include <QStyledItemDelegate>

namespace vt {

class TDessinSiteCombo : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The item's site number is its data (0: no site).
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vt
