// The automatic course export over a small base: what starts it, how it
// walks and numbers the courses, its own column values and the files it
// writes.

#include "exchange/autoexport/rules/ExportAutomatiqueCours.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/calendrier/SupCalendrier.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/EnregistrementFamilles.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "tests/data/eleves/ElevesEssai.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/exchange/OutilsEssai.h"

#ifdef VT_AVEC_SHAPELIB
#include <shapefil.h>
#endif

namespace vt {
namespace {

using G = TypeGenreRessource;

TEST(NomFichierExportAuto, FiltreEtChemin) {
  struct Cas {
    const char* tape;
    const char* attendu;
  } cas[] = {
      {"", "EXPAUTO_CRS"},
      {"   ", "EXPAUTO_CRS"},
      {"cours", "cours"},
      {"Résumé.txt", "Rsumtxt"},
      {"a,b~c/d:e", "abcde"},
      {"../../etc/x", "etcx"},
      {"\"*<>?\\|", "EXPAUTO_CRS"},
  };
  for (const Cas& c : cas) EXPECT_EQ(FiltrerNomFichierExport(c.tape), c.attendu) << c.tape;

  TParametresExportAutoASCII p;
  p.Repertoire = "/srv/exports";
  p.NomFichier = "../semaine";
  p.Extension = ".EXE";
  EXPECT_EQ(FichierSortieExportAuto(p, true), "/srv/exports/semaine.DBF") << "a bare folder holds the file";
  p.Repertoire = "/srv/exports/";
  EXPECT_EQ(FichierSortieExportAuto(p, false), "/srv/exports/semaine.TXT") << "only .TXT or .DBF is written";
}

class ExportAuto : public essai::BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    PortsExportAutomatique() = {};
    PortsExportAutomatique().Signaler = [this](const std::string& m) { messages.push_back(m); };
    EchangesAutomatiquesInstalles().SignalerEchec = [this](const std::string& t) { signales.push_back(t); };
    TListeDonneesImportExportVT& c = ListeDonneesImportExportAuto();
    c.Reinitialiser();
    c.NomsComplets = c.DureesEnDecimal = c.CoursParSeance = c.CoursDeployes = c.ExportCapValley = false;
    c.FormatNomsProfs = 0;
    c.TypeFormat = 2;
    c.Separateur = ';';
    c.AvecEntete = false;
    parametres.Repertoire = dossier.chemin + "/";
    parametres.NomFichier = "EXPAUTO_CRS";
    parametres.Extension = ".TXT";
    parametres.Actif = true;
    parametres.Frequence = FE_Enregistrement;
  }
  void TearDown() override {
    PortsExportAutomatique() = {};
    EchangesAutomatiquesInstalles().SignalerEchec = {};
    BaseRelations::TearDown();
  }
  // The exported columns, by number, in this order.
  void Colonnes(std::initializer_list<int32_t> numeros) {
    TDonneeImportExport* cours = ListeDonneesImportExportAuto().ChercherDonnee(DIE_CoursAuto);
    for (int32_t i = 0; i < cours->NombreChampsListe(); ++i) {
      cours->ChampListe(i).ModifierDisponible(GIE_Export, true);
      cours->ChampListe(i).ModifierPosition(GIE_Export, 0, 0);
    }
    int32_t position = 0;
    for (int32_t n : numeros) cours->ChercherChampParIdentifiant(n)->ModifierPosition(GIE_Export, 0, ++position);
  }
  std::vector<std::string> Apercu() {
    TExportAutomatiqueCours e;
    e.ChargerParametres(parametres);
    TApercuExport apercu;
    EXPECT_TRUE(e.Exporter(&apercu, 0));
    return apercu.Lignes();
  }
  std::string Sortie() const { return dossier / "EXPAUTO_CRS.TXT"; }

  essai::DossierTemporaire dossier;
  TParametresExportAutoASCII parametres;
  std::vector<std::string> messages;
  std::vector<std::string> signales;  // told on the main window
};

// Each trigger against save and close, the hour and interval triggers never,
// nothing without the activation or the folder; the slot runs the stored
// settings.
TEST_F(ExportAuto, Declencheurs) {
  Cours(essai::Sem(2, 3), essai::Sem(1, 52), TypeEtatCours::Pose);
  Colonnes({1});
  struct Cas {
    bool actif;
    TypeFrequenceImportExport reglage, moment;
    bool dossierPresent, ecrit;
  } cas[] = {
      {true, FE_Enregistrement, FE_Enregistrement, true, true},
      {true, FE_Enregistrement, FE_Fermeture, true, false},
      {true, FE_Fermeture, FE_Fermeture, true, true},
      {true, FE_Fermeture, FE_Enregistrement, true, false},
      {true, FE_HeureFixe, FE_HeureFixe, true, false},
      {true, FE_IntervalleRegulier, FE_IntervalleRegulier, true, false},
      {false, FE_Enregistrement, FE_Enregistrement, true, false},
      {true, FE_Enregistrement, FE_Enregistrement, false, false},
  };
  for (const Cas& c : cas) {
    std::filesystem::remove(Sortie());
    TParametresExportAutoASCII p = parametres;
    p.Actif = c.actif;
    p.Frequence = c.reglage;
    if (!c.dossierPresent) p.Repertoire = dossier / "absent/";
    EXPECT_EQ(LancerExportAutomatique(p, c.moment), c.ecrit) << int(c.reglage) << " " << int(c.moment);
    EXPECT_EQ(std::filesystem::exists(Sortie()), c.ecrit);
  }
  EXPECT_TRUE(messages.empty()) << "a run that does not start says nothing";
  EXPECT_TRUE(signales.empty());

  InstallerExportAutomatiqueCours();
  EXPECT_TRUE(bool(EchangesAutomatiquesInstalles().ExportCours));
  EchangesAutomatiquesInstalles().ExportCours = {};
}

// Fathers are never lines, their sons are; the counter numbers the exported
// courses from 1 in every file whatever their numbers; courses outside the
// working weeks are left out.
TEST_F(ExportAuto, PeresFilsEtCompteur) {
  const uint32_t pere = Cours(essai::Sem(1, 4), essai::Sem(1, 52));
  const uint32_t fils1 = Cours(essai::Sem(1, 2), essai::Sem(1, 2), TypeEtatCours::Pose);
  const uint32_t fils2 = Cours(essai::Sem(3, 4), essai::Sem(3, 4), TypeEtatCours::Pose);
  LierFils(pere, fils1);
  LierFils(pere, fils2);
  Cours(essai::Sem(5, 7), essai::Sem(1, 52), TypeEtatCours::Pose);
  Colonnes({1, 9, 37});
  const std::vector<std::string> attendu = {"1;2;1..2", "2;2;3..4", "3;3;5..7"};
  EXPECT_EQ(Apercu(), attendu);
  EXPECT_EQ(Apercu(), attendu) << "the counter restarts in every file";

  TExportAutomatiqueCours e;
  e.ChargerParametres(parametres);
  ASSERT_TRUE(e.Exporter(nullptr, 0));
  EXPECT_EQ(essai::LireFichier(Sortie()), "1;2;1..2\r\n2;2;3..4\r\n3;3;5..7\r\n");
}

// By session, deployed, both: a course on weeks 3 and 5 with two teachers
// and three rooms. Each week gives its own lines, dates and count; the
// third deployed line has no teacher.
TEST_F(ExportAuto, SeancesEtLignesDeployees) {
  const uint32_t p1 = Creer(G::Professeur, "Martin", "MA", "Anne");
  const uint32_t p2 = Creer(G::Professeur, "Bernard", "BE", "Paul");
  const uint64_t semaines = essai::Sem(3, 3) | essai::Sem(5, 5);
  const uint32_t cours = Cours(semaines, essai::Sem(1, 52), TypeEtatCours::Pose);
  Relation(cours, p1, semaines);
  Relation(cours, p2, semaines);
  for (const char* s : {"S1", "S2", "S3"}) Relation(cours, Creer(G::Salle, s, s), semaines);
  Colonnes({1, 9, 28, 15});

  ListeDonneesImportExportAuto().CoursDeployes = true;
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"1.1;2;Martin;S1", "1.2;2;Bernard;S2", "1.3;2;;S3"}));

  ListeDonneesImportExportAuto().CoursParSeance = true;
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"1.01.1;1;Martin;S1", "1.01.2;1;Bernard;S2", "1.01.3;1;;S3",
                                                "1.02.1;1;Martin;S1", "1.02.2;1;Bernard;S2", "1.02.3;1;;S3"}));

  ListeDonneesImportExportAuto().CoursDeployes = false;
  ListeDonneesImportExportAuto().Separateur = ',';
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"1.01,1,Martin; Bernard,S1; S2; S3",
                                                "1.02,1,Martin; Bernard,S1; S2; S3"}))
      << "the comma rule";

  // Fixed widths: the counter right-aligned on 6, the line on three digits,
  // the count on 6.
  ListeDonneesImportExportAuto().CoursDeployes = true;
  ListeDonneesImportExportAuto().TypeFormat = 1;
  Colonnes({1, 9});
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"     1.01.001     1 ", "     1.02.001     1 "}))
      << "without a resource column, one line per week";
}

// Groups before parts: a course with a group lists its group only; one
// with parts lists them, with full names after their class and partition.
TEST_F(ExportAuto, GroupesOuParties) {
  const uint32_t classe = Creer(G::Classe, "Sixième A", "6A");
  const uint32_t td = Creer(G::TD, "Groupe 1", "G1", "", Partition(classe, "Langues"));
  const uint32_t option = Creer(G::Option, "Latin", "LAT", "", Partition(classe, ""));
  const uint32_t groupe = Creer(G::Groupe, "Tous", "TOUS");
  const uint64_t s = essai::Sem(2, 2);
  const uint32_t avecGroupe = Cours(s, s, TypeEtatCours::Pose);
  Relation(avecGroupe, groupe, s);
  Relation(avecGroupe, td, s);
  const uint32_t parties = Cours(s, s, TypeEtatCours::Pose);
  Relation(parties, td, s);
  Relation(parties, option, s);
  Cours(s, s, TypeEtatCours::Pose);  // no public: one blank
  Colonnes({18, 14, 20, 22});
  // The Cap Valley columns are written with it on, and then with a tab.
  ListeDonneesImportExportAuto().ExportCapValley = true;
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"TOUS\tTous\t6A\tG1", "G1, LAT\tGroupe 1, Latin\t6A, 6A\tG1, LAT",
                                                "\t\t\t"}))
      << "the blank of a course without public is trimmed as every trailing blank";
  ListeDonneesImportExportAuto().NomsComplets = true;
  EXPECT_EQ(Apercu()[1],
            "<6A><Langues>G1, <6A>LAT\t<Sixième A><Langues>Groupe 1, <Sixième A>Latin\t6A, 6A\tG1, LAT");
}

// The Cap Valley layout: its options and exactly its eight columns, which
// only it offers.
TEST_F(ExportAuto, DispositionCapValley) {
  Colonnes({1, 2, 3});
  TExportAutomatiqueCours e;
  e.ChargerParametres(parametres);
  e.AppliquerCapValley();
  const TListeDonneesImportExportVT& c = ListeDonneesImportExportAuto();
  EXPECT_TRUE(c.CoursDeployes && c.CoursParSeance && !c.AvecEntete && !c.DureesEnDecimal && !c.NomsComplets);
  EXPECT_EQ(c.FormatNomsProfs, 1);
  EXPECT_EQ(c.TypeFormat, 2);
  EXPECT_EQ(e.Separateur(), "\t");
  TDonneeImportExport* cours = c.ChercherDonnee(DIE_CoursAuto);
  std::vector<int32_t> ordre;
  for (int32_t p = 1; p <= cours->PositionMax(GIE_Export, 0); ++p)
    ordre.push_back(cours->ChercherChampParPosition(GIE_Export, 0, p)->Identifiant);
  EXPECT_EQ(ordre, (std::vector<int32_t>{5, 7, 11, 12, 13, 15, 20, 22}));

  ListeDonneesImportExportAuto().ExportCapValley = false;
  e.AppliquerDisponibilites();
  EXPECT_FALSE(cours->ChercherChampParIdentifiant(20)->Disponible[GIE_Export]);
  EXPECT_EQ(cours->PositionMax(GIE_Export, 0), 6) << "the two Cap Valley columns leave the export";
}

// A file that cannot be written is said, and the former one stays whole;
// durations as text or decimal.
TEST_F(ExportAuto, EchecEtDurees) {
  Cours(essai::Sem(2, 3), essai::Sem(1, 52), TypeEtatCours::Pose);
  Colonnes({1, 2, 3});
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"1;1:00;2:00"})) << "two places of half an hour";
  ListeDonneesImportExportAuto().DureesEnDecimal = true;
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"1;1,00;2,00"}));

  std::filesystem::create_directory(Sortie());
  TExportAutomatiqueCours e;
  e.ChargerParametres(parametres);
  EXPECT_FALSE(e.Exporter(nullptr, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EcrExportFichierDejaOuvert.Texte());
  EXPECT_TRUE(std::filesystem::is_directory(Sortie()));
  EXPECT_TRUE(signales.empty()) << "a run from the window is told by its box alone";

  // Run by a save, the failure also stays for the main window and the
  // journal.
  EXPECT_FALSE(LancerExportAutomatique(parametres, FE_Enregistrement));
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(signales, std::vector<std::string>{ExportAutoCours_RS_Echange.Texte() + " : " +
                                               EcrExportFichierDejaOuvert.Texte()});
}

// The students' columns and the calendar period, over a base that holds
// students and calendars.
class ExportAutoEleves : public ExportAuto {
 protected:
  void EnregistrerAutresTables() override {
    ExportAuto::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  uint32_t Eleve(const char* nom, const char* prenom, const char* identifiant, std::initializer_list<uint32_t> dans) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Prenom.Definir(prenom);
    e.Identifiant.Definir(identifiant);
    uint32_t n = 0;
    EXPECT_FALSE(Table("ELEVE")->CreerArticle(&e, n));
    for (uint32_t ressource : dans) EXPECT_NE(essai::InscrireEleve(*Table("RelationRessourceEleve"), n, ressource), 0u);
    return n;
  }
  void Calendrier(const char* libelle, std::initializer_list<std::pair<const char*, uint64_t>> periodes) {
    TypeCalendrierXi c{};
    c.Libelle.Definir(libelle);
    int i = 0;
    for (auto [nom, semaines] : periodes) {
      c.LibellesPeriodes[i].Definir(nom);
      c.Periodes[i++] = semaines;
    }
    uint32_t n = 0;
    EXPECT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
  }
};

// Students from the group's members (the group first), the class and the
// TD group, each once, over the line's weeks; the calendar period whose weeks are exactly
// the course's, over weeks 1 to 52 whatever the working weeks.
TEST_F(ExportAutoEleves, EtudiantsEtPeriode) {
  const uint32_t classe = Creer(G::Classe, "Sixième A", "6A");
  const uint32_t td = Creer(G::TD, "Groupe 1", "G1", "", Partition(classe, "Langues"));
  const uint32_t autre = Creer(G::Classe, "Sixième B", "6B");
  const uint32_t groupe = Creer(G::Groupe, "Tous", "TOUS");
  Lier(groupe, autre);
  Eleve("MARTIN", "Paul", "E1", {classe});
  Eleve("DURAND", "Léa", "E2", {classe, td});
  Eleve("BERNARD", "Zoé", "E3", {td});
  Eleve("PETIT", "Jean", "E4", {autre});
  Eleve("SEUL", "Max", "E5", {});
  Calendrier("Annuel", {{"T1", essai::Sem(1, 12)}, {"T2", essai::Sem(13, 24)}});
  Calendrier("Semestres", {{"S1", essai::Sem(1, 24)}, {"Autre", essai::Sem(13, 24)}});

  const uint64_t s1 = essai::Sem(1, 12), s2 = essai::Sem(13, 24);
  const uint32_t c1 = Cours(s1 | s2, essai::Sem(1, 52), TypeEtatCours::Pose);
  Relation(c1, classe, s1 | s2);
  Relation(c1, td, s1 | s2);
  Relation(c1, groupe, s2);  // the group's student only from week 13
  const uint32_t c2 = Cours(essai::Sem(3, 3), s2, TypeEtatCours::APoser);  // potential weeks 13 to 24
  Relation(c2, td, s2);
  Cours(essai::Sem(2, 5), essai::Sem(1, 52), TypeEtatCours::Pose);  // no public, no period
  Colonnes({1, 40, 38, 39});
  ListeDonneesImportExportAuto().Separateur = '|';
  EXPECT_EQ(Apercu(), (std::vector<std::string>{"1|E4, E1, E2, E3|PETIT Jean, MARTIN Paul, DURAND Léa, BERNARD Zoé|<Semestres>S1",
                                                "2|E2, E3|DURAND Léa, BERNARD Zoé|<Annuel>T2", "3|||"}))
      << "the first calendar whose period fits, in the calendars' order";

  // By session: the first week has no group, so no PETIT; with a comma
  // separator the lists keep to one field.
  ListeDonneesImportExportAuto().CoursParSeance = true;
  ListeDonneesImportExportAuto().Separateur = ',';
  const std::vector<std::string> lignes = Apercu();
  ASSERT_GE(lignes.size(), 13u);
  EXPECT_EQ(lignes[0], "1.01,E1; E2; E3,MARTIN Paul; DURAND Léa; BERNARD Zoé,<Semestres>S1");
  EXPECT_EQ(lignes[12], "1.13,E4; E1; E2; E3,PETIT Jean; MARTIN Paul; DURAND Léa; BERNARD Zoé,<Semestres>S1");
}

#ifdef VT_AVEC_SHAPELIB
// The dBase table read back: one field per column named by its heading,
// durations numeric in decimal, one record per line, texts in code page 850.
TEST_F(ExportAuto, TableDBaseRelue) {
  const uint64_t s = essai::Sem(2, 3);
  const uint32_t cours = Cours(s, essai::Sem(1, 52), TypeEtatCours::Pose);
  Relation(cours, Creer(G::Salle, "Forêt", "FOR"), s);
  Cours(s, essai::Sem(1, 52), TypeEtatCours::Pose);
  Colonnes({1, 2, 15, 7, 30});
  ListeDonneesImportExportAuto().TypeFormat = 0;
  ListeDonneesImportExportAuto().DureesEnDecimal = true;
  parametres.Extension = ".DBF";
  TExportAutomatiqueCours e;
  e.ChargerParametres(parametres);
  ASSERT_TRUE(e.Exporter(nullptr, 0));

  DBFHandle t = DBFOpen((dossier / "EXPAUTO_CRS.DBF").c_str(), "rb");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(DBFGetFieldCount(t), 5);
  EXPECT_EQ(DBFGetRecordCount(t), 2);
  char nom[12];
  EXPECT_NE(DBFGetFieldInfo(t, 1, nom, nullptr, nullptr), FTString) << "a decimal duration is a number";
  EXPECT_EQ(DBFGetFieldInfo(t, 2, nom, nullptr, nullptr), FTString);
  EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(t, 0, 1), 1.0);
  EXPECT_EQ(std::string(DBFReadStringAttribute(t, 0, 2)), "For\x88t") << "ê in code page 850";
  int largeur = 0;
  EXPECT_EQ(DBFGetNativeFieldType(t, 3), 'D');
  DBFGetFieldInfo(t, 3, nom, &largeur, nullptr);
  EXPECT_EQ(largeur, 8);
  EXPECT_EQ(std::string(DBFReadStringAttribute(t, 0, 3)).size(), 8u) << "a date as year, month, day";
  // A course without a headcount: a blank number, not the text file's dash.
  EXPECT_EQ(DBFGetNativeFieldType(t, 4), 'N');
  EXPECT_TRUE(DBFIsAttributeNULL(t, 0, 4)) << DBFReadStringAttribute(t, 0, 4);
  DBFClose(t);
}
#endif

}  // namespace
}  // namespace vt
