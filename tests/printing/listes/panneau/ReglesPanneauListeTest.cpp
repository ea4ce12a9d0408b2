// The list print panel's and column layout editor's decisions as tables:
// the output allowed by the rights, the data choice forced by the counts,
// the font sizes, the editor's scale, its columns in the zone, printed
// widths, rescaling when the page turns and typed widths.
#include <gtest/gtest.h>

#include <cmath>

#include "printing/listes/ReglesPanneauListe.h"

namespace vt::impliste {
namespace {

TEST(ReglesPanneauListe, SortieAutoriseeParLesDroits) {
  struct Cas {
    uint8_t demande;
    bool imprimante, email, pdf;
    uint8_t attendu;
  };
  const Cas cas[] = {
      {0, true, false, true, 1},   {1, true, false, true, 1},  {3, true, false, true, 3},
      {1, false, false, true, 3},  // no printing right: the PDF
      {2, false, false, true, 3},  // the saved e-mail kind for a PDF-only user
      {3, true, false, false, 1},  {2, true, false, true, 1},  {1, false, true, false, 2},
      {3, false, true, false, 2},  {2, false, true, true, 2},
      // Neither e-mail nor PDF: the printer, and nothing without any right.
      {2, true, false, false, 1},  {1, false, false, false, 0}, {3, false, false, false, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CibleAutorisee(c.demande, {c.imprimante, c.email, c.pdf}), c.attendu)
        << int(c.demande) << c.imprimante << c.email << c.pdf;
}

TEST(ReglesPanneauListe, ChoixForceParLesDecomptes) {
  {
    // Nothing at all: "Tout" disabled and ticked.
    TChoixDonnees c;
    c.FixerNombreTout(0);
    EXPECT_FALSE(c.actif[2]);
    EXPECT_EQ(c.Choix(), 2);
  }
  {
    // An empty selection while ticked, the extraction empty too: "Tout".
    TChoixDonnees c;
    c.FixerNombreExtraction(0);
    c.FixerNombreSelection(0);
    EXPECT_EQ(c.Choix(), 2);
    EXPECT_FALSE(c.actif[0]);
  }
  {
    // An empty selection, the extraction there: the extraction.
    TChoixDonnees c;
    c.FixerNombreExtraction(4);
    c.FixerNombreSelection(0);
    EXPECT_EQ(c.Choix(), 1);
  }
  {
    // The extraction ticked and emptied, "Tout" hidden: back to the selection.
    TChoixDonnees c;
    c.visible[2] = false;
    c.Cocher(1);
    c.FixerNombreExtraction(0);
    EXPECT_EQ(c.Choix(), 0);
  }
  {
    // Counts that leave a choice alone.
    TChoixDonnees c;
    c.Cocher(1);
    c.FixerNombreSelection(3);
    c.FixerNombreExtraction(2);
    c.FixerNombreTout(9);
    EXPECT_EQ(c.Choix(), 1);
    EXPECT_TRUE(c.actif[0] && c.actif[1] && c.actif[2]);
  }
}

TEST(ReglesPanneauListe, TaillesDePolice) {
  EXPECT_EQ(TaillesPolice(6, 20).size(), 15u);
  EXPECT_EQ(PositionTaille(8, 6, 20), 2);
  EXPECT_EQ(PositionTaille(8, 10, 20), 0);   // below the minimum: the first
  EXPECT_EQ(PositionTaille(40, 6, 20), 14);  // above the maximum: the last
}

TEST(EditeurColonnes, EchelleDeLaZone) {
  const TEchelleZone e{190, 381};
  // A column without printed width dragged to 100 pixels: 49.87 mm, kept as 50.
  EXPECT_NEAR(double(e.PixelsVersMillimetres(100)), 49.87, 0.01);
  EXPECT_EQ(std::lround(double(e.PixelsVersMillimetres(100))) * 10, 500);
  // 40 mm typed: 79 pixels.
  EXPECT_EQ(e.MillimetresVersPixels(40) - 1, 79);
  EXPECT_EQ(e.DixiemesVersPixels(400), 80);
  // A zero scale gives 0.
  EXPECT_EQ((TEchelleZone{0, 381}).MillimetresVersPixels(40), 0);
  EXPECT_EQ((TEchelleZone{190, 0}).PixelsVersMillimetres(40), 0);
}

TEST(EditeurColonnes, ColonnesDansLaZoneEtLargeursImprimees) {
  const TEchelleZone e{190, 381};
  // 80, 80 and 60 mm, then 20 mm: three begin in the zone, the third is cut to 30 mm.
  const std::vector<int32_t> dixiemes{800, 800, 600, 200};
  std::vector<int32_t> pixels;
  for (int32_t d : dixiemes) pixels.push_back(e.DixiemesVersPixels(d) - 1);
  const int32_t c = ColonnesDansZone(pixels, e.pixels);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(LargeurImprimee(dixiemes, c, 1, 190), 800);
  EXPECT_EQ(LargeurImprimee(dixiemes, c, 3, 190), 300);
  EXPECT_EQ(LargeurImprimee(dixiemes, c, 4, 190), 0);
  // Columns that fit print whole.
  EXPECT_EQ(LargeurImprimee({500, 600}, 2, 2, 190), 600);
  EXPECT_EQ(ColonnesDansZone({}, 381), 0);
  EXPECT_EQ(ColonnesDansZoneMm(dixiemes, 190), 3);
  EXPECT_EQ(ColonnesDansZoneMm({1900, 100}, 190), 1);
  // The zone label where the printed widths run out: the whole strip for
  // columns that fill the zone exactly, the former width without any.
  EXPECT_EQ(LargeurLibelleZone({189, 189}, {950, 950}, 190, 10), 380);
  EXPECT_EQ(LargeurLibelleZone({100}, {0}, 190, 123), 123);
  // All the columns narrowed together to the zone, none dropped: each keeps
  // its share and the row ends at the zone's end; a row that fits stays.
  EXPECT_EQ(LargeursRameneesALaZone({800, 800, 600, 300}, 190), (std::vector<int32_t>{608, 608, 456, 228}));
  EXPECT_EQ(LargeursRameneesALaZone({1000, 1000, 1000}, 190), (std::vector<int32_t>{633, 633, 634}));
  EXPECT_EQ(LargeursRameneesALaZone({500, 600}, 190), (std::vector<int32_t>{500, 600}));
}

TEST(EditeurColonnes, ReechelonnementQuandLaPageTourne) {
  // Portrait 190 mm to landscape 277 mm: the pixels shrink by 190/277, the
  // millimetres stay.
  const TEchelleZone paysage{277, 381};
  const int32_t avant = 160;  // about 80 mm at 190 mm
  const int32_t apres = paysage.Reechelonner(avant, 190);
  EXPECT_NEAR(apres + 1, (avant + 1) * 190.0 / 277, 1.0);
  EXPECT_NEAR(double(paysage.PixelsVersMillimetres(apres + 1)), (avant + 1) * 190.0 / 381, 0.5);
}

TEST(EditeurColonnes, LargeursSaisies) {
  struct Cas {
    const char* texte;
    TLectureLargeur lecture;
    int32_t mm;
  };
  const Cas cas[] = {
      {"0", TLectureLargeur::Nulle, 0},       {"00", TLectureLargeur::Nulle, 0},
      {"-3", TLectureLargeur::Nulle, 0},      {"12a", TLectureLargeur::PasEntiere, 0},
      {"", TLectureLargeur::PasEntiere, 0},   {" 45", TLectureLargeur::Acceptee, 45},
      {"4 5", TLectureLargeur::Acceptee, 45}, {"120", TLectureLargeur::Acceptee, 120},
  };
  for (const Cas& c : cas) {
    int32_t mm = 0;
    EXPECT_EQ(LireLargeurSaisie(c.texte, mm), c.lecture) << c.texte;
    if (c.lecture == TLectureLargeur::Acceptee) {
      EXPECT_EQ(mm, c.mm) << c.texte;
    }
  }
}

}  // namespace
}  // namespace vt::impliste
