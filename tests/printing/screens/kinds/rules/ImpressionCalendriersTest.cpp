// The calendar print's lines (general and detailed), the periods of a day,
// the sharing of a day's cell between period colours or marks, the legend.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ImpressionCalendriers.h"

namespace vt::impcalendrier {
namespace {

const TDateTime kDebut = EncoderDate(2025, 9, 1);
const TTextesCalendriers kTextes{"Défaut", "Période"};

uint64_t Semaines(std::initializer_list<int> s) {
  uint64_t r = 0;
  for (int n : s) r |= uint64_t(1) << n;
  return r;
}

TCalendrierImp Calendrier(uint32_t numero, std::string nom, std::array<uint64_t, 5> periodes) {
  TCalendrierImp c;
  c.Numero = numero;
  c.Nom = std::move(nom);
  c.Periodes = periodes;
  return c;
}

std::string Genres(const std::vector<TLigneCalendrierImp>& lignes) {
  std::string s;
  for (const auto& l : lignes) s += char('0' + l.Genre);
  return s;
}

TEST(ImpressionCalendriers, CalendrierSansSemaineDecaleLesTeintes) {
  const std::vector<TCalendrierImp> cals = {
      Calendrier(1, "A", {Semaines({1, 2}), Semaines({3}), 0, 0, 0}),
      Calendrier(2, "B", {}),
      Calendrier(3, "", {0, 0, Semaines({4, 60}), 0, 0}),
  };
  const auto lignes = LignesCalendriers(cals, {true, false, false, false, 40}, kTextes);
  ASSERT_EQ(Genres(lignes), "12212");
  EXPECT_EQ(lignes[0].Couleur, CouleurLigneCalendrier(false, false));
  EXPECT_EQ(lignes[0].LignesDuCalendrier, 3);
  EXPECT_EQ(lignes[0].Semaines, Semaines({1, 2, 3}));
  EXPECT_EQ(lignes[1].Couleur, CouleurLignePeriode(false, false));
  EXPECT_EQ(lignes[1].Nom, "Période 1");
  // The third calendar would have the first's shade; B moved the parity.
  EXPECT_EQ(lignes[3].Couleur, 0x99FF99u);
  EXPECT_EQ(lignes[3].Nom, "Défaut");
  // Weeks beyond 52 are not printed.
  EXPECT_EQ(lignes[4].Semaines, Semaines({4}));
  EXPECT_EQ(lignes[4].Periode, 3);
  // Empty periods printed: five period lines each; black and white greys.
  const auto toutes = LignesCalendriers(cals, {true, false, true, true, 40}, kTextes);
  EXPECT_EQ(Genres(toutes), "122222122222122222");
  EXPECT_EQ(toutes[0].Couleur, 0xC0C0C0u);
  EXPECT_EQ(toutes[1].Couleur, 0xFFFFFFu);
}

TEST(ImpressionCalendriers, RemplissageDesPages) {
  const TCalendrierImp cinq = Calendrier(1, "C", {2, 4, 8, 16, 32});
  const TCalendrierImp un = Calendrier(2, "U", {2, 0, 0, 0, 0});
  // Four lines left on a page of ten: the second calendar starts a page.
  EXPECT_EQ(Genres(LignesCalendriers({cinq, cinq}, {true, false, false, false, 10}, kTextes)),
            "1222220000122222");
  // Longer than a page: not moved.
  EXPECT_EQ(Genres(LignesCalendriers({un, cinq}, {true, false, false, false, 4}, kTextes)), "12122222");
  // One calendar a page.
  EXPECT_EQ(Genres(LignesCalendriers({un, un}, {true, true, false, false, 4}, kTextes)), "12001200");
  // Detailed: a calendar a page, even without weeks.
  EXPECT_EQ(Genres(LignesCalendriers({un, Calendrier(3, "V", {})}, {false, false, false, false, 3}, kTextes)),
            "100100");
}

TEST(ImpressionCalendriers, PeriodesDUnJour) {
  const TCalendrierImp c = Calendrier(1, "C", {Semaines({1, 2, 3}), Semaines({5}), Semaines({2}), Semaines({2}), 0});
  const TDateTime semaine2 = kDebut + 9, fin = kDebut + 364;
  EXPECT_EQ(PeriodesDeLaDate(c, kToutesPeriodes, semaine2, kDebut, fin), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(PeriodesDeLaDate(c, 2 | 16, semaine2, kDebut, fin), (std::vector<int32_t>{1, 4}));
  // Before the year's first date: no period.
  EXPECT_TRUE(PeriodesDeLaDate(c, kToutesPeriodes, kDebut - 1, kDebut, fin).empty());
  EXPECT_TRUE(EnsembleAvecSemaine(c, 4));
  EXPECT_FALSE(EnsembleAvecSemaine(c, 32));
}

TEST(ImpressionCalendriers, PartageDUneCelluleDeJour) {
  struct Cas {
    int32_t k;
    TRectImp r;
    std::vector<int32_t> couleurs;
    TRectImp derniere;
  };
  const Cas cas[] = {
      {1, {0, 0, 10, 30}, {1}, {0, 0, 10, 30}},
      // Three periods: three horizontal bands, the last reaching the bottom.
      {3, {0, 0, 10, 31}, {1, 2, 3}, {0, 20, 10, 31}},
      {4, {0, 0, 20, 20}, {1, 2, 3, 4}, {10, 10, 20, 20}},
      // Five: three rows by two, the sixth repeating colour 5.
      {5, {0, 0, 21, 30}, {1, 2, 3, 4, 5, 5}, {10, 20, 21, 30}},
  };
  for (const Cas& c : cas) {
    const auto s = SousCellules(c.r, c.k);
    std::vector<int32_t> couleurs;
    for (const auto& x : s) couleurs.push_back(x.Couleur);
    EXPECT_EQ(couleurs, c.couleurs) << c.k;
    EXPECT_EQ(s.back().Rect, c.derniere) << c.k;
  }
  EXPECT_TRUE(SousCellules({0, 0, 10, 10}, 0).empty());
  // Black and white: the marks side by side from the bottom-left corner.
  const auto carres = CarresMarques({0, 0, 100, 30}, 3, 10);
  ASSERT_EQ(carres.size(), 3u);
  EXPECT_EQ(carres[0], (TRectImp{4, 14, 16, 26}));
  EXPECT_EQ(carres[2], (TRectImp{44, 14, 56, 26}));
  EXPECT_TRUE(CarresMarques({0, 0, 100, 8}, 2, 10).empty());
}

TEST(ImpressionCalendriers, LegendeDesPeriodes) {
  const std::array<int32_t, 5> largeurs{50, 0, 70, 0, 0};
  const auto l = Legende({0, 0, 400, 30}, 2 | 8, largeurs, false);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Libelle, (TRectImp{0, 0, 50, 30}));
  EXPECT_EQ(l[0].Carre, (TRectImp{55, 5, 75, 25}));
  // The next entry a quarter of the band further (the label is wider).
  EXPECT_EQ(l[1].Periode, 3);
  EXPECT_EQ(l[1].Libelle.Gauche, 100);
  EXPECT_EQ(Legende({0, 0, 400, 30}, 2, largeurs, true)[0].Carre, (TRectImp{59, 9, 71, 21}));
  EXPECT_EQ(std::string(MarquePeriode(3)), "ImpCalendrierTriangle");
  EXPECT_EQ(CouleurPeriode(6), 0xFFFFFFu);
}

}  // namespace
}  // namespace vt::impcalendrier
