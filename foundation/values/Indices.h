#pragma once
// TypeIndices: a sorted set of 32-bit article numbers (a selection, say),
// without repeats, addressed from 1, whose capacity moves in steps of 5. It is
// handled by free routines and converted to and from dynamic arrays at the
// boundaries with the services.
//
// The record owns its block; a copy is independent. AjouterIndiceEnFin,
// InsererIndice and InitialiserIndicesDepuisTableau trust the caller to keep
// the values increasing (and, for InsererIndice, without repeats).

#include <cstdint>
#include <vector>

#include "foundation/object/Classe.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

class TArrayOfNumero;

struct TypeIndices {
  uint32_t Capacite = 0;
  uint32_t Nombre = 0;
  std::vector<uint32_t> Bloc;  // Capacite values, positions 1 .. Nombre in use
};

inline constexpr uint32_t PasIndices = 5;

void InitialiserIndices(TypeIndices& indices);
void LibererIndices(TypeIndices& indices) noexcept;
void ReinitialiserIndices(TypeIndices& indices);
void InitialiserIndicesDepuisTableau(TypeIndices& indices, const TCardinalDynArray& valeurs);
void CopierIndices(const TypeIndices& source, TypeIndices& destination);

// The position of the value when present, otherwise where it belongs (count + 1 after the last).
uint32_t PlaceIndice(const TypeIndices& indices, uint32_t valeur) noexcept;
bool ChercherIndice(const TypeIndices& indices, uint32_t valeur, uint32_t& position) noexcept;
// Linear search; when absent the position is count + 1.
bool ChercherIndiceSequentiel(const TypeIndices& indices, uint32_t valeur, uint32_t& position) noexcept;
bool ContientIndice(const TypeIndices& indices, uint32_t valeur) noexcept;

// Inserts at the sorted place when absent; true when inserted.
bool AjouterIndice(TypeIndices& indices, uint32_t valeur);
// Inserts at the sorted place even when present.
bool InsererIndice(TypeIndices& indices, uint32_t valeur);
bool AjouterIndiceEnFin(TypeIndices& indices, uint32_t valeur);

// Positions 1 .. count; another raises ERangeError.
void SupprimerIndiceA(TypeIndices& indices, uint32_t position);
uint32_t IndiceA(const TypeIndices& indices, uint32_t position);
bool SupprimerIndice(TypeIndices& indices, uint32_t valeur);
bool SupprimerIndiceSequentiel(TypeIndices& indices, uint32_t valeur);

// Adds to the destination every value of the source that it lacks.
void FusionnerIndices(const TypeIndices& source, TypeIndices& destination);
// Removes from the destination every value of the source.
void SoustraireIndices(const TypeIndices& source, TypeIndices& destination);
// Keeps only the values also in the other; true when some remain.
bool IntersecterIndices(TypeIndices& indices, const TypeIndices& autre);
// Removes from both every value that both hold.
void RetirerIndicesCommuns(TypeIndices& premier, TypeIndices& second);
// Fewer values first; with equal counts the first differing value decides.
int32_t ComparerIndices(const TypeIndices& indices, const TypeIndices& autre) noexcept;

// Calls the test on the values in order until it answers true; the position
// is that of the last value tested (0 when empty), the answer the last test's.
template <class Test>
bool ParcourirIndices(const TypeIndices& indices, Test&& test, uint32_t& position) {
  position = 0;
  for (uint32_t i = 1; i <= indices.Nombre; ++i) {
    position = i;
    if (test(indices.Bloc[i - 1])) return true;
  }
  return false;
}

void IndicesVersTableau(const TypeIndices& indices, TCardinalDynArray& tableau);
// Empties the array, then adds every value in order through its own adding
// operation, so that its settings (sorting, duplicates) apply.
void IndicesVersArrayOfNumero(const TypeIndices& indices, TArrayOfNumero& tableau);

// Walks the values of a record that does not change meanwhile.
class TIterateurIndices : public TObject {
  VT_CLASSE(TIterateurIndices, TObject)
 public:
  explicit TIterateurIndices(const TypeIndices& indices) noexcept
      : nombre_(indices.Nombre), bloc_(indices.Bloc.data()) {}
  // Advances; true while a value is there.
  bool Suivant() noexcept { return ++position_ <= nombre_; }
  uint32_t Courant() const noexcept { return bloc_[position_ - 1]; }

 private:
  uint32_t position_ = 0;
  uint32_t nombre_;
  const uint32_t* bloc_;
};
inline TIterateurIndices IterateurIndices(const TypeIndices& indices) noexcept { return TIterateurIndices(indices); }

}  // namespace vt
