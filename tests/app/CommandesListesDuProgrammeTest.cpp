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
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/MarquesRessources.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/resources/sheets/SelectionClassesEleves.h"
#include "screens/selection/SelectionAvecCoche.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/selection/ChoixProprietaire.h"
#include "services/traitements/TraitementsVT_Civilite.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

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
  // A key typed with Ctrl on the main window.
  void Raccourci(Qt::Key touche) {
    QApplication::setActiveWindow(ecran_);
    QTest::keyClick(ecran_->windowHandle(), touche, Qt::ControlModifier);
    Attendre();
  }
  void ToutSelectionner() { Raccourci(Qt::Key_A); }
  // A double click on a point of a list's cells, as the windowing system
  // sends it: a click, then the double click.
  void DoubleCliquer(TQLSkinListe* s, QPoint p) {
    const QPoint ici = s->Liste()->viewport()->mapTo(ecran_, p);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    Attendre(300);
  }
  // A click at a point of a control of a dialog, sent to the dialog's
  // system window.
  static void CliquerDans(QWidget* dialogue, QWidget* cible, QPoint p) {
    QTest::mouseClick(dialogue->windowHandle(), Qt::LeftButton, {}, cible->mapTo(dialogue, p));
    Attendre(100);
  }
  // A tick picker's box "Uniquement les extraits" clicked.
  static void CocherExtraits(TFicheSelectionAvecCoche* f) {
    CliquerDans(f, f->CaseExtrait(), QPoint(8, f->CaseExtrait()->height() / 2));
  }
  // A tick picker's sort menu opened from "Trier par", its entry of that
  // text clicked; false when the menu or the entry is missing.
  static bool Trier(TFicheSelectionAvecCoche* f, const QString& ordre) {
    CliquerDans(f, f->LabelTri(), f->LabelTri()->rect().center());
    QMenu* menu = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(t); m && m->isVisible()) menu = m;
    if (!menu) return false;
    for (QAction* a : menu->actions())
      if (a->text().remove('&').trimmed() == ordre) {
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(a).center());
        Attendre(100);
        return true;
      }
    menu->close();
    return false;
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
      vt::essai::GarderCapture(f->grab(), f->objectName() + "_choix.png");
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
// course list every course it shows comes into the sheet (it was refused
// there before, though the menu offered it); on the letters sent, whose
// rows are not picked this way, it says why.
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
    if (const uint32_t e = XiArticleDeRang(XiEleve, r, 0)) {
      EXPECT_EQ(CiviliteEleve(e), "Pr") << "student " << e;
    }

  auto* matieres = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(matieres, nullptr);
  ASSERT_GE(matieres->NombreLignesDonnees(), 2);
  ToutSelectionner();
  EXPECT_EQ(int32_t(matieres->LireSelection().size()), matieres->NombreLignesDonnees());
  EXPECT_EQ(int32_t(InfosListe(1).Selection.size()), matieres->NombreLignesDonnees());
  EXPECT_TRUE(messages.empty()) << messages.front();

  auto* cours = Montrer<TFicheListeCours2>("PRINCIPAL.COURS.LISTE");
  ASSERT_NE(cours, nullptr);
  std::set<uint32_t> listes;
  for (uint32_t ligne = 1; const uint32_t c = TFicheListeCours2::CoursDeLaLigne(ligne); ++ligne) listes.insert(c);
  ASSERT_GE(listes.size(), 2u);
  ToutSelectionner();
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::vector<uint32_t> choisis = cours->LireSelection();
  EXPECT_EQ(std::set<uint32_t>(choisis.begin(), choisis.end()), listes);
  std::set<uint32_t> fiche;
  for (uint32_t i = 1; i <= FicheCours().Cours.Nombre; ++i) fiche.insert(IndiceA(FicheCours().Cours, i));
  EXPECT_TRUE(std::includes(fiche.begin(), fiche.end(), listes.begin(), listes.end())) << "every listed course in the sheet";

  // The letters sent, whose rows are not picked this way.
  ASSERT_NE(Montrer<IAffichageListe>("PRINCIPAL.PROFESSEURS.ARCHIVELETTRETYPE"), nullptr);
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
      vt::essai::GarderCapture(f->grab(), "proprietaire.png");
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

// The diploma picker of the student list: "Uniquement les extraits" keeps
// the extracted diploma alone; the sort menu offers the diploma family,
// which puts its sub-family's header over the diploma and "Sans rubrique"
// over the others; the diploma ticked there takes the student.
TEST_F(CommandesListesDuProgramme, DiplomesCochesDUnEtudiant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_GE(diplomes.size(), 2u);
  const uint32_t diplome = diplomes.front();
  ASSERT_TRUE(CreerFamille(TypeGenresFamilles{GF_Classes}, "Secteurs"));
  const uint32_t famille = XiArticleCourant(XiFamille);
  ASSERT_TRUE(CreerSousFamille("Tertiaire", famille));
  ASSERT_TRUE(AjouterSousFamilleAElement(XiArticleCourant(XiSousFamille), diplome, GF_Classes));
  // The diploma alone extracted, as Ctrl+X on its row of the diploma list.
  auto* classes = Montrer<TFicheListeRessource>("PRINCIPAL.CLASSES.LISTE");
  ASSERT_NE(classes, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  CliquerLigne(classes->Liste(), int32_t(RangDeLaRelation(LienDe(diplome), TypeGenreRessource::Classe)));
  ASSERT_EQ(classes->LireSelection(), std::vector<uint32_t>{LienDe(diplome)});
  Raccourci(Qt::Key_X);
  for (uint32_t d : diplomes) ASSERT_EQ(RessourceMarquee(d), d == diplome) << "diploma " << d;

  ASSERT_TRUE(CreerEleve("ALPHA", "Prénom", 36000));
  const uint32_t eleve = XiArticleCourant(XiEleve);
  auto* eleves = Montrer<TFicheListeEtudiants>("PRINCIPAL.ETUDIANTS.LISTE");
  ASSERT_NE(eleves, nullptr);
  TQLSkinListe* l = eleves->Liste();
  const int32_t x = l->PositionAffichageColonne(l->IndiceColonne("ColEleveClasse")) - 1;
  ASSERT_GE(x, 0);
  size_t tous = 0, extraits = 0;
  std::vector<std::string> rubriques;
  bool deuxiemeEnTete = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheSelectionAvecCocheEtDeploie*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(f);
    tous = f->Affichees().size();
    auto cliquer = [f](QWidget* cible, QPoint p) { CliquerDans(f, cible, p); };
    CocherExtraits(f);
    extraits = f->Affichees().size();
    for (const TLigneCocheDeploie* r : f->Affichees()) EXPECT_EQ(r->Diplome, r->Partie ? r->Diplome : diplome);
    CocherExtraits(f);
    ASSERT_TRUE(Trier(f, "Secteurs"));
    for (const TLigneCocheDeploie* r : f->Affichees())
      if (r->EstRubrique()) rubriques.push_back(r->SousFamille == 0 ? "" : r->Nom);
    const auto& lignes = f->Affichees();
    deuxiemeEnTete = lignes.size() > 2 && lignes[0]->EstRubrique() && !lignes[1]->EstRubrique();
    vt::essai::GarderCapture(f->grab(), "diplomes_coches_familles.png");
    // The diploma's row ticked in its tick column, then Valider.
    TKvdStringList* s = f->ListePartieDiplome()->Liste();
    for (size_t i = 0; i < lignes.size(); ++i)
      if (!lignes[i]->EstRubrique() && lignes[i]->Diplome == diplome && lignes[i]->Partie == 0)
        cliquer(s->viewport(), s->RectangleCellule(0, s->FixedRows() + int32_t(i)).center());
    cliquer(f->BoutonValider(), f->BoutonValider()->rect().center());
    if (f->isVisible()) f->done(2);
  }});
  CliquerLigne(l, 1);
  const QRect cellule = l->Liste()->RectangleCellule(x, l->Liste()->FixedRows());
  DoubleCliquer(l, cellule.center());
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_GT(tous, extraits);
  EXPECT_GE(extraits, 1u);
  // The family's own sub-family and the diplomas outside it.
  EXPECT_EQ(std::set<std::string>(rubriques.begin(), rubriques.end()), (std::set<std::string>{"", "Tertiaire"}));
  EXPECT_TRUE(deuxiemeEnTete);
  EXPECT_TRUE(EleveDansLaClasse(eleve, diplome));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The subjects of a teacher: "Uniquement les extraits" keeps the subject
// extracted in the subject list; the subject family's order puts the
// subject under its sub-family's header.
TEST_F(CommandesListesDuProgramme, MatieresCocheesExtraitesEtParFamille) {
  Programme programme;
  TFicheListeProfesseur* profs = Ouvrir(programme);
  ASSERT_NE(profs, nullptr);
  auto* matieres = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(matieres, nullptr);
  ASSERT_GE(matieres->NombreLignesDonnees(), 2);
  CliquerLigne(matieres->Liste(), 1);
  const std::vector<uint32_t> extraite = matieres->LireSelection();
  ASSERT_EQ(extraite.size(), 1u);
  Raccourci(Qt::Key_X);
  ASSERT_TRUE(CreerFamille(TypeGenresFamilles{GF_Matieres}, "Poles"));
  ASSERT_TRUE(CreerSousFamille("Langues", XiArticleCourant(XiFamille)));
  ASSERT_TRUE(AjouterSousFamilleAElement(XiArticleCourant(XiSousFamille), extraite.front(), GF_Matieres));

  profs = Montrer<TFicheListeProfesseur>("PRINCIPAL.PROFESSEURS.LISTE");
  ASSERT_NE(profs, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  CliquerLigne(profs->Liste(), 1);
  size_t tous = 0;
  std::vector<uint32_t> seules;
  std::vector<std::string> rubriques;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheSelectionMatieres*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(f);
    if (f->CaseExtrait()->Checked()) CocherExtraits(f);
    tous = f->Affichees().size();
    CocherExtraits(f);
    // The default subject, which no list shows, stays extracted.
    for (const TLigneMatiere& l : f->Affichees())
      if (!l.EstRubrique() && l.Matiere != NumeroMatiereParDefaut()) seules.push_back(l.Matiere);
    CocherExtraits(f);
    EXPECT_TRUE(Trier(f, "- Poles"));
    for (const TLigneMatiere& l : f->Affichees())
      if (l.EstRubrique()) rubriques.push_back(l.Cle);
      else if (l.Matiere == extraite.front() && !rubriques.empty()) {
        EXPECT_EQ(rubriques.back(), "Langues");
      }
    vt::essai::GarderCapture(f->grab(), "matieres_par_famille.png");
    CliquerDans(f, f->BoutonAnnuler(), f->BoutonAnnuler()->rect().center());
    if (f->isVisible()) f->done(2);
  }});
  Choisir(ecran_, "CmdModifierMatiere");
  Attendre(300);
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_EQ(seules, extraite);
  EXPECT_GT(tous, seules.size() + 1);
  EXPECT_NE(std::find(rubriques.begin(), rubriques.end(), "Langues"), rubriques.end());
  TFicheSelectionMatieres::TriCourant() = TriMatiereCode;
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
