// The extraction marks of the resource and subject lists: the commands by
// Tag, room groups, the default subject and the subject criteria.

#include <gtest/gtest.h>

#include "screens/courses/extractionressources/ExtractionRessources.h"

namespace vt::essai {
namespace {

using Entree = TypeEntreeListeRessources;

std::vector<bool> Marques(const TypeListeRessourcesExtraction& l) {
  std::vector<bool> v;
  for (const Entree& e : l.entrees) v.push_back(e.marque);
  return v;
}

// Class 1 with its TD 5 and option 6, class 2.
TypeListeRessourcesExtraction Classes() {
  TypeListeRessourcesExtraction l;
  l.entrees = {{1, 0}, {1, 5}, {1, 6}, {2, 0}};
  for (Entree& e : l.entrees) e.marque = true;
  return l;
}

// Room group 10 of rooms 11 and 12, room 13 alone, the empty group 14.
TypeListeRessourcesExtraction Salles() {
  TypeListeRessourcesExtraction l;
  l.entrees = {{10, 0, true, 2}, {10, 11, true}, {10, 12, true}, {11, 0, true, 1, 10},
               {12, 0, true, 1, 10}, {13, 0, true}, {14, 0, true, 0}};
  return l;
}

TEST(ExtractionRessources, SelectionTagMarksExactlyTheSelectionAndItsMarkedComponents) {
  struct Cas {
    const char* nom;
    std::set<size_t> selection;
    bool groupes;
    std::vector<bool> attendu;
    std::set<size_t> selectionApres;
  };
  const Cas cas[] = {
      {"class 2 alone", {3}, false, {false, false, false, true}, {3}},
      // TD 5 was marked, option 6 was not: only TD 5 comes back.
      {"class 1 with its marked TD", {0}, false, {true, true, false, false}, {0, 1}},
      {"on the group list the components are marked, not selected", {0}, true, {true, true, false, false}, {0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeListeRessourcesExtraction l = Classes();
    l.entrees[2].marque = false;
    l.selection = c.selection;
    l.groupes = c.groupes;
    ExtraireRessourcesSelonCommande(l, TagExtraireSelection);
    EXPECT_EQ(Marques(l), c.attendu);
    EXPECT_EQ(l.selection, c.selectionApres);
  }
}

TEST(ExtractionRessources, RoomsFollowTheirGroupAndEmptyGroupsStayOut) {
  TypeListeRessourcesExtraction l = Salles();
  ExtraireRessourcesSelonCommande(l, TagToutExtraire);
  // The group marks its rooms' entries; room 13 alone; the empty group not.
  EXPECT_EQ(Marques(l), (std::vector<bool>{true, true, true, true, true, true, false}));

  // A group already marked is skipped: its room's own entry is never marked by the walk.
  l = Salles();
  l.entrees[0].marque = l.entrees[1].marque = l.entrees[2].marque = true;
  ExtraireRessourcesSelonCommande(l, TagToutExtraire);
  EXPECT_FALSE(l.entrees[3].marque);
  EXPECT_TRUE(l.entrees[5].marque);

  // Removing a room of the group takes out the group that contains it.
  l = Salles();
  for (Entree& e : l.entrees) e.marque = true;
  l.selection = {3};
  ExtraireRessourcesSelonCommande(l, TagEnleverSelection);
  EXPECT_FALSE(l.entrees[0].marque);
  EXPECT_FALSE(l.entrees[3].marque);
  EXPECT_TRUE(l.entrees[5].marque);
}

TEST(ExtractionRessources, PresentResources) {
  TypeListeRessourcesExtraction l = Classes();
  ExtraireRessourcesPresentes(l, {2});
  EXPECT_EQ(Marques(l), (std::vector<bool>{false, false, false, true}));
  // A present room group shows its rooms, though their own entries come
  // after it and they have no course of their own; a room present alone
  // shows without its group.
  l = Salles();
  ExtraireRessourcesPresentes(l, {10});
  EXPECT_EQ(Marques(l), (std::vector<bool>{true, true, true, true, true, false, false}));
  l = Salles();
  for (Entree& e : l.entrees) e.marque = true;
  ExtraireRessourcesPresentes(l, {12, 13});
  EXPECT_EQ(Marques(l), (std::vector<bool>{false, false, false, false, true, true, false}));
}

TEST(ExtractionMatieres, CriteriaOnSubFamiliesAndColours) {
  TypeMatiereExtraction sansFamille;
  TypeMatiereExtraction maths;
  maths.avecFamille = true;
  maths.sousFamilles = {1, 2};
  maths.couleur = 0xFF;
  TypeMatiereExtraction defaut;
  defaut.parDefaut = true;
  struct Cas {
    const char* nom;
    std::set<uint32_t> sousFamilles, couleurs;
    bool auMoinsUne;
    bool sansFamille, maths, defaut;
  };
  const Cas cas[] = {
      {"nothing chosen: everything matches", {}, {}, true, true, true, true},
      {"one of the sub-families", {2, 3}, {}, true, false, true, true},
      {"all the sub-families", {2, 3}, {}, false, false, false, true},
      {"a colour", {}, {0xFF00}, true, false, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeCriteresMatieres k;
    k.sousFamilles = c.sousFamilles;
    k.couleurs = c.couleurs;
    k.auMoinsUne = c.auMoinsUne;
    EXPECT_EQ(MatiereCorrespondAuxCriteres(sansFamille, k), c.sansFamille);
    EXPECT_EQ(MatiereCorrespondAuxCriteres(maths, k), c.maths);
    EXPECT_EQ(MatiereCorrespondAuxCriteres(defaut, k), c.defaut);
  }
}

TEST(ExtractionMatieres, ModesAndCommands) {
  // Marked and matching, marked and not, unmarked and matching.
  auto sujets = [] {
    std::vector<TypeMatiereExtraction> v(3);
    v[0].marque = v[1].marque = true;
    for (auto& m : v) m.avecFamille = true;
    v[0].sousFamilles = v[2].sousFamilles = {7};
    return v;
  };
  struct Cas {
    uint8_t mode;
    bool restriction;
    std::vector<bool> attendu;
  };
  const Cas cas[] = {{ModeExtraireRemplacer, false, {true, false, true}},
                     {ModeExtraireRemplacer, true, {true, false, false}},
                     {ModeExtraireAjouter, false, {true, true, true}},
                     {ModeExtraireEnlever, false, {false, true, false}}};
  for (const Cas& c : cas) {
    auto v = sujets();
    TypeCriteresMatieres k;
    k.sousFamilles = {7};
    k.mode = c.mode;
    k.restriction = c.restriction;
    ExtraireMatieresSelonCriteres(v, k);
    EXPECT_EQ((std::vector<bool>{v[0].marque, v[1].marque, v[2].marque}), c.attendu) << int(c.mode);
  }
  // The default subject stays extracted through the selection command.
  std::vector<TypeMatiereExtraction> v(3);
  v[0].parDefaut = true;
  std::set<size_t> selection{2};
  ExtraireMatieresSelonCommande(v, selection, TagExtraireSelection);
  EXPECT_EQ((std::vector<bool>{v[0].marque, v[1].marque, v[2].marque}), (std::vector<bool>{true, false, true}));
  ExtraireMatieresSelonCommande(v, selection, TagEnleverSelection);
  EXPECT_FALSE(v[2].marque);
  EXPECT_TRUE(selection.empty());
}

// The module and cursus lists' commands: no default entry is kept, unlike
// the subjects'.
TEST(ExtractionModulesEtCursus, CommandsByTag) {
  struct Cas {
    uint8_t tag;
    std::vector<bool> attendu;
    bool selectionVidee;
  };
  for (const Cas& c : std::vector<Cas>{{TagToutExtraire, {true, true, true, true}, false},
                                       {TagExtraireSelection, {false, true, false, true}, false},
                                       {TagEnleverSelection, {true, false, false, false}, true}}) {
    std::vector<bool> marques{true, false, false, true};
    std::set<size_t> selection{1, 3};
    ExtraireElementsSelonCommande(marques, selection, c.tag);
    EXPECT_EQ(marques, c.attendu) << int(c.tag);
    EXPECT_EQ(selection.empty(), c.selectionVidee) << int(c.tag);
  }
}

TEST(ExtractionMatieres, ColourSortKeys) {
  EXPECT_EQ(CleTriCouleur(0x808080), 160u * 256);
  EXPECT_EQ(CleTriCouleur(0x0000FF), 0u * 256 + 240);    // red
  EXPECT_EQ(CleTriCouleur(0x00FF00), 80u * 256 + 240);   // green
  EXPECT_EQ(CleTriCouleur(0xFF0000), 160u * 256 + 240);  // blue
}

}  // namespace
}  // namespace vt::essai
