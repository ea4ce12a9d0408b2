// The course sheet on the tables: loading and taking out courses and
// families, the rows it makes and merges, the per-place occupation of its
// resources and what a change asks of the screens.

#include "domain/fiche/FicheCours.h"

#include <gtest/gtest.h>

#include "data/ressources/TableRessources.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/PortsPlacement.h"
#include "tests/domain/placement/ViderPorts.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;
using D = TypeDomaineHebdomadaire;
constexpr uint8_t CategorieProf = 1;

class Fiche : public BaseRelations {
 protected:
  // Five working days of 20 places, so that the sheet's place sets have places.
  void SetUp() override {
    TTempsVT::InstallerContexte(&ouvres_, 0, 0, 0);
    BaseRelations::SetUp();
    fiche_.Initialiser(DomainePlein);
  }
  void TearDown() override {
    InstallerEcransFicheCours({});
    InstallerPortEvaluateur({});
    ViderPortsPlacement();
    fiche_.Initialiser(DomainePlein);
    BaseRelations::TearDown();
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InitialiserGrille();
  }
  // A course of the teacher (and the room) over weeks 1 to 10.
  uint32_t CoursDe(uint32_t prof, uint32_t salle = 0, E etat = E::APoser, uint32_t place = 0) {
    const uint32_t c = Cours(Sem(1, 10), Sem(1, 10), etat, false, place);
    Relation(c, prof, Sem(1, 10));
    if (salle) Relation(c, salle, Sem(1, 10));
    return c;
  }
  TJoursOuvres ouvres_{TypeEnsembleJours(0x7Cu)};
  TypeFicheCours& fiche_ = FicheCours();
};

TEST_F(Fiche, LoadingMergingAndTakingOutCourses) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t durand = Creer(TypeGenreRessource::Professeur, "Durand");
  const uint32_t a = CoursDe(martin, 0, E::Pose, 3);
  const uint32_t b = CoursDe(martin);
  Relation(b, durand, Sem(1, 10));

  fiche_.ChargerCours(a, true, true);
  fiche_.ChargerCours(a, true, true);  // twice changes nothing
  EXPECT_EQ(fiche_.Cours.Nombre, 1u);
  EXPECT_EQ(fiche_.Duree, 2u);
  EXPECT_EQ(fiche_.NombrePoses, 1u);
  TRubrique* r = fiche_.RubriqueDeLElement(martin, CategorieProf);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nombre, 1u);
  EXPECT_EQ(r->Libelle, "Martin");

  fiche_.ChargerCours(b, true, true);
  EXPECT_EQ(fiche_.Duree, 4u);
  EXPECT_EQ(fiche_.NombreNonPlaces, 1u);
  r = fiche_.RubriqueDeLElement(martin, CategorieProf);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nombre, 2u);  // one row for the two courses
  EXPECT_EQ(r->Relation, 0u);
  // Rows are ordered by label: the empty row, Durand, Martin.
  EXPECT_EQ(fiche_.RangDeLElement(durand, CategorieProf), fiche_.NombreRubriques(0) + 2);
  EXPECT_EQ(fiche_.RangDeRubrique(r), fiche_.NombreRubriques(0) + 3);
  EXPECT_TRUE(fiche_.EstRangDerniereCategorie(fiche_.NombreRubriques(0) + 1, CategorieProf));

  fiche_.RetirerCours(b, true, DomainePlein, true);
  EXPECT_EQ(fiche_.RubriqueDeLElement(durand, CategorieProf), nullptr);
  ASSERT_EQ(fiche_.RubriqueDeLElement(martin, CategorieProf), r);
  EXPECT_EQ(r->Nombre, 1u);
  EXPECT_NE(r->Relation, 0u);  // the relation of the course left
  EXPECT_EQ(fiche_.Duree, 2u);
  fiche_.RetirerCours(a, true, DomainePlein, true);
  EXPECT_EQ(fiche_.Cours.Nombre, 0u);
  EXPECT_EQ(fiche_.Duree, 0u);
  EXPECT_EQ(fiche_.NombreSemaines, 0u);
  EXPECT_EQ(fiche_.NombrePoses + fiche_.NombreNonPlaces + fiche_.NombrePeres + fiche_.NombreFils, 0u);
  EXPECT_EQ(fiche_.Synthese.NombreAvecSemaines, 0u);
}

// A room of three courses is one row of the sheet, as their teacher is,
// whichever relation brings it.
TEST_F(Fiche, ARoomOfSeveralCoursesIsOneRow) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t salle = Creer(TypeGenreRessource::Salle, "S101");
  for (int i = 0; i < 3; ++i) fiche_.ChargerCours(CoursDe(martin, salle), true, true);
  size_t lignes = 0;
  for (const TRubrique* r : fiche_.Rubriques->VersTableauCategorie(CategorieSalle)) lignes += r->Element == salle;
  EXPECT_EQ(lignes, 1u);
  const TRubrique* r = fiche_.RubriqueDeLElement(salle, CategorieSalle);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nombre, 3u);
  EXPECT_EQ(r->Relation, 0u);
}

TEST_F(Fiche, FamiliesShowThroughTheirFather) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t f1 = CoursDe(prof), f2 = CoursDe(prof);
  LierFils(pere, f1);
  LierFils(pere, f2);

  fiche_.ChargerCours(f1, true, false);
  EXPECT_EQ(fiche_.NombreFils, 1u);
  // Loading the father takes its son out first.
  fiche_.ChargerCours(pere, true, false);
  EXPECT_FALSE(ContientIndice(fiche_.Cours, f1));
  EXPECT_EQ(fiche_.Cours.Nombre, 1u);
  EXPECT_EQ(fiche_.NombrePeres, 1u);
  EXPECT_EQ(fiche_.NombreFils, 0u);
  EXPECT_EQ(fiche_.NombreNonPlaces, 2u);  // each son counts
  EXPECT_EQ(fiche_.RubriqueDeLElement(prof, CategorieProf)->Nombre, 2u);
  // A son of a shown father changes nothing.
  fiche_.ChargerCours(f2, true, false);
  EXPECT_EQ(fiche_.Cours.Nombre, 1u);
  EXPECT_TRUE(CoursDansFicheOuPere(f2));
  EXPECT_TRUE(fiche_.AFilsNonLocal() == false);

  // Taking one son out takes the father out and brings the other son back.
  fiche_.RetirerCours(f1, true, DomainePlein, false);
  EXPECT_FALSE(ContientIndice(fiche_.Cours, pere));
  EXPECT_TRUE(ContientIndice(fiche_.Cours, f2));
  EXPECT_EQ(fiche_.RubriqueDeLElement(prof, CategorieProf)->Nombre, 1u);
  EXPECT_TRUE(fiche_.AFilsNonLocal());
}

TEST_F(Fiche, TextsOfRubrics) {
  const uint32_t groupe = Salle("Labos", 3);
  const uint32_t salle = Salle("Labo 1");
  ASSERT_NE(Lier(groupe, salle), 0u);

  TRubrique r(salle, CategorieSalle);
  EXPECT_EQ(TexteRubrique(&r, true, 0), "Labo 1 (Labos)");
  struct Cas {
    uint8_t categorie;
    const char* texte;
  };
  for (Cas c : {Cas{5, "Aucune"}, Cas{6, "Aucune"}, Cas{1, "Aucun"}, Cas{3, "Aucun"}}) {
    TRubrique vide(0, c.categorie);
    EXPECT_EQ(TexteRubrique(&vide, true, 0), c.texte);
    EXPECT_EQ(TexteRubrique(&vide, false, 0), "");
  }
  EXPECT_EQ(TexteRubrique(nullptr, true, 0), "");
  // The screens' label wins when they give one.
  TypeEcransFicheCours ecrans;
  ecrans.LibelleRessource = [](uint32_t, TypeGenreRessource, int32_t format) { return "L" + std::to_string(format); };
  InstallerEcransFicheCours(ecrans);
  EXPECT_EQ(TexteRubrique(&r, true, 2), "L2 (Labos)");
}

TEST_F(Fiche, OccupationOfTheResourcesOfOneCourse) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = CoursDe(prof, 0, E::Pose, 0);
  const uint32_t b = CoursDe(prof, 0, E::Impose, 4);  // another course of the teacher
  fiche_.ChargerCours(a, true, true);
  TRubrique* r = fiche_.RubriqueDeLElement(prof, CategorieProf);
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->AOccupations());
  EXPECT_TRUE(r->Traitee);
  // The other course's places are taken and locked; the course's own are not.
  for (uint32_t p : {4u, 5u}) {
    EXPECT_TRUE(PlaceDansOccupation(r->Occupations[2], p));
    EXPECT_TRUE(PlaceDansOccupation(r->Occupations[3], p));
    EXPECT_TRUE(PlaceDansOccupation(fiche_.OccupationRessources, p));
  }
  EXPECT_FALSE(PlaceDansOccupation(r->Occupations[2], 0));
  EXPECT_FALSE(PlaceDansOccupation(r->Occupations[2], 6));

  // With two courses shown the occupation is left as it was.
  ViderOccupation(fiche_.OccupationRessources);
  fiche_.ChargerCours(b, true, true);
  EXPECT_FALSE(PlaceDansOccupation(fiche_.OccupationRessources, 4));
}

TEST_F(Fiche, TheSheetGathersTheUnavailabilitiesAndWishesOfItsCourses) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = CoursDe(prof), b = CoursDe(prof);
  // Each course's own records, read on the current course.
  TypePortOccupation port;
  port.DisponibilitesCoursCourant = [&](TypeGenreDisponibilite g, const auto& f) {
    const uint32_t c = XiArticleCourant(XiCours);
    const bool indispo = g == TypeGenreDisponibilite::GRDisponibilite;
    if (c == a) f(TypeDisponibiliteLue{g, indispo ? 2u : 10u, indispo ? 5u : 10u, DomainePlein});
    if (c == b && indispo) f(TypeDisponibiliteLue{g, 4u, 7u, DomainePlein});
  };
  InstallerPortOccupation(port);
  fiche_.ChargerCours(a, false, false);
  fiche_.ChargerCours(b, true, false);
  InstallerPortOccupation({});
  auto places = [](const TypeOccupation& o) {
    std::vector<uint32_t> v;
    for (uint32_t p = 0; p < NombrePlaces(); ++p)
      if (PlaceDansOccupation(o, p)) v.push_back(p);
    return v;
  };
  using V = std::vector<uint32_t>;
  EXPECT_EQ(places(fiche_.IndisposUnion), (V{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(places(fiche_.IndisposIntersection), (V{4, 5}));
  EXPECT_EQ(places(fiche_.VoeuxUnion), (V{10}));
  EXPECT_EQ(places(fiche_.VoeuxIntersection), V{}) << "only one of the two courses has the wish";
}

TEST_F(Fiche, OccupationCodesOfAResource) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = CoursDe(prof, 0, E::Pose, 2);
  const uint32_t b = CoursDe(prof, 0, E::Pose, 3);
  CoursDe(prof);  // not placed: holds no place
  TTableauParPlace codes(NombrePlaces());
  codes[0] = 77;  // left from before: emptied
  XiLire(XiRessource, prof);
  CalculerOccupationRessource(nullptr, DomainePlein, codes, false);
  EXPECT_EQ(codes[0], 0u);
  EXPECT_EQ(codes[2], a);
  EXPECT_EQ(codes[3], MasqueValeurOccupation);  // both courses
  EXPECT_EQ(codes[4], b);
  // Outside the weeks of the courses nothing is held.
  CalculerOccupationRessource(nullptr, D::Plage(20, 30), codes, false);
  EXPECT_EQ(codes[3], 0u);
}

TEST_F(Fiche, ReducedSheetForTheCreationScreen) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t g1 = Creer(TypeGenreRessource::Groupe, "G1"), g2 = Creer(TypeGenreRessource::Groupe, "G2");
  const uint32_t t1 = Creer(TypeGenreRessource::TD, "TD1"), t2 = Creer(TypeGenreRessource::TD, "TD2");
  const uint32_t a = CoursDe(prof), b = CoursDe(prof);
  Relation(a, g1, Sem(1, 10));
  Relation(b, g2, Sem(1, 10));
  Relation(a, t1, Sem(1, 10));
  Relation(b, t2, Sem(1, 10));
  fiche_.ChargerCours(a, false, false);
  fiche_.ChargerCours(b, true, false);
  const uint8_t groupes = GenreVersCategorie(uint8_t(TypeGenreRessource::Groupe));
  const uint8_t tds = GenreVersCategorie(uint8_t(TypeGenreRessource::TD));
  EXPECT_EQ(fiche_.NombreRubriques(groupes), 3u);  // the empty row and two groups

  TypeFicheCours reduite;
  ReduireRubriquesMatiere(fiche_, reduite);
  EXPECT_EQ(reduite.NombreRubriques(groupes), 3u);
  EXPECT_EQ(reduite.Cours.Nombre, 2u);
  ReduireRubriques(fiche_, reduite);
  EXPECT_EQ(reduite.NombreRubriques(groupes), 2u);
  ASSERT_EQ(reduite.NombreRubriques(tds), 2u);
  EXPECT_TRUE(reduite.RubriqueDeCategorie(2, tds)->AOccupations());
  EXPECT_EQ(reduite.NombreRubriques(CategorieProf), 2u);
  // A sheet reduced into itself keeps its courses.
  ReduireRubriques(reduite, reduite);
  EXPECT_EQ(reduite.Cours.Nombre, 2u);
}

TEST_F(Fiche, ReloadOnThePeriodKeepsTheCoursesTheListsShow) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = CoursDe(prof), b = CoursDe(prof);
  // Both in the displayed period; b out of the current extraction.
  for (uint32_t n : {a, b}) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(n, c));
    c.periode = 1;
    c.extraction = n == a;
    ASSERT_FALSE(Cours()->ModifierArticle(n, &c));
  }
  fiche_.ChargerCours(a, false, false);
  fiche_.ChargerCours(b, false, false);
  TCardinalDynArray actualises;
  TypeEcransFicheCours ecrans;
  ecrans.ActualiserAffichagesCoursEnsemble = [&](const TCardinalDynArray& cours) { actualises = cours; };
  InstallerEcransFicheCours(ecrans);
  RechargerFicheSurPeriode(true);
  EXPECT_EQ(fiche_.Cours.Nombre, 1u);
  EXPECT_TRUE(ContientIndice(fiche_.Cours, a));
  EXPECT_EQ(actualises, TCardinalDynArray{a});
}

TEST_F(Fiche, AfterAChangeUnplacedCoursesLeaveASheetOfSeveral) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = CoursDe(prof, 0, E::Pose, 0);
  const uint32_t b = CoursDe(prof);
  FicheCours().Initialiser(DomainePlein);
  FicheCours().ChargerCours(a, true, false);
  FicheCours().ChargerCours(b, true, false);
  int affichages = 0, fiches = 0;
  bool suspendu = true;
  TypeEcransFicheCours ecrans;
  ecrans.RafraichirAffichagesModifies = [&](const TCardinalDynArray& cours) { affichages += int(cours.size()); };
  ecrans.RetraitNonPlacesSuspendu = [&] { return suspendu; };
  ecrans.EcranCourant = [] { return std::string("DEMANDE"); };
  ecrans.AfficherFicheCours = [&] { ++fiches; };
  InstallerEcransFicheCours(ecrans);

  RafraichirApresModification({a, b}, false);
  EXPECT_EQ(FicheCours().Cours.Nombre, 2u);  // the screens hold the removal back
  suspendu = false;
  RafraichirApresModification({b}, false);
  EXPECT_EQ(FicheCours().Cours.Nombre, 1u);
  EXPECT_TRUE(ContientIndice(FicheCours().Cours, a));
  EXPECT_EQ(affichages, 3);
  EXPECT_EQ(fiches, 2);
  FicheCours().Initialiser(DomainePlein);
}

TEST_F(Fiche, AfterAChangeOneUnplacedCourseLeadsThePlanningToItsBestDay) {
  InstallerPortsPlacement();
  TypePortEvaluateur evaluateur;
  evaluateur.Chercher = [](TypeRechercheMeilleurePlace&, uint32_t& place, D& semaines) {
    place = 45;  // day 2 of 20 places a day
    semaines = D::Plage(1, 10);
    return true;
  };
  InstallerPortEvaluateur(evaluateur);
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = CoursDe(prof);
  fiche_.ChargerCours(a, false, false);
  int64_t jour = -1;
  uint32_t affiche = 0;
  TypeEcransFicheCours ecrans;
  ecrans.PlanningHebdomadaireAffiche = [] { return true; };
  ecrans.PlanningAllerAuJour = [&](uint32_t j) { jour = j; };
  ecrans.GrillesAfficherCours = [&](uint32_t c) { affiche = c; };
  InstallerEcransFicheCours(ecrans);
  RafraichirApresModification({a}, false);
  EXPECT_EQ(jour, 2);
  EXPECT_EQ(affiche, a);
  // Recomputed on the way: the teacher's row has its occupation again.
  EXPECT_TRUE(fiche_.RubriqueDeLElement(prof, CategorieProf)->AOccupations());
}

}  // namespace
}  // namespace vt::essai
