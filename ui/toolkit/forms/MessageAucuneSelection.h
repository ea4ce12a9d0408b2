#pragma once
// The message a display shows in place of its content while nothing is
// selected: centred, in bold, its words wrapped, hidden until the display
// finds nothing to show. Tests find it by its name.

#include <QFont>
#include <QLabel>
#include <QString>

namespace vt {

inline QLabel* NouveauMessageAucuneSelection(QWidget* parent, const QString& texte = {}) {
  auto* message = new QLabel(texte, parent);
  message->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  QFont gras = message->font();
  gras.setBold(true);
  message->setFont(gras);
  message->hide();
  return message;
}

}  // namespace vt
