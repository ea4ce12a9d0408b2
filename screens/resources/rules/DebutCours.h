#pragma once
// The rows of the course start dates display: for a teacher one row per
// course and diploma of the course, for another resource one per course with
// its subject, each with the weeks the course runs for the resource, its
// first and last lesson dates, its duration and its number of lessons.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vt {

struct TLigneDebutCours {
  uint32_t cours = 0;
  // The diploma of a teacher's row; 0 for the other resources' rows.
  uint32_t diplome = 0;
  // The subject shown (the resource's personalised one when it has one).
  uint32_t matiere = 0;
  std::string texte;
  uint64_t semaines = 0;  // bit n: week n
  double debut = 0, fin = 0;
  uint32_t duree = 0;  // places of the time grid
  int32_t nombreSeances = 0;
};

// The weeks, first and last dates and lesson count of a course that runs
// over those weeks, each week's lesson dated by dateSemaine; false when no
// week is left.
bool CalculerDatesDebutCours(uint64_t semaines, const std::function<double(int32_t semaine)>& dateSemaine,
                             TLigneDebutCours& ligne);

class TLignesDebutCours {
 public:
  void Vider() { lignes_.clear(); }
  // Adds the courses of the resource (a father course is listed through its
  // children), each row named by texte (its diploma for a teacher's row, else
  // its subject), then keeps the rows in text, then first-date order.
  using TTexteLigne = std::function<std::string(const TLigneDebutCours& ligne)>;
  void AjouterCoursDeRessource(uint32_t ressource, const TTexteLigne& texte);
  size_t Nombre() const noexcept { return lignes_.size(); }
  const TLigneDebutCours& Ligne(size_t i) const { return lignes_.at(i); }

  std::string TexteDateDebut(size_t i) const;
  std::string TexteDateFin(size_t i) const;
  // The hour text of the duration (twice the stored places: half places).
  std::string TexteDuree(size_t i) const;
  std::string TexteNombreSeances(size_t i) const;

 private:
  std::vector<TLigneDebutCours> lignes_;
};

// A date as the display writes it: dd/mm/yyyy; empty for none.
std::string TexteDateDebutCours(double date);

}  // namespace vt

namespace vt {

// The widths of the subject and period columns in a list that wide, less
// its vertical scroll bar: the period takes what the five others leave, at
// least 270; beyond 470 it stays at 470 and the subject takes the rest.
struct TLargeursDebutCours {
  int32_t matiere = 90;
  int32_t periode = 270;
};
inline constexpr int32_t LargeursFixesDebutCours[] = {130, 130, 50, 50};  // first date, last date, duration, lessons
TLargeursDebutCours LargeursDebutCours(int32_t largeurListe, int32_t ascenseur);

}  // namespace vt
