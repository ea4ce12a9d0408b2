#include "screens/resources/rules/CommandesRessources.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

using G = TypeGenreRessource;

// Each filter over one selection: a teacher, an open room, a protected room,
// a room of a room group, a room refusing the number of rooms, a group and
// a diploma.
TEST(CommandesRessources, FiltresParCommande) {
  const std::vector<TRessourceCommande> selection = {
      {1, G::Professeur},
      {2, G::Salle},
      {3, G::Salle, true},
      {4, G::Salle, false, true},
      {5, G::Salle, false, false, false},
      {6, G::Groupe},
      {7, G::Classe, true},
  };
  struct Cas {
    TypeFiltreCommande filtre;
    uint8_t genreListe;
    TCardinalDynArray gardees;
    int32_t refusees;
  };
  const Cas cas[] = {
      {TypeFiltreCommande::Tous, 3, {1, 2, 3, 4, 5, 6, 7}, 0},
      {TypeFiltreCommande::Professeurs, 3, {1}, 0},
      // Protected rooms and rooms refusing the number are counted.
      {TypeFiltreCommande::NombreSalles, 7, {1, 2, 4, 6}, 3},
      // The rooms of a group leave silently, the protected ones are counted.
      {TypeFiltreCommande::Site, 7, {1, 2, 5, 6}, 2},
      {TypeFiltreCommande::Effectif, 7, {1, 2, 4, 5, 6}, 2},
      // In the group list only groups take a headcount.
      {TypeFiltreCommande::Effectif, 6, {6}, 0},
  };
  for (const Cas& c : cas) {
    const TRessourcesRetenues r = FiltrerRessourcesCommande(selection, c.filtre, c.genreListe);
    EXPECT_EQ(r.Gardees, c.gardees) << int(c.filtre) << " list " << int(c.genreListe);
    EXPECT_EQ(r.Refusees, c.refusees) << int(c.filtre) << " list " << int(c.genreListe);
  }
}

TEST(CommandesRessources, AvertissementDesDroits) {
  EXPECT_TRUE(AvertirDroitsRessource(G::TD, false, true));
  EXPECT_TRUE(AvertirDroitsRessource(G::Option, false, true));
  EXPECT_FALSE(AvertirDroitsRessource(G::TD, true, false));
  EXPECT_TRUE(AvertirDroitsRessource(G::Classe, true, false));
  EXPECT_FALSE(AvertirDroitsRessource(G::Classe, false, true));
  EXPECT_FALSE(AvertirDroitsRessource(G::Salle, false, false));
}

// 11 characters with the length unset are refused in the words of 12; the
// stored length holds otherwise.
TEST(CommandesRessources, LongueurDuMotDePasseSaisi) {
  EXPECT_EQ(RefusMotDePasseSaisi(11, 0), 12);
  EXPECT_EQ(RefusMotDePasseSaisi(12, 0), std::nullopt);
  EXPECT_EQ(RefusMotDePasseSaisi(7, 8), 8);
  EXPECT_EQ(RefusMotDePasseSaisi(8, 8), std::nullopt);
}

TEST(CommandesRessources, EchecDeLaGeneration) {
  EXPECT_EQ(TexteEchecGeneration(5, 3), "Le mot de passe n'a pas pu être généré pour 2 enseignant(s) sur 5.");
  EXPECT_EQ(TexteEchecGeneration(5, 5), "");
  // A call that failed whole counts no success.
  EXPECT_EQ(TexteEchecGeneration(2, 0), "Le mot de passe n'a pas pu être généré pour 2 enseignant(s) sur 2.");
}

// Two teachers: a subject both teach (green), one only one teaches (grey),
// one neither teaches; clicks and what validating gives.
TEST(CommandesRessources, MatieresDesEnseignants) {
  TCocheMatiere vert = CocheMatiere(10, 2, 2), gris = CocheMatiere(11, 1, 2), vide = CocheMatiere(12, 0, 2);
  EXPECT_TRUE(vert.Toutes);
  EXPECT_FALSE(vert.Certaines);
  EXPECT_TRUE(gris.Certaines);
  EXPECT_FALSE(gris.Toutes);
  EXPECT_FALSE(vide.Toutes || vide.Certaines);
  // Nothing clicked: nothing changes.
  EXPECT_TRUE(ChangementsMatieres({vert, gris, vide}).Ajoutees.empty());
  EXPECT_TRUE(ChangementsMatieres({vert, gris, vide}).Enlevees.empty());
  CocherMatiere(vert);  // green -> none
  CocherMatiere(gris);  // grey -> none
  CocherMatiere(vide);  // none -> green
  TChangementsMatieres c = ChangementsMatieres({vert, gris, vide});
  EXPECT_EQ(c.Ajoutees, (TCardinalDynArray{12}));
  EXPECT_EQ(c.Enlevees, (TCardinalDynArray{10, 11}));
  CocherMatiere(vide);  // back to none: taken from both
  c = ChangementsMatieres({vide});
  EXPECT_EQ(c.Enlevees, (TCardinalDynArray{12}));
}

// A command sorts a list again only when that list is sorted by the value
// it changed; some only the current list, some by the current tab.
TEST(CommandesRessources, RetriApresCommande) {
  using V = TypeValeurCommande;
  TCriteresListes c;
  c.Matieres = 13;
  c.Enseignants = 46;
  c.Classes = 6;
  c.Groupes = 5;
  c.Salles = 8;
  c.Eleves2 = 17;
  struct Cas {
    V valeur;
    uint8_t genreListe;
    const char* onglet;
    std::vector<uint8_t> listes;
  };
  const Cas cas[] = {
      {V::MaxHeuresJour, 3, "PROFESSEURS", {3}},
      {V::MaxHeuresJour, 4, "CLASSES", {}},       // the diplomas are not sorted by hours a day
      {V::MaxHeuresSemaine, 3, "PROFESSEURS", {}},
      {V::Civilite, 4, "CLASSES", {}},            // teachers sorted by another column
      {V::NombreSalles, 3, "PROFESSEURS", {7}},   // the room list, whatever the current one
      {V::Site, 7, "SALLES", {}},
      {V::Effectif, 4, "CLASSES", {4}},
      {V::Effectif, 6, "GROUPES", {6}},
      {V::Effectif, 7, "SALLES", {}},             // rooms sorted by number of rooms
      {V::MaxJours, 4, "CLASSES", {}},
      {V::Publication, 1, "MATIERES", {1}},
      {V::Publication, 5, "ETUDIANTS", {5}},     // either of the students' criteria
      {V::Publication, 3, "PROFESSEURS", {}},
      {V::ReceptionSMS, 5, "ETUDIANTS", {}},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(ListesARetrierApresCommande(k.valeur, k.genreListe, k.onglet, c), k.listes)
        << int(k.valeur) << " " << int(k.genreListe);
  c.Enseignants = 67;
  EXPECT_EQ(ListesARetrierApresCommande(V::MaxJours, 3, "PROFESSEURS", c), std::vector<uint8_t>{3});
  c.Enseignants = 56;
  EXPECT_EQ(ListesARetrierApresCommande(V::MotDePasse, 7, "SALLES", c), std::vector<uint8_t>{3});
}

}  // namespace
}  // namespace vt
