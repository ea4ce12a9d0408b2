// Planning and label prints written to PDF: pages checked by pdfinfo and
// qpdf, a page of each rendered by pdftoppm and looked at; the holiday text
// across a planning's holiday; the label sheet's refusal and its block sizes.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/InstallationCrochets.h"
#include "foundation/calendar/Dates.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/Cibles.h"
#include "printing/product/AccesRapport.h"
#include "printing/product/ImprimableEtiquette.h"
#include "printing/product/ImprimablePlanning.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Dark pixels of a rendered page, -1 without the renderer.
int32_t PixelsSombres(const QString& fichier, const QString& nom) {
  QTemporaryDir ici;
  // The exit code is not looked at: without the tool no image is written, and the null page below
  // gives -1. pdftoppm pads page numbers to the width of the page count, so the suffix -1 holds
  // for documents of fewer than ten pages.
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, ici.filePath(nom)});
  const QImage page(ici.filePath(nom + "-1.png"));
  if (page.isNull()) return -1;
  vt::essai::GarderCapture(page, nom + "-1.png");
  // A pixel counts as dark below 100 on the grey scale of 0 to 255; each comparison adds 0 or 1.
  int32_t n = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) n += qGray(page.pixel(x, y)) < 100;
  return n;
}

// Twelve teachers, each with a course on the first three days, and a planning of them ready to
// print. Holidays are added by the tests that need one, before the report runs.
class ImpressionPlannings : public BaseImpressions {
 protected:
  // The holiday table is needed by LundiFerie, which creates a record in it; the base's own tables
  // are still registered through the last call.
  void EnregistrerAutresTables() override {
    EnregistrerTableJoursFeries();
    EnregistrerTablesFamillesEtEleves();
    BaseImpressions::EnregistrerAutresTables();
  }
  void SetUp() override {
    BaseImpressions::SetUp();
    for (int i = 0; i < 12; ++i) profs.push_back(Afficher(Creer(G::Professeur, "PROF" + std::to_string(i))));
    // With 20 places a day, a course starts at jour x 20 + 2 + (i % 6) x 2. PROF7 on the second
    // day starts at 20 + 2 + 2 = 24, the same place as PROF1, six teachers earlier.
    for (size_t i = 0; i < profs.size(); ++i)
      for (uint32_t jour = 0; jour < 3; ++jour) CoursPlace(jour * 20 + 2 + uint32_t(i % 6) * 2, {profs[i]});
  }
  void LundiFerie(int32_t semaine) {
    TypeJourFerieXi j;
    InitialiserJourFerie(j);
    // A holiday of one day, so both dates are equal. Day 1 is the Monday, and the base fixture
    // starts week 1 on 7 September 2026, which is the date obtained for semaine 1.
    j.DateDebut = j.DateFin = TJourVT::DateJourSemaine(1, semaine, TTempsVT::PremiereDate());
    uint32_t numero = 0;
    ASSERT_FALSE(Table("JOURFERIE")->CreerArticle(&j, numero));
  }

  // The order of the members matters: cible and planning are built on rapport, and destruction in
  // reverse order takes them down before it.
  struct Impression {
    TRapport rapport;
    TCibleRapportPDF cible{rapport, 150, 150};
    std::unique_ptr<TImprimablePlanning> planning;
  };
  std::unique_ptr<Impression> Preparer(const QString& dossier) {
    // Made on the heap so that the report given to the target and to the planning keeps its
    // address when the whole is returned.
    auto i = std::make_unique<Impression>();
    VersPDF(i->rapport, i->cible, dossier, "Planning");
    auto source = std::make_unique<TJoursGrilles>(kPlanningEnseignants);
    // Must come before the move below, which leaves the local pointer null.
    FixerRessources(*source, profs);
    i->planning = std::make_unique<TImprimablePlanning>(i->rapport, std::move(source));
    auto& o = i->planning->OptionsPlanning();
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 19;
    o.FixerDomaine(D::Plage(1, 1));
    // One bit a day, with Monday on bit 1: the mask is 14.
    o.JoursPlanning = 2 | 4 | 8;  // Monday to Wednesday
    o.NbLignesParGrille = 6;
    o.NbGrillesMaxParPage = 1;
    o.Titre.TexteTitre = "Planning des enseignants";
    return i;
  }

};

TEST_F(ImpressionPlannings, ChainedDaysPlanningToPDF) {
  LundiFerie(1);
  QTemporaryDir dossier;
  auto i = Preparer(dossier.path());
  ASSERT_TRUE(i->rapport.Executer());
  const QString fichier = dossier.path() + "/Planning.pdf";
  ASSERT_TRUE(QFile::exists(fichier));
  QString taille;
  // The PDF helpers give -1 when their tool cannot be run, and the check is then passed over; that
  // the file exists is asserted in any case.
  const int32_t pages = PagesPDF(fichier, &taille);
  if (pages >= 0) {
    EXPECT_EQ(pages, 2) << "twelve teachers, six rows a grid, one grid a page";
    // The width comes first in pdfinfo's size: 297 mm is 297 / 25.4 x 72 = 841.9 points, and the
    // upright page of the labels gives 595 for 210 mm.
    EXPECT_TRUE(taille.startsWith("842")) << taille.toStdString() << ": A4 landscape";
  }
  const int32_t verif = VerifierPDF(fichier);
  if (verif >= 0) {
    EXPECT_EQ(verif, 0);
  }
  const int32_t sombres = PixelsSombres(fichier, "veltaro-planning");
  if (sombres >= 0) {
    EXPECT_GT(sombres, 500);
  }
}

TEST_F(ImpressionPlannings, HolidayTextAcrossTheHolidayColumnsOnly) {
  LundiFerie(1);
  QTemporaryDir dossier;
  auto i = Preparer(dossier.path());
  // The print screens reach the planning through the report.
  EXPECT_EQ(&ImprimablePlanningRapport(i->rapport), i->planning.get());
  // The report holds a planning, so asking it for another kind of printable throws instead of
  // returning a reference of the wrong type.
  EXPECT_THROW(ImprimableEmploiRapport(i->rapport), std::bad_cast);
  EXPECT_THROW(OptionsEtiquetteRapport(i->rapport), std::bad_cast);
  auto& o = OptionsPlanningRapport(i->rapport);
  TJoursGrilles& source = JoursGrillesRapport(i->rapport);
  EXPECT_EQ(&RenduGrilleRapport(i->rapport), &o.RenduGrille);
  // Twelve teachers at six rows a grid make the two grids. The days below count from 0, so 0 is
  // the holiday Monday and 1 the Tuesday.
  ASSERT_EQ(source.Initialiser(o), 2);
  EXPECT_TRUE(source.JourFerieDansLaGrille(0));
  EXPECT_FALSE(source.JourFerieDansLaGrille(1));
  EXPECT_EQ(source.TexteFond(0, 0, o), ImpressionSupGrilleFerie.Texte());
  EXPECT_EQ(source.TexteFond(0, 2, o), "");
  source.Vider();

  // The stacks of a long, tall rectangle: copies across and up, each inside it.
  QImage image(1200, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  const TRectImp r{10, 10, 1190, 590};
  const auto rects = i->planning->DessinerTexteEnPiles(p, r, {10, 10, 300, 150}, "Férié");
  EXPECT_GT(rects.size(), 3u);
  for (const TRectImp& x : rects) {
    EXPECT_GE(x.Gauche, r.Gauche);
    EXPECT_LE(x.Droite, r.Droite);
    EXPECT_GE(x.Haut, r.Haut);
    EXPECT_LE(x.Bas, r.Bas);
  }
  // A rectangle without area takes no copy at all.
  EXPECT_EQ(i->planning->DessinerTexteEnPiles(p, {0, 0, 0, 0}, r, "Férié").size(), 0u);
}

// Labels reuse the twelve teachers of the planning fixture.
class ImpressionEtiquettes : public ImpressionPlannings {};

TEST_F(ImpressionEtiquettes, TeacherLabelsToPDFAndSheetsThatDoNotFit) {
  QTemporaryDir dossier;
  TImpressionEtiquettes impression;
  TCibleRapportPDF pdf(impression.Rapport(), 150, 150);
  pdf.OptionsPDF().DemanderFichier = false;
  pdf.OptionsPDF().RenduImage.Format = 1;
  pdf.OptionsPDF().Dossier = dossier.path().toStdString();
  impression.Rapport().FixerCible(&pdf, kCiblePDF);
  EXPECT_EQ(impression.Rapport().Options().Titre, "Etiquettes");
  EXPECT_EQ(&OptionsEtiquetteRapport(impression.Rapport()), &impression.Imprimable().OptionsEtiquette());
  EXPECT_EQ(impression.Rapport().Options().Orientation, 0);

  TTableRessourcesImp table(4);
  // An empty table and a null one are both answered with false, before the table is filled for the
  // real run.
  EXPECT_FALSE(impression.Imprimer(&table, false)) << "no resource, nothing printed";
  EXPECT_FALSE(impression.Imprimer(nullptr, false));
  for (uint32_t r : profs) {
    TypeRessourceXi x{};
    ASSERT_TRUE(TRessource::Lire(r, x));
    x.adresse1.Definir("1 place de la Mairie");
    x.codePostal.Definir("44000");
    ASSERT_FALSE(Table("RESSOURCE")->ModifierArticle(r, &x));
    table.Ajouter(r, kGenreImpProfesseur);
  }
  // The same teachers once more: the table keeps repeated resources, so it holds 12 + 12 = 24
  // rows, and at 16 labels a sheet the second sheet is half full.
  for (uint32_t r : profs) table.Ajouter(r, kGenreImpProfesseur);
  // 24 labels on sheets of 2 x 8: two sheets.
  ASSERT_TRUE(impression.Imprimer(&table, false));
  const QString fichier = dossier.path() + "/Etiquettes.pdf";
  ASSERT_TRUE(QFile::exists(fichier));
  QString taille;
  const int32_t pages = PagesPDF(fichier, &taille);
  if (pages >= 0) {
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(taille.startsWith("595")) << taille.toStdString() << ": A4 upright";
  }
  const int32_t verif = VerifierPDF(fichier);
  if (verif >= 0) {
    EXPECT_EQ(verif, 0);
  }
  const int32_t sombres = PixelsSombres(fichier, "veltaro-etiquettes");
  if (sombres >= 0) {
    EXPECT_GT(sombres, 200);
  }

  // A label height of 380: 3040 against 2970, refused with the message.
  std::vector<std::string> messages;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string&, const std::string& titre, bool, int32_t, int32_t, int32_t, TObject*, uint32_t,
          uint8_t) {
        // The title alone is kept. The handler answers 0 so that the refusal does not wait for a
        // user.
        messages.push_back(titre);
        return int32_t(0);
      });
  impression.Imprimable().OptionsEtiquette().Etiquette().FixerHauteur(380);
  EXPECT_FALSE(impression.Imprimer(&table, false));
  // Put back before the assertions: a failed ASSERT leaves the test at once, and the handler
  // refers to the local messages.
  InstallerBoiteDeDialogue(avant);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Impression impossible !");
  // pdf was declared after impression and is destroyed first, so it is detached to keep the report
  // from holding a target that is gone.
  impression.Rapport().FixerCible(nullptr, kCibleAucune);
}

// Sheets of 3 labels across an A4 page (2100 tenths of a millimetre) and one
// or two down (2970): what fits by the 1 % rule lies on one row and one page,
// whatever the pixels the sizes round to; what does not is refused.
TEST_F(ImpressionEtiquettes, LabelsThatFitWithinOnePercentStayOnOneRow) {
  struct Cas {
    const char* nom;
    int32_t largeur, hauteur, lignes;
    long double gouttiere;  // centimetres between columns
    bool imprime;
  };
  // The 1 % is taken on the width left after the gutters. Without gutters the limit is 2100 x 1.01
  // = 2121: 3 x 707 = 2121 passes, 3 x 708 = 2124 does not. Two gutters of 30 leave 2040 and a
  // limit of 2060.4: 3 x 686 = 2058 passes, 3 x 687 = 2061 does not. Down the page, 2 x 1490 =
  // 2980 stays under 2970 x 1.01 = 2999.7.
  const Cas cas[] = {
      {"3 x 70 mm: exact fit", 700, 2970, 1, 0, true},
      {"3 x 69.9 mm: just under", 699, 2970, 1, 0, true},
      {"3 x 68 mm and two gutters of 3 mm: exact fit", 680, 2970, 1, 0.3L, true},
      {"3 x 70.7 mm: 1 % over", 707, 2970, 1, 0, true},
      {"3 x 68.6 mm and gutters: 1 % over", 686, 2970, 1, 0.3L, true},
      {"2 rows of 149 mm: 1 % over down", 700, 1490, 2, 0, true},
      {"3 x 70.8 mm: just over 1 %", 708, 2970, 1, 0, false},
      {"3 x 68.7 mm and gutters: just over 1 %", 687, 2970, 1, 0.3L, false},
  };
  TTableRessourcesImp table(4);
  for (int i = 0; i < 3; ++i) table.Ajouter(profs[size_t(i)], kGenreImpProfesseur);
  int32_t pages = -1;
  const auto apercuAvant = PortApercuEtiquettes().Apercu;
  // Imprimer called with true goes through this port, which notes the page count and shows
  // nothing.
  PortApercuEtiquettes().Apercu = [&](TRapport& rapport) {
    pages = rapport.NombrePages();
    return true;
  };
  int32_t refus = 0;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string&, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        ++refus;
        return int32_t(0);
      });
  // 300 and 600 dots per inch round 70 mm up (826.8 and 1653.5 pixels).
  for (int32_t dpi : {300, 600}) {
    // At 300 dpi three labels of 827 pixels make 2481, against 2480.3 for the 210 mm page. A fit
    // judged on rounded pixels would push the third label onto another row, even for the exact
    // fit.
    for (const Cas& c : cas) {
      TImpressionEtiquettes impression;
      TCibleRapportPDF pdf(impression.Rapport(), dpi, dpi);
      impression.Rapport().FixerCible(&pdf, kCiblePDF);
      TOptionsImprimableEtiquette& o = impression.Imprimable().OptionsEtiquette();
      o.Planche.FixerNombreEtiquettesX(3);
      o.Planche.FixerNombreEtiquettesY(c.lignes);
      // No margins, so the whole page is there for labels and gutters and the sums above hold.
      o.Planche.Marges = TMarges{0, 0, 0, 0};
      o.Planche.Gouttieres.Vertical() = c.gouttiere;
      o.Etiquette().FixerLargeur(c.largeur);
      o.Etiquette().FixerHauteur(c.hauteur);
      impression.AppliquerOptions();
      // Both are reset for each case, so a page count or refusal left by the one before cannot
      // satisfy the checks.
      pages = -1;
      refus = 0;
      const std::string nom = std::string(c.nom) + " at " + std::to_string(dpi) + " dpi";
      EXPECT_EQ(impression.Imprimer(&table, true), c.imprime) << nom;
      // A refusal shows exactly one message, and a sheet within the tolerance shows none.
      EXPECT_EQ(refus, c.imprime ? 0 : 1) << nom;
      if (c.imprime) {
        EXPECT_EQ(pages, 1) << nom << ": a label wrapped onto another row and page";
      }
      impression.Rapport().FixerCible(nullptr, kCibleAucune);
    }
  }
  // Both hooks refer to locals of this test, so they are put back before it returns.
  InstallerBoiteDeDialogue(avant);
  PortApercuEtiquettes().Apercu = apercuAvant;
}

}  // namespace
}  // namespace vt::essai
