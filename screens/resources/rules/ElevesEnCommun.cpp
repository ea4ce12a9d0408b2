#include "screens/resources/rules/ElevesEnCommun.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/parametres/ParametresConfiguration.h"
#include "screens/resources/rules/Diplomes.h"
#include "data/commun/TableEntite.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "database/xi/XiObj.h"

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

// A walk of one index by position, run after run (the records sharing a
// prefix of the key), the runs asked in increasing prefix order. Where one
// run ends is most often where the next begins (a diploma's TD groups have
// neighbouring numbers, and the diplomas follow each other): the search by
// key, most of what reading a TD group's few records cost, is made only
// when the record there lies before the run asked, or was not read.
template <class T, class Prefixe>
class TPlagesDIndex {
 public:
  TPlagesDIndex(void* xi, int32_t index, Prefixe prefixe) : xi_(xi), index_(index), prefixe_(prefixe) {}

  // Each record whose prefix is the key's, in index order; `cle` is the
  // lowest key of the run.
  template <class F>
  void Parcourir(const T& cle, F&& visiteur) {
    if (!xi_) return;
    TOldXi& o = ObjetXi(xi_);
    const uint32_t nombre = o.Nombre();
    const auto voulu = prefixe_(cle);
    // Every record before rang_ is of the last run or below it: rang_ is
    // the lower bound of a later run whose prefix its record does not
    // precede (or the end).
    const bool enPlace = suite_ && derniere_ < voulu && (rang_ > nombre || (lu_ && !(prefixe_(article_) < voulu)));
    if (!enPlace) {
      TIndexXi* index = o.Index(index_);
      if (!index) return;
      rang_ = index->RangCle(&cle, 0);
      Lire(nombre);
    }
    while (lu_ && prefixe_(article_) == voulu) {
      visiteur(article_);
      ++rang_;
      Lire(nombre);
    }
    derniere_ = voulu;
    suite_ = true;
  }

 private:
  void Lire(uint32_t nombre) {
    lu_ = rang_ >= 1 && rang_ <= nombre && XiLireRang(xi_, index_, rang_, &article_) != 0;
  }

  void* xi_;
  int32_t index_;
  Prefixe prefixe_;
  uint32_t rang_ = 0;
  T article_{};  // the record at rang_, when lu_
  bool lu_ = false;
  bool suite_ = false;  // a run was walked, up to rang_
  std::invoke_result_t<Prefixe, const T&> derniere_{};
};

// The students' index runs by kind and resource; the links' by their first
// resource. Packed records: the fields are copied.
inline uint64_t GenreEtRessource(const TypeRelationRessourceEleveXi& a) {
  return uint64_t{uint8_t(a.Genre)} << 32 | uint32_t{a.Ressource};
}
inline uint32_t PremiereRessource(const TypeLiensPartieXi& l) { return l.ressource1; }

// What is compared of each resource, read once per search: its students
// and the resources its links name first, both sorted (as their indexes
// hold them), and its partition. Each resource keeps its own small lists:
// one store for the whole search grew into blocks that the allocator gave
// back to the system at the end of each search and took again, page by
// page, at the next, which cost more than the search itself once past a
// few dozen diplomas.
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
  TElevesLus()
      : eleves_(XiRelationRessourceEleve, IndexAppartenanceRessource, &GenreEtRessource),
        liens_(XiLiensPartie, ILP_Ressource1, &PremiereRessource) {}

  // Read once; the kind, when the caller knows it, spares a read of the
  // resource's record.
  TRessourceLue& Lue(uint32_t ressource, std::optional<G> genre = std::nullopt) {
    auto [it, nouveau] = lus_.try_emplace(ressource);
    if (nouveau) {
      TRessourceLue& r = it->second;
      const G g = genre ? *genre : TRessource::Genre(ressource);
      if (g == G::Classe || g == G::TD || g == G::Option) {
        TypeRelationRessourceEleveXi cle{};
        cle.Genre = g;
        cle.Ressource = ressource;
        // One student at most once per resource: the run is sorted and
        // without repeats.
        tampon_.clear();
        eleves_.Parcourir(cle, [this](const TypeRelationRessourceEleveXi& a) { tampon_.push_back(uint32_t{a.Eleve}); });
        r.Eleves.assign(tampon_.begin(), tampon_.end());
      }
      // One walk of the resource's links in place of a look-up per pair
      // and direction; the index keeps them by their second resource.
      TypeLiensPartieXi cle{};
      cle.ressource1 = ressource;
      tampon_.clear();
      liens_.Parcourir(cle, [this](const TypeLiensPartieXi& l) { tampon_.push_back(uint32_t{l.ressource2}); });
      r.Liees.assign(tampon_.begin(), tampon_.end());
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
  // A run gathered here first, so that each list is allocated once at its
  // size rather than grown element by element.
  TCardinalDynArray tampon_;
  TPlagesDIndex<TypeRelationRessourceEleveXi, uint64_t (*)(const TypeRelationRessourceEleveXi&)> eleves_;
  TPlagesDIndex<TypeLiensPartieXi, uint32_t (*)(const TypeLiensPartieXi&)> liens_;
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
// good part of the search. `entete` tells that the diploma's heading is in
// the table already, which spares a search of the rows per pair.
void AjouterSiCommun(TPairesParties& paires, TElevesLus& eleves, uint32_t diplome, bool& entete, uint32_t a,
                     TRessourceLue& ra, uint32_t b, TRessourceLue& rb) {
  if (!SeRencontrent(ra.Eleves, rb.Eleves) || TElevesLus::Lies(a, ra, b, rb)) return;
  if (!entete) paires.AjouterEntete(diplome);
  entete = true;
  paires.AjouterPaire(diplome, eleves.Partition(a, ra), a, eleves.Partition(b, rb), b, ra.Eleves, rb.Eleves);
}

void AjouterSiCommun(TPairesParties& paires, TElevesLus& eleves, uint32_t diplome, bool& entete, uint32_t a,
                     uint32_t b) {
  TRessourceLue& ra = eleves.Lue(a);
  AjouterSiCommun(paires, eleves, diplome, entete, a, ra, b, eleves.Lue(b));
}

// What one diploma's search fills, kept from one diploma to the next so
// that their storage is allocated once per search.
struct TTamponsDiplome {
  TCardinalDynArray Composantes;
  std::vector<std::pair<uint32_t, uint32_t>> TDs;  // (TD group, its partition's ident), by number
  std::vector<TRessourceLue*> Lus;
};

void ChercherDansDiplome(TPairesParties& paires, TElevesLus& eleves, TTamponsDiplome& t, uint32_t diplome,
                         bool forcer) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(diplome, r) || r.genre != G::Classe) return;
  if (!forcer && r.groupe.liensSelonEleves == 0) return;
  // Options never form a pair inside a diploma: only TD groups are compared.
  // The components from the composition index, each record read once: the
  // walk of the TD groups loads each one twice, and that copying was a good
  // part of the search.
  {
    TPositionXi position(XiRessource);
    TPositionXi liens(XiRelationRessources);
    RessourcesLiees(diplome, false, t.Composantes);
  }
  t.TDs.clear();
  for (uint32_t n : t.Composantes) {
    TypeRessourceXi x{};
    if (TRessource::Lire(n, x) && x.genre == G::TD) t.TDs.emplace_back(n, uint32_t{x.identPartition});
  }
  // In number order, as the indexes of students and links hold them: the
  // runs of one TD group then begin where the last one's ended.
  std::sort(t.TDs.begin(), t.TDs.end());
  t.TDs.erase(std::unique(t.TDs.begin(), t.TDs.end(),
                          [](const auto& x, const auto& y) { return x.first == y.first; }),
              t.TDs.end());
  t.Lus.clear();
  for (const auto& [td, ident] : t.TDs) {
    TRessourceLue& lu = eleves.Lue(td, G::TD);
    TElevesLus::NoterIdentPartition(lu, ident);
    t.Lus.push_back(&lu);
  }
  bool entete = false;
  for (size_t i = 0; i < t.TDs.size(); ++i)
    for (size_t j = i + 1; j < t.TDs.size(); ++j)
      AjouterSiCommun(paires, eleves, diplome, entete, t.TDs[i].first, *t.Lus[i], t.TDs[j].first, *t.Lus[j]);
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
  bool entete = false;
  for (const auto& [a, b] : candidates)
    if (eleves.Principale(a) != eleves.Principale(b)) AjouterSiCommun(paires, eleves, 0, entete, a, b);
}

}  // namespace

// ---- The table of pairs ----------------------------------------------------------------------

std::vector<TPairePartie>::iterator TPairesParties::Place(const TPairePartie& p) {
  // The search finds a diploma's pairs mostly in row order: after the last
  // row, no search.
  if (lignes_.empty() || Cle(lignes_.back()) < Cle(p)) return lignes_.end();
  return std::lower_bound(lignes_.begin(), lignes_.end(), p,
                          [](const TPairePartie& a, const TPairePartie& b) { return Cle(a) < Cle(b); });
}

void TPairesParties::AjouterEntete(uint32_t diplome) {
  TPairePartie entete;
  entete.Diplome = diplome;
  auto ou = Place(entete);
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
  auto ou = Place(p);
  if (ou != lignes_.end() && Cle(*ou) == Cle(p)) return false;
  // Both sets sorted: the students of both parts first, then part 1 only,
  // then part 2 only, each run in student order (as AvantEleve sorts them).
  // The runs' lengths come from a count of the students in common, and one
  // merge then writes each student in its run's place, without a sort.
  size_t communs = 0;
  for (auto i = eleves1.begin(), j = eleves2.begin(); i != eleves1.end() && j != eleves2.end();) {
    if (*i < *j) ++i;
    else if (*j < *i) ++j;
    else {
      ++communs;
      ++i;
      ++j;
    }
  }
  p.Eleves.resize(eleves1.size() + eleves2.size() - communs);
  auto deux = p.Eleves.begin();
  auto un = deux + std::ptrdiff_t(communs);
  auto autre = un + std::ptrdiff_t(eleves1.size() - communs);
  auto i = eleves1.begin();
  auto j = eleves2.begin();
  while (i != eleves1.end() || j != eleves2.end()) {
    if (j == eleves2.end() || (i != eleves1.end() && *i < *j)) *un++ = {AP_Partie1, *i++, AP_Partie1};
    else if (i == eleves1.end() || *j < *i) *autre++ = {AP_Partie2, *j++, AP_Partie2};
    else {
      *deux++ = {AP_Deux, *i, AP_Deux};
      ++i;
      ++j;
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
  return SeRencontrent(eleves1, eleves2);
}

TPairesParties ChercherPairesParties(const TCardinalDynArray& ressources, bool forcer, bool autresClasses) {
  TPairesParties paires;
  if (!XiRessource) return paires;
  TPositionXi position(XiRessource);
  TElevesLus eleves;
  TTamponsDiplome tampons;
  for (uint32_t r : ressources) ChercherDansDiplome(paires, eleves, tampons, r, forcer);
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
