#include <gtest/gtest.h>

#include <map>

#include "database/xi/Xi.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {
namespace {

struct Module {
  std::string code, nom;
  int32_t duree;
  bool extrait;
  bool matiereCachee;
  std::string rubriques;
};

// Modules fed to the index through its ports, numbered from 1.
class IndexDesModules : public ::testing::Test {
 protected:
  std::map<uint32_t, Module> modules;
  uint8_t colonne = ColonneTriLibelle;
  bool filtrage = false;
  int selectionsDemandees = 0;

  void SetUp() override {
    TPortsIndexElements& p = PortsIndexElements();
    p.Elements = [this](TypeListeElements) {
      std::vector<TypeElementListe> v;
      for (const auto& [n, m] : modules) v.push_back({n, m.code, m.nom});
      return v;
    };
    p.Duree = [this](TypeListeElements, uint32_t e) { return modules.at(e).duree; };
    p.Extrait = [this](TypeListeElements, uint32_t e) { return modules.count(e) && modules.at(e).extrait; };
    p.Filtre = [this](TypeListeElements, uint32_t e) { return modules.at(e).matiereCachee; };
    p.FiltrageListes = [this] { return filtrage; };
    p.LibelleSousFamilles = [this](TypeListeElements, uint32_t e) { return modules.at(e).rubriques; };
    p.ColonneTri = [this](TypeListeElements) { return colonne; };
    p.SelectionnerExtraits = [this](TypeListeElements) { ++selectionsDemandees; };
  }
  void TearDown() override {
    LibererIndexModules();
    LibererIndexCursus();
    PortsIndexElements() = {};
  }
  std::vector<std::string> Noms(TypeListeElements l = TypeListeElements::Modules) {
    std::vector<std::string> v;
    const uint32_t n = XiNombre(IndexElements(l));
    for (uint32_t r = 1; r <= n; ++r) v.push_back(modules.at(ElementDeLaLigne(l, r)).nom);
    return v;
  }
};

TEST(CleDureeElement, SeptChiffresPuisTelleQuelle) {
  const std::pair<int64_t, const char*> cas[] = {{0, "0000000"},      {9, "0000009"},       {950, "0000950"},
                                                 {10000, "0010000"}, {9999999, "9999999"}, {10000000, "10000000"}};
  for (const auto& [duree, texte] : cas) EXPECT_EQ(CleDureeElement(duree), texte) << duree;
}

TEST_F(IndexDesModules, ClesParColonneEtDureesAuDelaDeSeptChiffres) {
  modules = {{1, {"M1", "Anglais", 950, true, false, "Langues"}},
             {2, {"M2", "Bureautique", 10000, true, false, ""}},
             {3, {"M3", "Chimie", 12000000, true, false, "Sciences"}},
             {4, {"M4", "Droit", 9999999, true, false, "Gestion"}}};
  colonne = ColonneTriDuree;
  RemplirIndexModules();
  // The key texts the lists are known by stay as they were.
  TypeIndexElement e{};
  XiLireRang(IndexElements(TypeListeElements::Modules), IndexElementsParCle, 1, &e);
  EXPECT_EQ(e.Cle.Texte(), "0000950 Anglais M1");
  XiLireRang(IndexElements(TypeListeElements::Modules), IndexElementsParCle, 2, &e);
  EXPECT_EQ(e.Cle.Texte(), "0010000 Bureautique M2");
  // 12,000,000 hundredths sorts after 9,999,999, not before it as its text would.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Anglais", "Bureautique", "Droit", "Chimie"}));
  EXPECT_EQ(TexteDureeIndex(TypeListeElements::Modules, 1, false), "0000950");
  EXPECT_EQ(TexteDureeIndex(TypeListeElements::Modules, 1, true), "9h30");

  colonne = ColonneTriFamille;
  RemplirIndexModules();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Droit", "Anglais", "Chimie", "Bureautique"}));
  XiLireRang(IndexElements(TypeListeElements::Modules), IndexElementsParCle, 4, &e);
  EXPECT_EQ(e.Cle.Texte(), std::string(31, 'z'));

  colonne = ColonneTriCode;
  modules[4].code = "A0";
  RemplirIndexModules();
  EXPECT_EQ(Noms().front(), "Droit");
  EXPECT_EQ(selectionsDemandees, 3);
}

TEST_F(IndexDesModules, FiltreExtractionEtSelectionGardee) {
  modules = {{1, {"", "Anglais", 100, true, true, ""}},
             {2, {"", "Biologie", 100, true, false, ""}},
             {3, {"", "Chimie", 100, false, false, ""}},
             {4, {"", "Droit", 100, true, false, ""}}};
  // Before any fill the module list selects nothing.
  EXPECT_TRUE(LignesDesElements(TypeListeElements::Modules, {1, 2}).empty());

  RemplirIndexModules();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Anglais", "Biologie", "Droit", "Chimie"}));
  filtrage = true;
  RemplirIndexModules();
  // A module of a hidden subject goes after every shown one, extracted or not.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Biologie", "Droit", "Chimie", "Anglais"}));

  // Unextracted and filtered modules stay unselected; the others are found
  // at their rows whatever the order they are asked in.
  EXPECT_EQ(LignesDesElements(TypeListeElements::Modules, {4, 3, 1, 2}), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(ElementsDesLignes(TypeListeElements::Modules, {2, 1, 9}), (std::vector<uint32_t>{4, 2}));

  // An extraction moves the element's record without a refill.
  modules[3].extrait = true;
  MarquerExtraitDansIndex(TypeListeElements::Modules, 3, true);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Biologie", "Chimie", "Droit", "Anglais"}));
  // A module extracted since the fill has no record: it is not selected,
  // and the seek past it does not select the next record's row instead.
  modules[5] = {"", "Economie", 100, true, false, ""};
  EXPECT_TRUE(LignesDesElements(TypeListeElements::Modules, {5}).empty());

  TQLSkinListe liste;
  liste.AjouterColonne("1", 80, "");
  liste.Liste()->SetKvdOptions(TKvdOptions{TKvdOption::AvecMultiSelec});
  liste.InitialiserNombreLignes(4, 0, 0);
  liste.AjouterSelection(4);
  SelectionnerElements(TypeListeElements::Modules, liste, {2, 4});
  EXPECT_EQ(LireSelectionElements(TypeListeElements::Modules, liste), (std::vector<uint32_t>{2, 4}));
}

TEST_F(IndexDesModules, LeCursusSeRemplitAvantDeSelectionner) {
  modules = {{7, {"", "Cursus B", 0, true, false, ""}}, {8, {"", "Cursus A", 0, true, false, ""}}};
  ASSERT_EQ(IndexElements(TypeListeElements::Cursus), nullptr);
  // Nothing to select: no index is made.
  EXPECT_TRUE(LignesDesElements(TypeListeElements::Cursus, {}).empty());
  EXPECT_TRUE(LignesDesElements(TypeListeElements::Cursus, {9}).empty());
  ASSERT_EQ(IndexElements(TypeListeElements::Cursus), nullptr);
  EXPECT_EQ(LignesDesElements(TypeListeElements::Cursus, {7}), (std::vector<uint32_t>{2}));
  EXPECT_NE(IndexElements(TypeListeElements::Cursus), nullptr);
}

TEST_F(IndexDesModules, ColonnesAppliqueesEtOrdreDeSaisie) {
  ConstruireTableColonnes(false);
  TQLSkinListe liste;
  for (const char* id : {"ColModuleCode", "ColModuleLibelle", "ColModuleDuree"}) liste.AjouterColonne(id, 50, "");
  const int32_t code = liste.IndiceColonne("ColModuleCode"), nom = liste.IndiceColonne("ColModuleLibelle");
  AppliquerColonnesElements(liste, false, 0);
  // The family column is not declared by this list: unavailable in the table.
  const auto famille = RechercherDefinitionColonne(2, "ColModuleFamille");
  ASSERT_TRUE(famille);
  EXPECT_EQ(famille->Indicateurs & ColonneDisponible, 0);
  const auto* l = liste.Liste();
  if (liste.EstColonneVisible("ColModuleCode")) {
    EXPECT_EQ(l->OrdreEdition(1), nom);
    EXPECT_EQ(l->OrdreEdition(2), code);
  }
  // Already applied: only the editing order follows the code's visibility.
  liste.SetColonneVisible("ColModuleCode", false);
  liste.SetLargeurColonneNommee("ColModuleDuree", 33);
  AppliquerColonnesElements(liste, true, 0);
  EXPECT_EQ(liste.LargeurColonneNommee("ColModuleDuree"), 33);
  EXPECT_EQ(l->OrdreEdition(2), code);
  DetruireTableColonnes();
}

}  // namespace
}  // namespace vt
