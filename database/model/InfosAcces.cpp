#include "database/model/InfosAcces.h"

#include "database/model/ChampsObjets.h"
#include "database/model/ListeArticles.h"
#include "database/model/Table.h"

namespace vt {

namespace {
// Column changes of this thread, counted from 1 so that a path never
// evaluated is invalid.
thread_local uint64_t generationChangements = 1;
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

void TInfosAccesPourChamp::NoterChangement() noexcept { ++generationChangements; }

bool TInfosAccesPourChamp::Invalide() const noexcept { return generationEvaluee_ != generationChangements; }

TListeArticles* TInfosAccesPourChamp::Evaluer(const TypeReferenceArticle& depart) {
  TListeArticles* courante = TListeArticles::Create(true);
  courante->Ajouter(depart);
  TListeArticles* atteintes = TListeArticles::Create(false);
  for (const TypeItemInfoAcces& etape : *chemin_) {
    courante->ParcourirLignes([&](TCustomTable* table, int32_t ligne) {
      if (!etape.ClasseArticle || !table->ClasseArticle()->HeriteDe(etape.ClasseArticle)) return false;
      TCustomChamp* colonne = table->Colonne(etape.NumeroChamp);
      if (!colonne) return false;
      TypeReferenceArticle candidat =
          colonne->EstReference() ? colonne->LireReference(ligne) : TypeReferenceArticle{nullptr, ligne, table};
      if (etape.Filtre) {
        etape.Filtre->DefinirReference(candidat);
        if (!etape.Filtre->Accepte(colonne)) return false;
      }
      atteintes->Ajouter(candidat);
      return false;
    });
    courante->Vider();
    courante->AjouterTableau(atteintes);
    atteintes->Vider();
  }
  Detruire(atteintes);
  generationEvaluee_ = generationChangements;
  return courante;
}

}  // namespace vt
