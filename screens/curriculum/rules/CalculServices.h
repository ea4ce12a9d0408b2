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

#include <cstdint>
#include <functional>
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

// The computation over every active course that is not a father course.
TResultatServices CalculerServices(const TParametresCalculServices& p);

// What the display needs to lead a line back to the base: the resource and
// the subject by their ranks.
uint32_t RessourceDuRang(uint32_t rang);
uint32_t MatiereDuRang(uint32_t rang);

}  // namespace vt::services
