// The module and cursus figures the row index reads from the tables:
// durations and the list filter on hidden subjects from the contributions,
// the extraction mark from the element's own record, its rubrics from the
// families.

#include <algorithm>
#include <limits>

#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "database/xi/Xi.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/logic/LogiqueRubriques.h"

namespace vt {

namespace {

// The contributions a module, or a cursus itself, makes; true stops.
bool ParcourirApports(TypeListeElements liste, uint32_t element, const std::function<bool(const TypeApportMatiereXi&)>& f) {
  if (!XiApportMatiere) return false;
  return ParcourirApportsDeLElement(element, liste == TypeListeElements::Modules ? GA_ApportModule : GA_ApportCursus,
                                    [&] { return f(ApportMatiereCourant()); });
}

bool ApportsSurMatiereMasquee(TypeListeElements liste, uint32_t element) {
  return ParcourirApports(liste, element, [](const TypeApportMatiereXi& a) { return !MatiereVisible(a.Matiere); });
}

std::vector<uint32_t> ModulesDuCursus(uint32_t cursus) {
  TCardinalDynArray modules;
  ListerModulesDuCursus(cursus, modules);
  return std::vector<uint32_t>(modules.begin(), modules.end());
}

}  // namespace

int32_t DureeElementDesApports(TypeListeElements liste, uint32_t element) {
  // Contributions are kept in hundredths of an hour; a sum past the record's
  // 32 bits stays at its bound rather than turning negative.
  int64_t total = 0;
  const auto ajouter = [&](TypeListeElements l, uint32_t e) {
    ParcourirApports(l, e, [&](const TypeApportMatiereXi& a) {
      total += a.Apport;
      return false;
    });
  };
  ajouter(liste, element);
  if (liste == TypeListeElements::Cursus)
    for (uint32_t module : ModulesDuCursus(element)) ajouter(TypeListeElements::Modules, module);
  return int32_t(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool ElementFiltreParSesApports(TypeListeElements liste, uint32_t element) {
  if (ApportsSurMatiereMasquee(liste, element)) return true;
  if (liste == TypeListeElements::Modules) return false;
  const std::vector<uint32_t> modules = ModulesDuCursus(element);
  return std::any_of(modules.begin(), modules.end(),
                     [](uint32_t m) { return ApportsSurMatiereMasquee(TypeListeElements::Modules, m); });
}

bool ElementExtraitDansSaTable(TypeListeElements liste, uint32_t element) {
  if (liste == TypeListeElements::Modules) {
    TypeModuleXi m{};
    return XiModule && XiLireDans(XiModule, element, &m) && m.Selection != 0;
  }
  TypeCursusXi c{};
  return XiCursus && XiLireDans(XiCursus, element, &c) && c.coche != 0;
}

std::string SousFamillesElementDansSaTable(TypeListeElements liste, uint32_t element) {
  // The rubrics are read on the table's current element. No other family
  // choice is kept for these lists yet: the first family of the kind.
  void* table = liste == TypeListeElements::Modules ? XiModule : XiCursus;
  if (!table) return {};
  TPositionXi position(table);
  if (!XiLire(table, element)) return {};
  std::string texte;
  LibelleSousFamilles(1, liste == TypeListeElements::Modules ? GF_Modules : GF_Cursus, false, texte);
  return texte;
}

}  // namespace vt
