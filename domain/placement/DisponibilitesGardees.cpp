#include "domain/placement/DisponibilitesGardees.h"

#include <cstring>

#include "database/xi/Xi.h"

namespace vt {

TDisponibilitesGardees& TDisponibilitesGardees::Instance() {
  static TDisponibilitesGardees instance;
  return instance;
}

const TypeDisponibilitesLues& TDisponibilitesGardees::DeLaRessource(uint32_t ressource) {
  store_ = SuivreStore(XiDisponibiliteRessource, store_, *this);
  if (!store_) return vide_;
  if (ressource >= parRessource_.size()) parRessource_.resize(std::size_t(ressource) + 1 + ressource / 2);
  TListe& liste = parRessource_[ressource];
  if (!liste.aJour) {
    liste.disponibilites.clear();
    // The walk of DisponibilitesDeLaRessourceSurDomaine, weeks left aside.
    TypeDisponibiliteXi cle{};
    cle.Article = ressource;
    cle.Genre = GRVoeu;
    TypeCurseurXi curseur;
    XiCurseurChercher(curseur, XiDisponibiliteRessource, IndexDisponibiliteProprietaire, &cle);
    TypeDisponibiliteXi d{};
    while (XiCurseurSuivantLire(curseur, &d) && d.Article == ressource) liste.disponibilites.emplace_back(curseur.article, d);
    liste.aJour = true;
  }
  return liste.disponibilites;
}

void TDisponibilitesGardees::ArticleChange(uint32_t, const void* article) noexcept {
  if (!article) return;
  TypeDisponibiliteXi d;
  std::memcpy(&d, article, sizeof d);
  if (d.Article < parRessource_.size()) parRessource_[d.Article].aJour = false;
}

void TDisponibilitesGardees::ToutOublier(const void* store) noexcept {
  if (store && store != store_) return;
  for (TListe& l : parRessource_) l.aJour = false;
  if (store) store_ = nullptr;
}

}  // namespace vt
