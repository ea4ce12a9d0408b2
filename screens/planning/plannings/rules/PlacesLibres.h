#pragma once
// Where a course can take place, and in which rooms: the free start places of
// each candidate room over the wanted weeks, kept per place with the weeks at
// which the room is free there, its adjacency score and, for a room of a room
// group, how many of the group's rooms are still free. No widgets: the search
// screen fills it from the base and draws what it holds.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vt {

// No start place chosen.
inline constexpr uint32_t PlaceNonChoisie = 5000;
// An occupation code: a count of courses, and the two unavailability bits.
inline constexpr uint32_t MasqueCompteOccupation = 0x03FFFFFF;
inline constexpr uint32_t MasqueIndisponibiliteOccupation = 0x60000000;
// The diagnosis of a place that does not forbid placing a course there:
// incompatible subjects and the subject's daily maximum.
inline constexpr uint32_t SymptomesToleres = 0x1800;

// What the search knows of the week and of the course. Weeks are 64-bit
// masks, bit n for week n.
struct TCadrePlacesLibres {
  uint32_t placesParJour = 0;
  uint32_t nombreJours = 0;  // working days
  uint32_t duree = 0;        // in places
  uint64_t voulues = 0;      // the wanted weeks
  // Placing an existing course: whether it may start at the place (its
  // possible places, or a diagnosis holding only tolerated symptoms). Unset:
  // every place.
  std::function<bool(uint32_t place)> PlaceAdmise;
  // Whether a working day is a public holiday in at least one wanted week,
  // when holidays are not open to courses. Unset: no holiday.
  std::function<bool(uint32_t jour)> JourFerie;
  // False while the creation or extraction screens own the course sheet.
  bool scorer = true;
};

// A room found free somewhere; a room group gives one row per room it holds.
struct TSalleTrouvee {
  uint32_t salle = 0;
  uint32_t rang = 0;  // position in the rooms' name order
  bool coche = false;
  bool eligible = true;
  uint64_t choisies = 0;  // the weeks the planner keeps for this room
};

// One row of a place: a row of the found rooms free at that place.
struct TSallePlace {
  uint32_t cle = 0;
  uint32_t ligne = 0;       // row in the found rooms
  uint32_t disponible = 1;  // rooms of the room's group still free (1 without group)
  uint32_t score = 0;
  uint64_t semaines = 0;    // weeks at which the room is free at this place
};

// The score of a start place for a room: 100, +5 when the room already works
// that day, +10 for a neighbour course just before, +10 just after; for a
// room group "occupied" compares the group's counts. At most 125.
uint32_t ScorePlace(const std::vector<uint32_t>& occupation, uint32_t place, uint32_t duree, uint32_t placesParJour,
                    bool groupe);

// A 52-character text, one per week: ' ' no room, '0' a wanted week without
// room, '1'..'9' that many rooms, '+' ten or more.
std::string TexteSemainesVoulues(uint64_t voulues);
void AjouterSemainesTexte(std::string& texte, uint64_t semaines);

class TPlacesLibres {
 public:
  explicit TPlacesLibres(TCadrePlacesLibres cadre);
  const TCadrePlacesLibres& Cadre() const { return cadre_; }

  // One room over the weeks tested, with its occupation codes (one per place
  // of the week) and, for a room of a group, the group's codes and number of
  // rooms. `lignes` rooms are listed for it (a room group holds several).
  // Answers whether a place was free.
  bool Collecter(uint32_t salle, uint32_t rang, bool eligible, uint32_t lignes, uint64_t semaines,
                 const std::vector<uint32_t>& occupation, const std::vector<uint32_t>* groupe = nullptr,
                 uint32_t sallesGroupe = 1);

  bool Trouve() const { return trouve_; }
  std::vector<TSalleTrouvee>& Salles() { return salles_; }
  const std::vector<TSalleTrouvee>& Salles() const { return salles_; }
  // The rows of a place, empty when no room is free there.
  const std::vector<TSallePlace>& Place(uint32_t place) const;
  uint32_t CompterSallesPlace(uint32_t place) const { return static_cast<uint32_t>(Place(place).size()); }
  // The weeks covered by the rooms free at a place, and whether they hold
  // every wanted week.
  uint64_t SemainesCouvertes(uint32_t place) const;
  bool CouvreVoulues(uint32_t place) const;
  // A start place of the same day with free rooms spans the place.
  bool PlaceCouverte(uint32_t place) const;
  // Whether a course of the duration starting there ends within its day.
  bool TientDansJournee(uint32_t place) const;
  // The rows of a place in increasing key by the sort criterion: 1 name
  // order with ticked rooms first, 2 name order, 3 owner rank × 10 (+1 for a
  // restricted room; 0 without owner), 4 largest capacity first, 5 best score
  // first. The keys are written into the place's rows.
  struct TInfosTri {
    std::function<uint32_t(uint32_t salle)> RangProprietaire;  // 0 without owner
    std::function<bool(uint32_t salle)> AccesRestreint;
    std::function<uint32_t(uint32_t salle)> Capacite;
  };
  std::vector<TSallePlace> Charger(uint32_t place, uint8_t critere, const TInfosTri& infos = {});
  // Ticking a row of the found rooms: only an eligible room toggles; within
  // a room group, the group's other unticked rooms stay eligible while fewer
  // rooms are ticked than the group's free count at the place.
  bool Basculer(uint32_t ligne, uint32_t place);
  uint32_t NombreCoches() const;
  // The weeks kept in the ticked rooms, and their text over the one given.
  uint64_t SemainesChoisies() const;
  std::string TexteChoisi(std::string depart) const;
  void Vider();

 private:
  TCadrePlacesLibres cadre_;
  bool trouve_ = false;
  std::vector<TSalleTrouvee> salles_;
  std::map<uint32_t, std::vector<TSallePlace>> places_;
  std::map<uint32_t, uint32_t> premiereLigne_;  // room -> its first row
  std::map<uint32_t, uint32_t> lignesSalle_;    // room -> its number of rows
};

}  // namespace vt
