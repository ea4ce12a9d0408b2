/*
 * Exercises the selection dialog's rules in layers: genre mappings and per-genre options, the
 * foldable row list, the window and filter panel geometry, and the filling of rows from articles.
 * Rows are ordered by a numeric key whose multiples of EtendueRubrique mark the headings, and
 * folding changes only which rows are visible. Options and ports are shared by the whole program,
 * so tests that change them set them up first and put them back at the end. The filling tests
 * replace the Articles port with a lambda, so no base is needed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "screens/selection/InstallationSelection.h"
#include "screens/selection/rules/GenresSelection.h"
#include "screens/selection/rules/GeometrieSelection.h"
#include "screens/selection/rules/LignesSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"

namespace vt {
namespace {

TEST(GenresSelection, CorrespondancesDesGenres) {
  using R = TypeGenreRessource;
  struct Cas {
    uint8_t genre;
    R ressource;
    TypeGenreFamilles famille;
  };
  const Cas cas[] = {{0, R::Classe, GF_Eleves},     {1, R::Classe, GF_Matieres},  {2, R::Professeur, GF_Professeurs},
                     {3, R::Groupe, GF_Eleves},     {4, R::Classe, GF_Classes},   {5, R::TD, GF_Classes},
                     {6, R::Option, GF_Classes},    {7, R::Salle, GF_Salles},     {8, R::Classe, GF_Classes},
                     {9, R::Classe, GF_Classes},    {10, R::Classe, GF_Eleves},   {11, R::Classe, GF_Eleves},
                     {12, R::Classe, GF_Eleves}};
  // Several genres share R::Classe, so the mapping to resources cannot be inverted as a whole.
  for (const auto& c : cas) {
    EXPECT_EQ(GenreRessourceDeSelection(c.genre), c.ressource) << int(c.genre);
    EXPECT_EQ(GenreFamilleDeSelection(c.genre), c.famille) << int(c.genre);
  }
  // Genres 2 to 7 each have their own resource, so the round trip holds there; R::Classe comes
  // back as 4, not as 0, 1 or 8.
  for (uint8_t g = 2; g <= 7; ++g) EXPECT_EQ(GenreSelectionDeRessource(GenreRessourceDeSelection(g)), g);
}

TEST(GenresSelection, OptionsParDefautEtGarde) {
  InitialiserOptionsSelection();
  auto& o = OptionsSelectionParGenre();
  // genre: AvecTri AvecLibre AvecExtrait AvecCursus AvecCapacite AvecIntervenant AvecProf AvecFamilles
  //        LibreTotalement Extrait Capacite SiteCompatible
  const std::array<std::array<int, 12>, 13> attendu = {{
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0},
      {0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0},
      {1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0},
      {1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0},
      {1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0},
      {1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1},
      {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  }};
  for (int g = 0; g < 13; ++g) {
    const auto& e = o[size_t(g)];
    // The fields must follow the column order of the table above, because a whole row is compared
    // at once.
    const std::array<int, 12> lu = {e.AvecTri,   e.AvecLibre,       e.AvecExtrait, e.AvecCursus,
                                    e.AvecCapacite, e.AvecIntervenant, e.AvecProfDeLaMatiere, e.AvecFamilles,
                                    e.LibreTotalement, e.Extrait,   e.Capacite,    e.SiteCompatible};
    EXPECT_EQ(lu, attendu[size_t(g)]) << "genre " << g;
  }
  EXPECT_TRUE(ToutesLesRubriques());

  // What an initialisation computes into the entry is put back even when a
  // builder throws.
  o[GS_Salles].Extrait = 0;
  try {
    // The guard takes its copy here, after Extrait was set to 0, so 0 comes back and not the
    // default 1. Unwinding destroys it before the handler ends, which is why both fields can be
    // checked after the catch.
    TGardeOptionsGenre garde(GS_Salles);
    o[GS_Salles].Extrait = 1;
    o[GS_Salles].AvecCapacite = 0;
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(o[GS_Salles].Extrait, 0);
  EXPECT_EQ(o[GS_Salles].AvecCapacite, 1);
  // Extrait was changed outside the guard, so the defaults are rebuilt for the tests that follow.
  InitialiserOptionsSelection();
}

// Builds a selectable row. The key gives both its group (the key divided by EtendueRubrique) and
// its place within that group.
TLigneSelection Ligne(int64_t cle, uint32_t numero, uint8_t visible) {
  TLigneSelection l;
  l.Cle = cle;
  l.Numero = numero;
  l.Visible = visible;
  l.Selectionnable = 1;
  return l;
}

TEST(LignesSelection, GroupesDeLettres) {
  struct Cas {
    const char* nom;
    int32_t groupe;
  };
  // Digits take groups 1 to 10 and letters 11 to 36, whatever their case: 'z' is 11 + 25 = 36. An
  // accented capital or small letter counts as its base letter, so É is 11 + 4 = 15. An empty name
  // or another sign falls in 0. The literals are split before "cole" and "a" because a hexadecimal
  // escape would otherwise take in those letters as further digits.
  const Cas cas[] = {{"", 0}, {"0x", 1}, {"9", 10}, {"Anglais", 11}, {"zoologie", 36}, {"\xC3\x89tude", 15},
                     {"\xC3\xA9" "cole", 15}, {"\xC3\x87" "a", 13}, {"_", 0}};
  for (const auto& c : cas) EXPECT_EQ(RubriqueLettreMatiere(c.nom), c.groupe) << c.nom;
  EXPECT_EQ(CaractereRubriqueLettre(1), '0');
  EXPECT_EQ(CaractereRubriqueLettre(11), 'A');
  EXPECT_EQ(CaractereRubriqueLettre(36), 'Z');
  // 36 is the last group, so 37 has no character and gives 0.
  EXPECT_EQ(CaractereRubriqueLettre(37), 0);
}

TEST(LignesSelection, RubriquesOrdreEtPliage) {
  TLignesSelection l;
  // Two subjects under 'A' (group 11), one under 'M' (23), all hidden: a
  // first use shows the headings only.
  ASSERT_TRUE(l.Ajouter(Ligne(11 * EtendueRubrique + 2, 20, 0)));
  ASSERT_TRUE(l.Ajouter(Ligne(11 * EtendueRubrique + 1, 10, 0)));
  ASSERT_TRUE(l.Ajouter(Ligne(23 * EtendueRubrique + 3, 30, 0)));
  // The same key and number are refused even though the visible flag differs, so the row already
  // there keeps its state.
  EXPECT_FALSE(l.Ajouter(Ligne(11 * EtendueRubrique + 1, 10, 1)));  // listed once
  l.AjouterRubriquesLettres();
  // Three subjects plus one heading for each of the two letters in use.
  ASSERT_EQ(l.Nombre(), 5);
  EXPECT_EQ(l.NombreLignesVisibles(), 2);
  // Ligne counts visible rows only: rank 1 is the heading of group 23, although two hidden
  // subjects of group 11 lie between the headings.
  EXPECT_EQ(l.Ligne(0)->Cle, 11 * EtendueRubrique);
  EXPECT_EQ(l.Ligne(1)->Cle, 23 * EtendueRubrique);
  EXPECT_TRUE(l.RubriquesOuvertes(false).empty());

  // Opening the heading of group 11 shows its two subjects, 2 + 2 = 4 rows, in key order: 10 has
  // key offset 1 and comes before 20, which was added first.
  ASSERT_TRUE(l.BasculerRubrique(0));
  EXPECT_EQ(l.NombreLignesVisibles(), 4);
  EXPECT_EQ(l.Ligne(1)->Numero, 10u);
  EXPECT_EQ(l.Ligne(2)->Numero, 20u);
  EXPECT_EQ(l.RubriquesOuvertes(false), (std::set<uint32_t>{11}));
  EXPECT_EQ(l.RangDeNumero(20), 2);
  EXPECT_FALSE(l.BasculerRubrique(1));  // a data row is no heading
  ASSERT_TRUE(l.BasculerRubrique(0));
  EXPECT_EQ(l.NombreLignesVisibles(), 2);
}

TEST(LignesSelection, RubriquesDeFamille) {
  TLignesSelection l;
  l.Ajouter(Ligne(5, 1, 1));                               // outside every sub-family
  l.Ajouter(Ligne(2 * EtendueRubrique + 7, 2, 1));         // second sub-family
  TLigneSelection ferme = Ligne(3 * EtendueRubrique + 4, 3, 1);
  ferme.Selectionnable = 0;                                // closed: brings no heading
  l.Ajouter(ferme);
  // Key 5 lies below EtendueRubrique, so its heading takes key 1 and still sorts before it. The
  // closed row stays in the list without a heading of its own: 3 rows + 2 headings = 5.
  l.AjouterRubriquesFamille({101, 102, 103});
  ASSERT_EQ(l.Nombre(), 5);
  EXPECT_EQ(l.Ligne(0)->Cle, 1);
  EXPECT_EQ(l.Ligne(0)->EstRubrique, 1);
  const int32_t rangSecond = l.RangDeCle(2 * EtendueRubrique, 102);
  ASSERT_GE(rangSecond, 0);
  // With true, the set holds values one above the number that finds the heading: 0 gives 1 and 102
  // gives 103. The heading of group 0 can therefore be told from an absent value.
  EXPECT_EQ(l.RubriquesOuvertes(true), (std::set<uint32_t>{1, 103}));
  l.BasculerRubrique(l.RangDeCle(1, 0));
  EXPECT_EQ(l.RubriquesOuvertes(true), (std::set<uint32_t>{103}));
}

TEST(LignesSelection, PliageDeCinqCentsLignes) {
  TLignesSelection l;
  // The rows fall into groups 1 to 5, and group 2 gets i = 500 to 999, exactly 500 rows. The + 1
  // keeps an offset of 0 free for the heading's own key.
  for (uint32_t i = 1; i <= 2000; ++i) l.Ajouter(Ligne(int64_t(1 + i / 500) * EtendueRubrique + i % 500 + 1, i, 1));
  l.AjouterRubriquesLettres();
  const int32_t avant = l.NombreLignesVisibles();
  const auto debut = std::chrono::steady_clock::now();
  // The time measured covers finding the heading, folding it and counting the visible rows, so a
  // slow step in any of them can break the limit.
  ASSERT_TRUE(l.BasculerRubrique(l.RangDeCle(2 * EtendueRubrique, 0)));
  EXPECT_EQ(l.NombreLignesVisibles(), avant - 500);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(50));
}

TEST(GeometrieSelection, PlacementContreLaFenetrePrincipale) {
  const TRect principale{0, 0, 1000, 800};
  struct Cas {
    const char* nom;
    TRect controle;
    int32_t largeur, hauteur, gauche, haut;
  };
  // The top is 12 above the control: 100 - 12 = 88, while 5 - 12 is raised to 0. From 600 it would
  // be 588, and 588 + 400 passes 800, so a third of the height is used: 800 / 3 = 266. On the
  // left, 900 + 300 passes 1000, so the window ends where the control begins, 800 - 300 = 500;
  // when 100 - 300 is negative as well, 50 is used.
  const Cas cas[] = {
      {"a droite du controle", {100, 100, 200, 120}, 300, 400, 200, 88},
      {"a gauche quand la droite deborde", {800, 100, 900, 120}, 300, 400, 500, 88},
      {"a 50 quand rien ne tient", {100, 100, 900, 120}, 300, 400, 50, 88},
      {"jamais au-dessus de la fenetre", {100, 5, 200, 20}, 300, 400, 200, 0},
      {"au tiers quand le bas deborde", {100, 600, 200, 620}, 300, 400, 200, 266},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(GaucheSelection(c.controle, principale, c.largeur), c.gauche) << c.nom;
    EXPECT_EQ(HautSelection(c.controle, principale, c.hauteur, 0), c.haut) << c.nom;
  }
}

TEST(GeometrieSelection, HauteurEtLargeur) {
  TMesuresSelection m;
  m.PartieFixe = 100;
  m.Principale = {0, 0, 1000, 900};
  m.NombreLignes = 3;  // counted as 8
  EXPECT_EQ(HauteurClienteSelection(m), 8 * 18 + 100);
  m.NombreLignes = 1000;
  m.HautDialogue = 100;
  EXPECT_EQ(HauteurClienteSelection(m), 600);  // two thirds
  m.HautDialogue = 500;
  EXPECT_EQ(HauteurClienteSelection(m), 390);  // down to 10 above the bottom
  m.HautDialogue = 800;
  // Only 900 - 800 - 10 = 90 is left below the top, less than the minimum of 154, so the minimum
  // wins even though the window then reaches past the bottom.
  EXPECT_EQ(HauteurClienteSelection(m), HauteurMinimaleSelection(m));
  EXPECT_EQ(HauteurMinimaleSelection(m), 3 * 17 + 100 + 3);
  // The columns give 140 + 100, plus 1 for each. The single column of the next case would give 141
  // and is raised to 200 before the other parts are added.
  EXPECT_EQ(LargeurSelection({140, 100}, false, 17, 4), 242 + 17 + 8 + 4);
  EXPECT_EQ(LargeurSelection({140}, true, 17, 4), 200 + 17 + 8 + 4);
}

TEST(GeometrieSelection, HauteurEtLargeurDuChoixDesMatieres) {
  struct Cas {
    const char* nom;
    int32_t lignes, haut;
    int32_t attendu;
  };
  // A fixed part of 100, rows of 17, a main window 900 high from 50.
  const Cas cas[] = {
      {"3 lignes comptent pour 5", 3, 100, 100 + 5 * 18},
      {"30 lignes tiennent", 30, 100, 100 + 30 * 18},
      {"deux tiers", 1000, 100, 600},
      {"jusqu'a 10 au-dessus du bas", 1000, 400, 50 + 900 - 400 - 10},
      {"le minimum", 1000, 850, 100 + 5 * 17 + 5},
  };
  for (const Cas& c : cas) {
    TMesuresSelectionMatieres m;
    m.PartieFixe = 100;
    m.NombreLignes = c.lignes;
    m.HautFiche = c.haut;
    m.Principale = {0, 50, 1000, 950};
    EXPECT_EQ(HauteurSelectionMatieres(m), c.attendu) << c.nom;
  }
  EXPECT_EQ(LargeurPremiereColonneMatieres({25, 250}), 25);
  // The columns, each plus 1, must fill at least 200, and the first one takes up the slack: 98 + 1
  // + 100 + 1 = 200. With 250 beside it the total already passes 200, so 25 is kept.
  EXPECT_EQ(LargeurPremiereColonneMatieres({25, 100}), 200 - 1 - 101);
  EXPECT_EQ(LargeurPremiereColonneMatieres({}), 0);
}

TEST(GeometrieSelection, PanneauDesFiltres) {
  InitialiserOptionsSelection();
  // auto makes a copy, so setting Site further down leaves the shared options alone.
  auto o = OptionsSelectionParGenre()[GS_Professeurs];
  auto d = DisposerFiltres(o, false, true, false);
  EXPECT_TRUE(d.Extrait && d.Libre && d.Separateur1 && d.Uniquement && d.Separateur2);
  EXPECT_EQ(d.Cases, (std::vector<TypeCaseFiltre>{CF_Intervenant, CF_NonIntervenant, CF_ProfDeLaMatiere}));
  // Each of the three boxes listed above takes 17, so a box added to or removed from the panel
  // changes this sum.
  EXPECT_EQ(d.Hauteur, 17 + 34 + 3 * 17 + 2 * HauteurSeparateurFiltre + 17 + 13);
  EXPECT_EQ(d.HauteurTri, 17);
  o = OptionsSelectionParGenre()[GS_Liste];
  d = DisposerFiltres(o, true, false, false);
  EXPECT_FALSE(d.Extrait || d.Libre || d.Uniquement || d.Separateur1);
  EXPECT_EQ(d.Hauteur, 8);
  EXPECT_EQ(d.HauteurNouveau, 25);
  o = OptionsSelectionParGenre()[GS_Salles];
  o.Site = 3;
  d = DisposerFiltres(o, false, true, true);
  EXPECT_EQ(d.Cases, (std::vector<TypeCaseFiltre>{CF_Capacite, CF_SiteCompatible}));
  EXPECT_TRUE(d.Familles);
  // The family list needs room of its own, so only a lower bound is checked.
  EXPECT_GE(d.Hauteur, 150);
}


// The program installs the typologies over the course screens' articles:
// the other genres still reach those.
TEST(InstallationSelection, TypologiesParDessusLesAutresGenres) {
  const TPortsSelection ancien = PortsSelection();
  std::vector<uint8_t> demandes;
  // The lambda must be in place before the installation, which builds on the port it finds. It
  // refers to a local vector, so the saved ports have to come back before the test ends.
  PortsSelection().Articles = [&demandes](uint8_t genre, uint32_t) {
    demandes.push_back(genre);
    return std::vector<TArticleSelection>(1);
  };
  InstallerEcransSelection();
  EXPECT_EQ(PortsSelection().Articles(GS_Matieres, 0).size(), 1u);
  EXPECT_EQ(PortsSelection().Articles(GS_Salles, 0).size(), 1u);
  EXPECT_TRUE(PortsSelection().Articles(GS_Typologies, 0).empty());  // no base open: no typology
  EXPECT_TRUE(PortsSelection().Articles(GS_TypologiesStructurees, 0).empty());
  // The two typology requests are missing here: they were answered without calling the earlier
  // port.
  EXPECT_EQ(demandes, (std::vector<uint8_t>{GS_Matieres, GS_Salles}));
  PortsSelection() = ancien;
}


// Three tutorial groups of one partition of one diploma: one diploma row,
// one partition row under it, the members under the partition.
TEST(RemplissageSelection, TDSousLeurPartitionSousLeurDiplome) {
  const TPortsSelection ancien = PortsSelection();
  PortsSelection().Articles = [](uint8_t, uint32_t) {
    std::vector<TArticleSelection> a(4);  // the none entry first
    const char* noms[] = {"TD C", "TD A", "TD B"};
    for (uint32_t i = 1; i <= 3; ++i) {
      a[i].Numero = 30 + i;
      a[i].Nom = noms[i - 1];
      a[i].Diplome = 7;
      a[i].PositionDiplome = 2;
      a[i].Partition = 70;
      a[i].PositionPartition = 1;
      a[i].NomPartition = "Groupes";
      // Ranks 2, 0, 1 for C, A, B: the order asked for differs from both the numbers and the order
      // of arrival.
      a[i].RangDansLaPartition = i == 1 ? 2 : i - 2;
    }
    return a;
  };
  TLignesSelection l;
  RemplirSelection(l, GS_TD, TypeSelectionDuGenre{}, false, {});
  // One diploma, one partition and three members; the none entry brings no row.
  ASSERT_EQ(l.Nombre(), 5);
  ASSERT_EQ(l.NombreLignesVisibles(), 1);
  EXPECT_EQ(l.Ligne(0)->Numero, 7u);
  EXPECT_TRUE(l.Ligne(0)->AvecParties);
  EXPECT_FALSE(l.Ligne(0)->Selectionnable);
  EXPECT_EQ(NomPartitionListee(70), "Groupes");
  // Opening the diploma shows the partition only, still folded; its members need a second toggle,
  // on the partition's own row.
  ASSERT_TRUE(l.BasculerParties(0));
  ASSERT_EQ(l.NombreLignesVisibles(), 2);
  EXPECT_TRUE(l.Ligne(1)->EstPartition);
  ASSERT_TRUE(l.BasculerParties(1));
  ASSERT_EQ(l.NombreLignesVisibles(), 5);
  EXPECT_EQ((std::vector<uint32_t>{l.Ligne(2)->Numero, l.Ligne(3)->Numero, l.Ligne(4)->Numero}),
            (std::vector<uint32_t>{32, 33, 31}));  // the partition's order
  EXPECT_FALSE(l.BasculerParties(2));                // a member folds nothing
  ASSERT_TRUE(l.BasculerParties(0));                 // the diploma hides all below it
  EXPECT_EQ(l.NombreLignesVisibles(), 1);
  PortsSelection() = ancien;
}

// By name, a room that is one room of a room group follows its group; the
// other rooms keep their name order.
TEST(RemplissageSelection, SalleDUnGroupeSuitSonGroupe) {
  const TPortsSelection ancien = PortsSelection();
  PortsSelection().Articles = [](uint8_t, uint32_t) {
    std::vector<TArticleSelection> a(5);  // the none entry first
    const char* noms[] = {"Amphi", "Atelier 1", "Bloc", "Cuisine"};
    for (uint32_t i = 1; i <= 4; ++i) {
      a[i].Numero = 100 + i;
      a[i].Nom = noms[i - 1];
      a[i].NombreSalles = 1;
    }
    a[3].NombreSalles = 2;     // Bloc, the group
    // Alone, "Atelier 1" would sort before "Bloc"; its group number moves it just after 103,
    // giving 101, 103, 102, 104.
    a[2].GroupeSalles = 103;   // Atelier 1, one room of it
    a[4].GroupeSalles = 999;   // a group not listed: by its own name
    return a;
  };
  TLignesSelection l;
  RemplirSelection(l, GS_Salles, TypeSelectionDuGenre{}, false, {});
  std::vector<uint32_t> ordre;
  // Nombre can bound the ranks here because no row of this list is folded.
  for (int32_t r = 0; r < l.Nombre(); ++r) ordre.push_back(l.Ligne(r)->Numero);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{101, 103, 102, 104}));
  PortsSelection() = ancien;
}

}  // namespace
}  // namespace vt
