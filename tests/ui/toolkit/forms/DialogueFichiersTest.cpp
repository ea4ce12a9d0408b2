// The save dialog shows its own OK text and gives back the chosen path.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/toolkit/forms/DialogueFichiers.h"

namespace vt {
namespace {

TEST(DialogueFichiers, TexteOKEtFichierChoisi) {
  QTemporaryDir dossier;
  QString texteBouton;
  // The dialog blocks inside DialogueEnregistrer, so this must be queued before the call; it runs
  // once the modal loop turns. The locals captured by reference are still alive then.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    for (auto* b : d->findChildren<QDialogButtonBox*>())
      if (auto* ok = b->button(QDialogButtonBox::Save) ? b->button(QDialogButtonBox::Save) : b->button(QDialogButtonBox::Open))
        texteBouton = ok->text();
    d->selectFile(dossier.path() + "/sortie");
    // QFileDialog::accept is protected, so it is invoked by name through the meta-object.
    QMetaObject::invokeMethod(d, "accept");
  });
  TOptionsDialogueFichiers o;
  o.TexteOK = "Enregistrer le PDF";
  o.Extension = "pdf";
  o.DossierInitial = dossier.path();
  QString fichier;
  ASSERT_TRUE(DialogueEnregistrer(fichier, o));
  EXPECT_EQ(texteBouton, "Enregistrer le PDF");
  // The name selected was "sortie"; the extension from the options is added to the path returned.
  EXPECT_EQ(fichier, dossier.path() + "/sortie.pdf");

  // Closing the dialog counts as a refusal: the call returns false and the caller's string keeps
  // its "x".
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  QString refuse = "x";
  EXPECT_FALSE(DialogueEnregistrer(refuse, o));
  EXPECT_EQ(refuse, "x");
}

}  // namespace
}  // namespace vt
