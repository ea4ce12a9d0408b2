#pragma once
// Lists of article references: how the article tables pass sets of articles
// around. A list returned by a search is registered with the collector of
// temporary objects; a caller that keeps one takes it back.

#include <cstdint>
#include <functional>

#include "database/model/References.h"
#include "database/model/TypesModele.h"

namespace vt {

class TListeArticles : public TArrayOfReferenceArticle {
  VT_CLASSE(TListeArticles, TArrayOfReferenceArticle)
 public:
  using TArrayOfReferenceArticle::TArrayOfReferenceArticle;
  // An empty list (growth step 100), registered with the collector when
  // asked. Without duplicates, the list is kept sorted by table and row.
  static TListeArticles* Create(bool collecte, bool doublonsAutorises = true);
  void AvantDestruction() override;

  TypeEtatInstance Etat() const noexcept { return etat_; }
  void AjouterReference(int32_t ligne, TCustomTable* table) { Ajouter(TypeReferenceArticle{nullptr, ligne, table}); }

  // Calls action (table, row) for each element, from the position debut,
  // whose row is in use in a table that is not a table of transients, until
  // it answers true, which is the answer. Elements that name no such row, or
  // whose row the action deleted, leave the list.
  bool ParcourirLignes(const std::function<bool(TCustomTable*, int32_t)>& action, int32_t debut = 0);

 private:
  TypeEtatInstance etat_ = EI_Valide;
};

}  // namespace vt
