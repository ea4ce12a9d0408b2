#pragma once
// TDictionnaireFlux: named byte streams carried as one serialisable value, so
// that a caller hands a set of documents to a service in a single parameter.
// The dictionary owns its streams; every value is a TStream (a TMemoryStream
// once read). Content goes through the association's own operations.
//
// Its content travels only through a binary formatter (IFormatterBinaire):
// the base part, the count of entries, then each key and its stream, in key
// order. Reading bounds the count by the bytes that remain and refuses a
// short stream with EReadError, leaving the dictionary empty.
//
// Only foundation types are used, so the object reader's fuzz target can
// build it on its own.

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/values/Association.h"

namespace vt {

class TStream;

class TDictionnaireFlux : public TObjetSerialisable {
  VT_CLASSE(TDictionnaireFlux, TObjetSerialisable)
 public:
  explicit TDictionnaireFlux(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr)
      : TObjetSerialisable(collecte, libererAZero, controleur) {}

  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  TAssociationStringObject& Association() noexcept { return association_; }
  // The stream under that name; nil when there is none.
  TStream* Flux(const std::string& nom) const;

 private:
  TAssociationStringObject association_{true};
};

}  // namespace vt
