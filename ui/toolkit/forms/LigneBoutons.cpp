/*
 * Builds a row of skinned buttons of one size after a leading stretch, and hands each button back
 * through its description.
 */
#include "ui/toolkit/forms/LigneBoutons.h"

#include <QHBoxLayout>

#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

TQLbsSkinButton* AjouterBoutonSkinne(QBoxLayout* ligne, QWidget* parent, const QString& legende, QSize taille,
                                     const char* nom) {
  auto* bouton = new TQLbsSkinButton(parent);
  if (nom) bouton->setObjectName(nom);
  bouton->SetCaption(legende);
  // Fixed after the caption, whose charter width it overrides.
  bouton->setFixedSize(taille);
  ligne->addWidget(bouton);
  return bouton;
}

QHBoxLayout* LigneBoutonsSkinnes(QWidget* parent, std::initializer_list<TBoutonDeLigne> boutons, QSize taille) {
  // The row has no parent yet: the caller has to add it to a layout or own it.
  auto* ligne = new QHBoxLayout;
  ligne->addStretch(1);
  for (const TBoutonDeLigne& b : boutons) b.bouton = AjouterBoutonSkinne(ligne, parent, b.legende, taille, b.nom);
  return ligne;
}

}  // namespace vt
