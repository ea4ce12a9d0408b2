// The typology edition dialog over a fake table: the rows it shows, the
// cells that open their pickers, the row following a renamed typology, the
// pencil buttons on the selection, and consultation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/courses/typologies/InstallationTypologies.h"
#include "screens/courses/typologies/ListesParametres.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/TextesSelection.h"
#include "ui/toolkit/skin/SkinBouton.h"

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
  std::vector<std::string> faits;

  void Installer() {
    TypePortTypologies p;
    p.Lister = [this] {
      auto v = typologies;
      std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nom < b.nom; });
      return v;
    };
    p.Consultation = [this] { return consultation; };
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
    p.Informer = [this](const std::string& t, const std::string&) { faits.push_back("info " + t); };
    PortTypologies() = std::move(p);
  }
};

class FicheEdition : public ::testing::Test {
 protected:
  void TearDown() override { PortTypologies() = {}; }
  Table table;
};

QString Cellule(const TFicheEdition& f, int ligne, int colonne) {
  const QTableWidgetItem* i = f.ListeParametresDonnees()->item(ligne, colonne);
  return i ? i->text() : QString();
}

TEST_F(FicheEdition, RowsAfterTheCreationRowInNameOrder) {
  table.Installer();
  TFicheEdition fiche(1);
  QTableWidget* liste = fiche.ListeParametresDonnees();
  ASSERT_EQ(liste->rowCount(), 6);
  EXPECT_EQ(Cellule(fiche, 0, TFicheEdition::ColonneNom), QString::fromStdString(SupConstNouveau1.Texte()));
  EXPECT_EQ(fiche.TypologieDeLigne(0), nullptr);
  EXPECT_EQ(fiche.TypologieDeLigne(1)->numero, 4u);  // Atelier
  EXPECT_EQ(fiche.LigneDeTypologie(5), 4);           // Labo after Cours
  // Predefined names translated; durations as hours, never places.
  EXPECT_EQ(Cellule(fiche, 5, TFicheEdition::ColonneNom).toStdString(),
            LibelleTypologieNom("TD", true, false));
  EXPECT_EQ(Cellule(fiche, 4, TFicheEdition::ColonneDuree).toStdString(), TexteDureeTypologie(4));
  EXPECT_EQ(Cellule(fiche, 4, TFicheEdition::ColonneStructure).toStdString(),
            TexteStructureTypologie(TypeStructureTypologie::ST_Option));
  EXPECT_FALSE(fiche.BtnCrayonDuree()->isHidden());
  fiche.resize(fiche.sizeHint().expandedTo(QSize(380, 300)));
  liste->selectRow(4);
  fiche.grab().save("/tmp/fiche_edition_typologies.png");
}

TEST_F(FicheEdition, CellsOpenTheirPickersAndTheRowFollowsARename) {
  table.Installer();
  TFicheEdition fiche(1);
  fiche.CelluleCliquee(1, TFicheEdition::ColonneCouleur);
  EXPECT_EQ(table.faits, std::vector<std::string>{"couleur"});
  EXPECT_EQ(table.typologies[3].couleur, 0x010203u);
  fiche.CelluleCliquee(1, TFicheEdition::ColonneDuree);
  EXPECT_EQ(Cellule(fiche, 1, TFicheEdition::ColonneDuree).toStdString(), TexteDureeTypologie(5));

  // "Atelier" renamed "Zone" moves to the last row, and the selection with it.
  EXPECT_TRUE(fiche.ValiderNom(1, "Zone"));
  EXPECT_EQ(fiche.LigneDeTypologie(4), 5);
  EXPECT_EQ(fiche.TypologiesSelectionnees(), std::vector<uint32_t>{4});
  // A taken name is refused and said.
  EXPECT_FALSE(fiche.ValiderNom(5, "Labo"));
  EXPECT_EQ(table.faits.back(), "info " + Typologies_NomDejaDansLaListe.Texte());
}

TEST_F(FicheEdition, PencilGivesTheDurationToEverySelectedTypology) {
  table.Installer();
  TFicheEdition fiche(1);
  QTableWidget* liste = fiche.ListeParametresDonnees();
  liste->clearSelection();
  liste->setSelectionMode(QAbstractItemView::MultiSelection);
  liste->selectRow(0);  // the creation row is no typology
  liste->selectRow(1);
  liste->selectRow(4);
  fiche.BtnCrayonDureeClick();
  EXPECT_EQ(table.faits, (std::vector<std::string>{"duree 4", "duree 5"}));
  EXPECT_EQ(Cellule(fiche, 4, TFicheEdition::ColonneDuree).toStdString(), TexteDureeTypologie(5));
}

TEST_F(FicheEdition, ConsultationShowsWithoutCreationRowAndChangesNothing) {
  table.consultation = true;
  table.Installer();
  TFicheEdition fiche(1);
  EXPECT_EQ(fiche.ListeParametresDonnees()->rowCount(), 5);
  EXPECT_EQ(fiche.TypologieDeLigne(0)->numero, 4u);
  EXPECT_TRUE(fiche.BtnCrayonDuree()->isHidden());
  fiche.CelluleCliquee(0, TFicheEdition::ColonneCouleur);
  fiche.CelluleCliquee(0, TFicheEdition::ColonneDuree);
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
