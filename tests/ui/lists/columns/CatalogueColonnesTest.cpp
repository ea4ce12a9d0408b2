/*
 * Checks the table of list columns, where a definition is found by its kind of list and its
 * identifier. The table and its ports are shared state, so the fixture builds the table before
 * each test and clears both afterwards. The tests read values from the built table, then change it
 * through its routines or by rebuilding it, and read the result back. Settings reach it through
 * the ports, plain functions that the tests replace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt {
namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { ConstruireTableColonnes(false); }
  void TearDown() override {
    // The ports are emptied here because some tests install lambdas that hold their local
    // variables by reference.
    PortsCatalogueColonnes() = {};
    DetruireTableColonnes();
  }
  // 0xFF means no such definition; it can't be mistaken for flags, which stay within 0x0F in the
  // values expected here.
  static uint8_t Drapeaux(uint8_t sorte, const char* id) {
    const auto d = RechercherDefinitionColonne(sorte, id);
    return d ? d->Indicateurs : 0xFF;
  }
};

TEST_F(Catalogue, TelQueConstruit) {
  // 544 is the full table; the lookup test counts again to prove that its failed calls added
  // nothing.
  EXPECT_EQ(NombreDefinitionsColonnes(), 544u);
  EXPECT_EQ(DefinitionsDeLaSorte(4).size(), 72u);
  EXPECT_EQ(DefinitionsDeLaSorte(5).size(), 72u);
  EXPECT_TRUE(DefinitionsDeLaSorte(26).size() == 4 && DefinitionsDeLaSorte(28).size() == 8);

  // One identifier, its flags in each kind it is in.
  struct Cas {
    uint8_t sorte;
    const char* id;
    // 0x0D lacks the bit 0x02 for shown by default, 0x07 lacks 0x08 for optional, and 0x0F has
    // both. Kinds 4 and 5 are the same list on screen and on paper, each with flags of its own.
    uint8_t drapeaux;
  } cas[] = {
      {4, "ColProfNom", 0x07},          // mandatory on screen
      {5, "ColProfNom", 0x0F},          // optional on paper
      {4, "ColProfEmail", 0x0D},        // not shown by default
      {4, "ColProfMatiere", 0x0F},      // the last column shown by default
      {4, "ColProfVisible", 0x0D},
      {24, "ColSiteDR", 0x0F},          // shown on screen only
      {25, "ColSiteDR", 0x0D},
      {17, "ColDureeEnseigneeSM", 0x07},  // mandatory on paper only
      {16, "ColDureeEnseigneeSM", 0x0F},
      {26, "ColCourrierLibelle", 0x07},
      {28, "ColPromoDC", 0x03},
  };
  for (const Cas& c : cas) EXPECT_EQ(Drapeaux(c.sorte, c.id), c.drapeaux) << int(c.sorte) << " " << c.id;
  EXPECT_EQ(Drapeaux(3, "ColProfNom"), 0xFF);

  const auto d = RechercherDefinitionColonne(5, "ColProfNom");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Impression, 1);
  EXPECT_EQ(d->Rang, 3u);
  EXPECT_EQ(d->Largeurs, (std::array<int32_t, 8>{150, 170, 205, 250, 250, 250, 250, 250}));
  EXPECT_EQ(RechercherDefinitionColonne(11, "ColSalleBidon")->Largeurs[7], 100);
}

TEST_F(Catalogue, RechercheSansCasseMaisNumerosExacts) {
  const auto d = RechercherDefinitionColonne(4, "colprofnom");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Identifiant.Texte(), "ColProfNom");
  // The column numbers match case exactly, unlike the definitions above, and 0 is the answer for
  // no match.
  EXPECT_EQ(NumeroColonneProfesseur("colprofnom"), 0u);
  EXPECT_EQ(NumeroColonneProfesseur("ColProfNom"), 3u);
  EXPECT_EQ(NumeroColonneSalle("ColSalleEff"), 7u);
  EXPECT_EQ(NumeroColonneArchiveSMS("ColArcSMSCout"), 8u);

  // Nothing found: nothing to write back, and the table is unchanged.
  EXPECT_FALSE(RechercherDefinitionColonne(4, "ColInconnue"));
  EXPECT_FALSE(ModifierDefinitionColonne(DefinitionVide(4, "ColInconnue")));
  ModifierIndicateursColonne(4, "ColInconnue", true, 0x0F);
  EXPECT_EQ(NombreDefinitionsColonnes(), 544u);
  EXPECT_FALSE(AjouterDefinitionColonne(*RechercherDefinitionColonne(4, "ColProfNom")));

  EXPECT_TRUE(EstColonneDeLaSorte(4 + 128, "ColProfBidon"));
  EXPECT_FALSE(EstColonneDeLaSorte(30, "ColProfBidon"));
  EXPECT_FALSE(EstColonneDeLaSorte(4, "colprofnom"));
  EXPECT_TRUE(EstColonneFictive("ColBidonDC"));
  EXPECT_FALSE(EstColonneFictive("ColProfNom"));
}

TEST_F(Catalogue, RangsEtRenumerotation) {
  // Built with true, the table has each position at 0, which means not placed yet.
  ConstruireTableColonnes(true);
  for (const auto& d : DefinitionsColonnes()) ASSERT_EQ(d.Rang, 0u);
  RenumeroterColonnes(4);
  const auto profs = DefinitionsDeLaSorte(4);
  ASSERT_EQ(profs.size(), 72u);
  EXPECT_EQ(profs[0].Identifiant.Texte(), "ColProfBidon");
  EXPECT_EQ(profs[0].Rang, 0u);
  // Numbers follow the table's order from 1 to 71; ColProfBidon keeps 0 and uses up no number.
  for (uint32_t i = 1; i < 72; ++i) EXPECT_EQ(profs[i].Rang, i);
  EXPECT_EQ(RechercherDefinitionColonne(5, "ColProfNom")->Rang, 0u);  // other kinds untouched

  // Positions 2 and 3 but none at 1: the columns without position start
  // again from 1, as stored layouts always did.
  ConstruireTableColonnes(true);
  for (auto [id, rang] : {std::pair{"ColModuleCode", 2u}, std::pair{"ColModuleLibelle", 3u}}) {
    auto d = *RechercherDefinitionColonne(2, id);
    d.Rang = rang;
    ModifierDefinitionColonne(d);
  }
  RenumeroterColonnes(2);
  const auto rang = [](const char* id) { return RechercherDefinitionColonne(2, id)->Rang; };
  EXPECT_EQ(rang("ColModuleBidon"), 0u);
  EXPECT_EQ(rang("ColModuleFamille"), 1u);
  // The restart from 1 can repeat a number: ColModuleFamille gets 1 and ColModuleDuree 2, while
  // ColModuleCode keeps its own 2.
  EXPECT_EQ(rang("ColModuleDuree"), 2u);
  EXPECT_EQ(rang("ColModuleCode"), 2u);
  EXPECT_EQ(rang("ColModuleLibelle"), 3u);
}

TEST_F(Catalogue, Titres) {
  // Keyed titles follow the language in use; fixed ones do not.
  InstallerRechercheTraduction([](std::string_view cle, std::string& texte) {
    if (cle == "SupConstNom1") texte = "Surname";
    else if (cle == "SupConstLibellé_long3") texte = std::string(50, 'L');
    else return false;
    return true;
  });
  ConstruireTableColonnes(false);
  // The lookup is removed before the titles are read: they were written into the definitions
  // during the build, so they stay translated.
  InstallerRechercheTraduction({});
  for (uint8_t s : {4, 5}) {
    const auto d = RechercherDefinitionColonne(s, "ColProfNom");
    EXPECT_EQ(LibelleCourtColonne(*d), "Surname");
    EXPECT_EQ(LibelleLongColonne(*d), "Surname");
  }
  // Fifty characters come back as 40, the limit of a long title.
  EXPECT_EQ(LibelleLongColonne(*RechercherDefinitionColonne(8, "ColClasseLibelleLong")), std::string(40, 'L'));
  const auto t2 = RechercherDefinitionColonne(4, "ColProfT2Th");
  EXPECT_EQ(LibelleCourtColonne(*t2), "T2 cv");
  EXPECT_EQ(LibelleLongColonne(*t2), "T2 conv.");
  EXPECT_EQ(LibelleLongColonne(*RechercherDefinitionColonne(4, "ColProfBidon")), "");
  EXPECT_EQ(LibelleLongColonne(*RechercherDefinitionColonne(4, "ColProfHSS")), "");

  // The short title is cut at 8 characters.
  auto d = *RechercherDefinitionColonne(0, "ColMatiereCode");
  ModifierLibelleCourtColonne(d, "Abcdefghijk");
  EXPECT_EQ(LibelleCourtColonne(d), "Abcdefgh");

  // The long title when it fits the width, the short one otherwise.
  const auto largeur = [](const std::string& t) { return int32_t(t.size()); };
  const std::string long_ = LibelleLongColonne(*RechercherDefinitionColonne(10, "ColSalleEff"));
  const std::string court = LibelleCourtColonne(*RechercherDefinitionColonne(10, "ColSalleEff"));
  // The measure is one unit per character, so the limit is exact: a width equal to the long
  // title's length still takes it, one less falls back to the short title.
  EXPECT_EQ(LibelleColonneSelonLargeur(largeur, int32_t(long_.size()), 10, "ColSalleEff"), long_);
  EXPECT_EQ(LibelleColonneSelonLargeur(largeur, int32_t(long_.size()) - 1, 10, "ColSalleEff"), court);
  EXPECT_EQ(LibelleColonneSelonLargeur(largeur, 500, 10, "ColInconnue"), "");

  // The debugging option titles two course columns by article numbers.
  PortsCatalogueColonnes().NumeroCoursDansColonne = [] { return true; };
  ConstruireTableColonnes(false);
  for (uint8_t s : {14, 15}) {
    const auto a = RechercherDefinitionColonne(s, "ColCoursDureeAnnuelle");
    EXPECT_EQ(LibelleCourtColonne(*a), "Ident");
    EXPECT_EQ(LibelleLongColonne(*a), "Ident article");
    EXPECT_EQ(LibelleLongColonne(*RechercherDefinitionColonne(s, "ColCoursDureePlaceeSurPeriode")), "No article");
  }
}

// Asking for the defaults keeps a table still as built; any change made
// since, whatever routine made it, brings the built table back.
TEST_F(Catalogue, LesDefautsRedonnentLaTableConstruite) {
  // The whole table as one byte string: a difference in any field of any definition, padding
  // included, makes the comparison fail.
  const auto octets = [](const std::vector<TypeDefinitionColonne>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(TypeDefinitionColonne));
  };
  const std::string construite = octets(DefinitionsColonnes());
  struct Cas {
    const char* nom;
    // The cases share one table, each starting from what the previous one restored. The first
    // changes nothing and covers the table that is simply kept.
    std::function<void()> changer;
  } cas[] = {
      {"nothing", [] {}},
      {"flags", [] { ModifierIndicateursColonne(4, "ColProfEmail", true, ColonneAffichee); }},
      {"title", [] {
         auto d = *RechercherDefinitionColonne(4, "ColProfNom");
         ModifierLibelleLongColonne(d, "Autre");
         ModifierDefinitionColonne(d);
       }},
      {"added", [] { AjouterDefinitionColonne(DefinitionVide(4, "ColProfEssai")); }},
      {"removed", [] { SupprimerDefinitionColonne(4, "ColProfEmail"); }},
      {"emptied", [] { CreerTableColonnes(); }},
      {"positions", [] {
         ConstruireTableColonnes(true);
         RenumeroterToutesColonnes();
       }},
  };
  for (const Cas& c : cas) {
    c.changer();
    TableColonnesParDefaut();
    EXPECT_EQ(octets(DefinitionsColonnes()), construite) << c.nom;
  }
  DetruireTableColonnes();
  TableColonnesParDefaut();
  EXPECT_EQ(octets(DefinitionsColonnes()), construite);

  // A table kept as built still takes the titles of the moment.
  PortsCatalogueColonnes().NumeroCoursDansColonne = [] { return true; };
  // The port changes titles without touching the table, so keeping the built table must not keep
  // its old titles; taking the port away has to bring the first bytes back.
  TableColonnesParDefaut();
  EXPECT_EQ(LibelleCourtColonne(*RechercherDefinitionColonne(14, "ColCoursDureeAnnuelle")), "Ident");
  PortsCatalogueColonnes().NumeroCoursDansColonne = {};
  TableColonnesParDefaut();
  EXPECT_EQ(octets(DefinitionsColonnes()), construite);
}

TEST_F(Catalogue, AjustementsEtCriteresDesServices) {
  // The port is asked again at each adjustment: the second call, with true, works on the table the
  // first one left, with no rebuild between.
  PortsCatalogueColonnes().ActivationCFA = [] { return false; };
  AjusterColonnesSelonConfiguration();
  EXPECT_EQ(Drapeaux(4, "ColProfBidon") & 0x03, 0);
  EXPECT_EQ(Drapeaux(5, "ColProfT1"), 0);
  EXPECT_EQ(Drapeaux(4, "ColProfHSS"), 0);
  EXPECT_EQ(Drapeaux(15, "ColCoursEff") & 0x03, 0x03);
  EXPECT_EQ(Drapeaux(14, "ColCoursPondT2") & 0x03, 0);
  PortsCatalogueColonnes().ActivationCFA = [] { return true; };
  AjusterColonnesSelonConfiguration();
  EXPECT_EQ(Drapeaux(4, "ColProfT1Periode"), 0x0D);

  ConstruireCriteresServices();
  // Read as four views of five entries: 1 2 3 4 0, then 1 3 2 4 0, 1 4 2 3 0 and 1 5 2 3 4.
  EXPECT_EQ(CriteresServices(), (std::array<uint8_t, 20>{1, 2, 3, 4, 0, 1, 3, 2, 4, 0, 1, 4, 2, 3, 0, 1, 5, 2, 3, 4}));
  // A criteria column without definition writes nothing outside its view.
  CriteresServices() = {};
  // This leaves the table without definitions. The array was zeroed first so that the 2 at index 1
  // can only come from the next call, not from the result above.
  CreerTableColonnes();
  ConstruireCriteresServices();
  EXPECT_EQ(CriteresServices(), (std::array<uint8_t, 20>{0, 2, 0, 0, 0}));
}

TEST_F(Catalogue, SitesEtListeCouranteReactivee) {
  // Captured by reference and read at each call, so assigning sites or genre changes the next
  // adjustment.
  bool sites = true;
  int32_t genre = 7, reactivations = 0;
  PortsCatalogueColonnes().AvecSites = [&] { return sites; };
  PortsCatalogueColonnes().GenreListeCourante = [&] { return std::optional<int32_t>(genre); };
  PortsCatalogueColonnes().ReactiverListeCourante = [&] { ++reactivations; };
  // Rooms, courses and reservation requests show site columns: their list
  // takes the change at once; another list is left alone.
  const std::pair<int32_t, bool> cas[] = {{7, true}, {8, true}, {10, true}, {3, false}, {1, false}};
  for (const auto& [g, reactivee] : cas) {
    genre = g;
    const int32_t avant = reactivations;
    EXPECT_EQ(AjusterColonnesSites(), reactivee) << g;
    EXPECT_EQ(reactivations - avant, reactivee ? 1 : 0) << g;
  }
  EXPECT_EQ(Drapeaux(14, "ColCoursSite") & ColonneAffichee, ColonneAffichee);
  sites = false;
  // genre is still 1 from the last case, so no current list is concerned; the site columns must be
  // hidden in the table all the same, on screen and on paper.
  AjusterColonnesSites();
  EXPECT_EQ(Drapeaux(10, "ColSalleSite") & ColonneAffichee, 0);
  EXPECT_EQ(Drapeaux(11, "ColSalleSite") & ColonneAffichee, 0);
}

}  // namespace
}  // namespace vt
