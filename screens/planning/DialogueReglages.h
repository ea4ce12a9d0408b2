#pragma once
// What the settings dialogs of the occupation, courses-of-a-resource and
// services displays have in common: boxes bound to the user's settings, and
// the groups stacked over a Close button at a fixed size.

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <initializer_list>

#include "base/parametres/ParametresUtilisateur.h"

namespace vt {

// A box that shows one of the user's settings and writes it back at each click.
inline QCheckBox* CaseReglageUtilisateur(const QString& texte, QWidget* parent,
                                         const bool& (TParametresUtilisateur::*lire)() const,
                                         void (TParametresUtilisateur::*definir)(const bool&)) {
  auto* c = new QCheckBox(texte, parent);
  c->setChecked((ParametresUtilisateur().*lire)());
  QObject::connect(c, &QCheckBox::toggled, c, [definir](bool v) { (ParametresUtilisateur().*definir)(v); });
  return c;
}
// The same for the setting Nom, its writer DefinirNom (VT_PREFERENCE's pair),
// so that a box cannot read one setting and write another.
#define VT_CASE_REGLAGE(texte, parent, Nom)                                          \
  ::vt::CaseReglageUtilisateur(texte, parent, &::vt::TParametresUtilisateur::Nom, \
                               &::vt::TParametresUtilisateur::Definir##Nom)

// The groups one under the other, the Close button (which accepts) at the
// bottom right, the dialog at the size of its contents; the button returned.
inline QPushButton* DisposerSurBoutonFermer(QDialog& dialogue, std::initializer_list<QWidget*> groupes,
                                            const QString& texteFermer) {
  auto* fermer = new QPushButton(texteFermer, &dialogue);
  QObject::connect(fermer, &QPushButton::clicked, &dialogue, &QDialog::accept);
  auto* principal = new QVBoxLayout(&dialogue);
  for (QWidget* g : groupes) principal->addWidget(g);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(fermer);
  principal->addLayout(bas);
  principal->setSizeConstraint(QLayout::SetFixedSize);
  return fermer;
}

}  // namespace vt
