// What placing from the grid shares: the locked or protected courses in the
// way of a sheet, the placement data of an open base and the table cursors
// kept around the lists' walks.

#include <gtest/gtest.h>

#include "data/commun/PointeursTables.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "domain/fiche/FicheCours.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/grid/week/PlacementGrille.h"

namespace vt::essai {
namespace {

using DonneesPlacement = BaseGrille;

TEST_F(DonneesPlacement, CoursVerrouillesSurLesPlacesDeLaFiche) {
  const uint32_t a = CoursPlace(0, 2, E::Pose);
  CoursPlace(4, 2, E::Impose);  // another course of the teacher, locked
  CoursPlace(10, 2, E::Pose);   // and one that is not
  TypeFicheCours fiche;
  fiche.Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
  fiche.ChargerCours(a, true, true);
  struct Cas {
    const char* nom;
    uint32_t place, duree;
    bool mobile, possible, attendu;
  };
  const std::vector<Cas> cas = {
      {"on the locked course", 4, 1, false, false, true},
      {"its end meets the locked course", 3, 2, false, false, true},
      {"just before it", 2, 2, false, false, false},
      {"over a course not locked", 10, 2, false, false, false},
      {"a mobile course to a possible place passes", 4, 2, true, true, false},
      {"a mobile course to a place not possible", 4, 2, true, false, true},
      {"past the week's end", NombrePlaces() - 1, 0xFFFFFFFFu, false, false, false},
  };
  for (const Cas& c : cas) {
    Changer(a, [&](TypeCoursXi& x) { x.coursMobile = c.mobile; });
    EXPECT_EQ(PlacesBloqueesDansFiche(fiche, c.place, c.duree, c.possible), c.attendu) << c.nom;
  }
  TypeFicheCours vide;
  vide.Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
  EXPECT_FALSE(PlacesBloqueesDansFiche(vide, 4, 2, false)) << "an empty sheet";
}

TEST_F(DonneesPlacement, DonneesDUneBaseOuverte) {
  RemplacerDiagnosticsCourants(0);
  // The working sets of the screens follow the data.
  std::string ensembles;
  TypePortsGrilleCours ports;
  ports.PreparerMAJRessource = [&] { ensembles += "M+"; };
  ports.PreparerCumulFamille = [&] { ensembles += "F+"; };
  ports.LibererMAJRessource = [&] { ensembles += "M-"; };
  ports.LibererCumulFamille = [&] { ensembles += "F-"; };
  InstallerPortsGrilleCours(ports);
  CreerDonneesPlacement();
  ASSERT_NE(DiagnosticsCourants(), nullptr);
  EXPECT_EQ(DiagnosticsCourants()->NombrePlaces(), NombrePlaces());
  ASSERT_NE(TableauParPlaceGrilles(), nullptr);
  EXPECT_EQ(TableauParPlaceGrilles()->Nombre(), NombrePlaces());
  EXPECT_EQ(ensembles, "M+F+");
  EXPECT_TRUE(DonneesPlacementPresentes());
  EXPECT_EQ(FicheCours().SemainesTraitement.Semaines(), TypeDomaineHebdomadaire::Plage(1, 52).Semaines());
  const TDiagnostics* premieres = DiagnosticsCourants();
  CreerDonneesPlacement();
  EXPECT_NE(DiagnosticsCourants(), nullptr) << "a second base replaces the first's";
  (void)premieres;
  LibererDonneesPlacement();
  EXPECT_EQ(DiagnosticsCourants(), nullptr);
  EXPECT_EQ(TableauParPlaceGrilles(), nullptr);
  EXPECT_FALSE(DonneesPlacementPresentes());
  LibererDonneesPlacement();  // nothing left: nothing happens
  EXPECT_EQ(ensembles, "M+F+M-F-M+F+M-F-") << "a second base frees the first's sets first, once";
}

TEST_F(DonneesPlacement, PointeursDesTablesSauvesEtRestaures) {
  const uint32_t a = CoursPlace(0, 2), b = CoursPlace(4, 2), c = CoursPlace(8, 2);
  ASSERT_TRUE(XiLire(XiCours, a));
  SauverPointeursTables();
  ASSERT_TRUE(XiLire(XiCours, b));
  SauverPointeursTables();
  ASSERT_TRUE(XiLire(XiCours, c));
  RestaurerPointeursTables();
  EXPECT_EQ(XiArticleCourant(XiCours), b) << "the latest save first";
  RestaurerPointeursTables();
  EXPECT_EQ(XiArticleCourant(XiCours), a);
  RestaurerPointeursTables();  // no save left
  EXPECT_EQ(XiArticleCourant(XiCours), a);
}

// The subject visibility of the user lives outside the base: its cursor is
// kept too, and a table gone since the save is left alone.
TEST_F(DonneesPlacement, PointeursDesVisibilitesSauvesEtRestaures) {
  CreerVisibilitesMatieres();
  struct Fin {
    ~Fin() { DetruireVisibilitesMatieres(); }
  } fin;
  ASSERT_TRUE(AjouterVisibiliteMatiere(maths, true));
  ASSERT_TRUE(AjouterVisibiliteMatiere(anglais, false));
  ASSERT_TRUE(XiLire(XiVisibiliteMatiere, 1));
  SauverPointeursTables();
  ASSERT_TRUE(XiLire(XiVisibiliteMatiere, 2));
  RestaurerPointeursTables();
  EXPECT_EQ(XiArticleCourant(XiVisibiliteMatiere), 1u);
  SauverPointeursTables();
  DetruireVisibilitesMatieres();
  RestaurerPointeursTables();  // nothing to restore it into
  EXPECT_EQ(XiVisibiliteMatiere, nullptr);
}

}  // namespace
}  // namespace vt::essai
