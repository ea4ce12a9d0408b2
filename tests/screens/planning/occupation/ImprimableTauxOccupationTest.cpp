// The occupation printout through the print engine: the print screen's
// scopes, the totals over the printed resources only, a preview in black and
// white, and a PDF file checked with pdfinfo and qpdf.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/CibleGrille.h"
#include "screens/planning/occupation/ImprimableTauxOccupation.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "tests/screens/planning/occupation/MondeOccupation.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

// The print screen keeps its size in the user's settings: every test of
// this program writes them in a folder of its own, never the user's.
class ReglagesALEcart : public testing::Environment {
 public:
  // QSettings::setPath leaves QSettings objects that already exist as they are, so the paths are
  // set in an environment, which googletest runs before the first test builds a print screen.
  void SetUp() override {
    ASSERT_TRUE(dossier_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier_.filePath("utilisateur"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dossier_.filePath("machine"));
  }

 private:
  // It lives as long as the environment, so a size saved by one print screen can be read by the
  // next one. The folder is deleted with it at the end of the program.
  QTemporaryDir dossier_;
};
// The variable exists only to make the registration run during static initialisation, before the
// tests start. Googletest owns the environment and deletes it, so nothing here may.
const testing::Environment* const reglages = testing::AddGlobalTestEnvironment(new ReglagesALEcart);

// Forty teachers over weeks 36 to 52: more rows and weeks than one page holds.
struct Fixture {
  Monde m;
  TTableOccupation t;
  Fixture() {
    for (uint32_t n = 1; n <= 40; ++n) {
      m.ressources.push_back(Ressource(n, 0, ("Enseignant " + std::to_string(n)).c_str()));
      m.cours.push_back(Cours(100 + n, {Lien(n, 0)}));
      // Gives 0 to 13 hours a week, at two places an hour out of 20. Teacher 7 in week 40 has 47 %
      // 14 = 5 hours, so 10 places and 50 %; from 11 hours up (22 places) a cell is over-occupied.
      for (int s = 36; s <= 52; ++s) m.minutes[{100 + n, n, s}] = int64_t(60 * ((n + uint32_t(s)) % 14));
    }
    m.feriees = {44};
    TypeReglagesOccupation r;
    r.totale = false;
    r.semaines = D::Plage(36, 52);
    // ASSERT_EQ cannot be used in a constructor, because it returns from the function. A failure
    // here is recorded and the test goes on.
    EXPECT_EQ(t.Calculer(m.Port(), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  }
};

// Counts strongly red pixels on every second row and column, about a quarter of the image, which
// is enough for the callers, as they only compare the result with zero. Edge pixels blended with
// white have too much green and blue to count, and an empty image gives 0.
int PixelsRougesImprimable(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
  return n;
}

TEST(ImprimableTauxOccupation, PerimetresEtTotauxDesRessourcesImprimees) {
  Fixture f;
  // The second argument feeds scope 1 and the third scope 2, while scope 0 takes the whole table.
  // The lists are kept different so that a mix-up of scopes shows.
  TFicheImpTauxOccupation ecran(f.t, {3, 5}, {7});
  EXPECT_TRUE(ecran.MessageRefus.isEmpty());
  // The selection is offered first when there is one.
  EXPECT_TRUE(ecran.Portee(1)->isChecked());
  EXPECT_EQ(ecran.Ressources(), (std::vector<uint32_t>{3, 5}));
  ecran.adjustSize();
  vt::essai::GarderCapture(ecran.grab(), "occupation-ecran-impression.png");
  ecran.Portee(2)->setChecked(true);
  EXPECT_EQ(ecran.Ressources(), (std::vector<uint32_t>{7}));
  ecran.Portee(0)->setChecked(true);
  EXPECT_EQ(ecran.Ressources().size(), 40u);
  // The totals row of a printout of some resources sums those only.
  const std::string un = f.t.TotalSemaine(40, {7}).texte;
  // The mean of a single resource is its own rate, here 50 % for teacher 7.
  EXPECT_EQ(un, f.t.CelluleSemaine(7, 40).texte);
  // The forty teachers total 250 hours in week 40, a mean of 6.25 hours or about 62 %, well apart
  // from the 50 % of teacher 7.
  EXPECT_NE(un, f.t.TotalSemaine(40).texte);
  // Restricting the resources does not hide the holiday.
  EXPECT_EQ(f.t.TotalSemaine(44, {7}).texte, "F");

  // A computation interrupted early still prints every resource, with "?"
  // where nothing was computed.
  Fixture g;
  // The fixture has already run a whole computation through this Monde, so the step goes back to 0
  // before the stop is set.
  g.m.pas = 0;
  g.m.arretAuPas = 1;
  TypeReglagesOccupation r;
  r.semaines = D::Plage(36, 52);
  ASSERT_EQ(g.t.Calculer(g.m.Port(), r, GenreListeProfesseurs), TypeIssueCalcul::Interrompu);
  TFicheImpTauxOccupation interrompu(g.t, {}, {});
  EXPECT_TRUE(interrompu.MessageRefus.isEmpty());
  EXPECT_EQ(interrompu.Ressources().size(), 40u);
  EXPECT_EQ(g.t.CelluleSemaine(40, 40).texte, "?");
  EXPECT_FALSE(interrompu.PagesApercu().empty());

  // Nothing at all to print: the screen does not open and says why.
  TTableOccupation vide;
  // The refusal is decided while the screen is built, so it can be read before any attempt to open
  // it.
  TFicheImpTauxOccupation rien(vide, {}, {});
  EXPECT_EQ(rien.MessageRefus.toStdString(), SupImpressionAucuneDonneeAImprimer.Texte());
  std::string dit;
  // Stands in for the message box, which would otherwise wait for a click, and keeps its text.
  auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                               int32_t, TObject*, uint32_t, uint8_t) {
    dit = texte;
    return BD_ReponseOK;
  });
  EXPECT_FALSE(rien.Ouvrir());
  EXPECT_EQ(dit, SupImpressionAucuneDonneeAImprimer.Texte());
  // The replacement holds a reference to the local dit, so the former box must be back before this
  // test returns.
  InstallerBoiteDeDialogue(ancienne);
}

TEST(ImprimableTauxOccupation, ApercuEnCouleurEtEnNoirEtBlanc) {
  Fixture f;
  // Course 101 belongs to teacher 1. The fixture gave week 37 38 % 14 = 10 hours, exactly 100 %;
  // 40 hours make 80 places of 20, or 400 %. The table was filled before this change, hence the
  // new computation below.
  f.m.minutes[{101, 1, 37}] = 60 * 40;  // above the 20 places: red in colour
  TypeReglagesOccupation r;
  r.totale = false;
  r.semaines = D::Plage(36, 52);
  ASSERT_EQ(f.t.Calculer(f.m.Port(), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  TFicheImpTauxOccupation ecran(f.t, {}, {});
  ecran.Portee(0)->setChecked(true);
  const std::vector<QByteArray> couleur = ecran.PagesApercu();
  ASSERT_GE(couleur.size(), 2u);  // forty rows do not hold on one landscape page
  const QImage premiere = QImage::fromData(couleur[0], "PNG");
  vt::essai::GarderCapture(premiere, "occupation-moteur-apercu.png");
  EXPECT_GT(PixelsRougesImprimable(premiere), 0);
  ecran.NoirEtBlanc()->setChecked(true);
  const std::vector<QByteArray> gris = ecran.PagesApercu();
  // The pages are rendered again after the box is ticked; an equal count shows that the layout
  // does not depend on the colours.
  EXPECT_EQ(gris.size(), couleur.size());
  EXPECT_EQ(PixelsRougesImprimable(QImage::fromData(gris[0], "PNG")), 0);
}

TEST(ImprimableTauxOccupation, ApercuDansLaFenetreDApercu) {
  Fixture f;
  TypeReglagesOccupation r;
  r.semaines = D::Plage(36, 52);
  ASSERT_EQ(f.t.Calculer(f.m.Port(), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  TFicheImpTauxOccupation ecran(f.t, {}, {});
  ecran.Portee(0)->setChecked(true);
  int32_t pages = 0;
  uint8_t cible = 0;
  // The page count is read here because the report's pages are released once the preview closes.
  // The zero timer fires when the preview's own event loop runs, and rejecting it there lets the
  // click below return.
  ecran.AvantApercu = [&](TFicheApercuImp& apercu) {
    pages = apercu.NombrePages();
    cible = apercu.CibleCourante;
    QTimer::singleShot(0, &apercu, [&apercu] {
      vt::essai::GarderCapture(apercu.grab(), "veltaro-occupation-apercu.png");
      apercu.reject();
    });
  };
  ecran.show();
  QTest::mouseClick(ecran.BoutonApercu(), Qt::LeftButton);
  EXPECT_GE(pages, 2);
  EXPECT_EQ(cible, kCibleImprimante);
  EXPECT_TRUE(ecran.isVisible()) << "closing the preview leaves the print screen open";
  EXPECT_EQ(ecran.Rapport().NombrePages(), 0) << "the pages are released";
}

TEST(ImprimableTauxOccupation, ApercuVersLaSortieChoisie) {
  Fixture f;
  TypeReglagesOccupation r;
  r.semaines = D::Plage(36, 52);
  ASSERT_EQ(f.t.Calculer(f.m.Port(), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  TFicheImpTauxOccupation ecran(f.t, {}, {});
  ecran.Portee(0)->setChecked(true);
  ASSERT_NE(ecran.CadreSortie(), nullptr);
  // A PDF file chosen in the output frame: the preview's button writes it.
  ecran.CadreSortie()->CibleCourante = kCiblePDF;
  uint8_t cible = 0;
  TCibleRapport* cibleRapport = nullptr;
  ecran.AvantApercu = [&](TFicheApercuImp& apercu) {
    cible = apercu.CibleCourante;
    // Read while the preview is up, then compared by address: the report must use the screen's own
    // PDF target, not merely one of the same kind.
    cibleRapport = ecran.Rapport().Cible();
    QTimer::singleShot(0, &apercu, [&apercu] { apercu.reject(); });
  };
  // The preview was rejected, so nothing is sent to the output and the result is false.
  EXPECT_FALSE(ecran.MontrerApercu());
  EXPECT_EQ(cible, kCiblePDF);
  EXPECT_EQ(cibleRapport, &ecran.CiblePDF());
}

TEST(ImprimableTauxOccupation, FichierPDF) {
  Fixture f;
  QTemporaryDir dossier;
  TFicheImpTauxOccupation ecran(f.t, {}, {});
  ecran.Portee(0)->setChecked(true);
  auto& o = ecran.CiblePDF().OptionsPDF();
  // No file dialog may open during the test, so the name comes from the printout's title and the
  // folder from the next line.
  o.DemanderFichier = false;
  o.Dossier = dossier.path().toStdString();
  TCibleRapportPDF::OuvrirDossier() = [](const std::string&) {};
  // Week 1 starts on Monday 31 August: the month band splits week 40.
  PortAffichageOccupation().PremierJourSemaine = [](int s) { return QDate(2026, 8, 31).addDays(7 * (s - 1)); };
  // Week 40 starts 39 * 7 = 273 days after 31 August 2026, on Monday 31 May 2027, so June begins
  // on its second day. The result is kept and checked only after the shared hook is cleared,
  // because a failed ASSERT leaves the test at once.
  const bool ecrit = ecran.EcrirePDF();
  PortAffichageOccupation().PremierJourSemaine = nullptr;
  ASSERT_TRUE(ecrit);
  const QString fichier =
      dossier.path() + "/" + QString::fromStdString(EcrImpEnseignantTauxOccupationTauxOccupationProf.Texte()) + ".pdf";
  ASSERT_TRUE(QFile::exists(fichier)) << fichier.toStdString();
  QProcess info;
  info.start("pdfinfo", {fichier});
  // Also fails when the tool cannot be started, so pdfinfo, like qpdf and pdftotext below, must be
  // installed.
  ASSERT_TRUE(info.waitForFinished(20000));
  const QString sortie = info.readAllStandardOutput();
  const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(sortie);
  ASSERT_TRUE(pages.hasMatch()) << sortie.toStdString();
  EXPECT_GE(pages.captured(1).toInt(), 2);
  // Without the word itself, a page width of 830 to 849 points is accepted: the long side of A4 is
  // about 842.
  EXPECT_TRUE(sortie.contains("landscape") || sortie.contains(QRegularExpression("Page size:\\s+8[34]\\d")))
      << sortie.toStdString();
  QProcess verif;
  verif.start("qpdf", {"--check", fichier});
  ASSERT_TRUE(verif.waitForFinished(20000));
  // qpdf returns 3 for mere warnings, so these fail the test too.
  EXPECT_EQ(verif.exitCode(), 0) << verif.readAllStandardOutput().toStdString();
  if (const QString pages = vt::essai::CheminCapture("occupation-moteur-pdf"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "110", "-f", "1", "-l", "1", fichier, pages});
}

// A name longer than the names' column of the rates: read whole in the PDF,
// ending before the total column starts (its words' boxes from pdftotext).
TEST(ImprimableTauxOccupation, NomLongEntierDansLePDF) {
  Fixture f;
  f.m.ressources[0] = Ressource(1, 0, "Marie-Françoise de La Tour Auvergne-Villeneuve");
  TypeReglagesOccupation r;
  r.totale = false;
  r.semaines = D::Plage(36, 52);
  // The fixture's own table was computed before the name changed, so a second one is computed and
  // printed.
  TTableOccupation t;
  ASSERT_EQ(t.Calculer(f.m.Port(), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  QTemporaryDir dossier;
  TFicheImpTauxOccupation ecran(t, {}, {});
  ecran.Portee(0)->setChecked(true);
  auto& o = ecran.CiblePDF().OptionsPDF();
  o.DemanderFichier = false;
  o.Dossier = dossier.path().toStdString();
  TCibleRapportPDF::OuvrirDossier() = [](const std::string&) {};
  ASSERT_TRUE(ecran.EcrirePDF());
  const QString fichier =
      dossier.path() + "/" + QString::fromStdString(EcrImpEnseignantTauxOccupationTauxOccupationProf.Texte()) + ".pdf";
  QProcess texte;
  texte.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", fichier, "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  const QString boites = QString::fromUtf8(texte.readAllStandardOutput());
  // Returns the left and right edges of the first box holding exactly this word, or -1 twice when
  // there is none. A name cut short or broken inside its last word is therefore not found, and the
  // ASSERT on nom.first stops the test.
  auto abscisses = [&](const QString& mot) {
    const QRegularExpression e("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(mot) + "<");
    const QRegularExpressionMatch m = e.match(boites);
    return m.hasMatch() ? std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()} : std::pair{-1.0, -1.0};
  };
  const auto nom = abscisses("Auvergne-Villeneuve");
  const auto total = abscisses(QString::fromStdString(SupConstTotal1.Texte()));
  ASSERT_GE(nom.first, 0) << boites.left(3000).toStdString();
  ASSERT_GE(total.first, 0) << boites.left(3000).toStdString();
  EXPECT_LT(nom.second, total.first);
}

TEST(ImprimableTauxOccupation, TailleGardeeDUneOuvertureALAutre) {
  Fixture f;
  QSize premiere;
  {
    TFicheImpTauxOccupation ecran(f.t, {}, {});
    // The starting size may itself come from an earlier test's settings, so the expected size is
    // relative to it. The unequal increments, 123 and 45, would expose a swap of width and height.
    premiere = ecran.size();
    ecran.resize(premiere.width() + 123, premiere.height() + 45);
    // Closing the screen and leaving the block end its life before the second one is built, which
    // must then get its size from the settings.
    ecran.reject();
  }
  TFicheImpTauxOccupation ecran(f.t, {}, {});
  EXPECT_EQ(ecran.size(), QSize(premiere.width() + 123, premiere.height() + 45));
}

TEST(ImprimableTauxOccupation, ClesDesDefinitionsDImpression) {
  const std::pair<uint8_t, std::string> cas[] = {{GenreListeProfesseurs, "ImpEnseignantTauxOccupation"},
                                                 {GenreListeDiplomes, "ImpDiplomeTauxOccupation"},
                                                 {GenreListeSalles, "ImpSalleTauxOccupation"}};
  for (const auto& [genre, cle] : cas) {
    EXPECT_EQ(CleImpressionOccupation(genre), cle);
    EXPECT_EQ(GenreDeCleImpressionOccupation(cle), genre);
  }
  EXPECT_EQ(CleImpressionOccupation(5), "") << "students have no occupation printout";
  // The key must match as a whole: a known key with one letter more gives 0, the value for no
  // kind.
  EXPECT_EQ(GenreDeCleImpressionOccupation("ImpSalleTauxOccupationX"), 0);
}

}  // namespace
}  // namespace vt::essai
