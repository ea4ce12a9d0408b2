/*
 * Checks the table of display formats, which holds one set of flags per resource category and
 * place of display. A table is first filled with defaults, then changed by a setter that refuses
 * invalid sets or by one that adds flags unchecked, and lastly goes through a stream. Some cases
 * write to the table's array directly, which is how an invalid set gets in for loading to replace.
 * The last test is apart: it cuts a first name down to its initials.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/Flux.h"
#include "ui/lists/labels/FormatsAffichage.h"

namespace vt {
namespace {

TEST(FormatsAffichage, DefautsDUneTableNeuve) {
  TFormatsAffichage t;
  InitialiserFormatsAffichage(t);
  struct Cas {
    TypeCategorieRessource c;
    TypeGenreAffichage g;
    TypeFormatAffichage attendu;
  };
  const Cas cas[] = {
      {CR_Enseignants, GA_Grille, Format({PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_PrenomComplet})},
      {CR_Diplomes, GA_FicheCours, Format({PAI_NomTDOpt, PAI_NomDiplome})},
      {CR_Etudiants, GA_Liste, Format({PAI_Nom, PAI_Prenom, PAI_PrenomComplet})},
      {CR_Etudiants, GA_Grille, 0},  // a place students never show in
      {CR_Salles, GA_Liste, Format({PAI_Code, PAI_Nom})},
      {CR_Matieres, GA_Grille, Format({PAI_Nom})},
      {CR_Modules, GA_Liste, Format({PAI_Nom})},
      {CR_Cursus, GA_FicheCours, 0},
  };
  // The casts make a failure print the category and place as numbers; an 8-bit type would be
  // streamed as a character.
  for (const Cas& c : cas) EXPECT_EQ(FormatAffichageGenre(t, c.c, c.g), c.attendu) << int(c.c) << "/" << int(c.g);
  // The category's top bit is not part of it.
  EXPECT_EQ(FormatAffichageGenre(t, CR_Salles | 0x80, GA_Liste), Format({PAI_Code, PAI_Nom}));
}

TEST(FormatsAffichage, ValidationEtRefus) {
  struct Cas {
    TypeCategorieRessource c;
    TypeGenreAffichage g;
    TypeFormatAffichage f;
    bool valide;
  };
  // Validity hangs on category and place together: colour alone is refused for teachers but
  // accepted with the code for subjects, and students in a grid refuse even the empty set.
  const Cas cas[] = {
      {CR_Enseignants, GA_Liste, Format({PAI_Couleur}), false},
      {CR_Enseignants, GA_Liste, Format({PAI_Code, PAI_Nom, PAI_EnMajuscule}), true},
      {CR_Etudiants, GA_Grille, Format({PAI_Nom}), false},
      {CR_Etudiants, GA_Grille, 0, false},
      {CR_Salles, GA_Grille, Format({PAI_Site}), true},
      {CR_Salles, GA_Grille, Format({PAI_GroupeSalle}), false},
      {CR_Regroupements, GA_Liste, Format({PAI_LibelleLong}), false},
      {CR_Matieres, GA_FicheCours, Format({PAI_Couleur, PAI_Code}), true},
  };
  for (const Cas& c : cas) EXPECT_EQ(EstFormatAffichageValide(c.c, c.g, c.f), c.valide) << int(c.c) << "/" << int(c.g);

  TFormatsAffichage t;
  InitialiserFormatsAffichage(t);
  // Cleared by hand so that the 1 read below comes from the calls in between.
  t.change = 0;
  EXPECT_FALSE(SetFormatAffichageGenre(t, CR_Enseignants, GA_Liste, Format({PAI_Couleur})));
  EXPECT_EQ(FormatAffichageGenre(t, CR_Enseignants, GA_Liste), Format({PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_PrenomComplet}));
  EXPECT_TRUE(SetFormatAffichageGenre(t, CR_Enseignants, GA_Liste, Format({PAI_Code, PAI_Nom})));
  EXPECT_EQ(t.change, 1);
  // The room group comes only by adding, without validation or change mark.
  t.change = 0;
  AjouterFormatAffichageGenre(t, CR_Salles, GA_Grille, Format({PAI_GroupeSalle}));
  EXPECT_TRUE(Contient(FormatAffichageGenre(t, CR_Salles, GA_Grille), PAI_GroupeSalle));
  EXPECT_EQ(t.change, 0);
  // Diplomas keep their choice and gain the missing halves.
  t.affiches[CR_Diplomes][GA_Liste] = Format({PAI_CodeDiplome});
  // The set above has the diploma's code but nothing for the TD or option, so only PAI_NomTDOpt is
  // added.
  ValiderFormatAffichageGenre(t, CR_Diplomes, GA_Liste);
  EXPECT_EQ(FormatAffichageGenre(t, CR_Diplomes, GA_Liste), Format({PAI_CodeDiplome, PAI_NomTDOpt}));
}

TEST(FormatsAffichage, FluxRelusEtFluxAbimes) {
  // Only rooms-in-lists-by-site is set: kept (valid), the rest defaults.
  TFormatsAffichage ecrit{};
  ecrit.affiches[CR_Salles][GA_Liste] = Format({PAI_Site});
  ecrit.affiches[CR_Enseignants][GA_Grille] = Format({PAI_Couleur});  // invalid: the default comes back
  TMemoryStream flux;
  EnregistrerFormatsAffichage(ecrit, flux);
  // Writing leaves the position at the end; loading reads from the current one.
  flux.SetPosition(0);
  TFormatsAffichage lu;
  ChargerFormatsAffichage(lu, flux);
  TFormatsAffichage defauts;
  InitialiserFormatsAffichage(defauts);
  EXPECT_EQ(FormatAffichageGenre(lu, CR_Salles, GA_Liste), Format({PAI_Site}));
  EXPECT_EQ(FormatAffichageGenre(lu, CR_Enseignants, GA_Grille), FormatAffichageGenre(defauts, CR_Enseignants, GA_Grille));
  EXPECT_EQ(FormatAffichageGenre(lu, CR_Matieres, GA_Liste), Format({PAI_Nom}));

  // A length past the end of the stream, a truncated one, nothing at all: defaults throughout.
  const std::string entiers[] = {std::string("TLVtlv\xff\xff\xff\x7f", 10), std::string("TLV", 3), std::string()};
  for (const std::string& octets : entiers) {
    TMemoryStream abime(octets);
    TFormatsAffichage t{};
    // Set beforehand to show that a failed load overwrites what the table held instead of leaving
    // it.
    t.affiches[CR_Salles][GA_Liste] = Format({PAI_Site});
    ChargerFormatsAffichage(t, abime);
    EXPECT_EQ(t.affiches, defauts.affiches) << octets.size();
  }
  // A stream cut inside a valid table.
  const std::string tout = flux.Octets();
  TMemoryStream coupe(tout.substr(0, tout.size() / 2));
  TFormatsAffichage t;
  ChargerFormatsAffichage(t, coupe);
  // The defaults are expected whole: what was read before the cut must not stay mixed with them.
  EXPECT_EQ(t.affiches, defauts.affiches);
}

// Each part between hyphens gives one capital, empty parts are skipped and the first space ends
// the reading: "marc-olivier paul" gives "M.-O.", while " paul" gives nothing. "élodie" needs its
// two-byte first letter taken as one.
TEST(FormatsAffichage, InitialesDuPrenom) {
  const std::pair<const char*, const char*> cas[] = {
      {"marc-olivier paul", "M.-O."}, {"", ""}, {"léa", "L."}, {"élodie-anne", "É.-A."},
      {"jean--luc", "J.-L."},         {"-anne-", "A."}, {" paul", ""}, {"x", "X."},
  };
  for (auto [prenom, attendu] : cas) EXPECT_EQ(InitialesPrenom(prenom), attendu) << prenom;
}

}  // namespace
}  // namespace vt
