/*
 * Builds a row of push buttons behind a leading stretch, storing each new button in the pointer
 * its entry refers to.
 */
#include "messaging/merge/LigneBoutons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vt {

QHBoxLayout* LigneBoutonsPied(QWidget* parent, std::initializer_list<TBoutonPied> boutons) {
  auto* ligne = new QHBoxLayout;
  ligne->addStretch();
  for (const TBoutonPied& b : boutons) {
    b.bouton = new QPushButton(b.legende, parent);
    b.bouton->setObjectName(b.nom);
    ligne->addWidget(b.bouton);
  }
  return ligne;
}

}  // namespace vt
