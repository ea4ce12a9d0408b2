// Reads one object from arbitrary bytes with the binary formatters, then
// traces it, writes it back and sorts it when it is an array: none of this
// may crash, overflow or allocate beyond what the input holds.
//
// The first byte chooses: bit 0 the sized formatter, bit 1 LeverExceptions,
// bit 2 the elements format.
//
// Objects a stream puts in slots that do not own them are the caller's; the
// target takes them over and frees them, so that runs do not pile them up.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ClassesFuzz.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

using namespace vt;

namespace {

void PossederInterface(IInterface* i, std::vector<TObject*>& aLiberer);

// Makes every slot under the object own what it holds; objects that no slot
// can own go to aLiberer, freed after the object.
void Posseder(TObject* objet, std::vector<TObject*>& aLiberer) {
  if (!objet) return;
  if (auto* tableau = dynamic_cast<TCustomArray*>(objet)) {
    if (TObject* param = tableau->ParamComparaison()) {
      Posseder(param, aLiberer);
      aLiberer.push_back(param);
    }
    if (auto* objets = dynamic_cast<TArrayOfObject*>(tableau)) {
      objets->LibererElements = true;
      for (TObject* element : *objets) Posseder(element, aLiberer);
    }
    if (auto* interfaces = dynamic_cast<TArrayOfInterface*>(tableau))
      for (const auto& element : *interfaces) PossederInterface(element.get(), aLiberer);
  }
  if (auto* p = dynamic_cast<TParametreObject*>(objet)) {
    p->LibererValeur = true;
    Posseder(p->GetValeur(), aLiberer);
  }
  if (auto* p = dynamic_cast<TParametreInterface*>(objet)) PossederInterface(p->GetValeur().get(), aLiberer);
  if (auto* s = dynamic_cast<TSerializable*>(objet))
    for (TCustomParametre* p : s->Parametres()) Posseder(p, aLiberer);
}

// An object held by interface frees itself with its last reference.
void PossederInterface(IInterface* i, std::vector<TObject*>& aLiberer) {
  TObject* objet = ObjetInterface(i);
  if (!objet) return;
  Posseder(objet, aLiberer);
  if (auto* compte = dynamic_cast<TObjetInterfacable*>(objet)) compte->DefinirLibererAZero(true);
  else aLiberer.push_back(objet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const bool pret = fuzz::EnregistrerClasses();
  (void)pret;
  if (taille < 1) return 0;
  const uint8_t mode = donnees[0];
  auto* flux = new TMemoryStream(std::string(reinterpret_cast<const char*>(donnees) + 1, taille - 1));
  TBinaryFormatter* f = (mode & 1) ? Nouveau<TBinaryFormatterWithSize>(flux, nullptr, true)
                                   : Nouveau<TBinaryFormatter>(flux, nullptr, true);
  f->LeverExceptions = (mode & 2) != 0;
  TClasseFormat format = (mode & 4) ? ClasseFormat<TFSElements>() : ClasseFormat<TFSComplet>();
  try {
    if (TObject* objet = f->LireObjet(format)) {
      TCustomTraceur traceur;
      if (auto* tracable = dynamic_cast<ITracable*>(objet)) tracable->Tracer(0, &traceur);
      auto* ecrivain = Nouveau<TBinaryFormatterWithSize>();
      ecrivain->EcrireInstance(objet, format);
      Detruire(ecrivain);
      if (auto* tableau = dynamic_cast<TCustomArray*>(objet)) {
        tableau->Retrier();
        tableau->ContientDoublons(0, nullptr);
      }
      std::vector<TObject*> aLiberer;
      Posseder(objet, aLiberer);
      Detruire(objet);
      for (TObject* o : aLiberer) Detruire(o);
    }
  } catch (const Exception&) {
  }
  Detruire(f);
  return 0;
}
