/*
 * Values a course position for one resource from the state of its days. Unavailabilities and
 * courses both go through MettreAJour, which copies the touched days from the model day if they
 * are not yet written, then has EcrireJour update free runs, course bits and distances outwards
 * from the written places. ValeurPlace reads those records and weighs holes, free runs and
 * alignment into one number. Initialiser must come before each new resource: it only clears the
 * day flags, so old records stay in memory unread until PreparerJours overwrites them.
 */
#include "domain/placement/EvalRess.h"

#include <algorithm>
#include <bit>

#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Grille.h"
#include "domain/placement/ParcoursSemaines.h"

namespace vt {

namespace {

constexpr uint64_t MasqueEvalRess = TypeDomaineHebdomadaire::MasqueSemaines;

// Week s is bit s, while the per-week arrays hold it at index s - 1.
uint64_t Bit(int semaine) { return uint64_t(1) << semaine; }

}  // namespace

TypeCoupuresJour CoupuresJour(const TParametresDemiPension& demiPension) {
  TypeCoupuresJour c;
  c.placesParJour = PlacesParJour();
  c.pauseDejeuner = demiPension.Activation;
  c.debutPause = demiPension.Debut;
  c.finPause = demiPension.Fin;
  c.placeDemiJournee = demiPension.PlaceDemiJournee;
  return c;
}

TEvalRess::TEvalRess(uint32_t nombrePlaces, const TypeCoupuresJour& coupures)
    : nombrePlaces_(nombrePlaces), placesParJour_(std::max<uint32_t>(1, coupures.placesParJour)), places_(nombrePlaces) {
  // The cuts in their order, each kept only after a smaller one, so that a
  // lunch break or half-day outside the day adds no empty period.
  std::vector<uint32_t> coupes{0};
  auto couper = [&](uint32_t p) {
    if (p > coupes.back() && p <= placesParJour_) coupes.push_back(p);
  };
  if (coupures.pauseDejeuner) {
    couper(coupures.debutPause);
    couper(coupures.finPause);
  } else {
    couper(coupures.placeDemiJournee);
  }
  couper(placesParJour_);
  // With 10 places and a break from 4 to 6, the cuts 0, 4, 6, 10 give bornes_ = 0, 4, 6, 10, 0 and
  // a longest period of 4. The loop leaves room for the end of the day and the closing zero.
  size_t n = 0;
  for (size_t i = 0; i + 1 < coupes.size() && n + 2 < bornes_.size(); ++i) {
    bornes_[n++] = int32_t(coupes[i]);
    plusLonguePeriode_ = std::max(plusLonguePeriode_, coupes[i + 1] - coupes[i]);
  }
  bornes_[n++] = int32_t(placesParJour_);
  bornes_[n] = 0;
  // The free runs of each period, from the place to either end of it.
  modele_.resize(placesParJour_);
  uint32_t debut = 0;
  for (size_t i = 1; i < bornes_.size() && bornes_[i - 1] < int32_t(placesParJour_); ++i) {
    const uint32_t fin = uint32_t(bornes_[i]);
    // The place itself is in neither run: in the period of places 4 and 5, place 5 has 1 before
    // and 0 after.
    for (uint32_t p = debut; p < fin && p < placesParJour_; ++p) {
      std::fill_n(modele_[p].plageAvant, 52, uint8_t(std::min<uint32_t>(255, p - debut)));
      std::fill_n(modele_[p].plageApres, 52, uint8_t(std::min<uint32_t>(255, fin - p - 1)));
    }
    debut = fin;
  }
  jourEcrit_.assign((nombrePlaces_ + placesParJour_ - 1) / placesParJour_, 0);
}

void TEvalRess::Initialiser(TypeGenreRessource genre) {
  genre_ = genre;
  semainesFamille_ = DomaineVide;
  semainesAutres_ = DomaineVide;
  derniere_ = {};
  std::fill(jourEcrit_.begin(), jourEcrit_.end(), uint8_t(0));
}

void TEvalRess::PreparerJours(uint32_t debut, uint32_t fin) {
  for (uint32_t j = debut / placesParJour_; j <= fin / placesParJour_; ++j) {
    if (jourEcrit_[j]) continue;
    jourEcrit_[j] = 1;
    const uint32_t premier = j * placesParJour_;
    // The grid may end inside its last day, which then takes only part of the model.
    std::copy_n(modele_.begin(), std::min(placesParJour_, nombrePlaces_ - premier), places_.begin() + premier);
  }
}

void TEvalRess::AjouterIndisponibilite(uint32_t debut, uint32_t fin, const TypeDomaineHebdomadaire& semaines) {
  MettreAJour(0, debut, fin, Masque64(semaines));
}

void TEvalRess::AjouterOccupation(uint32_t debut, uint32_t duree, bool famille, const TypeDomaineHebdomadaire& semaines) {
  auto& cible = famille ? semainesFamille_ : semainesAutres_;
  const uint64_t w = Masque64(semaines);
  // The weeks are noted even when the duration is 0 or the places lie outside the grid and no
  // record is written.
  cible = Domaine64(Masque64(cible) | w);
  if (duree == 0) return;
  MettreAJour(1, debut, debut + duree - 1, w);
}

void TEvalRess::MettreAJour(int genre, uint32_t debut, uint32_t fin, uint64_t semaines) {
  semaines &= MasqueEvalRess;
  // Must precede PreparerJours, whose day index would run past the flags. The test fin < debut
  // also catches a course whose end wrapped around 32 bits.
  if (debut >= nombrePlaces_ || fin < debut || !semaines) return;
  fin = std::min(fin, nombrePlaces_ - 1);
  derniere_.valide = false;
  PreparerJours(debut, fin);
  // Most records are of one week: its own form walks no mask of weeks.
  if (std::has_single_bit(semaines))
    EcrireJour<true>(genre == 1, debut, fin, semaines);
  else
    EcrireJour<false>(genre == 1, debut, fin, semaines);
}

template <bool UneSemaine>
void TEvalRess::EcrireJour(bool cours, uint32_t debut, uint32_t fin, uint64_t semaines) {
  // Each week's records are written alone: with one week, a mask of weeks
  // is that week or none.
  const int seule = std::countr_zero(semaines);
  const auto chaque = [seule](uint64_t masque, auto&& f) {
    if constexpr (UneSemaine) {
      if (masque) f(seule);
    } else {
      PourChaqueSemaine(masque, f);
    }
  };
  auto octet = [](int64_t v) { return uint8_t(std::clamp<int64_t>(v, 0, 255)); };

  const uint32_t debutJour = DebutJour(debut);
  const uint32_t finJourDebut = debutJour + placesParJour_ - 1;
  // Each direction counts only the places in its own day: with 10 places per day, places 8 to 12
  // count 2 backward and 3 forward.
  int64_t longueurArriere = int64_t(std::min(fin, finJourDebut)) - debut + 1;
  int64_t longueurAvant = int64_t(fin) - debut + 1;
  if (DebutJour(fin) != debutJour) longueurAvant = fin % placesParJour_ + 1;

  // Backward, towards the start of the day.
  {
    // Three sets of weeks still to be carried back. Each drops a week once the places further back
    // need no change from it, and the walk ends when all are empty.
    uint64_t plage = semaines, distance = semaines, apres = cours ? semaines : 0;
    for (int64_t x = int64_t(debut) - 1; x >= int64_t(debutJour) && (plage | distance | apres); --x) {
      auto& r = places_[size_t(x)];
      chaque(plage, [&](int s) {
        // Nothing free after this place means that it is taken, touches a taken place or ends its
        // period, so runs further back do not reach debut. In a period 0 to 3, taking place 2
        // turns the runs after places 1 and 0 from 2 and 3 into 0 and 1.
        if (r.plageApres[s - 1] == 0) plage &= ~Bit(s);
        else r.plageApres[s - 1] = octet(int64_t(debut) - x - 1);
      });
      // A course at or before this place is nearer to the places further back, so their distance
      // is left alone. An unavailability sets no distance: it takes its own length off the
      // existing one, stopping at 0.
      distance &= ~r.coursAvant;
      chaque(distance, [&](int s) {
        r.distance[s - 1] = cours ? octet(int64_t(debut) - x - 1) : octet(r.distance[s - 1] - longueurArriere);
      });
      if (cours) {
        // A later course known here is already known back to the start of the day, so the week can
        // stop after this place.
        uint64_t deja = r.coursApres & apres;
        r.coursApres |= apres;
        apres &= ~deja;
      }
    }
  }
  for (uint32_t x = debut; x <= fin; ++x) {
    auto& r = places_[x];
    chaque(semaines, [&](int s) {
      r.plageAvant[s - 1] = 0;
      r.plageApres[s - 1] = 0;
    });
    // With both bits set, a position on the course's own places reads as lying between courses,
    // and later walks stop their distances here.
    if (cours) {
      r.coursAvant |= semaines;
      r.coursApres |= semaines;
    }
  }
  // Forward, towards the end of the day.
  {
    // Mirror of the backward walk, from the day of fin, with the before and after fields exchanged
    // and the length of that day's part taken off.
    const uint32_t finJour = std::min(DebutJour(fin) + placesParJour_ - 1, nombrePlaces_ - 1);
    uint64_t plage = semaines, distance = semaines, avant = cours ? semaines : 0;
    for (uint32_t x = fin + 1; x <= finJour && (plage | distance | avant); ++x) {
      auto& r = places_[x];
      chaque(plage, [&](int s) {
        if (r.plageAvant[s - 1] == 0) plage &= ~Bit(s);
        else r.plageAvant[s - 1] = octet(int64_t(x) - fin - 1);
      });
      distance &= ~r.coursApres;
      chaque(distance, [&](int s) {
        r.distance[s - 1] = cours ? octet(int64_t(x) - fin - 1) : octet(r.distance[s - 1] - longueurAvant);
      });
      if (cours) {
        uint64_t deja = r.coursAvant & avant;
        r.coursAvant |= avant;
        avant &= ~deja;
      }
    }
  }
}

int32_t TEvalRess::ValeurPlace(uint32_t place, int semaine, const TypePoidsValeurPlace& poids, uint32_t duree) {
  if (place >= nombrePlaces_ || semaine < 1 || semaine > 52) return 0;
  const auto& r = Lire(place);
  const int i = semaine - 1;
  const bool a = r.coursAvant & Bit(semaine), b = r.coursApres & Bit(semaine);
  const uint8_t d = r.distance[i], y = r.plageAvant[i], z = r.plageApres[i];
  if (derniere_.valide && derniere_.place == place && derniere_.duree == duree && derniere_.avant == a &&
      derniere_.apres == b && derniere_.distance == d && derniere_.plageAvant == y && derniere_.plageApres == z)
    return derniere_.reponse;

  const int64_t k = genre_ == TypeGenreRessource::Professeur ? poids.PoidsTrousProfesseur() : poids.PoidsTrousAutres();
  const int64_t c = duree, g2 = poids.PoidsPlagesLibres();
  // Parity is taken within the day: with 10 places per day, place 13 is place 3, so a course of 2
  // places is charged there and one of 3 is not.
  int64_t resultat = ((place % placesParJour_) % 2 == 1 && c % 2 == 0) ? poids.CoutDesalignement() : 0;
  if (a && b) {
    // The course fills part of a hole: with k = 5, 2 places lower the value by 10.
    resultat -= c * k;
  } else {
    // o is the free run left after the course, t the whole run around its last place when it ends
    // beyond the run it starts in. From place 3 of a period 0 to 3, with a period 4 to 9 next, 2
    // places give z = 0, then o = 5 and t = 6 from place 4.
    int64_t o = 0, t = 0;
    if (int64_t(z) - c < -1) {
      uint64_t fin = uint64_t(place) + duree - 1;
      if (duree > 0 && fin < nombrePlaces_) {
        const auto& rf = Lire(uint32_t(fin));
        o = rf.plageApres[i];
        t = int64_t(rf.plageAvant[i]) + rf.plageApres[i] + 1;
      }
    } else {
      o = int64_t(z) - c + 1;
    }
    const int64_t v = int64_t(y) + z + 1;
    // Runs count by their squares, those left minus those broken: y = 1, z = 4, c = 2 give o = 3,
    // v = 6, and with no course that day 9 + 1 - 36 - 200 = -226 hundredths of g2. After a course
    // the d places become a hole; before one, d - c + 1 remain, so d = 3 leaves 2.
    if (a)
      resultat += (o * o - v * v - t * t) * g2 / 100 + int64_t(d) * k;
    else if (b)
      resultat += g2 * (int64_t(y) * y - v * v - t * t) / 100 + (int64_t(d) - c + 1) * k;
    else
      resultat += (o * o + int64_t(y) * y - v * v - t * t - 200) * g2 / 100;
  }
  // The solver keeps place values within 16 bits of its own.
  if (resultat > 32767) resultat = 32766;
  if (resultat < -32767) resultat = -32766;
  derniere_ = {true, a, b, d, y, z, place, duree, int32_t(resultat)};
  return derniere_.reponse;
}

bool TEvalRess::CoursAvant(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && (Lire(place).coursAvant & MasqueEvalRess & Bit(semaine & 63));
}
bool TEvalRess::CoursApres(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && (Lire(place).coursApres & MasqueEvalRess & Bit(semaine & 63));
}
// Used in a value only where courses lie on one side of the place; it stays 0 while the day has
// none.
uint8_t TEvalRess::Distance(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && semaine >= 1 && semaine <= 52 ? Lire(place).distance[semaine - 1] : 0;
}
uint8_t TEvalRess::PlageAvant(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && semaine >= 1 && semaine <= 52 ? Lire(place).plageAvant[semaine - 1] : 0;
}
uint8_t TEvalRess::PlageApres(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && semaine >= 1 && semaine <= 52 ? Lire(place).plageApres[semaine - 1] : 0;
}

}  // namespace vt
