#pragma once
// The list of model SMS as the SMS form and the models display show it, over
// a skinned list: a bold header row per recipient kind, the models under it,
// and with the right a creation row under the titles; a label typed in a
// model's row renames it, typed on the creation row creates one.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "messaging/rules/AffichageSMSType.h"

class QPoint;
class QWidget;

namespace vt {

class TQLSkinListe;
enum class TypeToucheDeValidation : uint8_t;

class TListeSMSType {
 public:
  // avecGenre: the kind's text beside the label (the models display);
  // multiple: several models may be selected.
  TListeSMSType(TQLSkinListe* liste, TTableAffSMSType& table, bool avecGenre, bool multiple);

  // The rows from the display table's shown rows; the selection is emptied.
  void Remplir();
  // The model of a shown row (from 1); 0 for a header.
  uint32_t ModeleDeLigne(int32_t position) const;
  // The selected models, in ascending order; the first of them.
  std::vector<uint32_t> ModelesSelectionnes() const;
  uint32_t ModeleSelectionne() const;
  // Selects models' rows (those not shown are left), without SurSelection.
  void SelectionnerModeles(const std::vector<uint32_t>& modeles);
  // The texts of the shown rows (headers and models), as drawn.
  std::vector<std::string> Textes() const;
  TQLSkinListe* Liste() const noexcept { return liste_; }

  // The planner changed the selection.
  std::function<void()> SurSelection;
  // A model renamed or created (cree) by a label typed in the list.
  std::function<void(uint32_t modele, bool cree)> SurLibelle;
  // The delete key or command on the list.
  std::function<void()> SurSuppression;

 private:
  void Modifier(int32_t aRow, TypeToucheDeValidation& touche, bool& continuer);
  TQLSkinListe* liste_;
  TTableAffSMSType& table_;
  bool avecGenre_;
  bool remplissage_ = false;
};

// A label typed for a model (0: on the creation row): renames the model, or
// creates one (the kind asked by a menu at `menu` when several are shown;
// the group's default when it has none). A refusal beeps and tells the
// planner. The new model's number, the renamed one's, or 0 when nothing
// changed.
uint32_t ModifierLibelleSMSType(QWidget* parent, const QPoint& menu, const TTableAffSMSType& table, uint32_t modele,
                                std::string texte);

}  // namespace vt
