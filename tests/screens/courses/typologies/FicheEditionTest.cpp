// The typology edition dialog over a fake table: the skinned list's rows
// under the titles, pencils and creation rows, the cells that open their
// pickers on a double click, a type created from the creation row, the row
// following a renamed typology, the pencils on the selection, the deletion
// key, and consultation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/courses/typologies/InstallationTypologies.h"
#include "screens/courses/typologies/ListesParametres.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "tests/screens/courses/colonnes/FrappeEnLigne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

struct Table {
  std::vector<TypeTypologieListee> typologies{
      {1, "Aucun", 0xC0C0C0, 2, TypeStructureTypologie::ST_Aucune, true},
      {2, "Cours", 0x0000FF, 2, TypeStructureTypologie::ST_Classe, true},
      {3, "TD", 0x00FF00, 2, TypeStructureTypologie::ST_Td, true},
      {4, "Atelier", 0xFF8000, 3, TypeStructureTypologie::ST_Td, false},
      {5, "Labo", 0x00A0A0, 4, TypeStructureTypologie::ST_Option, false}};
  bool consultation = false;
  int32_t dureeChoisie = 5;
  std::set<uint32_t> gardees;  // the service refuses to delete these
  int32_t marques = 0;         // the base marked modified
  std::vector<std::string> faits;

  void Installer() {
    TypePortTypologies p;
    p.Lister = [this] {
      auto v = typologies;
      std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nom < b.nom; });
      return v;
    };
    p.Consultation = [this] { return consultation; };
    p.Creer = [this](const std::string& nom, TypeStructureTypologie s) {
      for (auto& x : typologies)
        if (x.nom == nom) return false;
      typologies.push_back({uint32_t(typologies.size() + 10), nom, 0xFFFFFF, 2, s, false});
      return true;
    };
    p.ModifierNom = [this](uint32_t t, const std::string& nom) {
      for (auto& x : typologies)
        if (x.nom == nom) return false;
      for (auto& x : typologies)
        if (x.numero == t) x.nom = nom;
      return true;
    };
    p.ChoisirDuree = [this](int32_t& d) {
      d = dureeChoisie;
      return true;
    };
    p.ModifierDuree = [this](uint32_t t, int32_t d) {
      faits.push_back("duree " + std::to_string(t));
      for (auto& x : typologies)
        if (x.numero == t) x.duree = d;
      return true;
    };
    p.ChoisirCouleur = [this](uint32_t& c) {
      faits.push_back("couleur");
      c = 0x010203;
      return true;
    };
    p.ModifierCouleur = [this](uint32_t t, uint32_t c) {
      for (auto& x : typologies)
        if (x.numero == t) x.couleur = c;
      return true;
    };
    p.RaisonNonSupprimable = [this](uint32_t t) -> uint8_t {
      for (auto& x : typologies)
        if (x.numero == t) return x.predefinie ? 1 : 0;
      return 0;
    };
    p.Supprimer = [this](const std::vector<uint32_t>& v) {
      for (uint32_t t : v) faits.push_back("supprimer " + std::to_string(t));
      std::erase_if(typologies, [&](const auto& x) {
        return std::find(v.begin(), v.end(), x.numero) != v.end() && !gardees.count(x.numero);
      });
      return std::none_of(v.begin(), v.end(), [this](uint32_t t) { return gardees.count(t) > 0; });
    };
    p.SignalerModificationBase = [this] { ++marques; };
    p.ActualiserAffichageCourant = [this] { faits.push_back("actualiser"); };
    p.Informer = [this](const std::string& t, const std::string&) { faits.push_back("info " + t); };
    PortTypologies() = std::move(p);
  }
};

class FicheEdition : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerBoiteDeDialogue([this](const std::string& t, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t, uint8_t) {
      table.faits.push_back("question " + t);
      return BD_ReponseOui;
    });
  }
  void TearDown() override {
    PortTypologies() = {};
    InstallerBoiteDeDialogue({});
  }
  // The dialog shown, its list sized, as the planner sees it.
  void Montrer(TFicheEdition& fiche) {
    fiche.resize(fiche.sizeHint().expandedTo(QSize(380, 340)));
    fiche.show();
    QApplication::processEvents();
  }
  void DoubleClic(TFicheEdition& fiche, const char* colonne, int32_t ligne) {
    QTest::mouseDClick(fiche.ListeParametresDonnees()->Liste()->viewport(), Qt::LeftButton, {},
                       fiche.RectangleCellule(colonne, ligne).center());
  }
  Table table;
};

TEST_F(FicheEdition, RowsUnderTheTitlesPencilsAndCreationRows) {
  table.Installer();
  TFicheEdition fiche(1);
  Montrer(fiche);
  TKvdStringList* l = fiche.ListeParametresDonnees()->Liste();
  ASSERT_EQ(l->FixedRows(), 3);
  ASSERT_EQ(l->RowCount(), 3 + 5);
  EXPECT_TRUE(l->KvdOptions().Contient(TKvdOption::AvecMultiSelec));
  EXPECT_EQ(fiche.TypologieDeLigne(2), nullptr);
  EXPECT_EQ(fiche.TypologieDeLigne(3)->numero, 4u);  // Atelier
  EXPECT_EQ(fiche.LigneDeTypologie(5), 6);           // Labo after Aucun and Cours
  // The pencils stand in the second row, under their columns' titles, and
  // wait for a selection.
  for (auto [b, colonne] : {std::pair{fiche.BtnCrayonDuree(), TFicheEdition::ColonneDuree},
                            std::pair{fiche.BtnCrayonStructure(), TFicheEdition::ColonneStructure}}) {
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(fiche.RectangleCellule(colonne, 1).contains(b->geometry().center()));
  }
  fiche.ListeParametresDonnees()->CliquerLigne(3);
  EXPECT_TRUE(fiche.BtnCrayonDuree()->isEnabled());
  vt::essai::GarderCapture(fiche.grab(), "fiche_edition_typologies.png");
}

TEST_F(FicheEdition, DoubleClickedCellsOpenTheirPickers) {
  table.Installer();
  TFicheEdition fiche(1);
  Montrer(fiche);
  const int32_t atelier = fiche.LigneDeTypologie(4);
  DoubleClic(fiche, TFicheEdition::ColonneCouleur, atelier);
  EXPECT_EQ(table.faits, std::vector<std::string>{"couleur"});
  EXPECT_EQ(table.typologies[3].couleur, 0x010203u);
  // A duration changed shows the current list again.
  DoubleClic(fiche, TFicheEdition::ColonneDuree, atelier);
  EXPECT_EQ(table.faits, (std::vector<std::string>{"couleur", "duree 4", "actualiser"}));
  EXPECT_EQ(fiche.TypologieDeLigne(atelier)->duree, 5);
  // A predefined name is refused, and said, before any entry opens.
  table.faits.clear();
  DoubleClic(fiche, TFicheEdition::ColonneNom, fiche.LigneDeTypologie(3));
  EXPECT_EQ(table.faits, std::vector<std::string>{"info " + EcrEtatModifImpossibleDefaut.Texte()});
}

TEST_F(FicheEdition, CreationRowMakesTypesAndARenamedRowIsFollowed) {
  table.Installer();
  TFicheEdition fiche(1);
  Montrer(fiche);
  TKvdStringList* l = fiche.ListeParametresDonnees()->Liste();
  {
    // The walk goes on with another type until the entry is given up.
    Frappe frappe({"Visite", "Projet"}, true);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, fiche.RectangleCellule(TFicheEdition::ColonneNom, 2).center());
  }
  ASSERT_EQ(l->RowCount(), 3 + 7);
  EXPECT_EQ(fiche.TypologieDeLigne(l->RowCount() - 1)->nom, "Visite");

  // "Atelier" renamed "Zone" moves to the last row, and the selection with it.
  EXPECT_TRUE(fiche.ValiderNom(fiche.LigneDeTypologie(4), "Zone"));
  EXPECT_EQ(fiche.LigneDeTypologie(4), l->RowCount() - 1);
  EXPECT_EQ(fiche.TypologiesSelectionnees(), std::vector<uint32_t>{4});
  // A taken name is refused and said.
  EXPECT_FALSE(fiche.ValiderNom(fiche.LigneDeTypologie(4), "Labo"));
  EXPECT_EQ(table.faits.back(), "info " + Typologies_NomDejaDansLaListe.Texte());
}

TEST_F(FicheEdition, PencilGivesTheDurationToEverySelectedTypologyAndDeleteKeyDeletes) {
  table.Installer();
  TFicheEdition fiche(1);
  Montrer(fiche);
  TQLSkinListe* liste = fiche.ListeParametresDonnees();
  // Data rows count from 1: Atelier and Labo.
  liste->CliquerLignes({1, 4});
  ASSERT_EQ(fiche.TypologiesSelectionnees(), (std::vector<uint32_t>{4, 5}));
  QTest::mouseClick(fiche.BtnCrayonDuree(), Qt::LeftButton);
  EXPECT_EQ(table.faits, (std::vector<std::string>{"duree 4", "duree 5", "actualiser"}));
  EXPECT_EQ(fiche.TypologieDeLigne(fiche.LigneDeTypologie(5))->duree, 5);
  EXPECT_EQ(fiche.TypologiesSelectionnees(), (std::vector<uint32_t>{4, 5})) << "the selection stays";

  table.faits.clear();
  liste->Liste()->setFocus();
  QTest::keyClick(liste->Liste(), Qt::Key_Delete);
  ASSERT_EQ(table.faits.size(), 3u);
  EXPECT_EQ(table.faits[0].rfind("question ", 0), 0u);
  EXPECT_EQ(table.faits[1], "supprimer 4");
  EXPECT_EQ(liste->Liste()->RowCount(), 3 + 3);
  EXPECT_TRUE(fiche.TypologiesSelectionnees().empty());
  EXPECT_FALSE(fiche.BtnCrayonDuree()->isEnabled());
}

// The service keeps some of the typologies sent: the planner is told which,
// by the name the list shows, and the list shows what the table holds; the
// base is marked only when one went.
TEST_F(FicheEdition, DeleteKeyRefusedByTheServiceNamesWhatStayed) {
  struct Cas {
    const char* nom;
    std::set<uint32_t> gardees;
    std::string noms;
    int32_t lignes;
    bool modifiee;
  };
  const Cas cas[] = {{"Labo kept, Atelier went", {5}, "Labo", 3 + 4, true},
                     {"both kept", {4, 5}, "Atelier, Labo", 3 + 5, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    table = Table{};
    table.gardees = c.gardees;
    table.Installer();
    TFicheEdition fiche(1);
    Montrer(fiche);
    TQLSkinListe* liste = fiche.ListeParametresDonnees();
    liste->CliquerLignes({1, 4});  // Atelier and Labo
    ASSERT_EQ(fiche.TypologiesSelectionnees(), (std::vector<uint32_t>{4, 5}));
    liste->Liste()->setFocus();
    QTest::keyClick(liste->Liste(), Qt::Key_Delete);
    const std::string refus = "question " + Suppression_Impossible.Texte() + " \r\n" + c.noms;
    EXPECT_NE(std::find(table.faits.begin(), table.faits.end(), refus), table.faits.end());
    EXPECT_EQ(table.marques > 0, c.modifiee);
    EXPECT_EQ(liste->Liste()->RowCount(), c.lignes);
  }
}

TEST_F(FicheEdition, ConsultationShowsWithoutCreationRowAndChangesNothing) {
  table.consultation = true;
  table.Installer();
  TFicheEdition fiche(1);
  Montrer(fiche);
  TKvdStringList* l = fiche.ListeParametresDonnees()->Liste();
  EXPECT_EQ(l->FixedRows(), 2);
  EXPECT_EQ(l->RowCount(), 2 + 5);
  EXPECT_FALSE(l->KvdOptions().Contient(TKvdOption::AvecModification));
  EXPECT_EQ(fiche.TypologieDeLigne(2)->numero, 4u);
  EXPECT_TRUE(fiche.BtnCrayonDuree()->isHidden());
  DoubleClic(fiche, TFicheEdition::ColonneCouleur, 2);
  DoubleClic(fiche, TFicheEdition::ColonneDuree, 2);
  fiche.ListeParametresDonnees()->CliquerLigne(1);
  fiche.BtnCrayonDureeClick();
  EXPECT_FALSE(fiche.SupprimerSelection());
  EXPECT_FALSE(fiche.ValiderNom(2, "Zone"));
  EXPECT_TRUE(table.faits.empty());
}

TEST(FicheEditionInstallation, TheNewButtonKeepsTheOtherKindsEditors) {
  PortsDialogues().Nouveau = [](uint8_t genre) { return genre == 5 ? 42 : -1; };
  InstallerTypologies();
  EXPECT_EQ(PortsDialogues().Nouveau(5), 42);
  EXPECT_EQ(PortsDialogues().Nouveau(6), -1);
  // Civilities open their list's dialog, which answers its row count; a
  // list nobody gave (weightings here) stays with the other editors.
  PortListeParametres(ModeCivilites).Lister = [] {
    return std::vector<TypeParametreListe>{{1, "M.", true}, {2, "Mme", true}};
  };
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  EXPECT_EQ(PortsDialogues().Nouveau(3), 2);
  PortListeParametres(ModePonderations) = {};
  EXPECT_EQ(PortsDialogues().Nouveau(2), -1);
  PortsDialogues().Nouveau = {};
  PortTypologies() = {};
  for (uint8_t m : {ModeCivilites, ModeGenresEtablissement}) PortListeParametres(m) = {};
}

}  // namespace
}  // namespace vt::essai
