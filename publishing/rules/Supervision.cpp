/*
 * Picks the grid files to print again and names those left out. A selection grows by overlapping
 * weeks within one resource, while the modified files are taken just as flagged. Both keep index
 * order.
 */
#include "publishing/rules/Supervision.h"

#include <map>
#include <optional>

namespace vt {

namespace {

TFichierARegenerer AuFichier(const TypeFichierWeb& f) { return {f.genre, f.ressource, f.semaines, f.mois, f.nom}; }

}  // namespace

void TGrillesNonRegenerees::Noter(TypeRegenerationGrille resultat, const std::string& designation) {
  // Every failure other than an unreadable file is listed under the missing resource.
  if (resultat == TypeRegenerationGrille::Faite) return;
  (resultat == TypeRegenerationGrille::FichierIllisible ? illisibles : sansRessource) += "\n" + designation;
}

std::string DesignationGrille(const TypeSourceSite& source, TypeGenreRessource genre, uint32_t ressource,
                              const std::string& nom) {
  // An unset std::function would throw if called, so it is tested first.
  const auto libelle = source.libelle ? source.libelle(genre, ressource) : std::nullopt;
  return libelle && !libelle->empty() ? *libelle : nom;
}

std::vector<TFichierARegenerer> FichiersARegenerer(const std::vector<TypeFichierWeb>& index,
                                                   const std::vector<size_t>& choisis, const TypeSourceSite& source) {
  std::vector<bool> pris(index.size(), false);
  std::map<std::pair<TypeGenreRessource, uint32_t>, uint64_t> semaines;
  for (size_t i : choisis) {
    // Positions past the index and repeated choices are ignored.
    if (i >= index.size() || pris[i]) continue;
    pris[i] = true;
    semaines[{index[i].genre, index[i].ressource}] |= SemainesDuFichier(index[i], source).Semaines();
  }
  for (auto& [cle, union_] : semaines) {
    // Taking a file widens the union, so files already passed over are tried again: with weeks 1-2
    // chosen, 3-4 is skipped, 2-3 joins, then 3-4 joins on the next pass.
    for (bool ajoute = true; ajoute;) {
      ajoute = false;
      for (size_t i = 0; i < index.size(); ++i) {
        if (pris[i] || index[i].genre != cle.first || index[i].ressource != cle.second) continue;
        const uint64_t s = SemainesDuFichier(index[i], source).Semaines();
        // A file without weeks never joins by overlap.
        if (!(s & union_)) continue;
        pris[i] = true;
        union_ |= s;
        ajoute = true;
      }
    }
  }
  std::vector<TFichierARegenerer> r;
  for (size_t i = 0; i < index.size(); ++i)
    if (pris[i]) r.push_back(AuFichier(index[i]));
  return r;
}

std::vector<TFichierARegenerer> FichiersModifies(const std::vector<TypeFichierWeb>& index) {
  std::vector<TFichierARegenerer> r;
  for (const auto& f : index)
    if (f.modifie) r.push_back(AuFichier(f));
  return r;
}

}  // namespace vt
