#pragma once
// The catalogue of article classes: a tree with one node per article class,
// rooted at TArticle, following the class hierarchy. Each node holds the
// published fields its class adds to its parent's, the tables of its class,
// and the reference columns that point at its class. Tables and reference
// columns register themselves; the rest of the article tables ask it for the
// full field list of a class, for the tables of a class in a base, for the
// articles that reference a given article, and for walks over the tables.
// It checks its own consistency through the verification service and can
// write itself out as XML.
//
// A node keeps at most one table per base (an entry with no table: only
// subclasses have one there). Tables without base are kept apart, all of
// them; walks without base visit them, leaving out the tables of transient
// copies, which are working copies and not data.

#include <cstdint>
#include <string>
#include <vector>

#include "database/model/ListeArticles.h"
#include "database/model/References.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(Referentiel_RS_CycleReferences_S, "Les classes d'articles se référencent en cycle : %s")

class TChampPublie;
class TChampReference;
class TInfosAcces;
class TListeChampsPublies;

class TNoeudReferentiel : public TObjetInterfacable {
  VT_CLASSE(TNoeudReferentiel, TObjetInterfacable)
 public:
  explicit TNoeudReferentiel(TClass classeArticle);
  ~TNoeudReferentiel() override;

  TClass ClasseArticle() const noexcept { return classe_; }
  TNoeudReferentiel* Parent() const noexcept { return parent_; }
  const std::vector<TNoeudReferentiel*>& Fils() const noexcept { return fils_; }
  int32_t Profondeur() const noexcept { return profondeur_; }
  // The position among the parent's children, in order of registration.
  int32_t NumeroFrere() const noexcept { return numeroFrere_; }
  // The (base, table) entries, sorted by base.
  TArrayOfBaseEtTable& Entrees() const noexcept { return *entrees_; }
  // Every table of the class, in order of registration, with or without base.
  const std::vector<TCustomTable*>& Tables() const noexcept { return tables_; }
  const std::vector<TChampReference*>& Referencants() const noexcept { return referencants_; }

  // The node of the class in this node's subtree, through the class's
  // ancestors; nil when any step finds none.
  TNoeudReferentiel* Trouver(TClass classeArticle);
  // Appends the child and numbers its subtree; the tree is checked again
  // at the next verification pass.
  void AjouterFils(TNoeudReferentiel* fils);
  // A new list, not owning, of every field of the class, inherited first.
  TListeChampsPublies* ChampsPublies() const;
  // The fields the class adds to its parent's; owned by the node.
  const std::vector<TChampPublie*>& ChampsPropres() const noexcept { return champsPropres_; }
  int32_t NombreChamps() const;
  // The entry of the base; false when none.
  bool Entree(TBase* base, TypeBaseEtTable& entree) const;

  // The visitor on the node, then while it answers false on each child's
  // subtree; with a base, nodes without an entry for it are skipped with
  // their subtree. The visitor's stop answer.
  bool Parcourir(TCustomTraiterInstance* visiteur, TBase* base);
  // The tables of the subtree: with a base, its table at the first node that
  // has one in each branch; without, every table but the tables of
  // transients.
  bool ParcourirTables(TCustomTraiterInstance* visiteur, TBase* base);
  int32_t NombreTables(TBase* base);
  // 0 when one node is the other or its ancestor; otherwise -1 when b's
  // branch comes first below their nearest common ancestor, 1 when a's.
  static int8_t Ordre(TNoeudReferentiel* a, TNoeudReferentiel* b);

 private:
  friend class TReferentiel;
  void Numeroter();

  TClass classe_;
  TNoeudReferentiel* parent_ = nullptr;
  std::vector<TNoeudReferentiel*> fils_;  // owned
  std::vector<TChampPublie*> champsPropres_;  // owned
  TArrayOfBaseEtTable* entrees_;              // owned
  std::vector<TCustomTable*> tables_;
  std::vector<TChampReference*> referencants_;
  int32_t profondeur_ = 0;
  int32_t numeroFrere_ = 0;
};

// The parts of the referential's XML dump.
enum TypePartieReferentiel : uint8_t { PR_Referentiel, PR_Schema, PR_Donnees };
using TypePartiesReferentiel = TEnsemble<TypePartieReferentiel, 3>;

class TReferentiel : public TClasseFinalisable {
  VT_CLASSE(TReferentiel, TClasseFinalisable)
 public:
  // The node of TArticle, made on first request.
  static TNoeudReferentiel* Racine();
  // The check of the whole tree, registered with the verification service
  // with the root. A structural change switches it on; a check switches it
  // off. It may outlive the tree (the service can end last), and then has
  // nothing to check.
  static IVerifiable* Verification();
  // The node of the class, registering the class first: the classes its
  // reference fields name, then its parent class. Exception when reference
  // fields lead back to a class being registered (other than the class
  // itself or one of its subclasses), which no order of the tree can serve.
  static TNoeudReferentiel* Noeud(TClass classeArticle);
  static TNoeudReferentiel* Trouver(TClass classeArticle);
  static bool ClasseEnregistree(TClass classeArticle) { return Noeud(classeArticle) != nullptr; }
  // A new list, not owning, of every field descriptor of the class,
  // inherited ones first; empty for a class never registered.
  static TListeChampsPublies* ListeChampsPublies(TClass classeArticle);
  // The access path of a field; nil for a stored field or a number beyond
  // the fields.
  static TInfosAcces* CheminDuChamp(TClass classeArticle, int32_t numero);

  // The node of the table's class takes the table; with a base, an entry
  // for it, unless the node has one already (the table then stays out of
  // the base's walks), and the ancestors an entry without table.
  static void EnregistrerTable(TCustomTable* table);
  static void RetirerTable(TCustomTable* table);
  static void EnregistrerReferencant(TChampReference* colonne, TClass classeReferencee);
  static void RetirerReferencant(TChampReference* colonne, TClass classeReferencee);
  // Changes with every table that comes or goes, tables of transients apart.
  static uint64_t GenerationTables() noexcept;

  // The tables of the class and its subclasses in the base; without base,
  // the tables without base, the tables of transients apart.
  static std::vector<TCustomTable*> TablesDeClasse(TClass classeArticle, TBase* base);
  static bool ParcourirTables(TCustomTraiterInstance* visiteur, TBase* base);
  // Frees every table of the base.
  static void SupprimerTablesDeBase(TBase* base);
  // The table the root records for the target copies the one it records
  // for the source, when both exist.
  static void CopierBase(TBase* source, TBase* cible);

  // The articles whose reference columns point at the referenced article,
  // through the filter: the columns registered under the article's class,
  // then under each ancestor, in registration order, each giving its rows in
  // increasing order. A base given skips the columns of its other tables.
  // A list registered with the collector.
  static TListeArticles* Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                      bool doublonsAutorises, TBase* base);
  static TListeArticles* ReferencantsArticle(TArticle* article, TCustomFiltreArticle* filtre, bool doublonsAutorises,
                                             TBase* base);

  // Under the parent: the tree ("referentiel"), the schema of the tables
  // ("schema") and their data ("data"), as asked; with a base, only what
  // belongs to it.
  static void EcrireXML(pugi::xml_node parent, TypePartiesReferentiel parties, TBase* base);

  static void Finaliser();
};

}  // namespace vt
