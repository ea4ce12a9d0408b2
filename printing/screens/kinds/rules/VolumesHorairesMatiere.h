#pragma once
// The hours of courses per subject and per teaching week for the chosen
// diplomas, without widgets: what each course adds to its subject's weeks
// (a placed course its duration in each of its weeks, an unplaced one its
// hours spread over its potential weeks, the remainder on the first ones),
// the totals, and the month bands above the week columns.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt::volumes {

// One course as the count reads it.
struct TCoursVolume {
  uint32_t matiere = 0;
  bool compte = true;    // the course's counted flag
  bool extrait = true;   // the course's extraction flag
  bool nonPlace = false; // in failure, to place or not placeable
  bool place = false;    // its place lies within the week
  bool impose = false;
  int32_t duree = 0;          // in places
  int32_t nombreSemaines = 0; // the weeks an unplaced course asks
  TypeDomaineHebdomadaire potentiel{}, reel{}, feries{};  // feries: weeks its day is a public holiday
};

struct TReglesVolume {
  TypeDomaineHebdomadaire domaine = DomainePlein;  // the print's weeks
  TypeDomaineHebdomadaire annee = DomainePlein;    // the school year's
  int32_t placesParHeure = 2;
  bool seulementExtraits = false;
  bool compterNonPlaces = true;
  bool compterFeries = true;
};

using TMinutesSemaines = std::array<int64_t, 53>;  // by week number, 0 unused

struct TValeursMatiere {
  uint32_t matiere = 0;
  int64_t total = 0;
  TMinutesSemaines valeurs{};
};

class TVolumesMatieres {
 public:
  explicit TVolumesMatieres(TReglesVolume regles) : regles_(regles) {}
  // A subject of the diplomas, in the order the subjects are walked.
  void Declarer(uint32_t matiere);
  void AjouterCours(const TCoursVolume& c);
  // The subjects that got no minute leave the table.
  void RetirerVides();

  const std::vector<TValeursMatiere>& Valeurs() const { return valeurs_; }
  const TValeursMatiere* Chercher(uint32_t matiere) const;
  const TMinutesSemaines& TotauxSemaines() const { return totaux_; }
  int64_t Total() const { return total_; }

 private:
  TValeursMatiere& Valeurs(uint32_t matiere);
  TReglesVolume regles_;
  std::vector<TValeursMatiere> valeurs_;
  std::vector<int32_t> index_;  // subject number -> place in valeurs_ + 1, grown on demand
  TMinutesSemaines totaux_{};
  int64_t total_ = 0;
};

// A band of one month over the week columns of a page, its ends in sixths of
// a column from the left of the first column (a week cell in six day parts).
struct TBandeMois {
  int32_t annee = 0, mois = 0;
  int32_t debut = 0, fin = 0;
  friend bool operator==(const TBandeMois&, const TBandeMois&) = default;
};
// The first days of the page's week columns, in order.
std::vector<TBandeMois> BandesMois(const std::vector<TDateTime>& debutsSemaines);

}  // namespace vt::volumes
