#pragma once
// The base the printed-timetable benchmarks draw, and the usual one of the
// exchange and publishing benchmarks: placed courses over a school year's
// grid, each linked to one teacher, one class and one room, taken in turn.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "domain/InstallationCrochets.h"
#include "domain/bench/CoursPlacesDeBanc.h"
#include "foundation/calendar/Dates.h"

namespace vt::banc {

// Once at start, before any base opens: the tables of the courses and of
// their links, and the reader of a course for the subjects' own settings, as
// the program registers them.
inline void EnregistrerTablesDesGrillesDeBanc() {
  EnregistrerTablesCoursDeBanc();
  InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
}

// The base of the printed-grid benchmarks: a school year from 7 September
// 2026, Monday to Saturday, its grid computed before any course is placed.
struct TBaseGrillesDeBanc : TBaseCoursDeBanc {
  explicit TBaseGrillesDeBanc(const std::string& nomFichier) : TBaseCoursDeBanc(nomFichier) {
    TTempsVT::InstallerContexte(&ouvres, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    CalculerGrille();
  }
  ~TBaseGrillesDeBanc() { TTempsVT::InstallerContexte(nullptr, 0, 0, 0); }
  TJoursOuvres ouvres{JoursLundiASamedi};
};

// The usual base of the exchange and publishing benchmarks: 400 teachers, 100
// classes, 140 rooms and 30 subjects (named and coded "P1", "C1", "S1",
// "M1"...), then `cours` placed courses over them.
struct TRessourcesDeBanc {
  std::vector<uint32_t> profs, classes, salles, matieres;
};
// Each subject is given its code, unless matiere (the record and its rank)
// gives it what a bench measures with instead.
inline TRessourcesDeBanc PeuplerBaseDeBanc(TBaseCoursDeBanc& banc, uint32_t cours,
                                           const std::function<void(TypeMatiereXi&, uint32_t)>& matiere = {}) {
  TRessourcesDeBanc r;
  for (uint32_t i = 0; i < 400; ++i) r.profs.push_back(banc.Creer(TypeGenreRessource::Professeur, "P" + std::to_string(i)));
  for (uint32_t i = 0; i < 100; ++i) r.classes.push_back(banc.Creer(TypeGenreRessource::Classe, "C" + std::to_string(i)));
  for (uint32_t i = 0; i < 140; ++i) r.salles.push_back(banc.Creer(TypeGenreRessource::Salle, "S" + std::to_string(i)));
  for (uint32_t i = 0; i < 30; ++i) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("M" + std::to_string(i));
    if (matiere)
      matiere(m, i);
    else
      m.Code.Definir("M" + std::to_string(i));
    uint32_t n = 0;
    banc.base->TableParNom("MATIERE")->CreerArticle(&m, n);
    r.matieres.push_back(n);
  }
  PoserCoursDeBanc(banc, cours, r.matieres, r.profs, r.classes, r.salles);
  return r;
}

}  // namespace vt::banc
