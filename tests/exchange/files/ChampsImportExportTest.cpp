#include "exchange/files/ChampsImportExport.h"

#include <gtest/gtest.h>

#include "exchange/files/FichierIni.h"
#include "tests/exchange/OutilsEssai.h"

namespace vt {
namespace {

using essai::DossierTemporaire;

TFonctionColonne Routine() {
  return [](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string&, bool&) {};
}

// Two kinds: subjects (import and export) and rooms (export only).
struct Catalogue {
  TListeDonneesImportExportVT liste;
  TDonneeImportExport* matieres;
  TDonneeImportExport* salles;
  Catalogue() {
    matieres = liste.AjouterDonnee(0, "MATIERE", "Matières", true, true);
    matieres->AjouterChampImportExport(1, nullptr, "CODE", "Code", "Code de la matière", TCF_Texte, true, false,
                                       Routine(), Routine(), 10, {1}, {1});
    matieres->AjouterChampImportExport(2, nullptr, "LIBELLE", "Libellé", "Libellé long", TCF_Texte, false, false,
                                       Routine(), Routine(), 30, {4}, {2});
    matieres->AjouterChampImportExport(3, nullptr, "COULEUR", "Couleur", "Couleur", TCF_Entier, false, false,
                                       Routine(), Routine(), 8, {7}, {2});
    salles = liste.AjouterDonnee(5, "SALLE", "Salles", false, true);
    salles->AjouterChampExport(1, nullptr, "NOM", "Nom", "Nom de la salle", TCF_Texte, false, Routine(), 20, {1});
    liste.Reinitialiser();
    matieres->ReinitialiserPositions(true);
    salles->ReinitialiserPositions(true);
  }
};

std::vector<int32_t> Positions(TDonneeImportExport* d, TypeGenreImportExport genre) {
  std::vector<int32_t> p;
  d->Parcourir([&](TChampImportExport& c) { return p.push_back(c.Position(genre, 0)), false; });
  return p;
}

TEST(CatalogueEchanges, PositionsNormaliseesEtColonnes) {
  Catalogue c;
  // Two export fields at 2: the first in list order keeps it, then 1, 2, 3.
  c.matieres->ChercherChampParIdentifiant(1)->ModifierPosition(GIE_Export, 0, 5);
  c.matieres->NormaliserPositions(GIE_Export, 0);
  EXPECT_EQ(Positions(c.matieres, GIE_Export), (std::vector<int32_t>{2, 1, 0}));

  // Import positions keep their gaps: seven columns, four placeholders.
  TKvdFichierImport lecteur;
  c.matieres->FichierImport = &lecteur;
  c.matieres->PreparerColonnes(GIE_Import, -1, nullptr, 12);
  ASSERT_EQ(lecteur.NombreColonnes(), 7);
  std::vector<std::string> noms;
  for (int32_t i = 1; i <= 7; ++i) noms.push_back(lecteur.Colonne(i)->Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"Code", "2", "3", "Libellé", "5", "6", "Couleur"}));
  EXPECT_EQ(lecteur.Colonne(2)->Largeur, 12);
  c.liste.DetacherFichiers();
  EXPECT_EQ(c.matieres->FichierImport, nullptr);

  // An unavailable field loses its positions for good.
  TChampImportExport* libelle = c.matieres->ChercherChampParNom("LIBELLE");
  libelle->ModifierDisponible(GIE_Import, false);
  EXPECT_EQ(libelle->Position(GIE_Import, 0), 0);
  libelle->ModifierDisponible(GIE_Import, true);
  EXPECT_EQ(libelle->Position(GIE_Import, 0), 0);
  EXPECT_EQ(c.matieres->NombreChampsSansPosition(GIE_Import, 0), 1);
  EXPECT_EQ(c.matieres->PositionMax(GIE_Import, 0), 7);
  EXPECT_EQ(Libelle(c.matieres->ChercherChampParIdentifiant(1), 1, GIE_Import), "* Code");
  EXPECT_EQ(Libelle(nullptr, 1, GIE_Import), VclImportExportChampIgnore.Texte());
  EXPECT_EQ(c.liste.IndiceDonnee(GIE_Export, 5), 1);
  EXPECT_EQ(c.liste.IndiceDonnee(GIE_Import, 5), -1);
}

// Sub-fields are numbered among the others: a gap closed, a position a
// sub-field shares with a field after it in list order taken from the later.
TEST(CatalogueEchanges, SousChampsNormalises) {
  Catalogue c;
  TChampImportExport* pere =
      c.salles->AjouterChampExport(2, nullptr, "FAMILLE", "Famille", "Famille", TCF_Date, false, {}, 10, {0});
  TChampImportExport* a = pere->AjouterSousChampExport(201, false, "F/A", "A", "F/A", TCF_Date, 10, Routine(), {});
  TChampImportExport* b = pere->AjouterSousChampExport(202, false, "F/B", "B", "F/B", TCF_Date, 10, Routine(), {});
  TChampImportExport* apres =
      c.salles->AjouterChampExport(3, nullptr, "APRES", "Après", "Après", TCF_Texte, false, Routine(), 10, {0});
  a->ModifierPosition(GIE_Export, 0, 3);
  b->ModifierPosition(GIE_Export, 0, 5);
  apres->ModifierPosition(GIE_Export, 0, 5);
  c.salles->NormaliserPositions(GIE_Export, 0);
  EXPECT_EQ(Positions(c.salles, GIE_Export), (std::vector<int32_t>{1, 0, 2, 3, 0}));
  EXPECT_EQ(c.salles->ChercherChampParPosition(GIE_Export, 0, 3), b);
}

TEST(CatalogueEchanges, FormatRelu) {
  DossierTemporaire d;
  Catalogue c;
  c.liste.Separateur = ';';
  c.liste.AvecEntete = true;
  c.liste.FormatNomsProfs = 1;
  const std::string nom = d / "Format.FEX";
  c.matieres->NormaliserPositions(GIE_Export, 0);
  essai::EcrireFichier(nom, "[Ancienne]\nCle=1\n");
  ASSERT_TRUE(c.liste.SauverFormat(GIE_Export, nom));
  // Saving replaces the whole file; sections and keys keep their order.
  std::string script = "import configparser\n"
                       "p = configparser.ConfigParser()\n"
                       "p.optionxform = str\n"
                       "p.read('" + nom + "', encoding='cp1252')\n"
                       "for s in p.sections(): print(s, list(p[s].items()))\n";
  EXPECT_EQ(essai::Python(script, d),
            "General [('AvecEntete', '1'), ('Type', '2'), ('Separateur', '59'), ('ModeImport', '0'), "
            "('NomsComplets', '1'), ('DureesEnDecimal', '0'), ('CoursParSeance', '0'), ('CoursDeployes', '0'), "
            "('DiplomeSeulement', '0'), ('FormatNomsProfs', '1'), ('ExportToutesFamilles', '0'), "
            "('ExportCapValley', '0')]\n"
            "Groupe0 [('Col1_0', '1'), ('Col2_0', '2'), ('Col3_0', '0')]\n"
            "Groupe5 [('Col1_0', '1')]\n");

  Catalogue relu;
  ASSERT_TRUE(relu.liste.ChargerFormat(GIE_Export, nom));
  EXPECT_EQ(relu.liste.Separateur, ';');
  EXPECT_TRUE(relu.liste.AvecEntete);
  EXPECT_EQ(relu.liste.FormatNomsProfs, 1);
  EXPECT_EQ(Positions(relu.matieres, GIE_Export), (std::vector<int32_t>{1, 2, 0}));
}

// A picture whose bytes happen to hold a format's text.
constexpr char Image[] = "\x89PNG\r\n\x1A\n\0\0\0\r[General]\r\nType=1\r\n";

// What a screen takes for a format before loading it: a saved one, or one
// written by hand with its general section, and nothing else.
TEST(CatalogueEchanges, EstFormat) {
  DossierTemporaire d;
  Catalogue c;
  const std::string sauve = d / "sauve.FEX";
  ASSERT_TRUE(c.liste.SauverFormat(GIE_Export, sauve));
  const struct {
    const char* nom;
    std::string octets;
    bool format;
  } cas[] = {
      {"main.FIM", "; fait a la main\r\n[general]\r\nType=1\r\n", true},
      {"note.FIM", "Des notes de réunion, pas un format.\r\n", false},
      {"autre.ini", "[Fenetre]\r\nLargeur=800\r\n", false},
      {"vide.FIM", "", false},
      {"photo.FIM", std::string(Image, sizeof Image - 1), false},
  };
  EXPECT_TRUE(TListeDonneesImportExport::EstFormat(sauve));
  for (const auto& k : cas) {
    const std::string nom = d / k.nom;
    essai::EcrireFichier(nom, k.octets);
    EXPECT_EQ(TListeDonneesImportExport::EstFormat(nom), k.format) << k.nom;
  }
  EXPECT_FALSE(TListeDonneesImportExport::EstFormat(d / "absent.FEX"));
  EXPECT_FALSE(TListeDonneesImportExport::EstFormat(d.chemin));
}

TEST(CatalogueEchanges, FormatEcritALaMain) {
  DossierTemporaire d;
  Catalogue c;
  const std::string nom = d / "main.FIM";
  // No section for rooms, absurd positions, an absurd separator and a key
  // before any section.
  essai::EcrireFichier(nom,
                       "Perdue=1\r\n[general]\r\nSeparateur=4000\r\nType=9\r\nFormatNomsProfs=-2\r\n"
                       "[Groupe0]\r\nCol1_0=99999999999\r\nCol2_0=-3\r\nCol3_0=1000\r\nCol9_0=4\r\n");
  c.liste.ChargerFormat(GIE_Import, nom);
  EXPECT_EQ(c.liste.Separateur, '\t');
  EXPECT_EQ(c.liste.TypeFormat, 2);
  EXPECT_EQ(c.liste.FormatNomsProfs, 3);
  EXPECT_EQ(Positions(c.matieres, GIE_Import), (std::vector<int32_t>{0, 0, 1000}));

  // An export format without the rooms' section exports nothing of them.
  essai::EcrireFichier(nom, "[General]\r\nType=1\r\n");
  c.liste.ChargerFormat(GIE_Export, nom);
  EXPECT_EQ(c.liste.TypeFormat, 1);
  EXPECT_EQ(Positions(c.salles, GIE_Export), (std::vector<int32_t>{0}));
  // A missing file leaves the format as reset.
  EXPECT_FALSE(c.liste.ChargerFormat(GIE_Export, d / "absent.FEX"));
  EXPECT_EQ(c.liste.TypeFormat, 2);
}

}  // namespace
}  // namespace vt
