#include "database/model/ListeArticles.h"

#include "database/model/Table.h"

namespace vt {

TListeArticles* TListeArticles::Create(bool collecte, bool doublonsAutorises) {
  auto* liste = Nouveau<TListeArticles>(collecte, false, nullptr);
  liste->InitialiserAvecTaille(0, 100);
  liste->SetDoublonsAutorises(doublonsAutorises);
  return liste;
}

void TListeArticles::AvantDestruction() {
  etat_ = EI_Detruite;
  TArrayOfReferenceArticle::AvantDestruction();
}

bool TListeArticles::ParcourirLignes(const std::function<bool(TCustomTable*, int32_t)>& action, int32_t debut) {
  int32_t position = debut < 0 ? 0 : debut;
  while (position < GetNombreElements()) {
    TypeReferenceArticle reference = Element(position);
    TCustomTable* table = reference.Table;
    if (!table || table->EstTableDeTransitoires() || !table->LigneExiste(reference.Ligne)) {
      SupprimerIndex(position);
      continue;
    }
    bool arret = action(table, reference.Ligne);
    if (table->LigneExiste(reference.Ligne)) ++position;
    else SupprimerIndex(position);
    if (arret) return true;
  }
  return false;
}

}  // namespace vt
