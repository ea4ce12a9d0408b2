#include "screens/resources/rules/GenresFamille.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(GenresFamille, LignesOffertes) {
  using L = std::vector<TypeGenreFamilles>;
  const L base{GF_Matieres, GF_Professeurs, GF_Classes, GF_Salles};
  EXPECT_EQ(LignesGenresFamille({}, false, false), base);
  EXPECT_EQ(LignesGenresFamille({}, true, false), (L{GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles}));
  // A family that has the kind keeps its row whatever the base says.
  EXPECT_EQ(LignesGenresFamille({GF_Eleves}, false, false), LignesGenresFamille({}, true, false));
  const L modules{GF_Matieres, GF_Professeurs, GF_Classes, GF_Salles, GF_Cursus, GF_Modules};
  EXPECT_EQ(LignesGenresFamille({}, false, true), modules);
  // Cursus and modules come together.
  EXPECT_EQ(LignesGenresFamille({GF_Modules}, false, false), modules);
  EXPECT_EQ(LignesGenresFamille({GF_Cursus}, false, false), modules);
}

// Rows: subjects, teachers, diplomas, rooms; the family has teachers and rooms.
TEST(GenresFamille, ValiderEtChangements) {
  const auto lignes = LignesGenresFamille({}, false, false);
  const TypeGenresFamilles famille{GF_Professeurs, GF_Salles};
  struct Cas {
    std::vector<int32_t> changements;
    bool permis;
  };
  const Cas cas[] = {
      {{}, true},             // no change: the service gets two empty sets
      {{-2}, true},           // teachers unticked, rooms stay
      {{-2, -4}, false},      // every kind unticked
      {{-2, -4, 0}, true},    // ... but subjects ticked
      {{-4}, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(ValidationGenresPermise(c.changements, lignes, famille), c.permis);
  const TChangementsGenres c = ChangementsGenres({0, -2, 9, -9}, lignes);
  EXPECT_TRUE(c.Ajoutes == (TypeGenresFamilles{GF_Matieres}));
  EXPECT_TRUE(c.Enleves == (TypeGenresFamilles{GF_Professeurs}));
  EXPECT_TRUE(ChangementsGenres({}, lignes).Ajoutes.EstVide());
  EXPECT_FALSE(LigneGenreModifiable(GF_Matieres, true));
  EXPECT_TRUE(LigneGenreModifiable(GF_Matieres, false));
  EXPECT_TRUE(LigneGenreModifiable(GF_Salles, true));
}

TEST(GenresFamille, GenreDesNouvellesFamilles) {
  const std::pair<const char*, TypeGenreFamilles> cas[] = {
      {"PROFESSEURS", GF_Professeurs}, {"CLASSES", GF_Classes}, {"SALLES", GF_Salles},   {"MATIERES", GF_Matieres},
      {"ETUDIANTS", GF_Eleves},        {"MODULESCURSUS", GF_Cursus}, {"COURS", GF_Matieres}, {"", GF_Matieres}};
  for (const auto& [onglet, genre] : cas) EXPECT_EQ(GenreNouvellesFamilles(onglet, false), genre) << onglet;
  EXPECT_EQ(GenreNouvellesFamilles("MODULESCURSUS", true), GF_Modules);
  // Over the teaching-services display, its resources' kind; a TD group
  // has no family kind of its own.
  const std::pair<TypeGenreRessource, TypeGenreFamilles> services[] = {
      {TypeGenreRessource::Professeur, GF_Professeurs}, {TypeGenreRessource::Classe, GF_Classes},
      {TypeGenreRessource::Salle, GF_Salles}, {TypeGenreRessource::TD, GF_Matieres}};
  for (const auto& [ressource, genre] : services)
    EXPECT_EQ(GenreNouvellesFamillesServices(ressource), genre) << int(ressource);
}

// The family shown before at its new place, else the first, else none.
TEST(GenresFamille, FamilleAfficheeApresLEditeur) {
  EXPECT_EQ(FamilleAfficheeApresEditeur(3, 4), 3u);
  EXPECT_EQ(FamilleAfficheeApresEditeur(0, 4), 1u);
  EXPECT_EQ(FamilleAfficheeApresEditeur(0, 0), 0u);
  EXPECT_EQ(TexteGenresRefuses({"Salles", "Cursus"}), "Les genres suivants n'ont pas pu être modifiés : Salles, Cursus");
}

}  // namespace
}  // namespace vt
