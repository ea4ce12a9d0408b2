#pragma once
// A dialog that only shows something: its content over a row with a Close
// button on the right, which rejects the dialog. The content takes the
// height the row leaves.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace vt {

// The Close button, for the dialog to keep.
inline QPushButton* DisposerAvecFermer(QDialog& dialogue, QWidget* contenu, const QString& fermer) {
  auto* bouton = new QPushButton(fermer, &dialogue);
  QObject::connect(bouton, &QPushButton::clicked, &dialogue, &QDialog::reject);
  auto* principal = new QVBoxLayout(&dialogue);
  principal->addWidget(contenu, 1);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(bouton);
  principal->addLayout(bas);
  return bouton;
}

}  // namespace vt
