#pragma once
// Access paths of derived fields: the steps that lead from an article to the
// articles whose values make the field's value, and their evaluation for one
// column.
//
// A step whose class the current article's class derives from goes forward:
// it follows the reference held by that column of the current row (a column
// that is not a reference keeps the current article). Any other step goes
// backward: it reaches the articles of the step's class whose reference
// column of that number points at the current article.
//
// The evaluation subscribes to the change event of each step's column in
// every table of the step's class, so that a change on the path marks the
// derived values as out of date.

#include <cstdint>
#include <vector>

#include "database/model/ListeArticles.h"
#include "database/model/References.h"
#include "foundation/services/ObjetEvent.h"

namespace vt {

// A path: its steps in order. Frees the filter of every step.
class TInfosAcces : public TArrayOfItemInfoAcces {
  VT_CLASSE(TInfosAcces, TArrayOfItemInfoAcces)
 public:
  using TArrayOfItemInfoAcces::TArrayOfItemInfoAcces;
  static TInfosAcces* Create();
  ~TInfosAcces() override;
  // Appends a step; the path takes the filter.
  void AjouterEtape(TClass classeArticle, int32_t numeroChamp, TCustomFiltreArticle* filtre = nullptr);
};

// The evaluation state of a path for one column.
class TInfosAccesPourChamp : public TObjetAbonne {
  VT_CLASSE(TInfosAccesPourChamp, TObjetAbonne)
 public:
  // The path belongs to the field's descriptor.
  explicit TInfosAccesPourChamp(TInfosAcces* chemin);
  ~TInfosAccesPourChamp() override;

  TInfosAcces* Chemin() const noexcept { return chemin_; }
  // A column on the path changed since the last evaluation, or the tables
  // of the article classes changed since the path was prepared.
  bool Invalide() const noexcept;
  // The references the last step reaches from the start article; a list
  // registered with the collector.
  TListeArticles* Evaluer(const TypeReferenceArticle& depart);

  // A change of a column on the path.
  bool Recevoir(TObject* emetteur, TypeEventId evenement, TObject* parametre) override;

  // A table that goes leaves every path's tables (its columns go with it).
  static void OublierTable(TCustomTable* table);

 private:
  void Preparer(TBase* base);
  void Desabonner();

  TInfosAcces* chemin_;
  TBase* base_ = nullptr;
  bool prepare_ = false;
  uint64_t generation_ = 0;
  // The tables of each step's class (and subclasses) in the base.
  std::vector<std::vector<TCustomTable*>> tables_;
  bool invalide_ = false;
};

// The visitor of one step: the references it reaches from each article of
// the current list.
class TTraitementInfosAcces : public TCustomTraiterArticle {
  VT_CLASSE(TTraitementInfosAcces, TCustomTraiterArticle)
 public:
  TTraitementInfosAcces(const TypeItemInfoAcces& etape, const std::vector<TCustomTable*>& tables,
                        TListeArticles* atteintes)
      : TCustomTraiterArticle(false), etape_(etape), tables_(tables), atteintes_(atteintes) {}
  bool Traiter(TListeArticles*) override;

 private:
  TypeItemInfoAcces etape_;
  const std::vector<TCustomTable*>& tables_;
  TListeArticles* atteintes_;
};

}  // namespace vt
