#pragma once
// Which rooms may join a room group being deployed, read from the group's
// simultaneous occupation (the first copy, courses of the rooms already
// chosen taken out). No widgets: the room-group screen gathers each room's
// facts and shows the answer.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "screens/courses/detail/TableauCardinaux.h"

namespace vt {

// The most courses at once of the first copy, over weeks 1..52 and over the
// processing weeks.
struct TypeMaximaGroupe {
  uint32_t annee = 0;
  uint32_t traitement = 0;
};
TypeMaximaGroupe MaximaOccupationGroupe(const TypeOccupationGroupe& premiereCopie,
                                        const TypeDomaineHebdomadaire& semainesTraitement);

// What the screen knows of one candidate room.
struct TypeSalleCandidate {
  bool groupe = false;           // itself a room group
  bool memeSite = true;          // on the group's site
  uint32_t capacite = 0;         // its head count, 0 when none is set
  bool dansUnGroupe = false;     // belongs to a room group
  bool choisie = false;          // among the rooms chosen in the screen
  bool dansLeTableau = false;    // already stands in the group's table
  bool indisponibiliteGenante = false;  // an unavailability meets the group's courses
  // Week and place of the week of every place its placed courses take.
  std::vector<std::pair<int, uint32_t>> placesOccupees;
};

enum : uint8_t { SalleInapte = 0, SalleApte = 1, SalleApteEnPartie = 2 };

// 0 unfit, 1 fit for all the group's courses, 2 fit for part of them.
uint8_t EvaluerSalleCandidate(const TypeSalleCandidate& salle, uint32_t capaciteGroupe, uint32_t nombreSalles,
                              const TypeOccupationGroupe& premiereCopie,
                              const TypeDomaineHebdomadaire& semainesTraitement, const TypeMaximaGroupe& maxima);

// An unavailability of a room: a range of places of the week (both ends
// included) over a set of weeks (bit n for week n).
struct TypeIndisponibiliteSalle {
  uint32_t placeDebut = 0;
  uint32_t placeFin = 0;
  uint64_t semaines = 0;
};

// Whether the room's unavailabilities meet the group's courses (its
// occupation, summary row 0 then weeks 1..52): a place of a range that the
// group fills in every room (summary count not below its rooms) makes the
// room unfit; a place the group only partly uses makes it unfit when the
// unavailability covers every processing week, otherwise when the group
// uses a place of the range in one of the unavailability's processing weeks.
bool IndisponibiliteGenante(const std::vector<TypeIndisponibiliteSalle>& indisponibilites,
                            const TypeOccupationGroupe& occupation, uint32_t nombreSalles,
                            const TypeDomaineHebdomadaire& semainesTraitement);
// The room's unavailabilities over the processing weeks, read from the base.
std::vector<TypeIndisponibiliteSalle> IndisponibilitesDeLaSalle(uint32_t salle,
                                                                 const TypeDomaineHebdomadaire& semainesTraitement);

// A placed course of a chosen room: the weeks it holds the room (its link
// weeks within its own weeks) and the places it takes.
struct TypeCoursSalleChoisie {
  uint64_t semaines = 0;  // bit n for week n
  uint32_t place = 0;
  uint32_t duree = 0;
};

// The courses of the rooms chosen for the group no longer need a room of
// the group: each takes one off the count of every week and place it holds
// (processing weeks only). A count never goes below 0; places past the
// arrays are left alone.
void RetirerOccupationCours(TypeOccupationGroupe& occupation, const std::vector<TypeCoursSalleChoisie>& cours,
                            const TypeDomaineHebdomadaire& semainesTraitement);

// The weeks of every link of the resource to the course (bit n for week n).
uint64_t SemainesDuLien(uint32_t ressource, uint32_t cours);

// The placed or locked courses (sons and simple courses) of each chosen room
// over the processing weeks, read from the base; a course in two chosen
// rooms comes once per room.
std::vector<TypeCoursSalleChoisie> CoursDesSallesChoisies(const std::vector<uint32_t>& salles,
                                                           const TypeDomaineHebdomadaire& semainesTraitement);

// A room's facts as the group's screen weighs it, read from the base: its
// kind, site and capacity beside the group's, its group, whether it is
// chosen or already in the group's table, whether an unavailability of the
// processing weeks meets the group's occupation, and every week and place
// its placed courses take over the year.
TypeSalleCandidate SalleCandidateDeLaBase(uint32_t salle, uint32_t groupe, const std::set<uint32_t>& choisies,
                                          const TTableauCardinaux& tableau, const TypeOccupationGroupe& occupationGroupe,
                                          uint32_t nombreSalles, const TypeDomaineHebdomadaire& semainesTraitement);

}  // namespace vt
