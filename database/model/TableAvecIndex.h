#pragma once
// The concrete article table: a table that owns indexes and keeps them
// consistent while articles are created, modified and deleted. Duplicate
// keys are refused before a change is written, deletions cascade to the
// referencing articles, and the searches and ordered walks of the screens'
// display models go through the indexes.
//
// "Index0", declared first, has no key: it lists the rows in row order.
// Indexes declared at construction (by the table class and the article
// class) are fixed; those declared later are extra indexes.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/model/Index.h"
#include "database/model/Table.h"

namespace vt {

VT_TEXTE(TableAvecIndex_RS_Doublon, "Création d'un doublon")
VT_TEXTE(TableAvecIndex_RS_ErreurIndexation, "Erreur sur indexation")
VT_TEXTE(TableAvecIndex_RS_IndexInexistant, "Index non existant")

inline constexpr int32_t ErreurDoublon = -2;
inline constexpr int32_t ErreurIndexation = -3;
inline constexpr int32_t ErreurIndexInexistant = -4;

class TCustomTraiterArticle;
class TTable;

// The class operations of indexed tables.
class TClasseTable : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The virtual constructor of tables.
  virtual TTable* CreerTable(TClass classeArticle, TBase* base, bool declarerIndex) const = 0;
};

class TTable : public TCustomTable {
  VT_CLASSE(TTable, TCustomTable)
 public:
  using Metaclasse = TClasseTable;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
    TTable* CreerTable(TClass classeArticle, TBase* base, bool declarerIndex) const override {
      if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TClass, TBase*, bool>)
        return Nouveau<T>(classeArticle, base, declarerIndex);
      else return nullptr;
    }
  };

  // The events the table publishes, with their argument: the source article
  // before and after a change, the article before a deletion, nothing after.
  static const TypeEventId EvenementAvantModification;
  static const TypeEventId EvenementApresModification;
  static const TypeEventId EvenementAvantSuppression;
  static const TypeEventId EvenementApresSuppression;

  // With the declarations, "Index0", then the table class's indexes, then
  // the article class's.
  explicit TTable(TClass classeArticle, TBase* base = nullptr, bool declarerIndex = true);
  ~TTable() override;
  void ApresConstruction() override;

  TypeEtatInstance Etat() const noexcept { return etat_; }
  void DefinirEtat(TypeEtatInstance etat) noexcept { etat_ = etat; }
  int32_t NombreIndex() const noexcept { return int32_t(index_.size()); }
  // Nil for a number that names no index.
  TIndex* Index(int32_t numero) const;
  int32_t NumeroIndex0() const noexcept { return numeroIndex0_; }
  int32_t NombreIndexFixes() const noexcept { return nombreIndexFixes_; }
  // The index that reported the last duplicate; MaxInt for none.
  int32_t IndexDoublon() const noexcept { return indexDoublon_; }
  // The list the verification keeps between passes; nil until the first.
  TListeArticles* ListeArticlesEnCache() const noexcept { return listeArticles_; }

  // An index on the columns of the key, in order; its number, or MaxInt
  // when it cannot be made (a key column the table does not have).
  int32_t DeclarerIndex(const std::string& nom, std::initializer_list<TypeChampCle> cles,
                        TypeRegleUnicite regle = ruiSansRegle);
  // The table class's own indexes; none here.
  virtual void DeclarerIndicesTable() {}
  virtual void CreerArticlesParDefaut();
  // A new transient copy of the article, or the table's own article object
  // of that number; nil for a row not in use.
  virtual TArticle* Article(int32_t numero, bool transitoire);
  // The article at the position of the index, which remembers the position;
  // nil with error -4 for no such index, -1 past the last position.
  virtual TArticle* ArticleDansIndex(int32_t numeroIndex, int32_t position, bool transitoire);

  // The row for the article: MaxInt creates one. Only changed columns are
  // written and indexed; a key that a unique index holds already is refused
  // (-2) before anything changes. When an index refuses the row afterwards
  // (-3), a new row goes and a modified row takes back its values.
  bool CopierArticle(TArticle* article, int32_t& ligne) override;
  int32_t Creer(TArticle* article) override;
  bool ModifierNumero(int32_t numero, TArticle* article) override;
  // The article must accept its deletion; its referencing articles are
  // deleted or rewritten first. Error -6 for any failure after the article
  // was found.
  bool Supprimer(TArticle* article) override;
  bool SupprimerParNumero(int32_t numero) override;
  // The indexes let the row go, then the copies of it forget it.
  void RetirerLigne(int32_t position, int32_t ligne) override;
  void RetablirLigne(int32_t ligne, const std::vector<TCustomParametre*>& valeurs) override;
  void Assign(TCustomTable* autre) override;
  using TCustomTable::Collecter;
  void Collecter() override;
  std::string TexteErreur() override;
  bool EstTableDeTransitoires() override { return false; }

  // The position of the article's key in the index and the status (0 found,
  // 1 the first greater key, 2 none); status 2 and error -4 for no index.
  int32_t PositionDansIndex(TArticle* article, int32_t numeroIndex, int32_t& statut) override;
  int32_t PositionArticle(TArticle* article, int32_t numeroIndex);
  // The article number at the position; MaxInt past the end.
  int32_t NumeroDansIndex(int32_t position, int32_t numeroIndex) override;
  // The article at the first key not below the article's; nil for none.
  TArticle* Chercher(TArticle* article, int32_t numeroIndex, bool transitoire, int32_t& statut);
  // The references of every row in the index's order; a list registered
  // with the collector; nil with error -4 for no index.
  TListeArticles* ListeArticles(int32_t numeroIndex);
  // Walks the index's order with the visitor; its stop answer.
  bool Parcourir(int32_t numeroIndex, TCustomTraiterArticle* visiteur);
  // The rows whose value in that reference column is the reference and
  // which the filter accepts; a list registered with the collector.
  TListeArticles* Referencants(const TypeReferenceArticle& reference, int32_t numeroChamp,
                               TCustomFiltreArticle* filtre);

  // Every row's integrity and the articles' own checks, chained.
  TResultat* Verifier(TOptionsVerification* options) override;
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerParametres(uint8_t detail, TCustomTraceur* traceur) override;
  std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
  // The short texts of the articles in row order, one a line.
  std::string EnTexte() override;
  // The "table" element; with the schema, its fixed indexes but "Index0".
  pugi::xml_node EcrireXML(pugi::xml_node parent, int32_t mode) override;

 private:
  TIndex* IndexOuErreur(int32_t numero);
  // The changed columns the article would write into the row.
  TypeEnsembleChamps ChampsChanges(TArticle* article, int32_t ligne, bool creation);

  std::vector<TIndex*> index_;  // owned
  int32_t numeroIndex0_ = MaxInt;
  int32_t nombreIndexFixes_ = 0;
  int32_t indexDoublon_ = MaxInt;
  TypeEtatInstance etat_ = EI_Valide;
  bool declarerIndex_;
  TListeArticles* listeArticles_ = nullptr;  // owned
};

}  // namespace vt
