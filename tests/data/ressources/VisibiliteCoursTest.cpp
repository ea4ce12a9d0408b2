/*
 * Checks which resources a course lists in its details and how a family of courses shares one
 * visible mark, with the course table replaced by a map in memory. SetUp installs a port whose
 * callbacks read and move one shared cursor, courant_, while the resources come from the base
 * fixture. The mark tests place that cursor, call ActualiserVisibiliteCoursCourant and read the
 * marks back from the map. The last test does the same inside nested TVisibiliteDifferee scopes
 * and counts the family walks to show when the work takes place. TearDown replaces the port with
 * an empty one because its callbacks hold the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/ressources/VisibiliteCours.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// Courses as the course table would give them: their family, their
// resources, whether their subject is visible, their mark.
struct CoursEssai {
  TypeParenteCours parente = TypeParenteCours::CoursSimple;
  // Number of the father in cours_. Father and simple courses keep 0, a number these tests never
  // give to a course.
  uint32_t pere = 0;
  std::vector<uint32_t> ressources;
  bool matiereVisible = false;
  uint8_t marque = 0;
};

class VisibiliteCours : public BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    TypePortCoursVisibilite p;
    p.EmpilerCours = [this] { pile_.push_back(courant_); };
    // back() on an empty vector is undefined, so a pop needs an earlier push. Only the course
    // number is restored, not the content of the course.
    p.DepilerCours = [this] {
      courant_ = pile_.back();
      pile_.pop_back();
    };
    // The cursor moves only when the course exists; a failed read leaves the former current course
    // in place.
    p.LireCours = [this](uint32_t c) { return cours_.count(c) ? (courant_ = c, true) : false; };
    // operator[] inserts a default course for an absent number, so existence has to be tested with
    // count, as LireCours does, before the current course is read.
    p.ParenteCoursCourant = [this] { return cours_[courant_].parente; };
    p.MarqueVisibleCourante = [this] { return cours_[courant_].marque; };
    p.EcrireMarqueVisible = [this](uint8_t m) { cours_[courant_].marque = m; };
    p.AllerAuCoursPere = [this] { return cours_.count(cours_[courant_].pere) ? (courant_ = cours_[courant_].pere, true) : false; };
    p.NumeroCoursCourant = [this] { return courant_; };
    // Visits the children in ascending number, after the father when avecPere is set. The routine
    // finds its course through courant_ and returns true to stop.
    p.ParcourirCoursFils = [this](bool avecPere, const std::function<bool()>& appel) {
      ++parcours_;
      const uint32_t pere = courant_;
      bool stop = false;
      if (avecPere) stop = appel();
      // After a stop the loop runs on without calling the routine. The n != pere test keeps a
      // course that names itself as father from being visited as its own child.
      for (auto& [n, c] : cours_)
        if (!stop && c.pere == pere && n != pere) {
          courant_ = n;
          stop = appel();
        }
      // The walk has moved the cursor onto the children; callers get their course back even after
      // an early stop.
      courant_ = pere;
      return stop;
    };
    p.ParcourirRessourcesDuGenreDuCours = [this](G genre, const TypeDomaineHebdomadaire&, const std::function<bool()>& appel) {
      TPositionXi position(XiRessource);
      // The order of the tests matters: the genre is checked first, then XiLire makes the resource
      // current, and only then does the routine run, since it looks at the current resource.
      for (uint32_t r : cours_[courant_].ressources)
        if (TRessource::Genre(r) == genre && XiLire(XiRessource, r) && appel()) return true;
      return false;
    };
    p.MatiereCouranteVisible = [this] { return cours_[courant_].matiereVisible; };
    // Answers for the current article of XiRessource, so a resource must have been read
    // beforehand, as the walk above does.
    p.RessourceCouranteVisible = [this] { return visibles_.count(XiArticleCourant(XiRessource)) != 0; };
    InstallerPortCoursVisibilite(p);
  }
  void TearDown() override {
    InstallerPortCoursVisibilite({});
    BaseRessources::TearDown();
  }
  // The names of the resources at the positions of the details.
  std::string Noms(const TPrecisionsDuCours& d) {
    std::string s;
    // Elements count from 1 and are ranks in the IR_GenrePartitionNomPrenomCode order, not
    // resource numbers, hence the conversion before the name is looked up.
    for (uint32_t i = 1; i <= d.Nombre(); ++i)
      s += Nom(XiArticleDeRang(XiRessource, d.Element(i), IR_GenrePartitionNomPrenomCode)) + ";";
    return s;
  }

  std::map<uint32_t, CoursEssai> cours_;
  uint32_t courant_ = 0;
  std::vector<uint32_t> pile_;
  std::set<uint32_t> visibles_;
  int parcours_ = 0;  // the family walks
};

TEST_F(VisibiliteCours, DetailsSelonLaRessourceAffichee) {
  const uint32_t prof = Creer(G::Professeur, "Prof"), salle = Salle("Salle");
  const uint32_t classe = Creer(G::Classe, "L1"), autre = Creer(G::Classe, "L2");
  const uint32_t td = Creer(G::TD, "TDa", "", "", Partition(classe, "A"));
  const uint32_t tdAutre = Creer(G::TD, "TDb", "", "", Partition(autre, "A"));
  // Ties TDa to L1 and TDb to L2. Course 1 holds both groups but only L1, so showing L1 must bring
  // out TDa and leave TDb aside.
  Lier(classe, td);
  Lier(autre, tdAutre);
  const uint32_t groupe = Creer(G::Groupe, "Grp");
  cours_[1].ressources = {prof, salle, classe, td, tdAutre};
  cours_[2].ressources = {prof, groupe, classe};
  const auto semaines = TypeDomaineHebdomadaire::Plage(1, 52);
  TPrecisionsDuCours d;
  struct Cas {
    uint32_t cours;
    int32_t genre;
    uint32_t ressource;
    const char* attendu;
  };
  const Cas cas[] = {
      {1, DC_Professeurs, prof, ""},           {1, DC_Professeurs, salle, "Prof;"},
      {1, DC_Salles, salle, ""},               {1, DC_Salles, prof, "Salle;"},
      {1, DC_Public, classe, "TDa;"},          {1, DC_Public, tdAutre, "TDb;"},
      {1, DC_Public, prof, "L1;TDa;TDb;"},     {2, DC_Public, prof, "Grp;"},  // the groups alone
      {2, DC_Public, groupe, ""},              {1, DC_Public, groupe, "L1;TDa;TDb;"},
      {1, 9, prof, ""},
  };
  for (const Cas& c : cas) {
    // d is reused from row to row, so an empty result expected after a filled one, as in the
    // second and third rows, also shows that the old list is dropped.
    d.CalculerPourCours(c.genre, c.cours, semaines, c.ressource);
    EXPECT_EQ(Noms(d), c.attendu) << c.cours << " " << c.genre << " " << Nom(c.ressource);
    // Strictly rising ranks mean that the list is sorted and holds no resource twice.
    for (uint32_t i = 2; i <= d.Nombre(); ++i) EXPECT_LT(d.Element(i - 1), d.Element(i));
  }
  d.CalculerPourCoursToutPublic(DC_Public, true, semaines, 1);
  EXPECT_EQ(Noms(d), "L1;TDa;TDb;");
  std::string titre = "inchangé";
  // G::TD leaves the caller's string as it was, while G::Classe overwrites it.
  LibelleDetailCours(G::TD, 2, titre);
  EXPECT_EQ(titre, "inchangé");
  LibelleDetailCours(G::Classe, 2, titre);
  EXPECT_EQ(titre, "TD/Option");
}

TEST_F(VisibiliteCours, MarqueCommuneDeLaFamille) {
  const uint32_t a = Creer(G::Professeur, "A"), b = Creer(G::Professeur, "B");
  cours_[1] = {TypeParenteCours::CoursPere, 0, {a}, true, 0};  // the father's own visibility does not count
  cours_[2] = {TypeParenteCours::CoursFils, 1, {a}, false, 1};
  cours_[3] = {TypeParenteCours::CoursFils, 1, {b}, false, 1};
  cours_[4] = {TypeParenteCours::CoursSimple, 0, {b}, false, 0};
  courant_ = 2;
  ActualiserVisibiliteCoursCourant();
  EXPECT_EQ(courant_, 2u);
  // No resource is visible yet, so the update made from child 2 also clears the mark of child 3.
  EXPECT_EQ(cours_[1].marque + cours_[2].marque + cours_[3].marque, 0);
  visibles_ = {b};
  ActualiserVisibiliteCoursCourant();
  // Only child 3 holds B, yet the three marks become 1, which makes the sum 3.
  EXPECT_EQ(cours_[1].marque + cours_[2].marque + cours_[3].marque, 3);
  courant_ = 4;
  ActualiserVisibiliteCoursCourant();
  EXPECT_EQ(cours_[4].marque, 1);
  // A child without its father is left as it is.
  cours_[5] = {TypeParenteCours::CoursFils, 99, {a}, false, 1};
  courant_ = 5;
  // With nothing visible a recalculation would give 0, so the mark still at 1 shows that the
  // orphan was skipped.
  visibles_.clear();
  ActualiserVisibiliteCoursCourant();
  EXPECT_EQ(cours_[5].marque, 1);
}

// Deferred, the changes of a family leave its marks as they are; the end
// works each family out once, from the state it then has, and gives back the
// current course.
TEST_F(VisibiliteCours, MarquesDiffereesUneFoisParFamille) {
  const uint32_t a = Creer(G::Professeur, "A"), b = Creer(G::Professeur, "B");
  cours_[1] = {TypeParenteCours::CoursPere, 0, {a}, true, 0};
  cours_[2] = {TypeParenteCours::CoursFils, 1, {a}, false, 0};
  cours_[3] = {TypeParenteCours::CoursFils, 1, {b}, false, 0};
  cours_[4] = {TypeParenteCours::CoursSimple, 0, {b}, false, 1};
  cours_[5] = {TypeParenteCours::CoursSimple, 0, {b}, false, 0};
  visibles_ = {a};
  {
    TVisibiliteDifferee differee;
    // The family is reported through its three members, and course 2 twice, to show that repeats
    // lead to a single calculation.
    for (uint32_t n : {2u, 3u, 1u, 4u, 5u, 2u}) {
      courant_ = n;
      ActualiserVisibiliteCoursCourant();
    }
    {
      // Ending an inner deferral must not start the work while the outer one lives; the walk count
      // is still 0 after it.
      TVisibiliteDifferee interieure;
    }
    EXPECT_EQ(parcours_, 0);
    for (uint32_t n = 1; n <= 5; ++n) EXPECT_EQ(cours_[n].marque, n == 4 ? 1 : 0) << n;
    // What the family and the simple course hold when the last one ends.
    visibles_ = {b};
    // Course 4 changes after it was reported. It now holds A while only B is visible, so its mark
    // must fall from 1 to 0.
    cours_[4].ressources = {a};
    // Course 5 was reported and then removed; the end of the deferral has to cope with a number
    // that no longer exists.
    cours_.erase(5);
    courant_ = 3;
  }
  EXPECT_EQ(parcours_, 2);  // the family once: its visibility, then its mark
  EXPECT_EQ(cours_[1].marque + cours_[2].marque + cours_[3].marque, 3);
  EXPECT_EQ(cours_[4].marque, 0);
  EXPECT_EQ(courant_, 3u);
  // Out of the deferral, a change is worked out at once.
  courant_ = 4;
  cours_[4].ressources = {b};
  ActualiserVisibiliteCoursCourant();
  EXPECT_EQ(cours_[4].marque, 1);
}

}  // namespace
}  // namespace vt::essai
