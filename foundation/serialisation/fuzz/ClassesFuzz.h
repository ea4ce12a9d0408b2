/*
 * Prepares the class registry for the fuzz targets, so that a reader can make objects from the
 * class names it meets in a stream. EnregistrerClasses completes the meta-information of a fixed
 * set of classes and must run before the first read. The set includes a test class that brings the
 * property kinds together in one object.
 */
#pragma once
// The classes a stream may name in the fuzz targets: every serialisable class
// of the foundation, the stream dictionary, and one TSerializable holding a
// property of each kind.

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serializable.h"
#include "foundation/values/TableauDomaines.h"
#include "foundation/values/TableauIndices.h"
#include "foundation/values/Tableaux.h"
#include "services/impl/DictionnaireFlux.h"

namespace vt::fuzz {

class TToutesProprietes : public TSerializable {
  // Indexes run from 0 to 10 without a gap, so each property's position equals its index. "Enfant"
  // has the class's own type, which lets objects nest and makes the class refer to itself while
  // its factories are being declared.
  VT_CLASSE(TToutesProprietes, TSerializable)
  VT_PROPRIETES(prop::String("Texte", 0), prop::Integer("Entier", 1), prop::Cardinal("Cardinal", 2),
                prop::Booleen("Booleen", 3), prop::Real("Reel", 4), prop::Single("Simple", 5),
                prop::DateTime("Date", 6), prop::Int64("Grand", 7), prop::WideString("Large", 8),
                prop::Objet<TArrayOfObject>("Objets", 9), prop::Objet<TToutesProprietes>("Enfant", 10))
 public:
  using TSerializable::TSerializable;
};

inline bool EnregistrerClasses() {
  // The call is virtual: for TToutesProprietes it reaches the TClasseSerializable version, which
  // also builds the parameter factories. A class added here must convert to
  // TClasseObjetSerialisable.
  for (const TClasseObjetSerialisable* c : std::initializer_list<const TClasseObjetSerialisable*>{
           &TArrayOfObject::ReferenceClasse(), &TArrayOfInterface::ReferenceClasse(),
           &TArrayOfString::ReferenceClasse(), &TArrayOfClass::ReferenceClasse(),
           &TArrayOfInteger::ReferenceClasse(), &TArrayOfDateTime::ReferenceClasse(),
           &TArrayOfCardinal::ReferenceClasse(), &TArrayOfNumero::ReferenceClasse(),
           &TArrayOfDomaine::ReferenceClasse(), &TParametreDomaine::ReferenceClasse(),
           &TParametreObject::ReferenceClasse(), &TParametreBooleen::ReferenceClasse(),
           &TParametreCardinal::ReferenceClasse(), &TParametreInt64::ReferenceClasse(),
           &TParametreInteger::ReferenceClasse(), &TParametreReal::ReferenceClasse(),
           &TParametreSingle::ReferenceClasse(), &TParametreString::ReferenceClasse(),
           &TParametreDateTime::ReferenceClasse(), &TParametreWideString::ReferenceClasse(),
           &TParametreInterface::ReferenceClasse(), &TParametreClass::ReferenceClasse(),
           &TTableauIndices::ReferenceClasse(), &TToutesProprietes::ReferenceClasse(),
           &TDictionnaireFlux::ReferenceClasse()})
    c->CompleterMetaInfo();
  EExceptionSerialisable::ReferenceClasse().CompleterMetaInfo();
  // The constant result lets a caller initialise a static local with this call, so that
  // registration runs once and not for every input.
  return true;
}

}  // namespace vt::fuzz
