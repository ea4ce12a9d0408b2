#pragma once
// The title panel the resource lists and displays put across their top.

#include <QSize>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace vt {

// The title over the width of a frame of that size, as tall as it asks (24
// pixels when it asks nothing); answers its height.
inline int32_t PlacerTitreEnHaut(QWidget& titre, const QSize& taille) {
  const int32_t hauteur = titre.sizeHint().height() > 0 ? titre.sizeHint().height() : 24;
  titre.setGeometry(0, 0, taille.width(), hauteur);
  return hauteur;
}

// The title at the top and `contenu` filling the rest below it, `ecart`
// pixels lower; answers the title's height.
inline int32_t PlacerTitreEtContenu(QWidget& titre, QWidget& contenu, const QSize& taille, int32_t ecart) {
  const int32_t hauteur = PlacerTitreEnHaut(titre, taille);
  contenu.setGeometry(0, hauteur + ecart, taille.width(), std::max(0, taille.height() - hauteur - ecart));
  return hauteur;
}

}  // namespace vt
