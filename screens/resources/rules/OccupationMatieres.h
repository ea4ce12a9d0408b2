#pragma once
// The hours of each subject week by week for the resources selected in the
// diploma list: one row per subject (the subject each resource shows for the
// course's subject), minutes per week of the user's period, a total per row,
// per week and in all, and the courses behind each row. A course is spread
// over its weeks as the occupation rates spread it. No widgets.

#include <array>
#include <cstdint>
#include <vector>

namespace vt {

struct TOptionsOccupationMatiere {
  bool extraitsSeulement = false;
  bool avecJoursFeries = false;
  bool avecNonPlaces = false;
};
// The user's three options (from their stored bytes) and back.
TOptionsOccupationMatiere OptionsOccupationMatiereUtilisateur();
void DefinirOptionsOccupationMatiereUtilisateur(const TOptionsOccupationMatiere& options);

using TypeMinutesSemaines = std::array<int32_t, 53>;  // by week number, 1 to 52

struct TLigneOccupationMatiere {
  std::vector<uint32_t> cours;  // ascending, each once
  uint32_t matiere = 0;
  int64_t cle = 0;
  int32_t total = 0;
  TypeMinutesSemaines semaines{};
};

class TOccupationMatieres {
 public:
  // The rows of these resources' courses over the period's weeks: each
  // resource's own courses, and a diploma's parts' too when `avecParties`
  // says so for it.
  void Calculer(const std::vector<uint32_t>& ressources, uint64_t periode, const TOptionsOccupationMatiere& options,
                const std::vector<bool>& avecParties);
  // One course counted for one resource (the course table read).
  void CompterCours(uint32_t ressource, uint32_t cours);
  // The rows in label order, or by increasing total.
  void Trier(bool parTotal);

  const std::vector<TLigneOccupationMatiere>& Lignes() const noexcept { return lignes_; }
  const TypeMinutesSemaines& TotauxSemaines() const noexcept { return totaux_; }
  int32_t TotalGeneral() const noexcept { return total_; }
  uint64_t Periode() const noexcept { return periode_; }
  // Every course of every row, in subject order, each row's in turn.
  std::vector<uint32_t> TousLesCours() const;

 private:
  std::vector<TLigneOccupationMatiere> lignes_;
  TypeMinutesSemaines totaux_{};
  int32_t total_ = 0;
  uint64_t periode_ = 0;
  TOptionsOccupationMatiere options_;
};

// The n-th week (from 1) of a set of weeks; 0 past its end.
int NiemeSemaineDe(uint64_t semaines, int n);

}  // namespace vt
