#pragma once
// Tables of transient copies. Code that reads or edits an article usually
// works on a transient copy: an article whose values live in the table of
// transients of its class and which remembers the row it was copied from,
// its origin. Writing the copy back changes the origin; deleting the copy
// deletes the origin; recycling the copy hands its row out again. Every
// collector pass empties the table: a copy serves within one operation.

#include "database/model/ChampsObjets.h"
#include "database/model/Table.h"

namespace vt {

VT_TEXTE(TablesTransitoires_RS_PasDArticleOriginal, "TableDeTransitoires : Pas d'article original")
VT_TEXTE(TablesTransitoires_RS_PasDeChampOriginal, "TableDeTransitoires : Pas de champ original")
VT_TEXTE(TablesTransitoires_RS_CollecteValides, "Attention : Collecte d'instances valides : Classe article = ")

inline constexpr int32_t ErreurPasDeChampOriginal = -9;
inline constexpr int32_t ErreurPasDArticleOriginal = -10;

class TTableDeTransitoires : public TCustomTable {
  VT_CLASSE(TTableDeTransitoires, TCustomTable)
 public:
  // No base.
  explicit TTableDeTransitoires(TClass classeArticle);
  ~TTableDeTransitoires() override;
  void ApresConstruction() override;

  // Per row, the reference of the article copied there, or null.
  TChampReference* ColonneOrigine() const noexcept { return origine_; }
  // Per row, whether its copy was released.
  TChampBooleen* ColonneARecycler() const noexcept { return aRecycler_; }
  // The origin column when the class has no published field.
  TCustomChamp* PremiereColonne() const override {
    TCustomChamp* premiere = TCustomTable::PremiereColonne();
    return premiere ? premiere : origine_;
  }

  // Empties the table; a copy still in use is reported to the tracer.
  using TCustomTable::Collecter;
  void Collecter() override;
  int32_t AjouterLigne() override;
  void RetirerLigne(int32_t position, int32_t ligne) override;
  // The origin of the row.
  TypeReferenceArticle Reference(int32_t ligne) override;
  // As Modifier; the row then takes the source's origin (a transient
  // source's, or the source's own row).
  bool Affecter(TArticle* article, int32_t ligne) override;
  // Writes the article into the origin of the row (numero - 1).
  bool ModifierNumero(int32_t numero, TArticle* article) override;
  // Deletes the origin of the article's row; nothing to do without one.
  bool Supprimer(TArticle* article) override;
  std::string TexteErreur() override;
  bool EstTableDeTransitoires() override { return true; }

  // A copy of the article of that number in the table, or a blank copy
  // (no table, MaxInt); a released row is handed out first.
  TArticle* CreerTransitoire(TCustomTable* table, int32_t numero) override;
  // The copy's values are emptied and its row waits to be handed out again;
  // the article object stays.
  void Recycler(TArticle* article) override;
  // The row's origin becomes (ligneOrigine, tableOrigine), with its values
  // when asked.
  void FixerOrigine(int32_t ligneOrigine, TCustomTable* tableOrigine, bool copier, int32_t ligne) override;
  // Every copy of that article loses its origin.
  void OublierOrigine(int32_t ligne, TCustomTable* table);

 private:
  TChampReference* origine_ = nullptr;  // owned
  TChampBooleen* aRecycler_ = nullptr;  // owned
};

// The tables of transients, one per article class, made on first request
// and freed at the end of the program.
class TGestionnaireTablesTransitoires : public TClasseFinalisable {
  VT_CLASSE(TGestionnaireTablesTransitoires, TClasseFinalisable)
 public:
  // The table of the class, made when missing unless creer is false.
  static TTableDeTransitoires* TableDeTransitoires(TClass classeArticle, bool creer = true);
  static void Oublier(TClass classeArticle);
  static void Finaliser();
};

}  // namespace vt
