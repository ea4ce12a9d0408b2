// The course-text choice tree, tried in-process (its print screens come
// later), and the label routines with their fallbacks.

#include <gtest/gtest.h>

#include <QDir>

#include "data/textes/TextesRessources.h"
#include "printing/product/ChoixRendu.h"
#include "tests/data/ressources/BaseRessources.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Asking for no sections leaves both the choice list and the filled tree empty. The rooms are then
// requested three times, by caption, by default and by mask, and only the first request counts:
// its four entries keep "Lieux" at index 0, so the memo lands at index 4 and the total is 5.
TEST(ImpChoixRendu, AddersKeepTheirFirstCaptionAndNothingAddsNoNode) {
  TQLSkinTreeControl arbre;
  TImpChoixRendu choix(&arbre);
  choix.AjouterRubriques(0);
  EXPECT_EQ(choix.NombreRubriques(), 0);
  TRenduCoursVT rendu;
  choix.RemplirArbre(rendu);
  EXPECT_EQ(arbre.Arbre()->topLevelItemCount(), 0);

  choix.AjouterSallesLibelle("Lieux");
  choix.AjouterSalles();
  choix.AjouterRubriques(kRubriqueSalles | kRubriqueMemo);
  ASSERT_EQ(choix.NombreRubriques(), 5);
  EXPECT_EQ(choix.Libelle(0), "Lieux");
  EXPECT_EQ(choix.Libelle(4), SupImpChoixRenduMemo.Texte());
}

// A round trip: a rendering is shown in the tree, then read back into a fresh object, so whatever
// matches has passed through the ticks.
TEST(ImpChoixRendu, TheTreeShowsARenderingAndReadsItBack) {
  TQLSkinTreeControl arbre;
  // The widget is never shown, so it needs an explicit size for the capture below.
  arbre.resize(260, 420);
  TImpChoixRendu choix(&arbre);
  choix.AjouterRubriques(0x1FFF);
  TRenduCoursVT rendu;
  rendu.Element(kElementMemo).Actif = 1;
  rendu.FixerRenduSalle(2, true);
  rendu.FixerRenduEnseignant(3, false);
  choix.RemplirArbre(rendu);
  choix.AfficherRendu(rendu);
  EXPECT_EQ(arbre.Arbre()->topLevelItemCount(), kNombreElementsCours);
  // The top nodes in the rendering's order: the lesson dates first.
  EXPECT_EQ(arbre.Arbre()->topLevelItem(0)->text(0).toStdString(), EcrImpressionEmploiDateSeance.Texte());
  arbre.ToutDeployer();
  vt::essai::GarderCapture(arbre.grab(), "veltaro_choix_rendu.png");

  TRenduCoursVT lu;
  // Switched off beforehand so that finding the rooms on afterwards proves the reading wrote the
  // flag, not that a default survived.
  lu.Element(kElementSalle).Actif = 0;
  choix.LireRendu(lu);
  EXPECT_TRUE(lu.Actif(kElementMemo));
  EXPECT_TRUE(lu.Actif(kElementSalle));
  EXPECT_FALSE(lu.Actif(kElementSite));
  EXPECT_EQ(lu.Rendu(kElementSalle), rendu.Rendu(kElementSalle));
  EXPECT_EQ(lu.Rendu(kElementEnseignant), rendu.Rendu(kElementEnseignant));

  // Unticking the rooms greys their parts: read as off, unless the ticks alone are read.
  choix.AfficherRendu([] {
    // Only the element's main flag is cleared. Its parts keep their default ticks, which is what
    // separates the two readings below: 0 through LireRendu, 0x02 through LireRenduCoches.
    TRenduCoursVT r;
    r.Element(kElementSalle).Actif = 0;
    return r;
  }());
  TRenduCoursVT grise;
  choix.LireRendu(grise);
  EXPECT_FALSE(grise.Actif(kElementSalle));
  EXPECT_EQ(grise.Rendu(kElementSalle), 0);
  TRenduCoursVT coches;
  choix.LireRenduCoches(coches);
  EXPECT_EQ(coches.Rendu(kElementSalle), 0x02);
}

// A title made of options alone would not identify its resource, so reading the ticks adds the
// name bit, 0x02, whenever the code bit, 0x01, is absent.
TEST(ImpChoixRendu, TitleChoiceAlwaysNamesTheResource) {
  TQLSkinTreeControl arbre;
  arbre.resize(240, 260);
  TImpChoixRendu choix(&arbre);
  // The rooms (2) go in before the teachers (0), which fixes the item numbers used further down:
  // rooms 0 to 2, teachers 3 to 9.
  choix.AjouterRubriquesTitre(2);
  choix.AjouterRubriquesTitre(0);
  choix.AjouterRubriquesTitre(0);
  EXPECT_EQ(choix.NombreRubriques(), 3 + 7) << "a kind added twice adds nothing";
  choix.RemplirArbreTitre();
  // The teachers shown first: code, civility, name (capitals under it),
  // first name (full or initial under it).
  EXPECT_EQ(arbre.Arbre()->topLevelItemCount(), 4);

  struct Cas {
    const char* nom;
    uint8_t affiche, lu;
  };
  // 0x09 holds the code bit and comes back unchanged, whereas 0x08 has neither code nor name and
  // becomes 0x08 | 0x02 = 0x0A.
  const Cas cas[] = {
      {"code and civility", 0x09, 0x09},
      {"name in capitals, first name's initial", 0x72, 0x72},
      {"nothing: the name", 0x00, 0x02},
      {"only the civility: the name added", 0x08, 0x0A},
  };
  for (const Cas& c : cas) {
    choix.AfficherTitre(c.affiche);
    EXPECT_EQ(choix.LireTitre(), c.lu) << c.nom;
  }
  arbre.ToutDeployer();
  vt::essai::GarderCapture(arbre.grab(), "veltaro_choix_titre.png");

  // The code unticked by the user: the name comes back, ticked.
  const int32_t code = 3, nom = 5;  // the teachers' items follow the rooms' three
  choix.AfficherTitre(0x01);
  // The name must start unticked, otherwise finding it ticked at the end would prove nothing.
  ASSERT_FALSE(arbre.ValeurNoeud(nom));
  arbre.ModifierValeurNoeud(code, false);
  EXPECT_EQ(choix.LireTitre(), 0x02);
  EXPECT_TRUE(arbre.ValeurNoeud(nom)) << "the name's box ticked";

  // A second tree holding the rooms alone shows that the rule isn't special to teachers: 0x04 is
  // read as 0x04 | 0x02 = 0x06.
  TQLSkinTreeControl salles;
  TImpChoixRendu choixSalles(&salles);
  choixSalles.AjouterRubriquesTitre(2);
  choixSalles.RemplirArbreTitre();
  choixSalles.AfficherTitre(0x04);
  EXPECT_EQ(choixSalles.LireTitre(), 0x06) << "without the code, the name always";
}

class LibellesRendu : public BaseRessources {};

// Each label routine takes a mask of wanted parts and falls back to the name when those parts are
// empty. An unknown resource has no name to fall back on and gives an empty string.
TEST_F(LibellesRendu, ANameIsWrittenWhenNothingElseWouldBe) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DURAND", "", "Marie");
  const uint32_t codee = Creer(TypeGenreRessource::Professeur, "MARTIN", "MAR", "Paul");
  const uint32_t salle = Salle("B12");
  const uint32_t groupe = Creer(TypeGenreRessource::Groupe, "Chorale", "CHO");
  struct Cas {
    const char* nom;
    std::string obtenu;
    std::string attendu;
  };
  // The labels are computed while this table is built, so the resources must already exist. In the
  // title cases the mask is picked by the resource's kind: the first entry serves teachers, the
  // third rooms.
  const Cas cas[] = {
      {"teacher by name", LibelleEnseignantRendu(prof, 0x02), "DURAND"},
      {"teacher's code asked, none: the name", LibelleEnseignantRendu(prof, 0x01), "DURAND"},
      {"teacher's code", LibelleEnseignantRendu(codee, 0x01), "MAR"},
      {"room's long label asked, empty: the name", LibelleSalleRendu(salle, 0x04), "B12"},
      {"group's code", LibelleRegroupementRendu(groupe, 0x01), "CHO"},
      {"a resource that does not exist", LibelleSalleRendu(999, 0x02), ""},
      {"title: teacher's code", LibelleRessourceTitre(codee, {0x01, 0x02, 0x02}), "MAR"},
      {"title: teacher without code, code asked", LibelleRessourceTitre(prof, {0x01, 0x02, 0x02}), "DURAND"},
      {"title: room by the rooms' set", LibelleRessourceTitre(salle, {0x01, 0x02, 0x04}), "B12"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
}

}  // namespace
}  // namespace vt::essai
