/*
 * Columns that store an object or an article reference for each row of a table, and the two
 * filters that apply deletion rules to referencing rows. A write to a reference column notes the
 * old value while a cascade deletion runs, then goes to the base column, while AvantModification
 * and ApresModification keep the index in step. Referencants collects the rows holding a reference
 * and shows each one to a filter, which lists it, skips it or rewrites it on the spot through
 * EcrireArticle. TChampArticle creates article objects on demand and frees them in Compacter.
 */
#include "database/model/ChampsObjets.h"

#include "database/model/Article.h"
#include "database/model/ListeArticles.h"
#include "database/model/Referentiel.h"
#include "database/model/SuppressionEnCascade.h"

namespace vt {

// ---- Filters ------------------------------------------------------------------------------

bool TFiltreSuppressionReferencant::Accepte(TCustomChamp* colonne) {
  auto* reference = dynamic_cast<TChampReference*>(colonne);
  if (!reference) return false;
  switch (reference->RegleSuppression()) {
    case RegleCascade:
      return true;
    case RegleInterdiction:
      // The flag is raised here and not lowered by later rows, so one forbidding row marks the
      // whole pass that shares this filter.
      SuppressionInterdite = true;
      return true;
    default:
      return false;
  }
}

bool TFiltreDestructionReferencant::Accepte(TCustomChamp* colonne) {
  auto* reference = dynamic_cast<TChampReference*>(colonne);
  if (!reference) return false;
  switch (reference->RegleSuppression()) {
    case RegleCascade:
      return true;
    case RegleRemplacement: {
      // Referencants sets the filter's reference to the row under examination, so this is the
      // referencing row, not the article being deleted.
      int32_t ligne = Reference().Ligne;
      TypeReferenceArticle ancienne = reference->GetValeur(ligne);
      // The default article is sought in the table of the old reference. Without a referenced
      // class or an old table it stays null, and EcrireArticle then writes the null reference.
      TArticle* defaut = nullptr;
      if (reference->ClasseReferencee() && ancienne.Table)
        defaut = TArticle::ClasseArticleDe(reference->ClasseReferencee()).ArticleParDefaut(ancienne.Table);
      reference->EcrireArticle(ligne, defaut);
      return false;
    }
    default:
      return false;
  }
}

// ---- TChampObject -------------------------------------------------------------------------

TChampObject::TChampObject(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                           TCustomTable* table, bool derivable)
    : _CHAMP_Object(nom, possedeValeurs, numerotation, table, derivable) {
  if (EstDerive()) valeurs_->LibererElements = true;
}

bool TChampObject::SetValeur(int32_t ligne, TObject* objet) {
  if (valeurs_->LibererElements) {
    // An owning array frees its elements, so the collector must give up the temporary first or the
    // object would be freed twice.
    if (auto* temporaire = dynamic_cast<IObjetTemporaire*>(objet)) temporaire->SetCollecte(false);
  }
  return _CHAMP_Object::SetValeur(ligne, objet);
}

TObject* TChampObject::ValeurDepuisListe(TListeArticles* liste, int32_t numeroChamp) {
  // The first reference alone decides the kind of result and the type of the array. Later
  // references may lie in other tables, whose own column of the same number is then read.
  TypeReferenceArticle premiere = PremiereReference(liste);
  if (!premiere.Table) return nullptr;
  TCustomChamp* colonne = premiere.Table->Colonne(numeroChamp);
  if (!colonne) return nullptr;
  if (colonne->EstReference()) {
    liste->SetCollecte(false);
    return liste;
  }
  TCustomArray* tableau = colonne->CreerTableau(liste->GetNombreElements());
  int32_t index = 0;
  for (const TypeReferenceArticle& reference : *liste) {
    TCustomChamp* c = reference.Table ? reference.Table->Colonne(numeroChamp) : nullptr;
    if (c) c->CopierDansTableau(reference.Ligne, tableau, index);
    // The index also advances past a reference without table or column, so slots stay aligned with
    // the list: if the second of three references is null, only slots 0 and 2 are copied into.
    ++index;
  }
  return tableau;
}

// ---- TChampReference ------------------------------------------------------------------------

TChampReference::TChampReference(const std::string& nom, bool possedeValeurs,
                                 TGestionnaireIndicesExternes* numerotation, TCustomTable* table)
    : _CHAMP_ReferenceArticle(nom, possedeValeurs, numerotation, table) {}

TChampReference::TChampReference(const std::string& nom, bool avecIndex, uint8_t regleSuppression, bool nullAutorise,
                                 TClass classeReferencee, TGestionnaireIndicesExternes* numerotation,
                                 TCustomTable* table)
    : _CHAMP_ReferenceArticle(nom, false, numerotation, table),
      classeReferencee_(classeReferencee),
      nullAutorise_(nullAutorise),
      regleSuppression_(regleSuppression) {
  TReferentiel::EnregistrerReferencant(this, classeReferencee_);
  // The generic constructor leaves this false, so the destructor withdraws only a column that was
  // really registered.
  enregistre_ = true;
  if (avecIndex && table) index_ = table->CreerIndexReferences(this);
}

TChampReference::~TChampReference() {
  if (enregistre_) TReferentiel::RetirerReferencant(this, classeReferencee_);
  if (index_) Detruire(dynamic_cast<TObject*>(index_));
}

bool TChampReference::SetValeur(int32_t ligne, TypeReferenceArticle reference) {
  // The old value must be noted before the base call overwrites it. A row not in use has no old
  // value to note.
  if (TSuppressionEnCascade::EnCours() && Table()->LigneExiste(ligne))
    TSuppressionEnCascade::NoterReference(this, ligne, GetValeur(ligne));
  return _CHAMP_ReferenceArticle::SetValeur(ligne, std::move(reference));
}

void TChampReference::AvantModification(int32_t ligne, bool) {
  // The row leaves the index before its value changes; ApresModification puts it back under the
  // new value.
  if (index_) index_->RetirerLigne(ligne);
}

bool TChampReference::ApresModification(int32_t ligne) {
  // The null rule is told also without index, so that SetValeur answers
  // false for a null the column refuses.
  if (!nullAutorise_ && !LireStocke(ligne).Table) return false;
  return !index_ || index_->InsererLigne(ligne);
}

void TChampReference::Assign(TCustomChamp* autre) {
  _CHAMP_ReferenceArticle::Assign(autre);
  if (!index_) return;
  // The values were replaced in bulk, so the old entries no longer match them. The rows in use are
  // walked by dense position and inserted again; a null that the column refuses stays out.
  index_->ViderIndex();
  int32_t ligne;
  for (int32_t position = 0; LigneDePosition(position, ligne); ++position) ApresModification(ligne);
}

void TChampReference::Vider() {
  _CHAMP_ReferenceArticle::Vider();
  if (index_) index_->ViderIndex();
}

bool TChampReference::EcrireReference(int32_t ligne, int32_t ligneReferencee, TCustomTable* table) {
  if (!table || ligneReferencee == MaxInt) return SetValeur(ligne, TypeReferenceArticle{});
  return SetValeur(ligne, TypeReferenceArticle{nullptr, ligneReferencee, table});
}

bool TChampReference::EcrireArticle(int32_t ligne, TArticle* article) {
  if (!article) return SetValeur(ligne, TypeReferenceArticle{});
  return SetValeur(ligne, TypeReferenceArticle{nullptr, article->Ligne(), article->Table()});
}

bool TChampReference::RespecteRegleNulle(const TypeReferenceArticle& reference) {
  if (nullAutorise_) return true;
  // Under the replacement rule a non-null reference is not enough when null is refused: its table
  // must also offer a default article to fall back on.
  if (regleSuppression_ == RegleRemplacement)
    return reference.Table && classeReferencee_ &&
           TArticle::ClasseArticleDe(classeReferencee_).ArticleParDefaut(reference.Table) != nullptr;
  return reference.Table != nullptr;
}

std::vector<int32_t> TChampReference::LignesDeValeur(const TypeReferenceArticle& reference) {
  if (index_) return index_->LignesDeValeur(reference);
  std::vector<int32_t> lignes;
  // Without an index the column is searched repeatedly, each time from the position after the last
  // hit, until nothing matches or no position follows.
  int32_t ligne = MaxInt;
  for (bool trouve = Chercher(reference, ligne); trouve;) {
    lignes.push_back(ligne);
    // The next search starts past the row found.
    int32_t position, suivante;
    if (!Position(ligne, position) || !LigneDePosition(position + 1, suivante)) break;
    trouve = Chercher(reference, ligne, true, suivante);
  }
  return lignes;
}

bool TChampReference::AnnulerReferences(const TypeReferenceArticle& reference) {
  // The rows are copied out first because each SetValeur takes a row out of the index that
  // supplied them.
  std::vector<int32_t> lignes = LignesDeValeur(reference);
  for (int32_t ligne : lignes) SetValeur(ligne, TypeReferenceArticle{});
  return !lignes.empty();
}

TListeArticles* TChampReference::Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre) {
  TListeArticles* liste = TListeArticles::Create(true);
  // The fallback filter lives on the stack, so it is built with false to stay out of the
  // collector.
  TCustomFiltreArticle filtreParDefaut(false);
  if (!filtre) filtre = &filtreParDefaut;
  // The rows are found before the filter sees any: a replacing filter
  // rewrites the very values searched.
  for (int32_t ligne : LignesDeValeur(reference)) {
    filtre->DefinirReference(TypeReferenceArticle{nullptr, ligne, Table()});
    if (filtre->Accepte(this)) liste->AjouterReference(ligne, Table());
  }
  return liste;
}

// ---- TChampArticle ----------------------------------------------------------------------------

TChampArticle::TChampArticle(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                             TCustomTable* table)
    : TChampObject(nom, possedeValeurs, numerotation, table, false), crees_(TArrayOfObject::CreateAvecTaille(0, 100)) {}

TChampArticle::~TChampArticle() {
  // Compacter needs crees_ to find the articles to free, so the list itself goes last.
  Compacter();
  Detruire(crees_);
}

TObject* TChampArticle::GetValeur(int32_t ligne) {
  int32_t position;
  if (!Position(ligne, position)) return nullptr;
  if (TObject* article = ValeursTypees().Element(position)) return article;
  TCustomTable* table = Table();
  TArticle* article = TArticle::ClasseArticleDe(table->ClasseArticle())
                          .Creer(table, this, ligne + 1, table->EstTableDeTransitoires() ? GAR_Transitoire : GAR_Table);
  if (!article) return nullptr;
  ValeursTypees().SetElement(position, article);
  // Compacter frees the articles listed here, not those found in the slots, so an article left out
  // would not be freed by this column.
  crees_->Ajouter(article);
  return article;
}

void TChampArticle::Assign(TCustomChamp* autre) {
  TChampObject::Assign(autre);
  // Whatever the base copy put in the slots is dropped without being freed, since Compacter frees
  // only the articles this column created.
  Compacter();
}

void TChampArticle::Compacter() {
  TChampObject::Compacter();
  // Slots are nulled before the articles are freed so that none points at a dead object. Article
  // pointers obtained earlier from GetValeur are invalid after this call.
  for (int32_t i = 0, n = valeurs_->GetNombreElements(); i < n; ++i) ValeursTypees().SetElement(i, nullptr);
  for (TObject* article : *crees_) Detruire(article);
  crees_->Vider();
}

}  // namespace vt
