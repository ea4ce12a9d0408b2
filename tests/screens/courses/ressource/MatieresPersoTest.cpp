// The personalised subjects of a course: shown for the diplomas, TD groups and
// options whose subject is replaced, never for teachers, groupings or rooms,
// and the box stays hidden when no public replaces the subject.

#include "tests/AttenteQt.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/DetailMatieresPerso.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include <QtTest/QtTest>
#include "tests/ui/grid/week/BaseGrille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class MatieresPerso : public BaseGrille {
 protected:
  void EnregistrerAutresTables() override {
    BaseGrille::EnregistrerAutresTables();
    EnregistrerTableRelationRessourceMatiere();
  }
  void SetUp() override {
    BaseGrille::SetUp();
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 30));
  }
  void TearDown() override {
    ReinitialiserParametresUtilisateur();
    BaseGrille::TearDown();
  }
  void Personnaliser(uint32_t ressource, uint32_t matiere, uint32_t perso) {
    TypeRelationRessourceMatiereXi r{};
    InitialiserRelationRessourceMatiere(r);
    r.Genre = TRessource::Genre(ressource);
    r.Ressource = ressource;
    r.Matiere = matiere;
    r.MatierePerso = perso;
    uint32_t n = 0;
    EXPECT_FALSE(Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&r, n));
  }
};

TEST_F(MatieresPerso, LignesSelonLesPublicsDuCours) {
  const uint32_t autre = Creer(G::Classe, "3B");
  const uint32_t absente = Creer(G::Classe, "3C");
  const uint32_t groupe = Creer(G::Groupe, "GR");
  const uint32_t appliquee = Matiere("Maths appliquées", 0x00FFFFFF);
  const uint32_t c = CoursPlace(2, 2, E::Pose, Sem(1, 30), {classe, autre, groupe, salle});
  Relation(c, absente, Sem(40, 42));
  Personnaliser(classe, maths, appliquee);
  Personnaliser(autre, maths, maths);          // the same subject: no row
  Personnaliser(absente, maths, appliquee);    // outside the working weeks
  Personnaliser(groupe, maths, appliquee);     // a grouping never shows
  Personnaliser(prof, maths, appliquee);       // a teacher never shows

  EXPECT_EQ(MatieresPersoDuCours(c, Sem(1, 30)), (std::vector<TLigneMatierePersoCours>{{classe, appliquee}}));
  EXPECT_TRUE(MatieresPersoDuCours(9999, Sem(1, 30)).empty()) << "a course that cannot be read";

  TCadreDetailCoursMatierePerso cadre;
  ASSERT_TRUE(cadre.Remplir(c));
  ASSERT_EQ(cadre.Liste()->Liste()->RowCount() - cadre.Liste()->Liste()->FixedRows(), 1);
  EXPECT_EQ(cadre.TexteCellule(0, "ColDiplome").toStdString(), "3A");
  EXPECT_EQ(cadre.TexteCellule(0, "ColMatierePerso").toStdString(), "Maths appliquées");
  EXPECT_GE(cadre.width(), 300) << "the box as wide as its two columns";
  // The subject as the planner's display format writes it, not its raw name.
  auto& formats = ParametresUtilisateur().EtatListes();
  const TypeFormatAffichage avant = FormatAffichageGenre(formats, CR_Matieres, GA_Liste);
  ASSERT_TRUE(SetFormatAffichageGenre(formats, CR_Matieres, GA_Liste, Format({PAI_Code})));
  EXPECT_EQ(cadre.TexteCellule(0, "ColMatierePerso").toStdString(), "Mat");
  SetFormatAffichageGenre(formats, CR_Matieres, GA_Liste, avant);

  // A course whose publics all keep its subject: no row, the box is not shown.
  const uint32_t simple = CoursPlace(10, 2, E::Pose, Sem(1, 30), {autre});
  EXPECT_FALSE(cadre.Remplir(simple));
  EXPECT_EQ(cadre.Liste()->Liste()->RowCount() - cadre.Liste()->Liste()->FixedRows(), 0);
}

// A press held on the subject of a session whose publics carry two
// personalised subjects opens the box; the release closes it.
TEST_F(MatieresPerso, BoiteAuLongAppuiSurLaMatiere) {
  const uint32_t autre = Creer(G::Classe, "3B");
  const uint32_t appliquee = Matiere("Maths appliquées", 0x00FFFFFF);
  const uint32_t renforcees = Matiere("Maths renforcées", 0x00FFFFFF);
  const uint32_t deux = CoursPlace(2, 2, E::Pose, Sem(1, 1), {classe, autre});
  const uint32_t une = CoursPlace(30, 2, E::Pose, Sem(1, 1), {classe});
  Personnaliser(classe, maths, appliquee);
  Personnaliser(autre, maths, renforcees);
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(0);
  struct Cas {
    int32_t genre;
    uint32_t ressource;
  };
  for (const Cas& k : std::vector<Cas>{{3, prof}, {4, classe}}) {
    TFicheAffichageCoursDeRessource f(nullptr, k.genre);
    f.resize(760, 420);
    f.show();
    f.AfficherRessources({k.ressource}, true);
    int ligneDeux = -1, ligneUne = -1;
    for (int i = 0; i < f.Liste()->Liste()->RowCount() - f.Liste()->Liste()->FixedRows(); ++i) {
      const uint32_t c = f.Lignes()[LignesAffichees(f.Lignes())[size_t(i)]].cours;
      if (c == deux && ligneDeux < 0) ligneDeux = i;
      if (c == une && ligneUne < 0) ligneUne = i;
    }
    ASSERT_GE(ligneDeux, 0);
    ASSERT_GE(ligneUne, 0);
    EXPECT_FALSE(f.LigneAvecMatieresPerso(ligneUne)) << "one personalised subject is not enough";
    if (k.genre == 4) {
      EXPECT_FALSE(f.LigneAvecMatieresPerso(ligneDeux)) << "never for diplomas";
      continue;
    }
    ASSERT_TRUE(f.LigneAvecMatieresPerso(ligneDeux));
    // Pressed on the session's subject: the row selected loads its course
    // into the sheet, the box of that course follows; the release closes it.
    const auto matiere = std::find(f.Colonnes().begin(), f.Colonnes().end(), "Matiere");
    ASSERT_NE(matiere, f.Colonnes().end());
    TKvdStringList* l = f.Liste()->Liste();
    const QPoint sur = l->RectangleCellule(f.Liste()->PositionAffichageColonne(int32_t(matiere - f.Colonnes().begin()) + 1) - 1,
                                           l->FixedRows() + ligneDeux)
                           .center();
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, sur);
    VT_ATTENDRE_VRAI(f.BoiteMatieres() != nullptr, 5000);
    EXPECT_TRUE(f.BoiteMatieres()->isVisible());
    EXPECT_EQ(f.CoursSelectionnes(), (std::set<uint32_t>{deux}));
    vt::essai::GarderCapture(f.BoiteMatieres()->grab(), "x72_matieres_perso.png");
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, sur);
    EXPECT_EQ(f.BoiteMatieres(), nullptr);
    FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  }
}

}  // namespace
}  // namespace vt::essai
