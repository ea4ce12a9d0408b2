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

// Through IContenuSerialisable; nothing for an object without it.
class TFSComplet : public TCustomFormatSerialisation {
  VT_CLASSE(TFSComplet, TCustomFormatSerialisation)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);
};

// Through IValeurSerialisable: a parameter as its value alone.
class TFSElements : public TFSComplet {
  VT_CLASSE(TFSElements, TFSComplet)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);
};

class TFSModeRequete : public TFSComplet {
  VT_CLASSE(TFSModeRequete, TFSComplet)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);
};

class TFSModeReponse : public TFSComplet {
  VT_CLASSE(TFSModeReponse, TFSComplet)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);
};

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
class TFSObjetParReference : public TFSComplet {
  VT_CLASSE(TFSObjetParReference, TFSComplet)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void LireObjet(TObject*& objet, IFormatter* f, TClasseFormat soi);
};

// The identity, then the content of a network object.
class TFSContenuObjet : public TFSObjetParReference {
  VT_CLASSE(TFSContenuObjet, TFSObjetParReference)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void LireObjet(TObject*& objet, IFormatter* f, TClasseFormat soi);
};

class TFSDeclarationObjet : public TFSComplet {
  VT_CLASSE(TFSDeclarationObjet, TFSComplet)
 public:
  static void Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi);
  static void Lire(IInterface* objet, IFormatter* f, TClasseFormat soi);
};

// A format's class reference: ClasseFormat<TFSComplet>().
template <class F>
inline TClasseFormat ClasseFormat() noexcept {
  return &F::ReferenceClasse();
}

}  // namespace vt
