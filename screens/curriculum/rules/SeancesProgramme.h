#pragma once
// The sessions of a teacher's courses as the programme display lists them,
// without its window: the weeks a course gives sessions in, and the numbers
// of the placed sessions of one teaching service (same teachers, subject and
// public), counted in date order, with the programme content each falls on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

struct TSeanceCours {
  int32_t semaine = 0;
  int32_t rang = 0;  // the session's position among the course's weeks, from 1
  friend bool operator==(const TSeanceCours&, const TSeanceCours&) = default;
};

// The sessions a course gives a teacher: a placed course one per week of its
// weeks; an unplaced one as many as it asks (no more than its potential
// weeks unless superposable, when the weeks are walked again). Positions
// count every week walked, the teacher's sessions only those he attends. A
// course that asks no session, or has no week, gives none.
std::vector<TSeanceCours> SeancesDuCours(bool place, const TypeDomaineHebdomadaire& semaines, int32_t nombreDemande,
                                         bool superposable, const std::function<bool(int32_t semaine)>& present);

// One row of the services list: 0 teachers, 1 subject, 2 course group (a
// service), 3 session.
struct TLigneSeanceService {
  int32_t niveau = 0;
  std::string enseignants, matiere, publicLibelle;
  double date = 0;
  uint32_t cours = 0;
  int32_t rang = 0;
  bool place = false;
  uint32_t programme = 0;
  int32_t numero = 0;  // numbered placed session, 0 otherwise
  std::string contenu;
  // What the list shows and acts on, beside the order's fields.
  bool visible = true;
  int32_t semaine = 0;
  uint8_t etat = 0;
  uint32_t enseignantDemande = 0;
  uint32_t matiereNumero = 0;
  std::vector<uint32_t> enseignantsDuCours;  // in that week, ascending
  std::string publicAffiche, salles, lieu, duree;
};

// The services list of a teacher read from the base: each course he
// attends gives its sessions (SeancesDuCours) with their teachers, subject
// and course group rows above them, numbered by service; rows of a level
// below `niveauAffiche` are shown, the deeper ones folded.
std::vector<TLigneSeanceService> ConstruireLignesServices(uint32_t enseignant, int32_t niveauAffiche);
// Where a session takes place: the week's text for an unplaced course,
// otherwise "Lundi 06 oct. à 08h00" (day, date, start hour).
std::string LibellePlaceSeance(uint32_t cours, int32_t semaine, double date);
// A node of level 0 to 2 clicked: the rows just below it shown or hidden,
// the deeper ones hidden. `ligne` indexes the rows.
void BasculerNoeudService(std::vector<TLigneSeanceService>& lignes, size_t ligne);
// The rows shown, in order (indexes into the rows).
std::vector<size_t> LignesServicesVisibles(const std::vector<TLigneSeanceService>& lignes);

// The order of the list: teachers, subject, public (without case), then
// date, level, course and position, so that each group row comes just before
// what it holds and sessions follow in date order.
bool AvantLigneService(const TLigneSeanceService& a, const TLigneSeanceService& b);
// Sorts the rows, keeps the first of rows of one key (the group rows of a
// second session, or of a second course of the same service), then numbers the placed sessions of each service from 1 in date
// order: a group row shows its programme's name, a numbered session the name
// of the content that covers its number (empty past the last one).
void NumeroterSeancesService(std::vector<TLigneSeanceService>& lignes,
                             const std::function<std::string(uint32_t programme)>& nomProgramme,
                             const std::function<std::string(int32_t seance, uint32_t programme)>& nomContenu);

}  // namespace vt
