// The rows of the cursus and module prints: depths, hidden lines, continued
// headers, the concerned texts kept whole on a page, and blank rows between
// elements.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/LignesCursusImpression.h"

namespace vt::impcursus {
namespace {

using N = TNatureLigne;

std::vector<N> Natures(const std::vector<TLigneImpCursus>& l) {
  std::vector<N> n;
  for (const auto& x : l) n.push_back(x.nature);
  return n;
}

TOptionsLignesCursus Options(int32_t profondeur = 3) {
  TOptionsLignesCursus o;
  o.profondeur = profondeur;
  o.texteHorsModule = "Hors module";
  o.texteSuite = "suite";
  return o;
}

TElementAImprimer Cursus() {
  TElementAImprimer e;
  e.entete = "BTS - Brevet";
  e.duree = "120h00";
  e.lignes = {{1, false, true, "M1", "", "", "40h00"},
              {2, false, true, "M1", "Maths", "CM", "20h00"},
              {3, false, true, "M1", "Maths", "TD", "10h00"},
              {2, true, true, "M1", "Chimie", "CM", "10h00"},  // hidden
              {2, false, false, "M1", "Effacee", "CM", "5h00"}};  // subject gone
  e.horsModule = {{1, false, true, "", "Anglais", "TD", "20h00"}};
  return e;
}

TEST(LignesCursus, ProfondeurMasqueesEtHorsModule) {
  TLignesCursus l(50, Options());
  l.Imprimer(Cursus());
  EXPECT_EQ(Natures(l.Lignes()),
            (std::vector<N>{N::Entete, N::Titres, N::Niveau1, N::Niveau2, N::Niveau3, N::Niveau1, N::Niveau2}));
  EXPECT_EQ(l.Lignes()[0].duree, "120h00");
  EXPECT_EQ(l.Lignes()[5].premier, "Hors module");
  EXPECT_EQ(l.Lignes()[6].matiere, "Anglais");
  // A depth of 1 keeps the module lines only.
  TLignesCursus court(50, Options(1));
  court.Imprimer(Cursus());
  EXPECT_EQ(Natures(court.Lignes()), (std::vector<N>{N::Entete, N::Titres, N::Niveau1, N::Niveau1, N::Niveau2}));
  // Without modules nor contributions: the header only.
  TLignesCursus seul(50, Options());
  seul.Imprimer({"Vide", "0h00", {}, {}, {}});
  EXPECT_EQ(Natures(seul.Lignes()), (std::vector<N>{N::Entete}));
}

TEST(LignesCursus, EnteteRepeteSurLaPageSuivante) {
  TLignesCursus l(4, Options());
  l.Imprimer(Cursus());
  const auto& r = l.Lignes();
  ASSERT_GE(r.size(), 9u);
  EXPECT_EQ(Natures({r.begin(), r.begin() + 7}),
            (std::vector<N>{N::Entete, N::Titres, N::Niveau1, N::Niveau2, N::Entete, N::Titres, N::Niveau3}));
  EXPECT_TRUE(r[4].suite);
  EXPECT_EQ(r[4].premier, "BTS - Brevet (suite)");
  EXPECT_TRUE(r[4].duree.empty());
}

TEST(LignesCursus, ConcernesEtSeparations) {
  TElementAImprimer e{"C1", "1h00", {}, {}, {"Diplômes : A ;", "B ; C ;", "D"}};
  // Two rows left on the page for three lines: the concerned lines go to the next page,
  // under a continued header without titles.
  TLignesCursus l(5, Options());
  l.Imprimer({"C0", "", {}, {}, {}});
  l.Separer(false);
  l.Imprimer(e);
  EXPECT_EQ(Natures(l.Lignes()), (std::vector<N>{N::Entete, N::Vide, N::Entete, N::Vide, N::Vide, N::Entete,
                                                 N::Concerne, N::Concerne, N::Concerne}));
  // One per page: the page is completed; a header never starts with fewer
  // than three rows left.
  TLignesCursus p(4, Options());
  p.Imprimer({"C0", "", {}, {}, {}});
  p.Separer(true);
  EXPECT_EQ(p.Lignes().size(), 4u);
  TLignesCursus q(4, Options());
  q.Imprimer({"C0", "", {}, {}, {}});
  q.Separer(false);
  q.Imprimer({"C1", "", {}, {}, {}});
  EXPECT_EQ(Natures(q.Lignes()), (std::vector<N>{N::Entete, N::Vide, N::Vide, N::Vide, N::Entete}));
}

TEST(LignesCursus, TextesEtLargeurs) {
  EXPECT_EQ(TexteEntete({"C1 ", "Nom", "", " R1, R2"}), "C1 - Nom - R1, R2");
  EXPECT_EQ(TexteEntete({"", "Nom", ""}), "Nom");
  EXPECT_EQ(TexteConcernes({"BTS1"}, "Diplôme concerné", "Diplômes concernés"), "Diplôme concerné : BTS1");
  EXPECT_EQ(TexteConcernes({"A", "B"}, "Diplôme concerné", "Diplômes concernés"), "Diplômes concernés : A ; B");
  EXPECT_EQ(TexteConcernes({}, "x", "y"), "");
  EXPECT_EQ(LargeursColonnes({400, 350, 200, 200, 50}, 100), (std::vector<int32_t>{333, 291, 166, 166, 41}));
  EXPECT_EQ(LargeursColonnes({400, 350, 200, 200, 50}, 190), (std::vector<int32_t>{400, 350, 200, 200, 50}));
}

TEST(LignesModule, ContenusSurDeuxNiveaux) {
  TOptionsLignesCursus o = Options(2);
  o.module = true;
  TLignesCursus l(50, o);
  TElementAImprimer m{"M1 - Sciences", "30h00",
                      {{1, false, true, "", "Maths", "CM", "20h00"}, {2, false, true, "", "Maths", "TD", "10h00"}},
                      {{1, false, true, "", "ignoré", "", ""}},
                      {"Cursus concerné : BTS"}};
  l.Imprimer(m);
  EXPECT_EQ(Natures(l.Lignes()), (std::vector<N>{N::Entete, N::Titres, N::Niveau1, N::Niveau2, N::Concerne}));
  EXPECT_EQ(l.Lignes()[3].typologie, "TD");
}

}  // namespace
}  // namespace vt::impcursus
