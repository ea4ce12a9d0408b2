#pragma once
// Identity of network objects: an object that stands for the same object on
// both sides of a connection carries a 16-byte identifier, and the manager
// finds the local object registered under an identifier read from a stream.
//
// Only what the serialisation formats call lives here; the network objects,
// orders and proxies themselves belong to the remote invocation layer.

#include "foundation/object/Guid.h"
#include "foundation/object/ObjetInterfacable.h"

namespace vt {

struct IIdentiteReseau : IInterface {
  VT_INTERFACE(IIdentiteReseau, "{ACD3522B-93E2-47D4-8BCB-BB7F0700DB82}")
  virtual void Identifiant(TGUID& identifiant) = 0;
  virtual void DefinirIdentifiant(const TGUID& identifiant) = 0;
};

// A new random identifier (version 4).
TGUID NouveauGuid();

class TGestionnaireIdentificationReseau : public TClasseFinalisable {
  VT_CLASSE(TGestionnaireIdentificationReseau, TClasseFinalisable)
 public:
  // The object registered under the identifier, or nil.
  static TObject* Chercher(const TGUID& identifiant);
  // An object whose identifier is null first receives a new one; the object is
  // then stored under its identifier. False for an object without
  // IIdentiteReseau.
  static bool Enregistrer(TObject* objet);
  // Removes the entry when it is this object's (answering true); the object's
  // identifier becomes null in every case. False for an object without
  // IIdentiteReseau.
  static bool Desenregistrer(TObject* objet);
  static void Finaliser();
};

}  // namespace vt
