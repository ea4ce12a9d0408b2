#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

TLigneProgramme LigneEssai(uint32_t programme, uint32_t contenu, const char* nom, int32_t ordre, bool deploye,
                           const char* nomProgramme = nullptr) {
  TLigneProgramme l;
  l.visible = contenu == 0 || deploye;
  l.deploye = deploye;
  l.programme = programme;
  l.contenu = contenu;
  l.ressource = 1;
  l.nomProgramme = nomProgramme ? nomProgramme : nom;
  l.nomContenu = contenu ? nom : "";
  l.noOrdre = ordre;
  l.nbSeance = contenu ? 1 : 0;
  return l;
}

// The picker lists "none" first; Validate waits for one programme or "none"
// and is refused on a content; "none" answers programme 0; the folding of
// a programme changes the picker's rows only.
TEST(SelectionProgramme, AucunEnPremierEtValiderSurUnProgramme) {
  LignesProgrammes().Construire(std::vector<TLigneProgramme>{LigneEssai(5, 0, "Algebre", 0, true),
                                                             LigneEssai(5, 50, "Intro", 1, true, "Algebre"),
                                                             LigneEssai(6, 0, "Geometrie", 0, false)});
  TFicheSelectionProgramme fiche(nullptr);
  fiche.Preparer();
  fiche.Dimensionner();
  fiche.show();
  QApplication::processEvents();
  ASSERT_EQ(LignesProgrammes().NombreVisibles(), 4);
  EXPECT_TRUE(LignesProgrammes().Ligne(1)->EstAucun());
  EXPECT_FALSE(fiche.Valider()->isEnabled());
  fiche.Liste()->CliquerLigne(3);
  EXPECT_FALSE(fiche.Valider()->isEnabled()) << "a content";
  fiche.Liste()->CliquerLigne(2);
  EXPECT_TRUE(fiche.Valider()->isEnabled());
  // A double click on the folding button of "Algebre" hides its content.
  TKvdStringList* l = fiche.Liste()->Liste();
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 2).center());
  QApplication::processEvents();
  EXPECT_EQ(LignesProgrammes().NombreVisibles(), 3);
  vt::essai::GarderCapture(fiche.grab(), "i107_selection_programme.png");
  // "none" chosen: programme 0.
  fiche.Liste()->CliquerLigne(1);
  ASSERT_TRUE(fiche.Valider()->isEnabled());
  QTest::mouseClick(fiche.Valider(), Qt::LeftButton);
  EXPECT_EQ(fiche.result(), 1);
  EXPECT_EQ(fiche.Choisi(), 0u);
}

}  // namespace
}  // namespace vt
