// The creation dialog's day grid: its cell colours and the white marks
// where the sheet's resources are already taken; the breaks box shown only
// when the base's lunch-break rule concerns teachers.

#include <gtest/gtest.h>

#include "base/parametres/ParametresDemiPension.h"
#include "domain/occupation/Occupation.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "tests/screens/courses/creation/BaseCreation.h"
#include "database/bases/NetBaseApplication.h"

namespace vt::essai {
namespace {
using E = TypeEtatCours;

class GrilleCreation : public BaseCreation {
 public:
  void SetUp() override {
    BaseCreation::SetUp();
    ecrans_ = EcransFicheCours();
    TypeEcransFicheCours e = ecrans_;
    e.EcranCreationActif = [] { return ModeFiche() == TypeModeFiche::Creation; };
    InstallerEcransFicheCours(std::move(e));
  }
  void TearDown() override {
    InstallerEcransFicheCours(ecrans_);
    BaseCreation::TearDown();
  }

 private:
  TypeEcransFicheCours ecrans_;
};

// The teacher's other course at places 4-5 marks them white; a painted
// unavailability and a wish colour their cells whatever the mark.
TEST_F(GrilleCreation, ColoursAndOccupationMarks) {
  Relation(Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4), prof, Sem(3, 3));
  TGardeModeFiche creation(TypeModeFiche::Creation);
  TEditeurRubriques(Fiche(), GenreVersCategorie(uint8_t(G::Professeur))).AjouterRessourceFiche(nullptr, prof);
  CreerOccupation(Fiche().IndisposCours);
  CreerOccupation(Fiche().VoeuxCours);
  MarquerPlaceOccupation(Fiche().IndisposCours, 5);
  MarquerPlaceOccupation(Fiche().VoeuxCours, 8);
  Fiche().CalculerOccupations();
  const uint32_t gris = CouleurPeinteGrille, blanc = CouleurMarqueOccupee;
  EXPECT_EQ(CouleursCellule(Fiche(), 3), (TypeCouleursCellule{gris, gris}));
  EXPECT_EQ(CouleursCellule(Fiche(), 4), (TypeCouleursCellule{gris, blanc}));
  EXPECT_EQ(CouleursCellule(Fiche(), 5), (TypeCouleursCellule{CouleurPeinteIndispo, blanc}));
  EXPECT_EQ(CouleursCellule(Fiche(), 6), (TypeCouleursCellule{gris, gris}));
  EXPECT_EQ(CouleursCellule(Fiche(), 8), (TypeCouleursCellule{CouleurPeinteVoeu, gris}));
  // The teacher leaves: no mark any more.
  TEditeurRubriques(Fiche(), GenreVersCategorie(uint8_t(G::Professeur)))
      .RetirerRessourceFiche(Fiche().RubriqueDeLElement(prof, GenreVersCategorie(uint8_t(G::Professeur))));
  Fiche().CalculerOccupations();
  EXPECT_EQ(CouleursCellule(Fiche(), 4).Marque, gris);
}

TEST_F(GrilleCreation, BreaksBoxFollowsTheLunchBreakRule) {
  TNetBase* base = NetBaseApplication(0);
  TParametresDemiPension* p = ParametresDemiPensionDe(base);
  if (!p) {
    p = Nouveau<TParametresDemiPension>(base);
    base->DictionnaireParametres()->Ajouter(p);
  }
  TParametresDemiPension& dp = *p;
  struct Cas {
    bool active;
    TypeListeGenreRessource genres;
    bool visible;
  };
  const std::vector<Cas> cas = {
      {true, GenresDemiPensionParDefaut(), true},
      {false, GenresDemiPensionParDefaut(), false},
      {true, TypeListeGenreRessource{G::Classe}, false},
  };
  for (const Cas& c : cas) {
    dp.Activation = c.active;
    dp.GenresRessources = c.genres;
    EXPECT_EQ(PausesConcernees(), c.visible) << c.active;
  }
}

}  // namespace
}  // namespace vt::essai
