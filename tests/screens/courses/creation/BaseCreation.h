#pragma once
// A small base for the creation screens: a teacher, two classes and their
// grouping, a TD of the first class, plain rooms of several capacities and a
// room group of three rooms; the creation sheet reset on weeks 1 to 10.

#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "data/matieres/SupMatiere.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {

class BaseCreation : public BaseRelations {
 public:
  using BaseRelations::Cours;
  using BaseRelations::LierFils;
  using BaseRelations::Relation;
  using G = TypeGenreRessource;
  using D = TypeDomaineHebdomadaire;
  // Made and run in BaseCreation.cpp, compiled once for the folder's program.
  BaseCreation();
  ~BaseCreation() override;
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;
  void Effectif(uint32_t n, uint32_t e) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.effectifSaisi = e;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
  }
  uint32_t NouvelleMatiere(const char* nom) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(nom);
    m.Libelle.Definir(nom);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  // A course of the subject holding the resource over its weeks (placed at
  // places 4-5 when its state is placed).
  uint32_t CoursDeMatiere(uint32_t matiere, uint64_t semaines, TypeEtatCours etat, uint32_t ressource) {
    const uint32_t n = Cours(semaines, semaines, etat, false, EstPlace(uint8_t(etat)) ? 4 : 0);
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(n, c));
    c.matiere = matiere;
    EXPECT_FALSE(BaseRelations::Cours()->ModifierArticle(n, &c));
    Relation(n, ressource, semaines);
    return n;
  }
  // A course protected by another user, closed to the one logged in.
  void Proteger(uint32_t n) {
    TypeCoursXi c{};
    ASSERT_TRUE(TCours::Lire(n, c));
    c.protection = uint8_t(TypeProtectionAcces::AccesProtege);
    c.proprietaire.DepuisChaine("ZZZ");
    ASSERT_TRUE(XiModifierArticle(XiCours, n, &c));
  }
  static TypeFicheCours& Fiche() { return FicheCreation(); }
  // The rows of a kind as "name:first-last" (weeks), in sheet order.
  static std::vector<std::string> Lignes(uint8_t categorie) {
    std::vector<std::string> r;
    for (const TRubrique* x : Fiche().ListeRubriquesDeCategorie(categorie)) {
      if (!x->Element) continue;  // the creation row
      std::string s = Nom(x->Element) + ":";
      const uint64_t w = x->SemainesRelation.Semaines();
      if (w) s += std::to_string(__builtin_ctzll(w)) + "-" + std::to_string(63 - __builtin_clzll(w));
      r.push_back(s);
    }
    return r;
  }

  TJoursOuvres ouvres_{TypeEnsembleJours(0x3E)};
  uint32_t prof = 0, prof2 = 0, c1 = 0, c2 = 0, c3 = 0, td = 0, groupe = 0, groupe2 = 0, vide = 0;
  uint32_t petite = 0, grande = 0, libre = 0, gs = 0;
  std::vector<uint32_t> salles;
};

}  // namespace vt::essai
