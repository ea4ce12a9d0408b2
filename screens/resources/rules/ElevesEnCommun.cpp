#include "screens/resources/rules/ElevesEnCommun.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "base/parametres/ParametresConfiguration.h"
#include "screens/resources/rules/Diplomes.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

auto Cle(const TPairePartie& p) {
  return std::make_tuple(p.Diplome, p.PartitionPartie1, p.Partie1, p.PartitionPartie2, p.Partie2);
}

bool AvantEleve(const TElevePaire& a, const TElevePaire& b) {
  if (a.Appartenance != b.Appartenance) return a.Appartenance > b.Appartenance;
  return a.Eleve < b.Eleve;
}

uint8_t EtatSuivantEleves(uint8_t etat, bool avecEleves) {
  switch (etat) {
    case EP_SansLienSansEleve: return avecEleves ? uint8_t{EP_SansLienAvecEleves} : etat;
    case EP_SansLienAvecEleves: return avecEleves ? etat : uint8_t{EP_SansLienSansEleve};
    case EP_LienAvecEleves: return avecEleves ? etat : uint8_t{EP_LienSansEleve};
    default: return avecEleves ? uint8_t{EP_LienAvecEleves} : etat;
  }
}

// What is compared of each resource, read once per search: its students
// and the resources its links name first, both sorted, and its partition.
struct TRessourceLue {
  TCardinalDynArray Eleves;
  TCardinalDynArray Liees;
  uint32_t IdentPartition = 0;
  uint32_t Partition = 0;  // its number, once looked up
  uint32_t Principale = 0;  // its diploma (itself for a diploma), once looked up
  bool IdentLu = false, Existe = false, PartitionLue = false, PrincipaleLue = false;
};

class TElevesLus {
 public:
  // Read once; the kind, when the caller knows it, spares a read of the
  // resource's record.
  TRessourceLue& Lue(uint32_t ressource, std::optional<G> genre = std::nullopt) {
    auto [it, nouveau] = lus_.try_emplace(ressource);
    if (nouveau) {
      TCardinalDynArray& e = it->second.Eleves;
      e = genre ? ElevesDeLaRessource(ressource, *genre) : ElevesDeLaRessource(ressource);
      std::sort(e.begin(), e.end());
      e.erase(std::unique(e.begin(), e.end()), e.end());
      // One walk of the resource's links in place of a look-up per pair
      // and direction.
      TCardinalDynArray& l = it->second.Liees;
      ParcourirValeur(XiLiensPartie, ILP_Ressource1, &TypeLiensPartieXi::ressource1, ressource,
                      [&l](const TypeLiensPartieXi& lien, uint32_t) {
                        l.push_back(uint32_t{lien.ressource2});
                        return true;
                      });
      std::sort(l.begin(), l.end());
    }
    return it->second;
  }
  // The partition's ident as the walk of a diploma's TD groups read it.
  static void NoterIdentPartition(TRessourceLue& r, uint32_t ident) {
    r.PartitionLue = r.PartitionLue && r.IdentPartition == ident;
    r.IdentPartition = ident;
    r.IdentLu = r.Existe = true;
  }
  uint32_t Partition(uint32_t ressource) { return Partition(ressource, Lue(ressource)); }
  uint32_t Partition(uint32_t ressource, TRessourceLue& r) {
    if (!r.IdentLu) {
      TypeRessourceXi x{};
      r.Existe = TRessource::Lire(ressource, x);
      r.IdentPartition = r.Existe ? uint32_t{x.identPartition} : 0;
      r.IdentLu = true;
    }
    // Looked up once per resource, each of its pairs naming it, and once
    // per partition: a diploma's TD groups share a few.
    if (!r.PartitionLue) {
      r.Partition = 0;
      if (r.Existe) {
        auto [it, nouvelle] = partitions_.try_emplace(r.IdentPartition, 0);
        if (nouvelle) it->second = NumeroPartitionParIdent(r.IdentPartition);
        r.Partition = it->second;
      }
      r.PartitionLue = true;
    }
    return r.Partition;
  }
  // Looked up once per resource: the search between diplomas compares it
  // for every pair of resources a student joins.
  uint32_t Principale(uint32_t ressource) {
    TRessourceLue& r = Lue(ressource);
    if (!r.PrincipaleLue) {
      r.Principale = RessourcePrincipale(ressource);
      r.PrincipaleLue = true;
    }
    return r.Principale;
  }
  // A link either way: the search's resources all exist and are diplomas
  // or parts.
  static bool Lies(uint32_t a, const TRessourceLue& ra, uint32_t b, const TRessourceLue& rb) {
    return std::binary_search(ra.Liees.begin(), ra.Liees.end(), b) ||
           std::binary_search(rb.Liees.begin(), rb.Liees.end(), a);
  }

 private:
  std::unordered_map<uint32_t, TRessourceLue> lus_;
  std::unordered_map<uint32_t, uint32_t> partitions_;  // ident -> number
};

bool SeRencontrent(const TCardinalDynArray& a, const TCardinalDynArray& b) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i == *j) return true;
    if (*i < *j) ++i;
    else ++j;
  }
  return false;
}

// The two resources as read (the table's entries stay in place): a
// diploma's pairs are many for few resources, and a look-up per use was a
// good part of the search.
void AjouterSiCommun(TPairesParties& paires, TElevesLus& eleves, uint32_t diplome, uint32_t a, TRessourceLue& ra,
                     uint32_t b, TRessourceLue& rb) {
  if (!SeRencontrent(ra.Eleves, rb.Eleves) || TElevesLus::Lies(a, ra, b, rb)) return;
  paires.AjouterEntete(diplome);
  paires.AjouterPaire(diplome, eleves.Partition(a, ra), a, eleves.Partition(b, rb), b, ra.Eleves, rb.Eleves);
}

void AjouterSiCommun(TPairesParties& paires, TElevesLus& eleves, uint32_t diplome, uint32_t a, uint32_t b) {
  AjouterSiCommun(paires, eleves, diplome, a, eleves.Lue(a), b, eleves.Lue(b));
}

void ChercherDansDiplome(TPairesParties& paires, TElevesLus& eleves, uint32_t diplome, bool forcer) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(diplome, r) || r.genre != G::Classe) return;
  if (!forcer && r.groupe.liensSelonEleves == 0) return;
  // Options never form a pair inside a diploma: only TD groups are compared.
  // The components from the composition index, each record read once: the
  // walk of the TD groups loads each one twice, and that copying was a good
  // part of the search.
  TCardinalDynArray composantes, tds, idents;
  {
    TPositionXi position(XiRessource);
    TPositionXi liens(XiRelationRessources);
    RessourcesLiees(diplome, false, composantes);
  }
  for (uint32_t n : composantes) {
    TypeRessourceXi t{};
    if (!TRessource::Lire(n, t) || t.genre != G::TD) continue;
    tds.push_back(n);
    idents.push_back(uint32_t{t.identPartition});
  }
  for (size_t i = 0; i < tds.size(); ++i) eleves.NoterIdentPartition(eleves.Lue(tds[i], G::TD), idents[i]);
  std::sort(tds.begin(), tds.end());
  tds.erase(std::unique(tds.begin(), tds.end()), tds.end());
  std::vector<TRessourceLue*> lus;
  lus.reserve(tds.size());
  for (uint32_t td : tds) lus.push_back(&eleves.Lue(td));
  for (size_t i = 0; i < tds.size(); ++i)
    for (size_t j = i + 1; j < tds.size(); ++j)
      AjouterSiCommun(paires, eleves, diplome, tds[i], *lus[i], tds[j], *lus[j]);
}

// Between diplomas every TD group and diploma may meet every other: the
// pairs are found from each student's resources, so that the work follows
// the students' links and not the square of the resources.
void ChercherEntreDiplomes(TPairesParties& paires, TElevesLus& eleves) {
  std::vector<std::pair<uint32_t, G>> membres;
  {
    TPositionXi position(XiRessource);
    for (G g : {G::TD, G::Classe})
      ParcourirRessourcesDuGenre(g, [&] {
        membres.emplace_back(XiArticleCourant(XiRessource), g);
        return false;
      });
  }
  std::sort(membres.begin(), membres.end());
  membres.erase(std::unique(membres.begin(), membres.end(),
                            [](const auto& x, const auto& y) { return x.first == y.first; }),
                membres.end());
  std::vector<std::pair<uint32_t, uint32_t>> appartenances;  // (student, member), members in order
  for (const auto& [m, g] : membres)
    for (uint32_t e : eleves.Lue(m, g).Eleves) appartenances.emplace_back(e, m);
  std::stable_sort(appartenances.begin(), appartenances.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::pair<uint32_t, uint32_t>> candidates;
  for (size_t debut = 0; debut < appartenances.size();) {
    size_t fin = debut;
    while (fin < appartenances.size() && appartenances[fin].first == appartenances[debut].first) ++fin;
    for (size_t i = debut; i < fin; ++i)
      for (size_t j = i + 1; j < fin; ++j) candidates.emplace_back(appartenances[i].second, appartenances[j].second);
    debut = fin;
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  for (const auto& [a, b] : candidates)
    if (eleves.Principale(a) != eleves.Principale(b)) AjouterSiCommun(paires, eleves, 0, a, b);
}

}  // namespace

// ---- The table of pairs ----------------------------------------------------------------------

void TPairesParties::AjouterEntete(uint32_t diplome) {
  TPairePartie entete;
  entete.Diplome = diplome;
  auto ou = std::lower_bound(lignes_.begin(), lignes_.end(), entete,
                             [](const TPairePartie& a, const TPairePartie& b) { return Cle(a) < Cle(b); });
  if (ou != lignes_.end() && Cle(*ou) == Cle(entete)) return;
  entete.Etat = 0;
  lignes_.insert(ou, entete);
}

bool TPairesParties::AjouterPaire(uint32_t diplome, uint32_t partition1, uint32_t partie1, uint32_t partition2,
                                  uint32_t partie2, const TCardinalDynArray& eleves1,
                                  const TCardinalDynArray& eleves2) {
  TPairePartie p;
  p.Diplome = diplome;
  p.PartitionPartie1 = partition1;
  p.Partie1 = partie1;
  p.PartitionPartie2 = partition2;
  p.Partie2 = partie2;
  auto ou = std::lower_bound(lignes_.begin(), lignes_.end(), p,
                             [](const TPairePartie& a, const TPairePartie& b) { return Cle(a) < Cle(b); });
  if (ou != lignes_.end() && Cle(*ou) == Cle(p)) return false;
  // Both sets sorted: one merge per membership, the students of both parts
  // first, each run in student order (as AvantEleve sorts them), without a
  // sort.
  p.Eleves.reserve(eleves1.size() + eleves2.size());
  for (const uint8_t appartenance : {AP_Deux, AP_Partie1, AP_Partie2}) {
    auto i = eleves1.begin();
    auto j = eleves2.begin();
    while (i != eleves1.end() || j != eleves2.end()) {
      uint8_t a = AP_Deux;
      uint32_t eleve = 0;
      if (j == eleves2.end() || (i != eleves1.end() && *i < *j)) {
        a = AP_Partie1;
        eleve = *i++;
      } else if (i == eleves1.end() || *j < *i) {
        a = AP_Partie2;
        eleve = *j++;
      } else {
        eleve = *i;
        ++i;
        ++j;
      }
      if (a == appartenance) p.Eleves.push_back({a, eleve, a});
    }
  }
  lignes_.insert(ou, std::move(p));
  return true;
}

uint32_t TPairesParties::ElevesRetenusDansLesDeux(const TPairePartie& p) {
  return uint32_t(std::count_if(p.Eleves.begin(), p.Eleves.end(),
                                [](const TElevePaire& e) { return e.AppartenanceRetenue == AP_Deux; }));
}

bool TPairesParties::ValidationPermise() const {
  return std::none_of(lignes_.begin(), lignes_.end(),
                      [](const TPairePartie& p) { return !p.EstEntete() && p.Etat == EP_SansLienAvecEleves; });
}

bool TPairesParties::BasculerLien(size_t ligne, bool deuxDiplomes) {
  if (ligne >= lignes_.size() || lignes_[ligne].EstEntete()) return true;
  TPairePartie& p = lignes_[ligne];
  const bool avecEleves = ElevesRetenusDansLesDeux(p) > 0;
  if (p.Etat == EP_SansLienSansEleve || p.Etat == EP_SansLienAvecEleves) {
    // Two diplomas without students in common keep no link.
    if (p.Etat == EP_SansLienSansEleve && deuxDiplomes) return false;
    p.Etat = avecEleves ? EP_LienAvecEleves : EP_LienSansEleve;
  } else {
    if (p.Etat == EP_LienSansEleve && deuxDiplomes) return false;
    p.Etat = avecEleves ? EP_SansLienAvecEleves : EP_SansLienSansEleve;
  }
  return true;
}

void TPairesParties::Basculer(uint32_t diplome, uint32_t eleve, uint32_t partie) {
  for (TPairePartie& p : lignes_) {
    if (p.EstEntete() || p.Diplome != diplome || (p.Partie1 != partie && p.Partie2 != partie)) continue;
    const uint8_t bit = p.Partie1 == partie ? AP_Partie1 : AP_Partie2;
    bool retenue = false, trier = false;
    for (TElevePaire& e : p.Eleves) {
      if (e.Eleve != eleve) continue;
      if (e.Appartenance == AP_Deux) {
        e.AppartenanceRetenue ^= bit;
        retenue = true;
      } else {
        // A one-part student of this pair: what the withdrawal will ask.
        e.Appartenance ^= bit;
        trier = true;
      }
    }
    if (trier) std::sort(p.Eleves.begin(), p.Eleves.end(), AvantEleve);
    if (retenue) p.Etat = EtatSuivantEleves(p.Etat, ElevesRetenusDansLesDeux(p) > 0);
  }
}

bool TPairesParties::BasculerEleve(size_t ligne, size_t rangEleve, bool partie1) {
  if (ligne >= lignes_.size() || lignes_[ligne].EstEntete()) return false;
  const TPairePartie& p = lignes_[ligne];
  if (rangEleve >= p.Eleves.size() || p.Eleves[rangEleve].Appartenance != AP_Deux) return false;
  Basculer(p.Diplome, p.Eleves[rangEleve].Eleve, partie1 ? p.Partie1 : p.Partie2);
  return true;
}

void TPairesParties::RetablirTout() {
  for (TPairePartie& p : lignes_) {
    if (p.EstEntete()) continue;
    if (p.Etat == EP_SansLienSansEleve) p.Etat = EP_LienSansEleve;
    else if (p.Etat == EP_SansLienAvecEleves) p.Etat = EP_LienAvecEleves;
  }
}

// ---- The search -----------------------------------------------------------------------------

bool ElevesEnCommun(uint32_t ressource1, uint32_t ressource2, TCardinalDynArray& eleves1,
                    TCardinalDynArray& eleves2) {
  eleves1 = ElevesDeLaRessource(ressource1);
  eleves2 = ElevesDeLaRessource(ressource2);
  std::sort(eleves1.begin(), eleves1.end());
  std::sort(eleves2.begin(), eleves2.end());
  auto a = eleves1.begin();
  auto b = eleves2.begin();
  while (a != eleves1.end() && b != eleves2.end()) {
    if (*a == *b) return true;
    if (*a < *b) ++a;
    else ++b;
  }
  return false;
}

TPairesParties ChercherPairesParties(const TCardinalDynArray& ressources, bool forcer, bool autresClasses) {
  TPairesParties paires;
  if (!XiRessource) return paires;
  TPositionXi position(XiRessource);
  TElevesLus eleves;
  for (uint32_t r : ressources) ChercherDansDiplome(paires, eleves, r, forcer);
  if (autresClasses) ChercherEntreDiplomes(paires, eleves);
  return paires;
}

bool ExistePartiesElevesEnCommunSansLien(const TCardinalDynArray& ressources) {
  const TParametresConfiguration* c = ConfigurationBaseCourante();
  return ChercherPairesParties(ressources, false, c && c->LienSelonAutresClasses()).Nombre() >= 2;
}

// ---- The report -----------------------------------------------------------------------------

std::string MessageCoherenceAffectation(const TBilanPartiesElevesEnCommun& b) {
  if (b.NbCoursDepositionnes == 0 && b.NbCoursModifies == 0 && b.NbGroupesModifies == 0) return {};
  std::string m = ElevesCommuns_Coherence.Texte() + "\r\n\r\n";
  const auto ligne = [&m](uint32_t n, const TChaineRessource& un, const TChaineRessource& plusieurs) {
    if (n == 0) return;
    m += "    - " + std::to_string(n) + " " + (n == 1 ? un.Texte() : plusieurs.Texte()) + "\r\n";
  };
  ligne(b.NbCoursDepositionnes, ElevesCommuns_CoursDepositionne, ElevesCommuns_CoursDepositionnes);
  ligne(b.NbCoursModifies, ElevesCommuns_CoursModifie, ElevesCommuns_CoursModifies);
  ligne(b.NbGroupesModifies, ElevesCommuns_GroupeModifie, ElevesCommuns_GroupesModifies);
  return m;
}

std::string CaseCoherenceAffectation(const TBilanPartiesElevesEnCommun& b) {
  if (b.NbGroupesModifies == 0) return ElevesCommuns_ExtraireCours.Texte();
  const bool cours = b.NbCoursDepositionnes != 0 || b.NbCoursModifies != 0;
  return (cours ? ElevesCommuns_ExtraireCoursEtGroupes : ElevesCommuns_ExtraireGroupes).Texte();
}

}  // namespace vt
