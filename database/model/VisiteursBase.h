#pragma once
// The visitors through which a base makes its default articles and writes
// its tables and articles out as XML.

#include <cstdint>

#include "database/model/ListeArticles.h"

namespace vt {

// The visited table makes its class's default articles.
class TCreerArticlesParDefaut : public TCustomTraiterInstance {
  VT_CLASSE(TCreerArticlesParDefaut, TCustomTraiterInstance)
 public:
  using TCustomTraiterInstance::TCustomTraiterInstance;
  bool Traiter(TObject* table) override;
};

// The visited table writes itself under the node.
class TSaveTableToXMLNode : public TCustomTraiterInstance {
  VT_CLASSE(TSaveTableToXMLNode, TCustomTraiterInstance)
 public:
  TSaveTableToXMLNode(pugi::xml_node noeud, int32_t mode, bool collecte = true)
      : TCustomTraiterInstance(collecte), noeud_(noeud), mode_(mode) {}
  bool Traiter(TObject* table) override;

 private:
  pugi::xml_node noeud_;
  int32_t mode_;
};

// The visited article writes itself under the node.
class TSaveArticleToXMLNode : public TCustomTraiterArticle {
  VT_CLASSE(TSaveArticleToXMLNode, TCustomTraiterArticle)
 public:
  TSaveArticleToXMLNode(pugi::xml_node noeud, int32_t mode, bool collecte = true)
      : TCustomTraiterArticle(collecte), noeud_(noeud), mode_(mode) {}
  bool Traiter(TListeArticles*) override;

 private:
  pugi::xml_node noeud_;
  int32_t mode_;
};

}  // namespace vt
