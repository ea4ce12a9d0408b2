#pragma once
// Serialisation formats: which part of an object's content a formatter writes
// and reads. A format looks for one content interface on the object; an object
// without it is handled as TFSComplet handles it ("falls back"), and
// TFSComplet writes nothing for an object without IContenuSerialisable.
//
// Formats are class references: their operations are static members taking
// the format actually in use (soi), which they hand on to the content, so that
// a fall-back keeps the caller's format.

#include "foundation/serialisation/Formateur.h"

namespace vt {

class TCustomFormatSerialisation : public TObjetInterfacable {
  VT_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)
 public:
  using Metaclasse = TClasseFormatSerialisation;
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    void Ecrire(IInterface* objet, IFormatter* f) const override { T::Ecrire(objet, f, this); }
    void Lire(IInterface* objet, IFormatter* f) const override { T::Lire(objet, f, this); }
    void LireObjet(TObject*& objet, IFormatter* f) const override { T::LireObjet(objet, f, this); }
  };

  static void Ecrire(IInterface*, IFormatter*, TClasseFormat) {}
  static void Lire(IInterface*, IFormatter*, TClasseFormat) {}
  // Reads into the object held by the variable with the format's Lire.
  static void LireObjet(TObject*& objet, IFormatter* f, TClasseFormat soi);
};

// A format's class: its class reference and its two operations, then what it
// adds (a reading into the object held, for the network formats):
//   VT_FORMAT_SERIALISATION(TFSElements, TFSComplet);
#define VT_FORMAT_SERIALISATION(Nom, Parent, ...)                     \
  class Nom : public Parent {                                         \
    VT_CLASSE(Nom, Parent)                                            \
   public:                                                            \
    static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi); \
    static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);   \
    __VA_ARGS__                                                       \
  }
#define VT_FORMAT_LIRE_OBJET static void LireObjet(TObject*& objet, IFormatter* f, TClasseFormat soi);

// Through IContenuSerialisable; nothing for an object without it.
VT_FORMAT_SERIALISATION(TFSComplet, TCustomFormatSerialisation);

// Through IValeurSerialisable: a parameter as its value alone.
VT_FORMAT_SERIALISATION(TFSElements, TFSComplet);

VT_FORMAT_SERIALISATION(TFSModeRequete, TFSComplet);

VT_FORMAT_SERIALISATION(TFSModeReponse, TFSComplet);

// Writes the trace of service invocations; reading leaves object and stream alone.
class TFSTraceInfoInvocation : public TFSComplet {
  VT_CLASSE(TFSTraceInfoInvocation, TFSComplet)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface*, IFormatter*, TClasseFormat) {}
};

// A network object by its identity. Reading replaces the object the factory
// made by the object already registered under the identifier read; when none
// is, the new object stays and is registered under that identifier, standing
// for the remote one from then on.
VT_FORMAT_SERIALISATION(TFSObjetParReference, TFSComplet, VT_FORMAT_LIRE_OBJET);

// The identity, then the content of a network object.
VT_FORMAT_SERIALISATION(TFSContenuObjet, TFSObjetParReference, VT_FORMAT_LIRE_OBJET);

VT_FORMAT_SERIALISATION(TFSDeclarationObjet, TFSComplet);

// A format's class reference: ClasseFormat<TFSComplet>().
template <class F>
inline TClasseFormat ClasseFormat() noexcept {
  return &F::ReferenceClasse();
}

// Generated once, in Formats.cpp.
VT_CLASSE_EXTERNE(TCustomFormatSerialisation)
VT_CLASSE_EXTERNE(TFSComplet)
VT_CLASSE_EXTERNE(TFSElements)

}  // namespace vt
