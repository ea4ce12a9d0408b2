#pragma once
// The creation dialog's site combo draws each site as the sites are drawn
// everywhere: a triangle of the site's colour before its name; the first
// item, no site, as its text alone. Its weighting combo draws each
// weighting as the weighting lists do, fraction and decimal value lined up
// down the list.

#include <QStyledItemDelegate>

namespace vt {

class TDessinSiteCombo : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The item's site number is its data (0: no site).
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The item's weighting value is its data under this role; the text (the
// decimal value) stays what the closed combo shows.
inline constexpr int RoleValeurPonderation = Qt::UserRole + 1;

class TDessinPonderationCreation : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Through PortsCreation().DessinerPonderation; the plain text without it.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vt
