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
  void SetUp() override {
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 11, 2), EncoderDate(2026, 11, 2) + 364, 0);
    BaseRelations::SetUp();
    prof = Creer(G::Professeur, "DUPONT");
    prof2 = Creer(G::Professeur, "MARTIN");
    c1 = Creer(G::Classe, "1A");
    c2 = Creer(G::Classe, "1B");
    c3 = Creer(G::Classe, "2A");
    td = Creer(G::TD, "TD1", "", "", Partition(c1, "Groupes"));
    Lier(c1, td);
    groupe = Creer(G::Groupe, "G1");
    Lier(groupe, c1);
    Lier(groupe, c2);
    groupe2 = Creer(G::Groupe, "G2");
    Lier(groupe2, c3);
    vide = Creer(G::Groupe, "GV");
    Effectif(c1, 20);
    Effectif(c2, 15);
    Effectif(c3, 25);
    petite = Salle("S10", 1, 10);
    grande = Salle("S40", 1, 40);
    libre = Salle("S0", 1, 0);
    gs = Salle("GS", 3);
    Lier(gs, gs);
    for (const char* n : {"A1", "A2", "A3"}) {
      salles.push_back(Salle(n, 1, 30));
      Lier(gs, salles.back());
    }
    Fiche().Initialiser(D::Plage(1, 10));
    Fiche().SemainesCours = Fiche().SemainesPotentielles = D::Plage(1, 10);
  }
  void TearDown() override {
    Fiche().Initialiser(D{});
    BaseRelations::TearDown();
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  }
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
