#pragma once
// The course service on a base with the course, relation, availability and
// protection tables, a supervisor holding every right, one subject, one
// teacher and one room. The header holds what the fixture's declaration
// needs; a unit includes the tables, users and service headers it uses.

#include <map>
#include <string>
#include <vector>

#include "services/contrats/ServiceVT_Cours.h"
#include "tests/Valeur.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {

using G = TypeGenreRessource;
using TD = TypeDomaineHebdomadaire;
using P = TypeParenteCours;

inline TD Dom(int premiere, int derniere) { return TD::Plage(premiere, derniere); }

class ServiceCours : public BaseRelations {
 protected:
  // Made and run in BaseServiceCours.cpp, compiled once per test program.
  ServiceCours();
  ~ServiceCours() override;
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;

  // A course of the subject with the teacher on weeks 1-10 and the room on 3-4.
  IPtr<IResultat> CreerCours(uint32_t& numero, uint32_t sujet = 0);
  uint32_t NouveauCours();
  TypeCoursXi LireCours(uint32_t n);
  uint32_t NombreCours() { return Cours()->NombreArticles(); }
  uint32_t NombreRelations() { return Relations()->NombreArticles(); }

  // A course on its own: fixed (weeks = potential) or mobile (no weeks yet).
  uint32_t CoursDe(bool mobile, uint64_t cours, uint64_t potentiel, uint32_t nombre);
  TCardinalDynArray Fils(uint32_t pere);
  // The weeks of each relation of the resource with the course, in rank order.
  static std::vector<uint64_t> SemainesRelations(uint32_t ressource, uint32_t cours);

  // A memo table held in memory.
  void InstallerMemos();
  std::string Memo(uint32_t cours);

  IPtr<IServiceCours> service;
  uint32_t matiere = 0, prof = 0, salle = 0;
  std::map<uint32_t, std::string> memos;
  uint32_t dernierMemo = 0;
};

}  // namespace vt::essai
