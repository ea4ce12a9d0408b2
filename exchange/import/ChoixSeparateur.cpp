/*
 * Builds the row of separator buttons and translates between the button checked and the character.
 * Each button's id in the group is its character code, with 0 for the free edit, so Montrer and
 * Choisi need no table of their own.
 */
#include "exchange/import/ChoixSeparateur.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/files/FichierImportExport.h"
#include "exchange/import/FicheImport.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TChoixSeparateur AjouterChoixSeparateur(QWidget* boite, QBoxLayout* ligne, QObject* proprietaire) {
  // The group belongs to proprietaire, the buttons and the edit to the box; the returned struct
  // only points to them.
  TChoixSeparateur choix{new QButtonGroup(proprietaire), nullptr};
  const struct {
    const char* nom;
    QString texte;
    int tag;
  } boutons[] = {{"SelTab", Q(TexteEcranExportTabulation), 9},
                 {"SelEspace", Q(TexteEcranExportEspace), 32},
                 {"SelVirgule", Q(TexteEcranExportVirgule), 44},
                 {"SelPointVirgule", Q(EcrImportPointVirgule), 59},
                 {"SelAutre", Q(TexteEcranExportAutre) + " :", 0}};
  for (const auto& b : boutons) {
    auto* r = new QRadioButton(b.texte, boite);
    r->setObjectName(b.nom);
    choix.Boutons->addButton(r, b.tag);
    ligne->addWidget(r);
  }
  choix.Autre = new QLineEdit(boite);
  choix.Autre->setObjectName("EditAutre");
  choix.Autre->setMaxLength(1);
  choix.Autre->setFixedWidth(30);
  ligne->addWidget(choix.Autre);
  return choix;
}

void TChoixSeparateur::Montrer(char separateur) const {
  // Going through unsigned char keeps a character above 127 positive where char is signed.
  const int s = static_cast<unsigned char>(separateur);
  if (s == 9 || s == 32 || s == 44 || s == 59) {
    Boutons->button(s)->setChecked(true);
  } else {
    Boutons->button(0)->setChecked(true);
    if (s != 0) Autre->setText(QString::fromStdString(TexteDuSeparateur(separateur)));
  }
}

char TChoixSeparateur::Choisi() const {
  const int tag = Boutons->checkedId();
  // Expects a button to be checked, as after Montrer: with none, checkedId() is -1.
  if (tag != 0) return char(tag);
  return SeparateurDuTexte(Autre->text().toStdString());
}

}  // namespace vt
