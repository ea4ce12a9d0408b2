#pragma once
// What the steps of outputs, users and self-tests share: windows in front
// answered from the event loop, the tab strip clicked, and the files the
// program wrote read by the tools a reader of them would use.

#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <memory>

#include "tests/road/Route.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/ObjetsAffichage.h"

namespace vt::route {

// For `autre`: the first window in front of the class T gets `faire`, run
// from the event loop rather than from the pilot's look, so that the windows
// `faire` opens (questions, file dialogs) are the pilot's to answer; the
// window keeps the front, unanswered, until `faire` closes it. `fait` tells
// when `faire` has returned. The window is made active first: a skinned
// button takes a click only with the focus. A window `faire` left open is
// closed after 15 s, with a failure, so that a step never hangs on it.
template <class T>
std::function<bool(QWidget*)> UneFois(std::function<void(T&)> faire, std::shared_ptr<bool> fait) {
  auto lance = std::make_shared<bool>(false);
  return [faire = std::move(faire), fait, lance](QWidget* w) {
    T* f = dynamic_cast<T*>(w);
    if (!f) return false;
    if (!*lance) {
      *lance = true;
      QPointer<T> garde(f);
      QTimer::singleShot(0, f, [garde, faire, fait] {
        if (!garde) return;
        QApplication::setActiveWindow(garde);
        faire(*garde);
        *fait = true;
        QTimer::singleShot(15000, garde, [garde] {
          if (!garde || !garde->isVisible()) return;
          ADD_FAILURE() << garde->metaObject()->className() << " was left open";
          if (auto* d = qobject_cast<QDialog*>(garde.data()))
            d->reject();
          else
            garde->close();
        });
      });
    }
    return true;
  };
}

// A button clicked in its middle, its window made active first (a skinned
// button takes a click only with the focus).
inline void Cliquer(QWidget* bouton) {
  ASSERT_NE(bouton, nullptr);
  QApplication::setActiveWindow(bouton->window());
  QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
}

// The tab of the main window's strip whose display object is `onglet`
// (PROFESSEURS, CLASSES...), clicked; a click that leaves another tab
// current is a failure (ClicManque).
inline void CliquerOnglet(TEcranPrincipal* ecran, const std::string& onglet) {
  ASSERT_NE(ecran, nullptr);
  TQLControleOngletsEtAffichages* bandeau = ecran->ControleOnglets();
  bandeau->SansAnimation = true;
  TGraphicTab* t = nullptr;
  for (TGraphicTab* g : bandeau->OngletsGraphiques())
    if (g->Objet() && g->Objet()->Nom() == onglet) t = g;
  ASSERT_NE(t, nullptr) << onglet;
  QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
  TOnglet* o = ecran->GroupePrincipal().Onglets().Rechercher(onglet);
  if (!QTest::qWaitFor([ecran, o] { return o && ecran->GroupePrincipal().Onglets().Courant() == o; }, 5000))
    ClicManque(ecran, "onglet-" + onglet);
  QTest::qWait(100);
}

// What a command prints on its standard output (and its exit code).
inline QString Sortie(const QString& programme, const QStringList& arguments, int* code = nullptr) {
  QProcess p;
  p.start(programme, arguments);
  const bool fini = p.waitForFinished(60000);
  if (code) *code = fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// The pages of a PDF file as pdfinfo reads them, -1 when it cannot.
inline int PagesPDF(const fs::path& fichier) {
  int code = 0;
  const QString info = Sortie("pdfinfo", {QString::fromStdString(fichier.string())}, &code);
  const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  return code == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The program a PDF file names as its maker ("Creator:" of pdfinfo).
inline QString CreateurPDF(const fs::path& fichier) {
  const QString info = Sortie("pdfinfo", {QString::fromStdString(fichier.string())});
  const auto m = QRegularExpression("Creator:\\s+([^\\n]*)").match(info);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace vt::route
