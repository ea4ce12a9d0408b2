#include "ui/lists/tabs/CommandesVisibilite.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Units that answer "yes" and write what they were asked to a journal.
struct Fixture {
  std::string journal;
  int32_t genre = 0;
  TPortVisibilite port;

  Fixture() {
    auto unite = [this](const char* nom) {
      TUniteVisibilite u;
      u.SelectionAUnVisible = u.SelectionAUnMasque = u.ExisteMasque = [] { return true; };
      u.RendreToutVisible = [this, nom](bool v) { journal += std::string(nom) + (v ? "+" : "-") + " "; };
      u.RendreGenreVisible = [this, nom](TypeGenreRessource g, bool v) {
        journal += std::string(nom) + std::to_string(static_cast<int>(g)) + (v ? "+" : "-") + " ";
      };
      u.Reappliquer = [this, nom](bool f) { journal += std::string("r") + nom + (f ? "1 " : "0 "); };
      return u;
    };
    port.matieres = unite("M");
    port.eleves = unite("E");
    port.ressources = unite("R");
    port.liste.Genre = [this] { return genre; };
  }
};

TEST(CommandesVisibilite, RoutageParGenreDeListe) {
  struct Cas {
    int32_t genre;
    bool requetes;
    std::string rendus;
  };
  // Professeur 0, Groupe 1, Classe 2, TD 3, Option 4, Salle 5.
  const Cas cas[] = {{0, false, ""},       {1, true, "M+ "},  {5, true, "E+ "},        {3, true, "R0+ "},
                     {4, true, "R2+ R3+ R4+ "}, {6, true, "R1+ "}, {7, true, "R5+ "}, {8, false, ""}, {2, false, ""}};
  for (const Cas& c : cas) {
    Fixture f;
    f.genre = c.genre;
    TCommandesVisibilite v(f.port);
    EXPECT_EQ(v.SelectionCouranteAUnVisible(), c.requetes) << c.genre;
    EXPECT_EQ(v.SelectionCouranteAUnMasque(), c.requetes) << c.genre;
    EXPECT_EQ(v.GenreCourantAUnMasque(), c.requetes) << c.genre;
    v.RendreVisibleGenreCourant(true);
    EXPECT_EQ(f.journal, c.rendus) << c.genre;
  }
}

TEST(CommandesVisibilite, ReappliquerRendLaSelection) {
  Fixture f;
  f.genre = 7;
  std::vector<uint32_t> selection{4, 9};
  std::vector<uint32_t> rendue;
  f.port.liste.LireSelection = [&] { return selection; };
  f.port.liste.SelectionnerElements = [&](const std::vector<uint32_t>& s) {
    f.journal += "sel ";
    rendue = s;
  };
  f.port.liste.Actualiser = [&] { f.journal += "act"; };
  f.port.Filtrage = [] { return true; };
  f.port.RecalculerCours = [&] { f.journal += "cours "; };
  TCommandesVisibilite v(f.port);
  v.ActualiserVisibiliteListes();
  EXPECT_EQ(f.journal, "rR1 rM1 rE1 cours sel act");
  EXPECT_EQ(rendue, selection);
  EXPECT_EQ(v.SelectionMemorisee(7), selection);
}

}  // namespace
}  // namespace vt
