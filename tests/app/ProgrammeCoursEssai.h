#pragma once
// The program's start on a base of its own, with the resources, subjects
// and courses the tests of its courses build: teachers, rooms and classes
// made through their services, courses placed by their record.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_Tests.h"
#include "tests/app/ProgrammeEssai.h"

namespace vt::essai {

class ProgrammeAvecCours : public ProgrammeSurDisque {
 protected:
  TListeProxiesServicesInvocables* Proxies() { return base_->ListeProxiesServices(); }
  uint32_t Professeur(const char* code) {
    uint32_t n = 0;
    EXPECT_FALSE(ServiceProfesseurDeListe(Proxies())->Creer(code, code, "Jean", n));
    return n;
  }
  uint32_t Salle(const char* code, uint32_t capacite) {
    uint32_t n = 0;
    EXPECT_FALSE(ServiceSalleDeListe(Proxies())->Creer(code, code, capacite, n));
    return n;
  }
  uint32_t Classe(const char* code) {
    uint32_t n = 0;
    EXPECT_FALSE(ServiceClasseDeListe(Proxies())->Creer(code, code, 25, n));
    return n;
  }
  uint32_t Matiere() {
    if (matiere_ == 0) {
      EXPECT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("MATH", "Mathématiques", matiere_));
    }
    return matiere_;
  }
  // A course of the resources over the weeks, not placed.
  uint32_t CoursAPoser(std::vector<uint32_t> ressources, TypeDomaineHebdomadaire semaines, uint32_t duree) {
    TCardinalDynArray liste(ressources.begin(), ressources.end());
    std::vector<TypeDomaineHebdomadaire> domaines(ressources.size(), semaines);
    uint32_t cours = 0;
    EXPECT_FALSE(ServiceCoursDeListe(Proxies())->Creer(Matiere(), duree, liste, domaines, true, semaines, semaines,
                                                      NombreSemainesDomaine(semaines), false, false, cours));
    return cours;
  }
  // The same, placed by its record: the service would refuse the clashes
  // these tests are about.
  uint32_t CoursPlace(std::vector<uint32_t> ressources, TypeDomaineHebdomadaire semaines, uint32_t place,
                      uint32_t duree, uint32_t effectif = 10) {
    const uint32_t cours = CoursAPoser(std::move(ressources), semaines, duree);
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    c.etat = uint8_t(TypeEtatCours::Pose);
    c.place = place;
    c.duree = duree;
    c.effectif = effectif;
    EXPECT_FALSE(base_->TableParNom("COURS")->ModifierArticle(cours, &c));
    return cours;
  }
  // The verification of the base with repair, as the user asks it.
  void Reparer() {
    TCardinalDynArray repares;
    bool propre = false;
    EXPECT_FALSE(ServiceTestsDeListe(Proxies())->VerifierBase(AvecReparation, repares, propre));
  }
  TypeCoursXi Lu(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    return c;
  }

  uint32_t matiere_ = 0;
};

}  // namespace vt::essai
