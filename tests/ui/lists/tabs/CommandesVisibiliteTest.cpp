/*
 * Drives the visibility commands through a port of stub callbacks and checks which unit each list
 * genre reaches, and in what order. The stubs append a short token per call to one shared string,
 * so a single comparison covers target, argument and sequence. The tests take the routing by genre
 * first, then a full reapply that hands the selection back, then menu actions that combine the
 * two.
 */
#include "ui/lists/tabs/CommandesVisibilite.h"

#include <gtest/gtest.h>

#include <QMenu>

#include "ui/lists/tabs/MenuVisibilite.h"

namespace vt {
namespace {

// Units that answer "yes" and write what they were asked to a journal.
struct Fixture {
  // Tokens as the stubs write them: "M+ " is RendreToutVisible(true) on M, "R2+ " is
  // RendreGenreVisible for genre 2, "sM- " is the selection hidden, "rR1 " is Reappliquer(true).
  std::string journal;
  int32_t genre = 0;
  TPortVisibilite port;

  // The callbacks capture this, so a Fixture must stay where it was built: a copy's callbacks
  // would still write to the original's journal.
  Fixture() {
    auto unite = [this](const char* nom) {
      TUniteVisibilite u;
      u.SelectionAUnVisible = u.SelectionAUnMasque = u.ExisteMasque = [] { return true; };
      u.RendreToutVisible = [this, nom](bool v) { journal += std::string(nom) + (v ? "+" : "-") + " "; };
      u.RendreGenreVisible = [this, nom](TypeGenreRessource g, bool v) {
        journal += std::string(nom) + std::to_string(static_cast<int>(g)) + (v ? "+" : "-") + " ";
      };
      u.RendreSelectionVisible = [this, nom](bool v) { journal += std::string("s") + nom + (v ? "+" : "-") + " "; };
      u.Reappliquer = [this, nom](bool f) { journal += std::string("r") + nom + (f ? "1 " : "0 "); };
      return u;
    };
    port.matieres = unite("M");
    port.eleves = unite("E");
    port.ressources = unite("R");
    // Read at each call, so a test can switch the current list after the commands are built.
    port.liste.Genre = [this] { return genre; };
  }
};

TEST(CommandesVisibilite, RoutageParGenreDeListe) {
  struct Cas {
    int32_t genre;
    bool requetes;
    std::string rendus;
  };
  // Professeur 0, Groupe 1, Classe 2, TD 3, Option 4, Salle 5; then the
  // selection made invisible in the unit of the genre.
  const Cas cas[] = {{0, false, ""},
                     {1, true, "M+ sM- "},
                     {5, true, "E+ sE- "},
                     {3, true, "R0+ sR- "},
                     {4, true, "R2+ R3+ R4+ sR- "},
                     {6, true, "R1+ sR- "},
                     {7, true, "R5+ sR- "},
                     {8, false, ""},
                     {2, false, ""}};
  // The stub units answer yes to each query, so the false expected for genres 0, 2 and 8 can only
  // come from the routing. Genre 4 covers three resource genres, hence three calls before the
  // single selection call.
  for (const Cas& c : cas) {
    Fixture f;
    f.genre = c.genre;
    TCommandesVisibilite v(f.port);
    EXPECT_EQ(v.SelectionCouranteAUnVisible(), c.requetes) << c.genre;
    EXPECT_EQ(v.SelectionCouranteAUnMasque(), c.requetes) << c.genre;
    EXPECT_EQ(v.GenreCourantAUnMasque(), c.requetes) << c.genre;
    v.RendreVisibleGenreCourant(true);
    v.RendreVisibleSelectionCourante(false);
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
  // The selection goes back only after the units and the courses are redone, and before the list
  // refreshes.
  EXPECT_EQ(f.journal, "rR1 rM1 rE1 cours sel act");
  EXPECT_EQ(rendue, selection);
  EXPECT_EQ(v.SelectionMemorisee(7), selection);
}

// The menu offers only what would change something, and each command is
// followed by the lists taking their flags again.
TEST(CommandesVisibilite, MenuSelonLaListeCourante) {
  Fixture f;
  bool visible = false, masque = false, existe = false, base = true;
  f.port.matieres.SelectionAUnVisible = [&] { return visible; };
  f.port.matieres.SelectionAUnMasque = [&] { return masque; };
  f.port.matieres.ExisteMasque = [&] { return existe; };
  f.port.liste.Actualiser = [&] { f.journal += "act "; };
  QMenu menu;
  const TActionsVisibilite a =
      AjouterCommandesVisibilite(menu, std::make_shared<TCommandesVisibilite>(f.port), [&] { return base; });
  // Emitting aboutToShow updates the enabled states without opening a real popup, which would need
  // closing.
  auto etats = [&] {
    emit menu.aboutToShow();
    return std::string(a.selectionVisible->isEnabled() ? "V" : "-") + (a.selectionInvisible->isEnabled() ? "I" : "-") +
           (a.toutVisible->isEnabled() ? "T" : "-");
  };
  struct Cas {
    int32_t genre;
    bool visible, masque, existe, base;
    const char* attendu;
  };
  const Cas cas[] = {{1, true, false, false, true, "-I-"}, {1, false, true, true, true, "V-T"},
                     {1, true, true, true, false, "---"},  {0, true, true, true, true, "---"},
                     {8, true, true, true, true, "---"}};
  for (const Cas& c : cas) {
    f.genre = c.genre;
    visible = c.visible;
    masque = c.masque;
    existe = c.existe;
    base = c.base;
    EXPECT_EQ(etats(), c.attendu) << c.genre << c.visible << c.masque << c.existe << c.base;
  }
  f.genre = 1;
  // All three actions must be enabled here, because QAction::trigger() does nothing on a disabled
  // action.
  visible = masque = existe = true;
  EXPECT_EQ(etats(), "VIT");
  f.journal.clear();
  a.selectionInvisible->trigger();
  a.selectionVisible->trigger();
  a.toutVisible->trigger();
  // Filtrage is not set in this test, and the units are reapplied with 0 instead of 1.
  EXPECT_EQ(f.journal, "sM- rR0 rM0 rE0 act sM+ rR0 rM0 rE0 act M+ rR0 rM0 rE0 act ");
}

}  // namespace
}  // namespace vt
