// The time-not-used print over the three teachers of the print fixture: no
// screen without teachers; a line a teacher of the data choice with his
// names; a PDF from the run button with the two heading lines, checked with
// pdfinfo and qpdf and rendered to a picture.
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpEnseignantVisualisationTempsNonUtilise.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ImpTempsNonUtilise : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
  }
  void TearDown() override {
    PortsImpression().EntreesListe = {};
    ViderInfosListes();
    ImpressionEmplois::TearDown();
  }
};

TEST_F(ImpTempsNonUtilise, LignesEtPDF) {
  TLigneTempsNonUtilise l;
  ASSERT_TRUE(LigneTempsNonUtilise(profs[1], l));
  EXPECT_EQ(l.textes[0], "MARTIN");
  EXPECT_FALSE(LigneTempsNonUtilise(maths, l));  // not a teacher
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/temps.pdf";
  {
    TFicheImpEnseignantVisualisationTempsNonUtilise f;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    ExecuterFicheEnPDF(f, fichier);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  ASSERT_TRUE(QFile::exists(fichier));
  if (const int32_t pages = PagesPDF(fichier); pages >= 0) {
    EXPECT_EQ(pages, 1);
  }
  if (const int32_t verif = VerifierPDF(fichier); verif >= 0) {
    EXPECT_EQ(verif, 0);
  }
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
  for (const char* attendu : {"DUPONT", "MARTIN", "PETIT", "Temps non utilisé", "T2 réal.", "Volume horaire programmé restant"})
    EXPECT_TRUE(contenu.contains(QString::fromUtf8(attendu))) << attendu << "\n" << contenu.toStdString();
  if (const QString pages = vt::essai::CheminCapture("h4_temps"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", fichier, pages});
}

class ImpTempsNonUtiliseVide : public BaseImpressions {};
TEST_F(ImpTempsNonUtiliseVide, SansEnseignantAucuneFiche) {
  TFicheImpEnseignantVisualisationTempsNonUtilise f;
  EXPECT_FALSE(f.MessageRefus.isEmpty());
}

}  // namespace
}  // namespace vt::essai
