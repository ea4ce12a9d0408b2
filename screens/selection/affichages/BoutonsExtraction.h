#pragma once
// The row of buttons at the foot of the extraction dialogs (the services',
// the resources'): "Annuler", "Ajouter", "Enlever" and "Extraire".

#include <QAbstractButton>
#include <QDialog>
#include <functional>

#include "ui/toolkit/skin/SkinBouton.h"

class QBoxLayout;
class QWidget;

namespace vt {

// The row itself, at the foot of the pile, the last button named as given
// (made in ExtractionServices.cpp, beside the texts the two dialogs share).
struct TRangeeBoutonsExtraction {
  TQLbsSkinButton *Annuler = nullptr, *Ajouter = nullptr, *Enlever = nullptr, *Extraire = nullptr;

  TRangeeBoutonsExtraction() = default;
  TRangeeBoutonsExtraction(QWidget* parent, QBoxLayout* pile, const char* nomExtraire);
};

// That row in a dialog whose three acting buttons each hand an operation
// of its own kind (`Operation`) to the dialog: "Annuler" closes it with 2.
template <class Operation>
struct TBoutonsExtraction : TRangeeBoutonsExtraction {
  Operation Extraction{}, Ajout{}, Retrait{};

  TBoutonsExtraction() = default;
  TBoutonsExtraction(QDialog* dialogue, QWidget* parent, QBoxLayout* pile, const char* nomExtraire, Operation extraction,
                     Operation ajout, Operation retrait, const std::function<void(Operation)>& agir)
      : TRangeeBoutonsExtraction(parent, pile, nomExtraire),
        Extraction(extraction),
        Ajout(ajout),
        Retrait(retrait) {
    QObject::connect(Annuler, &QAbstractButton::clicked, dialogue, [dialogue] { dialogue->done(2); });
    QObject::connect(Extraire, &QAbstractButton::clicked, dialogue, [agir, extraction] { agir(extraction); });
    QObject::connect(Ajouter, &QAbstractButton::clicked, dialogue, [agir, ajout] { agir(ajout); });
    QObject::connect(Enlever, &QAbstractButton::clicked, dialogue, [agir, retrait] { agir(retrait); });
  }
  TQLbsSkinButton* Bouton(Operation operation) const {
    return operation == Ajout ? Ajouter : operation == Retrait ? Enlever : Extraire;
  }
  // Once one acts, so that a second press does not act again.
  void DesactiverOperations() const {
    for (QAbstractButton* b : {Extraire, Ajouter, Enlever}) b->setEnabled(false);
  }
};

}  // namespace vt
