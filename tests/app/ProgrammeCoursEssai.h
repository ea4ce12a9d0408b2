#pragma once
// The program's start on a base of its own, with the resources, subjects
// and courses the tests of its courses build: teachers, rooms and classes
// made through their services, courses placed by their record. The bodies
// are in ProgrammeCoursEssai.cpp: the services' contracts they call are
// heavy to parse, and three test units include this base.

#include <gtest/gtest.h>

#include <vector>

#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "tests/app/ProgrammeEssai.h"

namespace vt::essai {

class ProgrammeAvecCours : public ProgrammeSurDisque {
 protected:
  TListeProxiesServicesInvocables* Proxies();
  uint32_t Professeur(const char* code);
  uint32_t Salle(const char* code, uint32_t capacite);
  uint32_t Classe(const char* code);
  uint32_t Matiere();
  // A course of the resources over the weeks, not placed.
  uint32_t CoursAPoser(std::vector<uint32_t> ressources, TypeDomaineHebdomadaire semaines, uint32_t duree);
  // The same, placed by its record: the service would refuse the clashes
  // these tests are about.
  uint32_t CoursPlace(std::vector<uint32_t> ressources, TypeDomaineHebdomadaire semaines, uint32_t place,
                      uint32_t duree, uint32_t effectif = 10);
  // The verification of the base with repair, as the user asks it.
  void Reparer();
  TypeCoursXi Lu(uint32_t cours);

  uint32_t matiere_ = 0;
};

}  // namespace vt::essai
