/*
 * Checks that a list's selection is retained per list genre and given back when that genre is
 * shown again, and how refreshing the current display treats it. The fixture registers one frame
 * class for subjects and one for rooms, and composes one display at a time; taking a composition
 * down stores its list's selection in a table shared by the whole process. List and sheet
 * refreshes go to one journal, which therefore shows their order.
 */
#include "ui/lists/tabs/InfosListes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// A list of rooms (genre 7 keeps display links; the items here are links
// that no table holds, so their current element is 0) or of subjects
// (genre 1: the item is the element) whose rows the user "selects" by
// setting `selection`.
class ListeEssai : public QLabel, public IAffichageListe {
 public:
  ListeEssai(QWidget* parent, int32_t genre, std::vector<std::string>& journal)
      : QLabel(parent), genre_(genre), journal_(journal) {}
  int32_t GenreListe() const override { return genre_; }
  std::vector<uint32_t> LireSelection() const override { return selection; }
  void SelectionnerElements(const std::vector<uint32_t>& e) override { selection = e; }
  // Without garder the rows are lost, so a selection found after such a refresh must have been put
  // back through SelectionnerElements.
  void Actualiser(bool garder) override {
    journal_.push_back(garder ? "liste en gardant" : "liste");
    if (!garder) selection.clear();
  }
  std::vector<uint32_t> selection;

 private:
  int32_t genre_;
  std::vector<std::string>& journal_;
};

struct Onglets {
  // Declared before the window and the composition so that it is destroyed after them: the list
  // frames keep a reference to it.
  std::vector<std::string> journal;
  // Set by the registered factories; it dangles from the reset of a composition until the next one
  // is composed.
  ListeEssai* liste = nullptr;
  TGroupeDeTravailVT groupe{"PRINCIPAL"};
  TListeEtAffichageVT* matieres =
      CreerDans<TListeEtAffichageVT>(CreerDans<TOnglet>(groupe.Onglets(), "MATIERES")->Affichages(), "LISTE");
  TListeEtAffichageVT* salles =
      CreerDans<TListeEtAffichageVT>(CreerDans<TOnglet>(groupe.Onglets(), "SALLES")->Affichages(), "LISTE");
  QWidget fenetre;
  std::unique_ptr<QWidget> composition;

  Onglets() {
    ViderInfosListes();
    EnregistrerCadre("TListeMatieresInfos", [this](QWidget* p, TAffichage&) -> QWidget* {
      return liste = new ListeEssai(p, 1, journal);
    });
    EnregistrerCadre("TListeSallesInfos", [this](QWidget* p, TAffichage&) -> QWidget* {
      return liste = new ListeEssai(p, 7, journal);
    });
    matieres->ClasseListe = "TListeMatieresInfos";
    salles->ClasseListe = "TListeSallesInfos";
    PortAffichageCourant().ActualiserFiche = [this](int32_t code) {
      journal.push_back("fiche " + std::to_string(code));
    };
  }
  // The factories and the port's handler capture this, so they are withdrawn before the object
  // dies. The composition goes first because its teardown still writes to the table, which is
  // emptied last.
  ~Onglets() {
    composition.reset();
    EnregistrerCadre("TListeMatieresInfos", {});
    EnregistrerCadre("TListeSallesInfos", {});
    PortAffichageCourant() = {};
    ViderInfosListes();
  }
  void Afficher(TListeEtAffichageVT* a) {
    // The reset below would build the new display before destroying the old one; the old list must
    // store its selection first for the new one to find it.
    composition.reset();
    composition.reset(ComposerAffichage(&fenetre, *a));
  }
};

TEST(InfosListes, ChaqueGenreRetrouveSaSelectionEnRevenantALOnglet) {
  Onglets o;
  o.Afficher(o.matieres);
  o.liste->selection = {12, 5};
  o.Afficher(o.salles);
  EXPECT_TRUE(o.liste->selection.empty());
  o.liste->selection = {40};
  o.Afficher(o.matieres);
  // {12, 5} comes back in ascending order: the order in which the rows were set is not kept.
  EXPECT_EQ(o.liste->selection, (std::vector<uint32_t>{5, 12}));
  EXPECT_EQ(InfosListe(1).ElementCourant, 5u);
  EXPECT_EQ(InfosListe(7).Selection, (std::vector<uint32_t>{40}));
  o.Afficher(o.salles);
  EXPECT_EQ(o.liste->selection, (std::vector<uint32_t>{40}));
  // A base loaded: nothing comes back.
  o.composition.reset();
  // Emptied once the composition is gone; any earlier, its teardown would store {40} again.
  ViderInfosListes();
  o.Afficher(o.salles);
  EXPECT_TRUE(o.liste->selection.empty());
}

TEST(InfosListes, LesQuatreActualisations) {
  Onglets o;
  // No list shown: the sheet alone, with the caller's code.
  ActualiserAffichageCourant(true, true, true, 0);
  EXPECT_EQ(o.journal, (std::vector<std::string>{"fiche 0"}));
  o.Afficher(o.matieres);
  o.liste->selection = {3};
  NoterSelectionListe(1, {3});
  // The user selects other rows meanwhile.
  o.liste->selection = {8, 9};
  struct Cas {
    bool avecListe, suivre, fiche;
    std::vector<std::string> journal;
    std::vector<uint32_t> selection;
  };
  // With suivre false, Actualiser(false) clears {8, 9} and the retained {3} is selected instead.
  // In the last row the list is left alone, and the sheet is refreshed although fiche is false.
  const Cas cas[] = {
      {true, true, true, {"liste en gardant", "fiche 1"}, {8, 9}},
      {true, true, false, {"liste en gardant"}, {8, 9}},
      // The retained selection comes back and is kept.
      {true, false, true, {"liste", "fiche 1"}, {3}},
      {true, false, false, {"liste"}, {3}},
      {false, false, false, {"fiche 1"}, {8, 9}},
  };
  for (const Cas& c : cas) {
    o.journal.clear();
    o.liste->selection = {8, 9};
    ActualiserAffichageCourant(c.avecListe, c.suivre, c.fiche, 1);
    EXPECT_EQ(o.journal, c.journal);
    EXPECT_EQ(o.liste->selection, c.selection);
    EXPECT_EQ(InfosListe(1).SelectionRetenue, (std::vector<uint32_t>{3}));
    EXPECT_TRUE(SuivreSelectionListe());
  }
}

TEST(InfosListes, GenresDesRessourcesEtDesListes) {
  EXPECT_EQ(GenreListeDeRessource(G::Professeur), 3);
  EXPECT_EQ(GenreListeDeRessource(G::Option), 4);
  EXPECT_EQ(GenreListeDeRessource(G::TD), 4);
  EXPECT_EQ(GenreListeDeRessource(G::Groupe), 6);
  EXPECT_EQ(GenreListeDeRessource(G::Salle), 7);
  // This is not an inverse of the mapping above: Option and TD both go to list 4, which answers
  // Classe, and list 1 answers Professeur just as list 3 does.
  EXPECT_EQ(GenreRessourceDeListe(4), G::Classe);
  EXPECT_EQ(GenreRessourceDeListe(6), G::Groupe);
  EXPECT_EQ(GenreRessourceDeListe(7), G::Salle);
  EXPECT_EQ(GenreRessourceDeListe(3), G::Professeur);
  EXPECT_EQ(GenreRessourceDeListe(1), G::Professeur);
  struct Cas {
    const char* onglet;
    bool modules;
    TypeGenreFamilles genre;
  };
  const Cas cas[] = {{"MATIERES", false, GF_Matieres},    {"MODULESCURSUS", true, GF_Modules},
                     {"MODULESCURSUS", false, GF_Cursus},  {"PROFESSEURS", false, GF_Professeurs},
                     {"CLASSES", false, GF_Classes},       {"SALLES", false, GF_Salles},
                     {"ETUDIANTS", false, GF_Eleves},      {"COURS", true, GF_Professeurs},
                     {"DEMANDESRESERVATION", false, GF_Professeurs}};
  for (const Cas& c : cas) EXPECT_EQ(GenreFamilleDeOnglet(c.onglet, c.modules), c.genre) << c.onglet;
  // Beyond the genres: entry 0, never a write outside the table.
  InfosListe(200).ElementCourant = 7;
  EXPECT_EQ(InfosListe(0).ElementCourant, 7u);
  // This test has no fixture, so the 7 left in the shared entry 0 is cleared by hand.
  ViderInfosListes();
}

}  // namespace
}  // namespace vt
