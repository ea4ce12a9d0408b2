// The users administration window and the change of one's own password as
// a planner reaches them from the User menu of the program on the small
// converted base: cells of the users list clicked and typed in, and what the
// next confirmation of his password and the next dialogs find.

#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "base/users/Utilisateurs.h"
#include "screens/settings/rules/ReglesUtilisateurs.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "screens/settings/users/EcranMotDePasse.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt::essai {
namespace {

class UtilisateursALaSouris : public ListeProfesseurs {
 protected:
  // The window opened from the User menu, the password typed again with
  // Return (the dialog's failures are answered by the fixture); `agir`
  // works in it, then its close button closes it. False when it never opened.
  bool DansLaFenetre(const std::function<void(TFicheAdministrationUtilisateurs&)>& agir) {
    bool ouverte = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
      QWidget* modale = QApplication::activeModalWidget();
      if (auto* d = qobject_cast<TPasswordDlgSkinee*>(modale); d && d->isVisible()) {
        QApplication::setActiveWindow(d);
        QTest::keyClick(d->EditMotDePasse(), Qt::Key_Return);
      } else if (auto* f = qobject_cast<TFicheAdministrationUtilisateurs*>(modale); f && f->Page()) {
        guet.stop();
        ouverte = true;
        QApplication::setActiveWindow(f);
        agir(*f);
        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->BtnFermer(), Qt::LeftButton);
      }
    });
    guet.start(20);
    Choisir(ecran_, "CmdAdministrationUtilisateurs");
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000)) << "a window stays open";
    guet.stop();
    return ouverte;
  }
  // The display's picture button of the window clicked; its page.
  template <class P>
  static P* Afficher(TFicheAdministrationUtilisateurs& f, const char* code) {
    TQLFlatBoutonImage* b = f.BoutonAffichage(code);
    if (!b) return nullptr;
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, b->mapTo(&f, b->rect().center()));
    return qobject_cast<P*>(f.Page());
  }
  // A cell of a list of the window clicked (a data row from 1, 0 for the
  // creation row), then clicked twice when `deuxFois`, as a planner opens
  // its entry.
  static void CliquerCellule(TQLSkinListe& s, const char* colonne, int32_t ligne, bool deuxFois) {
    TKvdStringList* k = s.Liste();
    QWidget* fenetre = k->window();
    const QRect cellule =
        k->RectangleCellule(s.PositionAffichageColonne(s.IndiceColonne(colonne)) - 1, ligne + k->FixedRows() - 1);
    const QPoint point = k->viewport()->mapTo(fenetre, cellule.center());
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
    if (deuxFois) QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
  }
  // The row of the user in the users list, 0 when he is not shown.
  static int32_t LigneDe(const TFicheListeUtilisateurs& page, uint32_t utilisateur) {
    for (int32_t l = 1; page.UtilisateurDeLigne(l); ++l)
      if (page.UtilisateurDeLigne(l) == utilisateur) return l;
    return 0;
  }
  static std::string CodeDe(uint32_t utilisateur) {
    return ChercherUtilisateur(utilisateur) ? LoginCrypteVersChaine(XiUtilisateurs->Login) : std::string();
  }
};

// An administrator other than the supervisor, connected, gives himself a new
// code in the users list: his password typed again opens the window once
// more (his old code was asked for: "incorrect" three times, and the window
// stayed closed until he connected again), the change of his password shows
// his new code, locked, and the next connection proposes it.
TEST_F(UtilisateursALaSouris, SonPropreCodeChangeEstCeluiQueSaConfirmationDemande) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(AjouterUtilisateur("AD"));
  TypeUtilisateur ad = *XiUtilisateurs;
  ad.AdministrateurPotentiel = 1;
  ad.MotDePasseModifiable = 1;
  ASSERT_TRUE(ModifierUtilisateur(ad));
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeAdministration()));
  ASSERT_TRUE(AffecterUtilisateur(ad.Numero, XiGroupesUtilisateurs->Numero, NumeroProfilCourant()));
  // Connected as the login leaves him.
  DefinirLoginCourant("AD");
  DefinirMotDePasseModifiableCourant(true);
  DefinirLoginPropose("AD");
  ASSERT_TRUE(UtilisateurCourantEstAdministrateur());

  TEntreesEnLigne entrees;
  ASSERT_TRUE(DansLaFenetre([&](TFicheAdministrationUtilisateurs& f) {
    auto* page = qobject_cast<TFicheListeUtilisateurs*>(f.Page());
    ASSERT_NE(page, nullptr);
    ASSERT_GT(LigneDe(*page, ad.Numero), 0);
    entrees.Repondre({"ae"});
    CliquerCellule(*page->Liste(), "00", LigneDe(*page, ad.Numero), true);
    VT_ATTENDRE_EGAL(CodeDe(ad.Numero), std::string("AE"), 3000);
  }));
  EXPECT_TRUE(messages.empty()) << messages.front();

  EXPECT_TRUE(DansLaFenetre([](TFicheAdministrationUtilisateurs&) {}));
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(NumeroUtilisateurCourant(), ad.Numero);
  EXPECT_EQ(LoginPropose(), "AE");

  // The change of his password: his code, shown and locked.
  QString code;
  bool fige = false;
  QTimer guet;
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TEcranMotDePasse*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    guet.stop();
    if (auto* e = d->findChild<QLineEdit*>("PUserName")) {
      code = e->text();
      fige = !e->isEnabled();
    }
    d->reject();
  });
  guet.start(20);
  Choisir(ecran_, "Utilisateur", "Changer son mot de passe...");
  VT_ATTENDRE_VRAI(!guet.isActive() && !QApplication::activeModalWidget(), 5000);
  guet.stop();
  EXPECT_EQ(code.toStdString(), "AE");
  EXPECT_TRUE(fige);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A code typed as spaces alone on the users list's creation row, and a
// profile's name typed so on the profiles page's: each is refused for what
// it is (the code was said to be another user's; the name closed its entry
// without a word), and nobody and no profile is made.
TEST_F(UtilisateursALaSouris, UnCodeOuUnNomFaitDEspacesEstRefusePourCeQuIlEst) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  struct Cas {
    const char* page;
    const TChaineRessource& refus;
  };
  for (const Cas& c : {Cas{PageListeUtilisateurs, ListeUtilisateursEcrAdminCodeVide},
                       Cas{PageProfilsUtilisateurs, EcrAdminGroupeNomVide}}) {
    SCOPED_TRACE(c.page);
    const size_t utilisateurs = LignesUtilisateurs().size(), profils = LignesProfils().size();
    messages.clear();
    TEntreesEnLigne entrees;
    ASSERT_TRUE(DansLaFenetre([&](TFicheAdministrationUtilisateurs& f) {
      VT_ATTENDRE_VRAI(!PositionnementEnCours() && f.BoutonAffichage(c.page), 3000);
      QWidget* page = c.page == PageListeUtilisateurs ? static_cast<QWidget*>(Afficher<TFicheListeUtilisateurs>(f, c.page))
                                                      : Afficher<TFicheProfilsUtilisateurs>(f, c.page);
      ASSERT_NE(page, nullptr);
      TQLSkinListe* liste = page->findChild<TQLSkinListe*>(c.page == PageListeUtilisateurs
                                                               ? "ListeUtilisateurs"
                                                               : "ListeProfilsUtilisateurs");
      ASSERT_NE(liste, nullptr);
      entrees.Repondre({"  "});
      CliquerCellule(*liste, "00", 0, false);
      VT_ATTENDRE_VRAI(!messages.empty(), 3000);
    }));
    EXPECT_EQ(messages, std::vector<std::string>{c.refus.Texte()});
    EXPECT_EQ(LignesUtilisateurs().size(), utilisateurs);
    EXPECT_EQ(LignesProfils().size(), profils);
  }
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
