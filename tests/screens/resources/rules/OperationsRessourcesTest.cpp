/*
 * Checks the rules for acting on selected resources: picking a maximum of hours, deleting,
 * dragging rows, and finding the diplomas or parent of a selection. The number and text rules are
 * plain calls run over tables of cases. The classification and selection rules read stored
 * records, so they run on a fixture that creates resources and links in a test base. Selections
 * are given as link numbers, while the diplomas and the parent come back as resource numbers.
 */
#include <gtest/gtest.h>

#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/rules/OperationsMatieres.h"
#include "screens/resources/rules/SelectionRessources.h"
#include "screens/resources/rules/SuppressionRessources.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

TEST(MaxHeuresMatieres, LignesDuChoixEtPlacesStockees) {
  struct Cas {
    bool journalier;
    uint32_t placesJour, placesSemaine, placesHeure, lignes, ligne, places;
  };
  // One row stands for no maximum, then comes one per place (daily) or per whole hour (weekly):
  // 120 / 2 + 1 = 61. Row 7 is thus 7 places daily but 7 * 2 = 14 weekly.
  const Cas cas[] = {
      {true, 20, 120, 2, 21, 7, 7},     // the whole day, 0 to 20 places
      {false, 20, 120, 2, 61, 7, 14},   // 6 days of 20 places: 0 to 60 hours
      {false, 20, 121, 2, 61, 60, 120},  // a half hour left over offers no row
      {false, 20, 120, 0, 1, 0, 0},     // no places per hour: the row of no maximum only
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NombreLignesMaxHeures(c.journalier, c.placesJour, c.placesSemaine, c.placesHeure), c.lignes);
    EXPECT_EQ(PlacesDeLaLigneMaxHeures(c.journalier, c.ligne, c.placesHeure), c.places);
  }
}

// The wording depends on whether all, some or none of the resources are concerned; a note that is
// not empty starts with a line break.
TEST(SuppressionMatieres, NoteDesModulesEtCursus) {
  EXPECT_EQ(NoteModulesCursus(3, 0), "");
  EXPECT_EQ(NoteModulesCursus(3, 3), "\r\n" + EcrAffMatiereConfirmationTousModuleCursus.Texte());
  EXPECT_EQ(NoteModulesCursus(3, 1), "\r\n" + EcrAffMatiereConfirmationModuleCursus.Texte());
  EXPECT_EQ(NoteModulesCursusDe({}), "");
}

TEST(SuppressionRessources, TexteDesRessourcesRefusees) {
  const std::string droit = Ressources_PasDeDroit.Texte();
  struct Cas {
    uint32_t protegees, utilisees;
    std::string attendu;
  };
  // Singular or plural is chosen for each count separately, as {1, 3} shows. The protected part
  // comes first, and the line break appears only when both parts do.
  const Cas cas[] = {
      {0, 0, ""},
      {1, 0, droit + " 1 " + SupAffRessource.Texte() + SupAffRessourceProtegee.Texte()},
      {2, 0, droit + " 2 " + SupAffRessources.Texte() + SupAffRessourceProtegees.Texte()},
      {0, 1, "1 " + SupAffRessource.Texte() + " " + SupAffRessourceUtilisee.Texte()},
      {1, 3,
       droit + " 1 " + SupAffRessource.Texte() + SupAffRessourceProtegee.Texte() + "\r\n3 " + SupAffRessources.Texte() +
           " " + SupAffRessourceUtilisees.Texte()},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteRessourcesRefusees(c.protegees, c.utilisees), c.attendu);
}

TEST(SuppressionRessources, RefusDuNombreDeSalles) {
  for (int32_t code : {0, 1, 2, 3, 4}) {
    EXPECT_TRUE(NombreSallesAdmis(code));
    EXPECT_EQ(TexteRefusNombreSalles(code, 0), "");
  }
  // Code 6 (not a room) is refused without a word.
  EXPECT_FALSE(NombreSallesAdmis(6));
  // An empty text therefore does not mean the code is accepted: NombreSallesAdmis has to be asked
  // as well.
  EXPECT_EQ(TexteRefusNombreSalles(6, 0), "");
  EXPECT_EQ(TexteRefusNombreSalles(5, 0), SupAffRessourceSalleAppartientRegroupement.Texte());
  // The second argument is the number quoted in the message for code 7.
  EXPECT_EQ(TexteRefusNombreSalles(7, 3), SupAffRessourceIlyaDeja.Texte() + " 3 " +
                                              SupAffRessourceSallesUtiliseesDansRegroupement.Texte());
  EXPECT_EQ(TexteRefusNombreSalles(10, 0), SupAffRessourceTransformationDeGroupeEnSalleImpossible.Texte() + "\r\n" +
                                               SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2.Texte());
}

// Rooms, a room group, a teacher with courses, and a group above a diploma.
class ClassementSuppression : public BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    salle = Salle("S1");
    groupeSalles = Salle("Bâtiment", 2);
    prof = Creer(G::Professeur, "Dupont");
    classe = Creer(G::Classe, "Terminale");
    groupe = Creer(G::Groupe, "Chorale");
    // A resource's own row is a link from the resource to itself; a component's row links the
    // group to the diploma.
    lSalle = Lier(salle, salle);
    lGroupeSalles = Lier(groupeSalles, groupeSalles);
    lProf = Lier(prof, prof);
    lGroupe = Lier(groupe, groupe);
    lComposante = Lier(groupe, classe);
    TypePortAccesRessources port;
    // Only the teacher is said to have courses, which makes the deletion rule count it as used.
    port.RessourceAvecCours = [this](uint32_t r) { return r == prof; };
    InstallerPortAccesRessources(port);
  }
  uint32_t salle = 0, groupeSalles = 0, prof = 0, classe = 0, groupe = 0;
  uint32_t lSalle = 0, lGroupeSalles = 0, lProf = 0, lGroupe = 0, lComposante = 0;
};

TEST_F(ClassementSuppression, UtiliseesComposantesEtSallesARetrier) {
  // 9999 matches no link: it is left out of the deletable rows and raises neither count.
  const TBilanSuppressionRessources salles = ClasserSelectionASupprimer({lSalle, lGroupeSalles, 9999}, 7);
  EXPECT_EQ(salles.supprimables, (TCardinalDynArray{lSalle, lGroupeSalles}));
  EXPECT_TRUE(salles.retrierSalles);
  EXPECT_EQ(salles.utilisees + salles.protegees, 0u);

  const TBilanSuppressionRessources profs = ClasserSelectionASupprimer({lProf}, 3);
  // A used resource is counted, not listed, and leaves nothing to delete.
  EXPECT_EQ(profs.utilisees, 1u);
  EXPECT_TRUE(profs.supprimables.empty());
  EXPECT_FALSE(profs.retrierSalles);

  // In the group list a diploma shown under its group is a component, the
  // group's own row a deletable row.
  const TBilanSuppressionRessources groupes = ClasserSelectionASupprimer({lGroupe, lComposante}, 6);
  // The component is set aside in its own list, so deleting the group's row does not take the
  // diploma with it as a deletable row.
  EXPECT_EQ(groupes.composantes, (TCardinalDynArray{lComposante}));
  EXPECT_EQ(groupes.supprimables, (TCardinalDynArray{lGroupe}));
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

TEST(GlisserLignes, CouleursDuFantome) {
  using P = TPositionGlisser;
  struct Cas {
    bool supprimer;
    P position;
    uint32_t fond;
  };
  // The position changes the background when deleting; Ailleurs has a different colour depending
  // on whether the drag deletes.
  const Cas cas[] = {{true, P::SurLaListe, 0x800000},      {true, P::SurPremiereGrille, 0x800000},
                     {true, P::SurAutreGrille, 0x008000},  {true, P::Ailleurs, 0x0000FF},
                     {false, P::Ailleurs, 0x008000}};
  for (const Cas& c : cas) {
    const TCouleursGlisser couleurs = CouleursFantomeListe(c.supprimer, c.position);
    EXPECT_EQ(couleurs.fond, c.fond);
    EXPECT_EQ(couleurs.texte, 0xFFFFFFu);
  }
}

TEST_F(ClassementSuppression, DiplomesEtParentDeLaSelection) {
  TCardinalDynArray diplomes;
  // The group's own row adds no diploma, so only the component's is returned.
  EXPECT_TRUE(DiplomesDeLaSelection({lGroupe, lComposante}, diplomes));
  EXPECT_EQ(diplomes, TCardinalDynArray{classe});
  // One unknown link fails the whole call, even beside a valid one.
  EXPECT_FALSE(DiplomesDeLaSelection({lComposante, 9999}, diplomes));
  // The room's row is skipped in the count rather than refused.
  EXPECT_EQ(NombreDiplomesDeLaSelection({lComposante, lSalle}), 1u);
  // The parent row of a component: its group.
  ASSERT_TRUE(PositionnerSurParentSelection({lComposante}));
  // The result is read from the current record of XiRessource, which the call moves.
  EXPECT_EQ(XiArticleCourant(XiRessource), groupe);
  EXPECT_FALSE(PositionnerSurParentSelection({}));
}

}  // namespace
}  // namespace vt::essai
