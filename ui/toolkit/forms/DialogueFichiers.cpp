#include "ui/toolkit/forms/DialogueFichiers.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace vt {

QString DossierDocuments() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool DialogueEnregistrer(QString& fichier, const TOptionsDialogueFichiers& o, QWidget* proprietaire) {
  QFileDialog d(proprietaire);
  d.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's own dialog: its OK text can be set, the platform's cannot.
  d.setOption(QFileDialog::DontUseNativeDialog, !o.TexteOK.isEmpty());
  d.setOption(QFileDialog::DontConfirmOverwrite, !o.ConfirmerEcrasement);
  if (!o.Filtre.isEmpty()) d.setNameFilter(o.Filtre);
  if (!o.Titre.isEmpty()) d.setWindowTitle(o.Titre);
  if (!o.DossierInitial.isEmpty()) d.setDirectory(o.DossierInitial);
  if (!o.Extension.isEmpty()) d.setDefaultSuffix(o.Extension);
  if (!o.TexteOK.isEmpty()) d.setLabelText(QFileDialog::Accept, o.TexteOK);
  if (!fichier.isEmpty()) d.selectFile(fichier);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  fichier = d.selectedFiles().first();
  return true;
}

}  // namespace vt
