#pragma once
// Small value types shared by the article tables, and their trace texts.

#include <cstdint>
#include <string>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/object/Ensemble.h"

namespace vt {

// The life stage of a base, table, index, article or article list.
enum TypeEtatInstance : uint8_t { EI_Valide, EI_EnChargement, EI_Detruite };

// Whether an index accepts two rows with equal keys: always, never, or only
// when every key column of the row holds the empty value of its type.
enum TypeRegleUnicite : uint8_t { ruiSansRegle, ruiCleUnique, ruiCleUniqueSiNonNulle };

// Column numbers 0 to 255; a larger number is never a member.
using TypeEnsembleChamps = TEnsemble<int32_t, 256>;

class TChaineType : public TClasseNonInstanciable {
  VT_CLASSE(TChaineType, TClasseNonInstanciable)
 public:
  static std::string EtatInstanceEnTexte(TypeEtatInstance etat);
  static std::string RegleUniciteEnTexte(TypeRegleUnicite regle);
  // The members as runs: "[0..2,5]"; "[]" for the empty set.
  static std::string EnsembleChampsEnTexte(const TypeEnsembleChamps& champs);
};

}  // namespace vt
