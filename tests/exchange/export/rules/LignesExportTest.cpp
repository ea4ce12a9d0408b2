/*
 * Runs export walks over hand-made entry lists and compares the text lines they produce, along
 * with the small helpers that format numbers, durations, dates and memos. A test builds an Export,
 * fills the walk's Entrees, adds columns by key, then calls Lignes, which makes the writer go
 * through the walk and store its lines in the preview. Entries and columns must therefore be in
 * place before Lignes is called. The tests on ParcoursCours first create resources, courses and
 * relations in the database, because those columns look their values up by identifier.
 */
#include "exchange/export/rules/LignesExport.h"

#include <gtest/gtest.h>

#include "data/civilites/SupCivilite.h"
#include "database/xi/Xi.h"
#include "domain/textes/TextesCours.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt {
namespace {

// A writer held in memory whose columns are the kind's routines by caption;
// the lines it wrote, read from the preview.
struct Export {
  // The walk is declared last, so it is destroyed before the preview and the writer it was bound
  // to.
  TListeDonneesImportExportVT options;
  TKvdFichierExport fichier;
  TApercuExport apercu;
  std::unique_ptr<TParcoursExport> parcours;

  // regler runs before the walk is built and before the writer receives its separator, so a test
  // can replace the default ";" by "," and have both follow. Formats other than 2 start with a
  // zero separator and leave the writer's own untouched.
  Export(TypeDonneeExport donnee, uint8_t typeFormat, TEcranExport ecran = {},
         std::function<void(TListeDonneesImportExportVT&)> regler = {}) {
    options.OptionsParDefaut();
    options.TypeFormat = typeFormat;
    options.Separateur = typeFormat == 2 ? ';' : 0;
    if (regler) regler(options);
    parcours = std::make_unique<TParcoursExport>(donnee, options, ecran);
    parcours->Apercu = &apercu;
    parcours->Lier(fichier);
    fichier.Destination = 1;
    if (typeFormat == 2) fichier.ModifierSeparateur(std::string(1, options.Separateur));
  }
  // The key serves three times: in the set of exported columns, as the caption the header line
  // shows, and to find the value routine for this kind. Columns come out in the order of the
  // calls. The width pads or cuts in the fixed layout (format 1) and has no effect on the
  // separated lines expected here.
  void Colonne(const char* cle, int32_t largeur) {
    parcours->ColonnesExportees.insert(cle);
    fichier.AjouterColonne(cle, TCF_Texte, largeur, 0,
                           FonctionExport(*parcours, ValeurColonneExport(parcours->Donnee, cle)));
  }
  // The preview is emptied first, so a second call on the same Export returns only the new run's
  // lines. The limit of 100000 is far above what these lists produce.
  std::vector<std::string> Lignes() {
    apercu.Vider();
    fichier.Exporter(0, 100000);
    return apercu.Lignes();
  }
};

// Gives nested braces a type to convert to. In the lists below an entry holds an identifier,
// whether it is in the extraction (true when left out), its kind, its partition and, for a member,
// its group's identifier.
std::vector<TEntreeListeExport> Entrees(std::initializer_list<TEntreeListeExport> e) { return e; }

TEST(FormatsExport, NumerosDeLigne) {
  TEtatLignesExport e;
  e.NumeroLigne = 12;
  e.IndiceSeance = 3;
  e.IndiceSousLigne = 2;
  e.IndicePartie = 1;
  e.IndiceFamille = 4;
  struct Cas {
    uint8_t format;
    bool seance, sousLigne, partie, famille;
    const char* attendu;
  };
  // Format 2 leaves the line number and sub-line bare, while format 1 pads the line number to six
  // characters and the sub-line to three digits: 12 and 2 give "    12" and ".002". The session
  // takes two digits in both. A level whose flag is false disappears together with its dot.
  const Cas cas[] = {
      {2, true, true, false, false, "12.03.2"},
      {1, true, true, false, false, "    12.03.002"},
      {0, false, false, false, false, "    12"},
      {2, false, true, true, true, "12.2.1.4"},
      {1, false, true, true, true, "    12.002.001.004"},
      {2, true, false, false, false, "12.03"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FormaterNumero(e, c.format, c.seance, c.sousLigne, c.partie, c.famille), c.attendu) << c.attendu;
  // Counters wider than their widths are written whole.
  e.NumeroLigne = 1234567;
  e.IndiceSeance = 123;
  EXPECT_EQ(FormaterNumero(e, 1, true, false, false, false), "1234567.123");
  // Round counters and zero, digits written by pairs.
  e.NumeroLigne = 100;
  e.IndiceSeance = 0;
  e.IndiceSousLigne = 10;
  EXPECT_EQ(FormaterNumero(e, 2, true, true, false, false), "100.00.10");
}

TEST(FormatsExport, JustificationDureesEtMemos) {
  // Fixed widths pad on the left and never cut (the writer cuts).
  EXPECT_EQ(JustifierExport("1:30", 6, 1), "  1:30");
  EXPECT_EQ(JustifierExport("1234567", 5, 1), "1234567");
  EXPECT_EQ(JustifierExport("1:30", 6, 2), "1:30");
  EXPECT_EQ(JustifierExport("é", 3, 1), "  é") << "widths count characters";
  // 5400 seconds are one hour and thirty minutes, hence 1:30, or 1,50 as decimal hours.
  EXPECT_EQ(TexteDureeExport(5400, false), "1:30");
  EXPECT_EQ(TexteDureeExport(5400, true), "1,50");
  // The course dates in full: the day alone came out before.
  EXPECT_EQ(TexteDateExport(EncoderDate(2026, 9, 7)), "07/09/2026");
  // A CR LF or LF CR pair counts as one line end and gives one sign; two LF in a row are two ends,
  // hence the double sign before f.
  EXPECT_EQ(MemoSurUneLigne("a\r\nb\n\rc\nd\re\n\nf"), "a§b§c§d§e§§f");
  const std::string long_(300, 'x');
  EXPECT_EQ(MemoSurUneLigne(long_).size(), 255u);
}

TEST(ParcoursExport, UneLigneParFamille) {
  TEcranExport ecran;
  ecran.UneLigneParFamille = true;
  ecran.NombreFamilles = 3;
  Export e(TypeDonneeExport::Matieres, 2, ecran, [](auto& o) { o.ExportToutesFamilles = true; });
  // Entry 11 is out of the extraction and ends the walk, so 13 is not written although it is in
  // the extraction.
  e.parcours->Entrees = Entrees({{7}, {9}, {11, false}, {13}});
  e.Colonne("SupImportExportNumeroC", 10);
  // The walk ends at the first subject out of the extraction.
  EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"1.1", "1.2", "1.3", "2.1", "2.2", "2.3"}));
  // The maximum counts the whole list, 4 entries by 3 families, while the progress stops at the 6
  // lines written for the first two entries.
  EXPECT_EQ(e.parcours->ProgressionMax, 12);
  EXPECT_EQ(e.parcours->Progression, 6);
}

TEST(ParcoursExport, GroupesDeployesEtDiplomes) {
  TEcranExport ecran;
  ecran.DeployerGroupes = true;
  Export g(TypeDonneeExport::Groupes, 2, ecran);
  g.parcours->Entrees = Entrees({{1, true, EGE_Groupe},
                                 {2, true, EGE_Membre, 0, 1},
                                 {3, true, EGE_Membre, 0, 1},
                                 {4, true, EGE_Membre, 0, 1},
                                 {5, false, EGE_Groupe},  // out of the extraction, with its member
                                 {6, true, EGE_Membre, 0, 5},
                                 {8, true, EGE_Groupe},
                                 {9, true, 0},            // neither: the walk stops
                                 {10, true, EGE_Groupe}});
  g.Colonne("SupImportExportNumeroC", 10);
  EXPECT_EQ(g.Lignes(), (std::vector<std::string>{"1", "1.1", "1.2", "1.3", "2"}));

  Export sans(TypeDonneeExport::Groupes, 2);
  sans.parcours->Entrees = g.parcours->Entrees;
  sans.Colonne("SupImportExportNumeroC", 10);
  EXPECT_EQ(sans.Lignes(), (std::vector<std::string>{"1", "2"})) << "members only when deployed";

  // A class, then its parts: a new partition opens a new sub-line.
  Export d(TypeDonneeExport::Diplomes, 2);
  d.parcours->Entrees = Entrees({{1, true, EGE_Classe},
                                 {2, true, EGE_Partie, 40},
                                 {3, true, EGE_Partie, 40},
                                 {4, true, EGE_Partie, 41},
                                 {5, true, EGE_Classe}});
  d.Colonne("SupImportExportNumeroC", 10);
  EXPECT_EQ(d.Lignes(), (std::vector<std::string>{"1", "1.1.1", "1.1.2", "1.2.1", "2"}));
}

TEST(ParcoursExport, EnteteEtListeVide) {
  Export e(TypeDonneeExport::Eleves, 2);
  e.fichier.ModifierAvecEntete(true);
  e.Colonne("SupImportExportNumeroC", 10);
  EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"SupImportExportNumeroC"})) << "no first row: the header alone";
  e.parcours->Entrees = Entrees({{4}});
  EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"SupImportExportNumeroC", "1"}));
}

class ParcoursCours : public essai::BaseRelations {};

TEST_F(ParcoursCours, SeancesEtLignesDeRessources) {
  const uint32_t p1 = Creer(TypeGenreRessource::Professeur, "Martin", "MA", "Anne");
  const uint32_t p2 = Creer(TypeGenreRessource::Professeur, "Bernard", "BE", "Paul");
  // Three separate weeks, 3, 5 and 9, make three sessions once the export writes a line per
  // session.
  const uint64_t semaines = (uint64_t(1) << 3) | (uint64_t(1) << 5) | (uint64_t(1) << 9);
  const uint32_t cours = Cours(semaines, essai::Sem(1, 52), TypeEtatCours::Pose);
  Relation(cours, p1, semaines);
  Relation(cours, p2, semaines);
  // Absent from the selected weeks: skipped, without a row number.
  const uint32_t absent = Cours(essai::Sem(40, 41), essai::Sem(1, 52), TypeEtatCours::Pose);
  const uint32_t autre = Cours(essai::Sem(3, 3), essai::Sem(1, 52), TypeEtatCours::Pose);
  Relation(autre, p2, essai::Sem(3, 3));
  TEcranExport ecran;
  ecran.SemainesSelectionnees = essai::Sem(1, 20);

  Export e(TypeDonneeExport::Cours, 1, ecran, [](auto& o) {
    o.CoursParSeance = true;
    o.CoursDeployes = true;
  });
  e.parcours->Entrees = Entrees({{cours}, {absent}, {autre}});
  e.Colonne("SupImportExportNumeroC", 13);
  e.Colonne("SupImportExportNomEnseignantC", 8);
  EXPECT_EQ(e.Lignes(), (std::vector<std::string>{
                            "     1.01.001Martin  ", "     1.01.002Bernard ", "     1.02.001Martin  ",
                            "     1.02.002Bernard ", "     1.03.001Martin  ", "     1.03.002Bernard ",
                            "     2.01.001Bernard "}));

  // Without the options: one line per course, every teacher in it; with the
  // separator "," the list's commas become ";".
  Export s(TypeDonneeExport::Cours, 2, ecran, [](auto& o) { o.Separateur = ','; });
  s.parcours->Entrees = e.parcours->Entrees;
  s.Colonne("SupImportExportNumeroC", 13);
  s.Colonne("SupImportExportEnseignantC", 30);
  s.Colonne("SupImportExportNbSemainesC", 6);
  s.Colonne("SupImportExportDomaineC", 30);
  // Week list and teacher list lose their commas before reaching the writer, so no field contains
  // the separator and none needs quotes.
  EXPECT_EQ(s.Lignes(), (std::vector<std::string>{"1,Martin Anne; Bernard Paul,3,3;5;9", "2,Bernard Paul,1,3"}));

  // The weeks 1 to 5 and 8 keep clear of the file's separator: "," turns
  // the commas to ";", "." the full stops to "-" (the import turns both back).
  const uint32_t plage = Cours(essai::Sem(1, 5) | essai::Sem(8, 8), essai::Sem(1, 52), TypeEtatCours::Pose);
  for (const auto& [separateur, attendu] : {std::pair(';', "1..5,8"), {',', "1..5;8"}, {'.', "1--5,8"}}) {
    Export d(TypeDonneeExport::Cours, 2, ecran, [separateur](auto& o) { o.Separateur = separateur; });
    d.parcours->Entrees = Entrees({{plage}});
    d.Colonne("SupImportExportDomaineC", 30);
    EXPECT_EQ(d.Lignes(), (std::vector<std::string>{attendu})) << separateur;
  }
}

// A part's code and name carry its class and, when it has a name, its
// partition; a group's member line writes the group, and the member in the
// component columns (its own in a direct export of the list).
TEST_F(ParcoursCours, CodesDesPartiesEtMembresDesGroupes) {
  using G = TypeGenreRessource;
  const uint32_t classe = Creer(G::Classe, "Sixième A", "6A");
  const uint32_t td = Creer(G::TD, "Groupe 1", "G1", "", Partition(classe, "Langues"));
  const uint32_t option = Creer(G::Option, "Latin", "LAT", "", Partition(classe, ""));
  const uint32_t groupe = Creer(G::Groupe, "Sixièmes", "6E");
  Export d(TypeDonneeExport::Diplomes, 2);
  // The partition values 1 and 2 only have to differ, so that each part opens its own sub-line.
  d.parcours->Entrees = Entrees({{classe, true, EGE_Classe}, {td, true, EGE_Partie, 1}, {option, true, EGE_Partie, 2}});
  d.Colonne("SupImportExportNumeroC", 10);
  d.Colonne("SupImportExportCodeC", 20);
  d.Colonne("SupImportExportNomC", 40);
  // The Latin part belongs to a partition with an empty name, so only the class stands in angle
  // brackets before its code and name.
  EXPECT_EQ(d.Lignes(), (std::vector<std::string>{"1;6A;Sixième A", "1.1.1;<6A><Langues>G1;<Sixième A><Langues>Groupe 1",
                                                  "1.2.1;<6A>LAT;<Sixième A>Latin"}));

  TEcranExport ecran;
  ecran.DeployerGroupes = true;
  for (uint8_t mode : {0, 2}) {
    ecran.Mode = mode;
    Export g(TypeDonneeExport::Groupes, 2, ecran);
    // The group's own line leaves the component column empty. On the member's line that column
    // holds the full code with class and partition in both modes; only the name column changes
    // with the mode.
    g.parcours->Entrees = Entrees({{groupe, true, EGE_Groupe}, {td, true, EGE_Membre, 0, groupe}});
    g.Colonne("SupImportExportNomC", 20);
    g.Colonne("SupImportExportCodeComposanteC", 20);
    EXPECT_EQ(g.Lignes(), (std::vector<std::string>{"Sixièmes;", mode == 2 ? "Groupe 1;<6A><Langues>G1"
                                                                           : "Sixièmes;<6A><Langues>G1"}))
        << int(mode);
  }
}

// The course columns the course sheet gives (typology, weightings, owner,
// computed head count, site) and the Cap Valley codes are written by the
// export screen too, not only by the automatic export.
TEST_F(ParcoursCours, ColonnesDeLaFicheEtCodesCapValley) {
  using G = TypeGenreRessource;
  const uint32_t classe = Creer(G::Classe, "Sixième A", "6A");
  const uint32_t td = Creer(G::TD, "Groupe 1", "G1", "", Partition(classe, "Langues"));
  const uint32_t cours = Cours(essai::Sem(1, 4), essai::Sem(1, 52), TypeEtatCours::Pose);
  // The course is related to the part alone, so the diploma code 6A has to come from the class
  // that the part belongs to.
  Relation(cours, td, essai::Sem(1, 4));
  Export e(TypeDonneeExport::Cours, 2);
  e.parcours->Entrees = Entrees({{cours}});
  e.Colonne("SupExporDefColCODEDIPLOMECVC", 17);
  e.Colonne("SupExporDefColCODETDOPTIONCVC", 17);
  EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"6A;G1"}));

  Export f(TypeDonneeExport::Cours, 2);
  f.parcours->Entrees = Entrees({{cours}});
  const char* const colonnes[] = {"SupImportExportTypeC", "SupImportExportPonderationC",
                                  "SupImportExportPonderationT2C", "SupImportExportProprietaireC",
                                  "SupImportExportEffectifCalculeC", "SupImportExportSiteC"};
  for (const char* cle : colonnes) {
    // A key without a value routine is reported here by name, before it is added as a column.
    EXPECT_TRUE(ValeurColonneExport(TypeDonneeExport::Cours, cle).Valeur) << cle;
    f.Colonne(cle, 20);
  }
  // The text functions take no course as argument, so the course is read first and the expected
  // texts are built right after it.
  ASSERT_TRUE(XiLire(XiCours, cours));
  const std::string attendu = TTextesCours::TexteTypologie() + ";" + TTextesCours::TextePonderation() + ";" +
                              TTextesCours::TextePonderationT2() + ";" + TTextesCours::TexteProprietaire() + ";";
  const std::vector<std::string> lignes = f.Lignes();
  ASSERT_EQ(lignes.size(), 1u);
  // Only the first four columns are compared; the head count and the site follow them and are left
  // out of the expected text.
  EXPECT_EQ(lignes[0].substr(0, attendu.size()), attendu);
}

// A teacher's civility and birth date are written (a teacher without either
// writes empty fields), and a room's number and capacity.
TEST_F(ParcoursCours, ColonnesDesEnseignantsEtDesSalles) {
  TypeCiviliteXi c{};
  c.Nom.Definir("Dr");
  uint32_t civilite = 0;
  // The database calls return something false on success, hence ASSERT_FALSE here and on
  // ModifierArticle, whereas Lire returns true.
  ASSERT_FALSE(Table("CIVILITE")->CreerArticle(&c, civilite));
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin", "MA", "Anne");
  const uint32_t bernard = Creer(TypeGenreRessource::Professeur, "Bernard", "BE", "Paul");
  TypeRessourceXi r{};
  // The whole record is read, changed and written back, so the fields set by Creer are kept.
  ASSERT_TRUE(TRessource::Lire(martin, r));
  r.prof.civilite = civilite;
  r.infoNaissanceDate = 29281;  // 1 March 1980
  ASSERT_FALSE(Ressources()->ModifierArticle(martin, &r));
  Export e(TypeDonneeExport::Professeurs, 2);
  e.parcours->Entrees = Entrees({{martin}, {bernard}});
  e.Colonne("SupImportExportCiviliteC", 6);
  e.Colonne("SupImportExportNaissanceC", 11);
  EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"Dr;01/03/1980", ";"}));

  // A room's number of rooms and its capacity have columns of their own.
  const uint32_t salle = Creer(TypeGenreRessource::Salle, "B12");
  ASSERT_TRUE(TRessource::Lire(salle, r));
  r.salle.nombreSalles = 3;
  ASSERT_FALSE(Ressources()->ModifierArticle(salle, &r));
  Export s(TypeDonneeExport::Salles, 2);
  s.parcours->Entrees = Entrees({{salle}});
  s.Colonne("SupImportExportNombreOccurrencesC", 6);
  s.Colonne("SupImportExportCapaciteC", 6);
  for (const char* cle : {"SupImportExportCapaciteC", "SupImportExportProprietaireC", "SupImportExportSiteC",
                          "SupImportExportLibelleLongC"})
    EXPECT_TRUE(ValeurColonneExport(TypeDonneeExport::Salles, cle).Valeur) << cle;
  const std::vector<std::string> lignes = s.Lignes();
  ASSERT_EQ(lignes.size(), 1u);
  // Only the number of rooms is compared; the capacity after the separator is not checked.
  EXPECT_EQ(lignes[0].substr(0, 2), "3;");
}

TEST_F(ParcoursCours, CompterJusquaRelation) {
  const uint32_t a = Creer(TypeGenreRessource::Salle, "A"), b = Creer(TypeGenreRessource::Salle, "B");
  const uint32_t p = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t cours = Cours(essai::Sem(1, 10), essai::Sem(1, 52), TypeEtatCours::Pose);
  Relation(cours, a, essai::Sem(1, 5));
  Relation(cours, p, essai::Sem(1, 10));
  Relation(cours, b, essai::Sem(6, 10));
  using G = TypeGenreRessource;
  // The rank counts only relations of the requested kinds: the teacher placed between the two
  // rooms is passed over, so B is second, and a rank beyond the last room gives 0.
  EXPECT_EQ(RessourceDeLigneCours(cours, {G::Salle}, essai::Sem(1, 10), 1), a);
  EXPECT_EQ(RessourceDeLigneCours(cours, {G::Salle}, essai::Sem(1, 10), 2), b);
  EXPECT_EQ(RessourceDeLigneCours(cours, {G::Salle}, essai::Sem(1, 10), 3), 0u);
  // Room A is held for weeks 1 to 5 only, so in week 6 B becomes the first.
  EXPECT_EQ(RessourceDeLigneCours(cours, {G::Salle}, essai::Sem(6, 6), 1), b) << "only the line's weeks count";
  int32_t compteur = 0;
  uint32_t trouvee = 0;
  // The counter is carried from call to call: the first raises it to 1, short of rank 2, and the
  // second reaches 2, returns true and hands back its own relation, 6.
  EXPECT_FALSE(CompterJusquaRelation(compteur, 2, 5, trouvee));
  EXPECT_TRUE(CompterJusquaRelation(compteur, 2, 6, trouvee));
  EXPECT_EQ(trouvee, 6u);
}

}  // namespace
}  // namespace vt
