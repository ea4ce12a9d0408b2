// The application services' idle pass in the program's event loop: temporary
// objects are freed when the loop has nothing to do, never while an event
// handler (a modal dialog's loop with it) may still hold them.

#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <string>
#include <vector>

#include "app/PasseOisive.h"
#include "foundation/services/ObjetTemporaire.h"
#include "tests/app/ApplicationEssai.h"

namespace vt::essai {
namespace {

std::vector<std::string> partis;

// A temporary object, registered with the collector, that says when it goes.
class TTemporaireDeLaBoucle : public TObjetTemporaire {
  VT_CLASSE(TTemporaireDeLaBoucle, TObjetTemporaire)
 public:
  explicit TTemporaireDeLaBoucle(std::string nom) : TObjetTemporaire(true, false, nullptr), nom_(std::move(nom)) {}
  ~TTemporaireDeLaBoucle() override { partis.push_back(nom_); }

 private:
  std::string nom_;
};

struct PasseOisive : ::testing::Test {
  void SetUp() override { partis.clear(); }
};

// Between the test's events (its body stands for the main loop) the pass
// runs; inside a handler, and inside the modal loop that handler opens, it
// does not, even though both pump events.
TEST_F(PasseOisive, LesTemporairesPartentHorsDesTraitements) {
  Programme programme;
  Nouveau<TTemporaireDeLaBoucle>("corps");
  QTest::qWait(20);
  EXPECT_EQ(partis, std::vector<std::string>{"corps"});

  partis.clear();
  std::vector<std::string> vusDansLeTraitement;
  bool fini = false;
  QTimer::singleShot(0, [&] {
    Nouveau<TTemporaireDeLaBoucle>("traitement");
    QTest::qWait(30);
    QDialog dialogue;
    QTimer::singleShot(30, &dialogue, &QDialog::accept);
    dialogue.exec();
    vusDansLeTraitement = partis;
    fini = true;
  });
  QTest::qWaitFor([&] { return fini; }, 3000);
  ASSERT_TRUE(fini);
  EXPECT_TRUE(vusDansLeTraitement.empty());
  QTest::qWait(20);
  EXPECT_EQ(partis, std::vector<std::string>{"traitement"});
}

// The program's own loop: the pass runs when the loop of the level given is
// about to wait, and not in the loops nested in it.
TEST_F(PasseOisive, LaBouclePrincipaleLanceLaPasseQuandElleAttend) {
  Programme programme;
  QEventLoop boucle;
  std::vector<std::string> vusDansLeDialogue;
  QTimer::singleShot(0, [&] {
    TPasseOisive::Activer(QThread::currentThread()->loopLevel());
    Nouveau<TTemporaireDeLaBoucle>("avant le dialogue");
    QTimer::singleShot(20, [&] {
      QDialog dialogue;
      QTimer::singleShot(50, &dialogue, &QDialog::accept);
      Nouveau<TTemporaireDeLaBoucle>("dialogue");
      dialogue.exec();
      vusDansLeDialogue = partis;
      QTimer::singleShot(50, &boucle, &QEventLoop::quit);
    });
  });
  boucle.exec();
  TPasseOisive::Desactiver();
  EXPECT_EQ(vusDansLeDialogue, std::vector<std::string>{"avant le dialogue"});
  EXPECT_EQ(partis, (std::vector<std::string>{"avant le dialogue", "dialogue"}));
}

}  // namespace
}  // namespace vt::essai
