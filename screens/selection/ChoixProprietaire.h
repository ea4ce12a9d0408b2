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

class QLabel;

namespace vt {

class TQLbsSkinButton;
class TQLbsSkinComboBox;

VT_TEXTE(SupConstProprietaire2, "Propriétaire")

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

// Opens next to `controle` (right of its top-right corner); true when the
// user validated.
bool ChoisirProprietaire(const QWidget* controle, uint8_t genre, const std::vector<uint32_t>& elements,
                         const std::string& proprietaireCourant);

}  // namespace vt
