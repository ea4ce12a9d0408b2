// The main menu's commands on the rows picked in the program's lists, as a
// planner gives them: rows clicked with the mouse at their place in the main
// window, the menu opened from the menu bar, the dialog that opens answered
// with the mouse; what the base holds afterwards.

#include <algorithm>
#include <set>

#include <QWindow>

#include "data/civilites/SupCivilite.h"
#include "data/eleves/SupEleve.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/selection/ChoixProprietaire.h"
#include "services/traitements/TraitementsVT_Civilite.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class CommandesListesDuProgramme : public ListeProfesseurs {
 protected:
  // A click on data row r (from 1) of a list, sent to the main window's
  // system window where the row stands.
  void CliquerLigne(TQLSkinListe* s, int32_t r, Qt::KeyboardModifiers mods = {}) {
    TKvdStringList* l = s->Liste();
    const QRect c = l->RectangleCellule(l->ColonneGauche(), l->FixedRows() + r - 1);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, mods, l->viewport()->mapTo(ecran_, c.center()));
    Attendre(100);
  }
  // Ctrl+A typed on the main window.
  void ToutSelectionner() {
    QApplication::setActiveWindow(ecran_);
    QTest::keyClick(ecran_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    Attendre();
  }
  // A double click on a point of a list's cells, as the windowing system
  // sends it: a click, then the double click.
  void DoubleCliquer(TQLSkinListe* s, QPoint p) {
    const QPoint ici = s->Liste()->viewport()->mapTo(ecran_, p);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    Attendre(300);
  }
  // The display shown by its name; its list frame as T.
  template <class T>
  T* Montrer(const char* nom) {
    if (!ecran_->AfficherParNom(nom)) return nullptr;
    Attendre();
    return dynamic_cast<T*>(AffichageListeCourant());
  }
  // The position of a civility in the name order, which is the civility
  // list's order, the one without a name first; 0 when none has that name.
  static uint32_t RangCivilite(const std::string& nom) {
    for (uint32_t rang = 1; rang <= XiNombre(XiCivilite); ++rang) {
      std::string n;
      NomCivilite(XiArticleDeRang(XiCivilite, rang, IndexCiviliteNom), n);
      if (n == nom) return rang;
    }
    return 0;
  }
  // The answer to the one-column selection list: data row r (from 0) clicked
  // then double-clicked in the dialog's own window.
  static std::function<void(QWidget*)> ChoisirLigne(int32_t r, bool& ouverte) {
    return [r, &ouverte](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      ouverte = true;
      const char* dossier = std::getenv("VT_CAPTURES");
      f->grab().save(QString(dossier && *dossier ? dossier : "/tmp") + "/" + f->objectName() + "_choix.png");
      TKvdStringList* s = f->ListeSelection()->Liste();
      const QPoint p = s->viewport()->mapTo(f, s->RectangleCellule(0, s->FixedRows() + r).center());
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
    };
  }
};

// Two students picked on the student list get the civility chosen in the
// list "Affecter une civilité..." opens; the third keeps none.
TEST_F(CommandesListesDuProgramme, CiviliteDesEtudiantsSelectionnes) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerCivilite("Pr"));
  for (const char* nom : {"ALPHA", "BRAVO", "CHARLIE"}) ASSERT_TRUE(CreerEleve(nom, "Prénom", 36000));
  auto* liste = Montrer<TFicheListeEtudiants>("PRINCIPAL.ETUDIANTS.LISTE");
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->NombreLignesDonnees(), 3);
  CliquerLigne(liste->Liste(), 1);
  CliquerLigne(liste->Liste(), 2, Qt::ControlModifier);
  const std::vector<uint32_t> choisis = liste->LireSelection();
  ASSERT_EQ(choisis.size(), 2u);
  std::vector<uint32_t> autres;
  for (uint32_t rang = 1; rang <= XiNombre(XiEleve); ++rang)
    if (const uint32_t e = XiArticleDeRang(XiEleve, rang, 0);
        e && std::find(choisis.begin(), choisis.end(), e) == choisis.end())
      autres.push_back(e);
  const uint32_t rangPr = RangCivilite("Pr");
  ASSERT_NE(rangPr, 0u);
  bool ouverte = false;
  TRepondeur repondeur({ChoisirLigne(int32_t(rangPr) - 1, ouverte)});
  Choisir(ecran_, "CmdAffecterCivilite");
  Attendre(300);
  EXPECT_TRUE(ouverte) << "no civility list";
  EXPECT_TRUE(repondeur.Fini());
  for (uint32_t e : choisis) EXPECT_EQ(CiviliteEleve(e), "Pr") << "student " << e;
  ASSERT_FALSE(autres.empty());
  for (uint32_t e : autres) EXPECT_NE(CiviliteEleve(e), "Pr") << "student " << e;
  Capturer("civilite_etudiants.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// Ctrl+A on the student list picks every student, and the civility then
// goes to them all; on the subject list it picks every subject; on the
// course list, whose rows are not picked this way, it says why.
TEST_F(CommandesListesDuProgramme, ToutSelectionnerParCtrlA) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerCivilite("Pr"));
  for (const char* nom : {"ALPHA", "BRAVO", "CHARLIE"}) ASSERT_TRUE(CreerEleve(nom, "Prénom", 36000));
  auto* eleves = Montrer<TFicheListeEtudiants>("PRINCIPAL.ETUDIANTS.LISTE");
  ASSERT_NE(eleves, nullptr);
  CliquerLigne(eleves->Liste(), 2);
  ASSERT_EQ(eleves->LireSelection().size(), 1u);
  ToutSelectionner();
  EXPECT_EQ(eleves->LireSelection().size(), 3u);
  EXPECT_EQ(InfosListe(5).SelectionRetenue.size(), 3u);
  Capturer("tout_selectionner_etudiants.png");
  const uint32_t rang = RangCivilite("Pr");
  ASSERT_NE(rang, 0u);
  bool ouverte = false;
  {
    TRepondeur repondeur({ChoisirLigne(int32_t(rang) - 1, ouverte)});
    Choisir(ecran_, "CmdAffecterCivilite");
    Attendre(300);
    EXPECT_TRUE(repondeur.Fini());
  }
  for (uint32_t r = 1; r <= XiNombre(XiEleve); ++r)
    if (const uint32_t e = XiArticleDeRang(XiEleve, r, 0)) EXPECT_EQ(CiviliteEleve(e), "Pr") << "student " << e;

  auto* matieres = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(matieres, nullptr);
  ASSERT_GE(matieres->NombreLignesDonnees(), 2);
  ToutSelectionner();
  EXPECT_EQ(int32_t(matieres->LireSelection().size()), matieres->NombreLignesDonnees());
  EXPECT_EQ(int32_t(InfosListe(1).Selection.size()), matieres->NombreLignesDonnees());
  EXPECT_TRUE(messages.empty()) << messages.front();

  ASSERT_NE(Montrer<IAffichageListe>("PRINCIPAL.COURS.LISTE"), nullptr);
  ToutSelectionner();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ne se sélectionnent pas toutes"), std::string::npos) << messages[0];
  ecran_->close();
}

// "Modifier le proprio..." on every subject picked: the owner chosen in the
// dialog's list, by the keyboard, becomes theirs; with nothing picked the
// command says what to do first.
TEST_F(CommandesListesDuProgramme, ProprietaireDesMatieresSelectionnees) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // A user of the modification group, allowed on the base.
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeModification()));
  const uint32_t groupe = XiGroupesUtilisateurs->Numero;
  ASSERT_TRUE(AjouterUtilisateur("DUPONT"));
  ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, groupe, NumeroProfilCourant()));
  auto* matieres = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(matieres, nullptr);
  matieres->SelectionnerLignes({});
  matieres->Actualiser(true);
  Attendre();
  Choisir(ecran_, "CmdModifierProprio");
  Attendre(300);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Sélectionnez d'abord"), std::string::npos) << messages[0];
  messages.clear();

  CliquerLigne(matieres->Liste(), 1);
  CliquerLigne(matieres->Liste(), 2, Qt::ControlModifier);
  const std::vector<uint32_t> choisies = matieres->LireSelection();
  ASSERT_EQ(choisies.size(), 2u);
  QString login;
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheProprio*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      QApplication::setActiveWindow(f);
      TQLbsSkinComboBox* combo = f->ComboBoxProprietaire();
      ASSERT_TRUE(combo->isEnabled());
      const int32_t cible = combo->findText("DUPONT");
      ASSERT_GE(cible, 0);
      combo->setFocus();
      // Up or down the list to the new owner, as the arrows move it.
      while (combo->currentIndex() != cible)
        QTest::keyClick(f->windowHandle(), combo->currentIndex() < cible ? Qt::Key_Down : Qt::Key_Up);
      login = combo->currentText();
      f->grab().save(QString(std::getenv("VT_CAPTURES") ? std::getenv("VT_CAPTURES") : "/tmp") + "/proprietaire.png");
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                        f->BtnValider()->mapTo(f, f->BtnValider()->rect().center()));
    }});
    Choisir(ecran_, "CmdModifierProprio");
    Attendre(300);
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_EQ(login, "DUPONT");
  for (uint32_t m : choisies) {
    TypeMatiereXi x{};
    ASSERT_TRUE(TMatiere::Lire(m, x));
    EXPECT_EQ(x.Proprietaire.EnChaine(), "DUPONT") << "subject " << m;
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The SMS cell of a teacher and of a student switches the flag in the base.
TEST_F(CommandesListesDuProgramme, ReceptionSMSDesListes) {
  Programme programme;
  TFicheListeProfesseur* profs = Ouvrir(programme);
  ASSERT_NE(profs, nullptr);
  TCardinalDynArray enseignants;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, enseignants);
  ASSERT_FALSE(enseignants.empty());
  const uint32_t prof = enseignants.front();
  auto avecSMS = [](uint32_t n) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    return r.avecReceptionSMS != 0;
  };
  const bool avant = avecSMS(prof);
  TQLSkinListe* l = profs->Liste();
  l->SetColonneVisible("ColProfSMS", true);
  Attendre();
  // The list scrolled to the column, as its horizontal bar does.
  l->Liste()->SetColonneGauche(std::max(0, l->PositionAffichageColonne(l->IndiceColonne("ColProfSMS")) - 2));
  Attendre(100);
  const QRect cellule = CelluleDe(profs, "ColProfSMS", prof);
  ASSERT_FALSE(cellule.isEmpty());
  DoubleCliquer(l, cellule.center());
  EXPECT_NE(avecSMS(prof), avant);
  Capturer("sms_enseignant.png");

  ASSERT_TRUE(CreerEleve("ALPHA", "Prénom", 36000));
  auto* eleves = Montrer<TFicheListeEtudiants>("PRINCIPAL.ETUDIANTS.LISTE");
  ASSERT_NE(eleves, nullptr);
  TQLSkinListe* le = eleves->Liste();
  le->SetColonneVisible("ColEleveSMS", true);
  Attendre();
  const int32_t indice = le->IndiceColonne("ColEleveSMS");
  ASSERT_GE(indice, 0);
  const uint32_t eleve = XiArticleDeRang(XiEleve, 1, 0);
  ASSERT_TRUE(XiLire(XiEleve, eleve));
  const bool avantEleve = AvecReceptionSMSEleveCourant();
  const int32_t x = le->PositionAffichageColonne(indice) - 1;
  le->Liste()->SetColonneGauche(std::max(0, x - 1));
  Attendre(100);
  DoubleCliquer(le, le->Liste()->RectangleCellule(x, le->Liste()->FixedRows()).center());
  ASSERT_TRUE(XiLire(XiEleve, eleve));
  EXPECT_NE(AvecReceptionSMSEleveCourant(), avantEleve);
  Capturer("sms_etudiant.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
