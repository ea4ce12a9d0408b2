// The calculation window as the program opens it, over the program's port:
// its hour figures read the course table, and its launch places the courses
// through the solver on the open base.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "app/ApplicationVT.h"
#include "app/Demarrage.h"
#include "app/PortCalculateur.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/placement/Placement.h"
#include "foundation/services/Patience.h"
#include "solver/screens/EcransCalcul.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using E = TypeEtatCours;
using essai::Sem;

class CalculateurDuProgramme : public essai::BaseEvaluation {
 protected:
  void SetUp() override {
    // Waits run plainly here, whatever screens an earlier test left installed.
    patiences_ = InstallerCrochetsPatience({});
    EnregistrerUnites();
    essai::BaseEvaluation::SetUp();
    ReinitialiserParametresUtilisateur();
  }
  void TearDown() override {
    essai::BaseEvaluation::TearDown();
    ReinitialiserParametresUtilisateur();
    InstallerCrochetsPatience(patiences_);
  }
  // A course still to place, nowhere on the grid.
  uint32_t APlacer(uint64_t semaines, std::vector<uint32_t> ressources) {
    const uint32_t c = CoursA(0, 0, 2, semaines, std::move(ressources), E::APoser);
    Modifier(c, [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
    return c;
  }
  std::pair<uint32_t, E> Place(uint32_t c) {
    TypeCoursXi x{};
    EXPECT_TRUE(TCours::Lire(c, x));
    return {x.place, E(x.etat)};
  }
  TCrochetsPatience patiences_;
};

// The figures count each course's duration times the weeks it holds or still
// asks for, by state, extracted apart.
TEST_F(CalculateurDuProgramme, LesHeuresSeComptentParEtat) {
  const uint32_t p = Creer(TypeGenreRessource::Professeur, "P");
  const auto D = [](uint64_t s) { return TypeDomaineHebdomadaire::DepuisEntier64(s); };
  // Placed on weeks 1-4: 2 places x 4 weeks.
  CoursA(0, 0, 2, Sem(1, 4), {p});
  // Fixed, still to place: its course weeks within the weeks, 2 x 2.
  Modifier(APlacer(Sem(1, 4), {p}), [&](TypeCoursXi& x) { x.domaineCours.semaines = D(Sem(3, 4)); });
  // Mobile, 3 weeks asked among 10: 2 x 3; 5 asked among 2: 2 x 2; superposable: 2 x 5.
  Modifier(APlacer(Sem(1, 10), {p}), [](TypeCoursXi& x) {
    x.coursMobile = 1;
    x.nombreSemaines = 3;
  });
  Modifier(APlacer(Sem(1, 2), {p}), [](TypeCoursXi& x) {
    x.coursMobile = 1;
    x.nombreSemaines = 5;
  });
  Modifier(APlacer(Sem(1, 2), {p}), [](TypeCoursXi& x) {
    x.coursMobile = 1;
    x.nombreSemaines = 5;
    x.fractionnement = uint8_t(TypeFractionnement::Superposable);
  });
  // In failure and not extracted: in the total only.
  Modifier(APlacer(Sem(1, 4), {p}), [](TypeCoursXi& x) {
    x.etat = uint8_t(E::EnEchec);
    x.extraction = 0;
  });
  // Left out: a father, an unplaceable course, one outside the weeks, one
  // the working filter hides.
  MarquerParente(APlacer(Sem(1, 4), {p}), TypeParenteCours::CoursPere);
  Modifier(APlacer(Sem(1, 4), {p}), [](TypeCoursXi& x) { x.etat = uint8_t(E::NonPlacable); });
  APlacer(Sem(30, 31), {p});
  // The working filter's mark is worked out again on every change of a
  // course: the hidden course is marked in the store, as the visibility marks it.
  {
    const uint32_t cache = APlacer(Sem(1, 4), {p});
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(cache, x));
    x.filtre = 0;
    ASSERT_TRUE(XiModifierArticle(XiCours, cache, &x));
  }

  const TFiguresHeures f = CompterHeuresCours(TypeDomaineHebdomadaire::Plage(1, 20), false);
  EXPECT_EQ(f.total, (std::array<double, 5>{8, 0, 8, 4 + 6 + 4 + 10, 0}));
  EXPECT_EQ(f.extraits, (std::array<double, 5>{0, 0, 8, 4 + 6 + 4 + 10, 0}));
  EXPECT_EQ(f.totalExtraits, 8 + 24);
  EXPECT_TRUE(f.coursExtraitCompte);
  // A course that cannot be split counts all its weeks once some are asked,
  // unless fixed courses are split by weeks; none asked, none counts.
  const auto D12 = TypeDomaineHebdomadaire::Plage(1, 2);
  EXPECT_EQ(CompterHeuresCours(D12, false).total[size_t(E::Pose)], 8);
  EXPECT_EQ(CompterHeuresCours(D12, true).total[size_t(E::Pose)], 4);
  EXPECT_FALSE(CompterHeuresCours(TypeDomaineHebdomadaire::Plage(40, 41), false).coursExtraitCompte);
}

// Launched from the program's calculation window, the placement reaches the
// base: the courses to place are placed apart from a locked one, and the
// window counts them placed.
TEST_F(CalculateurDuProgramme, LeCalculLanceDeLaFenetrePlaceLesCours) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char nom[] = "veltaro";
  char* argv[] = {nom, nullptr};
  TApplicationVT application(argc, argv);
  application.Demarrer();
  InstallerCrochetsPatience({});

  const uint32_t p = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t fixe = CoursA(0, 0, 2, Sem(1, 4), {p}, E::Impose);
  const uint32_t a = APlacer(Sem(1, 4), {p}), b = APlacer(Sem(1, 4), {p});
  TFicheCalcul* fiche = application.FicheCalcul();
  ASSERT_EQ(fiche, application.FicheCalcul()) << "one window, kept";
  fiche->show();
  auto texte = [&](int etat) { return fiche->Figure(etat, true)->text().toStdString(); };
  // Twice the places, as durations.
  EXPECT_EQ(texte(int(E::APoser)), LibelleHeure(2 * 16));
  EXPECT_EQ(texte(int(E::Impose)), LibelleHeure(2 * 8));
  EXPECT_EQ(texte(int(E::Pose)), LibelleHeure(0));
  ASSERT_TRUE(fiche->BoutonLancerCalcul()->isEnabled());
  fiche->BoutonLancerCalcul()->click();

  EXPECT_FALSE(fiche->EnCours());
  EXPECT_EQ(fiche->CoursEnEchec(), 0u);
  const auto pa = Place(a), pb = Place(b), pf = Place(fixe);
  EXPECT_EQ(pa.second, E::Pose);
  EXPECT_EQ(pb.second, E::Pose);
  EXPECT_EQ(pf, std::pair(0u, E::Impose));
  auto separes = [](uint32_t x, uint32_t y) { return x / Places != y / Places || x + 2 <= y || y + 2 <= x; };
  EXPECT_TRUE(separes(pa.first, pb.first) && separes(pa.first, pf.first) && separes(pb.first, pf.first));
  EXPECT_EQ(texte(int(E::Pose)), LibelleHeure(2 * 16));
  EXPECT_EQ(texte(int(E::APoser)), LibelleHeure(0));
  fiche->hide();
}

}  // namespace
}  // namespace vt
