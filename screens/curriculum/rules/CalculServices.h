#pragma once
// The teaching services read from the base: one detail line per course,
// resource of the view's kind and run of weeks, with what it counts week by
// week over the dated period, then the totals (`TLignesServices`). No Qt:
// the display, the prints and the export call it with the user's choices.
//
//   TParametresCalculServices p;
//   p.Vue.Mode = MS_Professeurs; p.Debut = lundi; p.Fin = vendredi;
//   TResultatServices r = CalculerServices(p);
//   if (!r.Interrompu) for (uint32_t n : r.Lignes.Ordre()) ...

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "screens/curriculum/rules/DemandesServices.h"
#include "screens/curriculum/rules/LignesServices.h"

namespace vt::services {

struct TParametresCalculServices {
  TVueServices Vue;
  // The period's first and last dates (days, as the base keeps them); 0
  // leaves that end of the year open.
  double Debut = 0, Fin = 0;
  // The user's selected weeks: nothing outside them counts.
  uint64_t SemainesCourantes = MasqueSemainesServices;
  bool ComptabiliserFeries = false;
  bool CompterNonPlaces = true;
  bool SansRubriqueAffichee = true;
  // The user may see the teachers: without, no teacher line.
  bool DroitEnseignants = true;
  // The family whose sub-families are the rubrics, by its rank among the
  // families of the view's family kind (0: no rubric).
  uint32_t RangFamilleRubriques = 0;
  // The teachers view's rubric cells: 0 none, 1 the subjects' families,
  // 2 the diplomas'.
  uint8_t GenreRubriquesEnseignants = 0;
  // At the end only the courses of resources the user marked visible.
  bool LimiterAuxRessourcesVisibles = false;
  // The services come from the extracted courses only: a teacher is then
  // listed through his courses, not for his statutory service alone.
  bool UniquementCoursExtraits = false;
  // Only these courses, when given.
  std::function<bool(uint32_t cours)> CoursRetenu;
  // The extraction requests replayed in order; none, or no list: every
  // course counts.
  const std::vector<TDemandeService>* Demandes = nullptr;
  // Asked once per course; true stops the computation (the wait screen's
  // interrupt button).
  std::function<bool()> Interrompre;
};

struct TResultatServices {
  explicit TResultatServices(TVueServices vue) : Lignes(vue) {}
  TLignesServices Lignes;
  bool Interrompu = false;
  uint32_t CoursLus = 0;
};

// The resource kind whose lines the view lists: subjects view by teacher or
// diploma (its third column), then teacher, diploma, room.
TypeGenreRessource GenreRessourceDesLignes(const TVueServices& vue);
// Whether the lines carry the course's weighting (teachers, subjects by
// teacher, rooms by diploma).
bool LigneAvecPonderationDuCours(const TVueServices& vue);

// The family kind whose sub-families are a view's rubrics.
TypeGenreFamilles GenreFamilleRubriques(TModeServices mode);
// Per family kind, the rank of the family chosen for the rubrics (0 none),
// kept for the run: the display's family menu sets it.
std::array<uint32_t, 7>& FamilleRubriquesDuGenre();
// Lines without rubric are kept when asked, or when no family of the view's
// kind has a sub-family (there could be no other line).
bool ServicesSansRubriqueAffiches(TModeServices mode, bool afficherSansRubrique);
// The rubric cells' names of a view, "family/sub-family" in family then
// name order (none outside the teachers and diplomas views).
std::vector<std::string> NomsCellulesRubriques(TModeServices mode, uint8_t genreRubriquesEnseignants);

// The computation over every active course that is not a father course.
TResultatServices CalculerServices(const TParametresCalculServices& p);

// What the display needs to lead a line back to the base: the resource and
// the subject by their ranks.
uint32_t RessourceDuRang(uint32_t rang);
uint32_t MatiereDuRang(uint32_t rang);
// A rubric's name by its rank ("" for 0).
std::string NomRubriqueDuRang(uint32_t rang);

}  // namespace vt::services
