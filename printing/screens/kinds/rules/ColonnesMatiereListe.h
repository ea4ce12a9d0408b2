#pragma once
// The subject list print's columns and rows, without widgets.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace vt::impmatieres {

// The printed columns; Aucune for a column offered without a drawing
// routine (the profile), which prints nothing.
enum class TColonneMatiere {
  Aucune,
  Couleur,
  Code,
  Libelle,
  Famille,
  Imprimable,
  Coefficient,
  MaxHeuresJour,
  MaxHeuresHebdo,
  LibelleLong,
  Proprietaire,
  Visible,
  Publiable,
  Identifiant
};
TColonneMatiere ColonneDeIdentifiant(std::string_view identifiant);

// Every column but the placeholder; the coefficient only where the base
// uses coefficients. The label cannot be dropped.
bool ColonneDisponible(std::string_view identifiant, bool coefficients);
bool ColonneObligatoire(std::string_view identifiant);

// Subjects (sort key, number) in the subject list's order: by key, then number.
std::vector<uint32_t> OrdonnerMatieres(std::vector<std::pair<int32_t, uint32_t>> matieres);

}  // namespace vt::impmatieres
