/*
 * Keeps, per thread, the rows whose deletion is under way and a journal of what the running
 * cascade changed. A Marque holds a row for a scope, and a Journal opens the recording; removals
 * and rewritten references are then noted as they happen. Annuler replays the notes backwards
 * after a failure, while the outermost Journal's destructor drops them otherwise. With no journal
 * open, the two noting calls record nothing.
 */
#include "database/model/SuppressionEnCascade.h"

#include <algorithm>
#include <utility>

#include "database/model/ChampsObjets.h"
#include "database/model/Table.h"

namespace vt {

namespace {

struct TChangement {
  // A rewritten reference, or a removed row when colonne is nil.
  TChampReference* colonne = nullptr;
  TCustomTable* table = nullptr;
  int32_t ligne = MaxInt;
  TypeReferenceArticle ancienne;
  std::vector<TCustomParametre*> valeurs;  // owned
};

struct TEtatSuppression {
  std::vector<std::pair<TCustomTable*, int32_t>> marques;
  std::vector<TChangement>* journal = nullptr;
};

thread_local TEtatSuppression etatSuppression;

void Liberer(TChangement& changement) {
  for (TCustomParametre* valeur : changement.valeurs) Detruire(valeur);
  changement.valeurs.clear();
}

}  // namespace

bool TSuppressionEnCascade::EnCours() noexcept { return etatSuppression.journal != nullptr; }

bool TSuppressionEnCascade::EstMarquee(const TypeReferenceArticle& reference) {
  return std::find(etatSuppression.marques.begin(), etatSuppression.marques.end(), std::make_pair(reference.Table, reference.Ligne)) !=
         etatSuppression.marques.end();
}

void TSuppressionEnCascade::NoterReference(TChampReference* colonne, int32_t ligne,
                                           const TypeReferenceArticle& ancienne) {
  if (etatSuppression.journal) etatSuppression.journal->push_back(TChangement{colonne, colonne->Table(), ligne, ancienne, {}});
}

void TSuppressionEnCascade::NoterLigne(TCustomTable* table, int32_t ligne) {
  // The values are read now, while the row still has them; the entry owns the copies until Liberer
  // frees them.
  if (etatSuppression.journal) etatSuppression.journal->push_back(TChangement{nullptr, table, ligne, {}, table->LireLigne(ligne)});
}

// Only the first mark on a row is posed. A nested one finds it there, and its end leaves the row
// marked for the outer scope.
TSuppressionEnCascade::Marque::Marque(TCustomTable* table, int32_t ligne)
    : reference_{nullptr, ligne, table}, posee_(!EstMarquee(reference_)) {
  if (posee_) etatSuppression.marques.emplace_back(table, ligne);
}

TSuppressionEnCascade::Marque::~Marque() {
  if (!posee_) return;
  auto it = std::find(etatSuppression.marques.begin(), etatSuppression.marques.end(), std::make_pair(reference_.Table, reference_.Ligne));
  if (it != etatSuppression.marques.end()) etatSuppression.marques.erase(it);
}

TSuppressionEnCascade::Journal::Journal() : externe_(etatSuppression.journal == nullptr) {
  if (externe_) etatSuppression.journal = new std::vector<TChangement>;
}

TSuppressionEnCascade::Journal::~Journal() {
  if (!externe_ || !etatSuppression.journal) return;
  for (TChangement& changement : *etatSuppression.journal) Liberer(changement);
  delete etatSuppression.journal;
  etatSuppression.journal = nullptr;
}

void TSuppressionEnCascade::Journal::Annuler() {
  if (!externe_ || !etatSuppression.journal) return;
  // Recording stops first: putting things back is no change to record.
  std::vector<TChangement>* journal = std::exchange(etatSuppression.journal, nullptr);
  // If a reference in row 4 was rewritten and row 4 then removed, going backwards restores the row
  // first and then writes the old reference into it. Going forwards, the reference would be
  // skipped because the row is not there yet.
  for (auto it = journal->rbegin(); it != journal->rend(); ++it) {
    if (it->colonne) {
      if (it->table->LigneExiste(it->ligne)) it->colonne->SetValeur(it->ligne, it->ancienne);
    } else {
      it->table->RetablirLigne(it->ligne, it->valeurs);
    }
    Liberer(*it);
  }
  delete journal;
}

}  // namespace vt
