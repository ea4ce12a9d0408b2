#pragma once
// The product's base with the resource tables, the course tables and the
// course relations registered, and small makers of courses and relations.

#include <gtest/gtest.h>


#include "data/relations/ParcoursCours.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "data/cours/SupRelationParenteCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/relations/SupRelationCours.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {

inline uint64_t Sem(int premiere, int derniere) { return TypeDomaineHebdomadaire::Plage(premiere, derniere).Semaines(); }

class BaseRelations : public BaseRessources {
 protected:
  // The course tables without the sites: a base that holds the site table
  // wants a site for every room it reads back.
  void EnregistrerAutresTables() override {
    InitialiserGrille();
    EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
    EnregistrerClasseTable("RELATIONPARENTECOURS", TNetRelationParenteCours::ReferenceClasse(),
                           &XiRelationParenteCours);
    EnregistrerTableRelationsCours();
  }
  void TearDown() override {
    InstallerPortRelationsCours({});
    BaseRessources::TearDown();
    XiCours = nullptr;
    XiRelationCours = nullptr;
  }

  TNetCours* Cours() const { return TableCours(base_.get()); }
  TNetXi* Relations() const { return Table("RELATIONCOURS"); }

  // A course with its weeks (course and potential), placed or not; its number.
  uint32_t Cours(uint64_t domaine, uint64_t potentiel, TypeEtatCours etat = TypeEtatCours::APoser,
                 bool mobile = false, uint32_t place = 0) {
    TypeCoursXi c;
    InitialiserCours(*Cours(), c);
    c.domaineCours.semaines = TypeDomaineHebdomadaire::DepuisEntier64(domaine);
    c.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(potentiel);
    c.etat = uint8_t(etat);
    c.coursMobile = mobile;
    c.duree = 2;
    c.proprietaire.DepuisChaine("SPR");
    if (EstPlace(uint8_t(etat))) c.place = place;
    uint32_t n = 0;
    EXPECT_FALSE(Cours()->CreerArticle(&c, n));
    return n;
  }
  void MarquerParente(uint32_t cours, TypeParenteCours parente) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    c.parente = uint8_t(parente);
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &c));
  }
  // A father and its son linked, each course's kind set.
  void LierFils(uint32_t pere, uint32_t fils) {
    MarquerParente(pere, TypeParenteCours::CoursPere);
    MarquerParente(fils, TypeParenteCours::CoursFils);
    TypeRelationParenteCoursXi l{};
    l.coursPere = pere;
    l.coursFils = fils;
    uint32_t n = 0;
    EXPECT_FALSE(Table("RELATIONPARENTECOURS")->CreerArticle(&l, n));
  }
  uint32_t Relation(uint32_t cours, uint32_t ressource, uint64_t semaines) {
    TypeRelationCoursXi r{};
    r.cours = cours;
    r.ressource = ressource;
    r.genre = TRessource::Genre(ressource);
    r.semaines = semaines;
    uint32_t n = 0;
    EXPECT_FALSE(Relations()->CreerArticle(&r, n));
    return n;
  }
};

}  // namespace vt::essai
