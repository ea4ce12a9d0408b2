// The users administration pages tried as an administrator would: typing in
// the users list, ticking rights, dragging users between profiles, and the
// window behind the password.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>

#include "base/users/Sessions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/settings/rules/ReglesDroits.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "screens/settings/rules/VisibiliteProfils.h"
#include "tests/screens/settings/UtilisateursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "tests/AttenteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void Capturer(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

void Souris(TKvdCustomAbstractList& l, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
  QWidget* v = l.viewport();
  QMouseEvent e(type, QPointF(p), QPointF(v->mapToGlobal(p)), bouton, boutons, Qt::NoModifier);
  QApplication::sendEvent(v, &e);
}

// The cell of a data row (from 1; 0 for the creation row) by column identifier.
QPoint Cellule(TQLSkinListe& s, const char* colonne, int32_t ligne) {
  TKvdStringList* l = s.Liste();
  return l->RectangleCellule(s.PositionAffichageColonne(s.IndiceColonne(colonne)) - 1, ligne + l->FixedRows() - 1)
      .center();
}

void DoubleClic(TQLSkinListe& s, const char* colonne, int32_t ligne) {
  TKvdStringList& l = *s.Liste();
  const QPoint p = Cellule(s, colonne, ligne);
  Souris(l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  Souris(l, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void Clic(TQLSkinListe& s, const char* colonne, int32_t ligne) {
  TKvdStringList& l = *s.Liste();
  const QPoint p = Cellule(s, colonne, ligne);
  Souris(l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// Types into each in-place editor that opens: a text, then a key.
class Frappe {
 public:
  struct Pas {
    QString texte;
    int touche;
  };
  explicit Frappe(std::deque<Pas> pas) : pas_(std::move(pas)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Jouer(); });
    minuterie_.start(2);
  }
  bool Fini() const { return pas_.empty(); }
  bool Masque() const { return masque_; }

 private:
  void Jouer() {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || e == dernier_ || pas_.empty()) return;
    dernier_ = e;
    masque_ = masque_ || e->echoMode() == QLineEdit::Password;
    const Pas p = pas_.front();
    pas_.pop_front();
    e->selectAll();
    QTest::keyClicks(e, p.texte);
    QTest::keyClick(e, Qt::Key(p.touche));
  }
  std::deque<Pas> pas_;
  QTimer minuterie_;
  QPointer<TChampsSaisieSimple> dernier_;
  bool masque_ = false;
};

class Administration : public essai::UtilisateursEnMemoire {
 protected:
  void SetUp() override {
    essai::UtilisateursEnMemoire::SetUp();
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t boutons, uint8_t) {
      messages.push_back(texte);
      return boutons == BD_OK ? BD_ReponseOK : (reponseOui ? BD_ReponseOui : 7);
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    essai::UtilisateursEnMemoire::TearDown();
  }
  static uint32_t Groupe(const std::string& nom) {
    EXPECT_TRUE(ChercherGroupeUtilisateursParNom(nom));
    return XiGroupesUtilisateurs->Numero;
  }
  static TypeUtilisateur Utilisateur(const char* login) {
    EXPECT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine(login))) << login;
    return *XiUtilisateurs;
  }
  // The data row (from 1) of a login in the users list.
  static int32_t Ligne(const TFicheListeUtilisateurs& f, const std::string& login) {
    for (size_t i = 0; i < f.Lignes().size(); ++i)
      if (f.Lignes()[i].Login == login) return int32_t(i + 1);
    return 0;
  }
  std::vector<std::string> messages;
  bool reponseOui = true;
  TBoiteDeDialogue ancienne_;
};

TEST_F(Administration, ListeDesUtilisateursCreationEtSaisies) {
  TFicheListeUtilisateurs f;
  f.SetAdministrateurEstSuperviseur(true);
  f.resize(560, 360);
  f.show();
  std::vector<std::string> logins;
  for (const auto& l : f.Lignes()) logins.push_back(l.Login);
  EXPECT_EQ(logins, (std::vector<std::string>{"ABC", "CON", "FIG", "SAN", "SPR"}));
  // The two columns of marks say what their mark means when the mouse stays
  // over them; the other columns have no hint.
  {
    const std::pair<const char*, QString> bulles[] = {
        {"02", QString::fromStdString(ListeUtilisateursAutorisesAdministrateurs.Texte())},
        {"04", QString::fromStdString(EcrListeUtilisateursHintVerrouillageMotDePasse.Texte())},
        {"01", QString()}};
    for (const auto& [colonne, attendu] : bulles) {
      Souris(*f.Liste()->Liste(), QEvent::MouseMove, Cellule(*f.Liste(), colonne, 2), Qt::NoButton, Qt::NoButton);
      EXPECT_EQ(f.Liste()->Liste()->toolTip(), attendu) << colonne;
    }
  }

  // A code typed in lower case is kept in upper case; the new user has no
  // password, the red lock and no tick.
  {
    Frappe frappe({{"xy", Qt::Key_Return}});
    Clic(*f.Liste(), "00", 0u);
    EXPECT_TRUE(frappe.Fini());
  }
  const TypeUtilisateur xy = Utilisateur("XY");
  EXPECT_EQ(static_cast<uint32_t>(xy.AdministrateurPotentiel), 0u);
  EXPECT_EQ(static_cast<uint32_t>(xy.MotDePasseModifiable), 0u);
  EXPECT_TRUE(MotDePasseCrypteVerifier(xy.MotDePasse, ""));
  const int32_t ligne = Ligne(f, "XY");
  ASSERT_GT(ligne, 0u);
  EXPECT_FALSE(f.Lignes()[size_t(ligne - 1)].MotDePasseDefini);

  // A code another user has is refused and changes nothing, in the
  // creation row as in a user's row; codes hold two characters.
  {
    Frappe frappe({{"zzz", Qt::Key_Return}});
    Clic(*f.Liste(), "00", 0u);
  }
  EXPECT_NE(static_cast<uint32_t>(Utilisateur("ZZ").Numero), 0u);
  messages.clear();
  {
    Frappe frappe({{"zz", Qt::Key_Return}});
    DoubleClic(*f.Liste(), "00", Ligne(f, "XY"));
  }
  {
    Frappe frappe({{"zz", Qt::Key_Return}});
    Clic(*f.Liste(), "00", 0u);
  }
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_NE(static_cast<uint32_t>(Utilisateur("XY").Numero), 0u);

  // The password: typed masked, kept as a digest; the entry then walks down
  // to the next empty password (ZZ's), where Escape ends it. An entry left
  // without a keystroke keeps the password.
  {
    Frappe frappe({{"Secret", Qt::Key_Return}, {"", Qt::Key_Escape}});
    DoubleClic(*f.Liste(), "03", Ligne(f, "XY"));
    EXPECT_TRUE(frappe.Fini());
    EXPECT_TRUE(frappe.Masque());
  }
  EXPECT_TRUE(MotDePasseCrypteVerifier(Utilisateur("ZZ").MotDePasse, ""));
  EXPECT_TRUE(MotDePasseCrypteVerifier(Utilisateur("XY").MotDePasse, "SECRET"));
  EXPECT_TRUE(f.Lignes()[size_t(Ligne(f, "XY") - 1)].MotDePasseDefini);
  {
    Frappe frappe({{"", Qt::Key_Return}});
    DoubleClic(*f.Liste(), "03", Ligne(f, "XY"));
  }
  EXPECT_TRUE(MotDePasseCrypteVerifier(Utilisateur("XY").MotDePasse, "secret"));

  // The name, the tick and the lock.
  {
    Frappe frappe({{"Xavier Yole", Qt::Key_Return}, {"", Qt::Key_Escape}});
    DoubleClic(*f.Liste(), "01", Ligne(f, "XY"));
  }
  EXPECT_EQ(Utilisateur("XY").Nom.Texte(), "Xavier Yole");
  Clic(*f.Liste(), "02", Ligne(f, "XY"));
  EXPECT_EQ(static_cast<uint32_t>(Utilisateur("XY").AdministrateurPotentiel), 1u);
  Clic(*f.Liste(), "04", Ligne(f, "XY"));
  EXPECT_EQ(static_cast<uint32_t>(Utilisateur("XY").MotDePasseModifiable), 1u);
  Capturer(f, "vt-liste-utilisateurs.png");
}

// The refusals, each clicked as the administrator would.
TEST_F(Administration, RefusSelonLAdministrateurEtLaLigne) {
  // ABC administers the configuration: even the supervisor keeps his mark.
  ASSERT_TRUE(ChercherUtilisateur(modification));
  TypeUtilisateur abc = *XiUtilisateurs;
  abc.AdministrateurPotentiel = 1;
  ASSERT_TRUE(ModifierUtilisateur(abc));
  ASSERT_TRUE(ChercherPremierGroupeAdministration());
  ASSERT_TRUE(AffecterUtilisateur(modification, XiGroupesUtilisateurs->Numero, NumeroProfilCourant()));
  struct Cas {
    bool adminSPR;
    const char* login;
    const char* colonne;
    bool refuse;
  };
  const Cas cas[] = {{true, "SPR", "00", true},  {true, "SPR", "02", true},  {true, "SPR", "04", true},
                     {false, "SPR", "03", true}, {false, "SAN", "02", true}, {true, "ABC", "02", true},
                     {true, "SAN", "02", false}};
  for (const Cas& c : cas) {
    TFicheListeUtilisateurs f;
    f.SetAdministrateurEstSuperviseur(c.adminSPR);
    f.resize(560, 360);
    f.show();
    const TypeUtilisateur avant = Utilisateur(c.login);
    messages.clear();
    // Entries open on a double click, the marks change on a click.
    if (c.colonne == std::string("00") || c.colonne == std::string("03")) {
      Frappe frappe({{"", Qt::Key_Escape}, {"", Qt::Key_Escape}});
      DoubleClic(*f.Liste(), c.colonne, Ligne(f, c.login));
    } else {
      Clic(*f.Liste(), c.colonne, Ligne(f, c.login));
    }
    const TypeUtilisateur apres = Utilisateur(c.login);
    EXPECT_EQ(messages.size(), c.refuse ? 1u : 0u) << c.login << " " << c.colonne << " " << c.adminSPR;
    if (c.refuse) {
      EXPECT_EQ(static_cast<uint32_t>(apres.AdministrateurPotentiel), static_cast<uint32_t>(avant.AdministrateurPotentiel));
      EXPECT_EQ(static_cast<uint32_t>(apres.MotDePasseModifiable), static_cast<uint32_t>(avant.MotDePasseModifiable));
      EXPECT_EQ(LoginCrypteVersChaine(apres.Login), c.login);
    }
  }
}

TEST_F(Administration, SuppressionEtRestauration) {
  TFicheListeUtilisateurs f;
  f.resize(560, 360);
  f.show();
  auto supprimer = [&](const char* login) {
    messages.clear();
    f.Liste()->ViderSelection();
    f.Liste()->AjouterSelection(uint32_t(Ligne(f, login)));
    f.Liste()->Liste()->SurSuppression(f.Liste()->Liste());
  };
  // Not the supervisor; an assigned user only by the supervisor; an
  // unassigned one after the question.
  supprimer("SPR");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_GT(Ligne(f, "SPR"), 0u);
  supprimer("ABC");
  EXPECT_GT(Ligne(f, "ABC"), 0u);
  reponseOui = false;
  supprimer("SAN");
  EXPECT_GT(Ligne(f, "SAN"), 0u);
  reponseOui = true;
  supprimer("SAN");
  EXPECT_EQ(Ligne(f, "SAN"), 0u);
  f.SetAdministrateurEstSuperviseur(true);
  supprimer("ABC");
  EXPECT_EQ(Ligne(f, "ABC"), 0u);

  // Answering No to the restore question leaves the users base untouched;
  // a file that cannot be read is reported and changes nothing either.
  TFicheListeUtilisateurs::TChoixFichier ancien = TFicheListeUtilisateurs::ChoixFichier();
  TFicheListeUtilisateurs::ChoixFichier() = [](const std::string&) { return std::string("/nonexistent/x.Profils"); };
  const size_t avant = f.Lignes().size();
  reponseOui = false;
  messages.clear();
  f.BoutonRecuperer(0)->click();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.Lignes().size(), avant);
  reponseOui = true;
  messages.clear();
  f.BoutonRecuperer(3)->click();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(f.Lignes().size(), avant);
  TFicheListeUtilisateurs::ChoixFichier() = ancien;
}

TEST_F(Administration, ProfilsEtDroits) {
  TFicheProfilsUtilisateurs f;
  f.SetAdministrateurEstSuperviseur(false);
  f.resize(780, 440);
  f.show();
  EXPECT_FALSE(f.Details()->isVisible());
  const uint32_t administration = Groupe(NomGroupeAdministration());
  const uint32_t consultation = Groupe(NomGroupeConsultation());
  ASSERT_TRUE(AjouterGroupeUtilisateurs("Libre"));
  const uint32_t libre = XiGroupesUtilisateurs->Numero;
  f.Actualiser();

  // An administration profile: every right ticked, nothing editable.
  f.SelectionnerProfil(administration);
  EXPECT_EQ(f.NombreCategoriesAffichees(), 8);
  for (int32_t d : {0, 33, 41, 48}) {
    ASSERT_FALSE(f.Cases(d).empty());
    EXPECT_TRUE(f.Cases(d)[0]->Checked()) << d;
    EXPECT_FALSE(f.Cases(d)[0]->isEnabled()) << d;
  }
  // A consultation profile lists six categories; the remembered category
  // stays when the new kind has it.
  f.SelectionnerCategorie(4);
  f.SelectionnerProfil(consultation);
  EXPECT_EQ(f.NombreCategoriesAffichees(), 6);
  EXPECT_EQ(f.Categorie(), 4);
  EXPECT_EQ(f.GroupeVisible()->objectName(), "GBAutorisationSalle");
  f.SelectionnerCategorie(7);
  f.SelectionnerProfil(consultation);
  EXPECT_EQ(f.Categorie(), 0u);
  // A profile used by an assignment: a non-supervisor administrator cannot change it.
  EXPECT_FALSE(f.Cases(37)[0]->isEnabled());

  // A free profile: clearing the exclusive use clears and disables the
  // placement and the distribution of rooms, and is written at once.
  f.SelectionnerProfil(libre);
  f.SelectionnerCategorie(0);
  QApplication::setActiveWindow(&f);
  TQLSkinCheckBox* exclusif = f.Cases(0)[0];
  ASSERT_TRUE(exclusif->isEnabled());
  ASSERT_TRUE(exclusif->Checked());
  QTest::mouseClick(exclusif, Qt::LeftButton, {}, QPoint(6, exclusif->height() / 2));
  EXPECT_FALSE(exclusif->Checked());
  for (int32_t d : {33, 34}) {
    EXPECT_FALSE(f.Cases(d)[0]->Checked()) << d;
    EXPECT_FALSE(f.Cases(d)[0]->isEnabled()) << d;
  }
  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(libre));
  const TypeAutorisations stockes = AutorisationsGroupeCourant();
  EXPECT_FALSE(stockes[0]);
  EXPECT_FALSE(stockes[33]);
  EXPECT_TRUE(stockes[12]);
  Capturer(f, "vt-profils-droits.png");
}

TEST_F(Administration, ProfilsCreationGenreEtSuppression) {
  TFicheProfilsUtilisateurs f;
  f.SetAdministrateurEstSuperviseur(true);
  f.resize(780, 440);
  f.show();
  // A new profile from the creation row; a duplicate name is refused.
  {
    Frappe frappe({{"Stagiaires", Qt::Key_Return}});
    Clic(*f.Liste(), "00", 0u);
  }
  const uint32_t stagiaires = Groupe("Stagiaires");
  EXPECT_EQ(static_cast<TypeGenreGroupeUtilisateurs>(XiGroupesUtilisateurs->Genre), TypeGenreGroupeUtilisateurs::GG_Modification);
  messages.clear();
  {
    Frappe frappe({{NomGroupeConsultation().c_str(), Qt::Key_Return}});
    Clic(*f.Liste(), "00", 0u);
  }
  EXPECT_EQ(messages.size(), 1u);
  // The kind column toggles modification and consultation after the question.
  auto ligne = [&](uint32_t profil) {
    const auto lignes = LignesProfils();
    return int32_t(std::find(lignes.begin(), lignes.end(), profil) - lignes.begin()) + 1;
  };
  Clic(*f.Liste(), "01", ligne(stagiaires));
  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(stagiaires));
  EXPECT_EQ(static_cast<TypeGenreGroupeUtilisateurs>(XiGroupesUtilisateurs->Genre), TypeGenreGroupeUtilisateurs::GG_Consultation);
  // The administration profile refuses a change.
  messages.clear();
  Clic(*f.Liste(), "01", ligne(Groupe(NomGroupeAdministration())));
  EXPECT_EQ(messages.size(), 1u);
  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(Groupe(NomGroupeAdministration())));
  EXPECT_EQ(static_cast<TypeGenreGroupeUtilisateurs>(XiGroupesUtilisateurs->Genre), TypeGenreGroupeUtilisateurs::GG_Administration);
  // Deleting a used profile takes its assignments with it.
  const uint32_t modif = Groupe(NomGroupeModification());
  f.Liste()->ViderSelection();
  f.Liste()->AjouterSelection(uint32_t(ligne(modif)));
  f.Liste()->Liste()->SurSuppression(f.Liste()->Liste());
  EXPECT_FALSE(ChercherGroupeUtilisateursParNumero(modif));
  EXPECT_FALSE(ChercherGroupeUtilisateur(modification, NumeroProfilCourant()));
}

// A profile gets its visibility entry when it is made (shown when the
// connected user has no profile himself) and loses it with the profile, as
// long as a base is loaded.
TEST_F(Administration, ProfilsEtLeurVisibilite) {
  CreerPreferencesVisibilite();
  bool baseChargee = true;
  InstallerBaseChargee([&] { return baseChargee; });
  TFicheProfilsUtilisateurs f;
  f.SetAdministrateurEstSuperviseur(true);
  f.resize(780, 440);
  f.show();
  auto creer = [&](const char* nom) {
    Frappe frappe({{nom, Qt::Key_Return}});
    Clic(*f.Liste(), "00", 0u);
    return Groupe(nom);
  };
  auto entree = [](uint32_t profil) {
    return ChercherGroupeUtilisateursParNumero(profil) && ChercherPreferenceCourante(PV_Groupe);
  };
  const uint32_t stagiaires = creer("Stagiaires");
  EXPECT_TRUE(entree(stagiaires));
  EXPECT_TRUE(PreferenceAffichee(PV_Groupe, stagiaires));
  DefinirUtilisateurCourant(LoginCrypteDeChaine("ABC"));
  const uint32_t remplacants = creer("Remplacants");
  EXPECT_TRUE(entree(remplacants));
  EXPECT_FALSE(PreferenceAffichee(PV_Groupe, remplacants));
  // Deleted with the profile; without a base the entry stays.
  auto supprimer = [&](uint32_t profil) {
    const auto lignes = LignesProfils();
    f.Liste()->ViderSelection();
    f.Liste()->AjouterSelection(uint32_t(std::find(lignes.begin(), lignes.end(), profil) - lignes.begin()) + 1);
    f.Liste()->Liste()->SurSuppression(f.Liste()->Liste());
    return !ChercherGroupeUtilisateursParNumero(profil);
  };
  ASSERT_TRUE(supprimer(stagiaires));
  EXPECT_FALSE(PreferenceAffichee(PV_Groupe, stagiaires));
  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(remplacants));
  baseChargee = false;
  EXPECT_FALSE(SupprimerVisibiliteProfil(PV_Groupe));
  EXPECT_TRUE(entree(remplacants));
  baseChargee = true;
  EXPECT_TRUE(SupprimerVisibiliteProfil(PV_Groupe));
  EXPECT_FALSE(entree(remplacants));
  EXPECT_FALSE(SupprimerVisibiliteProfil(PV_Groupe));
  InstallerBaseChargee({});
  DetruirePreferencesVisibilite();
}

TEST_F(Administration, AffectationParGlisserEtSelection) {
  TFicheListesAffectationUtilisateurs f;
  f.resize(420, 380);
  f.show();
  auto ligneDe = [&](uint32_t numero, bool profil) {
    for (size_t i = 0; i < f.Lignes().size(); ++i)
      if (f.Lignes()[i].Numero == numero && f.Lignes()[i].EstProfil() == profil) return int32_t(i + 1);
    return 0;
  };
  const uint32_t groupeConsultation = Groupe(NomGroupeConsultation());
  const uint32_t modif = Groupe(NomGroupeModification());
  // Dragged onto his own profile: nothing changes; onto another user's row:
  // that user's profile.
  f.Relacher(ligneDe(modification, false), ligneDe(modif, true));
  ASSERT_TRUE(ChercherGroupeUtilisateur(modification, NumeroProfilCourant()));
  EXPECT_EQ(static_cast<uint32_t>(XiGroupesUtilisateurs->Numero), modif);
  f.Relacher(ligneDe(modification, false), ligneDe(consultation, false));
  ASSERT_TRUE(ChercherGroupeUtilisateur(modification, NumeroProfilCourant()));
  EXPECT_EQ(static_cast<uint32_t>(XiGroupesUtilisateurs->Numero), groupeConsultation);
  // The same through the mouse: pressed on ABC's row, released on the modification profile.
  {
    TKvdStringList& l = *f.Liste()->Liste();
    const QPoint de = Cellule(*f.Liste(), "01", ligneDe(modification, false));
    const QPoint vers = Cellule(*f.Liste(), "01", ligneDe(modif, true));
    Souris(l, QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
    Souris(l, QEvent::MouseButtonRelease, vers, Qt::LeftButton, Qt::NoButton);
  }
  ASSERT_TRUE(ChercherGroupeUtilisateur(modification, NumeroProfilCourant()));
  EXPECT_EQ(static_cast<uint32_t>(XiGroupesUtilisateurs->Numero), modif);

  // A click on a profile row opens the users picker for that profile.
  std::vector<uint32_t> demandes;
  TFicheListesAffectationUtilisateurs::TSelection ancienne = TFicheListesAffectationUtilisateurs::SelectionnerUtilisateurs();
  TFicheListesAffectationUtilisateurs::SelectionnerUtilisateurs() = [&](QWidget*, uint32_t groupe, uint32_t config) {
    demandes.push_back(groupe);
    return AffecterUtilisateur(sansProfil, groupe, config);
  };
  Clic(*f.Liste(), "00", ligneDe(groupeConsultation, true));
  TFicheListesAffectationUtilisateurs::SelectionnerUtilisateurs() = ancienne;
  EXPECT_EQ(demandes, std::vector<uint32_t>{groupeConsultation});
  EXPECT_GT(ligneDe(sansProfil, false), ligneDe(groupeConsultation, true));
  Capturer(f, "vt-affectation.png");

  // A profile row is never deleted; a user row loses its assignment, not its user.
  EXPECT_FALSE(f.Liste()->Liste()->SurRequeteSuppression(f.Liste()->Liste(), {0, ligneDe(modif, true)}));
  f.Liste()->ViderSelection();
  f.Liste()->AjouterSelection(uint32_t(ligneDe(sansProfil, false)));
  f.Liste()->Liste()->SurSuppression(f.Liste()->Liste());
  EXPECT_EQ(ligneDe(sansProfil, false), 0u);
  EXPECT_TRUE(ChercherUtilisateur(sansProfil));
  EXPECT_FALSE(ChercherGroupeUtilisateur(sansProfil, NumeroProfilCourant()));
}

// One step per showing of the password dialog.
std::function<void(TPasswordDlgSkinee&)> Taper(std::vector<std::string> motsDePasse) {
  auto reste = std::make_shared<std::vector<std::string>>(std::move(motsDePasse));
  return [reste](TPasswordDlgSkinee& d) {
    d.ApresAffichage = [reste](TPasswordDlgSkinee& dlg) {
      if (reste->empty()) return dlg.CancelBtn()->click();
      const std::string m = reste->front();
      reste->erase(reste->begin());
      QApplication::setActiveWindow(&dlg);
      QTest::keyClicks(dlg.EditMotDePasse(), QString::fromStdString(m));
      QTest::mouseClick(dlg.OKBtn(), Qt::LeftButton);
    };
  };
}

TEST_F(Administration, FenetreDerriereLeMotDePasse) {
  DefinirMotsDePasseInitiaux("", "");
  ASSERT_TRUE(ChercherSuperviseur());
  TypeUtilisateur spr = *XiUtilisateurs;
  spr.MotDePasse = MotDePasseCrypteDeChaine("maitre");
  ASSERT_TRUE(ModifierUtilisateur(spr));

  // Nobody connected, or a user who is no administrator: no dialog at all.
  int fenetres = 0;
  TPreparationAdministration p;
  p.Fenetre = [&](TFicheAdministrationUtilisateurs& f) {
    ++fenetres;
    QTimer::singleShot(0, &f, [&f] { f.BtnFermer()->click(); });
  };
  int dialogues = 0;
  p.Dialogue = [&](TPasswordDlgSkinee& d) {
    ++dialogues;
    d.ApresAffichage = [](TPasswordDlgSkinee& dlg) { dlg.CancelBtn()->click(); };
  };
  EXPECT_FALSE(OuvrirAdministrationUtilisateurs(nullptr, p));
  OuvrirSessionUtilisateur(modification, NumeroProfilCourant());
  DefinirUtilisateurConnecte(true);
  EXPECT_FALSE(OuvrirAdministrationUtilisateurs(nullptr, p));
  EXPECT_EQ(dialogues, 0u);

  // The supervisor too types his password: cancelled, three wrong ones, then right.
  OuvrirSessionUtilisateur(spr.Numero, NumeroProfilCourant());
  DefinirUtilisateurConnecte(true);
  EXPECT_FALSE(OuvrirAdministrationUtilisateurs(nullptr, p));
  EXPECT_EQ(dialogues, 1);
  p.Dialogue = Taper({"faux", "faux", "faux"});
  EXPECT_FALSE(OuvrirAdministrationUtilisateurs(nullptr, p));
  EXPECT_EQ(fenetres, 0u);

  // The window opens on the users list, knows its supervisor, and keeps its
  // page while an entry runs.
  p.Dialogue = Taper({"MAITRE"});
  std::vector<std::string> pages;
  bool superviseur = false;
  std::vector<std::string> bulles;
  bool images = true;
  p.Fenetre = [&](TFicheAdministrationUtilisateurs& f) {
    QTimer::singleShot(0, &f, [&] {
      ++fenetres;
      pages.push_back(f.AffichageCourant() ? f.AffichageCourant()->Nom() : "");
      auto* page = dynamic_cast<TPageAdministration*>(f.Page());
      superviseur = page && page->AdministrateurEstSuperviseur();
      // The three displays' buttons, each with its picture and its hint.
      VT_ATTENDRE_VRAI(!PositionnementEnCours() && f.BoutonAffichage(PageAffectationUtilisateurs) &&
                           f.BoutonAffichage(PageAffectationUtilisateurs)->isVisible(),
                       3000);
      for (const char* code : {PageListeUtilisateurs, PageProfilsUtilisateurs, PageAffectationUtilisateurs}) {
        TQLFlatBoutonImage* b = f.BoutonAffichage(code);
        ASSERT_NE(b, nullptr) << code;
        bulles.push_back(b->toolTip().toStdString());
        // A picture of its own: not the caption's initial on a bare square.
        images = images && f.OngletUtilisateurs()->Affichages().Rechercher(code)->ImagePNG() &&
                 !f.OngletUtilisateurs()->Affichages().Rechercher(code)->ImagePNG()->Vide();
      }
      Capturer(f, "vt-administration.png");
      TQLFlatBoutonImage* profils = f.BoutonAffichage(PageProfilsUtilisateurs);
      ASSERT_NE(profils, nullptr);
      InstallerTesterSaisieEnCours([] { return true; });
      QTest::mouseClick(profils, Qt::LeftButton, {}, profils->rect().center());
      InstallerTesterSaisieEnCours({});
      pages.push_back(f.AffichageCourant()->Nom());
      QTest::mouseClick(profils, Qt::LeftButton, {}, profils->rect().center());
      pages.push_back(f.AffichageCourant()->Nom());
      EXPECT_NE(dynamic_cast<TFicheProfilsUtilisateurs*>(f.Page()), nullptr);
      Capturer(f, "vt-administration-profils.png");
      f.BtnFermer()->click();
    });
  };
  EXPECT_TRUE(OuvrirAdministrationUtilisateurs(nullptr, p));
  EXPECT_EQ(fenetres, 1);
  EXPECT_TRUE(superviseur);
  EXPECT_EQ(pages, (std::vector<std::string>{PageListeUtilisateurs, PageListeUtilisateurs, PageProfilsUtilisateurs}));
  EXPECT_EQ(bulles, (std::vector<std::string>{EslPrincipalAfficherLaListeUtilisateurs.Texte(),
                                              SupConstAfficherProfilsUtilisation.Texte(),
                                              SupConstAfficherLAffectation.Texte()}));
  EXPECT_TRUE(images);
}

}  // namespace
}  // namespace vt
