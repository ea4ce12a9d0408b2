/*
 * Follows a path of steps from a start article to the articles it leads to, and tells when an
 * earlier result may be out of date. Evaluer works with two lists: a visitor walks the current one
 * and fills the other, whose content then becomes the current list of the next step. Preparer must
 * come first, as it gathers the tables of the steps and subscribes to their columns. A change
 * event then only sets a flag, which the next evaluation clears, while a new table generation
 * forces another preparation.
 */
#include "database/model/InfosAcces.h"

#include <algorithm>

#include "database/model/ChampsObjets.h"
#include "database/model/Referentiel.h"
#include "database/model/Table.h"

namespace vt {

namespace {
// The evaluation states alive, told when a table goes. Made with the first
// and freed with the last, so that tables freed at the very end of the
// program find it in either state.
std::vector<TInfosAccesPourChamp*>* vivants = nullptr;
}  // namespace

TInfosAcces* TInfosAcces::Create() {
  auto* chemin = Nouveau<TInfosAcces>(false, false, nullptr);
  chemin->InitialiserAvecTaille(0, 100);
  return chemin;
}

TInfosAcces::~TInfosAcces() {
  for (const TypeItemInfoAcces& etape : *this) Detruire(etape.Filtre);
}

void TInfosAcces::AjouterEtape(TClass classeArticle, int32_t numeroChamp, TCustomFiltreArticle* filtre) {
  Ajouter(TypeItemInfoAcces{classeArticle, numeroChamp, filtre});
}

// ---- TInfosAccesPourChamp ----------------------------------------------------------------------

TInfosAccesPourChamp::TInfosAccesPourChamp(TInfosAcces* chemin) : TObjetAbonne(nullptr, false), chemin_(chemin) {
  if (!vivants) vivants = new std::vector<TInfosAccesPourChamp*>;
  vivants->push_back(this);
}

// Unsubscribing reads the steps of the path, so the path must still exist when its evaluation
// state is freed.
TInfosAccesPourChamp::~TInfosAccesPourChamp() {
  Desabonner();
  vivants->erase(std::remove(vivants->begin(), vivants->end(), this), vivants->end());
  if (vivants->empty()) {
    delete vivants;
    vivants = nullptr;
  }
}

// Only the pointer is removed; the vector of each step stays in place, so an index into tables_
// remains a step number. Without this, Desabonner would ask a freed table for its column.
void TInfosAccesPourChamp::OublierTable(TCustomTable* table) {
  if (!vivants) return;
  for (TInfosAccesPourChamp* infos : *vivants)
    for (std::vector<TCustomTable*>& tables : infos->tables_)
      tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
}

// The generation counts only once prepared: a state not yet evaluated has no earlier result to be
// out of date.
bool TInfosAccesPourChamp::Invalide() const noexcept {
  return invalide_ || (prepare_ && generation_ != TReferentiel::GenerationTables());
}

bool TInfosAccesPourChamp::Recevoir(TObject*, TypeEventId, TObject*) {
  invalide_ = true;
  return true;
}

// Finds the columns again as Preparer did: the index in tables_ gives the step, and the step gives
// the column number.
void TInfosAccesPourChamp::Desabonner() {
  for (size_t etape = 0; etape < tables_.size(); ++etape)
    for (TCustomTable* table : tables_[etape])
      if (TCustomChamp* colonne = table->Colonne(chemin_->Element(int32_t(etape)).NumeroChamp))
        colonne->Desabonner(this);
  tables_.clear();
}

void TInfosAccesPourChamp::Preparer(TBase* base) {
  // Made again when tables came or went since: a table created after the
  // first evaluation is on the path as much as the others.
  Desabonner();
  base_ = base;
  generation_ = TReferentiel::GenerationTables();
  prepare_ = true;
  for (int32_t etape = 0, n = chemin_->GetNombreElements(); etape < n; ++etape) {
    const TypeItemInfoAcces& item = chemin_->Element(etape);
    tables_.push_back(TReferentiel::TablesDeClasse(item.ClasseArticle, base_));
    for (TCustomTable* table : tables_.back())
      if (TCustomChamp* colonne = table->Colonne(item.NumeroChamp))
        colonne->Abonner(this, {colonne->EvenementChangement()});
  }
}

TListeArticles* TInfosAccesPourChamp::Evaluer(const TypeReferenceArticle& depart) {
  if (!prepare_) Preparer(depart.Table ? depart.Table->Base() : nullptr);
  else if (generation_ != TReferentiel::GenerationTables()) Preparer(base_);
  TListeArticles* courante = TListeArticles::Create(true);
  courante->Ajouter(depart);
  TListeArticles* atteintes = TListeArticles::Create(false);
  for (int32_t etape = 0, n = chemin_->GetNombreElements(); etape < n; ++etape) {
    TTraitementInfosAcces* traitement =
        Nouveau<TTraitementInfosAcces>(chemin_->Element(etape), tables_[size_t(etape)], atteintes);
    courante->Parcourir(traitement);
    Detruire(traitement);
    // The reached articles replace the current ones: if one article reaches three, the next step
    // starts from those three. A path without steps returns just the start article.
    courante->Vider();
    courante->AjouterTableau(atteintes);
    atteintes->Vider();
  }
  Detruire(atteintes);
  invalide_ = false;
  return courante;
}

// ---- TTraitementInfosAcces -------------------------------------------------------------------

bool TTraitementInfosAcces::Traiter(TListeArticles*) {
  const TypeReferenceArticle& courante = Reference();
  if (!etape_.ClasseArticle) return false;
  if (!courante.Table->ClasseArticle()->HeriteDe(etape_.ClasseArticle)) {
    // Backward: the articles of the step's tables that point at this one.
    for (TCustomTable* table : tables_) {
      // A missing column, or one that is not a reference, gives null here and the table is passed
      // over.
      auto* colonne = dynamic_cast<TChampReference*>(table->Colonne(etape_.NumeroChamp));
      if (!colonne) continue;
      TListeArticles* referencants = colonne->Referencants(courante, etape_.Filtre);
      atteintes_->AjouterTableau(referencants);
      Detruire(referencants);
    }
    return false;
  }
  TCustomChamp* colonne = courante.Table->Colonne(etape_.NumeroChamp);
  if (!colonne) return false;
  // With a column that is not a reference the article is its own candidate, so the step only
  // applies the filter.
  TypeReferenceArticle candidat = colonne->EstReference() ? colonne->LireReference(courante.Ligne) : courante;
  // A null reference reaches no article.
  if (EstReferenceNulle(candidat)) return false;
  if (etape_.Filtre) {
    etape_.Filtre->DefinirReference(candidat);
    if (!etape_.Filtre->Accepte(colonne)) return false;
  }
  atteintes_->Ajouter(candidat);
  return false;
}

}  // namespace vt
