#pragma once
// The save dialog of the program, with its own text on the OK button.

#include <QString>
#include <QWidget>

namespace vt {

struct TOptionsDialogueFichiers {
  QString Filtre;          // "Fichiers PDF (*.pdf)"
  QString Titre;           // none: the platform's
  QString DossierInitial;  // none: the platform's
  QString Extension;       // added to a name typed without one
  QString TexteOK;         // none: the platform's
  bool ConfirmerEcrasement = true;
};

// The user's documents folder, or his home folder when he has none: where a
// file dialog opens when nothing closer to the work is known, never beside
// the program, where a planner keeps nothing.
QString DossierDocuments();

// True with the chosen file's full path when the user accepted.
bool DialogueEnregistrer(QString& fichier, const TOptionsDialogueFichiers& options, QWidget* proprietaire = nullptr);

}  // namespace vt
