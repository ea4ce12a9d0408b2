#pragma once
// Two list pages of the other settings: the weightings (tab POND), a row per
// weighting in value order with its fraction and decimal value, edited with
// the weighting entry; and the course types (tab TYPE: colour, name,
// duration and structure, the pencils giving one duration or structure to
// every selected type). In consultation both lists can only be read.

#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/text/Textes.h"

class QTableWidget;

namespace vt {

class TFicheEdition;

VT_TEXTE(EcrParametresListePonderationsCreationPonderation, "Cliquez ici pour créer une pondération")
VT_TEXTE(SupConstCoefficient1, "Coefficient")

class TFicheParametresListePonderations : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresListePonderations(QWidget* parent = nullptr);
  QTableWidget* ListePonderations() const { return liste_; }
  bool Consultation() const noexcept { return consultation_; }
  // The weighting of a row; 0 on the creation row.
  uint32_t PonderationDeLigne(int32_t ligne) const;
  void Actualiser();
  // A click on a row: the creation row creates, another row changes its value.
  void Modifier(int32_t ligne);
  bool SupprimerSelection();

 private:
  bool consultation_;
  std::vector<std::pair<uint32_t, uint32_t>> lignes_;
  QTableWidget* liste_;
};

// The course types' list of the parameter-list dialog, hosted in the page
// without its closing button.
class TFicheParametresListeTypes : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresListeTypes(QWidget* parent = nullptr);
  TFicheEdition* Edition() const { return edition_; }

 private:
  TFicheEdition* edition_;
};

}  // namespace vt
