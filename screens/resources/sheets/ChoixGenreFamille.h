#pragma once
// The choice of the kinds of elements one family applies to, in the
// decorated tick dialog: a row per kind offered, ticked when the family has
// it; the subjects row of the default family cannot be unticked; Valider is
// refused when the family would keep no kind.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/selection/DecoSelection.h"
#include "services/contrats/TypesReference.h"

namespace vt {

class TFrameDecoSelecGenreFamille : public TQLDecoSelec {
 public:
  explicit TFrameDecoSelecGenreFamille(uint32_t famille);
  bool Initialiser() override;
  int32_t NombreLignes() const override { return int32_t(lignes_.size()); }
  QString TexteLigne(int32_t ligne) const override;
  uint8_t EtatLigne(int32_t ligne) const override;
  bool LigneModifiable(int32_t ligne) override;
  bool ChangementsSaisis(const std::vector<int32_t>& changements) override;
  bool Valider(const std::vector<int32_t>& changements) override;
  bool LigneSurFondSimple(int32_t ligne) const override;
  const std::string& Erreur() const { return erreur_; }

 private:
  uint32_t famille_;
  TypeGenresFamilles genres_;
  bool parDefaut_ = false;
  std::vector<TypeGenreFamilles> lignes_;
  std::string erreur_;
};

// The dialog over a family; a refusal is told in a box.
void ChoisirGenresFamille(uint32_t famille);

}  // namespace vt
