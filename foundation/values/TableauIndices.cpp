/*
 * Stores unsigned values in a vector whose size is the capacity, while nombre_ tells how many
 * leading slots are in use; position p lives in slot p - 1. The sorted operations go through
 * Chercher, whose position on a miss is where Ajouter inserts. AjouterFin and InsererA place
 * values without looking at their order, so a later binary search holds only if the caller kept
 * them ascending. Growth goes through Reserver, before the write past the count.
 */
#include "foundation/values/TableauIndices.h"

#include <algorithm>

#include "foundation/serialisation/FormateurBinaire.h"

namespace vt {

namespace {
class TInstanciateurTableauIndices : public TCustomInstanciateur {
  VT_CLASSE(TInstanciateurTableauIndices, TCustomInstanciateur)
 public:
  explicit TInstanciateurTableauIndices(TClass classe) : TCustomInstanciateur(classe) {}
  TObject* CreerInstance() override { return Nouveau<TTableauIndices>(16); }
};
}  // namespace

void TTableauIndices::Metaclasse::EnregistrerInstanciateurs(IMetaInfo* meta) const {
  meta->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurTableauIndices>(this));
}

void TTableauIndices::Vider() {
  std::vector<uint32_t>().swap(valeurs_);
  nombre_ = 0;
}

// An answer of 0 does not prove the position is out of range, since 0 can also be a stored value.
uint32_t TTableauIndices::Element(int32_t position) const {
  return position >= 1 && position <= nombre_ ? valeurs_[size_t(position - 1)] : 0;
}

// lo and hi stay just outside the part still searched, starting at 0 and Nombre + 1. A match sets
// both to milieu and ends the loop. With {3, 7, 9} and v = 8, milieu 2 gives lo = 2, milieu 3
// gives hi = 3, and 3 is returned as the insertion place.
int32_t TTableauIndices::Position(uint32_t v) const {
  uint32_t lo = 0, hi = uint32_t(nombre_) + 1;
  while (hi > lo + 1) {
    uint32_t milieu = (lo + hi) / 2;
    uint32_t x = valeurs_[milieu - 1];
    if (v <= x) hi = milieu;
    if (x <= v) lo = milieu;
  }
  return int32_t(hi);
}

bool TTableauIndices::Chercher(uint32_t v, int32_t& position) const {
  if (nombre_ == 0) {
    position = 1;
    return false;
  }
  position = Position(v);
  return position <= nombre_ && valeurs_[size_t(position - 1)] == v;
}

bool TTableauIndices::ChercherLineaire(uint32_t v, int32_t& position) const {
  for (int32_t i = 0; i < nombre_; ++i)
    if (valeurs_[size_t(i)] == v) {
      position = i + 1;
      return true;
    }
  return false;
}

// Adds whole steps and never shrinks: from capacity 16 with step 16, n = 17 gives 32. n is 64-bit
// so that a count plus one cannot overflow.
void TTableauIndices::Reserver(int64_t n) {
  int64_t capacite = Capacite();
  while (capacite < n) capacite += Pas();
  if (capacite != Capacite()) valeurs_.resize(size_t(capacite));
}

bool TTableauIndices::Ajouter(uint32_t v) {
  int32_t p;
  if (Chercher(v, p)) return false;
  Reserver(int64_t(nombre_) + 1);
  std::copy_backward(valeurs_.begin() + (p - 1), valeurs_.begin() + nombre_, valeurs_.begin() + nombre_ + 1);
  valeurs_[size_t(p - 1)] = v;
  ++nombre_;
  return true;
}

bool TTableauIndices::AjouterFin(uint32_t v) {
  Reserver(int64_t(nombre_) + 1);
  valeurs_[size_t(nombre_++)] = v;
  return true;
}

bool TTableauIndices::InsererA(uint32_t v, int32_t position) {
  if (position <= 0) return false;
  if (Capacite() < position || Capacite() == nombre_) Reserver(std::max<int64_t>(position, int64_t(nombre_) + 1));
  if (position > nombre_) {
    std::fill(valeurs_.begin() + nombre_, valeurs_.begin() + (position - 1), 0u);
    valeurs_[size_t(position - 1)] = v;
    nombre_ = position;
  } else {
    std::copy_backward(valeurs_.begin() + (position - 1), valeurs_.begin() + nombre_,
                       valeurs_.begin() + nombre_ + 1);
    valeurs_[size_t(position - 1)] = v;
    ++nombre_;
  }
  return true;
}

void TTableauIndices::SupprimerPosition(int32_t position) {
  if (position < 1 || position > nombre_) return;
  std::copy(valeurs_.begin() + position, valeurs_.begin() + nombre_, valeurs_.begin() + (position - 1));
  valeurs_[size_t(nombre_ - 1)] = 0;
  --nombre_;
  // With step 16 and capacity 32, the removal that brings the count from 17 to 16 cuts the storage
  // to 16 slots.
  if (nombre_ == Capacite() - Pas()) valeurs_.resize(size_t(nombre_));
}

bool TTableauIndices::Supprimer(uint32_t v) {
  int32_t p;
  if (!Chercher(v, p)) return false;
  SupprimerPosition(p);
  return true;
}

// Order is not assumed, so each value is sought linearly among those already kept, at a quadratic
// cost when most are distinct.
void TTableauIndices::EliminerDoublons() {
  TTableauIndices uniques(16);
  for (int32_t i = 0; i < nombre_; ++i) {
    int32_t p;
    if (!uniques.ChercherLineaire(valeurs_[size_t(i)], p)) uniques.AjouterFin(valeurs_[size_t(i)]);
  }
  Vider();
  Concatener(uniques);
}

void TTableauIndices::Copier(const TTableauIndices& source) {
  if (&source == this) return;
  Vider();
  valeurs_ = source.valeurs_;
  nombre_ = source.nombre_;
}

void TTableauIndices::Concatener(const TTableauIndices& source) {
  if (valeurs_.empty()) {
    Copier(source);
    return;
  }
  if (source.nombre_ == 0) return;
  const int32_t n = source.nombre_;  // source may be this array
  Reserver(int64_t(nombre_) + n);
  // The iterators are taken after Reserver, since growing would invalidate them when source is
  // this array.
  std::copy(source.valeurs_.begin(), source.valeurs_.begin() + n, valeurs_.begin() + nombre_);
  nombre_ += n;
}

void TTableauIndices::Union(const TTableauIndices& source) {
  if (&source == this) return;
  if (valeurs_.empty()) {
    Copier(source);
    return;
  }
  // Room for both counts is made first, so the shifts below need no check. Merging {3, 5, 8} into
  // {2, 5} inserts 3 before 5, skips the equal 5, and leaves 8 to the last loop, which appends it.
  Reserver(int64_t(nombre_) + source.nombre_);
  int32_t i = 1, j = 1;
  while (j <= source.nombre_) {
    uint32_t s = source.valeurs_[size_t(j - 1)];
    while (i <= nombre_ && s > valeurs_[size_t(i - 1)]) ++i;
    if (i > nombre_) break;
    if (s == valeurs_[size_t(i - 1)]) {
      ++j;
      continue;
    }
    std::copy_backward(valeurs_.begin() + (i - 1), valeurs_.begin() + nombre_, valeurs_.begin() + nombre_ + 1);
    valeurs_[size_t(i - 1)] = s;
    ++nombre_;
    ++i;
    ++j;
  }
  for (; j <= source.nombre_; ++j) valeurs_[size_t(nombre_++)] = source.valeurs_[size_t(j - 1)];
}

TTableauIndices* TTableauIndices::Intersection(const TTableauIndices& source) const {
  auto* resultat = Nouveau<TTableauIndices>(source.increment_);
  int32_t i = 1, j = 1;
  while (i <= nombre_ && j <= source.nombre_) {
    uint32_t a = valeurs_[size_t(i - 1)], b = source.valeurs_[size_t(j - 1)];
    if (a == b) {
      // Ajouter refuses a value already there, so one repeated in both arrays enters once.
      resultat->Ajouter(a);
      ++i;
      ++j;
    } else if (a < b) {
      ++i;
    } else {
      ++j;
    }
  }
  return resultat;
}

TCardinalDynArray TTableauIndices::VersTableau() const {
  return TCardinalDynArray(valeurs_.begin(), valeurs_.begin() + nombre_);
}

void TTableauIndices::Ecrire(IFormatter* formateur, TClasseFormat) {
  formateur->EcrireInteger(nombre_);
  for (int32_t i = 0; i < nombre_; ++i) formateur->EcrireCardinal(valeurs_[size_t(i)]);
}

void TTableauIndices::Lire(IFormatter* formateur, TClasseFormat) {
  Vider();
  if (increment_ <= 0) increment_ = 16;
  int32_t n = 0;
  formateur->LireInteger(n);
  // Each value takes at least one byte of the stream.
  if (n < 0 || n > OctetsRestants(formateur)) throw EReadError(Flux_RS_ErreurLecture.Texte());
  Reserver(n);
  for (int32_t i = 0; i < n; ++i) formateur->LireCardinal(valeurs_[size_t(i)]);
  // Set last: if a read throws, the count is still 0 and the array stays empty.
  nombre_ = n;
}

}  // namespace vt
