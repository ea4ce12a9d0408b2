#pragma once
// Bases of article tables and the XML export that bases, tables, indexes and
// articles share. A base is a named set of tables, at most one per article
// class; the referential records which table belongs to which base, so the
// base holds no list of its own. The tables built by the screens have no
// base.

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "database/model/TypesModele.h"
#include "foundation/serialisation/Serializable.h"

namespace vt {

class TCustomTable;
class TCustomTraiterInstance;
class TTable;

struct IXMLExportable : IInterface {
  VT_INTERFACE(IXMLExportable, "{1B27371E-5703-4E17-93EA-891D3BC3D737}")
  // Writes the object under parent: mode 0 the referential, 1 the schema, 2
  // the data. The element made, or an empty node when nothing was written.
  virtual pugi::xml_node EcrireXML(pugi::xml_node parent, int32_t mode) = 0;
};

class TBase : public TSerializable, public IXMLExportable {
  VT_CLASSE(TBase, TSerializable)
  VT_INTERFACES(IXMLExportable)
  VT_PROPRIETES(prop::String("Nom", 0), prop::Booleen("ReferencementInterne", 1))
 public:
  using TSerializable::TSerializable;
  // A base of that name.
  static TBase* Create(const std::string& nom, bool referencementInterne);
  // Every table of the base goes with it.
  void AvantDestruction() override;

  std::string Nom() { return GetString(0); }
  bool ReferencementInterne() { return GetBooleen(1); }
  TypeEtatInstance Etat() const noexcept { return etat_; }

  // The table class made for an article class: TTable here.
  virtual TClass ClasseTable(TClass classeArticle);
  virtual void PreparerTables() {}
  // A new table of ClasseTable for the class in this base, with its indexes.
  virtual TTable* CreerTable(TClass classeArticle);
  // The name and the flag of the other base; unless asked to keep them,
  // this base's tables go first.
  virtual void Assign(TBase* autre, bool garderTables);
  // Every table of the base makes its class's default articles.
  virtual void CreerArticlesParDefaut();

  // The tables of the class and its subclasses in this base.
  std::vector<TCustomTable*> TablesDeClasse(TClass classeArticle);
  // The visitor on each table of the base; its stop answer.
  bool ParcourirTables(TCustomTraiterInstance* visiteur);

  // Modes 1 and 2: a "base" element naming the class, holding its tables.
  // Mode 0: the referential restricted to this base, under the parent,
  // which is answered.
  pugi::xml_node EcrireXML(pugi::xml_node parent, int32_t mode) override;

 private:
  TypeEtatInstance etat_ = EI_Valide;
};

}  // namespace vt
