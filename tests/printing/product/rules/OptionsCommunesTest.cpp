// The common print and mail options: defaults, keys, recipients.

#include <gtest/gtest.h>

#include "printing/product/rules/OptionsCommunes.h"

namespace vt::essai {
namespace {

// Takes the common options through their properties: defaults are written by a fresh object,
// changed values are read into another one, and missing or mistyped keys are tried last. The table
// of mail recipients is then tested alone, with the address as its key. Reading objects start from
// other values than those saved, so a match shows that the key was really read.
TEST(OptionsImpressionCommun, FreshObjectSavesItsDefaults) {
  TOptionsImpressionCommun o("/prog/PDF");
  TProprietes p;
  o.Sauver(p);
  // Choices 0 to 14 are all on by default. The fallback given to the reads here is the opposite of
  // the expected value, so a missing key fails the check instead of passing by luck.
  for (int n = 0; n < 15; ++n)
    EXPECT_TRUE(p.LireBoolean("ImpCoursDeRessource.ChoixRessourceCours." + std::to_string(n), false)) << n;
  EXPECT_FALSE(p.Existe("ImpCoursDeRessource.ChoixRessourceCours.15"));
  EXPECT_EQ(p.LireInteger("AlerteImpression.Limite", 0), 100);
  EXPECT_FALSE(p.LireBoolean("AlerteImpression.Declencher", true));
  EXPECT_EQ(p.LireString("Repertoire", ""), "/prog/PDF");
  EXPECT_TRUE(p.Existe("OptionsEmail.ContenuMailCommun.FicheCours.Objet"));
  EXPECT_TRUE(p.Existe("OptionsEmail.ContenuMailCommun.IdentCoursSansInfos"));
}

TEST(OptionsImpressionCommun, ValuesComeBackAndMissingKeysKeepTheirs) {
  TOptionsImpressionCommun o("/a");
  // One choice is switched off in the middle; 4 and its neighbour 5 are checked later to catch a
  // shifted index.
  o.FixerChoixRessourceCours(4, false);
  o.AlerteDeclencher = true;
  o.AlerteLimite = 12;
  o.Repertoire = "/b";
  o.RemonterExceptions = true;
  o.PublipostageAvecEtiquettes = true;
  o.Email.FixerObjet(kMailListeSalle, "Salle");
  o.Email.FixerContenu(kMailListeIntervenant, "Bonjour");
  // Above 2147483647, the largest signed 32-bit value, so it only comes back if it is stored
  // without losing its top bit.
  o.Email.IdentCoursSansInfos = 4000000000u;
  o.Email.Destinataires.Ajouter("Anne", "anne@x.fr");
  TProprietes p;
  o.Sauver(p);

  TOptionsImpressionCommun lu("/c");
  lu.Charger(p);
  EXPECT_FALSE(lu.ChoixRessourceCours(4));
  EXPECT_TRUE(lu.ChoixRessourceCours(5));
  EXPECT_TRUE(lu.AlerteDeclencher);
  EXPECT_EQ(lu.AlerteLimite, 12);
  EXPECT_EQ(lu.Repertoire, "/b");
  EXPECT_TRUE(lu.RemonterExceptions);
  // Never set above, so it shows that the flag saved beside it was not read into this one.
  EXPECT_FALSE(lu.ParametresPlanningPerdus);
  EXPECT_TRUE(lu.PublipostageAvecEtiquettes);
  EXPECT_EQ(lu.Email.Objet(kMailListeSalle), "Salle");
  EXPECT_EQ(lu.Email.Contenu(kMailListeIntervenant), "Bonjour");
  EXPECT_EQ(lu.Email.IdentCoursSansInfos, 4000000000u);
  EXPECT_EQ(lu.Email.Destinataires.NomDe("anne@x.fr"), "Anne");

  TOptionsImpressionCommun garde("/d");
  TProprietes vide;
  // An empty set of properties is no error: each key that is absent leaves the field as the
  // constructor set it.
  garde.Charger(vide);
  EXPECT_EQ(garde.Repertoire, "/d");
  EXPECT_EQ(garde.AlerteLimite, 100);

  // A value of another kind ends the loading with the type error.
  TProprietes faux;
  // Text under a key that is read as an integer. The exception reaches the caller, so Charger must
  // not be expected to skip a bad value.
  faux.DefinirValeur("AlerteImpression.Limite", ValeurPropDepuisString("cent"));
  EXPECT_THROW(garde.Charger(faux), EExceptionProprieteTypeMismatch);
}

TEST(TableEmailDestinataires, EmptyAndRepeatedAddressesAreDroppedAndPairsSavedInOrder) {
  TTableEmailDestinataires t;
  EXPECT_FALSE(t.Ajouter("Sans", ""));
  EXPECT_TRUE(t.Ajouter("A", "a@x"));
  EXPECT_TRUE(t.Ajouter("B", "b@x"));
  // Refused by address alone, although the name is new. Addresses are compared with case, so "A@x"
  // is not found.
  EXPECT_FALSE(t.Ajouter("A bis", "a@x"));
  EXPECT_FALSE(t.Existe("A@x"));
  EXPECT_TRUE(t.Ajouter("C", "c@x"));
  EXPECT_EQ(t.Nombre(), 3);
  TProprietes p;
  t.Sauver(p);
  EXPECT_EQ(p.LireString("EmailsDestinataires.No0.Nom", ""), "A");
  EXPECT_EQ(p.LireString("EmailsDestinataires.No1.Email", ""), "b@x");
  // Entries are numbered from 0 over what was kept; the refused ones leave no gap, so the third is
  // No2.
  EXPECT_EQ(p.LireString("EmailsDestinataires.No2.Nom", ""), "C");

  // Read back under any entry names, the same address twice keeps the first.
  TProprietes lu;
  lu.DefinirValeur("EmailsDestinataires.x.Nom", ValeurPropDepuisString("Premier"));
  lu.DefinirValeur("EmailsDestinataires.x.Email", ValeurPropDepuisString("m@x"));
  lu.DefinirValeur("EmailsDestinataires.y.Nom", ValeurPropDepuisString("Second"));
  lu.DefinirValeur("EmailsDestinataires.y.Email", ValeurPropDepuisString("m@x"));
  // This entry has no address key. It is read as an empty address and dropped, just as Ajouter
  // refuses one.
  lu.DefinirValeur("EmailsDestinataires.z.Nom", ValeurPropDepuisString("Vide"));
  TTableEmailDestinataires t2;
  t2.Charger(lu);
  // Of three entries, y repeats the address of x and z has none, which leaves one.
  ASSERT_EQ(t2.Nombre(), 1);
  EXPECT_EQ(t2.Nom(0), "Premier");
}

}  // namespace
}  // namespace vt::essai
