#pragma once
// TTableauIndices: a compact, serialisable array of unsigned 32-bit values
// (article numbers, rows, positions) addressed from 1. Mostly a sorted set of
// distinct values with binary search, insertion at the sorted place, union and
// intersection; also a plain list (appending, insertion at a position,
// concatenation), the operations that rely on order then trusting the caller.
//
// The storage grows by IncrementTaille slots and shrinks by one step when a
// removal leaves exactly one step free. Positions outside 1..Nombre are
// refused (Element answers 0).

#include <cstdint>
#include <vector>

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

class TTableauIndices : public TObjetSerialisable {
  VT_CLASSE(TTableauIndices, TObjetSerialisable)
 public:
  struct Metaclasse : TClasseObjetSerialisable {
    using TClasseObjetSerialisable::TClasseObjetSerialisable;
    // One factory, whose instances have the growth step 16.
    void EnregistrerInstanciateurs(IMetaInfo* meta) const override;
  };
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
  };

  // Empty, with that growth step; owned by whoever made it.
  explicit TTableauIndices(int32_t incrementTaille = 16) : TObjetSerialisable(false, false, nullptr), increment_(incrementTaille) {}

  int32_t Capacite() const noexcept { return int32_t(valeurs_.size()); }
  int32_t Nombre() const noexcept { return nombre_; }
  int32_t IncrementTaille() const noexcept { return increment_; }

  void Vider();
  uint32_t Element(int32_t position) const;
  // The position of v when present, else the first position whose value
  // exceeds v (Nombre + 1 when none).
  int32_t Position(uint32_t v) const;
  bool Chercher(uint32_t v, int32_t& position) const;
  // The first position holding v, from 1; position unchanged when absent.
  bool ChercherLineaire(uint32_t v, int32_t& position) const;
  // At the sorted place; false when v is already there.
  bool Ajouter(uint32_t v);
  bool AjouterFin(uint32_t v);
  // Beyond the count, the slots between are zero-filled. False for position 0
  // (or below).
  bool InsererA(uint32_t v, int32_t position);
  void SupprimerPosition(int32_t position);
  bool Supprimer(uint32_t v);
  // Keeps the first occurrence of each value, in their order.
  void EliminerDoublons();
  void Copier(const TTableauIndices& source);
  // Both sorted: merges source in.
  void Union(const TTableauIndices& source);
  void Concatener(const TTableauIndices& source);
  // Both sorted: a new array owned by the caller.
  TTableauIndices* Intersection(const TTableauIndices& source) const;
  TCardinalDynArray VersTableau() const;

  // The count, then each value; no serialisable prefix.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  // A growth step of 0 becomes 16; the capacity is the count rounded up to a
  // step. A count beyond the bytes left raises EReadError.
  void Lire(IFormatter* formateur, TClasseFormat format) override;

 private:
  int32_t Pas() const noexcept { return increment_ > 0 ? increment_ : 1; }
  // Grows by steps until the capacity holds n values.
  void Reserver(int64_t n);

  std::vector<uint32_t> valeurs_;  // the capacity's slots
  int32_t nombre_ = 0;
  int32_t increment_;
};

}  // namespace vt
