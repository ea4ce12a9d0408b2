#pragma once
// Lists of article references: how the article tables pass sets of articles
// around, and the visitors applied to them. An article visitor walks a list
// and receives each article as a transient copy; an instance visitor walks
// the nodes or the tables of the referential.
//
// A list returned by a search is registered with the collector of temporary
// objects; a caller that keeps one takes it back. Visitors are temporary
// objects too: their creator frees them after the walk.

#include <cstdint>
#include <functional>
#include <string>

#include "database/model/References.h"
#include "database/model/TypesModele.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Trace.h"
#include "foundation/services/Verification.h"

namespace vt {

class TCustomTraiterArticle;

class TListeArticles : public TArrayOfReferenceArticle {
  VT_CLASSE(TListeArticles, TArrayOfReferenceArticle)
 public:
  using TArrayOfReferenceArticle::TArrayOfReferenceArticle;
  // An empty list (growth step 100), registered with the collector when
  // asked. Without duplicates, the list is kept sorted by table and row.
  static TListeArticles* Create(bool collecte, bool doublonsAutorises = true);
  // A list holding the source's references.
  static TListeArticles* CreateCopie(TListeArticles* source, bool collecte);
  void AvantDestruction() override;

  TypeEtatInstance Etat() const noexcept { return etat_; }
  void AjouterAuRamasseMiettes() { SetCollecte(true); }
  void RetirerDuRamasseMiettes() { SetCollecte(false); }

  // From the position debut of the source to its end, each reference
  // overwrites the one at the same position here, or is appended past the
  // end; a start at or beyond the source's count empties the list.
  void Copier(TListeArticles* source, int32_t debut);
  void AjouterReference(int32_t ligne, TCustomTable* table) { Ajouter(TypeReferenceArticle{nullptr, ligne, table}); }
  // A valid article only, by its reference; false otherwise.
  bool AjouterArticle(TArticle* article);
  bool RetirerReference(int32_t ligne, TCustomTable* table) { return Retirer(TypeReferenceArticle{nullptr, ligne, table}); }
  // A new transient copy of the article at the position, when its row is in
  // use in a table that is not a table of transients; nil otherwise.
  TArticle* Article(int32_t position);

  // Calls action (table, row) for each element, from the position debut,
  // whose row is in use in a table that is not a table of transients, until
  // it answers true, which is the answer. Elements that name no such row, or
  // whose row the action deleted, leave the list.
  bool ParcourirLignes(const std::function<bool(TCustomTable*, int32_t)>& action, int32_t debut = 0);
  // The same walk, the visitor's Traiter answering for each element, with
  // the visitor's position and reference set to it.
  bool Parcourir(TCustomTraiterArticle* visiteur, int32_t debut = 0);

 private:
  template <class Action>
  bool Marcher(Action&& action, int32_t debut);

  TypeEtatInstance etat_ = EI_Valide;
};

// ---- Article visitors ---------------------------------------------------------------------

// The current reference is the element being walked; Article() gives it as
// a transient copy.
class TCustomTraiterArticle : public TArticleEtReference {
  VT_CLASSE(TCustomTraiterArticle, TArticleEtReference)
 public:
  explicit TCustomTraiterArticle(bool collecte = true) : TArticleEtReference(collecte) {}
  // The position of the current element in the walked list.
  int32_t Position = 0;
  // True stops the walk.
  virtual bool Traiter(TListeArticles*) { return false; }
};

// Gathers the articles whose deletion test finds nothing against them.
class TListerArticleSupprimable : public TCustomTraiterArticle {
  VT_CLASSE(TListerArticleSupprimable, TCustomTraiterArticle)
 public:
  explicit TListerArticleSupprimable(bool collecte = true);
  // Registered with the collector; not freed with the visitor.
  TListeArticles* Supprimables() const noexcept { return supprimables_; }
  bool Traiter(TListeArticles*) override;

 private:
  TListeArticles* supprimables_;
};

// Deletes each article; failures are not looked at (callers test first).
class TSupprimerArticle : public TCustomTraiterArticle {
  VT_CLASSE(TSupprimerArticle, TCustomTraiterArticle)
 public:
  using TCustomTraiterArticle::TCustomTraiterArticle;
  bool Traiter(TListeArticles*) override;
};

// Stops at the first article whose deletion test fails, keeping its error.
// An article whose deletion is already being tested is passed over.
class TTesterSuppressionImpossible : public TCustomTraiterArticle {
  VT_CLASSE(TTesterSuppressionImpossible, TCustomTraiterArticle)
 public:
  using TCustomTraiterArticle::TCustomTraiterArticle;
  TResultat* Erreur = nullptr;
  bool Traiter(TListeArticles*) override;
};

// Chains, under one error, the integrity of each row and the article's own
// verification.
class TVerifierArticle : public TCustomTraiterArticle {
  VT_CLASSE(TVerifierArticle, TCustomTraiterArticle)
 public:
  explicit TVerifierArticle(TOptionsVerification* options, bool collecte = true)
      : TCustomTraiterArticle(collecte), Options(options) {}
  TOptionsVerification* Options;
  TResultat* Resultat = nullptr;
  bool Traiter(TListeArticles*) override;
};

// Appends the trace of each article, or its short text on a line of its own.
class TTracerArticle : public TCustomTraiterArticle {
  VT_CLASSE(TTracerArticle, TCustomTraiterArticle)
 public:
  TTracerArticle(TCustomTraceur* traceur, bool court, uint8_t niveau, bool collecte = true)
      : TCustomTraiterArticle(collecte), Traceur(traceur), Court(court), Niveau(niveau) {}
  TCustomTraceur* Traceur;
  bool Court;
  uint8_t Niveau;
  std::string Texte;
  bool Traiter(TListeArticles*) override;
};

// Deletes each row from its own table by number, without a transient copy;
// stops at the first deletion that fails. A row whose deletion is already
// under way is left to it.
class TTraiterDestruction : public TCustomTraiterArticle {
  VT_CLASSE(TTraiterDestruction, TCustomTraiterArticle)
 public:
  using TCustomTraiterArticle::TCustomTraiterArticle;
  bool Traiter(TListeArticles*) override;
};

// ---- Instance visitors ------------------------------------------------------------------

class TCustomTraiterInstance : public TObjetTemporaire {
  VT_CLASSE(TCustomTraiterInstance, TObjetTemporaire)
 public:
  explicit TCustomTraiterInstance(bool collecte = true) : TObjetTemporaire(collecte) {}
  // True stops the walk.
  virtual bool Traiter(TObject*) { return false; }
};

class TCompterInstances : public TCustomTraiterInstance {
  VT_CLASSE(TCompterInstances, TCustomTraiterInstance)
 public:
  using TCustomTraiterInstance::TCustomTraiterInstance;
  int32_t Nombre = 0;
  bool Traiter(TObject*) override {
    ++Nombre;
    return false;
  }
};

class TSupprimerInstances : public TCustomTraiterInstance {
  VT_CLASSE(TSupprimerInstances, TCustomTraiterInstance)
 public:
  using TCustomTraiterInstance::TCustomTraiterInstance;
  bool Traiter(TObject* objet) override {
    if (objet) Detruire(objet);
    return false;
  }
};

}  // namespace vt
