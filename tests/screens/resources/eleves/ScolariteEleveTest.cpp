// The schooling page's lists of the student's parts and options: each
// diploma once, in bold, before its parts in the partition's order; the
// lists as high as the longer one needs and never under four rows; a click
// on a row selects it, and a student without parts leaves them empty.

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "database/xi/Xi.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "tests/AttenteQt.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

constexpr uint8_t GenreEtudiants = 5;

class ScolariteEleve : public BaseEleves {
 protected:
  void TearDown() override {
    ViderInfosListes();
    BaseEleves::TearDown();
  }
  static std::vector<std::pair<uint32_t, bool>> Lignes(const std::vector<TFicheAffichageInfosEleveScola::TLigne>& v) {
    std::vector<std::pair<uint32_t, bool>> r;
    for (const auto& l : v) r.emplace_back(l.ressource, l.diplome);
    return r;
  }
};

TEST_F(ScolariteEleve, PartiesEtOptionsParDiplome) {
  const uint32_t bts = NouvelleClasse("BTS");
  const uint32_t b = NouveauTD(bts, "B"), a = NouveauTD(bts, "A");
  const uint32_t latin = NouvelleOption(bts, "Latin");
  const uint32_t zoe = Etudiant("ZOE"), paul = Etudiant("PAUL");
  for (uint32_t r : {bts, b, a, latin}) Inscrire(zoe, r);
  InfosListe(GenreEtudiants).Selection = {zoe};

  TFicheAffichageInfosEleveScola f(nullptr);
  f.resize(510, 500);
  f.show();
  TQLSkinListe* parties = f.ListeParties();
  ASSERT_EQ(parties, f.findChild<TQLSkinListe*>("ListeParties"));
  ASSERT_EQ(f.ListeOptions(), f.findChild<TQLSkinListe*>("ListeOptions"));
  EXPECT_EQ(parties->LargeurColonneNommee("1"), 204);
  EXPECT_EQ(f.ListeOptions()->LargeurColonneNommee("1"), 200);
  // The diploma first, then its parts by name.
  using V = std::vector<std::pair<uint32_t, bool>>;
  EXPECT_EQ(Lignes(f.LignesParties()), (V{{bts, true}, {a, false}, {b, false}}));
  EXPECT_EQ(Lignes(f.LignesOptions()), (V{{bts, true}, {latin, false}}));
  TKvdStringList* l = parties->Liste();
  EXPECT_EQ(l->FixedRows(), 0);
  EXPECT_EQ(l->RowCount(), 3);
  const int32_t h = l->DefaultRowHeight();
  EXPECT_EQ(parties->height(), h * 4 + 4) << "four rows at least";
  EXPECT_EQ(f.ListeOptions()->height(), parties->height());
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 2).center());
  VT_ATTENDRE_EGAL(parties->NombreSelections(), 1, 3000);
  EXPECT_EQ(parties->LigneSelectionnee(1), 3u);
  // The year's box grows to hold the whole lists.
  VT_ATTENDRE_EGAL(parties->visibleRegion().boundingRect().height(), parties->height(), 3000);
  (void)vt::essai::GarderCapture(f.grab(), "scolarite_eleve.png");

  // Five parts: the lists grow to show them all.
  for (const char* nom : {"C", "D", "E"}) Inscrire(zoe, NouveauTD(bts, nom));
  f.ActualiserAffichageInfosEleveScola();
  EXPECT_EQ(l->RowCount(), 6);
  EXPECT_EQ(parties->height(), (h + 1) * 6 + 1);

  // Another student: nothing of the first one's is left.
  InfosListe(GenreEtudiants).Selection = {paul};
  f.ActualiserAffichageInfosEleveScola();
  EXPECT_TRUE(f.LignesParties().empty());
  EXPECT_EQ(l->RowCount(), 0);
  EXPECT_EQ(parties->NombreSelections(), 0);
}

}  // namespace
}  // namespace vt::essai
