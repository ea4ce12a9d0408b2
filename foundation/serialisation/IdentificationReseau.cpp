/*
 * Generates random identifiers and keeps the map from identifier to local object. Enregistrer
 * creates the map on first use, Chercher looks in it and Finaliser frees it. An object's
 * identifier is its key, so it should change only while the object is out of the map, which is why
 * reading by reference unregisters first.
 */
#include "foundation/serialisation/IdentificationReseau.h"

#include <map>
#include <random>

namespace vt {

TGUID NouveauGuid() {
  // Each thread has its own generator, so drawing needs no lock; two 32-bit draws form the 64-bit
  // seed.
  thread_local std::mt19937_64 generateur{std::random_device{}() ^ (uint64_t(std::random_device{}()) << 32)};
  uint64_t a = generateur(), b = generateur();
  uint8_t octets[16];
  for (int i = 0; i < 8; ++i) {
    octets[i] = uint8_t(a >> (8 * i));
    octets[8 + i] = uint8_t(b >> (8 * i));
  }
  TGUID g = TGUID::DepuisOctets(octets);
  // Sets the version nibble to 4, so 0xABCD becomes 0x4BCD; the next line sets the variant bits,
  // so 0xFF becomes 0xBF.
  g.D3 = uint16_t((g.D3 & 0x0FFF) | 0x4000);
  g.D4[0] = uint8_t((g.D4[0] & 0x3F) | 0x80);
  return g;
}

namespace {
struct GuidAvant {
  bool operator()(const TGUID& a, const TGUID& b) const { return ComparerGuid(a, b) < 0; }
};
// The map does not own its objects: erasing an entry or deleting the map destroys none of them.
std::map<TGUID, TObject*, GuidAvant>* registre = nullptr;

// Objects are tested without a query: a query could free an object that
// nothing references yet.
IIdentiteReseau* Identite(TObject* objet) { return dynamic_cast<IIdentiteReseau*>(objet); }
}  // namespace

TObject* TGestionnaireIdentificationReseau::Chercher(const TGUID& identifiant) {
  if (!registre) return nullptr;
  auto it = registre->find(identifiant);
  return it == registre->end() ? nullptr : it->second;
}

bool TGestionnaireIdentificationReseau::Enregistrer(TObject* objet) {
  IIdentiteReseau* identite = Identite(objet);
  if (!identite) return false;
  if (!registre) {
    registre = new std::map<TGUID, TObject*, GuidAvant>();
    TClasseNonInstanciable::EnregistrerFinalisation(ReferenceClasse());
  }
  TGUID g;
  identite->Identifiant(g);
  if (g.EstNul()) {
    g = NouveauGuid();
    identite->DefinirIdentifiant(g);
  }
  (*registre)[g] = objet;
  return true;
}

bool TGestionnaireIdentificationReseau::Desenregistrer(TObject* objet) {
  IIdentiteReseau* identite = Identite(objet);
  if (!identite) return false;
  TGUID g;
  identite->Identifiant(g);
  bool retire = false;
  if (registre) {
    auto it = registre->find(g);
    // Another object may have since been stored under the same identifier; its entry must stay.
    if (it != registre->end() && it->second == objet) {
      registre->erase(it);
      retire = true;
    }
  }
  identite->DefinirIdentifiant(GUID_NUL);
  return retire;
}

void TGestionnaireIdentificationReseau::Finaliser() {
  delete registre;
  registre = nullptr;
}

}  // namespace vt
