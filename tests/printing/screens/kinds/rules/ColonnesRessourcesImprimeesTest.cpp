// The resource list prints' offered and kept columns over the user's rights
// and the base's options, the presence display's empty columns, and the
// small cell rules.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ColonnesRessourcesImprimees.h"

namespace vt::impressources {
namespace {

using L = TListeImprimee;

// Runs one table of cases through ColonneOfferte. Several rows repeat an id with other flags, so
// the pair shows what opens or closes the column, and rows with all five flags on expect false
// where no condition can bring the column in.
TEST(ColonnesRessourcesImprimees, OffertesSelonDroitsEtOptions) {
  struct Cas {
    L liste;
    const char* id;
    // These five stand in the order in which the loop fills TConditionsColonnes. All are bool, so
    // swapping two in a row still compiles and tests another condition.
    bool droit, cfa, admin, sites, parEleves;
    bool offerte;
  };
  // ColProfMotDePasse follows admin: right and cfa together leave it out, admin alone offers it.
  // ColProfT1Periode is refused with the right alone and with cfa alone, while
  // ColProfT3RealisePeriode, given both, is offered. ColProfOccAnnuel needs the right, yet
  // ColClasseOccAnnuel is offered with no flag set and goes away under cfa. With parEleves on,
  // ColClasseEffectif gives way and ColClasseEffSaisi is offered.
  const Cas cas[] = {
      {L::Professeurs, "ColProfNom", false, false, false, false, false, true},
      {L::Professeurs, "ColProfSMS", false, false, false, false, false, true},
      {L::Professeurs, "ColProfMotDePasse", true, true, false, false, false, false},
      {L::Professeurs, "ColProfMotDePasse", false, false, true, false, false, true},
      {L::Professeurs, "ColProfOccAnnuel", false, true, true, false, false, false},
      {L::Professeurs, "ColProfOccAnnuel", true, false, false, false, false, true},
      {L::Professeurs, "ColProfEcartAnnuel", true, false, false, false, false, true},
      {L::Professeurs, "ColProfT1Periode", true, false, false, false, false, false},
      {L::Professeurs, "ColProfT1Periode", false, true, false, false, false, false},
      {L::Professeurs, "ColProfT3RealisePeriode", true, true, false, false, false, true},
      {L::Professeurs, "ColProfPresents", true, true, true, true, true, false},
      {L::Professeurs, "ColProfProfil", true, true, true, true, true, false},
      {L::Groupes, "ColGroupeBidon", true, true, true, true, true, false},
      {L::Groupes, "ColGroupeProfil", false, false, false, false, false, true},
      {L::Eleves, "ColElevePresents", true, true, true, true, true, false},
      {L::Eleves, "ColEleveBidon", true, true, true, true, true, false},
      {L::Eleves, "ColEleveProfil", false, false, false, false, false, true},
      {L::Salles, "ColSalleSite", false, false, false, false, false, false},
      {L::Salles, "ColSalleSite", false, false, false, true, false, true},
      {L::Salles, "ColSalleBidon", false, false, false, true, false, false},
      {L::Salles, "ColSalleNomComplet", false, false, false, false, false, true},
      {L::Diplomes, "ColClasseEffectif", false, false, false, false, false, true},
      {L::Diplomes, "ColClasseEffectif", false, false, false, false, true, false},
      {L::Diplomes, "ColClasseEffSaisi", false, false, false, false, true, true},
      {L::Diplomes, "ColClasseLiensEleve", false, false, false, false, false, false},
      {L::Diplomes, "ColClasseOccAnnuel", false, true, false, false, false, false},
      {L::Diplomes, "ColClasseOccAnnuel", false, false, false, false, false, true},
      {L::Diplomes, "ColClasseProfil", true, true, true, true, true, false},
      {L::Diplomes, "ColClassePresents", true, true, true, true, true, false},
      {L::ServicesSalles, "ColBidonSS", true, true, true, true, true, false},
      {L::ServicesSalles, "ColDureeTotaleSS", false, false, false, false, false, true},
      {L::ServicesDiplomes, "ColDureeSurFeriesSC", false, false, false, false, false, true},
  };
  for (const Cas& c : cas) {
    const TConditionsColonnes conditions{c.droit, c.cfa, c.admin, c.sites, c.parEleves};
    // EXPECT_EQ does not stop the loop, so one run reports each failing row. The message leaves
    // out sites and parEleves; the two ColSalleSite rows are told apart by the expected value.
    EXPECT_EQ(ColonneOfferte(c.liste, c.id, conditions), c.offerte) << c.id << " droit " << c.droit << " cfa "
                                                                    << c.cfa << " admin " << c.admin;
  }
}

// Being kept depends on the list and the id alone, with no conditions passed, unlike being
// offered.
TEST(ColonnesRessourcesImprimees, ObligatoiresEtPresence) {
  EXPECT_TRUE(ColonneObligatoire(L::Professeurs, "ColProfNom"));
  EXPECT_FALSE(ColonneObligatoire(L::Professeurs, "ColProfCode"));
  // Students keep four columns where the teacher, room, group and class lists are checked for
  // their name column.
  for (const char* id : {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe"})
    EXPECT_TRUE(ColonneObligatoire(L::Eleves, id)) << id;
  EXPECT_FALSE(ColonneObligatoire(L::Eleves, "ColEleveClasse"));
  EXPECT_TRUE(ColonneObligatoire(L::Salles, "ColSalleNom"));
  EXPECT_TRUE(ColonneObligatoire(L::Groupes, "ColGroupeNom"));
  EXPECT_TRUE(ColonneObligatoire(L::Diplomes, "ColClasseNom"));
  // The two service lists keep different kinds of column: the teacher for rooms, a duration for
  // classes.
  EXPECT_TRUE(ColonneObligatoire(L::ServicesSalles, "ColProfesseurSS"));
  EXPECT_FALSE(ColonneObligatoire(L::ServicesSalles, "ColDureeTotaleSS"));
  EXPECT_TRUE(ColonneObligatoire(L::ServicesDiplomes, "ColDureeEnseigneeSC"));
  // The presence display keeps the identity columns and the weighting only.
  for (const char* id : {"ColProfEmail", "ColProfFamille", "ColProfMHJ", "ColProfT1Periode", "ColProfMatiere",
                         "ColProfDiplomes", "ColProfVisible", "ColProfPubliable", "ColProfSMS"})
    EXPECT_FALSE(ColonneRemplieEnPresence(L::Professeurs, id)) << id;
  for (const char* id : {"ColProfCivilite", "ColProfNom", "ColProfNbJoursPresent", "ColProfPond"})
    EXPECT_TRUE(ColonneRemplieEnPresence(L::Professeurs, id)) << id;
  // The presence rule takes the list as well as the id, so classes have their own filled and empty
  // columns.
  EXPECT_TRUE(ColonneRemplieEnPresence(L::Diplomes, "ColClasseHE"));
  EXPECT_FALSE(ColonneRemplieEnPresence(L::Diplomes, "ColClasseCursus"));
}

TEST(ColonnesRessourcesImprimees, MotDePasseEtEcart) {
  // One star per character, so the mask shows the length: six letters give six stars.
  EXPECT_EQ(MasquerMotDePasse("secret"), "******");
  // In UTF-8 this word takes 5 bytes, so a byte count would give five stars.
  EXPECT_EQ(MasquerMotDePasse("été"), "***");  // characters, not bytes
  // An empty password gives an empty cell, with no placeholder star.
  EXPECT_EQ(MasquerMotDePasse(""), "");
  // With the flag on, the sign picks the colour: above zero red, zero green, below zero black.
  EXPECT_EQ(CouleurEcart(1.5, true), kCouleurRouge);
  EXPECT_EQ(CouleurEcart(0, true), kCouleurVerte);
  // The same zero turns black once the flag is off, so green needs both.
  EXPECT_EQ(CouleurEcart(0, false), kCouleurNoire);
  EXPECT_EQ(CouleurEcart(-2, true), kCouleurNoire);
}

}  // namespace
}  // namespace vt::impressources
