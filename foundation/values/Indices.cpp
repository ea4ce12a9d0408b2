/*
 * Maintains ascending lists of numbers in a block resized five places at a time, with Bloc.size()
 * kept equal to Capacite. Positions start at 1, so a position p is stored in slot p - 1.
 * Insertions go through InsererA and single removals through SupprimerIndiceA, which shift the
 * tail and adjust the count. Binary searches and merging rely on the ascending order, so an
 * unsorted record gives wrong answers there.
 */
#include "foundation/values/Indices.h"

#include <algorithm>

#include "foundation/object/Exceptions.h"
#include "foundation/values/Liste.h"
#include "foundation/values/Tableaux.h"

namespace vt {

namespace {
void Reallouer(TypeIndices& indices, uint32_t capacite) {
  indices.Capacite = capacite;
  indices.Bloc.resize(capacite);
  if (capacite == 0) indices.Bloc = {};
}
// Room for one more value: a full record grows by 5.
void PreparerInsertion(TypeIndices& indices) {
  // Also serves a released record: with count and capacity both 0, the first insertion creates a
  // block of 5.
  if (indices.Nombre == indices.Capacite) Reallouer(indices, indices.Capacite + PasIndices);
}
void InsererA(TypeIndices& indices, uint32_t position, uint32_t valeur) {
  PreparerInsertion(indices);
  // Taken only after PreparerInsertion, because a resize can invalidate iterators.
  auto debut = indices.Bloc.begin();
  // The ranges overlap, so the tail moves starting from its last value. Inserting 5 at position 2
  // of 3, 7, 9 shifts 9, then 7, and writes 5 into slot 1.
  std::move_backward(debut + (position - 1), debut + indices.Nombre, debut + indices.Nombre + 1);
  indices.Bloc[position - 1] = valeur;
  ++indices.Nombre;
}
void VerifierPosition(const TypeIndices& indices, uint32_t position) {
  if (position < 1 || position > indices.Nombre) detail::ErreurEtendue();
}
}  // namespace

void InitialiserIndices(TypeIndices& indices) {
  indices.Nombre = 0;
  indices.Bloc.assign(PasIndices, 0);
  indices.Capacite = PasIndices;
}

void LibererIndices(TypeIndices& indices) noexcept {
  indices.Bloc = {};
  indices.Capacite = 0;
  indices.Nombre = 0;
}

void ReinitialiserIndices(TypeIndices& indices) {
  LibererIndices(indices);
  InitialiserIndices(indices);
}

void InitialiserIndicesDepuisTableau(TypeIndices& indices, const TCardinalDynArray& valeurs) {
  uint32_t n = uint32_t(valeurs.size());
  // Leaves at least one free place: 4 values get a capacity of 5, and 5 values get 10. An empty
  // array still gets a block of 5.
  indices.Capacite = (n / PasIndices + 1) * PasIndices;
  indices.Bloc.assign(indices.Capacite, 0);
  std::copy(valeurs.begin(), valeurs.end(), indices.Bloc.begin());
  indices.Nombre = n;
}

void CopierIndices(const TypeIndices& source, TypeIndices& destination) {
  if (&source != &destination) destination = source;
}

uint32_t PlaceIndice(const TypeIndices& indices, uint32_t valeur) noexcept {
  auto debut = indices.Bloc.begin();
  // Turns the offset of the first value not below the one sought into a position. In 10, 20, 30,
  // the value 20 gives 2, 25 gives 3 and 40 gives 4.
  return uint32_t(std::lower_bound(debut, debut + indices.Nombre, valeur) - debut) + 1;
}

bool ChercherIndice(const TypeIndices& indices, uint32_t valeur, uint32_t& position) noexcept {
  position = PlaceIndice(indices, valeur);
  // The count is tested first, since a value above all the others yields count + 1, where no value
  // is in use. The position is set even on failure, and AjouterIndice inserts there.
  return position <= indices.Nombre && indices.Bloc[position - 1] == valeur;
}

bool ChercherIndiceSequentiel(const TypeIndices& indices, uint32_t valeur, uint32_t& position) noexcept {
  for (position = 1; position <= indices.Nombre; ++position)
    if (indices.Bloc[position - 1] == valeur) return true;
  return false;
}

bool ContientIndice(const TypeIndices& indices, uint32_t valeur) noexcept {
  uint32_t position;
  return ChercherIndice(indices, valeur, position);
}

bool AjouterIndice(TypeIndices& indices, uint32_t valeur) {
  uint32_t position;
  if (ChercherIndice(indices, valeur, position)) return false;
  InsererA(indices, position, valeur);
  return true;
}

bool InsererIndice(TypeIndices& indices, uint32_t valeur) {
  InsererA(indices, PlaceIndice(indices, valeur), valeur);
  return true;
}

bool AjouterIndiceEnFin(TypeIndices& indices, uint32_t valeur) {
  // At count + 1 there is no tail to shift, and the order is not checked.
  InsererA(indices, indices.Nombre + 1, valeur);
  return true;
}

void SupprimerIndiceA(TypeIndices& indices, uint32_t position) {
  VerifierPosition(indices, position);
  auto debut = indices.Bloc.begin();
  // Closes the gap by moving the later values down one place, so positions after the removed one
  // all change. The vacated last slot is then zeroed.
  std::move(debut + position, debut + indices.Nombre, debut + (position - 1));
  indices.Bloc[--indices.Nombre] = 0;
  // Five free places: the block shrinks, down to no block at all.
  if (indices.Capacite - indices.Nombre == PasIndices) Reallouer(indices, indices.Capacite - PasIndices);
}

uint32_t IndiceA(const TypeIndices& indices, uint32_t position) {
  VerifierPosition(indices, position);
  return indices.Bloc[position - 1];
}

bool SupprimerIndice(TypeIndices& indices, uint32_t valeur) {
  uint32_t position;
  if (!ChercherIndice(indices, valeur, position)) return false;
  SupprimerIndiceA(indices, position);
  return true;
}

bool SupprimerIndiceSequentiel(TypeIndices& indices, uint32_t valeur) {
  uint32_t position;
  if (!ChercherIndiceSequentiel(indices, valeur, position)) return false;
  SupprimerIndiceA(indices, position);
  return true;
}

void FusionnerIndices(const TypeIndices& source, TypeIndices& destination) {
  if (&source == &destination) return;
  // A record without a block takes over the source whole, including its capacity.
  if (destination.Capacite == 0) {
    CopierIndices(source, destination);
    return;
  }
  // Sized for the case where no value is shared: 4 values in a capacity of 5 merged with 3 others
  // need 7 places, hence 10. Shared values merely leave more free places.
  uint32_t capacite = destination.Capacite;
  while (capacite < destination.Nombre + source.Nombre) capacite += PasIndices;
  // The union needs a separate output, as it must not overwrite inputs it is still reading.
  std::vector<uint32_t> fusion(capacite, 0);
  auto fin = std::set_union(destination.Bloc.begin(), destination.Bloc.begin() + destination.Nombre, source.Bloc.begin(),
                            source.Bloc.begin() + source.Nombre, fusion.begin());
  destination.Nombre = uint32_t(fin - fusion.begin());
  destination.Bloc = std::move(fusion);
  destination.Capacite = capacite;
}

void SoustraireIndices(const TypeIndices& source, TypeIndices& destination) {
  // Nothing can be removed here, but the destination still leaves with an empty block of 5.
  if (destination.Capacite == 0) {
    InitialiserIndices(destination);
    return;
  }
  TypeIndices copie = source;  // the source may be the destination
  // Values the destination lacks are skipped, as SupprimerIndice just returns false for them.
  for (uint32_t i = 0; i < copie.Nombre; ++i) SupprimerIndice(destination, copie.Bloc[i]);
}

bool IntersecterIndices(TypeIndices& indices, const TypeIndices& autre) {
  if (&indices == &autre) return indices.Nombre > 0;
  // Goes from the last position down because a removal shifts only later values, which have
  // already been tested. Stopping at 1 also keeps the unsigned counter from wrapping below 0.
  for (uint32_t i = indices.Nombre; i >= 1; --i)
    if (!ContientIndice(autre, indices.Bloc[i - 1])) SupprimerIndiceA(indices, i);
  return indices.Nombre > 0;
}

void RetirerIndicesCommuns(TypeIndices& premier, TypeIndices& second) {
  // The loop reads a copy because removals shift the values of the first record.
  TypeIndices copie = premier;
  for (uint32_t i = 0; i < copie.Nombre; ++i) {
    uint32_t v = copie.Bloc[i];
    if (ContientIndice(second, v)) {
      SupprimerIndice(premier, v);
      // When both arguments are the same record, the removal above has already served for both.
      if (&second != &premier) SupprimerIndice(second, v);
    }
  }
}

int32_t ComparerIndices(const TypeIndices& indices, const TypeIndices& autre) noexcept {
  // The count outranks the values: a record holding only 9 comes before one holding 1 and 2.
  // Capacities play no part.
  if (indices.Nombre != autre.Nombre) return indices.Nombre < autre.Nombre ? -1 : 1;
  for (uint32_t i = 0; i < indices.Nombre; ++i)
    if (indices.Bloc[i] != autre.Bloc[i]) return indices.Bloc[i] < autre.Bloc[i] ? -1 : 1;
  return 0;
}

void IndicesVersTableau(const TypeIndices& indices, TCardinalDynArray& tableau) {
  // Stops at the count, so the spare slots at the end of the block are not copied as values.
  tableau.assign(indices.Bloc.begin(), indices.Bloc.begin() + indices.Nombre);
}

void IndicesVersArrayOfNumero(const TypeIndices& indices, TArrayOfNumero& tableau) {
  tableau.Vider();
  for (uint32_t i = 0; i < indices.Nombre; ++i) tableau.Ajouter(indices.Bloc[i]);
}

}  // namespace vt
