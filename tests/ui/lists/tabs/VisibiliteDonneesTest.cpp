#include "ui/lists/tabs/VisibiliteDonnees.h"

#include <gtest/gtest.h>

#include "database/xi/Xi.h"
#include "tests/data/visibilite/BaseVisibilite.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// The supervisor logged in; "PROF" (group "Profs") and "ADMIN" (group
// "Direction") own a subject each, PROF a teacher and a room too.
class VisibiliteDonnees : public Visibilite {
 protected:
  void SetUp() override {
    Visibilite::SetUp();
    Connecter("SPR");
    matiereProf_ = Matiere("Maths", "PROF");
    matiereAdmin_ = Matiere("Gestion", "ADMIN");
    prof_ = RessourceDe(G::Professeur, "Dupont", "PROF");
    salle_ = RessourceDe(G::Salle, "S12", "PROF");
  }
  uint32_t matiereProf_ = 0, matiereAdmin_ = 0, prof_ = 0, salle_ = 0;
};

TEST_F(VisibiliteDonnees, EcartsParGroupeEtParUtilisateur) {
  ASSERT_TRUE(MatiereVisible(matiereProf_));
  ASSERT_TRUE(MatiereVisible(matiereAdmin_));
  EXPECT_FALSE(ExisteEcartVisibiliteGroupe(profs_, true));
  EXPECT_FALSE(ExisteEcartVisibiliteUtilisateur("PROF", true));

  ModifierVisibiliteMatieresDuProprietaire(false, "PROF");
  EXPECT_TRUE(ExisteEcartVisibiliteGroupe(profs_, true));
  EXPECT_FALSE(ExisteEcartVisibiliteGroupe(direction_, true));
  EXPECT_TRUE(ExisteEcartVisibiliteUtilisateur("PROF", true));
  EXPECT_FALSE(ExisteEcartVisibiliteUtilisateur("ADMIN", true));
  // Against the other mode, the items still shown are the gaps.
  EXPECT_TRUE(ExisteEcartVisibiliteUtilisateur("ADMIN", false));
  // The supervisor's items never count.
  EXPECT_FALSE(ExisteEcartVisibiliteUtilisateur("SPR", false));
  // The subjects' cursor is where it was.
  XiLire(XiMatiere, matiereAdmin_);
  ExisteEcartVisibiliteGroupe(profs_, true);
  EXPECT_EQ(XiArticleCourant(XiMatiere), matiereAdmin_);
}

TEST_F(VisibiliteDonnees, CommandesSurLesDonneesDeLaListeCourante) {
  int32_t genre = 3;
  InstallerPortListeCourante({[&] { return genre; }, [] { return TCardinalDynArray{}; }});
  TCommandesVisibilite commandes(PortVisibiliteDonnees());
  // The teachers' list: teachers only.
  commandes.RendreVisibleGenreCourant(false);
  EXPECT_FALSE(RessourceVisible(prof_));
  EXPECT_TRUE(RessourceVisible(salle_));
  EXPECT_TRUE(MatiereVisible(matiereProf_));
  // The subjects' list, then the flags given to the lists with the user's filtering on.
  genre = 1;
  commandes.RendreVisibleGenreCourant(false);
  EXPECT_FALSE(MatiereVisible(matiereAdmin_));
  Gestion(true);
  commandes.ActualiserVisibiliteListes();
  XiLire(XiMatiere, matiereAdmin_);
  EXPECT_EQ(MatiereCourante().Visible, 0);
  Gestion(false);
  commandes.ActualiserVisibiliteListes();
  XiLire(XiMatiere, matiereAdmin_);
  EXPECT_EQ(MatiereCourante().Visible, 1);
}

}  // namespace
}  // namespace vt::essai
