// "Changer son mot de passe..." of the "Utilisateur" menu when the save of
// the new password is refused without an error raised: the planner is told
// that his password was not changed, and the dialog stays for him to cancel.
#include <QTest>
#include <QTimer>

#include "base/users/Utilisateurs.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/settings/users/EcranMotDePasse.h"
#include "screens/settings/users/TextesAdministration.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"

namespace vt::essai {
namespace {

using ChangementDeMotDePasseALaSouris = ListeProfesseurs;

// The connected user deleted by another session while he types his new
// password: Valider, clicked, says why nothing changed.
TEST_F(ChangementDeMotDePasseALaSouris, UnEnregistrementRefuseEstDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(AjouterUtilisateur("AD"));
  TypeUtilisateur ad = *XiUtilisateurs;
  ad.MotDePasseModifiable = 1;
  ASSERT_TRUE(ModifierUtilisateur(ad));
  DefinirLoginCourant("AD");
  DefinirMotDePasseModifiableCourant(true);

  bool vu = false, resteOuvert = false;
  QTimer guet;
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TEcranMotDePasse*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    guet.stop();
    vu = true;
    QApplication::setActiveWindow(d);
    // His password is empty: the new one may be typed at once.
    QTest::keyClicks(d->PNewPassword(), "neuf");
    QTest::keyClicks(d->PConfirmation(), "neuf");
    const bool pret = d->Etat() == 3 && d->BValider()->isEnabled() &&
                      ChercherUtilisateurParLogin(LoginCrypteDeChaine("AD")) && SupprimerUtilisateurCourant(true);
    if (!pret) {
      ADD_FAILURE() << "state " << d->Etat() << ", the user not deleted";
      return d->reject();
    }
    QWidget* b = d->BValider();
    QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, b->mapTo(d, b->rect().center()));
    Attendre();
    resteOuvert = d->isVisible();
    d->reject();
  });
  guet.start(20);
  Choisir(ecran_, "Utilisateur", "Changer son mot de passe...");
  VT_ATTENDRE_VRAI(vu && !QApplication::activeModalWidget(), 10000);
  guet.stop();
  EXPECT_TRUE(resteOuvert);
  EXPECT_EQ(messages, std::vector<std::string>{ListeUtilisateursEcrAdminModifMotPasseImpossible.Texte() + " 'AD' !"});
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
