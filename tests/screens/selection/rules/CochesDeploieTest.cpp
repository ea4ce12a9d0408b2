#include "screens/selection/rules/CochesDeploie.h"
#include "screens/selection/rules/LignesACocher.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Diploma 10 (group 1) with TD 11 and 12 and option 13; diploma 20 (group 2)
// with one TD 21; three edited students of whom two are in TD 11 and all
// three in diploma 10.
TLignesCochesDeploie Fixture() {
  TLignesCochesDeploie l;
  l.NombreObjets = 3;
  l.AjouterLigne(10, 0, 1, 0, 0, false, 30, "BTS SIO");
  l.AjouterLigne(10, 11, 1, 1, 1, false, 15, "TD A");
  l.AjouterLigne(10, 12, 1, 1, 2, false, 15, "TD B");
  l.AjouterLigne(10, 13, 1, 0, 3, true, 8, "Option");
  l.AjouterLigne(20, 0, 2, 0, 0, false, 12, "Anglais renforce");
  l.AjouterLigne(20, 21, 2, 1, 1, false, 12, "TD C");
  for (int eleve = 0; eleve < 3; ++eleve) l.AjouterLigne(10, 0, 1, 0, 0, false, 30, "BTS SIO");
  for (int eleve = 0; eleve < 2; ++eleve) l.AjouterLigne(10, 11, 1, 1, 1, false, 15, "TD A");
  return l;
}

TLigneCocheDeploie& Ligne(TLignesCochesDeploie& l, uint32_t diplome, uint32_t partie) {
  for (auto& x : l.Lignes())
    if (x.Diplome == diplome && x.Partie == partie) return x;
  throw 0;
}

TEST(CochesDeploie, CochesSurPlusieursObjets) {
  for (uint32_t objets : {2u, 3u}) {
    TLignesCochesDeploie l = Fixture();
    l.NombreObjets = objets;
    // Re-count with that many objects: the same assignments.
    for (auto& x : l.Lignes()) x.Compteur = 0, x.Coche = x.Partiel = false;
    for (int e = 0; e < 2; ++e) l.AjouterLigne(10, 11, 1, 1, 1, false, 15, "TD A");
    EXPECT_EQ(Ligne(l, 10, 11).Coche, objets == 2) << objets;
    EXPECT_EQ(Ligne(l, 10, 11).Partiel, objets == 3) << objets;
  }
  TLignesCochesDeploie l = Fixture();
  EXPECT_TRUE(Ligne(l, 10, 0).Coche);
  EXPECT_TRUE(Ligne(l, 10, 11).Partiel);
  EXPECT_FALSE(Ligne(l, 10, 12).Coche || Ligne(l, 10, 12).Partiel);
  // Grey empties, then a click ticks it green.
  l.BasculerCoche(Ligne(l, 10, 11), true);
  EXPECT_FALSE(Ligne(l, 10, 11).Coche || Ligne(l, 10, 11).Partiel);
  l.BasculerCoche(Ligne(l, 10, 11), true);
  EXPECT_TRUE(Ligne(l, 10, 11).Coche);
  EXPECT_TRUE(Ligne(l, 10, 11).Modifie);
  // Unticking the diploma empties its parts.
  l.BasculerCoche(Ligne(l, 10, 0), true);
  EXPECT_FALSE(Ligne(l, 10, 11).Coche);
  EXPECT_FALSE(Ligne(l, 10, 0).Coche);
}

TEST(CochesDeploie, PliageTriEtFiltre) {
  TLignesCochesDeploie l = Fixture();
  l.Trier(TriAffectation);
  EXPECT_EQ(l.NombreLignes(), 2);  // diplomas only
  l.DeplierGroupesCoches();       // TD A is grey: its group unfolds
  auto a = l.LignesAffichees();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0]->Diplome, 10u);  // assigned first
  EXPECT_EQ(a[1]->Partie, 11u);
  EXPECT_EQ(a[3]->Partie, 13u);  // the option after the partitions' parts
  EXPECT_EQ(a[4]->Diplome, 20u);
  EXPECT_TRUE(l.AvecPlus(Ligne(l, 10, 0)));
  EXPECT_FALSE(l.AvecPlus(Ligne(l, 20, 0)));  // a single part shows no "+"
  l.BasculerParties(Ligne(l, 20, 0));          // still unfolds by its name
  EXPECT_EQ(l.NombreLignes(), 6);
  l.Trier(TriNom);
  EXPECT_EQ(l.LignesAffichees()[0]->Diplome, 20u);
  l.Trier(TriEffectif);
  EXPECT_EQ(l.LignesAffichees()[0]->Diplome, 20u);  // 12 before 30
  l.Filtrer(true, [](uint32_t d) { return d == 10; });
  EXPECT_EQ(l.NombreLignes(), 4);
  EXPECT_EQ(l.Lignes().size(), 6u);  // still in the store
}

// Family 5 holds sub-families 1 "Tertiaire" and 2 "Langues"; diploma 10 is
// in 2, diploma 20 outside the family; sub-family 3 belongs to another family.
TEST(CochesDeploie, TriParFamilleAvecSesRubriques) {
  TLignesCochesDeploie l = Fixture();
  l.AjouterRubrique(1, "Tertiaire");
  l.AjouterRubrique(2, "Langues");
  l.AjouterRubrique(3, "Autre famille");
  l.AjouterRubrique(0, "");
  TFamillesCoches familles;
  familles.SousFamilleDuDiplome = [](uint32_t d, int32_t f) { return f == 5 && d == 10 ? 2u : 0u; };
  familles.DansLaFamille = [](int32_t sf, int32_t f) { return f == 5 && (sf == 1 || sf == 2); };
  l.Trier(5, familles);
  std::vector<std::string> vus;
  for (const auto* x : l.LignesAffichees())
    vus.push_back(x->EstRubrique() ? "[" + x->Nom + "]" : x->Nom);
  // The header of the diplomas without sub-family first (empty key), each
  // header above its diplomas, a header of another family hidden.
  EXPECT_EQ(vus, (std::vector<std::string>{"[]", "Anglais renforce", "[Langues]", "BTS SIO", "[Tertiaire]"}));
  // A click on a header folds its diplomas, a second one shows them again.
  TLigneCocheDeploie& langues = l.Lignes()[7];
  l.BasculerRubrique(langues);
  EXPECT_EQ(l.NombreLignes(), 4);
  l.BasculerRubrique(langues);
  EXPECT_EQ(l.NombreLignes(), 5);
  // Back to a plain order: every header hides.
  l.Trier(TriNom, familles);
  for (const auto* x : l.LignesAffichees()) EXPECT_FALSE(x->EstRubrique());
  // Every diploma in the family: the header of number 0 stays hidden.
  familles.SousFamilleDuDiplome = [](uint32_t d, int32_t) { return d == 10 ? 2u : 1u; };
  l.Trier(5, familles);
  EXPECT_NE(l.LignesAffichees()[0]->SousFamille, 0);
}

TEST(CochesDeploie, InitialesAscii) {
  struct Cas {
    std::string texte;
    char initiale;
  };
  const Cas cas[] = {{"anglais", 'A'}, {"\xC9tude", 'E'}, {"\xE9t\xE9", 'E'}, {"\xC7", 'C'},
                     {"\x8Ao", 'S'},   {"9e", '9'},       {"", 0},            {"\xD7", 'X'}};
  for (const auto& c : cas) EXPECT_EQ(InitialeAscii(c.texte), c.initiale) << c.texte;
}

// Subjects: "Économie" (code "ECO"), "anglais" ("ANG"), "Éthique" (no code),
// "Biologie" ("BIO", not extracted); family 4 puts the first two in "Tronc".
std::vector<std::string> Rangees(int32_t ordre, bool extraitsSeuls) {
  TLignesMatieres m;
  m.Matieres = {{1, "ECO", "\xC3\x89" "conomie", true},
                {2, "ANG", "anglais", true},
                {3, "", "\xC3\x89" "thique", true},
                {4, "BIO", "Biologie", false}};
  m.SousFamille = [](uint32_t matiere, int32_t f) { return f == 4 && matiere <= 2 ? "Tronc" : ""; };
  m.Trier(ordre, extraitsSeuls);
  std::vector<std::string> vus;
  for (const auto& l : m.Affichees())
    vus.push_back(l.EstRubrique() ? "[" + l.Cle + "]" : std::to_string(l.Matiere));
  return vus;
}

TEST(LignesACocher, MatieresSousLeursRubriques) {
  struct Cas {
    int32_t ordre;
    bool extraitsSeuls;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      // One header per initial, accented initials under their plain letter.
      {TriMatiereNom, false, {"[A]", "2", "[B]", "4", "[E]", "1", "3"}},
      // By code: a subject without code under "...".
      {TriMatiereCode, false, {"[...]", "3", "[A]", "2", "[B]", "4", "[E]", "1"}},
      {TriMatiereCode, true, {"[...]", "3", "[A]", "2", "[E]", "1"}},
      // By family: the subjects outside it under " ".
      {4, false, {"[ ]", "4", "3", "[Tronc]", "2", "1"}},
  };
  for (const auto& c : cas) EXPECT_EQ(Rangees(c.ordre, c.extraitsSeuls), c.attendu) << c.ordre;
}

TEST(LignesACocher, LignesSimplesEtExtraits) {
  std::vector<TLigneACocher> lignes(3);
  lignes[0] = {7, 2, {}, true};
  lignes[1] = {8, 1, {}, false};
  lignes[2] = {9, 3, {}, true};
  auto ordre = [&](bool extraits) {
    std::vector<uint32_t> e;
    for (const auto* l : LignesACocherAffichees(lignes, extraits)) e.push_back(l->Element);
    return e;
  };
  EXPECT_EQ(ordre(false), (std::vector<uint32_t>{8, 7, 9}));
  EXPECT_EQ(ordre(true), (std::vector<uint32_t>{7, 9}));
}

}  // namespace
}  // namespace vt
