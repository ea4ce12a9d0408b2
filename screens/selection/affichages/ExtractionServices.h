#pragma once
// The service extraction dialog: subjects, teachers, diplomas and rooms
// chosen in four lists (the rows of the extraction sheet, edited through
// the course sheet's row editor), then one request appended to the
// teaching services' requests by the button pressed; the services display
// computes again once the dialog closes on a button.

#include <cstdint>
#include <vector>

#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/curriculum/rules/DemandesServices.h"
#include "screens/selection/affichages/BoutonsExtraction.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QBoxLayout;
class QWidget;

namespace vt {

class TQLMultiListes;
class TQLSkinCheckBox;

class TFicheExtractionService : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheExtractionService(QWidget* parent = nullptr);

  TQLMultiListes* MultiListes() const { return multi_; }
  TQLSkinCheckBox* DepuisExtraction() const { return depuis_; }
  TQLbsSkinButton* Bouton(services::TGenreDemandeService genre) const { return boutons_.Bouton(genre); }
  TQLbsSkinButton* Annuler() const { return boutons_.Annuler; }
  // The lists (1 subjects, 2 teachers, 3 diplomas, 4 rooms) read again
  // from the sheet, and the texts of a list's rows.
  void ActualiserListes();
  const std::vector<std::string>& Lignes(int32_t liste) const;
  // Row 0 (the list's title) adds through the row editor, another row is
  // replaced; the selected row of a list is removed.
  void ModifierLigne(int32_t liste, int32_t ligne);
  void SupprimerLigne(int32_t liste);
  // What the sheet's rows name, in the four lists of a request.
  static services::TCriteresDemande CriteresDeLaFiche();

 private:
  void Valider(services::TGenreDemandeService bouton);

  // The extraction sheet is the sheet the row editor works on while the
  // dialog is open.
  TGardeModeFicheExtraction modeFiche_;
  TQLMultiListes* multi_ = nullptr;
  TQLSkinCheckBox* depuis_ = nullptr;
  TBoutonsExtraction<services::TGenreDemandeService> boutons_;
  std::vector<std::vector<std::string>> lignes_;
};

// The dialog, modal; on a button the services display computes again.
void DefinirExtractionServices(QWidget* parent = nullptr);

}  // namespace vt
