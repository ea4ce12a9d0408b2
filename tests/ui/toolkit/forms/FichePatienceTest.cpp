/*
 * Checks the wait screens as progress counters, as windows and as the screens that the installed
 * hooks put up around a task. Most tests hold a screen through IProgression, drive it there, and
 * look at its gauge, size or refresh count through a plain pointer to the concrete class, valid as
 * long as the IPtr holds it. Time comes from a hand-moved clock where refreshes are counted, so
 * those results do not depend on the machine's speed. The last test replaces the application-wide
 * hooks and must put the former ones back.
 */
#include "ui/toolkit/forms/FichePatience.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <stdexcept>

#include "foundation/services/Patience.h"
#include "ui/toolkit/forms/GaugeInfinie.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {
namespace {

// Finds the wait screen currently on show among the top-level windows, or gives null when none is
// visible. It lets a test reach a screen that the hooks created themselves.
TQLSkinPatience* EcranMontre() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* e = qobject_cast<TQLSkinPatience*>(w); e && e->isVisible()) return e;
  return nullptr;
}

// A clock that moves only when a test changes ms. The function returned by f captures this
// object's address, so the clock must outlive the screen using it: the tests declare it first, and
// it is destroyed last.
struct Horloge {
  uint64_t ms = 1000;
  THorloge f() {
    return [this] { return ms; };
  }
};

TEST(FichePatience, CompteAReboursEtBornes) {
  Horloge h;
  IPtr<IProgression> p(new TQLSkinPatience(nullptr, "x", QLPODecroissant, nullptr, h.f()));
  auto* e = static_cast<TQLSkinPatience*>(p.get());
  // Counting down, a new maximum also becomes the value, so the screen starts at 3.
  p->SetValeurMax(3);
  EXPECT_EQ(e->Valeur(), 3u);
  p->Avancer(5);  // the step is cut to the value
  EXPECT_EQ(e->Valeur(), 0u);
  p->SetValeurMin(2);  // counting down: the value stays
  // The value is 0 here, below the minimum of 2; this step is what brings it back into range.
  p->Avancer(1);
  EXPECT_EQ(e->Valeur(), 2u);  // raised to the minimum
  // The same maximum does nothing, even counting down.
  p->SetValeur(2);
  const int avant = e->NombreActualisations();
  // Were this call not ignored, the value would return to 3 and the refresh count would grow; the
  // same holds for the call after SetValeur(1).
  p->SetValeurMax(3);
  p->SetValeur(1);
  p->SetValeurMax(3);
  EXPECT_EQ(e->Valeur(), 1u);
  EXPECT_EQ(e->NombreActualisations(), avant + 1);  // only SetValeur(1)
}

TEST(FichePatience, ActualisationAuPlusUneFoisParIntervalle) {
  Horloge h;
  IPtr<IProgression> p(new TQLSkinPatience(nullptr, "x", QLPOActualisationSurTimer, nullptr, h.f()));
  auto* e = static_cast<TQLSkinPatience*>(p.get());
  const int depart = e->NombreActualisations();
  for (uint32_t i = 1; i <= 10; ++i) {
    p->SetValeur(i);
    h.ms += 10;
  }
  EXPECT_EQ(e->NombreActualisations(), depart);  // 100 ms after the first refresh
  // The clock stood at 1100 after the loop; adding a whole interval makes the next value due for
  // display.
  h.ms += IntervalleActualisationPatience;
  p->SetValeur(50);
  EXPECT_EQ(e->NombreActualisations(), depart + 1);
  EXPECT_EQ(e->Jauge()->value(), 50);
  // The clock has not moved since the last refresh, yet the new maximum is shown at once.
  p->SetValeurMax(200);  // always refreshes
  EXPECT_EQ(e->NombreActualisations(), depart + 2);
}

// A wait screen of another kind: the base makes its parts through the
// kind's makers and drives its plain gauge; the skinned screens are such a
// kind (the constructors of both run the one initialisation).
class PatienceSimple : public TQLMerePatience {
 public:
  explicit PatienceSimple(const std::string& texte, TQLPatienceOptions options) : TQLMerePatience(nullptr) {
    // Called from this constructor and not from the base's, because virtual calls made while the
    // base is being built would not reach the makers overridden below.
    InitialiserPatience(texte, options);
  }
  // The initialiser runs before the constructor's body, so layouts done during InitialiserPatience
  // are already counted.
  int disposees = 0;

 protected:
  QProgressBar* CreerJauge() override { return new QProgressBar(this); }
  TQLGaugeInfinie* CreerJaugeInfinie() override { return new TQLGaugeInfinie(this); }
  QAbstractButton* CreerBoutonInterrompre() override { return new QPushButton("stop", this); }
  void CreerFormes() override { setContentsMargins(0, 0, 0, 0); }
  void DisposerControles() override { ++disposees; }
};

TEST(FichePatience, UnAutreGenreDEcranDonneSesPropresParties) {
  IPtr<IProgression> p(new PatienceSimple("x", QLPOAvecInterruption));
  auto* e = static_cast<PatienceSimple*>(p.get());
  EXPECT_EQ(qobject_cast<QPushButton*>(e->BoutonInterrompre())->text(), "stop");
  EXPECT_GT(e->disposees, 0);
  p->SetValeurMax(10);
  p->Avancer(4);
  EXPECT_EQ(e->JaugeProgression()->maximum(), 10);
  EXPECT_EQ(e->JaugeProgression()->value(), 4);
  EXPECT_TRUE(e->JaugeInfinie()->isHidden());
  e->BoutonInterrompre()->click();
  EXPECT_TRUE(p->Interrompu());

  IPtr<IProgression> skinne(new TQLSkinPatience(nullptr, "x", QLPOInfinie, nullptr));
  auto* s = dynamic_cast<TQLCustomPatienceSkinnable*>(static_cast<TQLMerePatience*>(skinne.get()));
  ASSERT_NE(s, nullptr);
  // Both accessors must give the same object, the skinned gauge being the one the base drives.
  EXPECT_EQ(static_cast<QProgressBar*>(s->Jauge()), s->JaugeProgression());
  EXPECT_FALSE(s->JaugeInfinie()->isHidden());
}

TEST(FichePatience, TailleEtDisposition) {
  IPtr<IProgression> courte(new TQLSkinPatience(nullptr, "Court", QLPOInfinie, nullptr));
  auto* c = static_cast<TQLSkinPatience*>(courte.get());
  EXPECT_GE(c->width() - 16, 400);
  EXPECT_GE(c->height() - 16, 80);
  std::string mots;
  // Sixty words of 11 characters make a text of 660, enough to push the screen past 400 by 80, the
  // minimum checked above for a short one.
  for (int i = 0; i < 60; ++i) mots += "traitement ";
  IPtr<IProgression> longue(new TQLSkinPatience(nullptr, mots, QLPOAvecInterruption | QLPOChiffreProgression, nullptr));
  auto* l = static_cast<TQLSkinPatience*>(longue.get());
  EXPECT_GT(l->width() - 16, 400);
  EXPECT_GT(l->height() - 16, 80);
  EXPECT_FALSE(l->BoutonInterrompre()->isHidden());
  EXPECT_TRUE(l->JaugeInfinie()->isHidden());
  longue->SetValeur(40);
  l->Afficher();
  l->Masquer();
}

TEST(FichePatience, EchappeMasqueSansInterrompre) {
  IPtr<IProgression> p(new TQLSkinPatience(nullptr, "x", QLPOAvecInterruption, nullptr));
  auto* e = static_cast<TQLSkinPatience*>(p.get());
  p->Afficher();
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(e, &echap);
  EXPECT_FALSE(e->isVisible());
  EXPECT_FALSE(p->Interrompu());
  // click() works on a hidden button too, so the interruption can still be asked for after Escape.
  e->BoutonInterrompre()->click();
  EXPECT_TRUE(p->Interrompu());
}

// The skinned handlers: the counter shows 25, 20, 10 and calls the routine 25
// times; an interruption is seen through PatienceCourante, which is cleared
// also when the task raises.
TEST(FichePatience, CrochetsSkinnes) {
  // The hooks are shared by the whole process: they are kept here and reinstalled at the end,
  // otherwise later tests would get the skinned screens.
  const TCrochetsPatience avant = CrochetsPatience();
  InstallerPatiencesSkinnees();

  int appels = 0;
  std::vector<uint32_t> vus;
  PatienterCompteur("compte", [&] {
    ++appels;
    auto* e = EcranMontre();
    // A value is recorded only when it differs from the last one, which folds the 25 calls into
    // the three values shown.
    if (e && (vus.empty() || vus.back() != e->Valeur())) vus.push_back(e->Valeur());
  }, 25);
  EXPECT_EQ(appels, 25);
  EXPECT_EQ(vus, (std::vector<uint32_t>{25, 20, 10}));

  int tours = 0;
  PatienterImp("imp", [&] {
    for (; tours < 100; ++tours) {
      QApplication::processEvents();
      // The click comes in pass 3 and the next line breaks out in that same pass, before the
      // increment, so tours stays at 3. The limit of 100 ends the loop if the interruption is not
      // seen.
      if (tours == 3) static_cast<TQLSkinPatience*>(PatienceCourante())->BoutonInterrompre()->click();
      if (PatienceCourante() && PatienceCourante()->Interrompu()) break;
    }
  }, false, true, nullptr);
  EXPECT_EQ(tours, 3);
  EXPECT_EQ(PatienceCourante(), nullptr);

  // The task's exception must come out of PatienterImp unchanged, with the screen taken down on
  // the way.
  EXPECT_THROW(PatienterImp("imp", [] { throw std::runtime_error("x"); }, true, true, nullptr),
               std::runtime_error);
  EXPECT_EQ(PatienceCourante(), nullptr);
  EXPECT_EQ(EcranMontre(), nullptr);
  InstallerCrochetsPatience(avant);
}

}  // namespace
}  // namespace vt
