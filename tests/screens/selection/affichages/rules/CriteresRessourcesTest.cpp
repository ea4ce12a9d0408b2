// The resource extraction without its window: brush strokes on a small
// week grid, the occupation test, the new state by button, and the walk
// over a small base of rooms and diplomas (their marks and occupations
// stood in by the ports).

#include "screens/selection/affichages/rules/CriteresRessources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/occupation/Occupation.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// Two days of three slots, written day by day: 'O' occupied, 'L' free.
std::string Grille(const std::vector<bool>& occ, const std::vector<bool>& lib) {
  std::string s;
  for (size_t p = 0; p < 6; ++p) {
    if (p == 3) s += '|';
    s += p < occ.size() && occ[p] ? 'O' : p < lib.size() && lib[p] ? 'L' : '.';
  }
  return s;
}

TEST(TraitPinceau, PeintEfface_EtRevientALAncre) {
  std::vector<bool> occ, lib{false, true, false, false, true, false};
  TTraitPinceau t;
  // From an empty cell, the occupied brush paints the rectangle and clears
  // the free paint in it.
  t.Presser(0, 0, 3, true, occ, lib);
  EXPECT_EQ(Grille(occ, lib), "OL.|.L.");
  t.Glisser(1, 1, occ, lib);
  EXPECT_EQ(Grille(occ, lib), "OO.|OO.");
  // Back to the anchor: the cells left behind are as before the stroke.
  t.Glisser(0, 0, occ, lib);
  EXPECT_EQ(Grille(occ, lib), "OL.|.L.");
  t.Glisser(0, 2, occ, lib);
  t.Relacher();
  EXPECT_EQ(Grille(occ, lib), "OOO|.L.");
  EXPECT_FALSE(t.Glisser(1, 2, occ, lib)) << "no stroke once released";
  // From a painted cell the same brush rubs its own paint off only.
  lib = {false, false, false, false, true, false};
  t.Presser(0, 1, 3, true, occ, lib);
  t.Glisser(1, 2, occ, lib);
  t.Relacher();
  EXPECT_EQ(Grille(occ, lib), "O..|.L.");
}

TEST(CriteresRessources, OccupationParPlace) {
  const uint32_t cours = CoderOccupation(false, false, false, false, 1);
  const uint32_t indispo = CoderOccupation(true, false, false, false, 0);
  const std::vector<bool> rien, p0{true}, p1{false, true};
  struct Cas {
    const char* quoi;
    std::vector<uint32_t> codes;
    std::vector<bool> occupees, libres;
    bool attendu;
  } cas[] = {
      {"free places only, no course at all", {0, 0, 0}, rien, p0, true},
      {"a course on a free place", {cours, 0, 0}, rien, p0, false},
      {"unavailable on a free place", {indispo, 0, 0}, rien, p0, false},
      {"a course on the occupied place", {0, cours, 0}, p1, rien, true},
      {"no course on the occupied place", {cours, 0, 0}, p1, rien, false},
      {"both: free one clear, occupied one held", {0, cours, 0}, p1, p0, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(RespecteOccupation(c.codes, c.occupees, c.libres), c.attendu) << c.quoi;
  EXPECT_EQ(GenreCritereOccupation(rien, rien), 0);
  EXPECT_EQ(GenreCritereOccupation(p0, rien), 2);
  EXPECT_EQ(GenreCritereOccupation(rien, p0), 3);
  EXPECT_EQ(GenreCritereOccupation(p0, p1), 4);
}

TEST(CriteresRessources, EtatSelonLeBouton) {
  struct Cas {
    TOperationRessources op;
    bool limiter, extraite, correspond, attendu;
  } cas[] = {
      {OR_Extraire, false, false, true, true},  {OR_Extraire, false, true, false, false},
      {OR_Extraire, true, false, true, false},  {OR_Extraire, true, true, true, true},
      {OR_Ajouter, false, true, false, true},   {OR_Ajouter, false, false, true, true},
      {OR_Enlever, false, false, true, false},  {OR_Enlever, false, true, true, false},
      {OR_Enlever, false, true, false, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(NouvelEtatExtraction(c.op, c.limiter, c.extraite, [&] { return c.correspond; }), c.attendu)
        << int(c.op) << c.limiter << c.extraite << c.correspond;
}

class ExtractionRessources : public BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    TPortsExtractionRessources& p = PortsExtractionRessources();
    p.Extraite = [this](uint32_t r) { return marques_[r]; };
    p.Marquer = [this](uint32_t r, bool m) { marques_[r] = m; };
    p.Occupation = [this](uint32_t r, uint64_t) { return occupations_[r]; };
  }
  void TearDown() override {
    PortsExtractionRessources() = {};
    BaseFamilles::TearDown();
  }
  std::string Extraites(G genre) {
    TCardinalDynArray tous;
    RessourcesDuGenreHorsDefaut(genre, tous);
    std::string s;
    for (uint32_t r : tous)
      if (marques_[r]) s += Nom(r) + " ";
    return s;
  }
  std::map<uint32_t, bool> marques_;
  std::map<uint32_t, std::vector<uint32_t>> occupations_;
};

TEST_F(ExtractionRessources, RubriquesOccupationEtOptions) {
  const uint32_t a = Creer(G::Salle, "A"), b = Creer(G::Salle, "B"), c = Creer(G::Salle, "C");
  const uint32_t f = Famille("Bâtiment", TypeGenresFamilles{GF_Salles});
  const uint32_t nord = SousFamille(f, "Nord"), sud = SousFamille(f, "Sud");
  Relation(nord, a, GF_Salles);
  Relation(sud, a, GF_Salles);
  Relation(nord, b, GF_Salles);
  const uint32_t cours = CoderOccupation(false, false, false, false, 1);
  occupations_[b] = {cours, 0};
  TCriteresRessources k;
  ExecuterExtractionRessources(G::Salle, k, OR_Extraire);
  EXPECT_EQ(Extraites(G::Salle), "A B C ") << "no criterion: every room";
  k.SousFamilles = {nord, sud};
  ExecuterExtractionRessources(G::Salle, k, OR_Extraire);
  EXPECT_EQ(Extraites(G::Salle), "A B ");
  k.Toutes = true;
  ExecuterExtractionRessources(G::Salle, k, OR_Extraire);
  EXPECT_EQ(Extraites(G::Salle), "A ");
  // Ajouter never removes; occupied on the first place: B only.
  k = {};
  k.Occupees = {true};
  ExecuterExtractionRessources(G::Salle, k, OR_Ajouter);
  EXPECT_EQ(Extraites(G::Salle), "A B ");
  // Enlever never adds: the free first place takes B off.
  k = {};
  k.Libres = {true};
  ExecuterExtractionRessources(G::Salle, k, OR_Enlever);
  EXPECT_EQ(Extraites(G::Salle), "B ") << "A and C are free on it: removed";
  (void)c;

  // A diploma failing on its own matches through its option.
  const uint32_t d = Creer(G::Classe, "3A");
  const uint32_t option = Creer(G::Option, "LATIN", "", "", Partition(d, ""));
  Lier(d, option);
  occupations_[option] = {cours};
  k = {};
  k.Occupees = {true};
  ExecuterExtractionRessources(G::Classe, k, OR_Extraire);
  EXPECT_EQ(Extraites(G::Classe), "3A ");
}

}  // namespace
}  // namespace vt::essai
