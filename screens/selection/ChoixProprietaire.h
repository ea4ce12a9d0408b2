#pragma once
// The owner of the items selected in a list: a combo of the users allowed on
// the base, open to administrators only. The greying is advice: the owner
// services check the rights themselves.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QBoxLayout;
class QComboBox;
class QLabel;

namespace vt {

class TQLbsSkinButton;
class TQLbsSkinComboBox;

VT_TEXTE(SupConstProprietaire2, "Propriétaire")

// The owner row of this dialog and of the course protection sheet, added to
// `colonne`: the caption, then `combo` named "ComboBoxProprietaire", at least
// 140 wide, on the rest of the row. The caption has the combo's parent.
void AjouterLigneProprietaire(QBoxLayout* colonne, QComboBox* combo);

// Kinds of items: 0 subjects, 1 students, 2 other resources.
enum : uint8_t { PR_Matieres = 0, PR_Eleves = 1, PR_Ressources = 2 };

// The change of owner, one call for all the items; the services by default.
using TChangerProprietaire =
    std::function<bool(uint8_t genre, const std::vector<uint32_t>& elements, const std::string& login)>;
TChangerProprietaire& ChangementProprietaire();

class TFicheProprio : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheProprio(uint8_t genre, std::vector<uint32_t> elements, const std::string& proprietaireCourant,
                QWidget* parent = nullptr);
  TQLbsSkinComboBox* ComboBoxProprietaire() const { return combo_; }
  TQLbsSkinButton* BtnValider() const { return valider_; }

 private:
  void Valider();
  uint8_t genre_;
  std::vector<uint32_t> elements_;
  TQLbsSkinComboBox* combo_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
};

// The current main list as the owner command sees it; the list screens fill
// it. Unset: nothing is selected, nothing is sorted again.
struct TPortsListeProprietaire {
  // PR_Matieres for the subject list, PR_Eleves for the students, else
  // PR_Ressources.
  std::function<uint8_t()> Genre;
  // The items of the selected rows (for resource lists the resource of the
  // relation entry shown at each row).
  std::function<std::vector<uint32_t>()> Selection;
  // The owner login of the current item.
  std::function<std::string()> ProprietaireCourant;
  // The list's sort criterion.
  std::function<uint32_t()> CritereTri;
  // The list sorted again; the current display refreshed.
  std::function<void()> Trier;
  std::function<void()> ActualiserAffichage;
  // The control the dialog opens beside; none: centred on the screen.
  std::function<const QWidget*()> Controle;
};
TPortsListeProprietaire& PortsListeProprietaire();

// After a change of owner a list sorted by owner is sorted again: students
// by criterion 12, subjects by 10, the resource lists always.
bool ARetrierApresProprietaire(uint8_t genre, uint32_t critere);

// The main menu's command: the owner of the current list's selected items.
// Nothing without a selection; false unless the user validated.
bool ModifierProprietaireSelection();

// Opens next to `controle` (right of its top-right corner); true when the
// user validated.
bool ChoisirProprietaire(const QWidget* controle, uint8_t genre, const std::vector<uint32_t>& elements,
                         const std::string& proprietaireCourant);

}  // namespace vt
