#pragma once
// What the print tests read of a PDF file: whether qpdf finds it sound, its
// number of pages (pdfinfo) and its text (pdftotext, in its layout).

#include <QAbstractButton>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include "printing/Cibles.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"

namespace vt::essai {

inline bool PDFValide(const QString& fichier) {
  QProcess qpdf;
  qpdf.start("qpdf", {"--check", fichier});
  return qpdf.waitForFinished(20000) && qpdf.exitCode() == 0;
}

inline int PagesDuPDF(const QString& fichier) {
  QProcess info;
  info.start("pdfinfo", {fichier});
  if (!info.waitForFinished(20000)) return -1;
  const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
  const int i = sortie.indexOf("Pages:");
  return i < 0 ? -1 : sortie.mid(i + 6).section('\n', 0, 0).trimmed().toInt();
}

inline QString TexteDuPDFImprime(const QString& fichier) {
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  return texte.waitForFinished(20000) ? QString::fromUtf8(texte.readAllStandardOutput()) : QString();
}

// A print screen run to a PDF of all its data, written to `fichier`, with
// the PDF right alone.
inline void ExecuterFicheEnPDF(TFicheImpressionListe& f, const QString& fichier) {
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& nom, const std::string&, const std::string&, const std::string&, bool) {
        nom = fichier.toStdString();
        return true;
      });
  f.Construire();
  f.RapportListe()->DroitImpression = false;
  f.RapportListe()->DroitPDF = true;
  f.RapportListe()->LierImprimanteListe(f.Panneau());
  f.Panneau()->LireOptions();
  f.resize(555, 436);
  if (QAbstractButton* tout = f.Panneau()->BoutonDonnees(2)) tout->click();
  QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
}

}  // namespace vt::essai
