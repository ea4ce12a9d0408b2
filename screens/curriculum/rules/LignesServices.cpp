#include "screens/curriculum/rules/LignesServices.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <set>

namespace vt::services {

namespace {

template <class T>
int32_t Signe(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Sets compare by their count first, then rank by rank.
int32_t ComparerEnsembles(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return Signe(a.size(), b.size());
  return Signe(a, b);
}

void AjouterCellules(std::vector<TCelluleRubrique>& cible, const std::vector<TCelluleRubrique>& source) {
  if (cible.size() < source.size()) cible.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    if (cible[i].Nom.empty()) cible[i].Nom = source[i].Nom;
    cible[i].Duree += source[i].Duree;
  }
}

// The storage of the last table freed (main thread only).
std::vector<TLigneService>& StockageLibre() {
  static std::vector<TLigneService> stockage;
  return stockage;
}

}  // namespace

TLignesServices::TLignesServices(TVueServices vue) : vue_(vue) {
  lignes_ = std::move(StockageLibre());
  lignes_.clear();
}

TLignesServices::~TLignesServices() {
  std::vector<TLigneService>& libre = StockageLibre();
  if (lignes_.capacity() <= libre.capacity()) return;
  lignes_.clear();
  libre = std::move(lignes_);
}

uint32_t TLignesServices::AjouterDetail(TLigneService&& ligne) {
  TLigneService& l = lignes_.emplace_back(std::move(ligne));
  l.Niveau = 3;
  l.Visible = vue_.NiveauAffiche >= 3;
  l.LigneParente = 0;
  return uint32_t(lignes_.size());
}

void TLignesServices::SupprimerDetails(const std::function<bool(const TLigneService&)>& supprimer) {
  std::erase_if(lignes_, [&](const TLigneService& l) { return l.Niveau == 3 && supprimer(l); });
}

bool TLignesServices::VisibleAuNiveau(uint32_t niveau) const noexcept {
  return niveau == 0 || vue_.NiveauAffiche >= niveau;
}

void TLignesServices::AfficherNiveau(uint8_t niveau) {
  vue_.NiveauAffiche = niveau;
  for (TLigneService& l : lignes_) l.Visible = l.Niveau == 3 ? niveau >= 3 : VisibleAuNiveau(l.Niveau);
}

int32_t TLignesServices::ComparerAffichage(const TLigneService& a, const TLigneService& b) const {
  // Visible lines first.
  if (int32_t c = Signe(b.Visible, a.Visible)) return c;
  if (int32_t c = Signe(a.RangRubrique, b.RangRubrique)) return c;
  // The keys that follow by the view, compared in turn: plain values, no
  // function object per key, as the display sorts every line with this.
  enum TCleOrdre : uint8_t { Matiere, Ressource, Niveau, Sous };
  auto comparer = [&](TCleOrdre cle) {
    switch (cle) {
      case Matiere: return Signe(a.RangMatiere, b.RangMatiere);
      case Ressource: return Signe(a.RangRessource, b.RangRessource);
      case Niveau: return Signe(a.Niveau, b.Niveau);
      case Sous: return ComparerEnsembles(a.SousRessources, b.SousRessources);
    }
    return 0;
  };
  auto suite = [&](std::initializer_list<TCleOrdre> cles) {
    for (TCleOrdre cle : cles)
      if (const int32_t c = comparer(cle)) return c;
    return 0;
  };
  int32_t c = 0;
  switch (vue_.Mode) {
    case MS_Matieres:
      c = vue_.AvecColonneMatiere ? suite({Matiere, Ressource, Niveau, Sous}) : suite({Matiere, Ressource, Sous, Niveau});
      break;
    case MS_Salles: c = suite({Ressource, Matiere, Sous}); break;
    default:
      c = vue_.TroisiemeParMatiere() ? suite({Ressource, Matiere, Niveau, Sous}) : suite({Ressource, Sous, Niveau, Matiere});
      break;
  }
  return c ? c : Signe(a.Cours, b.Cours);
}

std::vector<uint32_t> TLignesServices::Ordre() const {
  std::vector<uint32_t> ordre(lignes_.size());
  std::iota(ordre.begin(), ordre.end(), 1u);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [this](uint32_t a, uint32_t b) { return ComparerAffichage(Ligne(a), Ligne(b)) < 0; });
  return ordre;
}

uint32_t TLignesServices::NombreVisibles() const {
  return uint32_t(std::count_if(lignes_.begin(), lignes_.end(), [](const TLigneService& l) { return l.Visible; }));
}

// The total line of a level for a detail line, found by its key or made.
// The detail is read before a line is added: it may be one of these lines.
uint32_t TLignesServices::TotalPour(const TLigneService& d, uint32_t niveau) {
  TCle cle;
  cle.Rubrique = d.RangRubrique;
  cle.Niveau = niveau;
  if (niveau >= 1) {
    if (vue_.Mode == MS_Matieres && vue_.AvecColonneMatiere) cle.Matiere = d.RangMatiere;
    else cle.Ressource = d.RangRessource;
  }
  if (niveau >= 2) {
    switch (vue_.Mode) {
      case MS_Matieres:
        if (vue_.AvecColonneMatiere) cle.Ressource = d.RangRessource;
        else cle.Sous = d.SousRessources;
        break;
      case MS_Salles:
        cle.Matiere = d.RangMatiere;
        cle.Sous = d.SousRessources;
        break;
      default:
        if (vue_.TroisiemeParMatiere()) cle.Matiere = d.RangMatiere;
        else cle.Sous = d.SousRessources;
        break;
    }
  }
  if (auto it = totaux_par_cle_.find(cle); it != totaux_par_cle_.end()) return it->second;
  TLigneService t;
  t.Niveau = niveau;
  t.Visible = VisibleAuNiveau(niveau);
  t.RangRubrique = cle.Rubrique;
  t.RangMatiere = cle.Matiere;
  t.RangRessource = cle.Ressource;
  t.SousRessources = cle.Sous;
  t.Cellules.resize(d.Cellules.size());
  lignes_.push_back(std::move(t));
  const uint32_t numero = uint32_t(lignes_.size());
  totaux_par_cle_.emplace(std::move(cle), numero);
  return numero;
}

void TLignesServices::AjouterAuTotal(uint32_t total, const TLigneService& d, bool avecCellules) {
  TLigneService& t = lignes_[total - 1];
  if (d.Semaines) {
    t.Durees.Enseignee.AjouterSurDomaine(d.Durees.Enseignee, d.Semaines);
    t.Durees.Ponderation.AjouterSurDomaine(d.Durees.Ponderation, d.Semaines);
    t.Durees.NonPlaces.AjouterSurDomaine(d.Durees.NonPlaces, d.Semaines);
    t.Durees.SurFeries.AjouterSurDomaine(d.Durees.SurFeries, d.Semaines);
  }
  if (avecCellules) AjouterCellules(t.Cellules, d.Cellules);
}

void TLignesServices::Cumuler(const TSourcesTotaux& sources) {
  totaux_par_cle_.clear();
  totaux_ = TTotauxGeneraux{};
  std::erase_if(lignes_, [](const TLigneService& l) { return l.Niveau != 3; });
  // The detail lines, courses in descending order (the totals come after).
  std::vector<uint32_t> details(lignes_.size());
  std::iota(details.begin(), details.end(), 1u);
  std::stable_sort(details.begin(), details.end(),
                   [this](uint32_t a, uint32_t b) { return Ligne(a).Cours > Ligne(b).Cours; });

  if (vue_.Mode == MS_Matieres) {
    for (uint32_t n : details) {
      // The detail line is read again through its number after each total
      // found, since a new total line may move the lines: a copy of each
      // detail line took a good part of the totals.
      uint32_t parent = TotalPour(Ligne(n), 0);
      AjouterAuTotal(parent, Ligne(n), false);
      for (uint32_t niveau = 1; niveau <= 2; ++niveau) {
        const uint32_t total = TotalPour(Ligne(n), niveau);
        AjouterAuTotal(total, Ligne(n), false);
        lignes_[total - 1].LigneParente = parent;
        parent = total;
      }
      lignes_[n - 1].LigneParente = parent;
    }
    return;
  }

  const bool enseignants = vue_.Mode == MS_Professeurs;
  // Each teacher's statutory service once per rubric, the first line seen
  // giving it.
  std::map<std::pair<uint32_t, uint32_t>, int64_t> apports;
  TTotauxGeneraux doubles;
  std::set<uint32_t> ressourcesVues, coursVus;
  auto doublonApport = [&](uint32_t rubrique, uint32_t rang, int64_t apport) {
    if (!enseignants || !sources.SousFamillesDansFamille || !ressourcesVues.insert(rang).second) return;
    const uint32_t n = sources.SousFamillesDansFamille(rubrique, rang);
    if (n > 1) doubles.Apport += int64_t(n - 1) * apport;
  };
  const size_t cellules = lignes_.empty() ? 0 : lignes_.front().Cellules.size();

  // The teachers with a statutory service are listed under each of their
  // rubrics, with or without courses.
  if (enseignants && sources.AvecLignesEnseignants && sources.RubriquesEnseignant) {
    for (uint32_t rang : sources.Enseignants) {
      const int64_t apport = sources.Apport ? sources.Apport(rang) : 0;
      if (apport == 0) continue;
      for (uint32_t rubrique : sources.RubriquesEnseignant(rang)) {
        if (rubrique == 0 && !sources.SansRubriqueAffichee) break;
        TLigneService modele;
        modele.RangRubrique = rubrique;
        modele.RangRessource = rang;
        modele.Cellules.resize(cellules);
        const uint32_t ligne = TotalPour(modele, 1);
        lignes_[ligne - 1].Apport = apport;
        lignes_[ligne - 1].LigneParente = TotalPour(modele, 0);
        apports.emplace(std::make_pair(rubrique, rang), apport);
        doublonApport(rubrique, rang, apport);
      }
    }
  }

  for (uint32_t n : details) {
    // Read through its number while totals are added (see above).
    apports.emplace(std::make_pair(Ligne(n).RangRubrique, Ligne(n).RangRessource), Ligne(n).Apport);
    const uint32_t zero = TotalPour(Ligne(n), 0);
    AjouterAuTotal(zero, Ligne(n), true);
    const uint32_t un = TotalPour(Ligne(n), 1);
    AjouterAuTotal(un, Ligne(n), true);
    lignes_[un - 1].Apport = sources.Apport ? sources.Apport(Ligne(n).RangRessource) : 0;
    lignes_[un - 1].LigneParente = zero;
    const uint32_t deux = TotalPour(Ligne(n), 2);
    AjouterAuTotal(deux, Ligne(n), true);
    lignes_[deux - 1].LigneParente = un;
    lignes_[n - 1].LigneParente = deux;
    if (!enseignants) continue;
    // No line is added below: the reference holds.
    const TLigneService& d = Ligne(n);
    // A teacher in several sub-families of the rubric's family is listed in
    // each; the grand totals count him once.
    if (d.Cours && coursVus.insert(d.Cours).second && sources.EnseignantsDuCours && sources.SousFamillesDansFamille)
      for (uint32_t rang : sources.EnseignantsDuCours(d.Cours)) {
        const uint32_t k = sources.SousFamillesDansFamille(d.RangRubrique, rang);
        if (k <= 1) continue;
        doubles.Enseignee += int64_t(k - 1) * d.Enseignee();
        doubles.Ponderation += int64_t(k - 1) * d.Ponderee();
        doubles.NonPlaces += int64_t(k - 1) * d.NonPlaces();
        doubles.SurFeries += int64_t(k - 1) * d.SurFeries();
      }
    if (d.RangRessource) doublonApport(d.RangRubrique, d.RangRessource, d.Apport);
  }
  if (enseignants) TotauxGeneraux(apports, doubles);
}

void TLignesServices::TotauxGeneraux(const std::map<std::pair<uint32_t, uint32_t>, int64_t>& apports,
                                     const TTotauxGeneraux& doubles) {
  // Only the visible rubric totals count, in display order (the last one's
  // cell names stay): they are sorted alone, as they are placed among all
  // the lines, rather than every line; the cells are as many as those of
  // the first line shown.
  const auto avant = [this](uint32_t a, uint32_t b) { return ComparerAffichage(Ligne(a), Ligne(b)) < 0; };
  std::vector<uint32_t> ordre;
  uint32_t premiere = 0;
  for (uint32_t n = 1; n <= Nombre(); ++n) {
    const TLigneService& l = Ligne(n);
    if (premiere == 0 || avant(n, premiere)) premiere = n;
    if (l.Visible && l.RangRessource == 0 && l.Niveau == 0) ordre.push_back(n);
  }
  std::stable_sort(ordre.begin(), ordre.end(), avant);
  if (premiere) totaux_.Cellules.resize(Ligne(premiere).Cellules.size());
  for (uint32_t n : ordre) {
    TLigneService& l = lignes_[n - 1];
    l.Apport = 0;
    for (const auto& [cle, apport] : apports)
      if (cle.first == l.RangRubrique) l.Apport += apport;
    totaux_.Enseignee += l.Enseignee();
    totaux_.NonPlaces += l.NonPlaces();
    totaux_.Ponderation += l.Ponderee();
    totaux_.SurFeries += l.SurFeries();
    totaux_.Apport += l.Apport;
    for (size_t i = 0; i < totaux_.Cellules.size() && i < l.Cellules.size(); ++i) {
      totaux_.Cellules[i].Nom = l.Cellules[i].Nom;
      totaux_.Cellules[i].Duree += l.Cellules[i].Duree;
    }
  }
  totaux_.Enseignee -= doubles.Enseignee;
  totaux_.NonPlaces -= doubles.NonPlaces;
  totaux_.Ponderation -= doubles.Ponderation;
  totaux_.SurFeries -= doubles.SurFeries;
  totaux_.Apport -= doubles.Apport;
}

void TLignesServices::BasculerLigne(uint32_t numero, bool deployer) {
  if (numero == 0 || numero > lignes_.size() || lignes_[numero - 1].Niveau >= 3) return;
  std::multimap<uint32_t, uint32_t> enfants;
  for (uint32_t n = 1; n <= lignes_.size(); ++n)
    if (const uint32_t parent = lignes_[n - 1].LigneParente) enfants.emplace(parent, n);
  if (deployer) {
    for (auto [it, fin] = enfants.equal_range(numero); it != fin; ++it) lignes_[it->second - 1].Visible = true;
    return;
  }
  std::vector<uint32_t> aPlier{numero};
  while (!aPlier.empty()) {
    const uint32_t p = aPlier.back();
    aPlier.pop_back();
    for (auto [it, fin] = enfants.equal_range(p); it != fin; ++it) {
      lignes_[it->second - 1].Visible = false;
      aPlier.push_back(it->second);
    }
  }
}

}  // namespace vt::services
