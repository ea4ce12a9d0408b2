#pragma once
// The hours a class, TD or option already has in the subject of the course
// being built, as the resource choice list shows them beside each row, so
// that the planner sees before choosing who already has enough of it.

#include <cstdint>
#include <string>

namespace vt {

// The seconds of the resource's courses whose subject has the text given.
// Annual: every week of each course; otherwise only the weeks of `periode`
// (nothing for an empty period). A course not placed counts all its weeks
// whatever the period; a father course counts through its sons only.
uint64_t SecondesCoursDeLaMatiere(uint32_t ressource, const std::string& matiere, bool annuel, uint64_t periode);

// The minutes a course (a simple course or a son) would bring the resource:
// its duration over the weeks of `traitement` within its potential weeks
// where the resource is free to join it.
int64_t MinutesAjouteesParLeCours(uint32_t ressource, uint32_t cours, uint64_t traitement);

// The minutes a course being created would bring: `places` places (the
// creation dialog's duration) over its weeks, or over `actives` while it has
// none yet; 0 without places per hour.
int64_t MinutesCreation(uint32_t places, uint32_t parHeure, uint64_t semaines, uint64_t actives);

// The occupied time of a resource over some weeks as the occupation
// displays write their total (genreListe 3 teachers, 4 classes and their
// parts, 7 rooms), and its minutes; empty for another list or a resource
// they do not count.
struct TypeOccupationRessource {
  std::string Texte;
  int64_t Minutes = 0;
};
TypeOccupationRessource OccupationRessource(uint32_t ressource, uint8_t genreListe, uint64_t semaines);
std::string TexteOccupationRessource(uint32_t ressource, uint8_t genreListe, uint64_t semaines);

// A teacher's hour maximum (the service of the record) in minutes, 0 when
// none.
int64_t MaximumEnseignant(uint32_t enseignant);
// Which parts of a teacher's hours cell are red: over the year only, the
// figure when the maximum is below the annual volume, else " + X" when it
// is below the volume with the course added.
struct TypeRougesHeures {
  bool Figure = false;
  bool Ajout = false;
};
TypeRougesHeures RougesHeuresEnseignant(bool annuel, int64_t maximum, int64_t volume, int64_t ajout);

// The subject text of a course ("" when it has none).
std::string TexteMatiereDuCours(uint32_t cours);

}  // namespace vt
