#include "ui/toolkit/forms/DialogueFichiers.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>

namespace vt {

namespace {

// Qt names the type of a folder in the context of its icon provider, which
// its French translation leaves out: the same words of its file dialog's
// context are given instead, from a copy of that translation of its own.
class TTraductionTypesFichiers : public QTranslator {
 public:
  explicit TTraductionTypesFichiers(QObject* parent) : QTranslator(parent) {
    // Without that file the translator stays empty and Qt's own words show.
    (void)qt_.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  bool isEmpty() const override { return qt_.isEmpty(); }
  QString translate(const char* contexte, const char* source, const char* precision, int n) const override {
    if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0 && qstrcmp(contexte, "QFileIconProvider") != 0)
      return {};
    // Its words carry a note for the platform that the file dialog's lack.
    (void)precision;
    return qt_.translate("QFileDialog", source, nullptr, n);
  }

 private:
  QTranslator qt_;
};

// Each column of the detail view as wide as its widest text, the name's
// taking what is left; again once the folder is read, and on each change
// of folder.
void ElargirColonnes(QTreeView* vue) {
  QHeaderView* titres = vue->header();
  for (int c = 1; c < titres->count(); ++c) vue->resizeColumnToContents(c);
}

class TAjustementDialogues : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    auto* dialogue = qobject_cast<QFileDialog*>(objet);
    if (!dialogue || dialogue->property(Ajuste).toBool()) return false;
    dialogue->setProperty(Ajuste, true);
    // Wide enough for its detail columns where the screen allows.
    if (const QScreen* ecran = dialogue->screen())
      dialogue->resize(std::max(dialogue->width(), std::min(LargeurDialogue, ecran->availableGeometry().width() - 40)),
                       dialogue->height());
    auto* vue = dialogue->findChild<QTreeView*>("treeView");
    auto* modele = dialogue->findChild<QFileSystemModel*>();
    if (!vue) return false;
    if (modele)
      connect(modele, &QFileSystemModel::directoryLoaded, vue, [vue] {
        QTimer::singleShot(0, vue, [vue] { ElargirColonnes(vue); });
      });
    QTimer::singleShot(0, vue, [vue] { ElargirColonnes(vue); });
    return false;
  }

 private:
  static constexpr const char* Ajuste = "vtColonnesAjustees";
  static constexpr int LargeurDialogue = 860;
};

}  // namespace

void AjusterDialoguesFichiers() {
  auto* application = QCoreApplication::instance();
  // Once for the application (a property of its own: the filter is no
  // class that findChild tells apart).
  if (!application || application->property("vtDialoguesFichiersAjustes").toBool()) return;
  application->setProperty("vtDialoguesFichiersAjustes", true);
  application->installEventFilter(new TAjustementDialogues(application));
  QCoreApplication::installTranslator(new TTraductionTypesFichiers(application));
}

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
