#pragma once
// Grabs kept for a person to look at. A grab is written only when
// VT_CAPTURES names a folder: two runs at once on one machine then never
// write over each other's files, and an ordinary run leaves nothing behind.
// A test that reads back what it saved uses a private temporary folder
// instead; nothing here is read back.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

namespace vt::essai {

// The folder grabs go to, empty when they are not kept.
inline QString DossierCaptures() { return qEnvironmentVariable("VT_CAPTURES"); }

// The path under $VT_CAPTURES for a file kept to look at (a grab, a printed
// PDF), its folders made; empty when nothing is kept or the folder could not
// be made.
inline QString CheminCapture(const QString& nom) {
  const QString dossier = DossierCaptures();
  if (dossier.isEmpty()) return {};
  const QString chemin = dossier + "/" + nom;
  return QDir().mkpath(QFileInfo(chemin).absolutePath()) ? chemin : QString();
}

// Keeps the grab as $VT_CAPTURES/nom (nom may name subfolders). False only
// when a grab asked for could not be written, so that a test may check it.
inline bool GarderCapture(const QImage& image, const QString& nom) {
  if (DossierCaptures().isEmpty()) return true;
  const QString chemin = CheminCapture(nom);
  return !chemin.isEmpty() && image.save(chemin);
}

inline bool GarderCapture(const QPixmap& image, const QString& nom) {
  if (DossierCaptures().isEmpty()) return true;
  const QString chemin = CheminCapture(nom);
  return !chemin.isEmpty() && image.save(chemin);
}

}  // namespace vt::essai
