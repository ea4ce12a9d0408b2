#pragma once
// The rows of the courses of the selected resources: one row per session of
// each course over the chosen period, then, in chronological order, a head
// row per resource with its totals, or, accumulated, the rows of the
// resource, the family or typology, the subject, the other resources and the
// course, each carrying the sums of the rows beneath it. No widgets: the
// display reads the courses through `TCoursSource` and draws these rows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vt {

// A course as the rows need it, seen from one selected resource.
struct TCoursSource {
  uint32_t cours = 0;
  bool pere = false;
  bool place = false;    // placed or locked
  bool mobile = false;
  bool extrait = false;  // in the current extraction
  uint8_t etat = 0;
  uint64_t semainesRelation = 0;  // weeks of the course's link to the resource
  uint64_t semainesCours = 0;     // weeks of a placed course
  uint64_t semainesPotentielles = 0;
  int32_t jour = 0;     // working-day rank of a placed course in its week
  uint32_t place_ = 0;  // place of a placed course
  uint32_t nombreSemaines = 0;
  uint8_t fractionnement = 0;
  int64_t dureeSecondes = 0;
  double coefficient = 1.0;  // of the course's weighting
  uint32_t matiere = 0;
  uint32_t regroupement = 0;  // family of the subject or typology of the course
  uint32_t principale = 0;    // the diploma of a TD or option, else the resource
  bool horsDecompte = false;
  std::vector<uint32_t> autres;  // the other resources of the course
  std::vector<uint32_t> salles;
};

struct TEntreeCoursRessource {
  uint32_t ressource = 0;
  std::vector<TCoursSource> cours;
};

// A day of the period: week number times 7 plus the working-day rank.
inline int64_t JourPeriode(int32_t semaine, int32_t jour) { return int64_t(semaine) * 7 + jour; }

// What a diploma's cursus expects of one subject in one typology, in seconds.
struct TAttenduMatiere {
  uint32_t regroupement = 0;
  uint32_t matiere = 0;
  int64_t secondes = 0;
};

struct TParametresCoursRessource {
  bool cumul = false;
  bool inverse = false;       // the other resources before the subject
  int32_t niveauDeploiement = 4;
  uint64_t semainesOuvrees = 0;
  int64_t debut = 0;  // first and last day of the period (JourPeriode)
  int64_t fin = 0;
  int32_t joursParSemaine = 5;  // working days; an unplaced course's session falls on the last
  bool compterJoursFeries = false;
  bool compterNonPlaces = true;
  bool extraitsSeuls = false;
  // Whether the working day of that week is a public holiday; unset: none is.
  std::function<bool(int32_t semaine, int32_t jour)> ferie;
  // The expected values (seconds), compared with the weighted totals. Unset:
  // none. A resource with an expected service gets its head row even
  // without a course; a subject its cursus expects gets its row (level 2,
  // accumulated and not inverted) even when no course gives it.
  std::function<int64_t(uint32_t ressource)> serviceAttendu;
  std::function<std::vector<TAttenduMatiere>(uint32_t ressource)> attendusMatieres;
};

struct TLigneCoursRessource {
  bool deploye = false;
  uint8_t niveau = 4;
  uint32_t cours = 0;  // level 3 and 4 only
  uint32_t principale = 0;
  uint32_t regroupement = 0;
  uint32_t matiere = 0;
  std::vector<uint32_t> autres;
  std::vector<uint32_t> salles;
  int64_t date = 0;  // JourPeriode of the session; an ordering number for a mobile course
  int32_t semaine = 0;
  uint32_t seance = 0;  // rank among the course's sessions
  uint32_t place = 0;
  bool placee = false;
  bool mobile = false;
  uint8_t etat = 0;
  int64_t duree = 0;  // seconds
  int64_t dureePonderee = 0;
  int64_t attendu = 0;  // expected seconds; 0 without an expected value
  int64_t ecart = 0;    // weighted total minus the expected value, 0 without one
  bool horsDecompte = false;
};

// The rows in the order the list shows them. Sums are 64-bit seconds.
std::vector<TLigneCoursRessource> ConstruireLignesCoursRessource(const std::vector<TEntreeCoursRessource>& entrees,
                                                                 const TParametresCoursRessource& p);

// Level button n (1 to 5): every row of a level below n shown, the others folded.
void DeployerNiveau(std::vector<TLigneCoursRessource>& lignes, int32_t bouton);
// A click on a row: the rows directly under it are shown, or folded with all
// the deeper ones when they were shown. Session rows have nothing under them.
void BasculerLigne(std::vector<TLigneCoursRessource>& lignes, size_t ligne);
// The indices of the shown rows.
std::vector<size_t> LignesAffichees(const std::vector<TLigneCoursRessource>& lignes);

// The period kept inside its bounds: an end before the start moves to the
// start when the end was chosen, the start to the end when the start was.
struct TPeriode {
  int64_t debut = 0;
  int64_t fin = 0;
};
TPeriode ChoisirDebut(TPeriode p, int64_t debut);
TPeriode ChoisirFin(TPeriode p, int64_t fin);

// The columns shown, by genre (3 teachers, 4 diplomas, 5 students, 6
// groups), mode and option bits (1 room, 2 weighting, 4 total, 8 the
// teachers' contribution or, accumulated by typology, the diplomas' cursus).
std::vector<std::string> ColonnesCoursRessource(int32_t genre, bool cumul, bool inverse, uint8_t options,
                                                bool parFamille = false);

// The courses of a student: those of its diplomas, TD groups and options
// (one entry each), each course once. A course reached through several of
// them takes the union of their link weeks, and none of the student's own
// resources counts among its other resources.
TEntreeCoursRessource FusionnerCoursEleve(uint32_t eleve, const std::vector<TEntreeCoursRessource>& parRessource);

// The courses of a diploma and of its TD groups and options (one entry
// each), each course once under the diploma, with the union of its link
// weeks. The parts stay among a course's other resources, so that a session
// still tells which group it is for; the diploma itself does not.
TEntreeCoursRessource FusionnerCoursDiplome(uint32_t diplome, const std::vector<TEntreeCoursRessource>& parRessource);

// The other resources shown as their diploma when every one of them is a TD
// group or an option of that one diploma (`diplomeDe` gives 0 for any other
// resource); left as they are otherwise.
void RattacherAuDiplome(std::vector<uint32_t>& autres, const std::function<uint32_t(uint32_t)>& diplomeDe);

// "1h30" for 5400 seconds, empty for none; a sign before a negative value.
std::string TexteDureeSecondes(int64_t secondes);

}  // namespace vt
