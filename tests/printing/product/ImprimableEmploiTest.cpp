// The timetable printable: teachers' timetables written to PDF (one file,
// then one per teacher), document names by resource, the title's level, the
// tables under a grid, the comment line, the availability marks and the
// fonts derived from the main font.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "data/matieres/SupMatiere.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

TEST_F(ImpressionEmplois, TeachersTimetablesAsOnePDFThenOnePerTeacher) {
  QTemporaryDir dossier;
  {
    auto i = Preparer(profs, dossier.path());
    ASSERT_TRUE(i->rapport.Executer());
    const QString fichier = dossier.path() + "/Emplois du temps.pdf";
    ASSERT_TRUE(QFile::exists(fichier));
    const int32_t pages = PagesPDF(fichier);
    if (pages >= 0) {
      EXPECT_EQ(pages, 3);
    }
    const int32_t verif = VerifierPDF(fichier);
    if (verif >= 0) {
      EXPECT_EQ(verif, 0);
    }
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, dossier.filePath("veltaro-emploi")});
    const QImage page(dossier.filePath("veltaro-emploi-1.png"));
    vt::essai::GarderCapture(page, "veltaro-emploi-1.png");
    if (!page.isNull()) {
      // The ruler's printed weeks are filled light yellow (255, 255, 204).
      int32_t jaunes = 0;
      for (int y = 0; y < page.height() / 4; ++y)
        for (int x = 0; x < page.width(); ++x) {
          const QRgb c = page.pixel(x, y);
          jaunes += qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 180 && qBlue(c) < 225;
        }
      EXPECT_GT(jaunes, 20);
    }
  }
  {
    auto i = Preparer(profs, dossier.path());
    i->cible.OptionsPDF().UnDocumentParRessource = true;
    ASSERT_TRUE(i->rapport.Executer());
    for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) {
      const QStringList trouves = QDir(dossier.path()).entryList({QString("*%1*.pdf").arg(nom)});
      ASSERT_EQ(trouves.size(), 1) << nom;
      const int32_t pages = PagesPDF(dossier.path() + "/" + trouves[0]);
      if (pages >= 0) {
        EXPECT_EQ(pages, 1) << nom;
      }
    }
  }
}

// The page header (establishment on the left, page number on the right)
// sits above the timetable on every page, in black whatever the courses
// were last written in (white on a dark subject): pdftotext reads it back
// per page, and two runs that differ only by the establishment's name
// differ on paper.
TEST_F(ImpressionEmplois, EveryPageCarriesItsHeader) {
  TypeMatiereXi m;
  ASSERT_TRUE(TMatiere::Lire(maths, m));
  m.Couleur = 0x400000;  // dark blue: the course texts go white
  ASSERT_FALSE(Table("MATIERE")->ModifierArticle(maths, &m));
  QTemporaryDir dossier;
  QImage pages[2];
  for (int run = 0; run < 2; ++run) {
    const QString sous = dossier.path() + QString("/%1").arg(run);
    QDir().mkpath(sous);
    auto i = Preparer({profs[0], profs[1]}, sous);
    auto& ro = i->rapport.Options();
    ro.NomEtablissement = ro.NumPage = true;
    ro.TexteNomEtablissement = run == 0 ? "LYCEE VOLTAIRE" : "LYCEE HUGO";
    ASSERT_TRUE(i->rapport.Executer());
    const QString fichier = sous + "/Emplois du temps.pdf";
    if (QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, sous + "/p"}) == 0)
      pages[run] = QImage(sous + "/p-1.png");
    if (run == 1) continue;
    for (int page = 1; page <= 2; ++page) {
      QProcess texte;
      texte.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), fichier, "-"});
      if (!texte.waitForFinished(20000) || texte.exitStatus() != QProcess::NormalExit || texte.exitCode() != 0)
        break;
      const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
      EXPECT_TRUE(lu.contains("LYCEE VOLTAIRE")) << page << lu.toStdString();
      EXPECT_TRUE(lu.contains(QString("Page %1").arg(page))) << page << lu.toStdString();
    }
  }
  if (pages[0].isNull() || pages[1].isNull()) GTEST_SKIP() << "pdftoppm";
  ASSERT_EQ(pages[0].size(), pages[1].size());
  int32_t differents = 0;
  for (int y = 0; y < pages[0].height(); ++y)
    for (int x = 0; x < pages[0].width(); ++x) differents += pages[0].pixel(x, y) != pages[1].pixel(x, y);
  EXPECT_GT(differents, 20);
}

TEST_F(ImpressionEmplois, DocumentNamesFollowTheResourceOfEachPage) {
  QTemporaryDir dossier;
  auto i = Preparer({profs[0], profs[1]}, dossier.path());
  i->rapport.Generer();
  ASSERT_EQ(i->rapport.NombrePages(), 2);
  std::string nom;
  EXPECT_TRUE(i->emploi->NomDocument(1, nom));
  EXPECT_NE(nom.find("DUPONT"), std::string::npos);
  EXPECT_TRUE(i->emploi->NomDocument(2, nom));
  EXPECT_NE(nom.find("MARTIN"), std::string::npos);
  EXPECT_FALSE(i->emploi->NomDocument(3, nom)) << "a page after the last belongs to MARTIN";
  EXPECT_NE(nom.find("MARTIN"), std::string::npos);
}

TEST_F(ImpressionEmplois, TitleLevelTablesCommentMarksAndFonts) {
  QTemporaryDir dossier;
  auto i = Preparer({profs[0]}, dossier.path());
  TImprimableEmploi& e = *i->emploi;
  auto& o = e.OptionsEmploi();
  // The title falls back to the shortest level, then is cut.
  o.Titre.TexteTitre = "Emploi du temps <Période>";
  o.Titre.RecenserBalises();
  e.Sources().Initialiser(o);
  QImage image(400, 400, QImage::Format_RGB32);
  QPainter p(&image);
  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  std::string texte;
  EXPECT_EQ(e.NiveauTitre(p, 100000, texte), 0);
  EXPECT_EQ(e.NiveauTitre(p, 5, texte), 2);

  // The comment prints only when it holds more than spaces, untrimmed.
  std::vector<std::string> lignes;
  e.FixerCommentaire("   ");
  e.LignesEntete(lignes);
  EXPECT_TRUE(lignes.empty());
  e.FixerCommentaire(" a ");
  e.LignesEntete(lignes);
  EXPECT_EQ(lignes, std::vector<std::string>{" a "});

  // The follow-up table: 2 or 3 lines, a line of week numbers over several
  // weeks unless the ruler shows them.
  FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(254, 254, 96, 96));
  o.RecapitulatifCCCAPourProf = true;
  const int32_t L = o.HauteurLigneCommentaire(0), S = o.EspaceCommentaire.EnPixels(1);
  if (o.AvecRecapitulatifCCCA()) {
    o.Titre.AvecSemaineSurReglette = false;
    EXPECT_EQ(e.HauteurRecapitulatifCCCA(), S + 2 * L + L + S);
    o.CumulDebutAnneePourProf = true;
    o.FixerDomaine(D::Plage(3, 3));
    EXPECT_EQ(e.HauteurRecapitulatifCCCA(), S + 3 * L);
  } else {
    EXPECT_EQ(e.HauteurRecapitulatifCCCA(), 0) << "not an apprenticeship centre";
  }

  // Marks along a 1 cm wide cell with a 3 mm font: two, half a width apart.
  f.setPixelSize(30);
  p.setFont(f);
  const std::vector<TRectImp> marques = e.DessinerMarques(p, TRectImp{0, 0, 100, 40}, true, 0);
  ASSERT_EQ(marques.size(), 2u);
  EXPECT_EQ(marques[1].Gauche - marques[0].Gauche, 50);
  p.end();

  struct CasPolice {
    int32_t souhaitee, min, horaires, horairesMin;
  };
  for (const CasPolice c : {CasPolice{12, 8, 11, 6}, {9, 5, 8, 5}, {8, 3, 8, 3}}) {
    o.Police.Nom = "Courier";
    o.Police.TailleSouhaitee = c.souhaitee;
    o.Police.TailleMin = c.min;
    e.AdapterPolices();
    EXPECT_EQ(o.PoliceHoraires.TailleSouhaitee, c.horaires) << c.souhaitee;
    EXPECT_EQ(o.PoliceHoraires.TailleMin, c.horairesMin) << c.souhaitee;
    EXPECT_EQ(o.PoliceTranches.TailleSouhaitee, c.horaires);
    EXPECT_EQ(o.RenduTitre.Police.Nom, "Courier");
    EXPECT_EQ(i->rapport.Options().PolicePied.Nom, "Courier");
  }
  FixerConvertisseurUnitesCourant(nullptr);
}

}  // namespace
}  // namespace vt::essai
