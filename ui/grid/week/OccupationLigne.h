#pragma once
// What a grid row knows of its places: for each place of its days, the
// courses placed there. From it come the blocks: a block is a maximal run of
// places of one day in which each place shares a course with the courses
// gathered so far, so that overlapping courses make one block and a run
// never crosses the end of a day. Qt-free; places are counted from the row's
// first place, and every index outside the row is ignored.

#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

struct TRunCours {
  int32_t Debut = 0;             // from the row's first place
  std::vector<uint32_t> Cours;   // sorted, each once; empty when no run
  int32_t Longueur = 0;
};

class TOccupationLigne {
 public:
  TOccupationLigne(int32_t nombreJours, int32_t placesParJour) { Redimensionner(nombreJours, placesParJour); }

  // Empties every place; negative counts count as 0.
  void Redimensionner(int32_t nombreJours, int32_t placesParJour);
  int32_t NombreJours() const { return jours_; }
  int32_t PlacesParJour() const { return placesParJour_; }
  int32_t NombrePlaces() const { return static_cast<int32_t>(places_.size()); }
  void Vider();

  // Course 0 or a count of 0 does nothing; places outside the row are
  // skipped (a course may start on the last place and run beyond).
  void AjouterCours(uint32_t cours, int64_t premiere, int64_t nombre);
  void RetirerCours(uint32_t cours, int64_t premiere, int64_t nombre);
  // The courses at a place; none outside the row.
  const std::vector<uint32_t>& Cours(int64_t place) const;

  // The run around place p: empty when p holds no course.
  TRunCours EtendreBloc(int32_t p) const;
  // Walks [premiere, premiere + nombre): each run found is given and the walk
  // goes on after it; each empty place goes to vide (when given).
  void Parcourir(int32_t premiere, int32_t nombre, const std::function<void(const TRunCours&)>& bloc,
                 const std::function<void(int32_t)>& vide = nullptr) const;

 private:
  bool Rencontre(int32_t place, const std::vector<uint32_t>& cours) const;
  int32_t jours_ = 0, placesParJour_ = 0;
  std::vector<std::vector<uint32_t>> places_;
};

}  // namespace vt
