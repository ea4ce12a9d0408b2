// The teaching team over the students' services' base: the weeks a teacher
// counts (course, his link, the diploma's link), father courses, two
// diplomas, personalised subjects at each detail level, a folded diploma's
// parts; its texts and column widths.

#include "screens/resources/rules/EquipePedagogique.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/sheets/EquipePedagogique.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "tests/screens/resources/lists/AffichageListeClasse.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class EquipePedagogique : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    CreerMatiereParDefautSiAbsente();
    maths = Matiere("MATHS");
    info = Matiere("INFO");
    algebre = Matiere("ALGEBRE");
    bts = NouvelleClasse("BTS");
    dut = NouvelleClasse("DUT");
    durand = Creer(TypeGenreRessource::Professeur, "DURAND");
    martin = Creer(TypeGenreRessource::Professeur, "MARTIN");
    TTempsVT::InstallerContexte(&ouvres_, 45929, 45929 + 365, 0);
    CalculerGrille();
  }
  void TearDown() override {
    ViderInfosListes();
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    CalculerGrille();
    BaseEleves::TearDown();
  }
  uint32_t Matiere(const std::string& code) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(code);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  void Lier(uint32_t cours, uint32_t ressource, uint64_t semaines) {
    TypeRelationCoursXi r{};
    r.cours = cours;
    r.ressource = ressource;
    r.genre = TRessource::Genre(ressource);
    r.semaines = semaines;
    uint32_t l = 0;
    EXPECT_FALSE(Table("RELATIONCOURS")->CreerArticle(&r, l));
  }
  // A placed course of the subject (60 minutes a week) over `domaine`,
  // the diploma linked on `lienClasse`, the teacher on `lienProf`.
  uint32_t Cours(uint32_t classe, uint32_t matiere, uint64_t domaine, uint64_t lienClasse, uint32_t prof,
                 uint64_t lienProf, TypeParenteCours parente = TypeParenteCours::CoursSimple) {
    const uint32_t n = CoursPlace(classe, 0, domaine, lienClasse);
    TypeCoursXi x{};
    EXPECT_TRUE(XiLireDans(XiCours, n, &x));
    x.matiere = matiere;
    x.parente = uint8_t(parente);
    EXPECT_TRUE(XiModifierArticle(XiCours, n, &x));
    Lier(n, prof, lienProf);
    return n;
  }
  struct Vue {
    int32_t niveau;
    uint32_t professeur, matiere, perso;
    int64_t duree;
    bool operator==(const Vue&) const = default;
  };
  static std::vector<Vue> Extraits(const TEquipePedagogique& e) {
    std::vector<Vue> v;
    for (const TLigneEquipe& l : e.Lignes())
      if (l.extrait) v.push_back({l.niveau, l.professeur, l.matiere, l.matierePerso, l.duree});
    return v;
  }
  uint32_t maths = 0, info = 0, algebre = 0, bts = 0, dut = 0, durand = 0, martin = 0;
  TJoursOuvres ouvres_{TypeEnsembleJours((1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5))};
};

// Weeks 1-20 course, diploma on 1-10, teacher on 5-20: weeks 5 to 10 only.
// A father course never counts. Two diplomas make one team; a teacher's
// row sums his subjects. The weeks asked narrow it further.
TEST_F(EquipePedagogique, SemainesCommunesPeresEtDeuxDiplomes) {
  Cours(bts, maths, Semaines(1, 20), Semaines(1, 10), durand, Semaines(5, 20));
  Cours(bts, info, Semaines(1, 4), Semaines(1, 4), durand, Semaines(1, 4));
  Cours(bts, info, Semaines(1, 4), Semaines(1, 4), martin, Semaines(1, 4), TypeParenteCours::CoursPere);
  Cours(dut, info, Semaines(1, 2), Semaines(1, 2), martin, Semaines(1, 2));
  Cours(dut, maths, Semaines(1, 2), Semaines(1, 2), durand, Semaines(30, 31));  // no common week

  TEquipePedagogique e;
  e.DefinirNiveau(2);
  e.Calculer({bts, dut, bts}, {false, false, false}, Semaines(1, 52), false);
  const std::vector<Vue> attendu = {
      {1, durand, 0, 0, 600},     {2, durand, maths, 0, 360}, {2, durand, info, 0, 240},
      {1, martin, 0, 0, 120},     {2, martin, info, 0, 120},
  };
  // The subjects in their label order: INFO before MATHS.
  std::vector<Vue> trie = attendu;
  std::swap(trie[1], trie[2]);
  EXPECT_EQ(Extraits(e), trie);
  EXPECT_EQ(e.NombreExtraits(), 5u);

  // At level 1: one row per teacher with his total.
  e.DefinirNiveau(1);
  e.Calculer({bts, dut}, {false, false}, Semaines(7, 52), false);
  EXPECT_EQ(Extraits(e), (std::vector<Vue>{{1, durand, 0, 0, 240}}));
  EXPECT_EQ(e.NombreExtraits(), 1u);
  EXPECT_EQ(e.Lignes().size(), 2u);  // the subject row kept, not shown
  EXPECT_EQ(e.ProfesseursExtraits(), std::vector<uint32_t>{durand});

  EXPECT_EQ(CollecterIntervenantsRessource(dut, false, Semaines(1, 52)), std::vector<uint32_t>{martin});
  EXPECT_TRUE(CollecterIntervenantsRessource(dut, false, Semaines(3, 52)).empty());
}

// A personalised subject of the diploma gives a third level; a diploma
// with its parts takes in a TD's courses, a TD with its parts the
// diploma's.
TEST_F(EquipePedagogique, MatieresPersonnaliseesEtParties) {
  TypeRelationRessourceMatiereXi r{};
  r.Genre = TypeGenreRessource::Classe;
  r.Ressource = bts;
  r.Matiere = maths;
  r.MatierePerso = algebre;
  uint32_t n = 0;
  ASSERT_FALSE(Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&r, n));
  const uint32_t td = NouveauTD(bts, "TD1");
  Cours(bts, maths, Semaines(1, 2), Semaines(1, 2), durand, Semaines(1, 2));
  Cours(td, info, Semaines(1, 1), Semaines(1, 1), martin, Semaines(1, 1));

  TEquipePedagogique e;
  e.DefinirNiveau(3);
  e.AjouterRessource(bts, false, Semaines(1, 52), true);
  EXPECT_EQ(Extraits(e), (std::vector<Vue>{{1, durand, 0, 0, 120}, {2, durand, maths, 0, 120},
                                            {3, durand, maths, algebre, 120}}));
  e.Vider();
  e.AjouterRessource(bts, false, Semaines(1, 52), false);
  EXPECT_EQ(e.Lignes().size(), 2u);  // no personalised row without the flag

  e.Vider();
  e.DefinirNiveau(1);
  e.AjouterRessource(bts, true, Semaines(1, 52), true);
  EXPECT_EQ(e.ProfesseursExtraits(), (std::vector<uint32_t>{durand, martin}));
  e.Vider();
  e.AjouterRessource(td, true, Semaines(1, 52), true);
  EXPECT_EQ(e.ProfesseursExtraits(), (std::vector<uint32_t>{durand, martin}));
  e.Vider();
  e.AjouterRessource(td, false, Semaines(1, 52), true);
  EXPECT_EQ(e.ProfesseursExtraits(), std::vector<uint32_t>{martin});
  e.Vider();
  e.AjouterRessourceEtParties(bts, true, false, Semaines(1, 52), false);
  EXPECT_EQ(e.ProfesseursExtraits(), (std::vector<uint32_t>{durand, martin}));
  e.Vider();
  e.AjouterRessourceEtParties(bts, false, true, Semaines(1, 52), false);
  EXPECT_EQ(e.ProfesseursExtraits(), std::vector<uint32_t>{durand});
}

// "INTERVENANT" beside the diploma list, as the main window composes it:
// nothing selected shows the message; a diploma selected shows its team by
// subject, then by teacher after the level button's click.
TEST_F(EquipePedagogique, AffichageBesideTheDiplomaList) {
  ConstruireTableColonnes(false);
  Cours(bts, maths, Semaines(1, 3), Semaines(1, 3), durand, Semaines(1, 3));
  Cours(bts, info, Semaines(1, 2), Semaines(1, 2), martin, Semaines(1, 2));
  {
    TPositionXi position(XiRelationRessources);
    ASSERT_TRUE(ExisteRelationEntreRessources(bts, bts));
    XiRelationRessources->deplie = 1;
    XiModifier(XiRelationRessources);
  }
  InstallerListeClasse();
  InstallerEquipePedagogique();
  TAffichageListeClasse affichage("INTERVENANT", "TFicheAffEquipePedagogique", 1100, 420);
  ASSERT_NE(affichage.liste, nullptr);
  auto* fiche = affichage.Fiche<TFicheAffEquipePedagogique>();
  ASSERT_NE(fiche, nullptr);
  fiche->Actualiser(0);
  QApplication::processEvents();
  EXPECT_TRUE(fiche->LabelMessageAucuneSelection()->isVisible());
  EXPECT_FALSE(fiche->Liste()->isVisible());

  ASSERT_TRUE(affichage.SelectionnerDiplome(bts, false));
  fiche->Actualiser(0);
  QApplication::processEvents();
  ASSERT_FALSE(fiche->LabelMessageAucuneSelection()->isVisible());
  EXPECT_EQ(fiche->Liste()->NombreNiveaux(), 2);  // no personalised subject
  // Durand, MATHS, Martin, INFO.
  EXPECT_EQ(fiche->Equipe().NombreExtraits(), 4u);
  EXPECT_EQ(fiche->Liste()->Liste()->RowCount(), 1 + 4);
  ASSERT_NE(fiche->LigneAffichee(2), nullptr);
  EXPECT_EQ(fiche->LigneAffichee(2)->matiere, maths);
  EXPECT_EQ(fiche->LigneAffichee(5), nullptr);
  EXPECT_NE(fiche->Titre()->Caption().indexOf("BTS"), -1);
  vt::essai::GarderCapture(affichage.fenetre.grab(), "EquipePedagogique.png");

  fiche->Liste()->CliquerNiveau(1);  // the top button: by teacher
  QApplication::processEvents();
  EXPECT_EQ(fiche->Liste()->NiveauCourant(), 1);
  EXPECT_EQ(fiche->Equipe().NombreExtraits(), 2u);
  EXPECT_EQ(fiche->LigneAffichee(1)->duree, 180);
  EXPECT_EQ(fiche->LigneAffichee(2)->professeur, martin);
}

TEST(EquipePedagogiqueTextes, DureesEtLargeurs) {
  EXPECT_EQ(TexteDureeEquipe(0), "0h00");
  EXPECT_EQ(TexteDureeEquipe(65), "1h05");
  EXPECT_EQ(TexteDureeEquipe(6000), "100h00");
  struct Cas {
    int32_t largeur;
    bool duree;
    TLargeursEquipe l;
  };
  const Cas cas[] = {
      {16 + 470 + 5, true, {219, 199, 54}},   // u = 10, rest 5
      {16 + 470 + 5, false, {249, 224, 0}},
      {16 + 20, true, {0, 0, 19}},             // u = 0: never below 0
      {0, false, {0, 0, 0}},
  };
  for (const Cas& c : cas) {
    const TLargeursEquipe l = LargeursEquipe(c.largeur, 16, c.duree);
    EXPECT_EQ(l.nom, c.l.nom) << c.largeur;
    EXPECT_EQ(l.matiere, c.l.matiere) << c.largeur;
    EXPECT_EQ(l.duree, c.l.duree) << c.largeur;
  }
}

}  // namespace
}  // namespace vt::essai
