// A press on a course prepares a resource replacement only on a day
// planning, with the teachers' list current and the right to change courses,
// or the rooms' list current; dragged onto another resource's row, the
// frame follows what the replacement answers.

#include <gtest/gtest.h>

#include <QTest>

#include "tests/ui/grid/week/BasePlacement.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt::essai {
namespace {

TEST(RemplacementRessource, SeulementSurLePlanningDuJourSelonLaListe) {
  struct Cas {
    int32_t grille, liste;
    bool droit, attendu;
  };
  const Cas cas[] = {
      {GG_PlanningJour, 3, true, true},        {GG_PlanningJour, 3, false, false},
      {GG_PlanningJour, 7, false, true},       {GG_PlanningJour, 4, true, false},
      {GG_PlanningJour, 0, true, false},       {GG_EmploiDuTemps, 3, true, false},
      {GG_PlanningGeneral, 7, true, false},    {GG_PlanningHebdo, 7, true, false},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(RemplacementRessourceAutorise(k.grille, k.liste, k.droit), k.attendu)
        << k.grille << " " << k.liste << " " << k.droit;
}

// A replacement that answers, for every move onto another resource, the
// code it is told: the frame's reaction to each code is what is tried.
class RemplacementProgramme : public IRemplacementRessource {
 public:
  RemplacementProgramme(uint32_t cours, uint32_t depart, uint8_t code) : cours_(cours), depart_(depart), code_(code) {}
  uint32_t CoursDeTravail() const override { return cours_; }
  uint32_t RessourceDepart() const override { return depart_; }
  uint32_t RessourceCible() const override { return cible_; }
  TypeDomaineHebdomadaire Semaines() const override { return TypeDomaineHebdomadaire::Plage(1, 30); }
  uint8_t Etat() const override { return code_; }
  bool EstPret() const override { return cible_ != depart_; }
  void SetJournee(TKvdJourneeRessource* ligne) override { ligne_ = ligne; }
  TKvdJourneeRessource* Journee() const override { return ligne_; }
  int32_t Appliquer() override { return 0; }
  uint8_t ChangerRessource(uint32_t ressource) override {
    cible_ = ressource;
    return code_;
  }

 private:
  uint32_t cours_, depart_, cible_ = 0;
  uint8_t code_;
  TKvdJourneeRessource* ligne_ = nullptr;
};

using RemplacementSurPlanning = BasePlacement;

// A day planning of three teachers, the course on the first and the third:
// the frame is dragged from the first teacher's column onto the second's.
TEST_F(RemplacementSurPlanning, LeCadreSuitLaReponseDuRemplacement) {
  const uint32_t prof2 = Creer(G::Professeur, "MARTIN", "MAR"), prof3 = Creer(G::Professeur, "BERNARD", "BER");
  const uint32_t a = CoursDe30(2, 2, E::Pose);
  Relation(a, prof3, Sem(1, 30));
  struct Cas {
    uint8_t code;
    size_t cadres;  // the frame's shapes after the move
    const char* pourquoi;
  };
  const Cas cas[] = {
      {1, 2, "refused: the frame keeps its shapes"},
      {2, 1, "the course now stands on the new row alone: only the current shape stays"},
      {4, 3, "the course keeps its rows and gains the new one: a shape on each"},
      {5, 1, "merged into the new resource: only the current shape stays"},
      {8, 3, "a new link: a shape on each row of the course"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.pourquoi);
    grilles_.push_back(std::make_unique<TGrilleZoom>());
    TGrilleZoom& g = *grilles_.back();
    g.SetGenreGrille(GG_PlanningJour);
    g.SetEpaisseurTitreLignes(44);
    g.SetRowCount(20);
    g.SetCellulesParLigne(2);
    g.SetColCount(3);
    g.SetVisibleCol(3);
    g.SetVisibleRow(20);
    g.resize(600, 520);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.SetGenre(1);
    g.SetSemaines(TypeDomaineHebdomadaire::Plage(1, 30));
    const uint32_t profs[] = {prof, prof2, prof3};
    for (int32_t i = 0; i < 3; ++i) {
      g.SetJourLigne(i, 0);
      g.SetRessourceLigne(i, profs[i]);
    }
    g.FicheCours = &fiche;
    TBlocDeplacement* cadre = g.BlocDeplacement();
    cadre->PlusieursLignes = true;
    TypePortsGrilleCours ports;
    ports.CreerRemplacement = [&k, this](uint32_t cours, const std::vector<uint32_t>&,
                                         TKvdJourneeRessource*) -> std::unique_ptr<IRemplacementRessource> {
      return std::make_unique<RemplacementProgramme>(cours, prof, k.code);
    };
    InstallerPortsGrilleCours(ports);

    TBlocShape* bloc = ShapeDuBloc(g, 0);
    ASSERT_NE(bloc, nullptr);
    QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
    ASSERT_TRUE(cadre->EstVisible());
    ASSERT_EQ(cadre->Paires().size(), 2u) << "the frame on both rows of the course";
    cadre->PreparerRemplacement(prof, a);
    ASSERT_NE(cadre->Remplacement(), nullptr);

    TBlocShape* s = cadre->ShapeCourante();
    const QPoint depart = s->rect().center();
    QTest::mousePress(s, Qt::LeftButton, {}, depart);
    GlisserVers(s, depart + QPoint(g.ColWidth(), 0));
    EXPECT_EQ(cadre->JourneeCourante(), g.Ligne(1)) << "the frame follows the replacement onto the second teacher";
    EXPECT_EQ(cadre->Paires().size(), k.cadres);
    EXPECT_TRUE(cadre->EstVisible());
    EXPECT_EQ(cadre->ListeCours(), std::vector<uint32_t>{a});
    QTest::mouseRelease(s, Qt::LeftButton, {}, s->rect().center());
    g.EchapperGrille();
    InstallerPortsGrilleCours({});
  }
}

}  // namespace
}  // namespace vt::essai
