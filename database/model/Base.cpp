/*
 * Implements a base as a thin object holding a name and a flag; whatever concerns its tables is
 * asked of TReferentiel with the base itself as the filter. Work on each table goes through
 * ParcourirTables, and the visitors at the end supply the action for default articles and for XML
 * export.
 */
#include "database/model/Base.h"

#include "database/model/Article.h"
#include "database/model/Referentiel.h"
#include "database/model/TableAvecIndex.h"
#include "database/model/VisiteursBase.h"

namespace vt {

// ---- TBase --------------------------------------------------------------------------------

TBase* TBase::Create(const std::string& nom, bool referencementInterne) {
  auto* base = Nouveau<TBase>();
  base->SetBooleen(1, referencementInterne);
  base->SetString(0, nom);
  return base;
}

void TBase::AvantDestruction() {
  etat_ = EI_Detruite;
  // The referential finds the tables by this pointer, so they go while the base still exists.
  TReferentiel::SupprimerTablesDeBase(this);
  TSerializable::AvantDestruction();
}

TClass TBase::ClasseTable(TClass) { return &TTable::ReferenceClasse(); }

TTable* TBase::CreerTable(TClass classeArticle) {
  TClass classe = ClasseTable(classeArticle);
  // ClasseTable can be overridden, so its answer is checked: the cast to TClasseTable below holds
  // only for TTable and its descendants.
  if (!classe || !classe->HeriteDe(&TTable::ReferenceClasse())) return nullptr;
  return static_cast<const TClasseTable&>(*classe).CreerTable(classeArticle, this, true);
}

void TBase::Assign(TBase* autre, bool garderTables) {
  // Assigning a base to itself must stop here, otherwise its own tables would be removed before
  // being copied.
  if (!autre || autre == this) return;
  SetString(0, autre->Nom());
  SetBooleen(1, autre->ReferencementInterne());
  if (!garderTables) TReferentiel::SupprimerTablesDeBase(this);
  TReferentiel::CopierBase(autre, this);
}

void TBase::CreerArticlesParDefaut() {
  TCreerArticlesParDefaut creer(false);
  ParcourirTables(&creer);
}

std::vector<TCustomTable*> TBase::TablesDeClasse(TClass classeArticle) {
  return TReferentiel::TablesDeClasse(classeArticle, this);
}

bool TBase::ParcourirTables(TCustomTraiterInstance* visiteur) { return TReferentiel::ParcourirTables(visiteur, this); }

pugi::xml_node TBase::EcrireXML(pugi::xml_node parent, int32_t mode) {
  if (mode == 0) {
    TReferentiel::EcrireXML(parent, {PR_Referentiel}, this);
    return parent;
  }
  if (mode != 1 && mode != 2) return {};
  pugi::xml_node noeud = parent.append_child("base");
  noeud.append_attribute("classe") = ClassName().c_str();
  TSaveTableToXMLNode ecrire(noeud, mode, false);
  ParcourirTables(&ecrire);
  return noeud;
}

// ---- Visitors ----------------------------------------------------------------------------------

bool TCreerArticlesParDefaut::Traiter(TObject* table) {
  if (auto* t = dynamic_cast<TTable*>(table)) t->CreerArticlesParDefaut();
  // True would stop the walk; false lets it reach the next table.
  return false;
}

bool TSaveTableToXMLNode::Traiter(TObject* table) {
  if (auto* t = dynamic_cast<TCustomTable*>(table)) t->EcrireXML(noeud_, mode_);
  return false;
}

bool TSaveArticleToXMLNode::Traiter(TListeArticles*) {
  if (TArticle* article = Article()) article->EcrireXML(noeud_, mode_);
  return false;
}

}  // namespace vt
