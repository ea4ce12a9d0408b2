// The rows a print covers: the entries and resources of a choice as the
// lists give them, the counts by list genre, and the relations restored
// after a list was sorted for printing, also when the walk fails.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/domain/relations/BaseRelations.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// Checks which rows a print covers, with three teachers in the relation table and ports that
// answer in place of the lists on screen. SetUp links each teacher to itself, and the number of
// that link record is the list entry from which TListeImp finds the resource. Sorting for a print
// writes to those records or to the shared sort state, so the tests compare both before and after.
// Ports and sort settings belong to the process: TearDown empties the print ports, and a test that
// changes a sort setting puts it back itself.
class ListesImpression : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) {
      const uint32_t r = Creer(G::Professeur, nom);
      Lier(r, r);
      // The check also makes the link the current record, which XiArticleCourant reads below;
      // without it the entry could be another record's number.
      EXPECT_TRUE(ExisteRelationEntreRessources(r, r));
      profs.push_back(r);
      entrees.push_back(XiArticleCourant(XiRelationRessources));
    }
    // PETIT before DUPONT, against the order of creation, so that a selection put back in list
    // order would show.
    PortsImpression().SelectionListe = [this](uint8_t) { return TCardinalDynArray{entrees[2], entrees[0]}; };
    // Mode 2 is the one an extraction asks for and gives MARTIN alone; another mode gives the
    // three entries. The genre is ignored.
    PortsImpression().EntreesListe = [this](uint8_t, int32_t mode) {
      return mode == 2 ? TCardinalDynArray{entrees[1]} : TCardinalDynArray(entrees.begin(), entrees.end());
    };
  }
  void TearDown() override {
    PortsImpression() = {};
    BaseRelations::TearDown();
  }
  std::vector<uint32_t> profs, entrees;
};

TEST_F(ListesImpression, EntriesAndResourcesOfEachChoice) {
  TCardinalDynArray liste;
  TListeImp::ListeRessources(uint8_t(G::Professeur), kChoixSelection, liste);
  EXPECT_EQ(liste, (TCardinalDynArray{profs[2], profs[0]})) << "in selection order";
  TListeImp::ListeRessources(uint8_t(G::Professeur), kChoixExtraction, liste);
  EXPECT_EQ(liste, TCardinalDynArray{profs[1]});
  TListeImp::ListeRelations(uint8_t(G::Professeur), kChoixTout, liste);
  EXPECT_EQ(liste.size(), 3u);
  // The port still hands over the three teachers here, so the empty result comes from
  // ListeRelations checking the genre behind each entry.
  TListeImp::ListeRelations(uint8_t(G::Salle), kChoixTout, liste);
  EXPECT_TRUE(liste.empty()) << "no teacher entry is a room's";

  TypeDecomptesChoix d;
  TListeImp::DecompterDonneesDuGenre(kListeProfesseurs, d);
  // The selection port gives two entries, and they land in the first of the four counts.
  EXPECT_EQ(d[kChoixSelection], CreerDecompte(2, 0, 0, 0));
  TListeImp::DecompterDonneesDuGenre(1, d);
  EXPECT_TRUE(RienAImprimer(d)) << "the subjects' list counts nothing here";
}

TEST_F(ListesImpression, RelationsRestoredAfterASortForPrintingEvenOnFailure) {
  TypeRelationRessourcesXi avant{};
  ASSERT_TRUE(XiLireDans(XiRelationRessources, entrees[0], &avant));
  // The callback acts when told that the sort is for printing. It then changes DUPONT's link as a
  // sort could, with a key 1000 higher and the row hidden, and the checks below compare the record
  // with avant.
  auto trier = [&](bool impression) {
    if (!impression) return;
    TypeRelationRessourcesXi r = avant;
    r.cleTri1 = avant.cleTri1 + 1000;
    r.visible = 0;
    ASSERT_TRUE(XiModifierArticle(XiRelationRessources, entrees[0], &r));
  };
  TCardinalDynArray liste;
  TListeImp::ListeRelationsTriee(uint8_t(G::Professeur), kChoixSelection, liste, trier);
  // DUPONT's row was hidden by the callback, yet both selected entries are listed: a selection is
  // not cut by the visible mark.
  EXPECT_EQ(liste.size(), 2u);
  TypeRelationRessourcesXi apres{};
  ASSERT_TRUE(XiLireDans(XiRelationRessources, entrees[0], &apres));
  EXPECT_EQ(apres.cleTri1, avant.cleTri1);
  EXPECT_EQ(apres.visible, avant.visible);

  // The port now throws inside the call. The exception must reach the caller, so putting the
  // records back may not swallow it.
  PortsImpression().SelectionListe = [](uint8_t) -> TCardinalDynArray { throw std::runtime_error("liste"); };
  EXPECT_THROW(TListeImp::ListeRelationsTriee(uint8_t(G::Professeur), kChoixSelection, liste, trier),
               std::runtime_error);
  ASSERT_TRUE(XiLireDans(XiRelationRessources, entrees[0], &apres));
  EXPECT_EQ(apres.cleTri1, avant.cleTri1) << "written back on the way out";
  EXPECT_EQ(apres.visible, avant.visible);
}

// The print's criterion set by the column editor leaves the list to be
// sorted again: the print follows it at once, the list keeps its own rows
// and its pending sort.
TEST_F(ListesImpression, ResourcesInThePrintsOrderTheListKeepingItsOwn) {
  // All the teachers shown, in the list's order, as the main window gives them.
  PortsImpression().EntreesListe = [](uint8_t, int32_t) {
    // Walks the relations rank by rank until no row is found. Unlike the fixed answer of SetUp,
    // the result follows the sort in force at the moment of the call.
    TCardinalDynArray v;
    for (uint32_t rang = 1; PositionnerRelationRessourcesAuRangMemeGenre(G::Professeur, 1, rang); ++rang)
      v.push_back(XiArticleCourant(XiRelationRessources));
    return v;
  };
  // Codes against the names' order: DUPONT, MARTIN, PETIT.
  for (auto [p, code] : {std::pair{0, "Z"}, {1, "B"}, {2, "A"}}) {
    // The record is read whole before the code is changed, so that its other fields are written
    // back as they were.
    TypeRessourceXi r{};
    ASSERT_TRUE(XiLireDans(XiRessource, profs[size_t(p)], &r));
    r.code.Definir(code);
    ASSERT_TRUE(XiModifierArticle(XiRessource, profs[size_t(p)], &r));
  }
  // etat refers to the list's live state while avant is a copy, which the last line of the test
  // assigns back.
  TypeEtatTri& etat = EtatTri(TypeListeTriee::Enseignants);
  const TypeEtatTri avant = etat;
  // The rows are really sorted by name, then the criterion is switched to the code with Demande
  // raised and no sort run. State and rows now disagree, which is the case under test.
  etat.Courant = uint8_t(NumeroColonne(SLC_Professeurs, "ColProfNom"));
  TrierListe(TypeListeTriee::Enseignants, 2, false, false);
  etat.Courant = uint8_t(NumeroColonne(SLC_Professeurs, "ColProfCode"));
  etat.Demande = true;
  int reselections = 0;
  PortsTriRessources().ReselectionnerListe = [&](TypeListeTriee) { ++reselections; };

  // The codes are A for PETIT, B for MARTIN and Z for DUPONT, hence 2, 1, 0 by code against 0, 1,
  // 2 by name.
  const TCardinalDynArray parNom{profs[0], profs[1], profs[2]}, parCode{profs[2], profs[1], profs[0]};
  const struct {
    uint8_t choix;
    TCardinalDynArray attendu;
  } cas[] = {{kChoixTout, parCode}, {kChoixSelection, {profs[2], profs[0]}}};
  for (const auto& c : cas) {
    TCardinalDynArray liste;
    TListeImp::ListeRessourcesTriee(uint8_t(G::Professeur), c.choix, liste);
    EXPECT_EQ(liste, c.attendu) << "choice " << int(c.choix) << ": the selection keeps its own order";
    // This read does no sorting, so it shows the order in which the print left the relations.
    TListeImp::ListeRessources(uint8_t(G::Professeur), kChoixTout, liste);
    EXPECT_EQ(liste, parNom) << "the list's rows are back";
    EXPECT_TRUE(etat.Demande) << "its own sort still to come";
    EXPECT_EQ(etat.Courant, NumeroColonne(SLC_Professeurs, "ColProfCode"));
  }
  // Two choices with two notifications each: 2 x 2 = 4.
  EXPECT_EQ(reselections, 4) << "after the sort, and once its rows are back";
  PortsTriRessources() = {};
  etat = avant;
}

// The print's two student keys, compared as the student list compares its
// rows (case and accents aside, empty values last); the list's own order is
// left alone.
TEST_F(ListesImpression, StudentsInThePrintsKeyOrder) {
  const std::map<uint32_t, std::tuple<std::string, std::string, std::string>> eleves{
      {1, {"martin", "Zoé", "z@x.fr"}}, {2, {"Dupont", "Marc", ""}}, {3, {"MARTIN", "Anne", "a@x.fr"}},
      {4, {"Émile", "Luc", "b@x.fr"}}, {5, {"dupont", "Léa", "c@x.fr"}}};
  PortsTriEleves().Texte = [&](std::string_view colonne, uint32_t e) -> std::optional<std::string> {
    const auto& [nom, prenom, email] = eleves.at(e);
    if (colonne == "ColEleveNom") return nom;
    if (colonne == "ColElevePrenom") return prenom;
    if (colonne == "ColEleveEmail") return email;
    return std::nullopt;
  };
  // For students the entries are the student numbers themselves, so no relation record is created.
  PortsImpression().SelectionListe = [](uint8_t) { return TCardinalDynArray{5, 1, 2}; };
  PortsImpression().EntreesListe = [](uint8_t, int32_t) { return TCardinalDynArray{1, 2, 3, 4, 5}; };
  const TypePreferencesTri avant = PreferencesTri();
  const auto numero = [](const char* c) { return uint8_t(NumeroColonne(SLC_Eleves, c)); };
  // By name, the two Duponts come first and their first names part them (5 Léa, 2 Marc), then
  // Émile (4), then the Martins (3 Anne, 1 Zoé). By e-mail the order is a, b, c, z, and student 2,
  // who has none, goes last.
  const struct {
    const char *cle1, *cle2;
    uint8_t choix;
    TCardinalDynArray attendu;
  } cas[] = {
      {"ColEleveNom", "ColElevePrenom", kChoixTout, {5, 2, 4, 3, 1}},
      {"ColElevePrenom", "ColEleveNom", kChoixTout, {3, 5, 4, 2, 1}},
      {"ColEleveEmail", "ColEleveNom", kChoixTout, {3, 4, 5, 1, 2}},
      {"ColEleveNom", "ColElevePrenom", kChoixSelection, {5, 2, 1}},
  };
  for (const auto& c : cas) {
    PreferencesTri().Eleves1 = numero(c.cle1);
    PreferencesTri().Eleves2 = numero(c.cle2);
    TCardinalDynArray liste;
    // A selection of students is put in key order, unlike the teachers' selection: 5, 1, 2 comes
    // out as 5, 2, 1.
    TListeImp::ListeElevesTriee(c.choix, liste);
    EXPECT_EQ(liste, c.attendu) << c.cle1 << ", " << c.cle2 << ", choice " << int(c.choix);
  }
  PreferencesTri() = avant;
  PortsTriEleves() = {};
}

}  // namespace
}  // namespace vt::essai
