// The relations of a resource kept between evaluations, against a fresh walk
// of the relation index after every kind of change of the store.
#include <gtest/gtest.h>

#include <cstring>

#include "base/creation/TraitementApresLecture.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RessourcesAssociees.h"
#include "database/xi/Xi.h"
#include "database/xi/XiObj.h"
#include "solver/engine/CoursGardes.h"
#include "domain/placement/RelationsParRessource.h"
#include "solver/ports/PortPlacementSolveur.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using essai::Sem;

class RelationsParRessource : public essai::BaseEvaluation {
 protected:
  uint32_t Prof() { return Creer(TypeGenreRessource::Professeur, "P" + std::to_string(++noms_)); }
  static std::vector<uint32_t> Gardees(uint32_t ressource, uint64_t semaines = TypeDomaineHebdomadaire::MasqueSemaines) {
    TypeRelationsLues lues;
    TRelationsParRessource::Instance().Lire(ressource, semaines, lues);
    std::vector<uint32_t> t;
    for (const auto& [n, r] : lues) {
      // The record given is the store's record as it stands.
      TypeRelationCoursXi s{};
      EXPECT_TRUE(TRelationCours::Lire(n, s));
      EXPECT_EQ(std::memcmp(&s, &r, sizeof s), 0) << "relation " << n;
      t.push_back(n);
    }
    return t;
  }
  // The kept list read in place, its weeks filtered by the reader.
  static std::vector<uint32_t> EnPlace(uint32_t ressource, uint64_t semaines) {
    std::vector<uint32_t> t;
    for (const auto& [n, r] : TRelationsParRessource::Instance().Liste(ressource))
      if (SemainesSeRencontrent(r.semaines, semaines)) t.push_back(n);
    return t;
  }
  static std::vector<uint32_t> Parcourues(uint32_t ressource, uint64_t semaines = TypeDomaineHebdomadaire::MasqueSemaines) {
    std::vector<uint32_t> t;
    TypeRelationCoursXi cle{};
    cle.ressource = ressource;
    ParcourirIndex(XiRelationCours, IRC_RessourceCours, &cle, [&](const TypeRelationCoursXi& r, uint32_t n) {
      if (r.ressource != ressource) return false;
      if (SemainesSeRencontrent(r.semaines, semaines)) t.push_back(n);
      return true;
    });
    return t;
  }
  // A course's kept relations, records included, against the index by course.
  static void MemesDuCours(uint32_t cours, const char* etape) {
    TypeRelationsLues lues;
    TRelationsParRessource::Instance().LireDuCours(cours, lues);
    TCardinalDynArray attendues;
    TRelationCours::RelationsDuCours(cours, attendues);
    ASSERT_EQ(lues.size(), attendues.size()) << etape << ", course " << cours;
    for (std::size_t i = 0; i < lues.size(); ++i) {
      EXPECT_EQ(lues[i].first, attendues[i]) << etape << ", course " << cours;
      TypeRelationCoursXi s{};
      EXPECT_TRUE(TRelationCours::Lire(attendues[i], s));
      EXPECT_EQ(std::memcmp(&s, &lues[i].second, sizeof s), 0) << etape << ", course " << cours;
    }
  }
  int noms_ = 0;
  void ModifierRelation(uint32_t n, uint32_t ressource, uint64_t semaines) {
    TypeRelationCoursXi r{};
    ASSERT_TRUE(TRelationCours::Lire(n, r));
    r.ressource = ressource;
    r.semaines = semaines;
    EXPECT_FALSE(Relations()->ModifierArticle(n, &r));
  }
};

TEST_F(RelationsParRessource, AKeptListFollowsEveryChangeOfTheStoreUndoingIncluded) {
  const uint32_t p = Prof(), q = Prof();
  const uint32_t c1 = CoursA(0, 0, 2, Sem(1, 10), {p});
  const uint32_t c2 = CoursA(1, 0, 2, Sem(11, 20), {p, q});
  std::vector<uint32_t> cours{c1, c2};
  const auto pareilles = [&](const char* etape) {
    for (uint32_t r : {p, q}) {
      EXPECT_EQ(Gardees(r), Parcourues(r)) << etape << ", resource " << r;
      EXPECT_EQ(Gardees(r, Sem(11, 12)), Parcourues(r, Sem(11, 12))) << etape << ", resource " << r;
      EXPECT_EQ(EnPlace(r, Sem(11, 12)), Parcourues(r, Sem(11, 12))) << etape << ", resource " << r;
    }
    for (uint32_t c : cours) MemesDuCours(c, etape);
  };
  pareilles("first read");
  ASSERT_EQ(Gardees(p).size(), 2u);
  ASSERT_EQ(Gardees(p, Sem(1, 2)).size(), 1u);

  const uint32_t c3 = CoursA(2, 0, 2, Sem(5, 15), {p});
  cours.push_back(c3);
  pareilles("relation added");
  EXPECT_EQ(Gardees(p).size(), 3u);

  TCardinalDynArray rel;
  TRelationCours::RelationsDuCours(c1, rel);
  ASSERT_EQ(rel.size(), 1u);
  ModifierRelation(rel[0], p, Sem(11, 11));
  pareilles("weeks changed");
  ModifierRelation(rel[0], q, Sem(11, 11));
  pareilles("moved to another resource");
  {
    TypeRelationCoursXi r{};
    ASSERT_TRUE(TRelationCours::Lire(rel[0], r));
    r.cours = c2;
    EXPECT_FALSE(Relations()->ModifierArticle(rel[0], &r));
    pareilles("moved to another course");
    r.cours = c1;
    EXPECT_FALSE(Relations()->ModifierArticle(rel[0], &r));
    pareilles("moved back");
  }

  TRelationCours::RelationsDuCours(c3, rel);
  ASSERT_EQ(rel.size(), 1u);
  EXPECT_FALSE(Relations()->SupprimerArticle(rel[0]));
  pareilles("relation removed");

  // A trial undone by the store: the list read inside the trial goes too.
  TOldXi& store = ObjetXi(XiRelationCours);
  TRelationCours::RelationsDuCours(c2, rel);
  ASSERT_EQ(rel.size(), 2u);
  store.DebuterTransaction();
  ModifierRelation(rel[0], p, Sem(30, 31));
  EXPECT_FALSE(Relations()->SupprimerArticle(rel[1]));
  pareilles("inside the trial");
  store.AnnulerTransaction();
  pareilles("trial undone");
  EXPECT_EQ(Gardees(p).size() + Gardees(q).size(), 3u);
}

// Run after the test above, this one reads a new base whose resource numbers
// the lists kept for the old one would answer for.
TEST_F(RelationsParRessource, ANewBaseIsReadAfresh) {
  const uint32_t p = Prof();
  EXPECT_TRUE(Gardees(p).empty());
  EXPECT_TRUE(TRelationsParRessource::Instance().Liste(p).empty());
  // The courses numbered as the test above numbered its own have none yet.
  for (uint32_t c : {1u, 2u, 3u}) MemesDuCours(c, "new base");
  CoursA(0, 0, 2, Sem(1, 4), {p});
  EXPECT_EQ(Gardees(p), Parcourues(p));
  EXPECT_EQ(Gardees(p).size(), 1u);
}

// The kept associated resources against the tables' own answer, after each
// kind of change of the links: added, removed, undone inside a trial.
TEST_F(RelationsParRessource, KeptAssociatedResourcesFollowTheLinks) {
  const uint32_t groupe = Creer(TypeGenreRessource::Groupe, "G"), classe = Creer(TypeGenreRessource::Classe, "C");
  const auto pareilles = [&](const char* etape, std::size_t nombre) {
    TCardinalDynArray attendues;
    RessourcesAssociees(groupe, AssocieesLiees | AssocieesParties | AssocieesGroupesSalles, attendues);
    EXPECT_EQ(TRelationsParRessource::Instance().Associees(groupe), attendues) << etape;
    EXPECT_EQ(attendues.size(), nombre) << etape;
  };
  pareilles("alone", 1);
  const uint32_t lien = Lier(groupe, classe);
  ASSERT_NE(lien, 0u);
  pareilles("class linked", 2);
  TOldXi& liens = ObjetXi(XiRelationRessources);
  liens.DebuterTransaction();
  EXPECT_FALSE(Liens()->SupprimerArticle(lien));
  pareilles("link removed in a trial", 1);
  liens.AnnulerTransaction();
  pareilles("trial undone", 2);
  EXPECT_FALSE(Liens()->SupprimerArticle(lien));
  pareilles("link removed", 1);
}

// A base read fills tables whose indexes need not hear every record: the
// program's processing after reading drops what was kept for the base before.
TEST_F(RelationsParRessource, ABaseReadDropsWhatWasKeptBefore) {
  const uint32_t p = Prof();
  CoursA(0, 0, 2, Sem(1, 4), {p});
  ASSERT_EQ(Gardees(p).size(), 1u);
  const TPortsTraitementApresLecture ports = PortsTraitementApresLecture();
  const TypePortPlacement placement = PortPlacement();
  InstallerPortPlacementSolveur();
  // The record written where it lies, as a reading does, unheard.
  const uint32_t n = Parcourues(p).front();
  TOldXi& store = ObjetXi(XiRelationCours);
  TypeRelationCoursXi r{};
  std::memcpy(&r, store.AdresseLecture(n), sizeof r);
  r.semaines = Sem(20, 22);
  std::memcpy(const_cast<uint8_t*>(store.AdresseLecture(n)), &r, sizeof r);
  ASSERT_TRUE(PortsTraitementApresLecture().ReinitialiserPlacement);
  PortsTraitementApresLecture().ReinitialiserPlacement(*base_);
  EXPECT_EQ(Gardees(p, Sem(20, 20)), Parcourues(p, Sem(20, 20)));
  EXPECT_TRUE(Gardees(p, Sem(1, 4)).empty());
  InstallerPortsTraitementApresLecture(ports);
  InstallerPortPlacement(placement);
}

// A course's kept record against the store's own, after every kind of change
// of the course store: changed, added where an unreadable number was kept,
// removed, undone inside a trial, and written by a base read that the store's
// indexes do not hear.
TEST_F(RelationsParRessource, AKeptCourseRecordFollowsTheStore) {
  const uint32_t p = Prof();
  const uint32_t c1 = CoursA(0, 0, 2, Sem(1, 10), {p}), c2 = CoursA(1, 0, 2, Sem(1, 10), {p});
  const auto pareil = [](uint32_t c, const char* etape) {
    TypeCoursXi s{};
    const bool lisible = XiLireDans(XiCours, c, &s);
    const TypeCoursXi* g = TCoursGardes::Instance().Lire(c);
    ASSERT_EQ(g != nullptr, lisible) << etape << ", course " << c;
    if (g) {
      EXPECT_EQ(std::memcmp(g, &s, sizeof s), 0) << etape << ", course " << c;
    }
  };
  const auto pareils = [&](const char* etape) {
    for (uint32_t c : {c1, c2, c2 + 1}) pareil(c, etape);
  };
  pareils("first read");
  Modifier(c1, [](TypeCoursXi& x) { x.place = 45; });
  pareils("moved");
  const uint32_t c3 = CoursA(2, 0, 2, Sem(1, 10), {p});
  ASSERT_EQ(c3, c2 + 1);
  pareils("added");

  TOldXi& store = ObjetXi(XiCours);
  store.DebuterTransaction();
  Modifier(c2, [](TypeCoursXi& x) { x.etat = uint8_t(TypeEtatCours::APoser); });
  EXPECT_TRUE(store.Supprimer(c3));
  pareils("inside the trial");
  store.AnnulerTransaction();
  pareils("trial undone");
  EXPECT_TRUE(store.Supprimer(c3));
  pareils("removed");

  // The record written where it lies, as a reading does, unheard.
  const TPortsTraitementApresLecture ports = PortsTraitementApresLecture();
  const TypePortPlacement placement = PortPlacement();
  InstallerPortPlacementSolveur();
  TypeCoursXi x{};
  std::memcpy(&x, store.AdresseLecture(c1), sizeof x);
  x.place = 61;
  std::memcpy(const_cast<uint8_t*>(store.AdresseLecture(c1)), &x, sizeof x);
  PortsTraitementApresLecture().ReinitialiserPlacement(*base_);
  pareils("base read");
  InstallerPortsTraitementApresLecture(ports);
  InstallerPortPlacement(placement);
}

// Contexts point at the kept records: a course changed while one lives gets a
// new record, and the one given before stays as it was until the last
// context goes.
TEST_F(RelationsParRessource, AKeptCourseRecordStaysWhileAContextLives) {
  const uint32_t c = CoursA(0, 0, 2, Sem(1, 10), {Prof()});
  TCoursGardes& gardes = TCoursGardes::Instance();
  ASSERT_NE(gardes.Lire(c), nullptr);
  const std::size_t avant = gardes.NombreEnregistrements();
  gardes.Retenir();
  const TypeCoursXi* premier = gardes.Lire(c);
  ASSERT_NE(premier, nullptr);
  const TypeCoursXi copie = *premier;
  for (uint32_t place : {45u, 46u}) {
    Modifier(c, [&](TypeCoursXi& x) { x.place = place; });
    const TypeCoursXi* nouveau = gardes.Lire(c);
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(nouveau->place, place);
    EXPECT_EQ(std::memcmp(premier, &copie, sizeof copie), 0) << "place " << place;
  }
  EXPECT_EQ(gardes.NombreEnregistrements(), avant + 2);
  gardes.Relacher();
  EXPECT_EQ(gardes.NombreEnregistrements(), avant);
  EXPECT_EQ(gardes.Lire(c)->place, 46u);
}

}  // namespace
}  // namespace vt
