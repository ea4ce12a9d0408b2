#pragma once
// The catalogue of article classes: for each class, the published fields it
// adds to its parent's, its tables, and the reference columns that point at
// it. Tables and reference columns register themselves; the rest of the
// article tables ask it for the full field list of a class and for the
// articles that reference a given article.

#include <cstdint>

#include "database/model/References.h"

namespace vt {

class TChampReference;
class TInfosAcces;
class TListeArticles;
class TListeChampsPublies;

class TReferentiel : public TClasseFinalisable {
  VT_CLASSE(TReferentiel, TClasseFinalisable)
 public:
  // Registers the class, after the classes its reference fields name and
  // after its parent class; true.
  static bool ClasseEnregistree(TClass classeArticle);
  // A new list, not owning, of every field descriptor of the class,
  // inherited ones first; empty for a class never registered.
  static TListeChampsPublies* ListeChampsPublies(TClass classeArticle);
  // The access path of a field; nil for a stored field or a number beyond
  // the fields.
  static TInfosAcces* CheminDuChamp(TClass classeArticle, int32_t numero);

  static void EnregistrerTable(TCustomTable* table);
  static void RetirerTable(TCustomTable* table);
  static void EnregistrerReferencant(TChampReference* colonne, TClass classeReferencee);
  static void RetirerReferencant(TChampReference* colonne, TClass classeReferencee);

  // The articles whose reference columns point at the referenced article,
  // through the filter: the columns registered under the article's class,
  // then under each ancestor, in registration order, each giving its rows in
  // increasing order. A base given skips the columns of its other tables.
  // A list registered with the collector.
  static TListeArticles* Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                      bool doublonsAutorises, TBase* base);
  static TListeArticles* ReferencantsArticle(TArticle* article, TCustomFiltreArticle* filtre, bool doublonsAutorises,
                                             TBase* base);

  static void Finaliser();
};

}  // namespace vt
