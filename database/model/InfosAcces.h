#pragma once
// Access paths of derived fields: the steps that lead from an article to the
// articles whose values make the field's value, and their evaluation for one
// column.
//
// A step whose class the current article's class derives from follows the
// reference held by that column of the current row (a column that is not a
// reference keeps the current article). Steps that go backwards, from an
// article to the articles that reference it, reach nothing yet. Any change
// of a column value counts as a change on every path, so a derived value is
// computed again after any change.

#include <cstdint>

#include "database/model/References.h"
#include "foundation/services/ObjetEvent.h"

namespace vt {

class TListeArticles;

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
  explicit TInfosAccesPourChamp(TInfosAcces* chemin) : TObjetAbonne(nullptr, false), chemin_(chemin) {}

  TInfosAcces* Chemin() const noexcept { return chemin_; }
  // A column on the path changed since the last evaluation.
  bool Invalide() const noexcept;
  // The references the last step reaches from the start article; a list
  // registered with the collector.
  TListeArticles* Evaluer(const TypeReferenceArticle& depart);

  // Columns tell every change here.
  static void NoterChangement() noexcept;

 private:
  TInfosAcces* chemin_;
  uint64_t generationEvaluee_ = 0;
};

}  // namespace vt
