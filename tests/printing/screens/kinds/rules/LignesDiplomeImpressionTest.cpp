// The rows of the contributions and links prints of the diplomas tab: the
// columns of each view mode, a contribution's period and tick on diploma and
// part lines, what each cell of a row kind draws, the page a diploma starts,
// the widths; the link rows and marks, kept together, continued over a page
// break, one resource a page.

#include "printing/screens/kinds/rules/LignesDiplomeImpression.h"

#include <gtest/gtest.h>

namespace vt::impdiplome {
namespace {

using C = TColonneApport;

TEST(ApportsImprimes, ColonnesParModeDAffichage) {
  struct Cas {
    int32_t mode;
    bool modules;
    std::vector<C> attendues;
  };
  const std::vector<Cas> cas = {
      {0, true, {C::Module, C::Matiere, C::Typologie, C::Diplome, C::Coche, C::Duree, C::Periode, C::Remplissage}},
      {0, false, {C::Matiere, C::Typologie, C::Diplome, C::Coche, C::Duree, C::Periode, C::Remplissage}},
      {1, true, {C::Diplome, C::Module, C::Matiere, C::Typologie, C::Coche, C::Duree, C::Periode, C::Remplissage}},
      {1, false, {C::Diplome, C::Matiere, C::Typologie, C::Coche, C::Duree, C::Periode, C::Remplissage}},
      {2, true, {C::Diplome, C::Module, C::Typologie, C::Matiere, C::Coche, C::Duree, C::Periode, C::Remplissage}},
      {2, false, {C::Diplome, C::Typologie, C::Matiere, C::Coche, C::Duree, C::Periode, C::Remplissage}},
      {7, true, {C::Coche, C::Duree, C::Periode, C::Remplissage}},
  };
  for (const Cas& k : cas) EXPECT_EQ(ColonnesApports(k.mode, k.modules), k.attendues) << k.mode << k.modules;
}

TEST(ApportsImprimes, PeriodeEtCocheDesLignesDeDiplomeEtDePartie) {
  struct Cas {
    const char* nom;
    TApportAImprimer a;
    std::string periode;
    uint8_t coche;
  };
  auto diplome = [](bool classe, bool incompatible, std::string cumulee, std::string coche) {
    TApportAImprimer a;
    a.Diplome = true;
    a.StructureClasse = classe;
    a.Incompatible = incompatible;
    a.PeriodeLigne = "P-ligne";
    a.PeriodeCumulee = std::move(cumulee);
    a.CocheCumulee = std::move(coche);
    return a;
  };
  auto partie = [](bool classe, bool incompatible, std::string cocheLigne) {
    TApportAImprimer a;
    a.StructureClasse = classe;
    a.Incompatible = incompatible;
    a.PeriodeLigne = "P-ligne";
    a.CocheLigne = std::move(cocheLigne);
    a.PeriodeDuDiplome = "P-diplome";
    return a;
  };
  const std::vector<Cas> cas = {
      {"diploma, for the diploma: always green", diplome(true, false, "", ""), "P-ligne", kCocheVerte},
      {"diploma, for its TD, all ticked", diplome(false, true, "S1", "COCHE_VERTE"), "S1", kCocheVerte},
      {"diploma, for its TD, some ticked", diplome(false, true, "S1", "COCHE_GRISE"), "S1", kCocheGrise},
      {"diploma, for its TD, none ticked", diplome(false, true, " ", " "), " ", kCocheGrise},
      {"diploma, TD periods differ", diplome(false, true, "XXX", "COCHE_GRISE"), "XXX", kCocheGrise},
      {"diploma without TD: no tick", diplome(false, true, "", ""), "", kCocheAucune},
      {"part, for the diploma: the diploma's period", partie(true, true, ""), "P-diplome", kCocheAucune},
      {"part, for parts, ticked", partie(false, false, "COCHE_VERTE"), "P-ligne", kCocheVerte},
      {"part, for other parts: no period", partie(false, true, ""), "", kCocheAucune},
  };
  for (const Cas& k : cas) {
    const TPeriodeCoche r = PeriodeEtCoche(k.a);
    EXPECT_EQ(r.Periode, k.periode) << k.nom;
    EXPECT_EQ(r.Coche, k.coche) << k.nom;
  }
}

TEST(ApportsImprimes, TypologieAucuneOuLeNiveauSuivantGroupeParType) {
  const int32_t parDiplome[3] = {kGroupeDiplome, kGroupeMatiere, kGroupeTypologie};
  const int32_t parType[3] = {kGroupeDiplome, kGroupeTypologie, kGroupeMatiere};
  EXPECT_EQ(TypologieDuGroupe(2, "", parDiplome, "Aucun"), "Aucun");
  EXPECT_EQ(TypologieDuGroupe(1, "", parDiplome, "Aucun"), "");
  EXPECT_EQ(TypologieDuGroupe(1, "", parType, "Aucun"), "Aucun");
  EXPECT_EQ(TypologieDuGroupe(1, "TD", parType, "Aucun"), "TD");
  EXPECT_EQ(TypologieDuGroupe(3, "", parType, "Aucun"), "");
}

// Mode 1 with modules: diploma, module, subject, typology, tick, duration,
// period, filler.
TEST(ApportsImprimes, CellulesParGenreDeLigne) {
  const std::vector<C> colonnes = ColonnesApports(1, true);
  struct Cas {
    uint8_t genre;
    size_t k;
    TCelluleApport attendue;
  };
  const std::vector<Cas> cas = {
      // Level 0: the diploma over the four text columns; the rest in the sixth colour.
      {0, 0, {true, 4, 6, 2, true}},
      {0, 1, {false, 1, 0, 0, true}},
      {0, 5, {true, 1, 6, 2, true}},
      // Level 1: the diploma grey on white, the module over three columns.
      {1, 0, {true, 1, 0, 1, true}},
      {1, 1, {true, 3, 5, 0, true}},
      {1, 3, {false, 1, 0, 0, true}},
      {1, 4, {true, 1, 5, 0, true}},
      // Level 2: the subject over two columns.
      {2, 1, {true, 1, 0, 1, true}},
      {2, 2, {true, 2, 3, 0, true}},
      {2, 6, {true, 1, 3, 0, true}},
      // A contribution: every column, the three groupings grey.
      {3, 2, {true, 1, 0, 1, false}},
      {3, 3, {true, 1, 0, 0, false}},
      {3, 5, {true, 1, 0, 0, false}},
      // The filler and a blank row draw nothing.
      {3, 7, {}},
      {4, 0, {}},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(CelluleApport(k.genre, k.k, colonnes, true), k.attendue) << int(k.genre) << " " << k.k;
  // Without modules the third grouping of a contribution is black.
  EXPECT_EQ(CelluleApport(3, 2, ColonnesApports(1, false), false).Encre, 0);
}

TEST(ApportsImprimes, UnDiplomeParPageSeulementQuandLeDiplomeGroupe) {
  auto ligne = [](uint8_t genre, std::string d) {
    TLigneApportImp l;
    l.Genre = genre;
    l.Diplome = std::move(d);
    return l;
  };
  const std::vector<TLigneApportImp> lignes = {ligne(0, "A"), ligne(3, "A"), ligne(3, "A"), ligne(0, "B"), ligne(3, "B")};
  const auto pages = PaginerApports(lignes, true, 1, 4);
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages[3].Genre, kLigneApportVide);
  EXPECT_EQ(pages[4], lignes[3]);
  // Already at the end of a page: no blank row.
  EXPECT_EQ(PaginerApports(lignes, true, 1, 3).size(), 5u);
  // By subject, or without the option: as they are.
  EXPECT_EQ(PaginerApports(lignes, true, 0, 4), lignes);
  EXPECT_EQ(PaginerApports(lignes, false, 2, 4), lignes);
}

TEST(ApportsImprimes, LargeursAvecRemplissage) {
  EXPECT_EQ(LargeursApports({300, 200}, 1900), (std::vector<int32_t>{300, 200, 1400}));
  // Wider than the page: the filler is 1 and all are scaled down together.
  EXPECT_EQ(LargeursApports({1000, 1000}, 1000), (std::vector<int32_t>{499, 499, 0}));
  EXPECT_EQ(LargeursApports({300}, 300), (std::vector<int32_t>{299, 0}));
}

// ---- Links ------------------------------------------------------------------------------------

TEST(LiensImprimes, MarquesDesPaires) {
  struct Cas {
    bool lie, gestion, communs;
    uint8_t marque;
  };
  for (const Cas& k : std::vector<Cas>{{true, true, true, kMarqueLienEleves},
                                       {true, true, false, kMarqueLien},
                                       {true, false, true, kMarqueLien},
                                       {false, true, true, kMarqueElevesSansLien},
                                       {false, false, true, kMarqueAucune},
                                       {false, true, false, kMarqueAucune}})
    EXPECT_EQ(MarqueLien(k.lie, k.gestion, k.communs), k.marque) << k.lie << k.gestion << k.communs;
}

using G = TGenreLigneLien;

TOptionsLiens Options(bool autres, bool parPage) {
  TOptionsLiens o;
  o.AutresLiens = autres;
  o.UneRessourceParPage = parPage;
  o.GestionEleves = true;
  o.Suite = "(suite)";
  o.TitreParties = "Liens";
  o.TitreEleves = "Diplomes";
  return o;
}

// A TD group of diploma 1 with two other parts, and one part of another
// diploma through students.
TRessourceLiee TD() {
  TRessourceLiee r;
  r.Ressource = 10;
  r.Libelle = "BTS [A]";
  r.DiplomeDeLaPartie = 1;
  r.NomDiplome = "BTS";
  r.Parties = {{"BTS [B]", 0xFF, true, true}, {"BTS [C]", 0xFF00, false, false}};
  r.ParEleves = {{"DUT", 0, false, true}};
  return r;
}

std::vector<G> Genres(const std::vector<TLigneLienImp>& l) {
  std::vector<G> g;
  for (const auto& x : l) g.push_back(x.Genre);
  return g;
}

TEST(LiensImprimes, PartieAvecLiensParLesEleves) {
  TLignesLiens l(20, Options(true, false));
  l.Ajouter(TD());
  l.Terminer();
  const auto& v = l.Lignes();
  EXPECT_EQ(Genres(v), (std::vector<G>{G::Entete, G::Titre, G::Lien, G::Lien, G::Vide, G::Titre, G::Lien, G::Vide}));
  EXPECT_EQ(v[0].Entete, "BTS [A]");
  EXPECT_EQ(v[1].Texte, " Liens BTS ");
  EXPECT_EQ(v[1].Ressource, 1u);  // the part section's title is the diploma's
  EXPECT_EQ(v[2].Marque, kMarqueLienEleves);
  EXPECT_EQ(v[2].Couleur, 0xFFu);
  EXPECT_EQ(v[3].Marque, kMarqueAucune);
  EXPECT_TRUE(v[5].SectionEleves);
  EXPECT_EQ(v[5].Texte, " Diplomes ");
  EXPECT_EQ(v[6].Marque, kMarqueElevesSansLien);
  EXPECT_EQ(TexteLienLePlusLong(v), "  Liens BTS  ");
  // Without the option, the parts only.
  TLignesLiens seul(20, Options(false, false));
  seul.Ajouter(TD());
  EXPECT_EQ(Genres(seul.Lignes()), (std::vector<G>{G::Entete, G::Titre, G::Lien, G::Lien}));
}

TEST(LiensImprimes, DiplomeSansElevesCommunsNImprimeRien) {
  TRessourceLiee d;
  d.Ressource = 1;
  d.Diplome = true;
  d.Libelle = "BTS";
  TLignesLiens l(20, Options(true, true));
  l.Ajouter(d);
  l.Terminer();
  EXPECT_TRUE(l.Lignes().empty());
  // With students shared: header, students' title, the rows, to the page's end.
  d.ParEleves = {{"DUT", 0, true, true}};
  l.Ajouter(d);
  EXPECT_EQ(l.Lignes().size(), 20u);
  EXPECT_EQ(Genres({l.Lignes().begin(), l.Lignes().begin() + 4}),
            (std::vector<G>{G::Entete, G::Titre, G::Lien, G::Vide}));
  EXPECT_EQ(l.Lignes()[2].Marque, kMarqueLienEleves);
}

TEST(LiensImprimes, GroupesGardesEnsembleEtSuiteSurLaPageSuivante) {
  // Five lines a page. A first TD fills four lines: its group of two lines
  // left is pushed to the next page; the students' section there needs the
  // header again.
  TLignesLiens l(5, Options(true, false));
  TRessourceLiee a = TD();
  a.ParEleves.clear();
  l.Ajouter(a);  // 4 rows
  l.Ajouter(TD());
  l.Terminer();
  const auto& v = l.Lignes();
  EXPECT_EQ(Genres(v), (std::vector<G>{G::Entete, G::Titre, G::Lien, G::Lien, G::Vide,        // page 1
                                       G::Entete, G::Titre, G::Lien, G::Lien, G::Vide,        // page 2
                                       G::Entete, G::Titre, G::Lien, G::Vide}));              // page 3
  EXPECT_EQ(v[10].Entete, "BTS [A] (suite)");
  EXPECT_TRUE(v[11].SectionEleves);
  // A list cut by the page end repeats its header and title.
  TLignesLiens c(3, Options(false, false));
  c.Ajouter(a);
  EXPECT_EQ(Genres(c.Lignes()), (std::vector<G>{G::Entete, G::Titre, G::Lien, G::Entete, G::Titre, G::Lien}));
  EXPECT_EQ(c.Lignes()[3].Entete, "BTS [A] (suite)");
}

TEST(LiensImprimes, LargeursReduitesSeulementAuDelaDeLaPage) {
  EXPECT_EQ(LargeursLiens(100, 400, 1900), (std::vector<int32_t>{50, 100, 400}));
  EXPECT_EQ(LargeursLiens(150, 800, 500), (std::vector<int32_t>{25, 75, 400}));
}

}  // namespace
}  // namespace vt::impdiplome
