/*
 * Keeps a list of file paths and mirrors it in a read-only line edit. The list is the reference: a
 * change is made there, then Afficher rebuilds the whole text. Deletion goes the other way,
 * turning caret or selection positions into entry numbers by counting separators, so the layout
 * written by Afficher and the count in SupprimerTouchees must change together.
 */
#include "messaging/mail/ChampFichiersJoints.h"

#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>

#include "messaging/mail/FicheEnvoiMessAlerte.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

// As a child of the field, this object is deleted with it.
TChampFichiersJoints::TChampFichiersJoints(QLineEdit* champ) : QObject(champ), champ_(champ) {
  champ_->setReadOnly(true);
  champ_->installEventFilter(this);
  Afficher();
}

void TChampFichiersJoints::Ajouter(const QStringList& chemins) {
  for (const QString& c : chemins) {
    const std::string chemin = c.toStdString();
    // Paths are compared as text, so two spellings of one file make two entries.
    if (std::find(chemins_.begin(), chemins_.end(), chemin) == chemins_.end()) chemins_.push_back(chemin);
  }
  Afficher();
}

void TChampFichiersJoints::Vider() {
  chemins_.clear();
  Afficher();
}

void TChampFichiersJoints::Choisir(QWidget* parent) {
  QFileDialog dialogue(parent, Q(EcrEnvoiMailInsererFichier));
  dialogue.setFileMode(QFileDialog::ExistingFiles);
  dialogue.setNameFilter(Q(EcrEnvoiMailTousFichiers));
  dialogue.setLabelText(QFileDialog::Accept, Q(EcrEnvoiMailInserer));
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  if (dialogue.exec() == QDialog::Accepted) Ajouter(dialogue.selectedFiles());
}

bool TChampFichiersJoints::eventFilter(QObject* objet, QEvent* e) {
  if (objet == champ_) {
    if (e->type() == QEvent::MouseButtonDblClick) {
      champ_->selectAll();
      // Returning true keeps the field's own double-click handling from replacing the full
      // selection with a word.
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      if (touche == Qt::Key_Delete || touche == Qt::Key_Backspace) {
        SupprimerTouchees();
        return true;
      }
    }
  }
  return QObject::eventFilter(objet, e);
}

void TChampFichiersJoints::Afficher() {
  QString texte;
  for (const std::string& p : chemins_) {
    if (!texte.isEmpty()) texte += ' ';
    texte += QString::fromStdString(std::filesystem::path(p).filename().string()) + ';';
  }
  // setText leaves the caret at the end, so pressing Backspace again removes the last file.
  champ_->setText(texte);
  champ_->setEnabled(!chemins_.empty());
}

void TChampFichiersJoints::SupprimerTouchees() {
  const QString texte = champ_->text();
  // The entry of a position is the number of ";" before it, a ";" just
  // before the position counting for the previous entry.
  auto entree = [&](int position) {
    // In "a.pdf; b.doc;", position 6 follows one ";" and steps back to entry 0, position 7 lies in
    // entry 1, and the end, 13, gives 2 - 1 = 1.
    int n = int(texte.left(position).count(';'));
    if (position > 0 && texte[position - 1] == ';') --n;
    return n;
  };
  int debut, fin;
  if (champ_->hasSelectedText()) {
    debut = entree(champ_->selectionStart());
    fin = entree(champ_->selectionEnd());
  } else {
    const int caret = champ_->cursorPosition();
    // Position 0 would count as entry 0 and remove the first file.
    if (caret == 0) return;
    debut = fin = entree(caret);
  }
  std::vector<std::string> restants;
  for (int i = 0; i < int(chemins_.size()); ++i)
    if (i < debut || i > fin) restants.push_back(chemins_[size_t(i)]);
  chemins_ = std::move(restants);
  Afficher();
}

}  // namespace vt
