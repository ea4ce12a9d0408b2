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

struct TEtat {
  std::vector<std::pair<TCustomTable*, int32_t>> marques;
  std::vector<TChangement>* journal = nullptr;
};

thread_local TEtat etat;

void Liberer(TChangement& changement) {
  for (TCustomParametre* valeur : changement.valeurs) Detruire(valeur);
  changement.valeurs.clear();
}

}  // namespace

bool TSuppressionEnCascade::EnCours() noexcept { return etat.journal != nullptr; }

bool TSuppressionEnCascade::EstMarquee(const TypeReferenceArticle& reference) {
  return std::find(etat.marques.begin(), etat.marques.end(), std::make_pair(reference.Table, reference.Ligne)) !=
         etat.marques.end();
}

void TSuppressionEnCascade::NoterReference(TChampReference* colonne, int32_t ligne,
                                           const TypeReferenceArticle& ancienne) {
  if (etat.journal) etat.journal->push_back(TChangement{colonne, colonne->Table(), ligne, ancienne, {}});
}

void TSuppressionEnCascade::NoterLigne(TCustomTable* table, int32_t ligne) {
  if (etat.journal) etat.journal->push_back(TChangement{nullptr, table, ligne, {}, table->LireLigne(ligne)});
}

TSuppressionEnCascade::Marque::Marque(TCustomTable* table, int32_t ligne)
    : reference_{nullptr, ligne, table}, posee_(!EstMarquee(reference_)) {
  if (posee_) etat.marques.emplace_back(table, ligne);
}

TSuppressionEnCascade::Marque::~Marque() {
  if (!posee_) return;
  auto it = std::find(etat.marques.begin(), etat.marques.end(), std::make_pair(reference_.Table, reference_.Ligne));
  if (it != etat.marques.end()) etat.marques.erase(it);
}

TSuppressionEnCascade::Journal::Journal() : externe_(etat.journal == nullptr) {
  if (externe_) etat.journal = new std::vector<TChangement>;
}

TSuppressionEnCascade::Journal::~Journal() {
  if (!externe_ || !etat.journal) return;
  for (TChangement& changement : *etat.journal) Liberer(changement);
  delete etat.journal;
  etat.journal = nullptr;
}

void TSuppressionEnCascade::Journal::Annuler() {
  if (!externe_ || !etat.journal) return;
  // Recording stops first: putting things back is no change to record.
  std::vector<TChangement>* journal = std::exchange(etat.journal, nullptr);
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
