#pragma once
// What a timetable holds, in the order the product base makes it: the 58
// tables with where each was stored before the single file and the version
// that introduced it, the 50 services, and the 8 parameter sets. Each comes
// from a later layer, which registers its class or factory here under its
// name when it starts; the base makes only what is registered.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "foundation/services/Version.h"

namespace vt {

class TClasseNetXi;
class TNetBase;
class TParametresBase;
class TListeProxiesServicesInvocables;

struct TypeTableProduit {
  const char* nom;        // of the data object
  const char* extension;  // of its own file before version 7.0.0
  uint32_t version[4];    // that introduced the table; 0.0.0.0: every version reads it
  bool dansControle;      // always stored in the control file
};
extern const std::array<TypeTableProduit, 58> TablesProduit;

// The table class of a data object and the address of its handle variable
// (the table unit's current record, or the list that keeps it).
struct TypeClasseTable {
  const TClasseNetXi* classe = nullptr;
  void** adresseXi = nullptr;
};
void EnregistrerClasseTable(std::string_view nom, const TClasseNetXi& classe, void** adresseXi);
// Empty (nil class) when none is registered.
TypeClasseTable ClasseTableProduit(std::string_view nom);

// The proxy management first (made only when asked), then the services.
inline constexpr std::string_view ServiceGestionProxies = "TServiceGestionProxies";
extern const std::array<const char*, 50> ServicesProduit;
// Makes the service on the list and the base (it registers itself there).
using TFabriqueService = std::function<void(TListeProxiesServicesInvocables* proxies, TNetBase* base)>;
void EnregistrerFabriqueService(std::string_view classe, TFabriqueService fabrique);
TFabriqueService FabriqueService(std::string_view classe);

extern const std::array<const char*, 9> ParametresProduit;
// Makes the set on the base; the set is then kept by the base's dictionary.
// A set kept by its own owner (the sites list) answers nil.
using TFabriqueParametres = std::function<TParametresBase*(TNetBase* base)>;
void EnregistrerFabriqueParametres(std::string_view classe, TFabriqueParametres fabrique);
TFabriqueParametres FabriqueParametres(std::string_view classe);

// Forgets every registration (tests).
void OublierRegistresProduit();

}  // namespace vt
