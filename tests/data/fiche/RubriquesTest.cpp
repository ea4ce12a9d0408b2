/*
 * Exercises a list that owns rubrics, sorts them by category and label, and folds together those
 * of the same element. The helpers build week domains and rubrics; the list tests hand the rubrics
 * over through Ajouter and read them back by rank, element or category. A plain pointer to a
 * rubric stays valid only while the list, or a unique_ptr obtained from Retirer, still owns the
 * object. One test also sets a global default panel, which it must clear before it ends.
 */
#include "data/fiche/Rubriques.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TypeDomaineHebdomadaire SemainesRubriques(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

// Gives the relation weeks and the potential weeks the same value, so a merge test expects the
// same union in both fields. The caller owns the rubric until Ajouter takes the unique_ptr.
std::unique_ptr<TRubrique> Rubrique(uint32_t element, uint8_t categorie, const char* libelle, uint32_t relation,
                                    TypeDomaineHebdomadaire semainesRelation) {
  auto r = std::make_unique<TRubrique>(element, categorie);
  r->Libelle = libelle;
  r->Relation = relation;
  r->SemainesRelation = semainesRelation;
  r->SemainesPotentielles = semainesRelation;
  return r;
}

TEST(Rubriques, CategoriesAndKinds) {
  EXPECT_EQ(GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)), 1);
  EXPECT_EQ(GenreVersCategorie(uint8_t(TypeGenreRessource::Salle)), 6);
  // A kind or category offset by 128 is still recognised: 128 + Classe gives 3, and 128 + 2 gives
  // Groupe below. Values that match nothing, such as kind 40 or category 0, fall back to 1 and
  // Professeur.
  EXPECT_EQ(GenreVersCategorie(128 + uint8_t(TypeGenreRessource::Classe)), 3);
  EXPECT_EQ(GenreVersCategorie(40), 1);
  EXPECT_EQ(CategorieVersGenre(6), TypeGenreRessource::Salle);
  EXPECT_EQ(CategorieVersGenre(0), TypeGenreRessource::Professeur);
  EXPECT_EQ(CategorieVersGenre(128 + 2), TypeGenreRessource::Groupe);
}

TEST(Rubriques, LabelOrder) {
  struct Cas {
    const char* a;
    const char* b;
    int signe;
  };
  // Letters weigh first; case and accents only break ties. "Émile" against "Ernest" is settled by
  // m before r, so the accent has no say. In "Jean-Marc" against "Jeanne" the hyphen is skipped
  // and the fifth letters, m and n, decide.
  const Cas cas[] = {
      {"abc", "abd", -1},
      {"Durand", "durand", 1},         // lower case first, yet different
      {"Émile", "Emile", 1},            // an accent after none
      {"Émile", "Ernest", -1},          // the accent does not outweigh the letters
      {"Jean-Marc", "Jeanne", -1},      // the hyphen is ignored
      {"D'Alembert", "Dalton", -1},     // the apostrophe too
      {"Jean-Marc", "JeanMarc", -1},    // but the labels stay apart
      {"Zoé", "zoé", 1},
      {"", "a", -1},
      {"same", "same", 0},
  };
  for (const Cas& c : cas) {
    int r = ComparerLibellesRubriques(c.a, c.b);
    // Reduces the result to -1, 0 or 1, as only its sign is tested, not its size.
    EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
    // Swapping the arguments must flip the sign. Without this symmetry the place of a rubric in
    // the sorted list could depend on the order of insertion.
    int inverse = ComparerLibellesRubriques(c.b, c.a);
    EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe) << c.b << " / " << c.a;
  }
}

TEST(Rubriques, MergingSameElement) {
  TListeRubriques liste;
  liste.Ajouter(Rubrique(5, 1, "Martin", 10, SemainesRubriques({1, 2})), SemainesRubriques({1, 2, 3}), false);
  // Its own week 4 is taken out of the weeks {1, 2, 3, 4, 5} passed with it, which leaves the {1,
  // 2, 3, 5} expected below as complementary weeks.
  liste.Ajouter(Rubrique(5, 1, "Martin", 11, SemainesRubriques({4})), SemainesRubriques({1, 2, 3, 4, 5}), false);
  liste.Ajouter(Rubrique(3, 1, "Aubert", 12, SemainesRubriques({9})), SemainesRubriques({9}), false);
  ASSERT_EQ(liste.Nombre(1), 2u);
  TRubrique* martin = liste.RubriqueDeLElement(1, 5);
  ASSERT_NE(martin, nullptr);
  // Aubert was added last but sorts first, which leaves Martin at rank 2; ranks count from 1.
  EXPECT_EQ(liste.RangDeLElement(1, 5), 2u);
  EXPECT_EQ(martin->Nombre, 2u);
  // Relations 10 and 11 cannot both be kept, so the merged rubric carries 0, while Nombre records
  // that two were folded together.
  EXPECT_EQ(martin->Relation, 0u);
  EXPECT_EQ(martin->SemainesRelation, SemainesRubriques({1, 2, 4}));
  EXPECT_EQ(martin->SemainesPotentielles, SemainesRubriques({1, 2, 4}));
  // The weeks of the merge less the merged rubric's own relation weeks.
  EXPECT_EQ(martin->SemainesComplementaires, SemainesRubriques({1, 2, 3, 5}));

  TListeRubriques sans;
  // Set before the first Ajouter; even two rubrics with equal element and equal relation then stay
  // separate.
  sans.SansRegroupement = true;
  sans.Ajouter(Rubrique(5, 1, "Martin", 10, SemainesRubriques({1})), DomaineVide, false);
  sans.Ajouter(Rubrique(5, 1, "Martin", 10, SemainesRubriques({1})), DomaineVide, false);
  EXPECT_EQ(sans.Nombre(1), 2u);
}

TEST(Rubriques, RoomsOfDifferentRelations) {
  TListeRubriques liste;
  liste.Ajouter(Rubrique(7, CategorieSalle, "S101", 21, SemainesRubriques({1})), DomaineVide, false);
  liste.Ajouter(Rubrique(7, CategorieSalle, "S101", 20, SemainesRubriques({2})), DomaineVide, false);
  // Unlike the teachers above, rooms of one element stay apart when their relations differ. Equal
  // labels are then ordered by relation: 20 comes before 21 although it was added second.
  ASSERT_EQ(liste.Nombre(CategorieSalle), 2u);
  EXPECT_EQ(liste.RubriqueDeCategorie(1, CategorieSalle)->Relation, 20u);
  TRubrique* r = nullptr;
  // Relation 21 picks one of the two S101 rubrics, which comes back through r. It stands second in
  // the category, so the returned 1 is not a rank counted from 1.
  EXPECT_EQ(liste.ChercherElement(CategorieSalle, 7, 21, false, r), 1u);
  EXPECT_EQ(r->Relation, 21u);
  // From here the relation no longer keeps the rooms apart: both S101 rubrics become one, with
  // relation 0 and a count of 2.
  liste.RegrouperSalles(SemainesRubriques({3}));
  ASSERT_EQ(liste.Nombre(CategorieSalle), 1u);
  EXPECT_EQ(liste.RubriqueDeCategorie(1, CategorieSalle)->Relation, 0u);
  EXPECT_EQ(liste.RubriqueDeCategorie(1, CategorieSalle)->Nombre, 2u);
}

TEST(Rubriques, PositionsOverCategories) {
  TListeRubriques liste;
  EXPECT_EQ(liste.Rubrique(1), nullptr);
  liste.Ajouter(Rubrique(1, 3, "6A", 1, DomaineVide), DomaineVide, false);
  liste.Ajouter(Rubrique(2, 1, "Bernard", 2, DomaineVide), DomaineVide, false);
  liste.Ajouter(Rubrique(3, 1, "bernard", 3, DomaineVide), DomaineVide, false);
  liste.Ajouter(Rubrique(4, 9, "hors", 4, DomaineVide), DomaineVide, false);  // no such category
  // The rubric of category 9 is dropped: four are handed in and three are counted. Positions run
  // through the categories in ascending order, so "6A" of category 3 comes last although it was
  // added first.
  EXPECT_EQ(liste.NombreTotal(), 3u);
  EXPECT_EQ(liste.Rubrique(0), nullptr);
  EXPECT_EQ(liste.Rubrique(1)->Element, 3u);  // lower case first
  EXPECT_EQ(liste.Rubrique(3)->Element, 1u);
  EXPECT_EQ(liste.Rubrique(4), nullptr);
  auto tableau = liste.VersTableau();
  ASSERT_EQ(tableau.size(), 3u);
  // The array counts from 0 where the list counts from 1, so tableau[1] is the rubric at position
  // 2.
  EXPECT_EQ(tableau[1]->Element, 2u);

  TRubrique* bernard = liste.Rubrique(2);
  EXPECT_EQ(liste.Rang(bernard), 2u);
  // An equal rubric that is another object is not in the list.
  TRubrique autre(2, 1);
  autre.Libelle = "Bernard";
  EXPECT_EQ(liste.Retirer(&autre), nullptr);
  // Retirer hands ownership back. Holding it in retiree keeps bernard alive, so the rank query
  // below still receives a pointer to a living object.
  std::unique_ptr<TRubrique> retiree = liste.Retirer(bernard);
  EXPECT_EQ(retiree.get(), bernard);
  EXPECT_EQ(liste.Nombre(1), 1u);
  EXPECT_EQ(liste.Rang(bernard), 0u);
}

TEST(Rubriques, Occupations) {
  TRubrique r(1, 1);
  EXPECT_FALSE(r.AOccupations());
  r.CreerOccupations(4);
  EXPECT_TRUE(r.AOccupations());
  EXPECT_EQ(r.Occupations[5].size(), 4u);
  r.LibererOccupations();
  EXPECT_FALSE(r.AOccupations());
}

// A panel that counts how many of its kind are alive.
struct PanneauEssai : IEditeurSemainesRubrique {
  static inline int vivants = 0;
  PanneauEssai() { ++vivants; }
  ~PanneauEssai() override { --vivants; }
};

TEST(Rubriques, RubricsFreeTheirOwnPanelButNotTheSharedOne) {
  PanneauEssai partage;
  // partage lives on the stack, so the list must not delete it. Registered as the default, it is
  // the panel that rubrics may point to without owning it.
  EditeurSemainesParDefaut() = &partage;
  {
    TListeRubriques liste;
    auto a = Rubrique(1, 1, "A", 1, DomaineVide);
    a->EditeurSemaines = new PanneauEssai;
    auto b = Rubrique(2, 1, "B", 2, DomaineVide);
    b->EditeurSemaines = &partage;
    liste.Ajouter(std::move(a), DomaineVide, false);
    liste.Ajouter(std::move(b), DomaineVide, false);
    // The shared panel and the one owned by rubric A make 2; once the list is gone, A's panel has
    // been deleted and only partage is left.
    EXPECT_EQ(PanneauEssai::vivants, 2);
  }
  EXPECT_EQ(PanneauEssai::vivants, 1);
  // partage is about to go out of scope, so the global must not keep its address for later tests.
  EditeurSemainesParDefaut() = nullptr;
}

TEST(Rubriques, CategoryListIsCopiedOnWriteAndRangeChecked) {
  TListeRubriques liste;
  liste.Ajouter(Rubrique(1, 1, "A", 1, DomaineVide), DomaineVide, false);
  liste.Ajouter(Rubrique(2, 1, "B", 2, DomaineVide), DomaineVide, false);
  // A reference, not a copy: Count and GetItem below see C added and A removed, while the iterator
  // keeps the two rubrics it started with.
  const TListeRubrique& profs = liste.Categorie(1);
  auto iterateur = profs.IteratorFwd();
  // A change after the iterator started leaves its walk as it was.
  TRubrique* c = nullptr;
  {
    auto r = Rubrique(3, 1, "C", 3, DomaineVide);
    // Taken before the move, since r is empty afterwards.
    c = r.get();
    liste.Ajouter(std::move(r), DomaineVide, false);
  }
  // The walk below still reads the Element of rubric 1, so the removed rubric must outlive it; a
  // holds it until the test ends.
  std::unique_ptr<TRubrique> a(liste.Retirer(liste.Rubrique(1)));
  std::vector<uint32_t> vus;
  while (iterateur.HasNext()) vus.push_back(iterateur.Next()->Element);
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(profs.Count(), 2);
  // Negative indexes count from the end. With B and C left, -1 gives C, 2 is past the end, and -3
  // lies before the first.
  EXPECT_EQ(profs.GetItem(-1), c);
  EXPECT_THROW(profs.GetItem(2), ERangeError);
  EXPECT_THROW(liste.Categorie(40).GetItem(0), ERangeError);
  try {
    profs.GetItem(-3);
  } catch (const ERangeError& e) {
    EXPECT_STREQ(e.what(), "Erreur de vérification d'étendue");
  }
}

}  // namespace
}  // namespace vt
