#pragma once
// Articles of the curriculum tables written straight into the
// application's base, as the tests' set-ups need them: programmes with
// their contents and the resources of their service, cursus and their
// modules. The curriculum tables must be registered (BaseCurriculum, or
// EnregistrerTablesCurriculum in a fixture's other tables). Each answers the
// new record number, 0 when the table refuses the article, so that a test
// can check a refusal as a value; a refused link of a set-up is a failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"

namespace vt::essai::curriculum {

template <class TypeArticle>
uint32_t Article(const char* table, TypeArticle& article) {
  uint32_t numero = 0;
  return NetBaseApplication(0)->TableParNom(table)->CreerArticle(&article, numero) ? 0 : numero;
}

inline uint32_t Programme(uint32_t ressource, const std::string& nom, uint32_t matiere = 0) {
  TypeProgrammeXi p;
  InitialiserProgramme(p);
  p.Ressource = ressource;
  p.Matiere = matiere;
  p.Nom.Definir(nom);
  return Article("PRO", p);
}

// A resource of the programme's teaching service.
inline uint32_t LienProgramme(uint32_t programme, uint32_t ressource) {
  TypeRelationProgrammeRessourceXi l;
  InitialiserRelationProgrammeRessource(l);
  l.Programme = programme;
  l.Ressource = ressource;
  return Article("RELATIONPROGRAMMERESSOURCE", l);
}

// The teacher's programme for the subject, holding the service of the
// resources given (the teacher and the classes, usually).
inline uint32_t ProgrammeDuService(uint32_t ressource, const std::string& nom, uint32_t matiere,
                                   std::initializer_list<uint32_t> service) {
  const uint32_t programme = Programme(ressource, nom, matiere);
  if (programme) {
    for (uint32_t r : service) EXPECT_NE(LienProgramme(programme, r), 0u) << "service resource " << r;
  }
  return programme;
}

// A content of the programme, taught over that many lessons from its order.
inline uint32_t Contenu(uint32_t programme, const std::string& nom, int32_t ordre, int32_t seances,
                        const std::string& description = {}) {
  TypeProgrammeContenuXi k;
  InitialiserProgrammeContenu(k);
  k.Programme = programme;
  k.Nom.Definir(nom);
  k.Description.Definir(description);
  k.NoOrdre = ordre;
  k.NbSeance = seances;
  return Article("CTN", k);
}

inline uint32_t Cursus(const std::string& libelle) {
  TypeCursusXi c;
  InitialiserCursus(c);
  c.libelle.Definir(libelle);
  return Article("CURSUS", c);
}

inline uint32_t LienCursusModule(uint32_t cursus, uint32_t module) {
  TypeRelationCursusModuleXi r;
  InitialiserRelationCursusModule(r);
  r.Cursus = cursus;
  r.Module = module;
  return Article("RELATIONCURSUSMODULE", r);
}

// A module, in each of the cursus given.
inline uint32_t Module(const std::string& libelle, std::initializer_list<uint32_t> cursus = {}) {
  TypeModuleXi m;
  InitialiserModule(m);
  m.Libelle.Definir(libelle);
  const uint32_t module = Article("MODULE", m);
  if (module) {
    for (uint32_t c : cursus) EXPECT_NE(LienCursusModule(c, module), 0u) << "cursus " << c;
  }
  return module;
}

}  // namespace vt::essai::curriculum
