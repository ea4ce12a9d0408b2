/*
 * Works out what a week grid shows and where, before drawing. Calculer sorts the added courses,
 * groups overlapping ones into clusters, feeds their times to the TCoordsUtilesGrille that
 * TCoursDansGrille owns, shares out lanes within clusters and flags the courses that need time
 * labels. The coordinates then hold the shown tranches and horaires, to which segments, sequence
 * boxes and course geometry refer by index. After Calculer, courses are read through a cursor:
 * Suivant, then Geometrie or LibellesHoraires. Availability cells and column widths are handled
 * apart from the courses.
 */
#include "printing/rules/grille/ContenuGrille.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace vt {

void TEnsembleCardinaux::Inserer(uint32_t v) {
  auto it = std::lower_bound(valeurs_.begin(), valeurs_.end(), v);
  if (it == valeurs_.end() || *it != v) valeurs_.insert(it, v);
}

bool TEnsembleCardinaux::Contient(uint32_t v) const { return std::binary_search(valeurs_.begin(), valeurs_.end(), v); }

int32_t TEnsembleCardinaux::Indice(uint32_t v) const {
  auto it = std::lower_bound(valeurs_.begin(), valeurs_.end(), v);
  return it != valeurs_.end() && *it == v ? int32_t(it - valeurs_.begin()) : -1;
}

// ---- shown coordinates

void TCoordsUtilesGrille::Vider() {
  TranchesOccupees.Vider();
  HorairesOccupes.Vider();
  DebutsCours.Vider();
  FinsCours.Vider();
  HorairesVisibles.Vider();
  Tranches.clear();
}

void TCoordsUtilesGrille::AjouterCours(uint32_t debut, uint32_t duree) {
  DebutsCours.Ajouter(debut);
  // An end is stored as the last occupied horaire: a course at 10 lasting 3 ends at 12 and
  // occupies 10, 11 and 12.
  FinsCours.Ajouter(debut + duree - 1);
  for (uint32_t h = debut; h < debut + duree; ++h) HorairesOccupes.Ajouter(h);
}

void TCoordsUtilesGrille::AjouterTranche(int32_t tranche) { TranchesOccupees.Ajouter(uint32_t(tranche)); }

void TCoordsUtilesGrille::Calculer(const TOptionsImprimableGrille& options) {
  const TRenduGrille& r = options.RenduGrille;
  std::vector<int32_t> toutes;
  ListerTranches(options, toutes);
  Tranches.clear();
  Tranches.reserve(toutes.size());
  // With no occupied tranche the filter is dropped, so an empty grid keeps its full set of
  // tranches.
  for (int32_t t : toutes)
    if (!r.SeulementTranchesUtiles || TranchesOccupees.EstVide() || TranchesOccupees.Contient(uint32_t(t)))
      Tranches.push_back(t);
  std::sort(Tranches.begin(), Tranches.end());
  Tranches.erase(std::unique(Tranches.begin(), Tranches.end()), Tranches.end());

  HorairesVisibles.Vider();
  // An empty grid can be kept without visible horaires; when GarderGrilleVide is off, it falls
  // through to the full hour range instead.
  if (r.SeulementHorairesUtiles && HorairesOccupes.EstVide() && r.GarderGrilleVide) return;
  if (!r.SeulementHorairesUtiles || HorairesOccupes.EstVide()) {
    if (r.HeureFin < r.HeureDebut) return;
    for (uint32_t d : r.JoursUtiles) {
      const uint32_t base = d * PlacesParJour;
      // The 64-bit counter lets the loop end even if HeureFin is the largest uint32_t. With
      // PlacesParJour 0, base stays 0 and the later days add duplicates that the set drops.
      for (uint64_t s = r.HeureDebut; s <= r.HeureFin; ++s) HorairesVisibles.Ajouter(base + s);
      // Every shown day is a run of its own on the hour scale.
      if (AvecJours() && !r.SeulementHorairesUtiles) {
        DebutsCours.Ajouter(base + r.HeureDebut);
        FinsCours.Ajouter(base + r.HeureFin);
      }
    }
  } else if (AvecJours()) {
    for (uint32_t h : HorairesOccupes.Valeurs()) {
      const uint32_t s = h % PlacesParJour, d = h / PlacesParJour;
      if (s >= r.HeureDebut && s <= r.HeureFin &&
          std::find(r.JoursUtiles.begin(), r.JoursUtiles.end(), d) != r.JoursUtiles.end())
        HorairesVisibles.Ajouter(h);
    }
  } else {
    // Without days the range is continuous: occupied 4, 5 and 9 with HeureDebut 5 and a later
    // HeureFin show 5 to 9, gap included.
    const uint32_t de = std::max(HorairesOccupes[0], r.HeureDebut);
    const uint32_t a = std::min(HorairesOccupes[HorairesOccupes.Nombre() - 1], r.HeureFin);
    for (uint64_t h = de; h <= a; ++h) HorairesVisibles.Ajouter(uint32_t(h));
  }
}

int32_t TCoordsUtilesGrille::IndiceTranche(int32_t t) const {
  auto it = std::lower_bound(Tranches.begin(), Tranches.end(), t);
  return it != Tranches.end() && *it == t ? int32_t(it - Tranches.begin()) : -1;
}

uint32_t TCoordsUtilesGrille::Creneau(int32_t i) const {
  // With 48 places per day, horaire 100 is slot 4 of day 2; with 0, the value is already a slot.
  return PlacesParJour ? HorairesVisibles[i] % PlacesParJour : HorairesVisibles[i];
}

uint32_t TCoordsUtilesGrille::Jour(int32_t defaut, int32_t i) const {
  if (PlacesParJour) return HorairesVisibles[i] / PlacesParJour;
  return defaut < 0 ? 0 : uint32_t(defaut);
}

bool TCoordsUtilesGrille::FinDistincte(uint32_t h) {
  // CalculerLibelles passes the horaire just after a course. Its end is distinct when h is hidden
  // or first, or when the start label of h differs from the end label of the shown horaire before
  // it.
  const int32_t i = HorairesVisibles.Indice(h);
  if (i <= 0) return true;
  return LibelleHoraire(0, h, true) != LibelleHoraire(1, HorairesVisibles[i - 1], true);
}

bool TCoordsUtilesGrille::SegmentSuivant(TypeSegmentHoraire& s) {
  const uint32_t n = uint32_t(NombreHoraires());
  if (indiceSegment_ >= n) return false;
  s = {};
  s.Premier = indiceSegment_;
  s.Marques = s.Premier == 0 ? kSegmentPremier : kSegmentInterieur;
  const uint32_t dernier = n - 1;
  uint32_t d = s.Premier;
  if (AvecJours()) {
    // With days the runs follow the courses, stopping at a horaire that ends one or just before
    // one that starts one. A run that begins in a gap has no start label.
    if (DebutsCours.Contient(HorairesVisibles[int32_t(d)]))
      s.LibelleDebut = LibelleHoraire(0, HorairesVisibles[int32_t(d)], true);
    while (d < dernier && !FinsCours.Contient(HorairesVisibles[int32_t(d)]) &&
           !DebutsCours.Contient(HorairesVisibles[int32_t(d + 1)]))
      ++d;
    if (FinsCours.Contient(HorairesVisibles[int32_t(d)])) {
      s.LibelleFin = LibelleHoraire(1, HorairesVisibles[int32_t(d)], true);
      // The next run starting at the same time already says it.
      if (d < dernier && DebutsCours.Contient(HorairesVisibles[int32_t(d + 1)]) &&
          LibelleHoraire(0, HorairesVisibles[int32_t(d + 1)], true) == s.LibelleFin)
        s.LibelleFin.clear();
    }
  } else {
    // Without days the scale's own labels cut the runs. The two outer labels are forced so that
    // the scale's bounds are requested even where it would print none.
    s.LibelleDebut = LibelleHoraire(0, HorairesVisibles[int32_t(d)], d == 0);
    while (d < dernier && LibelleHoraire(1, HorairesVisibles[int32_t(d)], false).empty() &&
           LibelleHoraire(0, HorairesVisibles[int32_t(d + 1)], false).empty())
      ++d;
    s.LibelleFin = LibelleHoraire(1, HorairesVisibles[int32_t(d)], d == dernier);
  }
  s.Dernier = d;
  indiceSegment_ = d + 1;
  // A middle run carries 4, the last one 2, and a run that is both first and last 1 | 2 = 3.
  if (indiceSegment_ == n) s.Marques = uint8_t((s.Marques | kSegmentDernier) & ~kSegmentInterieur);
  return true;
}

void TCoordsUtilesGrille::CalculerSegments(TypeSegmentsHoraires& segments) {
  segments.Vider();
  DebuterSegments();
  TypeSegmentHoraire s;
  while (SegmentSuivant(s)) segments.Ajouter(s);
}

// ---- courses

void TCoursDansGrille::Ajouter(const TypeCoursDansGrille& c) {
  TypeCoursDansGrille n = c;
  // Computed fields restart from zero whatever the caller passed; CalculerCouloirs relies on
  // Couloir 0 meaning not yet placed.
  n.Amas = n.NombreCouloirs = n.Couloir = 0;
  n.Seul = n.AvecLibelleDebut = n.AvecLibelleFin = n.FinDedans = 0;
  cours_.push_back(n);
}

const TypeCoursDansGrille* TCoursDansGrille::Courant() const {
  return courant_ >= 0 && size_t(courant_) < ordre_.size() ? &cours_[ordre_[size_t(courant_)]] : nullptr;
}

bool TCoursDansGrille::Suivant() {
  if (size_t(courant_ + 1) >= ordre_.size()) {
    courant_ = int32_t(ordre_.size());
    return false;
  }
  ++courant_;
  return true;
}

void TCoursDansGrille::Calculer(const TOptionsImprimableGrille& options) {
  ordre_.resize(cours_.size());
  for (size_t i = 0; i < cours_.size(); ++i) ordre_[i] = i;
  std::sort(ordre_.begin(), ordre_.end(), [&](size_t a, size_t b) {
    const auto& x = cours_[a];
    const auto& y = cours_[b];
    return std::tie(x.Tranche, x.Debut, x.NumeroCours) < std::tie(y.Tranche, y.Debut, y.NumeroCours);
  });
  // Clusters come first because lanes are shared per cluster, and the same pass fills the
  // coordinates whose visible horaires the labels need.
  CalculerAmas(options);
  CalculerCouloirs();
  if (options.HorairesAffiches == 1 && !cours_.empty()) CalculerLibelles();
  courant_ = -1;
}

void TCoursDansGrille::CalculerAmas(const TOptionsImprimableGrille& options) {
  TCoordsUtilesGrille& c = *coordonnees_;
  c.Vider();
  bool dansTranche = false;
  int32_t tranche = 0;
  uint32_t fin = 0, amas = 0;
  for (size_t k = 0; k < ordre_.size(); ++k) {
    TypeCoursDansGrille& x = cours_[ordre_[k]];
    c.AjouterCours(x.Debut, x.Duree);
    // Touching is not overlapping: [8, 10) and [9, 12) form one cluster, while an unlinked course
    // starting at 12 opens the next.
    if (dansTranche && x.Tranche == tranche && fin > x.Debut) {
      fin = std::max(fin, x.Debut + x.Duree);
    } else {
      ++amas;
      dansTranche = true;
      tranche = x.Tranche;
      c.AjouterTranche(x.Tranche);
      fin = x.Debut + x.Duree;
    }
    x.Amas = amas;
    if (x.Lien != 0) {
      // Linked courses that touch or overlap the cluster join it.
      uint32_t e = fin;
      // Start order lets one forward scan follow a chain: from [8, 10), linked courses [10, 12)
      // and [12, 13) push fin from 10 to 13, so both join.
      for (size_t j = k + 1; j < ordre_.size() && cours_[ordre_[j]].Tranche == x.Tranche; ++j) {
        const TypeCoursDansGrille& y = cours_[ordre_[j]];
        if (y.Lien == x.Lien && y.Debut <= e && y.Debut + y.Duree > e) e = y.Debut + y.Duree;
      }
      fin = std::max(fin, e);
    }
  }
  c.Calculer(options);
}

namespace {
struct Couloir {
  // A full list is needed because courses arrive by sort keys before time, so room may remain
  // ahead of an earlier placement. Half-open bounds let [8, 10) and [10, 12) share a lane.
  std::vector<std::pair<uint32_t, uint32_t>> intervalles;  // [debut, fin)
  bool Libre(uint32_t a, uint32_t b) const {
    for (auto [c, d] : intervalles)
      if (c < b && a < d) return false;
    return true;
  }
};
}  // namespace

void TCoursDansGrille::CalculerCouloirs() {
  std::vector<size_t> ordre(cours_.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
    const auto& x = cours_[a];
    const auto& y = cours_[b];
    return std::tie(x.Amas, x.Demi, x.CleTri1, x.CleTri2, x.Debut, x.Duree) <
           std::tie(y.Amas, y.Demi, y.CleTri1, y.CleTri2, y.Debut, y.Duree);
  });
  // Lanes are kept from one cluster to the next, emptied rather than freed:
  // a page of grids has many small clusters.
  std::vector<Couloir> couloirs;
  size_t nombreCouloirs = 0;
  size_t debutAmas = 0;
  auto fermer = [&](size_t fin) {
    // The lane count is known once the cluster is complete, so it is written back here; a lone
    // course keeps the values set in the main loop.
    if (fin - debutAmas > 1)
      for (size_t j = debutAmas; j < fin; ++j) {
        cours_[ordre[j]].NombreCouloirs = uint32_t(nombreCouloirs);
        cours_[ordre[j]].Seul = 0;
      }
  };
  for (size_t k = 0; k < ordre.size(); ++k) {
    TypeCoursDansGrille& x = cours_[ordre[k]];
    if (k == 0 || cours_[ordre[k - 1]].Amas != x.Amas) {
      if (k > 0) fermer(k);
      debutAmas = k;
      for (size_t l = 0; l < nombreCouloirs; ++l) couloirs[l].intervalles.clear();
      nombreCouloirs = 0;
    }
    x.NombreCouloirs = 1;
    x.Seul = 1;
    // Already placed by an earlier linked course, which still needed the two assignments above.
    if (x.Couloir != 0) continue;
    // The first lane with room wins: [8, 10), [9, 12) and [10, 11), in that order, take lanes 1, 2
    // and 1.
    size_t l = 0;
    while (l < nombreCouloirs && !couloirs[l].Libre(x.Debut, x.Debut + x.Duree)) ++l;
    if (l == nombreCouloirs) {
      if (nombreCouloirs == couloirs.size()) couloirs.emplace_back();
      ++nombreCouloirs;
    }
    couloirs[l].intervalles.push_back({x.Debut, x.Debut + x.Duree});
    x.Couloir = uint32_t(l + 1);
    if (x.Lien == 0) continue;
    // Linked courses share the lane when they can.
    for (size_t j = k + 1; j < ordre.size() && cours_[ordre[j]].Amas == x.Amas; ++j) {
      TypeCoursDansGrille& y = cours_[ordre[j]];
      if (y.Lien == x.Lien && y.Couloir == 0 && couloirs[l].Libre(y.Debut, y.Debut + y.Duree)) {
        couloirs[l].intervalles.push_back({y.Debut, y.Debut + y.Duree});
        y.Couloir = x.Couloir;
      }
    }
  }
  if (!ordre.empty()) fermer(ordre.size());
}

void TCoursDansGrille::CalculerLibelles() {
  TCoordsUtilesGrille& c = *coordonnees_;
  TEnsembleCardinaux debuts, fins;
  const int32_t n = c.NombreHoraires();
  for (int32_t i = 0; i < n; ++i) {
    // Collects the first and last shown horaires of each day, or of the whole range without days.
    // Courses that start or end there get no label for that side.
    if (i == 0 || (c.AvecJours() && c.Jour(0, i) != c.Jour(0, i - 1))) {
      debuts.Ajouter(c.Horaire(i));
      if (i > 0) fins.Ajouter(c.Horaire(i - 1));
    }
  }
  if (n > 0) fins.Ajouter(c.Horaire(n - 1));
  for (auto& x : cours_) {
    x.AvecLibelleDebut = !debuts.Contient(x.Debut);
    x.FinDedans = c.FinDistincte(x.Debut + x.Duree);
    x.AvecLibelleFin = !fins.Contient(x.Debut + x.Duree - 1);
  }
}

void TCoursDansGrille::Geometrie(TypeGeometrieCours& g) const {
  g = {};
  const TypeCoursDansGrille* x = Courant();
  if (!x) return;
  g.IndiceTranche = coordonnees_->IndiceTranche(x->Tranche);
  g.IndiceHoraire = coordonnees_->IndiceHoraire(x->Debut);
  g.Duree = x->Duree;
  const uint32_t nombre = std::max<uint32_t>(x->NombreCouloirs, 1);
  g.Largeur = 1.0 / nombre;
  uint32_t couloir = std::max<uint32_t>(x->Couloir, 1);
  // A half changes the geometry of a lone course: Demi 2 gives width and offset 0.5. In a shared
  // cluster the lanes decide: lane 2 of 4 gives 0.25 for both.
  if (x->Seul && x->Demi > 0) {
    g.Largeur /= 2;
    if (x->Demi == 2) ++couloir;
  }
  g.Decalage = (couloir - 1) * g.Largeur;
}

void TCoursDansGrille::LibellesHoraires(std::string& debut, std::string& fin, bool& finDedans) {
  debut.clear();
  fin.clear();
  finDedans = false;
  const TypeCoursDansGrille* x = Courant();
  if (!x) return;
  if (x->AvecLibelleDebut) debut = coordonnees_->LibelleHoraire(0, x->Debut, true);
  if (x->AvecLibelleFin) fin = coordonnees_->LibelleHoraire(1, x->Debut + x->Duree - 1, true);
  finDedans = x->FinDedans;
}

void TMatriceDisponibilites::Dimensionner(int32_t lignes, int32_t colonnes) {
  lignes_ = std::max(lignes, 0);
  colonnes_ = std::max(colonnes, 0);
  // Drops the cells of a former size. CreerCellule is virtual, so sizing has to wait until the
  // derived object is constructed.
  cellules_.clear();
  cellules_.resize(size_t(lignes_));
  for (auto& ligne : cellules_) {
    ligne.resize(size_t(colonnes_));
    for (auto& c : ligne) c = CreerCellule();
  }
}

TCelluleDisponibilite& TMatriceDisponibilites::Cellule(int32_t ligne, int32_t colonne) {
  if (ligne < 0 || ligne >= lignes_ || colonne < 0 || colonne >= colonnes_)
    throw std::out_of_range("Cellule de disponibilité hors de la grille");
  auto& c = cellules_[size_t(ligne)][size_t(colonne)];
  if (!c) c = CreerCellule();
  return *c;
}

std::vector<TypeBoiteSequence> BoitesSequences(const TCoordsUtilesGrille& c, uint32_t L, uint32_t e, uint32_t E,
                                               bool B) {
  L = std::max<uint32_t>(L, 1);  // a sequence of no slot would divide by zero
  const uint32_t b = B ? 1 : 0;
  std::vector<TypeBoiteSequence> boites;
  const int32_t nh = c.NombreHoraires();
  for (int32_t i = 0; i < nh; ++i) {
    const uint32_t f = c.Creneau(i);
    // Sequences count from slot 0, and again from e when B is set. With L 4, e 10, E 20 and slots
    // 0 to 19, boxes start at 0, 4, 8, 10, 14 and 18.
    const bool frontiere = (f < e && f % L == 0) || (f == e && (B || f % L == 0)) || (f > e && (f - e * b) % L == 0);
    if (i != 0 && !frontiere) continue;
    // Unsigned on purpose: a bound behind f leaves the box unbounded.
    uint32_t n = E - f <= 1 ? 1 : E - f;
    n = std::min(n, L);
    // In that example the box at 8 is cut to 2 slots, so it is not whole and gets no number; the
    // one at 10 gets 10 / 4 = 2.
    if (B && e > f && e < f + L) n = std::min(n, e - f);
    n = std::min<uint32_t>(n, uint32_t(nh - i));
    TypeBoiteSequence boite{i, int32_t(n), n == L, -1};
    if (boite.Pleine && frontiere) boite.Sequence = f / L;
    boites.push_back(boite);
  }
  return boites;
}

bool DebutSequence(const TCoordsUtilesGrille& c, int32_t i, uint32_t L, uint32_t e, bool B) {
  L = std::max<uint32_t>(L, 1);
  const uint32_t s = c.Creneau(i);
  // With L 4, e 10 and B set, slot 14 starts a sequence and slot 12 does not.
  return (B && s >= e) ? (s - e) % L == 0 : s % L == 0;
}

bool GrilleSansCours(TSourcesGrilles& source, const TOptionsImprimableGrille& options) {
  auto cours = source.CreerCoursDansGrille(options);
  // The second argument asks Remplir to stop at the first course, which is enough to tell whether
  // the grid is empty.
  cours->Remplir(options, true);
  return cours->EstVide();
}

// ---- columns

int32_t TColonnesImprimableGrille::Position(int32_t i) const {
  if (i <= 0) return 0;
  if (i <= nombre_ + 1) return LargeurPremiere + (i - 1) * LargeurColonne;
  // The empty column takes no width and shares its position with the right header: widths 20, 4 x
  // 30 and 10 put columns 5 and 6 at 140.
  if (i == nombre_ + 2) return LargeurPremiere + nombre_ * LargeurColonne;
  return LargeurPremiere + nombre_ * LargeurColonne + LargeurDerniere;
}

int32_t TColonnesImprimableGrille::Largeur(int32_t i) const {
  if (i == 0) return LargeurPremiere;
  if (i >= 1 && i <= nombre_) return LargeurColonne;
  return LargeurDerniere;
}

void TColonnesImprimableGrille::FixerLargeurTotale(int32_t largeur) {
  largeurTotale_ = largeur;
  // Assuming one column keeps the division defined. Its remainder stays unused: (200 - 20 - 10) /
  // 4 gives 42, leaving 2.
  if (nombre_ <= 0) nombre_ = 1;
  LargeurColonne = (largeur - LargeurPremiere - LargeurDerniere) / nombre_;
}

void TColonnesImprimableGrille::FixerNombre(int32_t n, int32_t reel) {
  // n sets the width and reel the count: 5 and 3 size the columns as fifths but draw three. Total
  // and header widths must be set beforehand.
  nombre_ = reel != 0 ? reel : n;
  // A grid sized for no column still divides safely.
  LargeurColonne = (largeurTotale_ - LargeurPremiere - LargeurDerniere) / std::max(n, 1);
}

}  // namespace vt
