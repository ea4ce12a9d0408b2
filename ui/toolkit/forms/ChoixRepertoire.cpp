/*
 * Runs a modal folder dialog on the caller's string, which gives the folder to open on and
 * receives the one chosen.
 */
#include "ui/toolkit/forms/ChoixRepertoire.h"

#include <QApplication>
#include <QFileDialog>

namespace vt {

bool ChoisirRepertoire(std::string& dossier, const std::string& titre, const std::string& bouton) {
  QFileDialog dialogue(QApplication::activeWindow(), QString::fromStdString(titre), QString::fromStdString(dossier));
  dialogue.setFileMode(QFileDialog::Directory);
  dialogue.setOption(QFileDialog::ShowDirsOnly, true);
  // The program's own dialog, so that the button reads as the caller asks.
  dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
  // An empty `bouton` leaves the accept button with Qt's own text instead of blanking it.
  if (!bouton.empty()) dialogue.setLabelText(QFileDialog::Accept, QString::fromStdString(bouton));
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  dossier = dialogue.selectedFiles().first().toStdString();
  return true;
}

}  // namespace vt
