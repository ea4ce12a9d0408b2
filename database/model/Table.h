#pragma once
// Tables of articles: an article class declares its data as published
// properties and a table stores the values of all its articles column by
// column, one typed column per published field. TCustomTable derives its
// columns, numbers its rows, adds, copies and removes rows, checks the null
// rule of its reference columns and removes or rewrites the articles that
// reference a row before the row goes. Indexed tables and tables of transient
// copies derive from it.
//
// Rows count from 0; the article number seen by callers of the number-based
// operations is the row + 1. Failures leave a last error code (never reset by
// a success) whose text TexteErreur gives.

#include <cstdint>
#include <string>
#include <vector>

#include "database/model/Base.h"
#include "database/model/GestionnaireIndicesExternes.h"
#include "database/model/PartiesIntegrees.h"
#include "database/model/References.h"
#include "foundation/services/Collectable.h"
#include "foundation/services/ObjetEvent.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Trace.h"
#include "foundation/services/Verification.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(TableArticles_RS_ArticleInexistant, "Article inexistant")
VT_TEXTE(TableArticles_RS_SuppressionImpossible, "Suppression article impossible")
VT_TEXTE(TableArticles_RS_AssignationImpossible, "Assignation impossible")
VT_TEXTE(TableArticles_RS_TableDe_SS, "Table de %s : %s")
VT_TEXTE(TableArticles_RS_ReferenceNulle_SS, "Référence nulle non autorisée pour le champ %s.%s")
VT_TEXTE(TableArticles_RS_ErreurIntegrite, "Erreur de règle d'intégrité du champ référence")

class TArticle;
class TChampArticle;
class TChampPublie;
class TChampReference;
class TCustomChamp;
class TCustomParametre;
struct IIndexReferences;

// Last error codes of the tables.
inline constexpr int32_t ErreurArticleInexistant = -1;
inline constexpr int32_t ErreurSuppressionImpossible = -6;
inline constexpr int32_t ErreurAssignationImpossible = -7;

class TCustomTable : public TObjetAbonnant,
                     public IXMLExportable,
                     public ITracable,
                     public TPartieVerifiable,
                     public ICollectable {
  VT_CLASSE(TCustomTable, TObjetAbonnant)
  VT_INTERFACES(IXMLExportable, ITracable, IVerifiable, ICollectable)
 public:
  // The columns are derived once the whole construction has run (Nouveau):
  // a field whose type has no column class raises Exception there, naming
  // the type, and the table is freed.
  TCustomTable(TClass classeArticle, TBase* base);
  ~TCustomTable() override;
  void ApresConstruction() override;
  // Leaves the referential and the collectables while the table's own
  // operations still answer.
  void AvantDestruction() override;

  TBase* Base() const noexcept { return base_; }
  TClass ClasseArticle() const noexcept { return classeArticle_; }
  // Nil out of range.
  TCustomChamp* Colonne(int32_t numero) const;
  int32_t NombreColonnes() const noexcept { return int32_t(colonnes_.size()); }
  // The column made first, or nil.
  virtual TCustomChamp* PremiereColonne() const { return colonnes_.empty() ? nullptr : colonnes_.front(); }
  TChampArticle* ColonneArticles() const noexcept { return colonneArticles_; }
  int32_t NombreArticles() const noexcept { return nombreArticles_; }
  TGestionnaireIndicesExternes& Numerotation() noexcept { return numerotation_; }
  bool LigneExiste(int32_t ligne) const { return numerotation_.LigneExiste(ligne); }
  // The article object of a row in use, kept by the articles column until
  // the next collector pass; nil for a row not in use.
  TArticle* ArticleDeLigne(int32_t ligne);
  int32_t CodeErreur() const noexcept { return codeErreur_; }
  void DefinirCodeErreur(int32_t code) noexcept { codeErreur_ = code; }

  // Trims the numbering and every column; the cached article objects go.
  virtual void Collecter();
  // Copies every stored column of the source row into the row.
  virtual bool CopierValeurs(TCustomTable* source, int32_t ligneSource, int32_t ligne);
  // Copies the article's values into the row.
  virtual bool CopierArticle(TArticle* article, int32_t& ligne);
  // A new row, with the empty value in every column.
  virtual int32_t AjouterLigne();
  // Frees the row and removes its values, at its storage position.
  virtual void RetirerLigne(int32_t position, int32_t ligne);
  // Error -1 when the row (numero - 1) is not in use.
  virtual bool SupprimerNumero(int32_t numero);
  // A table of the same class: the numbering, the values, the count.
  virtual void Assign(TCustomTable* autre);
  virtual TypeReferenceArticle Reference(int32_t ligne);
  // Error -1 for a row not in use, -7 when the copy fails.
  virtual bool Modifier(TArticle* article, int32_t ligne);
  virtual bool Affecter(TArticle* article, int32_t ligne) { return Modifier(article, ligne); }
  virtual bool ModifierNumero(int32_t numero, TArticle* article);
  virtual bool Supprimer(TArticle* article);
  virtual bool SupprimerParNumero(int32_t numero) { return SupprimerNumero(numero); }
  // The text of the last error code; empty for a code without text.
  virtual std::string TexteErreur();
  virtual bool EstTableDeTransitoires() = 0;

  // A new row holding the article's values; its article number, or MaxInt
  // when the copy failed. The article is then attached to the row (a
  // transient copy takes it as its origin). Indexed tables check their keys.
  virtual int32_t Creer(TArticle* article);
  // Puts back a row removed by a cascaded deletion that failed, with the
  // values taken by LireLigne. Indexed tables put the row back in their
  // indexes.
  virtual void RetablirLigne(int32_t ligne, const std::vector<TCustomParametre*>& valeurs);
  // The index a reference column keeps on its own values, owned by the
  // column.
  virtual IIndexReferences* CreerIndexReferences(TChampReference* colonne);
  // Positions in the indexes of indexed tables; here no index exists: the
  // number is MaxInt, the status 2.
  virtual int32_t NumeroDansIndex(int32_t position, int32_t numeroIndex);
  virtual int32_t PositionDansIndex(TArticle* article, int32_t numeroIndex, int32_t& statut);
  // Transient copies, answered by the tables of transients only.
  virtual TArticle* CreerTransitoire(TCustomTable*, int32_t) { return nullptr; }
  virtual void FixerOrigine(int32_t, TCustomTable*, bool, int32_t) {}
  virtual void Recycler(TArticle*) {}

  // The values of the stored columns of a row (nil for a derived column),
  // owned by the caller.
  std::vector<TCustomParametre*> LireLigne(int32_t ligne);
  // The null rule of every reference column at the row: nil, or an error
  // holding one error per failing column.
  TResultat* VerifierIntegrite(int32_t ligne);
  // Run before a row is deleted: the articles that reference it through
  // cascading columns are deleted, references through replacing columns are
  // replaced. All or nothing: when one deletion fails, every deletion and
  // replacement made so far is undone, and the answer is false (error -6).
  bool DetruireReferencants(int32_t ligne);

  // IVerifiable: the table's own verification; nothing here.
  TResultat* Verifier(TOptionsVerification* options) override;

  // ICollectable: Collecter when active and the options meet the table's.
  TypeOptionsCollecte GetOptions() override { return optionsCollecte_; }
  void SetOptions(TypeOptionsCollecte options) override { optionsCollecte_ = options; }
  bool GetCollecteActive() override { return collecteActive_; }
  void SetCollecteActive(bool valeur) override { collecteActive_ = valeur; }
  void AjouterOptions(TypeOptionsCollecte options) override { optionsCollecte_ = optionsCollecte_ + options; }
  void RetirerOptions(TypeOptionsCollecte options) override { optionsCollecte_ = optionsCollecte_ - options; }
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override;

  // ITracable.
  bool GetTraceActive() override { return traceActive_; }
  void SetTraceActive(bool valeur) override { traceActive_ = valeur; }
  std::string TracerProprietes(TCustomTraceur*) override { return {}; }
  std::string TracerParametres(uint8_t, TCustomTraceur*) override { return {}; }
  std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
  // "Table de '<class>' (<count> élément(s))" while tracing is on.
  std::string EnTexte() override;

  // IXMLExportable: a "table" element naming the article class.
  pugi::xml_node EcrireXML(pugi::xml_node parent, int32_t mode) override;

 protected:
  // A non-empty error text put inside "Table de <class> : <text>".
  std::string TexteDansTable(const std::string& texte) const;
  // Every row goes: the numbering starts again, every column (and the
  // articles column) is emptied, the count is 0.
  void ViderLignes();

 private:
  TCustomChamp* CreerColonne(TChampPublie* champ);
  void EnregistrerDansServices();
  void RetirerDesServices();

  TBase* base_;
  TClass classeArticle_;
  std::vector<TCustomChamp*> colonnes_;  // owned
  TChampArticle* colonneArticles_ = nullptr;
  int32_t nombreArticles_ = 0;
  TGestionnaireIndicesExternes numerotation_;
  int32_t codeErreur_ = 0;
  bool enregistree_ = false;

  bool traceActive_ = true;
  bool collecteActive_ = true;
  TypeOptionsCollecte optionsCollecte_ = TCustomCollectable::OptionsParDefaut;
};

}  // namespace vt
