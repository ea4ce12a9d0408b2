/*
 * Prepares skinned dialogs and builds their rows of buttons, each made by AjouterBoutonSkinne and
 * handed back through the caller's own pointer.
 */
#include "ui/toolkit/forms/ConstructionDialogue.h"

#include <QHBoxLayout>

#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

void PreparerFicheDialogue(TQLSkinFormArrondie& fiche, const char* nom) {
  fiche.setObjectName(nom);
  fiche.SetAide(false);
  fiche.SetConfiguration(false);
}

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
  auto* ligne = new QHBoxLayout;
  ligne->addStretch(1);
  // Although `b` is const, its `bouton` member is a reference to a pointer, so the assignment
  // reaches the caller's variable, which must still exist here.
  for (const TBoutonDeLigne& b : boutons) b.bouton = AjouterBoutonSkinne(ligne, parent, b.legende, taille, b.nom);
  return ligne;
}

}  // namespace vt
