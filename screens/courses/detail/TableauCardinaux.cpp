/*
 * Keeps a growable table of numbers read from position 1, and uses it to line up a group's rooms
 * behind the slots still to fill. SallesManquantes computes how many rooms are short from the
 * occupation grid, and PlacerSallesManquantes takes such a number and rewrites the table. The
 * vector's size is the capacity, while nombre_ alone says how many entries count, so values may
 * linger beyond it.
 */
#include "screens/courses/detail/TableauCardinaux.h"

#include <algorithm>
#include <cstdio>

namespace vt {

void TTableauCardinaux::Erreur(const TChaineRessource& format, int64_t valeur) const {
  char texte[160];
  // The format takes an int, so a 64-bit value is first clamped: 2^40 is shown as 2147483647.
  std::snprintf(texte, sizeof texte, format.Texte().c_str(), int(std::clamp<int64_t>(valeur, INT32_MIN, INT32_MAX)));
  throw ETableauCardinauxError(texte);
}

uint32_t TTableauCardinaux::Element(int64_t indice) const {
  // The bound is the count, not the capacity: reserved slots cannot be read.
  if (indice < 1 || indice > nombre_) Erreur(RTLConsts_SListIndexError, indice);
  return valeurs_[size_t(indice - 1)];
}

void TTableauCardinaux::FixerElement(int64_t indice, uint32_t valeur) {
  if (indice < 1 || indice > nombre_) Erreur(RTLConsts_SListIndexError, indice);
  valeurs_[size_t(indice - 1)] = valeur;
}

int64_t TTableauCardinaux::IndiceDe(uint32_t valeur) const {
  for (int64_t i = 0; i < nombre_; ++i)
    if (valeurs_[size_t(i)] == valeur) return i + 1;
  return -1;
}

void TTableauCardinaux::FixerCapacite(int64_t capacite) {
  if (capacite < nombre_ || capacite > Maximum) Erreur(RTLConsts_SListCapacityError, capacite);
  valeurs_.resize(size_t(capacite), 0);
}

void TTableauCardinaux::Grandir() {
  const int64_t c = Capacite();
  // From empty, the capacity goes 4, 8, 12, 28, 44, 60, 76, 95, and stops at Maximum.
  FixerCapacite(std::min(Maximum, c + (c > 64 ? c / 4 : c > 8 ? 16 : 4)));
}

void TTableauCardinaux::FixerNombre(int64_t nombre) {
  if (nombre < 0 || nombre > Maximum) Erreur(RTLConsts_SListCountError, nombre);
  while (Capacite() < nombre) {
    const int64_t avant = Capacite();
    Grandir();
    // If Grandir, which a derived class may replace, adds nothing, the exact size is set so that
    // the loop ends.
    if (Capacite() == avant) FixerCapacite(nombre);
  }
  // Lowering the count leaves old values in place, so slots that come back into use are cleared
  // again.
  for (int64_t i = nombre_; i < nombre; ++i) valeurs_[size_t(i)] = 0;
  nombre_ = nombre;
}

void TTableauCardinaux::Vider() {
  valeurs_.clear();
  valeurs_.shrink_to_fit();
  nombre_ = 0;
}

uint32_t SallesManquantes(const TypeOccupationGroupe& secondeCopie, const TypeDomaineHebdomadaire& semainesTraitement,
                          uint32_t nombreSalles) {
  auto cellule = [&secondeCopie](size_t semaine, size_t place) -> uint32_t {
    return semaine < secondeCopie.size() && place < secondeCopie[semaine].size() ? secondeCopie[semaine][place] : 0;
  };
  size_t places = 0;
  for (const auto& ligne : secondeCopie) places = std::max(places, ligne.size());
  uint32_t maximum = 0;
  for (size_t p = 0; p < places; ++p) {
    uint32_t auPlus = 0;
    for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
      if (semainesTraitement.Contient(s)) auPlus = std::max(auPlus, cellule(size_t(s), p));
    const uint32_t resume = cellule(0, p);
    // Compared before subtracting, since unsigned values would wrap. A week at 6 with a summary of
    // 2 gives 4, so a group of 3 rooms lacks 1.
    maximum = std::max(maximum, auPlus > resume ? auPlus - resume : 0);
  }
  return maximum > nombreSalles ? maximum - nombreSalles : 0;
}

void PlacerSallesManquantes(TTableauCardinaux& salles, uint32_t manquantes) {
  // The rooms are copied out in order first, because the table is zeroed before they are put back.
  std::vector<uint32_t> pieces;
  for (int64_t i = 1; i <= salles.Nombre(); ++i)
    if (salles.Element(i)) pieces.push_back(salles.Element(i));
  if (pieces.empty()) return;
  const int64_t nombre = salles.Nombre();
  // Grows only when rooms and empty slots do not fit: 7, 0, 9 with 2 missing becomes 0, 0, 7, 9.
  // With none missing it becomes 7, 9, 0.
  if (int64_t(pieces.size()) + manquantes > nombre) salles.FixerNombre(int64_t(pieces.size()) + manquantes);
  for (int64_t i = 1; i <= salles.Nombre(); ++i) salles.FixerElement(i, 0);
  for (size_t k = 0; k < pieces.size(); ++k) salles.FixerElement(int64_t(manquantes + k + 1), pieces[k]);
}

}  // namespace vt
