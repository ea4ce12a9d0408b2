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

// Every file dialog of the application, as it shows, in the program's
// language and readable: its detail columns as wide as their texts, and the
// file types Qt names outside the contexts its translations cover (a
// folder's "Folder") in the words of its own dialog's translation.
void AjusterDialoguesFichiers();

}  // namespace vt
