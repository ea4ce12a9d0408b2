#pragma once
// What the print tests read of a PDF file: whether qpdf finds it sound, its
// number of pages (pdfinfo) and its text (pdftotext, in its layout).

#include <QProcess>
#include <QString>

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

}  // namespace vt::essai
