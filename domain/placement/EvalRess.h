#pragma once
// TEvalRess: for one resource, place by place and week by week, what the
// value of a place needs to know about the resource's day: whether a course
// of the resource lies earlier or later in the day, the free places to it,
// and the free run of the period on each side of the place. The solver feeds
// it with the resource's unavailabilities and courses, then asks ValeurPlace
// for every place and week of the course it examines, so each place keeps its
// own fixed record and the last answer is reused for the same inputs.

#include <array>
#include <cstdint>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TParametresDemiPension;

// The cuts of the day: with the lunch break, its start and end; without it,
// the place of the half-day.
struct TypeCoupuresJour {
  uint32_t placesParJour = 0;
  bool pauseDejeuner = false;
  uint32_t debutPause = 0;
  uint32_t finPause = 0;
  uint32_t placeDemiJournee = 0;
};
// The cuts of the open grid from the half-board settings.
TypeCoupuresJour CoupuresJour(const TParametresDemiPension& demiPension);

// The solver's place-value weights; this class reads entries 2, 3, 4 and 6
// (numbered from 1): free runs in hundredths, holes of a teacher, holes of any
// other resource, a misaligned course.
struct TypePoidsValeurPlace {
  std::array<int32_t, 8> entrees{};
  int32_t PoidsPlagesLibres() const noexcept { return entrees[1]; }
  int32_t PoidsTrousProfesseur() const noexcept { return entrees[2]; }
  int32_t PoidsTrousAutres() const noexcept { return entrees[3]; }
  int32_t CoutDesalignement() const noexcept { return entrees[5]; }
};

class TEvalRess {
 public:
  static constexpr int NombrePeriodesMax = 6;

  // One record per place of nombrePlaces (working days x places per day).
  TEvalRess(uint32_t nombrePlaces, const TypeCoupuresJour& coupures);

  void Initialiser(TypeGenreRessource genre);
  // Places debut to fin, over the weeks.
  void AjouterIndisponibilite(uint32_t debut, uint32_t fin, const TypeDomaineHebdomadaire& semaines);
  void AjouterOccupation(uint32_t debut, uint32_t duree, bool famille, const TypeDomaineHebdomadaire& semaines);
  // The value of a course of duree places starting at place in the week,
  // within -32766 .. 32767.
  int32_t ValeurPlace(uint32_t place, int semaine, const TypePoidsValeurPlace& poids, uint32_t duree);

  // Read access for the screens and the tests (week 1 to 52).
  bool CoursAvant(uint32_t place, int semaine) const;
  bool CoursApres(uint32_t place, int semaine) const;
  uint8_t Distance(uint32_t place, int semaine) const;
  uint8_t PlageAvant(uint32_t place, int semaine) const;
  uint8_t PlageApres(uint32_t place, int semaine) const;
  uint32_t NombrePlaces() const noexcept { return nombrePlaces_; }
  uint32_t PlusLonguePeriode() const noexcept { return plusLonguePeriode_; }
  const TypeDomaineHebdomadaire& SemainesFamille() const noexcept { return semainesFamille_; }
  const TypeDomaineHebdomadaire& SemainesAutres() const noexcept { return semainesAutres_; }

 private:
  struct alignas(256) TypeEnregistrementPlace {
    uint64_t coursAvant = 0;
    uint64_t coursApres = 0;
    uint8_t distance[52] = {};
    uint8_t plageAvant[52] = {};
    uint8_t plageApres[52] = {};
  };
  struct TypeDerniereEvaluation {
    bool valide = false;
    bool avant = false, apres = false;
    uint8_t distance = 0, plageAvant = 0, plageApres = 0;
    uint32_t place = 0, duree = 0;
    int32_t reponse = 0;
  };

  void MettreAJour(int genre, uint32_t debut, uint32_t fin, uint64_t semaines);
  // MettreAJour's writing, once the days are the resource's own.
  template <bool UneSemaine>
  void EcrireJour(bool cours, uint32_t debut, uint32_t fin, uint64_t semaines);
  uint32_t DebutJour(uint32_t place) const noexcept { return place - place % placesParJour_; }
  // A day no record was written into since Initialiser reads as the model
  // day: an evaluation writes the courses of a few days of each resource but
  // the records of every day were made anew for each one.
  const TypeEnregistrementPlace& Lire(uint32_t place) const noexcept {
    return jourEcrit_[place / placesParJour_] ? places_[place] : modele_[place % placesParJour_];
  }
  // Makes the days of places debut to fin their own records.
  void PreparerJours(uint32_t debut, uint32_t fin);

  uint32_t nombrePlaces_;
  uint32_t placesParJour_;
  uint32_t plusLonguePeriode_ = 0;
  std::array<int32_t, NombrePeriodesMax> bornes_{};
  std::vector<TypeEnregistrementPlace> places_;
  // The records of a day as Initialiser leaves them.
  std::vector<TypeEnregistrementPlace> modele_;
  // Per day: whether its records are in places_.
  std::vector<uint8_t> jourEcrit_;
  TypeGenreRessource genre_ = TypeGenreRessource::Professeur;
  TypeDerniereEvaluation derniere_;
  TypeDomaineHebdomadaire semainesFamille_;
  TypeDomaineHebdomadaire semainesAutres_;
};

}  // namespace vt
