// The calendars' and the statutory base's lines read through the catalogue's
// columns at their default places, over the curriculum services' base with
// the calendars' service: what each file creates, changes or ignores, and a
// calendar export read back by the import.

#include "exchange/import/rules/ImportCalendriers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/calendrier/SupCalendrier.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/ColonnesCalendriersStatutaire.h"
#include "exchange/importchecks/ControlesImport.h"
#include "exchange/import/rules/ImportBAStatutaire.h"
#include "exchange/import/rules/RapportImport.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "tests/exchange/import/BaseImport.h"
#include "tests/exchange/import/rules/TexteImportEssai.h"

namespace vt {
namespace {

// Runs import text through the line rules of a kind and reads the stored records back. Importer
// returns the run's counters, while Calendrier, Periode and Semaines look at what was written. The
// statutory tests below derive from it and share the same Importer.
class ImportCalendriers : public essai::BaseImport {
 protected:
  void SetUp() override {
    BaseImport::SetUp();
    gardes_.push_back(IPtr<IInterface>(
        static_cast<IServiceCalendrier*>(Nouveau<TServiceCalendrier>(base_->ListeProxiesServices(), base_.get()))));
    // The catalogue is reached through one shared accessor, so it is reset here lest column places
    // changed by one test carry over to the next.
    ListeDonneesImportExport().Reinitialiser();
  }

  // The text read as the kind, separated by `separateur`, in one run.
  static TCompteursImport Importer(int32_t type, const std::string& texte, const std::string& separateur = "\t",
                                   bool apercu = false) {
    // The kind picks the rules bound to the reader: DIE_Calendriers gets the calendars' rules, and
    // any other value falls to the statutory ones.
    return essai::ImporterTexte(type, texte, separateur, apercu, [type](TExecutionImport& e, TKvdFichierImport& l) {
      if (type == DIE_Calendriers) LierImportCalendriers(e, l);
      else LierImportBAStatutaire(e, l);
    });
  }

  static TypeCalendrierXi Calendrier(const std::string& libelle) {
    TypeCalendrierXi c{};
    // The search leaves the calendar it finds as the current article of XiCalendrier, and the read
    // below relies on that, so no other search may come between the two.
    EXPECT_TRUE(ChercherCalendrierParLibelle(libelle)) << libelle;
    TCalendrier::Lire(XiArticleCourant(XiCalendrier), c);
    return c;
  }
  static std::string Periode(const TypeCalendrierXi& c, int i) { return c.LibellesPeriodes[i].Texte(); }
  static uint64_t Semaines(const TypeCalendrierXi& c, int i) {
    const uint64_t s = c.Periodes[i];
    return s;
  }
  // Builds a week mask in which week w is bit w, both ends included: De(1, 3) is 2 + 4 + 8 = 14.
  // It gives 0 when the first week is after the last, and weeks must stay below 64 for the shift
  // to be defined.
  static uint64_t De(int premiere, int derniere) {
    uint64_t s = 0;
    for (int w = premiere; w <= derniere; ++w) s |= uint64_t(1) << w;
    return s;
  }
};

TEST_F(ImportCalendriers, PeriodesSuccessivesDUnCalendrier) {
  ASSERT_NE(XiCalendrier, nullptr);
  // Three lines of a new calendar, then another calendar whose second line
  // has no label: it is refused but keeps its place.
  const std::string texte =
      "Annuel\tT1\t[1..10]\nAnnuel\tT2\t[11..20]\nAnnuel\tT3\t[21..30]\n"
      "Semestre\tS1\t[1..20]\nSemestre\t\t[21]\nSemestre\tS3\t[22..30]\n";
  TCompteursImport c = Importer(DIE_Calendriers, texte);
  // The counter goes by periods, not by calendars: six lines less the refused one make 5, though
  // only two calendars exist.
  EXPECT_EQ(c.CalendriersCrees, 5);
  EXPECT_EQ(c.CalendriersModifies, 0);
  EXPECT_EQ(c.LignesIgnorees, 1);
  const TypeCalendrierXi annuel = Calendrier("Annuel");
  EXPECT_EQ(Periode(annuel, 0), "T1");
  EXPECT_EQ(Periode(annuel, 2), "T3");
  EXPECT_EQ(Semaines(annuel, 1), De(11, 20));
  EXPECT_EQ(Semaines(annuel, 3), 0u) << "a new calendar's later periods are empty";
  const TypeCalendrierXi semestre = Calendrier("Semestre");
  // Index 1 is the refused line's place, left empty; S3 therefore lands at index 2 instead of
  // moving up.
  EXPECT_EQ(Periode(semestre, 1), "");
  EXPECT_EQ(Periode(semestre, 2), "S3");

  // The same file again changes nothing; other weeks or another name change
  // the period.
  c = Importer(DIE_Calendriers, texte);
  EXPECT_EQ(c.CalendriersCrees + c.CalendriersModifies, 0);
  // T1 covers weeks 1 to 10 as before, T2 loses week 20, and T3 keeps its weeks but takes another
  // name, hence two changes.
  c = Importer(DIE_Calendriers, "Annuel\tT1\t[1,2..10]\nAnnuel\tT2\t[11..19]\nAnnuel\tTrim3\t[21..30]\n");
  EXPECT_EQ(c.CalendriersCrees, 0);
  EXPECT_EQ(c.CalendriersModifies, 2) << "the same weeks written otherwise are the same weeks";
  EXPECT_EQ(Semaines(Calendrier("Annuel"), 1), De(11, 19));
  EXPECT_EQ(ComposerRapportImport(NombresRapportCalendriers(c), c),
            " - Aucune donnée n'a été créée\r\n - 2 calendriers ont été modifiés\r\n");
}

TEST_F(ImportCalendriers, LignesSansPlaceOuIllisibles) {
  ASSERT_NE(XiCalendrier, nullptr);
  std::string texte;
  // Six one-week periods for one calendar, P1 on week 1 up to P6 on week 6. The first five are
  // created and P6 finds no place.
  for (int i = 1; i <= 6; ++i) texte += "Long\tP" + std::to_string(i) + "\t[" + std::to_string(i) + "]\n";
  texte += "Autre\tA\tpas des semaines\n";
  const TCompteursImport c = Importer(DIE_Calendriers, texte);
  EXPECT_EQ(c.CalendriersCrees, 5);
  EXPECT_EQ(c.LignesIgnorees, 2) << "a sixth period and weeks that do not read";
  // The last place, index 4, still holds P5: the line in excess is refused and does not overwrite
  // it.
  EXPECT_EQ(Periode(Calendrier("Long"), 4), "P5");
  EXPECT_FALSE(ChercherCalendrierParLibelle("Autre")) << "a refused line creates no calendar";
  // The preview refuses the same lines' empty labels without importing.
  const TCompteursImport apercu = Importer(DIE_Calendriers, "Vu\t\t[1]\nVu\tP\t[2]\n", "\t", true);
  // Only the line without a label counts as refused. The second would be accepted, yet the preview
  // writes nothing, so "Vu" must not be found afterwards.
  EXPECT_EQ(apercu.LignesIgnorees, 1);
  EXPECT_FALSE(ChercherCalendrierParLibelle("Vu"));
}

TEST_F(ImportCalendriers, TexteDesSemainesSelonLeSeparateur) {
  // Weeks 1 to 5 and week 8, a mask of 62 + 256 = 318: one range and one lone week, so that both
  // the range mark and the list mark appear in the text.
  const uint64_t semaines = De(1, 5) | De(8, 8);
  struct Cas {
    const char* separateur;
    const char* texte;
  } cas[] = {{"\t", "[1..5,8]"}, {",", "[1..5;8]"}, {".", "[1--5,8]"}};
  // The week text must not contain the field separator, or a line would split inside it. With a
  // comma between fields the list mark becomes a semicolon, and with a dot the range is written
  // with two hyphens. Each text is also read back to the same mask.
  for (const Cas& k : cas) {
    EXPECT_EQ(TexteSemainesCalendrier(semaines, k.separateur), k.texte) << k.separateur;
    EXPECT_EQ(SemainesCalendrierDepuisTexte(k.texte, k.separateur).EnEntier64(), semaines) << k.separateur;
  }
}

// Creates a calendar by import, exports it to lines in memory, then imports those lines under
// another label and compares the periods.
TEST_F(ImportCalendriers, ExportRelu) {
  ASSERT_NE(XiCalendrier, nullptr);
  Importer(DIE_Calendriers, "Export\tA\t[1..5,8]\nExport\tB\t[9..12]\n");
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  TDonneeImportExport* d = liste.ChercherDonnee(DIE_Calendriers);
  d->ReinitialiserPositions(true);
  TKvdFichierExport fichier;
  fichier.Destination = 1;
  fichier.ModifierSeparateur(",");
  // The catalogue's entry outlives this test's local file, so it is given the pointer only while
  // the columns are prepared and is cleared straight after.
  d->FichierExport = &fichier;
  d->PreparerColonnes(GIE_Export, -1, {}, 0);
  d->FichierExport = nullptr;
  TApercuExport apercu;
  TParcoursExport parcours(TypeDonneeExport::Calendriers, liste, TEcranExport{});
  parcours.Apercu = &apercu;
  // This search also sets the current article, which the loop below compares with each entry to
  // keep this one calendar.
  ASSERT_TRUE(ChercherCalendrierParLibelle("Export"));
  for (const TEntreeListeExport& e : EntreesCalendriers())
    if (e.numero == XiArticleCourant(XiCalendrier)) parcours.Entrees.push_back(e);
  ASSERT_EQ(parcours.Entrees.size(), 1u);
  parcours.Lier(fichier);
  {
    // Lives for the export alone: the inner block ends it before the lines are read.
    const TExportCatalogue enCours(parcours);
    fichier.Exporter(0, 0);
  }
  const std::vector<std::string> lignes = apercu.Lignes();
  ASSERT_EQ(lignes.size(), 2u);
  // The weeks 1 to 5 and 8 came in with a comma between them and go out with a semicolon, since
  // the comma now separates the fields.
  EXPECT_EQ(lignes[0], "Export,A,[1..5;8]");
  EXPECT_EQ(lignes[1], "Export,B,[9..12]");

  // Read back under another name: the same periods.
  std::string texte;
  // Only the label before the first comma is replaced: "Export,A,[1..5;8]" becomes
  // "Relu,A,[1..5;8]".
  for (const std::string& l : lignes) texte += "Relu" + l.substr(l.find(',')) + "\n";
  const TCompteursImport c = Importer(DIE_Calendriers, texte, ",");
  // One for each period line, as above, although both belong to the single calendar "Relu".
  EXPECT_EQ(c.CalendriersCrees, 2);
  EXPECT_EQ(c.LignesIgnorees, 0);
  const TypeCalendrierXi relu = Calendrier("Relu");
  EXPECT_EQ(Semaines(relu, 0), De(1, 5) | De(8, 8));
  EXPECT_EQ(Periode(relu, 1), "B");
}

// ---- Statutory base ----

class ImportBAStatutaire : public ImportCalendriers {
 protected:
  // Creates a status and returns its article number. CreerArticle answers false on success and
  // fills n. The figures are in hundredths of an hour, so the fixed weekly and cycle maxima are 20
  // and 60 hours.
  uint32_t NouveauStatut(const std::string& nom, int32_t quotite, int32_t t1) {
    TypeStatutProfesseurXi s;
    InitialiserStatutProfesseur(s);
    s.Nom.Definir(nom);
    s.Quotite = quotite;
    s.T1 = t1;
    s.T2Forfait = 0;
    s.Defaut = 0;
    s.MaxT1ParSemaine = 2000;
    s.MaxT1ParCycle = 6000;
    uint32_t n = 0;
    EXPECT_FALSE(Table("STATUTPROFESSEUR")->CreerArticle(&s, n));
    return n;
  }
  // Reads the teacher's record afresh and returns a copy, so it must be called again after each
  // import to see the new figures.
  static TypeZoneProfesseur Prof(uint32_t n) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    return r.prof;
  }
  // name, first name, yearly, months, monthly, mode, T1, status, T3, week and cycle maxima
  static std::string Ligne(const std::vector<std::string>& champs) {
    std::string l;
    for (size_t i = 0; i < champs.size(); ++i) l += (i ? "\t" : "") + champs[i];
    return l + "\n";
  }
};

TEST_F(ImportBAStatutaire, FiguresEtBornes) {
  ASSERT_NE(XiStatutProfesseur, nullptr);
  const uint32_t defaut = NumeroStatutParDefaut();
  ASSERT_NE(defaut, 0u);
  TypeStatutProfesseurXi statutDefaut{};
  // The default status is copied so that its own T1 can be compared with what the last import
  // gives a teacher without a status.
  XiLireDans(XiStatutProfesseur, defaut, &statutDefaut);
  const uint32_t agrege = NouveauStatut("Agrégé", 60000, 40000);
  const uint32_t ada = Creer(TypeGenreRessource::Professeur, "Lovelace", "ADA", "Ada");
  const uint32_t alan = Creer(TypeGenreRessource::Professeur, "Turing", "TUR", "Alan");

  // 800 h of yearly service and 600 h of T1, no T3: T3 is what is left.
  TCompteursImport c = Importer(DIE_BaseStatutaire, Ligne({"Lovelace", "Ada", "800:00", "10", "", "", "600:00",
                                                           "agrégé", "", "", ""}) +
                                                        Ligne({"Inconnu", "X", "100:00"}) +
                                                        Ligne({"", "Sans nom", "100:00"}));
  EXPECT_EQ(c.ProfesseursModifies, 1);
  EXPECT_EQ(c.LignesIgnorees, 2) << "an unknown teacher and a line without a name";
  TypeZoneProfesseur p = Prof(ada);
  EXPECT_EQ(p.quotiteService, 80000) << "kept in hundredths of an hour as the record keeps them";
  // The T1 given on the line, 600 hours, wins over the 400 hours of the status.
  EXPECT_EQ(p.quotiteT1, 60000);
  // The file says "agrégé" and the status is named "Agrégé": the match does not depend on the
  // capital.
  EXPECT_EQ(p.statut, agrege);
  EXPECT_EQ(p.nombreMoisDeTravail, 10);
  // With 80000 of service and 60000 of T1, 20000 remain, less whatever T2 the record holds.
  EXPECT_EQ(p.quotiteT3, 80000 - 60000 - p.quotiteT2);
  EXPECT_EQ(p.quotiteT1MaxHebdo, 2000) << "a maximum not given is the status's";

  // The same line again changes nothing; a figure above its bound is
  // brought down to it; a line without a status takes the default one.
  c = Importer(DIE_BaseStatutaire, Ligne({"Lovelace", "Ada", "800:00", "10", "", "", "600:00", "Agrégé"}));
  // Zero even though the status is now written with its capital and the empty last fields are left
  // out: the resulting record is the same.
  EXPECT_EQ(c.ProfesseursModifies, 0);
  // By position, 9000 hours is the yearly service, 800 the monthly one and 200 the weekly maximum.
  // All three exceed their bounds, and the line still counts as a change and not as a refusal.
  c = Importer(DIE_BaseStatutaire, Ligne({"Turing", "Alan", "9000:00", "", "800:00", "", "", "", "", "200:00"}));
  EXPECT_EQ(c.ProfesseursModifies, 1);
  p = Prof(alan);
  EXPECT_EQ(p.quotiteService, MaxStatutaireAnnuel);
  EXPECT_EQ(p.quotiteMensuelle, MaxStatutaireMensuel);
  EXPECT_EQ(p.quotiteT1MaxHebdo, MaxStatutaireHebdo);
  EXPECT_EQ(p.statut, defaut);
  EXPECT_EQ(p.quotiteT1, int32_t(statutDefaut.T1)) << "T1 not given is the status's";
  EXPECT_EQ(ComposerRapportImport(NombresRapportBAStatutaire(c), c), " - 1 enseignant a été modifié\r\n");
}

}  // namespace
}  // namespace vt
