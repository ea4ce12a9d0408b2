// The course creation from a cursus and the contributions by diploma on a
// real base: what the readers take from the curriculum tables and the
// personalisations, and the creation screen driven with the mouse.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/apports/SupApportMatiere.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/textes/TextesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/curriculum/creation/AffichageApportMatiere.h"
#include "screens/curriculum/creation/CreationCoursDuCursus.h"
#include "screens/curriculum/rules/ApportsDiplomes.h"
#include "screens/curriculum/rules/CreationCoursCursus.h"
#include "services/contrats/TypesCurriculum.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

void CapturerCreation(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

class CreationDepuisLeCursus : public ServicesCurriculum {
 protected:
  void SetUp() override {
    ServicesCurriculum::SetUp();
    c = NouveauCursus("Licence");
    m = NouveauModule("Analyse");
    uint32_t lien = 0;
    ASSERT_FALSE(cursus->AjouterModule(c, m, lien));
    surCursus = Apport(GA_ApportCursus, c, magistral);
    surModule = Apport(GA_ApportModule, m, groupes);
    diplome = DuCursus(TypeGenreRessource::Classe, "L1", c);
    td = DuCursus(TypeGenreRessource::TD, "L1A", c, diplome);
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t) {
      boites.push_back(texte);
      return BD_ReponseOK;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    ServicesCurriculum::TearDown();
  }
  uint32_t c = 0, m = 0, surCursus = 0, surModule = 0, diplome = 0, td = 0;
  std::vector<std::string> boites;
  TBoiteDeDialogue ancienne_;
};

TEST_F(CreationDepuisLeCursus, ContributionsReadForEachResource) {
  // The module's contributions first, then the cursus' own.
  const std::vector<TApportCreationCours> a = ApportsCreationCoursDeLaRessource(td);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].Apport, surModule);
  EXPECT_EQ(a[0].Module, m);
  EXPECT_EQ(a[1].Apport, surCursus);
  EXPECT_EQ(a[1].Module, 0u);
  EXPECT_FALSE(a[0].Personnalise);

  // A TD takes only the contributions it ticked, and only those of its kind.
  EXPECT_FALSE(LignesCreationCoursDeLaRessource(td).EstRemplie());
  uint32_t n = 0;
  ASSERT_FALSE(personnalisations->CreerOuModifierCoche(td, surModule, true, n));
  ASSERT_FALSE(personnalisations->CreerOuModifierCoche(td, surCursus, true, n));
  const TListeCreationCours l = LignesCreationCoursDeLaRessource(td);
  ASSERT_TRUE(l.EstRemplie());
  for (const TLigneCreationCours& x : l.Lignes()) EXPECT_EQ(x.NumeroTypologie, groupes);
  // The diploma takes the diploma's contribution.
  const TListeCreationCours d = LignesCreationCoursDeLaRessource(diplome);
  ASSERT_TRUE(d.EstRemplie());
  for (const TLigneCreationCours& x : d.Lignes()) EXPECT_EQ(x.NumeroTypologie, magistral);
}

TEST_F(CreationDepuisLeCursus, LeavesOfTheContributionsTree) {
  const std::vector<TLigneApportDiplome> f = FeuillesApportsDesRessources({diplome, td});
  ASSERT_EQ(f.size(), 4u);
  // The diploma: its cursus' contribution, then its module's, for TD only.
  EXPECT_EQ(f[0].Apport, surCursus);
  EXPECT_EQ(f[0].GenreProprietaire, ProprietaireCursus);
  EXPECT_FALSE(f[0].Incompatible);
  EXPECT_EQ(f[1].Apport, surModule);
  EXPECT_EQ(f[1].Module, m);
  EXPECT_TRUE(f[1].Incompatible);
  EXPECT_EQ(f[3].Ressource, td);
  EXPECT_FALSE(f[3].Incompatible);
  TReglagesApports r;
  r.Ordre = OrdreCumulApports(1, true);
  r.CompatiblesSeulement = true;
  const std::vector<TLigneApportDiplome> t = ConstruireTableApports(f, r, RangsApportsDesTables());
  // Two diplomas' groups, each totalling only what fits it.
  int32_t groupesDiplome = 0;
  for (const TLigneApportDiplome& x : t)
    if (x.Niveau == 0) {
      ++groupesDiplome;
      EXPECT_EQ(x.Duree, TCustomTime::CentiemesVersMinutes(10));
    }
  EXPECT_EQ(groupesDiplome, 2);
}

TEST_F(CreationDepuisLeCursus, ScreenOpensWithItsLinesAndRefusesWithoutWeeks) {
  TFicheListeCreationCoursDuCursus fiche(nullptr, diplome, LignesCreationCoursDeLaRessource(diplome));
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  ASSERT_EQ(fiche.Lignes().Nombre(), 2);
  // A click in the check column of the period line unchecks its heading too.
  TKvdStringList* l = fiche.Liste()->Liste();
  const int32_t periode = fiche.Lignes().Ligne(0).EstPeriode() ? 0 : 1;
  fiche.SelectionnerLignes({periode});
  const bool avant = fiche.Lignes().Ligne(periode).Coche;
  const QRect cellule = l->RectangleCellule(0, periode + l->FixedRows());
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
  EXPECT_NE(fiche.Lignes().Ligne(periode).Coche, avant);
  // Without weeks nothing is created and the planner is told why.
  boites.clear();
  QTest::mouseClick(fiche.BtnValider(), Qt::LeftButton);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], EcrLstCreationCoursDuCursusAucuneLigneCochee.Texte());
  EXPECT_TRUE(fiche.isVisible());
  CapturerCreation(fiche, "CreationCoursDuCursus.png");
}

TEST_F(CreationDepuisLeCursus, NoLineIsToldAndNothingOpens) {
  EXPECT_EQ(AfficherCreationCoursDuCursus(td, "x"), 2);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], TexteAucuneLigne(TypeGenreRessource::TD));
}

TEST_F(CreationDepuisLeCursus, DisplayFollowsTheDiplomasSelection) {
  TFicheAffichageApportMatiere affichage(nullptr);
  affichage.resize(700, 400);
  affichage.show();
  affichage.Actualiser(0);
  // Nothing selected: the message alone.
  EXPECT_TRUE(affichage.Message()->isVisible());
  EXPECT_FALSE(affichage.Liste()->isVisible());
  // The diploma's display link (its link to itself) selected: its
  // contributions, totalled.
  InfosListe(4).SelectionRetenue = {Lier(diplome, diplome)};
  affichage.Actualiser(0);
  EXPECT_FALSE(affichage.Message()->isVisible());
  ASSERT_EQ(affichage.Ressources(), std::vector<uint32_t>{diplome});
  ASSERT_FALSE(affichage.Montrees().empty());
  EXPECT_EQ(affichage.TexteCellule(0, "3").toStdString(), TCustomTime::MinutesVersTexte(TCustomTime::CentiemesVersMinutes(10) * 2));
  CapturerCreation(affichage, "AffichageApportMatiere.png");
  ViderInfosListes();
}

}  // namespace
}  // namespace vt::essai
