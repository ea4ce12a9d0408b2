// Step 7: users. The supervisor makes a second user from the users
// administration window (code, name and password typed in the users list,
// the user dragged onto the consultation profile); that user then logs in
// and is refused what his profile forbids: a consultation profile neither
// prints nor writes PDF files, and the list print says so.

#include <QPushButton>
#include <fstream>

#include "base/users/Utilisateurs.h"
#include "foundation/text/LoginCrypte.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/AffectationUtilisateurs.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/road/Sorties.h"
#include "tests/ui/lists/core/ListeEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::route {
namespace {

// The user the step makes: a code of two letters no user has yet (a step
// run again from a kept folder finds the one it made before), his password.
QString CodeLibre() {
  for (char c = 'A'; c <= 'Z'; ++c) {
    const std::string code = std::string("L") + c;
    if (!ChercherUtilisateurParLogin(LoginCrypteDeChaine(code))) return QString::fromStdString(code);
  }
  return {};
}
const QString MotDePasseLecteur = "lecture";
// The user the step made, as noted in the road's facts.
QString CodeNote(const fs::path& faits) {
  std::ifstream f(faits);
  QString code;
  for (std::string l; std::getline(f, l);)
    if (l.rfind("utilisateur\t", 0) == 0) code = QString::fromStdString(l.substr(12));
  return code;
}

// The middle of a list's cell by column identifier, on a data row (from 1;
// 0 is the creation row).
QPoint CelluleListe(TQLSkinListe& s, const char* colonne, int32_t ligne) {
  return CentreCellule(*s.Liste(), s.PositionAffichageColonne(s.IndiceColonne(colonne)) - 1, ligne);
}
void CliquerCellule(TQLSkinListe& s, const char* colonne, int32_t ligne, bool double_) {
  TKvdStringList& l = *s.Liste();
  const QPoint p = CelluleListe(s, colonne, ligne);
  Souris(l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  if (!double_) return;
  Souris(l, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

TEST_F(Route, Etape7_LeSuperviseurCreeUnUtilisateur) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 7), nullptr);
  const QString CodeLecteur = CodeLibre();
  ASSERT_FALSE(CodeLecteur.isEmpty());
  essai::TEntreesEnLigne entrees;
  // The window asks the supervisor's password again first.
  auto motDePasse = [](QWidget* w) {
    auto* d = dynamic_cast<TPasswordDlgSkinee*>(w);
    if (!d || d->property("route-repondu").toBool()) return d != nullptr;
    d->setProperty("route-repondu", true);
    QPointer<TPasswordDlgSkinee> garde(d);
    QTimer::singleShot(0, d, [garde] {
      if (!garde) return;
      QApplication::setActiveWindow(garde);
      QTest::keyClick(garde->EditMotDePasse(), Qt::Key_Return);
      if (garde) QTest::mouseClick(garde->OKBtn(), Qt::LeftButton);
    });
    return true;
  };
  auto fait = std::make_shared<bool>(false);
  uint32_t lecteur = 0, consultation = 0;
  std::function<void(TFicheSelection&)> choix;
  auto fenetre = UneFois<TFicheAdministrationUtilisateurs>(
      [&](TFicheAdministrationUtilisateurs& f) {
        auto* utilisateurs = dynamic_cast<TFicheListeUtilisateurs*>(f.Page());
        ASSERT_NE(utilisateurs, nullptr);
        Capturer(7, "administration", &f);
        // The code on the creation row.
        entrees.Repondre({CodeLecteur});
        CliquerCellule(*utilisateurs->Liste(), "00", 0, false);
        ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine(CodeLecteur.toStdString())));
        lecteur = XiUtilisateurs->Numero;
        auto ligne = [&] {
          for (size_t i = 0; i < utilisateurs->Lignes().size(); ++i)
            if (utilisateurs->Lignes()[i].Numero == lecteur) return int32_t(i + 1);
          return 0;
        };
        ASSERT_GT(ligne(), 0);
        // His name, then his password (the entry walks on to the next empty
        // password, which the answers leave with Escape).
        entrees.Repondre({"Lecteur du planning"});
        CliquerCellule(*utilisateurs->Liste(), "01", ligne(), true);
        entrees.Repondre({MotDePasseLecteur});
        CliquerCellule(*utilisateurs->Liste(), "03", ligne(), true);
        Capturer(7, "utilisateurs", &f);

        // His profile: dragged onto the consultation profile's row.
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !PositionnementEnCours() && f.BoutonAffichage(PageAffectationUtilisateurs); }, 3000));
        TQLFlatBoutonImage* bouton = f.BoutonAffichage(PageAffectationUtilisateurs);
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        auto* affectation = dynamic_cast<TFicheListesAffectationUtilisateurs*>(f.Page());
        ASSERT_NE(affectation, nullptr);
        ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeConsultation()));
        consultation = XiGroupesUtilisateurs->Numero;
        auto ligneDe = [&](uint32_t numero, bool profil) {
          for (size_t i = 0; i < affectation->Lignes().size(); ++i)
            if (affectation->Lignes()[i].Numero == numero && affectation->Lignes()[i].EstProfil() == profil)
              return int32_t(i + 1);
          return 0;
        };
        // A click on the profile's row opens the picker of the users who
        // may join it; he is ticked there and validated.
        ASSERT_GT(ligneDe(consultation, true), 0);
        const std::vector<uint32_t> affectables = UtilisateursAffectables(consultation, NumeroProfilCourant());
        const auto rang = std::find(affectables.begin(), affectables.end(), lecteur) - affectables.begin();
        ASSERT_LT(size_t(rang), affectables.size()) << "the new user may not join the consultation profile";
        choix = [rang](TFicheSelection& s) {
          TKvdStringList& l = *s.ListeSelection()->Liste();
          const QPoint p = CentreCellule(l, 1, int32_t(rang) + 1);
          Souris(l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
          Souris(l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
          Cliquer(s.BoutonValider());
        };
        CliquerCellule(*affectation->Liste(), "00", ligneDe(consultation, true), false);
        EXPECT_GT(ligneDe(lecteur, false), ligneDe(consultation, true));
        Capturer(7, "affectation", &f);
        Cliquer(f.BtnFermer());
      },
      fait);
  auto choisi = std::make_shared<bool>(false);
  auto selection = UneFois<TFicheSelection>([&](TFicheSelection& s) { if (choix) choix(s); }, choisi);
  autre = [&](QWidget* w) { return motDePasse(w) || fenetre(w) || selection(w); };
  Choisir("Utilisateur", "Administration des utilisateurs...");
  const bool ferme = QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 30000);
  autre = nullptr;
  ASSERT_TRUE(ferme);
  ASSERT_NE(lecteur, 0u);
  // Written to the users file: his password and his profile.
  ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine(CodeLecteur.toStdString())));
  EXPECT_TRUE(MotDePasseCrypteVerifier(XiUtilisateurs->MotDePasse, MotDePasseLecteur.toStdString()));
  ASSERT_TRUE(ChercherGroupeUtilisateur(lecteur, NumeroProfilCourant()));
  EXPECT_EQ(uint32_t(XiGroupesUtilisateurs->Numero), consultation);
  Enregistrer();
  Noter("utilisateur", CodeLecteur.toStdString());
}

TEST_F(Route, Etape7_LUtilisateurEstRefuseCeQueSonProfilInterdit) {
  const QString CodeLecteur = CodeNote(Dossier() / "faits.txt");
  ASSERT_FALSE(CodeLecteur.isEmpty()) << "no user noted by the step's first part";
  Programme programme;
  ASSERT_NE(Demarrer(programme, BaseEtape(7), CodeLecteur, MotDePasseLecteur), nullptr);
  Capturer(7, "connexion-lecteur");
  CliquerOnglet(ecran_, "PROFESSEURS");
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  // The teachers list printed: refused, and the box says why.
  bool ouverte = false;
  autre = [&ouverte](QWidget* w) {
    auto* f = dynamic_cast<TFicheImpressionListe*>(w);
    if (f) {
      ouverte = true;
      QTimer::singleShot(0, f, [f] { f->reject(); });
    }
    return f != nullptr;
  };
  messages.clear();
  Choisir("Fichier", "Imprimer");
  const bool dit = QTest::qWaitFor([&] { return !messages.empty() && !QApplication::activeModalWidget(); }, 10000);
  autre = nullptr;
  EXPECT_TRUE(dit);
  EXPECT_FALSE(ouverte) << "a print screen without any output opened";
  EXPECT_NE(std::find(messages.begin(), messages.end(), SupImpAucuneSortieAutorisee.Texte()), messages.end())
      << (messages.empty() ? std::string("no message") : messages.back());
  Capturer(7, "refus");
}

}  // namespace
}  // namespace vt::route
