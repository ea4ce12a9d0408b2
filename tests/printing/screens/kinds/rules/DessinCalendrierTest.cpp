// The year calendar of month boxes, the days of a presence calendar, the
// presence bars under their month bands and the row rule of presence lists.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/DessinCalendrier.h"

namespace vt::dessincal {
namespace {

// A school year that starts on Monday 1 September 2025.
const TDateTime kDebut = EncoderDate(2025, 9, 1);

TEST(DessinCalendrier, BoitesDesMoisSelonOrientation) {
  struct Cas {
    bool portrait, numeros;
    uint16_t mois;
    int32_t legende;
    TRectImp r;
    int32_t c;                       // line height
    std::vector<int32_t> positions;  // boxes laid out, drawn or not
    size_t indice;                   // one box looked at
    TRectImp boite;
    bool dessinee;
  };
  const uint16_t tous = 0x1FFE, troisEtCinq = (1u << 3) | (1u << 5);
  const Cas cas[] = {
      // Months 3 and 5: month 4 keeps its empty box between them; nothing
      // before 3 or after 5.
      {false, false, troisEtCinq, 0, {0, 0, 1200, 900}, 33, {3, 4, 5}, 1, {300, 0, 567, 264}, false},
      {false, false, troisEtCinq, 0, {0, 0, 1200, 900}, 33, {3, 4, 5}, 2, {600, 0, 867, 264}, true},
      // Landscape: four a row, the fifth month on the second row.
      {false, false, tous, 0, {0, 0, 1200, 900}, 33, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 4,
       {0, 297, 267, 561}, true},
      // Portrait with week numbers and a legend line: three a row.
      {true, true, tous, 1, {0, 0, 900, 1200}, 29, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3,
       {0, 290, 271, 551}, true},
  };
  for (const Cas& k : cas) {
    const TDispositionCalendrier d = Disposer(k.r, k.portrait, k.mois, k.numeros, k.legende, true);
    EXPECT_EQ(d.HauteurLigne, k.c);
    std::vector<int32_t> positions;
    for (const auto& b : d.Boites) positions.push_back(b.Position);
    EXPECT_EQ(positions, k.positions);
    ASSERT_LT(k.indice, d.Boites.size());
    EXPECT_EQ(d.Boites[k.indice].Rect, k.boite) << k.indice;
    EXPECT_EQ(d.Boites[k.indice].Dessinee, k.dessinee);
    EXPECT_EQ(d.Legende.EstVide(), k.legende == 0);
  }
  EXPECT_EQ(Disposer({0, 0, 900, 1200}, true, tous, true, 1, true).Legende, (TRectImp{0, 1171, 900, 1200}));
  // No legend asked, or none to draw: no band.
  EXPECT_TRUE(Disposer({0, 0, 900, 1200}, true, tous, true, 1, false).Legende.EstVide());
  EXPECT_TRUE(Disposer({0, 0, 900, 1200}, true, 0, true, 0, true).Boites.empty());
}

TEST(DessinCalendrier, PartiesEtCellulesDUnMois) {
  const TPartiesMois m = PartiesMois({0, 0, 70, 90}, true);
  EXPECT_EQ(m.Titre, (TRectImp{0, 0, 70, 10}));
  EXPECT_EQ(m.PremierNumeroSemaine, (TRectImp{0, 10, 10, 20}));
  EXPECT_EQ(m.Jours, (TRectImp{0, 20, 70, 90}));
  EXPECT_TRUE(PartiesMois({0, 0, 70, 80}, false).PremierNumeroSemaine.EstVide());
  // Cells are the width div 7; the last stays inside the rectangle.
  EXPECT_EQ(RectCelluleJour({0, 0, 75, 71}, 7, 7), (TRectImp{60, 60, 70, 70}));
  EXPECT_EQ(RectCelluleJour({5, 5, 75, 75}, 1, 2), (TRectImp{15, 5, 25, 15}));
}

TEST(DessinCalendrier, JoursDuMoisEtHorsDuMois) {
  // September 2025 begins on a Monday: column 2, row 1.
  EXPECT_EQ(DateCellule(1, 1, 2, kDebut), kDebut);
  EXPECT_TRUE(DansLeMois(1, DateCellule(1, 1, 2, kDebut), kDebut));
  // October begins on a Wednesday: its column 2 starts on 29 September.
  EXPECT_EQ(DateCellule(2, 1, 2, kDebut), EncoderDate(2025, 9, 29));
  EXPECT_FALSE(DansLeMois(2, DateCellule(2, 1, 2, kDebut), kDebut));
  EXPECT_TRUE(DansLeMois(2, DateCellule(2, 3, 2, kDebut), kDebut));
  EXPECT_EQ(DateCellule(2, 7, 7, kDebut), EncoderDate(2025, 11, 9));
  EXPECT_EQ(TitreMois(5, kDebut), "Janvier");
  // Only the grid's outline on a cell outside the month.
  EXPECT_EQ(CotesHorsMois(1, 2), kHaut);
  EXPECT_EQ(CotesHorsMois(4, 3), 0);
  EXPECT_EQ(CotesHorsMois(7, 7), kBas | kDroite);
}

TEST(DessinCalendrier, NumerosDeSemaineDansLAnneeSeulement) {
  const TDateTime lundi = EncoderDate(2025, 8, 25), fin = kDebut + 364;
  EXPECT_EQ(TexteNumeroSemaine(lundi, 2, false, kDebut, fin), "");
  EXPECT_EQ(TexteNumeroSemaine(lundi, 3, false, kDebut, fin), "1");
  EXPECT_EQ(TexteNumeroSemaine(lundi, 3, true, kDebut, fin), "36");
  EXPECT_EQ(TexteNumeroSemaine(fin - 6, 2, false, kDebut, fin), "52");
  EXPECT_EQ(TexteNumeroSemaine(fin - 6, 3, false, kDebut, fin), "");
}

TEST(DessinCalendrier, JourDePresence) {
  struct Cas {
    bool ouvre, ferie;
    int32_t semaine;
    bool present, nb;
    TJourPresence jour;
    uint32_t fond;
  };
  const uint32_t couleur = 0x99FF99, face = 0xF0F0F0;
  const Cas cas[] = {
      {false, false, 3, true, false, TJourPresence::NonOuvre, face},
      {false, false, 3, true, true, TJourPresence::NonOuvre, kArgent},
      // A holiday on a working weekday: drawn as a day off, whatever the courses.
      {true, true, 3, true, false, TJourPresence::NonOuvre, face},
      {true, false, -1, true, false, TJourPresence::Rien, kBlanc},
      {true, false, 3, true, false, TJourPresence::Present, couleur},
      {true, false, 3, true, true, TJourPresence::Present, kGris},
      {true, false, 3, false, true, TJourPresence::Absent, kBlanc},
  };
  for (const Cas& k : cas) {
    const TJourPresence j = JourPresence(k.ouvre, k.ferie, k.semaine, k.present);
    EXPECT_EQ(j, k.jour);
    EXPECT_EQ(FondJourPresence(j, k.nb, couleur, face), k.fond);
  }
}

TEST(DessinCalendrier, BarreDesSemaines) {
  // A cell 530 wide draws 52 weeks of 10 over 520.
  EXPECT_EQ(LargeurBarre(530), 520);
  const TRectImp barre{0, 0, LargeurBarre(530), 40};
  EXPECT_EQ(CelluleSemaine(barre, 52, 1), (TRectImp{0, 10, 10, 30}));
  EXPECT_EQ(CelluleSemaine(barre, 52, 52), (TRectImp{510, 10, 520, 30}));
}

TEST(DessinCalendrier, BandesDesMois) {
  // A first day in mid-month: a partial first band, no line on the left edge.
  const TBandesMois b = BandesMois({0, 0, 520, 20}, 52, EncoderDate(2025, 9, 15));
  ASSERT_EQ(b.Bandes.size(), 13u);
  EXPECT_EQ(b.Bandes[0].Rect, (TRectImp{0, 0, 23, 20}));
  EXPECT_EQ(b.Bandes[0].Mois, 9);
  EXPECT_TRUE(b.Bandes[0].CouleurB);
  EXPECT_FALSE(b.Bandes[1].CouleurB);
  EXPECT_EQ(b.Bandes[1].Rect.Gauche, 24);
  EXPECT_EQ(b.Lignes.front(), 23);
  // The last band ends at the right edge, with no line there.
  EXPECT_EQ(b.Bandes.back().Rect.Droite, 520);
  EXPECT_EQ(b.Bandes.back().Annee, 2026);
  EXPECT_LT(b.Lignes.back(), 520);
  EXPECT_EQ(b.Lignes.size(), 12u);
  // A first day on the 1st: its month's boundary is the left edge.
  const TBandesMois d = BandesMois({100, 0, 620, 20}, 52, kDebut);
  EXPECT_EQ(d.Bandes[0].Rect.Gauche, 100);
  EXPECT_GT(d.Lignes.front(), 100);
}

TEST(DessinCalendrier, RegleDesLignes) {
  struct Cas {
    int32_t ligne, parPage;
    bool derniere, seule;
    int32_t cotes;
  };
  const Cas cas[] = {
      {2, 10, false, false, kHaut | kDroite | kGauche},
      {2, 10, true, true, kQuatreCotes},
      // The last resource alone at the top of a page closes its frame.
      {2, 10, true, false, kQuatreCotes},
      {3, 10, false, false, kDroite | kGauche},
      {11, 10, false, false, kDroite | kGauche | kBas},
      {5, 10, true, false, kDroite | kGauche | kBas},
  };
  for (const Cas& k : cas) EXPECT_EQ(BorduresLigne(k.ligne, k.parPage, k.derniere, k.seule), k.cotes) << k.ligne;
}

}  // namespace
}  // namespace vt::dessincal
