// The teachers' services exported from their display with the subject
// families' columns: two families (one of two sub-families, one of one), the
// export screen naming their columns after them with a sub-column per
// sub-family, the other family columns off, and the file written holding,
// row by row, the hours the display shows in those columns and in its two
// gaps. Read back by Python's csv.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <map>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/ressources/AccesRessources.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/export/FicheExport.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "tests/data/familles/FamillesEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/exchange/export/ClicListeChamps.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Each test starts from the same small base, with user settings and dialogs diverted, and works
// the real screens through their object names. SetUp fills process-wide state (hooks, criteria,
// column choice, export catalogue) that TearDown must put back, or the next test would inherit it.
class FamillesServices : public BaseGrille {
 protected:
  // SetUp writes to FAMILLE, SOUSFAMILLE and RELATIONFAMILLE, so their tables are registered here
  // on top of the base's own.
  void EnregistrerAutresTables() override {
    BaseGrille::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  void SetUp() override {
    BaseGrille::SetUp();
    ASSERT_TRUE(reglages_.isValid());
    // Both scopes point into the temporary directory, which keeps the developer's own INI settings
    // out of the test. QSettings::setPath does not affect QSettings objects that already exist,
    // hence its place ahead of the rest of the set-up.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages_.filePath("utilisateur"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, reglages_.filePath("machine"));
    // Messages are recorded and answered OK at once, so no dialog waits for a user. The handler
    // replaced is kept for TearDown.
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
    // The year from Monday 1 September 2025.
    TTempsVT::InstallerContexte(&jours_, 45901, 45901 + 364, 0);
    // Weeks 1 to 4 cover both courses placed below; the hours expected in the test are totals over
    // these four weeks.
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 4));
    CriteresServices() = {};
    InstallerAffichageServices();
    // The subject families are the display's columns; English is in
    // Langues/Anglais, maths in Sciences/Maths, nothing in Langues/Allemand.
    ChoixColonnesFamilles() = 1;
    const uint32_t langues = CreerFamilleDansTable(Table("FAMILLE"), "Langues", TypeGenresFamilles{GF_Matieres});
    const uint32_t sciences = CreerFamilleDansTable(Table("FAMILLE"), "Sciences", TypeGenresFamilles{GF_Matieres});
    const uint32_t allemand = CreerSousFamilleDansTable(Table("SOUSFAMILLE"), langues, "Allemand");
    const uint32_t anglaise = CreerSousFamilleDansTable(Table("SOUSFAMILLE"), langues, "Anglais");
    const uint32_t scientifique = CreerSousFamilleDansTable(Table("SOUSFAMILLE"), sciences, "Maths");
    ASSERT_TRUE(allemand && anglaise && scientifique);
    // Only Anglais and Maths are tied to a subject. Allemand gets no relation, so its column
    // exists but must stay blank in every row.
    ASSERT_TRUE(CreerRelationFamilleDansTable(Table("RELATIONFAMILLE"), anglaise, anglais, GF_Matieres));
    ASSERT_TRUE(CreerRelationFamilleDansTable(Table("RELATIONFAMILLE"), scientifique, maths, GF_Matieres));
    // A contribution of 10h: the gap to it is 1h.
    TypeRessourceXi r{};
    // The record is read whole, changed in one field and written back, so the teacher's other
    // values are kept. The quota is in hundredths of an hour: 1000 is 10h.
    ASSERT_TRUE(TRessource::Lire(prof, r));
    r.prof.quotiteService = 1000;
    ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
    // 4 weeks of 2h of maths, 3 weeks of 1h of English.
    CoursPlace(2, 4, E::Pose, Sem(1, 4), {salle, classe});
    // The totals the test relies on: 4 x 2h = 8h of maths and 3 x 1h = 3h of English, 11h in all,
    // hence 1h over the contribution of 10h.
    CoursPlace(23, 2, E::Pose, Sem(1, 3), {classe}, anglais);
  }
  void TearDown() override {
    // Put back while the fixture still exists: the handler installed by SetUp captures this and
    // writes to its messages.
    InstallerBoiteDeDialogue(ancienneBoite_);
    PortAffichageCourant().NomOngletCourant = nullptr;
    PortsColonnesExport() = {};
    CriteresServices() = {};
    ChoixColonnesFamilles() = 0;
    ReinitialiserParametresUtilisateur();
    TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
    liste.Reinitialiser();
    // The export catalogue outlives the test, so the positions of every kind of data are reset,
    // not just those of the services. Its index runs from 1 to the count inclusive.
    for (int32_t i = 1; i <= liste.NombreDonnees(GIE_Export); ++i)
      liste.NiemeDonnee(GIE_Export, i)->ReinitialiserPositions(true);
    BaseGrille::TearDown();
  }
  // The teachers' services display, shown down to the courses.
  std::unique_ptr<TFicheAffichageServices> Services() {
    // The tab hook is set before the form is built, and stays in place until TearDown because the
    // export screen is opened later in the same test.
    PortAffichageCourant().NomOngletCourant = [] { return std::string("PROFESSEURS"); };
    auto f = std::make_unique<TFicheAffichageServices>(nullptr);
    f->resize(900, 420);
    f->show();
    f->Afficher();
    f->Actualiser(1);
    f->CliquerNiveau(4);
    QCoreApplication::processEvents();
    return f;
  }
  // A click on a disabled button does nothing in Qt, so the state is checked first. An ASSERT here
  // leaves only this helper: the failure is recorded but the calling test carries on.
  static void Cliquer(TFicheExport& f, const char* nom) {
    auto* b = f.findChild<QAbstractButton*>(nom);
    ASSERT_NE(b, nullptr) << nom;
    ASSERT_TRUE(b->isEnabled()) << nom;
    b->click();
  }
  // A list that is not found reads as an empty one.
  static QStringList Textes(TFicheExport& f, const char* liste) {
    return TextesChamps(f.findChild<TListeChamps*>(liste));
  }
  static void Ajouter(TFicheExport& f, const std::string& libelle) {
    auto* l = f.findChild<TListeChamps*>("ListChampsDisponibles");
    ASSERT_NE(l, nullptr);
    // The click goes to the first row with that caption, so the caption must be there exactly once
    // for the right field to be added.
    ASSERT_EQ(TextesChamps(l).count(QString::fromStdString(libelle)), 1) << libelle;
    ASSERT_TRUE(CliquerChamp(l, QString::fromStdString(libelle))) << libelle;
    Cliquer(f, "BtnAjouterChamps");
  }
  static TDonneeImportExport& Donnee() { return *ListeDonneesImportExport().ChercherDonnee(DIE_ServicesProfs); }
  // Fields are looked up by internal name, while the screen's lists show captions. The name must
  // exist, as the result is used directly.
  static std::string Libelle(const char* nom) { return Donnee().ChercherChampParNom(nom)->Libelle; }

  // SetUp gives its address to the time context, so it has to live as long as the fixture.
  TJoursOuvres jours_{JoursLundiASamedi};
  QTemporaryDir reglages_;
  TBoiteDeDialogue ancienneBoite_;
  std::vector<std::string> messages;
};

TEST_F(FamillesServices, ColonnesDesFamillesEtEcarts) {
  auto services = Services();
  // The display stays open throughout: its rows are the reference for the file's row count and,
  // further down, for each cell.
  const size_t lignes = services->Affichees().size();
  ASSERT_GT(lignes, 2u);
  TFicheExport f;
  f.InitialiserExport(0);
  f.show();
  // The lists are worked by mouse events at row positions, so the window has to be on screen
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_EQ(f.DonneeCourante(), DIE_ServicesProfs);

  // The first two family columns are the families, each with a sub-column
  // per sub-family; the 18 others are off.
  TDonneeImportExport& d = Donnee();
  EXPECT_EQ(d.ChercherChampParIdentifiant(101)->Libelle, "Langues");
  EXPECT_EQ(d.ChercherChampParIdentifiant(102)->Libelle, "Sciences");
  EXPECT_EQ(d.ChercherChampParIdentifiant(101)->NombreChampsListe(), 2);
  EXPECT_EQ(d.ChercherChampParIdentifiant(102)->NombreChampsListe(), 1);
  // Identifiers 101 to 120 are the family columns; with two families, 103 to 120 are left without
  // one.
  for (int32_t n = 103; n <= 120; ++n) {
    EXPECT_FALSE(d.ChercherChampParIdentifiant(n)->Disponible[GIE_Export]) << n;
    EXPECT_EQ(d.ChercherChampParIdentifiant(n)->NombreChampsListe(), 0) << n;
  }
  const QStringList disponibles = Textes(f, "ListChampsDisponibles");
  // Five rows for two families: each family's own row, followed by one per sub-family.
  EXPECT_EQ(disponibles.filter(QRegularExpression("^(Langues|Sciences)")),
            (QStringList{"Langues", "Langues - Allemand", "Langues - Anglais", "Sciences", "Sciences - Maths"}));
  EXPECT_FALSE(disponibles.contains(QString::fromStdString(d.ChercherChampParIdentifiant(103)->Libelle)));
  EXPECT_TRUE(Textes(f, "ListChampsAExporter").filter("Langues").isEmpty()) << "not in the default layout";

  // All of them: the sub-columns, never a family column itself.
  Cliquer(f, "BtnTous");
  EXPECT_EQ(Textes(f, "ListChampsAExporter").filter(QRegularExpression("^(Langues|Sciences)")),
            (QStringList{"Langues - Allemand", "Langues - Anglais", "Sciences - Maths"}));
  EXPECT_TRUE(Textes(f, "ListChampsDisponibles").isEmpty());

  // The teacher, the two gaps, then each family whole: a family places its
  // sub-columns in order and leaves the available list.
  Cliquer(f, "BtnAucun");
  // These take places 0 to 3 in the file, which is why the checks below skip four columns with
  // mid(4) and find the families at 4, 5 and 6.
  for (const char* nom : {"ColProfesseurSP", "ColEcartApportSP", "ColDureePondereeSP", "Ecart période"})
    Ajouter(f, Libelle(nom));
  Ajouter(f, "Langues");
  Ajouter(f, "Sciences");
  EXPECT_EQ(Textes(f, "ListChampsAExporter").mid(4),
            (QStringList{"Langues - Allemand", "Langues - Anglais", "Sciences - Maths"}));
  EXPECT_TRUE(Textes(f, "ListChampsDisponibles").filter(QRegularExpression("^(Langues|Sciences)")).isEmpty());
  {
    vt::essai::GarderCapture(f.grab(), "export-familles-services.png");
  }

  DossierTemporaire dossier;
  // Stands in for the file name prompt. The name has no extension; the file is read back below as
  // services.TXT.
  f.DemanderFichierExport = [&](const std::string&) { return dossier / "services"; };
  Cliquer(f, "RBExportTexteAvecSeparateur");
  Cliquer(f, "RBSeparateurPointVirgule");
  // The box is a toggle: clicking it when already checked would remove the title row that the
  // counts and indices below depend on.
  if (!f.findChild<QCheckBox*>("CBChampsPremiereLigne")->isChecked()) Cliquer(f, "CBChampsPremiereLigne");
  Cliquer(f, "BtnExporter");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), TraduireCle("EcrExportExportTermine"));
  const std::string json = CsvEnJson(dossier / "services.TXT", ';', dossier);
  const QJsonArray lus = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
  ASSERT_EQ(size_t(lus.size()), lignes + 1) << json.substr(0, 300);
  QStringList entete;
  const QJsonArray titres = lus.at(0).toArray();
  for (qsizetype k = 0; k < titres.size(); ++k) entete << titres.at(k).toString();
  // The file's titles are the fields' names, with a slash, not the captions with a dash seen in
  // the lists.
  EXPECT_EQ(entete.mid(4), (QStringList{"Langues/Allemand", "Langues/Anglais", "Sciences/Maths"}));

  // Each row as the display shows it ("h" written ":"), the gap to the
  // contribution apart from the weighted hours.
  struct Colonne {
    int indice;
    const char* identifiant;
  };
  // The indices are places in the written row. 0 is the teacher and 3 the period gap, neither of
  // which is compared here.
  const Colonne colonnes[] = {{1, "ColEcartApportSP"},  {2, "ColDureePondereeSP"}, {4, "Langues/Allemand"},
                              {5, "Langues/Anglais"}, {6, "Sciences/Maths"}};
  std::map<std::string, std::set<std::string>> vus;
  bool ecartDifferent = false;
  for (size_t i = 0; i < lignes; ++i) {
    const QJsonArray ligne = lus.at(qsizetype(i + 1)).toArray();
    for (const Colonne& c : colonnes) {
      QString attendu = services->Cellule(int32_t(i), c.identifiant).trimmed();
      // The display's "8h00" becomes "8:00", the form used in the file.
      attendu.replace('h', ':');
      const QString ecrit = ligne.at(c.indice).toString();
      EXPECT_EQ(ecrit.toStdString(), attendu.toStdString()) << c.identifiant << " row " << i;
      vus[c.identifiant].insert(ecrit.toStdString());
    }
    ecartDifferent |= ligne.at(1) != ligne.at(2);
  }
  // The set holds the distinct values seen over all rows, so a single empty string means that no
  // row has hours there.
  EXPECT_EQ(vus["Langues/Allemand"], std::set<std::string>{""});
  EXPECT_TRUE(vus["Langues/Anglais"].count("3:00"));
  EXPECT_TRUE(vus["Sciences/Maths"].count("8:00"));
  EXPECT_FALSE(vus["Sciences/Maths"].count("3:00")) << "each family its own hours";
  EXPECT_TRUE(vus["ColEcartApportSP"].count("1:00")) << "the teacher's 11h less the 10h of his contribution";
  EXPECT_TRUE(ecartDifferent) << "the gap is not the weighted hours";

  // A format keeps the sub-columns' places; the families gone, their
  // columns are off and empty.
  const std::string format = dossier / "familles.FEX";
  ASSERT_TRUE(ListeDonneesImportExport().SauverFormat(GIE_Export, format));
  ListeDonneesImportExport().Reinitialiser();
  // After the reset, position 0 means not placed, though the sub-column itself is still defined
  // and can be found by name.
  EXPECT_EQ(d.ChercherChampParNom("Sciences/Maths")->Position(GIE_Export, 0), 0);
  ASSERT_TRUE(ListeDonneesImportExport().ChargerFormat(GIE_Export, format));
  // Positions count from 1: four plain columns, two for Langues, then Maths at 7, which is index 6
  // in the file.
  EXPECT_EQ(d.ChercherChampParNom("Sciences/Maths")->Position(GIE_Export, 0), 7);
  f.close();
  // The choice is changed before the second screen is built, since initialising that screen must
  // bring the shared catalogue into line. This time 101 and 102 must be off as well.
  ChoixColonnesFamilles() = 0;
  TFicheExport sansFamilles;
  sansFamilles.InitialiserExport(0);
  for (int32_t n = 101; n <= 120; ++n) {
    EXPECT_FALSE(d.ChercherChampParIdentifiant(n)->Disponible[GIE_Export]) << n;
    EXPECT_EQ(d.ChercherChampParIdentifiant(n)->NombreChampsListe(), 0) << n;
  }
}

}  // namespace
}  // namespace vt::essai
