#pragma once
// The columns that hold objects. A field whose type is an article class
// becomes a reference column: it stores an article reference per row, keeps
// the rows that reference an article easy to find, enforces the field's null
// rule and carries its deletion rule, which decides what happens to the
// referencing articles when the referenced article is deleted. A field of any
// other class becomes an object column. Every table caches one article object
// per row in its articles column.
//
// The article filters that apply the deletion rules while the referencing
// articles are listed live here too.

#include <cstdint>
#include <string>

#include "database/model/Champ.h"

namespace vt {

class TArticle;
class TChampReference;

// Deletion rules of a reference column, applied to the articles that
// reference, through it, an article being deleted.
inline constexpr uint8_t RegleCascade = 0;       // deleted with it
inline constexpr uint8_t RegleInterdiction = 1;  // the deletion is refused
inline constexpr uint8_t RegleRemplacement = 2;  // the reference becomes the default article, or null

// The index a reference column keeps on its own values. An index object of
// the table's making implements it; the column owns and frees it.
struct IIndexReferences : IInterface {
  VT_INTERFACE(IIndexReferences, "{3F6A2D58-9C41-4E7B-B0D2-5A8E17C4F396}")
  // Takes the row out for good.
  virtual void RetirerLigne(int32_t ligne) = 0;
  // Puts the row at its place now; false when the index refuses it.
  virtual bool InsererLigne(int32_t ligne) = 0;
  virtual void ViderIndex() = 0;
  // The rows whose value equals the reference, in increasing row order.
  virtual std::vector<int32_t> LignesDeValeur(const TypeReferenceArticle& reference) = 0;
};

// Decides which referencing rows a listing keeps. Its reference is the row
// being examined.
class TCustomFiltreArticle : public TArticleEtReference {
  VT_CLASSE(TCustomFiltreArticle, TArticleEtReference)
 public:
  explicit TCustomFiltreArticle(bool collecte = true) : TArticleEtReference(collecte) {}
  // Skip the reference columns of the tables of transients.
  bool IgnorerTransitoires = false;
  virtual bool Accepte(TCustomChamp*) { return true; }
};

// The deletion test: cascading columns list their referencing rows; a
// forbidding column lists them and raises the refusal.
class TFiltreSuppressionReferencant : public TCustomFiltreArticle {
  VT_CLASSE(TFiltreSuppressionReferencant, TCustomFiltreArticle)
 public:
  explicit TFiltreSuppressionReferencant(bool collecte = true) : TCustomFiltreArticle(collecte) {
    IgnorerTransitoires = true;
  }
  bool SuppressionInterdite = false;
  bool Accepte(TCustomChamp* colonne) override;
};

// The deletion: cascading columns list their referencing rows; replacing
// columns rewrite the reference at once and list nothing.
class TFiltreDestructionReferencant : public TCustomFiltreArticle {
  VT_CLASSE(TFiltreDestructionReferencant, TCustomFiltreArticle)
 public:
  explicit TFiltreDestructionReferencant(bool collecte = true) : TCustomFiltreArticle(collecte) {
    IgnorerTransitoires = true;
  }
  bool Accepte(TCustomChamp* colonne) override;
};

using _CHAMP_Object = _CHAMP_CLASS_<TMethodesObject, TArrayOfObject, TParametreObject, "_CHAMP_Object">;
using _CHAMP_ReferenceArticle = _CHAMP_CLASS_<TMethodesReferenceArticle, TArrayOfReferenceArticle,
                                              TParametreReferenceArticle, "_CHAMP_ReferenceArticle">;

// Objects that the column does not free, unless it is derived: a derived
// column owns the lists or arrays it caches.
class TChampObject : public _CHAMP_Object {
  VT_CLASSE(TChampObject, _CHAMP_Object)
 public:
  TChampObject(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
               TCustomTable* table)
      : TChampObject(nom, possedeValeurs, numerotation, table, true) {}

  // A temporary object that the column will own is taken from the collector.
  bool SetValeur(int32_t ligne, TObject* objet) override;
  // An empty list gives nil; a list that ends on a reference column is its
  // own value (taken from the collector); otherwise a new array of the
  // values of the last column, in list order.
  TObject* ValeurDepuisListe(TListeArticles* liste, int32_t numeroChamp) override;

 protected:
  TChampObject(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
               TCustomTable* table, bool derivable);
};

class TChampReference : public _CHAMP_ReferenceArticle {
  VT_CLASSE(TChampReference, _CHAMP_ReferenceArticle)
 public:
  // A generic reference column: no referenced class, no index, null refused,
  // cascading, unknown to the referential.
  TChampReference(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                  TCustomTable* table);
  // The column of a reference field, registered under the referenced class.
  TChampReference(const std::string& nom, bool avecIndex, uint8_t regleSuppression, bool nullAutorise,
                  TClass classeReferencee, TGestionnaireIndicesExternes* numerotation, TCustomTable* table);
  ~TChampReference() override;

  TClass ClasseReferencee() const noexcept { return classeReferencee_; }
  bool NullAutorise() const noexcept { return nullAutorise_; }
  uint8_t RegleSuppression() const noexcept { return regleSuppression_; }
  IIndexReferences* Index() const noexcept { return index_; }

  bool EstReference() const override { return true; }
  TypeReferenceArticle LireReference(int32_t ligne) override { return GetValeur(ligne); }
  // Stored whatever the null rule says; false when the rule refuses the
  // value, the row then staying out of the index.
  bool SetValeur(int32_t ligne, TypeReferenceArticle reference) override;
  void AvantModification(int32_t ligne, bool definitif) override;
  bool ApresModification(int32_t ligne) override;
  // The other column's values; the index is made again over them.
  void Assign(TCustomChamp* autre) override;
  void Vider() override;

  // The reference (row, table), made null as a whole when either part is.
  bool EcrireReference(int32_t ligne, int32_t ligneReferencee, TCustomTable* table);
  // The article's own row and table, or the null reference without article.
  bool EcrireArticle(int32_t ligne, TArticle* article);
  bool RespecteRegleNulle(const TypeReferenceArticle& reference);
  // Every row holding the reference gets the null reference; true when one did.
  bool AnnulerReferences(const TypeReferenceArticle& reference);
  // The rows holding the reference that the filter (by default a plain one)
  // accepts, in increasing row order; a list registered with the collector.
  TListeArticles* Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre);

 private:
  // The rows holding the reference, in increasing row order.
  std::vector<int32_t> LignesDeValeur(const TypeReferenceArticle& reference);

  TClass classeReferencee_ = nullptr;
  bool nullAutorise_ = false;
  uint8_t regleSuppression_ = RegleCascade;
  IIndexReferences* index_ = nullptr;  // owned
  bool enregistre_ = false;
};

// Caches the article object of each row, made on first request and freed at
// the table's collector pass.
class TChampArticle : public TChampObject {
  VT_CLASSE(TChampArticle, TChampObject)
 public:
  TChampArticle(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                TCustomTable* table);
  ~TChampArticle() override;

  // The same object for a row until the next Compacter; nil for a row not
  // in use.
  TObject* GetValeur(int32_t ligne) override;
  void Assign(TCustomChamp* autre) override;
  // Every cached article object is freed.
  void Compacter() override;

 private:
  TArrayOfObject* crees_;  // not owning
};

}  // namespace vt
