/*
 * Holds the dialog's rows in insertion order and shows them through a separate list of indexes.
 * Ajouter and the fold methods change rows and mark that index list stale; reading by position,
 * searching for a row or listing the open groups rebuilds it first through Ordonner. Groups exist
 * just as ranges of keys, so headings, folding and the open-group set all rest on arithmetic over
 * Cle and EtendueRubrique. Headings are derived from the rows already present, so they are added
 * after them. A fold moves rows in the display order, so positions taken before it no longer hold.
 */
#include "screens/selection/rules/LignesSelection.h"

#include <algorithm>

#include "foundation/text/MethodesChaine.h"

namespace vt {

int32_t RubriqueLettreMatiere(const std::string& nom) {
  // The initial without its accent: "Économie" is looked for under E, with
  // "Espagnol", not among the names that begin with no letter.
  const std::string initiale = TMethodesChaine::InitialeAscii(nom);
  if (initiale.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(initiale[0]);
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  return 0;
}

// Inverse of the numbering above: group 15 gives 'A' + 4, that is 'E'. Group 0 has no character of
// its own, hence the zero.
char CaractereRubriqueLettre(int32_t groupe) {
  if (groupe >= 1 && groupe <= 10) return char('0' + groupe - 1);
  if (groupe >= 11 && groupe <= 36) return char('A' + groupe - 11);
  return 0;
}

void TLignesSelection::Vider() {
  lignes_.clear();
  cles_.clear();
  ordre_.clear();
  visibles_ = 0;
  // An empty index list already matches an empty row list, so nothing is left to rebuild.
  aJour_ = true;
}

bool TLignesSelection::Ajouter(const TLigneSelection& ligne) {
  // The set refuses a repeated pair of key and number before the row is stored, so callers may add
  // the same diploma again and again. Storing a row can reallocate lignes_, which invalidates
  // pointers obtained from Ligne.
  if (!cles_.emplace(ligne.Cle, ligne.Numero).second) return false;
  lignes_.push_back(ligne);
  aJour_ = false;
  return true;
}

// Sorts indexes, not rows, so that lignes_ stays in place. It is const because the order is a
// cache held in mutable members, rebuilt on the first read after a change.
void TLignesSelection::Ordonner() const {
  if (aJour_) return;
  ordre_.resize(lignes_.size());
  for (size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = int32_t(i);
  std::sort(ordre_.begin(), ordre_.end(), [this](int32_t a, int32_t b) {
    const auto& la = lignes_[size_t(a)];
    const auto& lb = lignes_[size_t(b)];
    const bool va = la.Visible != 0, vb = lb.Visible != 0;
    if (va != vb) return va;
    if (la.Cle != lb.Cle) return la.Cle < lb.Cle;
    return la.Numero < lb.Numero;
  });
  visibles_ = int32_t(std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.Visible != 0; }));
  aJour_ = true;
}

int32_t TLignesSelection::NombreLignesVisibles() const {
  Ordonner();
  return visibles_;
}

const TLigneSelection* TLignesSelection::Ligne(int32_t rang) const {
  Ordonner();
  if (rang < 0 || rang >= int32_t(ordre_.size())) return nullptr;
  return &lignes_[size_t(ordre_[size_t(rang)])];
}

// Writing Visible or Cle through this pointer does not mark the order stale; the fold methods do
// so themselves.
TLigneSelection* TLignesSelection::Ligne(int32_t rang) {
  return const_cast<TLigneSelection*>(static_cast<const TLignesSelection*>(this)->Ligne(rang));
}

// An article listed under several sub-families has several rows. The first in display order is
// returned, so a visible row wins over a folded one.
int32_t TLignesSelection::RangDeNumero(uint32_t numero, bool partition) const {
  Ordonner();
  for (size_t r = 0; r < ordre_.size(); ++r) {
    const auto& l = lignes_[size_t(ordre_[r])];
    if (!l.EstRubrique && l.Numero == numero && (l.EstPartition != 0) == partition) return int32_t(r);
  }
  return -1;
}

int32_t TLignesSelection::RangDeCle(int64_t cle, uint32_t numero) const {
  Ordonner();
  for (size_t r = 0; r < ordre_.size(); ++r) {
    const auto& l = lignes_[size_t(ordre_[r])];
    if (l.Cle == cle && l.Numero == numero) return int32_t(r);
  }
  return -1;
}

int64_t TLignesSelection::PlusPetiteCle() const {
  bool trouve = false;
  int64_t plusPetite = 0;
  for (const auto& l : lignes_)
    if (!l.EstRubrique && (!trouve || l.Cle < plusPetite)) {
      plusPetite = l.Cle;
      trouve = true;
    }
  return plusPetite;
}

void TLignesSelection::AjouterRubriquesLettres() {
  std::vector<bool> occupe(NombreRubriquesLettres, false);
  for (const auto& l : lignes_) {
    if (l.EstRubrique || l.Cle < 1) continue;
    // Positions inside a group start at 1, so one is taken off before dividing: key 500003 gives
    // group 5, and key 500000 is still the last place of group 4. Key 0, the none entry, was
    // skipped above.
    const int64_t groupe = (l.Cle - 1) / EtendueRubrique;
    if (groupe < NombreRubriquesLettres) occupe[size_t(groupe)] = true;
  }
  for (int32_t g = 0; g < NombreRubriquesLettres; ++g) {
    if (!occupe[size_t(g)]) continue;
    TLigneSelection r;
    r.EstRubrique = 1;
    r.Visible = 1;
    r.Cle = int64_t(g) * EtendueRubrique;
    // Added once the scan is over, since a new row could invalidate the iterators of a loop over
    // lignes_.
    Ajouter(r);
  }
}

void TLignesSelection::AjouterRubriquesFamille(const std::vector<uint32_t>& sousFamilles) {
  const int64_t plusPetite = PlusPetiteCle();
  std::vector<bool> occupe(sousFamilles.size() + 1, false);
  for (const auto& l : lignes_) {
    if (l.EstRubrique || !l.Selectionnable) continue;
    // Key 300007 gives position 3, the third sub-family of the list. Rows outside every sub-family
    // give 0 and are left out of this count.
    const int64_t position = l.Cle / EtendueRubrique;
    if (position >= 1 && position <= int64_t(sousFamilles.size())) occupe[size_t(position)] = true;
  }
  if (plusPetite > 1 && plusPetite < EtendueRubrique) {
    TLigneSelection r;
    r.EstRubrique = 1;
    r.Visible = 1;
    r.Cle = 1;
    Ajouter(r);
  }
  for (size_t i = 1; i <= sousFamilles.size(); ++i) {
    if (!occupe[i]) continue;
    TLigneSelection r;
    r.EstRubrique = 1;
    r.Visible = 1;
    // The heading carries its sub-family's number, from which EntreeRubrique builds the entry of
    // the open group.
    r.Numero = sousFamilles[i - 1];
    r.Cle = int64_t(i) * EtendueRubrique;
    Ajouter(r);
  }
}

bool TLignesSelection::BasculerRubrique(int32_t rang) {
  const TLigneSelection* rubrique = Ligne(rang);
  if (!rubrique || !rubrique->EstRubrique) return false;
  // The rows outside every sub-family are keyed from 2: key 1 is their heading.
  const int64_t debut = rubrique->Cle == 1 ? 2 : rubrique->Cle + 1;
  const int64_t fin = rubrique->Cle == 1 ? EtendueRubrique - 1 : rubrique->Cle + EtendueRubrique - 1;
  // Rows are stored in insertion order, so the group's first row has to be searched for by key,
  // then number. Its state decides for the whole group: if it is visible the group folds,
  // otherwise it unfolds.
  TLigneSelection* premiere = nullptr;
  for (auto& l : lignes_)
    if (!l.EstRubrique && l.Cle >= debut && l.Cle <= fin &&
        (!premiere || l.Cle < premiere->Cle || (l.Cle == premiere->Cle && l.Numero < premiere->Numero)))
      premiere = &l;
  if (!premiere) return true;
  const uint8_t nouvelle = premiere->Visible ? 0 : 1;
  // For a heading keyed 500000 the range is 500001 to 599999. Folding hides partition rows too,
  // but unfolding leaves them as they are.
  for (auto& l : lignes_)
    if (!l.EstRubrique && l.Cle >= debut && l.Cle <= fin && (nouvelle == 0 || !l.EstPartition)) l.Visible = nouvelle;
  aJour_ = false;
  return true;
}

bool TLignesSelection::BasculerParties(int32_t rang) {
  const TLigneSelection* ligne = Ligne(rang);
  if (!ligne || ligne->EstRubrique || (!ligne->AvecParties && !ligne->EstPartition)) return false;
  // A diploma spans its own key's hundred thousand, a partition its hundred.
  const bool diplome = ligne->AvecParties != 0;
  const int64_t debut = ligne->Cle + 1;
  // A diploma keyed 300000 covers 300001 to 399999; a partition keyed 300200 covers 300201 to
  // 300299.
  const int64_t fin = ligne->Cle + (diplome ? EtendueRubrique : 100) - 1;
  auto dessous = [&](const TLigneSelection& l) {
    return !l.EstRubrique && l.Cle >= debut && l.Cle <= fin && (!diplome || l.EstPartition);
  };
  // One visible row underneath is enough to count as open, and the action is then to fold.
  // Unfolding a diploma shows its partitions but not their members, which wait for their own
  // partition to be unfolded.
  bool ouvert = false;
  for (const auto& l : lignes_)
    if (dessous(l) && l.Visible) ouvert = true;
  for (auto& l : lignes_) {
    if (dessous(l)) l.Visible = ouvert ? 0 : 1;
    // A folded diploma hides its partitions' members as well.
    else if (diplome && ouvert && !l.EstRubrique && l.Cle >= debut && l.Cle <= fin) l.Visible = 0;
  }
  aJour_ = false;
  return true;
}

// Must give the same numbers RemplirSelection looks up in its open set. A letter heading keyed
// 1500000 gives 15; sub-family 7 gives 8, which leaves 1 for the rows outside every sub-family.
uint32_t TLignesSelection::EntreeRubrique(const TLigneSelection& rubrique, bool triFamille) {
  if (!triFamille) return uint32_t(rubrique.Cle / EtendueRubrique);
  return rubrique.Cle == 1 ? 1u : rubrique.Numero + 1;
}

std::set<uint32_t> TLignesSelection::RubriquesOuvertes(bool triFamille) const {
  Ordonner();
  std::set<uint32_t> ouvertes;
  // Written as r + 1 < size because size - 1 would wrap around on an empty list. The last row has
  // no follower and so cannot be an open heading.
  for (size_t r = 0; r + 1 < ordre_.size(); ++r) {
    const auto& l = lignes_[size_t(ordre_[r])];
    const auto& suivante = lignes_[size_t(ordre_[r + 1])];
    if (l.EstRubrique && suivante.Visible && !suivante.EstRubrique) ouvertes.insert(EntreeRubrique(l, triFamille));
  }
  return ouvertes;
}

}  // namespace vt
