// The users administration window as the User menu opens it in the program:
// the profiles page and the assignment page clicked and typed in, and the
// users base read while the window is open and once it is closed.

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "app/Lancement.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "screens/settings/users/EcranMotDePasse.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt::essai {
namespace {

class AdministrationDesUtilisateurs : public SessionSurDisque {
 protected:
  struct Boite {
    std::string texte;
    uint32_t boutons;
  };
  // The boxes noted with their buttons; a question gets `oui`.
  void NoterLesBoites() {
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t boutons, uint8_t) {
      boites.push_back({texte, boutons});
      if (boutons == BD_OK) return BD_ReponseOK;
      return oui ? BD_ReponseOui : 7;
    });
  }
  // The session opened on the test's base, its boxes noted.
  bool Ouvrir(Programme& programme) {
    ecran_ = OuvrirSession(programme);
    NoterLesBoites();
    return ecran_ != nullptr;
  }
  // The window opened from the User menu, the password typed again with
  // Return; `agir` works in it, then its close button closes it.
  void DansLaFenetre(std::function<void(TFicheAdministrationUtilisateurs&)> agir) {
    bool ouverte = false;
    QTimer pilote;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
      QWidget* modale = QApplication::activeModalWidget();
      if (auto* d = qobject_cast<TPasswordDlgSkinee*>(modale)) {
        QTest::keyClick(d->EditMotDePasse(), Qt::Key_Return);
      } else if (auto* f = qobject_cast<TFicheAdministrationUtilisateurs*>(modale)) {
        pilote.stop();
        ouverte = true;
        VT_ATTENDRE_VRAI(!PositionnementEnCours() && f->BoutonAffichage(PageAffectationUtilisateurs), 3000);
        QApplication::setActiveWindow(f);
        agir(*f);
        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->BtnFermer(), Qt::LeftButton);
      }
    });
    pilote.start(20);
    Choisir(ecran_, "CmdAdministrationUtilisateurs");
    VT_ATTENDRE_VRAI(ouverte && !QApplication::activeModalWidget(), 10000);
    pilote.stop();
    EXPECT_TRUE(ouverte);
  }
  // The display's picture button clicked; its page.
  template <class P>
  static P* Afficher(TFicheAdministrationUtilisateurs& f, const char* code) {
    TQLFlatBoutonImage* b = f.BoutonAffichage(code);
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, b->mapTo(&f, b->rect().center()));
    return qobject_cast<P*>(f.Page());
  }
  // The centre of a cell of a data row (from 1; 0 for the creation row).
  static QPoint Cellule(TQLSkinListe& s, const char* colonne, int32_t ligne) {
    TKvdStringList* l = s.Liste();
    return l->RectangleCellule(s.PositionAffichageColonne(s.IndiceColonne(colonne)) - 1, ligne + l->FixedRows() - 1)
        .center();
  }
  static void Cliquer(QWidget* w, const QPoint& p, bool doubleClic = false) {
    QWidget* fenetre = w->window();
    const QPoint point = w->mapTo(fenetre, p);
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
    if (doubleClic) QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
  }
  static uint32_t Profil(const std::string& nom) {
    return ChercherGroupeUtilisateursParNom(nom) ? uint32_t(XiGroupesUtilisateurs->Numero) : 0;
  }
  static std::string NomDuProfil(uint32_t profil) {
    return ChercherGroupeUtilisateursParNumero(profil) ? XiGroupesUtilisateurs->Nom.Texte() : std::string();
  }
  static TypeGenreGroupeUtilisateurs GenreDuProfil(uint32_t profil) {
    EXPECT_TRUE(ChercherGroupeUtilisateursParNumero(profil));
    return static_cast<TypeGenreGroupeUtilisateurs>(XiGroupesUtilisateurs->Genre);
  }
  static int32_t LigneDuProfil(uint32_t profil) {
    const auto lignes = LignesProfils();
    const auto i = std::find(lignes.begin(), lignes.end(), profil);
    return i == lignes.end() ? 0 : int32_t(i - lignes.begin()) + 1;
  }
  // The data row (from 1) of a profile or of a user in the assignment page, 0 when none.
  static int32_t LigneAffectation(const TFicheListesAffectationUtilisateurs& page, uint32_t numero, bool profil) {
    for (size_t i = 0; i < page.Lignes().size(); ++i)
      if (page.Lignes()[i].Numero == numero && page.Lignes()[i].EstProfil() == profil) return int32_t(i + 1);
    return 0;
  }
  // The profile the user has in the current configuration, 0 when none.
  static uint32_t ProfilDe(uint32_t utilisateur) {
    return ChercherGroupeUtilisateur(utilisateur, NumeroProfilCourant()) ? uint32_t(XiGroupesUtilisateurs->Numero) : 0;
  }
  TEcranPrincipal* ecran_ = nullptr;
  std::vector<Boite> boites;
  bool oui = false;
};

// A profile made on the creation row and renamed with a double click keeps
// the name typed, in its own record, once the window is opened again. The
// questions that take something away (the change of kind, which drops the
// rights the new kind cannot carry, and the deletion) have the refusal for
// their default (the change of kind had Yes), and No keeps the profile as
// it was.
TEST_F(AdministrationDesUtilisateurs, LesQuestionsDesProfilsOntLeRefusPourDefaut) {
  Programme programme;
  ASSERT_TRUE(Ouvrir(programme));
  TEntreesEnLigne entrees;
  uint32_t profil = 0;
  DansLaFenetre([&](TFicheAdministrationUtilisateurs& f) {
    auto* page = Afficher<TFicheProfilsUtilisateurs>(f, PageProfilsUtilisateurs);
    ASSERT_NE(page, nullptr);
    TQLSkinListe* liste = page->Liste();
    TKvdStringList* l = liste->Liste();
    entrees.Repondre({"Stagiaires"});
    Cliquer(l->viewport(), Cellule(*liste, "00", 0));
    VT_ATTENDRE_VRAI(Profil("Stagiaires") != 0, 3000);
    profil = Profil("Stagiaires");
    entrees.Repondre({"Remplacants"});
    Cliquer(l->viewport(), Cellule(*liste, "00", LigneDuProfil(profil)), true);
    VT_ATTENDRE_EGAL(NomDuProfil(profil), std::string("Remplacants"), 3000);
    EXPECT_EQ(Profil("Stagiaires"), 0u);
    EXPECT_TRUE(boites.empty()) << boites.front().texte;

    // The kind, clicked: the question defaults to No, and No keeps it.
    Cliquer(l->viewport(), Cellule(*liste, "01", LigneDuProfil(profil)));
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, EcrListeProfilsUtilisateursConfirmerModification.Texte());
    EXPECT_TRUE(boites[0].boutons & MDB_DefautRefus);
    EXPECT_EQ(GenreDuProfil(profil), TypeGenreGroupeUtilisateurs::GG_Modification);
    oui = true;
    Cliquer(l->viewport(), Cellule(*liste, "01", LigneDuProfil(profil)));
    EXPECT_EQ(GenreDuProfil(profil), TypeGenreGroupeUtilisateurs::GG_Consultation);

    // Delete on the selected row: the question defaults to No, and No keeps it.
    oui = false;
    boites.clear();
    Cliquer(l->viewport(), Cellule(*liste, "00", LigneDuProfil(profil)));
    QTest::keyClick(l, Qt::Key_Delete);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, ListeProfilsUtilisateursConfirmerSuppression.Texte() + " 'Remplacants'?");
    EXPECT_TRUE(boites[0].boutons & MDB_DefautRefus);
    EXPECT_EQ(NomDuProfil(profil), "Remplacants");
  });
  DansLaFenetre([&](TFicheAdministrationUtilisateurs& f) {
    auto* page = Afficher<TFicheProfilsUtilisateurs>(f, PageProfilsUtilisateurs);
    ASSERT_NE(page, nullptr);
    TKvdStringList* l = page->Liste()->Liste();
    EXPECT_EQ(l->RowCount() - l->FixedRows(), int32_t(LignesProfils().size()));
    ASSERT_GT(LigneDuProfil(profil), 0);
  });
  EXPECT_EQ(NomDuProfil(profil), "Remplacants");
  EXPECT_EQ(GenreDuProfil(profil), TypeGenreGroupeUtilisateurs::GG_Consultation);
  ecran_->close();
}

// A click on a profile row of the assignment page opens the users picker:
// closed, it assigns nobody; validated on a user, it assigns him to that
// profile. Delete on a profile row says why nothing is deleted (it said
// nothing) and keeps the profile with its user; Delete on the user's row
// takes his assignment away and keeps him.
TEST_F(AdministrationDesUtilisateurs, LAffectationDitPourquoiUnProfilNeSySupprimePas) {
  Programme programme;
  ASSERT_TRUE(Ouvrir(programme));
  ASSERT_TRUE(AjouterUtilisateur("ABC"));
  const uint32_t abc = XiUtilisateurs->Numero;
  const uint32_t modification = Profil(NomGroupeModification());
  ASSERT_NE(modification, 0u);
  DansLaFenetre([&](TFicheAdministrationUtilisateurs& f) {
    auto* page = Afficher<TFicheListesAffectationUtilisateurs>(f, PageAffectationUtilisateurs);
    ASSERT_NE(page, nullptr);
    TQLSkinListe* liste = page->Liste();
    TKvdStringList* l = liste->Liste();
    auto ligne = [page](uint32_t numero, bool profil) { return LigneAffectation(*page, numero, profil); };
    for (const bool valider : {false, true}) {
      SCOPED_TRACE(valider);
      QPointer<TFicheSelection> vue;
      QTimer guet;
      QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* s = qobject_cast<TFicheSelection*>(QApplication::activeModalWidget());
        if (vue || !s || !s->isVisible()) return;
        vue = s;
        QApplication::setActiveWindow(s);
        if (valider) {
          TKvdStringList* choix = s->ListeSelection()->Liste();
          QTest::mouseClick(choix->viewport(), Qt::LeftButton, {}, choix->RectangleCellule(1, choix->FixedRows()).center());
        }
        QTest::mouseClick(valider ? s->BoutonValider() : s->BoutonAnnuler(), Qt::LeftButton);
      });
      guet.start(20);
      Cliquer(l->viewport(), Cellule(*liste, "00", ligne(modification, true)));
      VT_ATTENDRE_VRAI(vue && !vue->isVisible(), 5000);
      guet.stop();
      QApplication::setActiveWindow(&f);
      EXPECT_EQ(ProfilDe(abc), valider ? modification : 0u);
      EXPECT_EQ(ligne(abc, false) > 0, valider);
    }
    EXPECT_TRUE(boites.empty()) << boites.front().texte;

    // The click that selects the row opens the picker again, which has
    // nobody left to offer and says so.
    Cliquer(l->viewport(), Cellule(*liste, "01", ligne(modification, true)));
    boites.clear();
    QTest::keyClick(l, Qt::Key_Delete);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, ListesAffectationUtilisateursProfilNonSupprimable.Texte());
    EXPECT_EQ(NomDuProfil(modification), NomGroupeModification());
    EXPECT_EQ(ProfilDe(abc), modification);

    boites.clear();
    Cliquer(l->viewport(), Cellule(*liste, "01", ligne(abc, false)));
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_TRUE(boites.empty()) << boites.front().texte;
    EXPECT_EQ(ProfilDe(abc), 0u);
    EXPECT_EQ(ligne(abc, false), 0);
    EXPECT_TRUE(ChercherUtilisateur(abc));
  });
  ecran_->close();
}

// A user dragged from his profile onto another profile's row goes to it; a
// user without the administrator mark dragged onto the administration
// profile stays where he was, and a message says why (nothing was said).
TEST_F(AdministrationDesUtilisateurs, UnGlisserRefuseVersLAdministrationDitPourquoi) {
  Programme programme;
  ASSERT_TRUE(Ouvrir(programme));
  ASSERT_TRUE(AjouterUtilisateur("ABC"));
  TypeUtilisateur abc = *XiUtilisateurs;
  abc.AdministrateurPotentiel = 0;
  ASSERT_TRUE(ModifierUtilisateur(abc));
  const uint32_t modification = Profil(NomGroupeModification());
  const uint32_t consultation = Profil(NomGroupeConsultation());
  const uint32_t administration = Profil(NomGroupeAdministration());
  ASSERT_TRUE(AffecterUtilisateur(abc.Numero, modification, NumeroProfilCourant()));
  DansLaFenetre([&](TFicheAdministrationUtilisateurs& f) {
    auto* page = Afficher<TFicheListesAffectationUtilisateurs>(f, PageAffectationUtilisateurs);
    ASSERT_NE(page, nullptr);
    TQLSkinListe* liste = page->Liste();
    QWidget* v = liste->Liste()->viewport();
    auto ligne = [page](uint32_t numero, bool profil) { return LigneAffectation(*page, numero, profil); };
    auto glisser = [&](uint32_t vers) {
      const QPoint de = Cellule(*liste, "01", ligne(abc.Numero, false));
      const QPoint a = Cellule(*liste, "01", ligne(vers, true));
      QTest::mousePress(v, Qt::LeftButton, {}, de);
      QTest::mouseMove(v, (de + a) / 2);
      QTest::mouseMove(v, a);
      QTest::mouseRelease(v, Qt::LeftButton, {}, a);
    };
    glisser(consultation);
    EXPECT_EQ(ProfilDe(abc.Numero), consultation);
    EXPECT_TRUE(boites.empty()) << boites.front().texte;
    glisser(administration);
    EXPECT_EQ(ProfilDe(abc.Numero), consultation);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, ListesAffectationUtilisateursAdministrateurNonAutorise.Texte());
    EXPECT_GT(ligne(abc.Numero, false), ligne(consultation, true));
  });
  ecran_->close();
}

// An administrator other than the supervisor, connected, locks his own
// password in the users list with one click on its lock: the User menu's
// change of his password is greyed when the menu next opens (it stayed
// offered, and the dialog then called his right password incorrect); the
// lock clicked off offers it again.
TEST_F(AdministrationDesUtilisateurs, LeVerrouDeSonPropreMotDePasseSuitDansLeMenu) {
  Programme programme;
  ASSERT_TRUE(Ouvrir(programme));
  ASSERT_TRUE(AjouterUtilisateur("AD"));
  TypeUtilisateur ad = *XiUtilisateurs;
  ad.AdministrateurPotentiel = 1;
  ad.MotDePasseModifiable = 1;
  ASSERT_TRUE(ModifierUtilisateur(ad));
  ASSERT_TRUE(AffecterUtilisateur(ad.Numero, Profil(NomGroupeAdministration()), NumeroProfilCourant()));
  // Connected as the login leaves him: his code and his password's state noted.
  DefinirLoginCourant("AD");
  DefinirMotDePasseModifiableCourant(true);
  ASSERT_TRUE(UtilisateurCourantEstAdministrateur());
  // Whether the entry is offered when the User menu opens.
  bool offert = false;
  const auto ouvrirLeMenu = [this, &offert] {
    offert = false;
    QMenuBar* barre = ecran_->menuBar();
    for (QAction* titre : barre->actions()) {
      if (!titre->menu() || titre->text().toStdString() != EcrMenusUtilisateur.Texte()) continue;
      for (QAction* a : titre->menu()->actions())
        if (a->text().toStdString() == EcrMenusChangerMotDePasse.Texte()) {
          QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
          VT_ATTENDRE_VRAI(titre->menu()->isVisible(), 3000);
          emit titre->menu()->aboutToShow();
          offert = a->isEnabled();
          titre->menu()->close();
          return;
        }
    }
    ADD_FAILURE() << "no entry";
  };
  ouvrirLeMenu();
  ASSERT_TRUE(offert);
  const auto cliquerSonVerrou = [&] {
    DansLaFenetre([&](TFicheAdministrationUtilisateurs& f) {
      auto* page = Afficher<TFicheListeUtilisateurs>(f, PageListeUtilisateurs);
      ASSERT_NE(page, nullptr);
      int32_t ligne = 0;
      for (int32_t l = 1; page->UtilisateurDeLigne(l); ++l)
        if (page->UtilisateurDeLigne(l) == ad.Numero) ligne = l;
      ASSERT_GT(ligne, 0);
      Cliquer(page->Liste()->Liste()->viewport(), Cellule(*page->Liste(), "04", ligne));
    });
  };
  cliquerSonVerrou();
  ASSERT_TRUE(ChercherUtilisateur(ad.Numero));
  EXPECT_EQ(XiUtilisateurs->MotDePasseModifiable, 0);
  ouvrirLeMenu();
  EXPECT_FALSE(offert);
  cliquerSonVerrou();
  ASSERT_TRUE(ChercherUtilisateur(ad.Numero));
  EXPECT_EQ(XiUtilisateurs->MotDePasseModifiable, 1);
  ouvrirLeMenu();
  EXPECT_TRUE(offert);
  EXPECT_TRUE(boites.empty()) << boites.front().texte;
  ecran_->close();
}

// The connected user's password locked since he logged in (by another
// program on the shared users file): the User menu still offers the change,
// and the dialog says at once that he may not change it (it called his right
// password incorrect, three times, then closed).
TEST_F(AdministrationDesUtilisateurs, UnMotDePasseVerrouilleDepuisLaConnexionEstDitALOuverture) {
  Programme programme;
  ASSERT_TRUE(Ouvrir(programme));
  ASSERT_TRUE(AjouterUtilisateur("AD"));
  TypeUtilisateur ad = *XiUtilisateurs;
  ad.MotDePasseModifiable = 1;
  ASSERT_TRUE(ModifierUtilisateur(ad));
  DefinirLoginCourant("AD");
  DefinirMotDePasseModifiableCourant(true);
  ad.MotDePasseModifiable = 0;
  ASSERT_TRUE(ModifierUtilisateur(ad));
  // Return in the current password (his, empty) while the dialog stands.
  int32_t entrees = 0;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TEcranMotDePasse*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    if (++entrees > 5) return d->reject();
    if (auto* ancien = d->findChild<QLineEdit*>("POldPassword")) QTest::keyClick(ancien, Qt::Key_Return);
  });
  pilote.start(50);
  Choisir(ecran_, "Utilisateur", "Changer son mot de passe...");
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 5000);
  pilote.stop();
  std::vector<std::string> textes;
  for (const Boite& b : boites) textes.push_back(b.texte);
  EXPECT_EQ(textes, std::vector<std::string>{EcrMotDePasseNonModifiable.Texte()});
  ASSERT_TRUE(ChercherUtilisateur(ad.Numero));
  EXPECT_EQ(XiUtilisateurs->MotDePasseModifiable, 0);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
