/*
 * Looks up a base's table by name and builds, on first request, a small SQL structure per data
 * name holding just a required IDENT field.
 */
#include "data/ressources/Curseurs.h"

#include <map>

#include "database/transactions/Possede.h"

namespace vt {

TNetXi* TableDeLaBase(TNetBase* base, std::string_view nom) {
  if (!base) return nullptr;
  for (int32_t i = 0; i < base->NombreTables(); ++i)
    if (TNetXi* t = base->Table(i); t && t->Nom() == nom) return t;
  return nullptr;
}

TStructureTable* StructureSQLReferencee(const std::string& nomDonnee) {
  // Owns the structures until the program ends; adding names leaves earlier returned pointers
  // valid.
  static std::map<std::string, TPossede<TStructureTable>> structures;
  auto& s = structures[nomDonnee];
  if (!s) {
    s.reset(Nouveau<TStructureTable>(FSSQL_Aucun));
    s->Nom = "VLT_" + nomDonnee;
    s->AjouterChamp(Nouveau<TStructureChampCardinal>("IDENT"))->NonNul = true;
  }
  return s.get();
}

}  // namespace vt
