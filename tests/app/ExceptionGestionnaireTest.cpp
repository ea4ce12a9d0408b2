// An exception that escapes an event handler reaches the application's
// exception event: by default its message is shown and the program goes on
// with the next event.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "foundation/object/Exceptions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "tests/app/ApplicationEssai.h"

namespace vt {
namespace {

class TObjetQuiLeve : public QObject {
 public:
  int recus = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    if (++recus == 1) throw Exception("Erreur dans un gestionnaire");
    return true;
  }
};

TEST(ExceptionGestionnaire, ShownAndTheProgramGoesOn) {
  essai::Programme programme;
  std::vector<std::string> boites;
  const TBoiteDeDialogue ancienne = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        boites.push_back(texte);
        return 1;
      });
  TObjetQuiLeve objet;
  QCoreApplication::postEvent(&objet, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&objet, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  InstallerBoiteDeDialogue(ancienne);
  EXPECT_EQ(boites, std::vector<std::string>{"Erreur dans un gestionnaire"});
  EXPECT_EQ(objet.recus, 2);
}

}  // namespace
}  // namespace vt
