// The parts list of the selected students: two students of one diploma with
// different TD (the diploma black, each TD grey), an option of a diploma
// neither belongs to after the closing header; no student, the invitation.

#include "screens/selection/affichages/AffLstParties.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class AffLstParties : public BaseEleves {
 protected:
  void TearDown() override {
    ViderInfosListes();
    BaseEleves::TearDown();
  }
};

TEST_F(AffLstParties, DiplomesTDEtOptionsHorsDiplome) {
  const uint32_t bts = NouvelleClasse("BTS"), dut = NouvelleClasse("DUT");
  const uint32_t g1 = NouveauTD(bts, "G1"), g2 = NouveauTD(bts, "G2");
  const uint32_t latin = NouvelleOption(dut, "Latin");
  const uint32_t e1 = Etudiant("Alice"), e2 = Etudiant("Bruno");
  for (uint32_t e : {e1, e2}) Inscrire(e, bts);
  Inscrire(e1, g1);
  Inscrire(e2, g2);
  Inscrire(e2, latin);

  TFicheAffLstParties fiche(nullptr);
  fiche.resize(400, 400);
  fiche.show();
  fiche.Actualiser(0);
  EXPECT_TRUE(fiche.Commentaire()->isVisible());
  EXPECT_FALSE(fiche.ListePartie()->isVisible());

  NoterSelectionListe(5, {e1, e2});
  fiche.Actualiser(0);
  QApplication::processEvents();
  EXPECT_FALSE(fiche.Commentaire()->isVisible());
  ASSERT_EQ(fiche.Lignes().size(), 5u);
  // The diploma, its TD, the header, then the option of the other diploma.
  const uint32_t attendues[] = {bts, g1, g2, 0, latin};
  const bool noirs[] = {true, false, false, true, false};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fiche.Lignes()[i].Ressource, attendues[i]);
    bool noir = false;
    fiche.TexteLigne(i, &noir);
    EXPECT_EQ(noir, noirs[i]);
  }
  EXPECT_EQ(fiche.TexteLigne(3), "- " + QString::fromStdString(EcrAffLstPartiesHorsDiplome.Texte()) + " -");
  EXPECT_EQ(fiche.Lignes()[4].Cles[1], "DUT");
  EXPECT_EQ(fiche.Lignes()[0].Nombre, 2u);
  vt::essai::GarderCapture(fiche.grab(), "AffLstParties.png");
}

}  // namespace
}  // namespace vt::essai
