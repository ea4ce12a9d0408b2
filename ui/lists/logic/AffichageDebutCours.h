#pragma once
// The table of course starts of one resource: its placed courses grouped by
// counterpart (a teacher's by diploma, another resource's by subject, its
// personalised subject where it has one), each row with the first and the
// last session, the weeks, the hours and the number of sessions, in name
// order. The course-starts print fills one a resource; the rows it reads
// are the same whoever shows them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"

namespace vt {

// One placed course counted under a key.
struct TCoursDebutCours {
  uint32_t Cle = 0;
  std::string Nom;
  uint64_t Semaines = 0;  // within weeks 1 to 52
  int32_t NombreSeances = 0;
  int32_t Duree = 0;  // places
  TDateTime Debut = 0, Fin = 0;  // start of the first session, end of the last
  std::string TexteDebut, TexteFin;
};

struct TypeAffichageDebutCours {
  uint32_t Cle = 0;
  std::string TexteDebut, TexteFin, Nom;
  TDateTime Debut = 0, Fin = 0;
  int32_t Total = 0;  // places
  int32_t NombreSeances = 0;
  uint64_t Semaines = 0;
};

class TAffichageDebutCours {
 public:
  void Vider() { lignes_.clear(); }
  // Adds the course under its key: a new row, or the row of the key summed,
  // its first session replaced by an earlier one, its last by a later one.
  void Ajouter(const TCoursDebutCours& cours);
  // Adds the placed courses of a resource (a father course through its
  // children); nom names a key: a diploma of a teacher's course (diplome
  // true) or a subject.
  using TNomCle = std::function<std::string(uint32_t cle, bool diplome)>;
  void Remplir(uint32_t ressource, const TNomCle& nom);

  int32_t Nombre() const noexcept { return int32_t(lignes_.size()); }
  // By display position n from 1, in name order.
  const TypeAffichageDebutCours& Ligne(int32_t n) const { return lignes_.at(size_t(n - 1)); }
  std::string TexteNombreSeances(int32_t n) const { return std::to_string(Ligne(n).NombreSeances); }
  std::string TexteTotal(int32_t n) const;

 private:
  std::vector<TypeAffichageDebutCours> lignes_;  // in name order
};

// "Lun. 08 sept. à 8h00": the weekday's short name, the date, "à" and the
// hour label, as a course-start row writes a session.
std::string TexteSeanceDebutCours(TDateTime date, const std::string& heure);

}  // namespace vt
