#pragma once
// Articles: an article class declares its data as published indexed
// properties (VT_PROPRIETES), the index being the column number, and reads
// and writes them through the typed accessors; a table of the class stores
// one column per published field. An article object is a handle on one row:
// its table and row number.
//
//   class TPersonne : public TArticle {
//     VT_CLASSE(TPersonne, TArticle)
//     VT_PROPRIETES(prop::String("Nom", 0), prop::Objet<TService>("Service", 1))
//    public:
//     using TArticle::TArticle;
//     std::string Nom() { return GetString(0); }
//   };
//
// A class adjusts its fields' database settings (index, null rule, deletion
// rule, access path) by replacing the class operation ListeChampsPublies.

#include <cstdint>
#include <string>

#include "database/model/Base.h"
#include "database/model/PartiesIntegrees.h"
#include "database/model/References.h"
#include "database/model/TypesModele.h"
#include "foundation/serialisation/ProprietesPubliees.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Trace.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(Article_RS_CreationImpossible_S, "%s.Creer : Impossible de créer l'article")
VT_TEXTE(Article_RS_AssignationImpossible, "TArticle.Modifier : Impossible d'assigner l'article")
VT_TEXTE(Article_RS_ModificationImpossible_S, "%s.Creer : Impossible de modifier l'article")
VT_TEXTE(Article_RS_SuppressionInterdite_S, "Suppression article Impossible : %s")
VT_TEXTE(Article_RS_SuppressionImpossible_S, "%s.Supprimer : Impossible de supprimer l'article")

class TChampArticle;
class TCustomChamp;
class TCustomTable;
class TInfosAcces;
class TListeArticles;

// The article object of a row of a table, a transient copy (its table is the
// table of transients of its class), or a free-standing article.
enum TypeGenreArticle : uint8_t { GAR_Table, GAR_Transitoire, GAR_Libre };

// The description of one published field of an article class.
class TChampPublie : public TProprietePubliee {
  VT_CLASSE(TChampPublie, TProprietePubliee)
 public:
  using TProprietePubliee::TProprietePubliee;
  ~TChampPublie() override;

  // A reference field's column keeps an index on its values.
  uint8_t AvecIndex = 1;
  // A reference field may be null.
  uint8_t NullAutorise = 1;
  // The deletion rule of a reference field's column.
  uint8_t RegleSuppression = 2;

  // The access path of a derived field; nil for a stored field.
  TInfosAcces* Chemin() const noexcept { return chemin_; }
  // Takes the path, freeing the previous one; the field is then derived,
  // and derived fields are not stored.
  void DefinirChemin(TInfosAcces* chemin);
  bool EstDerive() const noexcept { return chemin_ != nullptr; }
  bool Stocke() const noexcept { return !nonStocke_ && TProprietePubliee::Stocke(); }

 private:
  TInfosAcces* chemin_ = nullptr;  // owned
  bool nonStocke_ = false;
};

// The descriptors of a class's published fields, inherited ones first. The
// list does not free them: their owner is the referential.
class TListeChampsPublies : public TListeProprietesPubliees {
  VT_CLASSE(TListeChampsPublies, TListeProprietesPubliees)
 public:
  explicit TListeChampsPublies(TClass objet = nullptr);
  TChampPublie* Champ(int32_t i) const { return dynamic_cast<TChampPublie*>(Propriete(i)); }
};

class TArticle : public TObjetInterfacable, public IXMLExportable, public TPartieVerifiable, public ITracable {
  VT_CLASSE(TArticle, TObjetInterfacable)
  VT_INTERFACES(IXMLExportable, IVerifiable, ITracable)
 public:
  // The class operations of article classes.
  struct Metaclasse : TClasseObjet {
    using TClasseObjet::TClasseObjet;
    // The virtual constructor.
    virtual TArticle* Creer(TCustomTable* table, TChampArticle* colonne, int32_t numero,
                            TypeGenreArticle genre) const = 0;
    // A new list of the class's field descriptors, owned with them by the caller.
    virtual TListeChampsPublies* ListeChampsPublies() const = 0;
    virtual void DeclarerIndices(TCustomTable* table) const = 0;
    virtual void CreerArticlesParDefaut(TCustomTable* table) const = 0;
    // The article that replacing reference columns put in place of a
    // deleted one; nil for none.
    virtual TArticle* ArticleParDefaut(TCustomTable* table) const = 0;
  };
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    TArticle* Creer(TCustomTable* table, TChampArticle* colonne, int32_t numero,
                    TypeGenreArticle genre) const override {
      if constexpr (!std::is_abstract_v<T> &&
                    std::is_constructible_v<T, TCustomTable*, TChampArticle*, int32_t, TypeGenreArticle>)
        return Nouveau<T>(table, colonne, numero, genre);
      else return nullptr;
    }
    TListeChampsPublies* ListeChampsPublies() const override { return T::ListeChampsPublies(this); }
    void DeclarerIndices(TCustomTable* table) const override { T::DeclarerIndices(table); }
    void CreerArticlesParDefaut(TCustomTable* table) const override { T::CreerArticlesParDefaut(table); }
    TArticle* ArticleParDefaut(TCustomTable* table) const override { return T::ArticleParDefaut(table); }
  };
  // The class operations of an article class reference.
  static const Metaclasse& ClasseArticleDe(TClass classe) { return static_cast<const Metaclasse&>(*classe); }

  // One descriptor per published property of the class, inherited first.
  static TListeChampsPublies* ListeChampsPublies(TClass classe);
  static void DeclarerIndices(TCustomTable*) {}
  static void CreerArticlesParDefaut(TCustomTable*) {}
  static TArticle* ArticleParDefaut(TCustomTable*) { return nullptr; }
  // Links every column class with its value type in the registry.
  static void DeclarerTypesChamps();
  // A transient copy of the article of that number in the table, or a new
  // blank copy with no table and MaxInt, in the class's table of transients.
  static TArticle* CreerTransitoire(TClass classe, TCustomTable* table, int32_t numero);

  // The article of row numero - 1 of the table (MaxInt: no row).
  explicit TArticle(TCustomTable* table = nullptr, TChampArticle* colonne = nullptr, int32_t numero = MaxInt,
                    TypeGenreArticle genre = GAR_Libre);
  void AvantDestruction() override;

  uint32_t NumeroSerie() const noexcept { return numeroSerie_; }
  TypeGenreArticle Genre() const noexcept { return genre_; }
  TCustomTable* Table() const noexcept { return table_; }
  int32_t Ligne() const noexcept { return ligne_; }
  TypeEtatInstance Etat() const noexcept { return etat_; }
  // The position an index search last found for the article; 0 for none.
  int32_t PositionIndex() const noexcept { return positionIndex_; }
  void DefinirPositionIndex(int32_t position) noexcept { positionIndex_ = position; }

  // Valid, with a table, and a transient copy or a row in use.
  bool EstValide() const;
  // The null reference unless valid; a transient copy names its origin.
  TypeReferenceArticle Reference() const;
  // A transient copy hands its row back to its table of transients.
  void Recycler();
  TCustomChamp* Colonne(int32_t numero) const;
  // A transient copy takes that article as its origin (with its values when
  // asked); another article takes the table and row.
  void Attacher(TCustomTable* table, int32_t numero, bool copier);
  void OublierOrigine();
  // A transient copy takes the article as origin, with its values.
  bool ChargerDepuis(TCustomTable* table, int32_t numero);
  bool AllerA(TCustomTable* table, int32_t numeroIndex, int32_t position);
  bool ChercherDans(TCustomTable* table, int32_t numeroIndex);

  // Typed access by column number; EInvalidCast for a column of another type.
  uint32_t GetCardinal(int32_t numero);
  void SetCardinal(int32_t numero, uint32_t valeur);
  int32_t GetInteger(int32_t numero);
  void SetInteger(int32_t numero, int32_t valeur);
  bool GetBooleen(int32_t numero);
  void SetBooleen(int32_t numero, bool valeur);
  std::string GetString(int32_t numero);
  void SetString(int32_t numero, std::string valeur);
  TObject* GetObjet(int32_t numero);
  void SetObjet(int32_t numero, TObject* valeur);

  // Prepares a new transient copy that has no origin.
  virtual void Initialiser() {}
  // Copies the source's values into this article; false when either is not valid.
  virtual bool Assigner(TArticle* source);
  // As Assigner; a transient copy also takes over the source's origin.
  virtual bool AffecterDepuis(TArticle* source);
  // Creates the article in the table: nil, or the error holding the table's.
  virtual TResultat* Creer(TCustomTable* table);
  // Takes the source's values when given; a transient copy then writes
  // itself back into its origin.
  virtual TResultat* Modifier(TArticle* source = nullptr);
  // Nil when the article may be deleted: nothing references it through a
  // forbidding column and the articles that would be deleted with it may be.
  virtual TResultat* TesterSuppression();
  // The articles of the list that may be deleted; a list registered with
  // the collector.
  virtual TListeArticles* ListerSupprimables(TListeArticles* liste);
  virtual TResultat* Supprimer();

  TResultat* Verifier(TOptionsVerification*) override { return nullptr; }
  bool GetTraceActive() override { return traceActive_; }
  void SetTraceActive(bool valeur) override { traceActive_ = valeur; }
  std::string TracerProprietes(TCustomTraceur*) override { return {}; }
  std::string TracerParametres(uint8_t, TCustomTraceur*) override { return {}; }
  // Level 0 only: the "classe" block of the article's class.
  std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
  std::string EnTexte() override { return {}; }

  // Articles write nothing.
  pugi::xml_node EcrireXML(pugi::xml_node, int32_t) override { return {}; }

 protected:
  template <class C>
  C& ColonneDe(int32_t numero) const;

 private:
  bool Copier(TArticle* source, bool affecter);
  TResultat* ErreurAvecTable(const std::string& message, TCustomTable* table);

  uint32_t numeroSerie_;
  TypeGenreArticle genre_;
  TCustomTable* table_;
  int32_t ligne_;
  int32_t positionIndex_ = 0;
  TypeEtatInstance etat_ = EI_Valide;
  bool traceActive_ = true;
};

}  // namespace vt
