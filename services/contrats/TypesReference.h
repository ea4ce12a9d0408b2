#pragma once
// Types that the reference-data contracts carry: the kinds of element that
// carry families, the elements of one kind, and colours.

#include <cstdint>

#include "foundation/object/Ensemble.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/Tableaux.h"
#include "services/contrats/Contrat.h"

namespace vt {

// TypeGenreFamilles is the kernel's (TypesNoyau.h).
using TypeGenresFamilles = TEnsemble<TypeGenreFamilles, 7>;

// A colour: the low three bytes red, green, blue, or a system colour whose
// index is the low byte when the high byte is $FF.
enum class TColor : uint32_t {};

// One element of a kind that carries families, with its kind.
class TNumeroEtGenreFamille : public TObject {
  VT_CLASSE(TNumeroEtGenreFamille, TObject)
 public:
  TNumeroEtGenreFamille() = default;
  TNumeroEtGenreFamille(uint32_t numero, TypeGenreFamilles genre) : Numero(numero), Genre(genre) {}
  uint32_t Numero = 0;
  TypeGenreFamilles Genre = GF_Matieres;
};

// Elements of one kind; the array belongs to the object.
class TTableauNumerosEtGenreFamille : public TObject {
  VT_CLASSE(TTableauNumerosEtGenreFamille, TObject)
 public:
  TTableauNumerosEtGenreFamille() : Numeros(TArrayOfNumero::Create(false, false)) {}
  ~TTableauNumerosEtGenreFamille() override { Detruire(Numeros); }
  TTableauNumerosEtGenreFamille(const TTableauNumerosEtGenreFamille&) = delete;
  TTableauNumerosEtGenreFamille& operator=(const TTableauNumerosEtGenreFamille&) = delete;
  TArrayOfNumero* Numeros;
  TypeGenreFamilles Genre = GF_Matieres;
};

}  // namespace vt

VT_TYPE_PARAMETRE(vt::TypeGenreFamilles, "TypeGenreFamilles")
VT_TYPE_PARAMETRE(vt::TypeGenresFamilles, "TypeGenresFamilles")
VT_TYPE_PARAMETRE(vt::TColor, "TColor")
VT_TYPE_PARAMETRE(vt::TypeStructureTypologie, "TypeStructureTypologie")
VT_TYPE_PARAMETRE(vt::TNumeroEtGenreFamille*, "TNumeroEtGenreFamille")
VT_TYPE_PARAMETRE(vt::TTableauNumerosEtGenreFamille*, "TTableauNumerosEtGenreFamille")
