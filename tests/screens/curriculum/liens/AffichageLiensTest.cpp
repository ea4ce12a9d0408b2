// The links between diplomas and parts over the students' services' base:
// the rights by pair kind, a click switching an optional link and leaving a
// mandatory one, the refusals told; the display beside the diploma list for
// a selected TD; the link entry with all rows and with the selected ones;
// both rules switched and refused.

#include "screens/curriculum/liens/AffichageLiens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/parametres/ParametresConfiguration.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "screens/curriculum/liens/ReglesLiens.h"
#include "screens/selection/FicheSelection.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/rules/Diplomes.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/screens/resources/lists/AffichageListeClasse.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using F = TFicheAffichageLiens;

TEST(ReglesLiens, DroitsSelonLesGenres) {
  struct Cas {
    G a, b;
    bool diplomes, td, accorde;
  };
  const Cas cas[] = {
      {G::TD, G::Option, false, true, true},     {G::TD, G::Option, true, false, false},
      {G::Classe, G::TD, true, false, false},    {G::Classe, G::TD, false, true, false},
      {G::Classe, G::Classe, true, false, true}, {G::Classe, G::Option, true, true, true},
  };
  for (const Cas& x : cas) EXPECT_EQ(DroitSurLien(x.a, x.b, x.diplomes, x.td), x.accorde);
}

class AffichageLiens : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ConstruireTableColonnes(false);
    bts = NouvelleClasse("BTS");
    dut = NouvelleClasse("DUT");
    g1 = NouveauTD(bts, "G1");
    g2 = NouveauTD(bts, "G2");
    latin = NouvelleOption(bts, "Latin");
    d1 = NouveauTD(dut, "D1");
    for (uint32_t d : {bts, dut}) {
      TPositionXi position(XiRelationRessources);
      if (ExisteRelationEntreRessources(d, d)) {
        XiRelationRessources->deplie = 1;
        XiModifier(XiRelationRessources);
      }
    }
    InstallerListeClasse();
    InstallerAffichageLiens();
  }
  void TearDown() override {
    affichage.reset();
    ViderInfosListes();
    DetruireTableColonnes();
    BaseEleves::TearDown();
  }
  F* Ouvrir(uint32_t ressource) {
    DefinirComposantesDiplomes(true);
    affichage = std::make_unique<TAffichageListeClasse>("LIENS", "TFicheAffichageLiens", 1200, 520);
    F* f = affichage->Fiche<F>();
    EXPECT_NE(f, nullptr);
    EXPECT_TRUE(affichage->SelectionnerDiplome(ressource, false));
    // The rows are looked up once the display is filled for the selection.
    f->Actualiser(0);
    QApplication::processEvents();
    return f;
  }
  // A mandatory link, as the students rule makes them.
  void LienObligatoire(uint32_t a, uint32_t b) {
    TypeLiensPartieXi l{};
    l.ressource1 = a;
    l.ressource2 = b;
    l.obligatoire = 1;
    uint32_t n = 0;
    ASSERT_FALSE(Table("LIENSPARTIE")->CreerArticle(&l, n));
  }
  static size_t LigneDe(F* f, F::TListe l, uint32_t autre) {
    for (size_t i = 0; i < f->NombreLignes(l); ++i)
      if (f->AutreDeLaLigne(l, i) == autre) return i;
    ADD_FAILURE() << autre;
    return 0;
  }

  std::unique_ptr<TAffichageListeClasse> affichage;
  uint32_t bts = 0, dut = 0, g1 = 0, g2 = 0, latin = 0, d1 = 0;
};

TEST_F(AffichageLiens, BasculeSelonLeLien) {
  EXPECT_FALSE(Lien(g1, g2));
  EXPECT_TRUE(BasculerLien(g1, g2));  // none: made, optional
  bool obligatoire = true;
  EXPECT_TRUE(Lien(g2, g1, &obligatoire));
  EXPECT_FALSE(obligatoire);
  EXPECT_TRUE(BasculerLien(g2, g1));  // asked in the other order: removed
  EXPECT_FALSE(Lien(g1, g2));
  LienObligatoire(g1, latin);
  EXPECT_FALSE(BasculerLien(g1, latin));  // mandatory: stays, silently
  EXPECT_TRUE(Lien(g1, latin));
  EXPECT_TRUE(boites.empty());
  // A diploma and its own part cannot be linked: told why.
  EXPECT_FALSE(BasculerLien(bts, g1));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, EcrAffLiensLienImpossible.Texte());
  EXPECT_EQ(boites[0].texte, SupConstLien_impossible_ressources_appartiennent.Texte());
}

TEST_F(AffichageLiens, UnTDSelectionneBesideTheList) {
  F* f = Ouvrir(g1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Reference(), g1);
  EXPECT_FALSE(f->DiplomeSelectionne());
  EXPECT_FALSE(f->Message()->isVisible());
  ASSERT_NE(f->BtnParam(), nullptr) << "the band's configuration button";
  EXPECT_EQ(f->BtnParam()->toolTip().toStdString(), EcrParamLiensParametresDesLiens.Texte());
  // The other parts of BTS, never BTS itself nor g1.
  ASSERT_EQ(f->NombreLignes(F::LLiens), 2u);
  const size_t ligne = LigneDe(f, F::LLiens, g2);
  LigneDe(f, F::LLiens, latin);
  f->Basculer(F::LLiens, ligne);
  EXPECT_TRUE(Lien(g1, g2));
  EXPECT_EQ(CelluleLien(g1, g2, true, false).Indicateur, TIndicateurLien::Lien);
  // A link removed since the rows were built is drawn empty.
  ASSERT_TRUE(SupprimerLienRessources(g1, g2, false));
  EXPECT_TRUE(CelluleLien(g1, g2, true, false).Vide);
  EXPECT_TRUE(BulleLien(g1, g2, true, false).empty());
  vt::essai::GarderCapture(affichage->fenetre.grab(), "AffichageLiens.png");

  // The entry: without a selected row only the all-rows choices.
  f->Liste(F::LLiens)->ViderSelection();
  {
    TFicheSaisieLien saisie(f, F::LLiens);
    EXPECT_TRUE(saisie.MettreTous()->isChecked());
    vt::essai::GarderCapture(saisie.grab(), "SaisieLien.png");
    EXPECT_FALSE(saisie.MettreSelection()->isEnabled());
    saisie.Valider();
  }
  EXPECT_TRUE(Lien(g1, g2));
  EXPECT_TRUE(Lien(g1, latin));
  // The link with Latin made mandatory; removing all keeps it.
  ASSERT_TRUE(SupprimerLienRessources(g1, latin, false));
  LienObligatoire(g1, latin);
  f->Actualiser(0);
  f->Liste(F::LLiens)->AjouterSelection(uint32_t(LigneDe(f, F::LLiens, g2) + 1));
  {
    TFicheSaisieLien saisie(f, F::LLiens);
    EXPECT_TRUE(saisie.EnleverSelection()->isEnabled());
    saisie.EnleverTous()->SetChecked(true);
    saisie.Valider();
  }
  EXPECT_FALSE(Lien(g1, g2));
  EXPECT_TRUE(Lien(g1, latin));
}

TEST_F(AffichageLiens, RienOuUnDiplomeSansGestionParEleves) {
  ParametresConfigurationDe(base_.get())->ModifierGestionParEleves(false);
  F* f = Ouvrir(bts);
  EXPECT_TRUE(f->DiplomeSelectionne());
  EXPECT_TRUE(f->Message()->isVisible());
  EXPECT_EQ(f->Message()->text().toStdString(), EcrAffLiensAucuneSelectionSansDiplome.Texte());
  EXPECT_FALSE(f->Liste(F::LLiens)->isVisible());
  EXPECT_EQ(f->BtnParam(), nullptr) << "the band's configuration button serves student management only";
}

// The diploma's rule switched on and off; the base's rule, whose setting
// cannot be changed here, stays as stored and its buttons say so.
TEST_F(AffichageLiens, ReglesDesLiens) {
  ParametresConfigurationDe(base_.get())->ModifierGestionParEleves(true);
  TFicheParamLiens fiche(nullptr, bts);
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(bts, r));
  const bool avant = r.groupe.liensSelonEleves != 0;
  EXPECT_TRUE(fiche.SelonEleves(avant)->isChecked());
  fiche.ChoisirRegleDiplome(!avant);
  ASSERT_TRUE(TRessource::Lire(bts, r));
  EXPECT_EQ(r.groupe.liensSelonEleves != 0, !avant);
  EXPECT_TRUE(fiche.SelonEleves(!avant)->isChecked());
  vt::essai::GarderCapture(fiche.grab(), "ParametresLiens.png");
  // The picture at the start of a choice's caption chooses as its button.
  ASSERT_NE(fiche.Image(avant ? 1 : 2), nullptr);
  QTest::mouseClick(fiche.Image(avant ? 1 : 2), Qt::LeftButton);
  ASSERT_TRUE(TRessource::Lire(bts, r));
  EXPECT_EQ(r.groupe.liensSelonEleves != 0, avant);
  EXPECT_TRUE(fiche.SelonEleves(avant)->isChecked());

  const bool base = ParametresConfigurationDe(base_.get())->LienSelonAutresClasses();
  fiche.ChoisirRegleBase(!base);
  const bool apres = ParametresConfigurationDe(base_.get())->LienSelonAutresClasses();
  EXPECT_TRUE(fiche.SelonAutresClasses(apres)->isChecked());
}

}  // namespace
}  // namespace vt::essai
