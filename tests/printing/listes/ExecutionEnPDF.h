#pragma once
// A list print screen run from its button over all its data, written to a
// PDF file whose name the save dialog is given: any screen with a list
// report (Rapport()) bound to its panel (Panneau()). Checked, the file is
// run through qpdf, its first page rendered to a picture to look at, and
// its pages counted (by the tools when they are installed).

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <string>

#include "printing/Cibles.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/Captures.h"

namespace vt::essai {

template <class Fiche>
void ExecuterEnPDF(Fiche& f, const QString& fichier) {
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& nom, const std::string&, const std::string&, const std::string&, bool) {
        nom = fichier.toStdString();
        return true;
      });
  f.Rapport()->DroitImpression = false;
  f.Rapport()->DroitPDF = true;
  f.Rapport()->LierImprimanteListe(f.Panneau());
  f.Panneau()->LireOptions();
  f.Panneau()->BoutonDonnees(2)->click();
  QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
}

// The run into `fichier`, checked; its first page at 60 dpi kept as the
// grab `image` (pdftoppm's prefix) when grabs are kept; its page count, -1
// without a file or the tools.
template <class Fiche>
int32_t ExecuterEnPDFVerifie(Fiche& f, const QString& fichier, const QString& image) {
  ExecuterEnPDF(f, fichier);
  EXPECT_TRUE(QFile::exists(fichier)) << fichier.toStdString();
  if (!QFile::exists(fichier)) return -1;
  if (const int32_t verif = VerifierPDF(fichier); verif >= 0) {
    EXPECT_EQ(verif, 0) << "qpdf --check " << fichier.toStdString();
  }
  if (const QString pages = CheminCapture(image); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, pages});
  return PagesPDF(fichier);
}

}  // namespace vt::essai
