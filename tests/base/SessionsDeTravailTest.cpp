/*
 * Checks how a TNetBase keeps its modified flag through the work session it is built with. A
 * subscriber attached to the session collects the notifications while the tests mark the base
 * modified or saved and read EstModifie back. The session class given to the constructor decides
 * the outcome: the default one ignores the marking, the other two take it, the single-user one
 * only while client-server mode is off.
 */
#include "base/SessionsDeTravail.h"

#include <gtest/gtest.h>

#include "base/ControleBase.h"
#include "database/bases/NetBase.h"

namespace vt {
namespace {

// Counts the notifications of the session's event.
class TAbonneSession : public TObjetAbonne {
  VT_CLASSE(TAbonneSession, TObjetAbonne)
 public:
  TAbonneSession() : TObjetAbonne(nullptr, false) {}
  bool Recevoir(TObject*, TypeEventId evenement, TObject* parametre) override {
    // Keeping the parameter lets a test check both how often the event was raised and that it
    // carries the session itself.
    if (evenement == EvenementSessionDeTravail()) Parametres.push_back(parametre);
    return true;
  }
  std::vector<TObject*> Parametres;
  // Subscribes to the session's event.
  void Suivre(TNetSessionDeTravail* session) {
    const TypeEventId evenements[] = {EvenementSessionDeTravail()};
    session->Abonner(this, evenements);
  }
};

TEST(SessionsDeTravail, LaSessionGeneriqueNeChangeJamais) {
  TNetBase base;
  TAbonneSession abonne;
  abonne.Suivre(base.SessionDeTravail());
  base.MarquerModifie();
  EXPECT_FALSE(base.EstModifie());
  EXPECT_TRUE(abonne.Parametres.empty());
  base.SessionDeTravail()->Desabonner(&abonne);
}

TEST(SessionsDeTravail, ChaqueTransitionNotifieUneFois) {
  TNetBase base(0, &TSupSessionDeTravail::ReferenceClasse());
  TAbonneSession abonne;
  TNetSessionDeTravail* session = base.SessionDeTravail();
  EXPECT_EQ(session->Base(), &base);
  abonne.Suivre(session);
  base.MarquerEnregistre();  // saved already
  EXPECT_TRUE(abonne.Parametres.empty());
  base.MarquerModifie();
  // The base is already modified here, so this call raises nothing: one entry is expected for the
  // two calls.
  base.MarquerModifie();
  EXPECT_TRUE(base.EstModifie());
  ASSERT_EQ(abonne.Parametres.size(), 1u);
  EXPECT_EQ(abonne.Parametres[0], session);
  base.MarquerEnregistre();
  EXPECT_FALSE(base.EstModifie());
  EXPECT_EQ(abonne.Parametres.size(), 2u);
  session->Desabonner(&abonne);

  // Nobody listening: the flag is kept all the same.
  TNetBase autre(0, &TSupSessionDeTravail::ReferenceClasse());
  autre.MarquerModifie();
  EXPECT_TRUE(autre.EstModifie());
}

TEST(SessionsDeTravail, UneBasePartageeNAttendPasDEnregistrement) {
  TNetBase base(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                &TSupNetControleBase::ReferenceClasse());
  EXPECT_FALSE(base.ModeClientServeur());  // the product's base is not shared
  base.DefinirModeClientServeur(true);
  base.MarquerModifie();
  EXPECT_FALSE(base.EstModifie());
  // The mode counts at the time of the marking: the base that ignored the change above takes it
  // now.
  base.DefinirModeClientServeur(false);
  base.MarquerModifie();
  EXPECT_TRUE(base.EstModifie());
}

}  // namespace
}  // namespace vt
