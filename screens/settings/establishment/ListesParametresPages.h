#pragma once
// Two list pages of the other settings: the weightings (tab POND), a skinned
// list with a row per weighting in value order showing its fraction and
// decimal value, created from the creation row and changed by a double
// click through the weighting entry; and the course types (tab TYPE: colour, name,
// duration and structure, the pencils giving one duration or structure to
// every selected type). In consultation both lists can only be read.

#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/text/Textes.h"


namespace vt {

class TFicheEdition;
class TQLSkinListe;

VT_TEXTE(EcrParametresListePonderationsCreationPonderation, "Cliquez ici pour créer une pondération")
VT_TEXTE(SupConstCoefficient1, "Coefficient")

class TFicheParametresListePonderations : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresListePonderations(QWidget* parent = nullptr);
  TQLSkinListe* ListePonderations() const { return liste_; }
  bool Consultation() const noexcept { return consultation_; }
  // The weighting of a grid row (fixed rows counted); 0 off the data rows.
  uint32_t PonderationDeLigne(int32_t ligne) const;
  int32_t LigneDePonderation(uint32_t numero) const;
  std::vector<uint32_t> Selection() const;
  // The rows again from the table, the same weightings kept selected.
  void Actualiser();
  // The entry of a row: the creation row creates, another row changes its
  // value. True when the list should go on creating.
  bool Modifier(int32_t ligne);
  bool SupprimerSelection();

 private:
  bool consultation_;
  std::vector<std::pair<uint32_t, uint32_t>> lignes_;
  TQLSkinListe* liste_;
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
