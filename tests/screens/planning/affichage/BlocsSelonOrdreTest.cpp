// The course blocks of the week grids write the items the user shows for
// the row's kind of timetable, in his order, through what the program
// installs; before any order is known they keep the grid's own lines.

#include <gtest/gtest.h>

#include <QDir>

#include "data/civilites/SupPonderation.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/affichage/InstallationAffichage.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/BlocCours.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using L = std::vector<std::pair<TypeLigneBloc, std::string>>;

class BlocsSelonOrdre : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    sauves = PortsChoixAffichage();
    InstallerAffichagePlanning();
    SitesGeres() = [] { return false; };
    cours = CoursPlace(4, 4, E::Pose, Sem(1, 30), {salle, classe});
    // No typology and the usual weighting: a block writes neither.
    Changer(cours, [](TypeCoursXi& c) { c.typologie = 0; });
    for (uint32_t n = 1; n < 100; ++n) {
      TypePonderationXi p{};
      if (XiLireDans(XiPonderation, n, &p) && p.Valeur == ValeurPonderationParDefaut)
        Changer(cours, [n](TypeCoursXi& c) { c.ponderation = n; });
    }
  }
  void TearDown() override {
    PortsChoixAffichage() = sauves;
    SitesGeres() = {};
    OrdreAffichageParDefaut();
    BaseGrille::TearDown();
  }
  L Lignes(uint32_t ligne, int32_t genre) const {
    L v;
    for (const TLigneBloc& l : LignesDuCoursBloc(cours, ligne, Sem(1, 30), genre)) v.emplace_back(l.Type, l.Texte);
    return v;
  }
  void Photo(TGrilleZoom& g, const char* nom) {
    vt::essai::GarderCapture(g.grab(), nom);
  }
  TPortsChoixAffichage sauves;
  uint32_t cours = 0;
};

TEST_F(BlocsSelonOrdre, LesLignesSuiventLOrdreDeLUtilisateur) {
  CreerOrdreAffichage();
  EXPECT_EQ(Lignes(prof, 0), (L{{lbMatiere, "Maths"}, {lbEnseignants, "DUP"}, {lbGroupes, "3A"}, {lbSalles, "B12"}}))
      << "no order read yet: the grid's own lines";

  OrdreAffichageParDefaut();
  EXPECT_EQ(Lignes(prof, 0), (L{{lbMatiere, "Maths"}, {lbGroupes, "3A"}, {lbSalles, "B12"}}))
      << "a teacher's timetable does not name the teacher";
  EXPECT_EQ(Lignes(salle, 5), (L{{lbMatiere, "Maths"}, {lbEnseignants, "DUP"}, {lbGroupes, "3A"}}))
      << "nor a room's the room";
  EXPECT_EQ(Lignes(classe, 2), (L{{lbGroupes, "3A"}, {lbMatiere, "Maths"}, {lbEnseignants, "DUP"}, {lbSalles, "B12"}}))
      << "a diploma's starts with its TD and options";

  TGrilleZoom& g = Emploi(prof, 640, 420);
  Photo(g, "blocs_ordre_defaut.png");
  // The room moved above the diploma and the subject hidden, on the
  // teachers' timetables only.
  ASSERT_EQ(LignesOrdreAffichage(0)[2], 3);
  EXPECT_TRUE(MonterElementAffichage(0, 3));
  EXPECT_TRUE(BasculerElementAffichage(0, 1));
  EXPECT_EQ(Lignes(prof, 0), (L{{lbSalles, "B12"}, {lbGroupes, "3A"}}));
  EXPECT_EQ(Lignes(salle, 5), (L{{lbMatiere, "Maths"}, {lbEnseignants, "DUP"}, {lbGroupes, "3A"}}));
  g.update();
  Photo(g, "blocs_ordre_change.png");

  // Every item hidden: the blocks write nothing rather than the defaults.
  const std::vector<uint8_t> lignes = LignesOrdreAffichage(0), affiches = ElementsAffiches(0);
  for (size_t i = 0; i < lignes.size(); ++i)
    if (std::count(affiches.begin(), affiches.end(), lignes[i])) BasculerElementAffichage(0, int32_t(i + 1));
  EXPECT_TRUE(Lignes(prof, 0).empty());
}

}  // namespace
}  // namespace vt::essai
