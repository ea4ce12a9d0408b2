// Entries of the main menu that once left the planner without a word after
// a click on a row: the extraction of the over-occupied resources away from
// an occupation display, the family given to the subjects of the subjects'
// list (and to the cursus of theirs), and the Ressources menu's values on
// lists whose selection holds no resource they apply to, or whose elements
// the service refuses once the value is chosen.

#include <algorithm>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "data/cursus/SupCursus.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/MarquesRessources.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/rules/CommandesRessources.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SaisiesSimples.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/SelectionCoches.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::essai {
namespace {

// A menu entry by its object name, and whether its command has to speak.
struct TEntree {
  const char* nom;
  bool parle;
};

class EntreesRessourcesMuettes : public ListeProfesseurs {
 protected:
  // The display shown by its name; its list frame as T, null when it is not.
  template <class T>
  T* Montrer(const char* nom) {
    if (!ecran_->AfficherParNom(nom)) return nullptr;
    Attendre();
    return dynamic_cast<T*>(AffichageListeCourant());
  }
  // The first data row of a list clicked; the list's selection read.
  std::vector<uint32_t> CliquerPremiereLigne(TQLSkinListe* s) {
    TKvdStringList* l = s->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(l->FixedCols(), l->FixedRows()).center());
    Attendre();
    return AffichageListeCourant()->LireSelection();
  }
  static QString Entree(const TChaineRessource& texte) { return Q(texte).remove('&'); }
  // Each entry chosen by its name (enabled: the helper checks it); one that
  // speaks must say that the selection holds nothing it applies to, and
  // nothing else; a silent one says nothing. No window may open: one left
  // open fails the test.
  void FamilleDeLaLigneCliquee(const std::vector<uint32_t>& choisie, TypeGenreFamilles attendu, uint32_t sousFamille,
                               void* table);
  void ChoisirChacune(std::initializer_list<TEntree> entrees) {
    TRepondeur aucune({});
    for (const TEntree& e : entrees) {
      SCOPED_TRACE(e.nom);
      messages.clear();
      Choisir(ecran_, e.nom);
      if (e.parle) {
        VT_ATTENDRE_VRAI(!messages.empty(), 3000);
      } else {
        Attendre(300);
      }
      Attendre(100);
      ASSERT_EQ(messages.size(), e.parle ? 1u : 0u) << (messages.empty() ? std::string() : messages.front());
      if (e.parle) {
        EXPECT_EQ(messages.front(), EcrRessoSelectionSansRessourceConcernee.Texte());
      }
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
  }
};

// The values the Ressources menu gives to resources, from a list whose
// selection holds none. The maximum days keep the teachers and the site the
// rooms of the rooms' list: without any, they say so too.
const std::initializer_list<TEntree> ValeursDesRessources = {
    {"CmdAffecterCivilite", true},
    {"CmdAffecterCursus", true},
    {"CmdAffecterCalendrier", true},
    {"CmdAffecterJoursParAnMax", true},
    {"CmdAffecterJoursParSemaineMax", true},
    {"CmdAffecterDemiJoursParSemaineMax", true},
    {"CmdAffecterNbSalles", true},
    {"CmdModifierUnSiteSalle", true},
    {"CmdAffecterEffectif", true},
    {"CmdAffecterMotDePasse", true},
    {"CmdGenererMotPasse", true},
    {"CmdPrendreEnCompteEleves", true},
    {"CmdNePasPrendreEnCompteEleves", true},
};

// From the teachers' list, with a teacher's row clicked, the extraction
// says that an occupation display must be shown first and leaves the
// extraction as it was; from the teachers' occupation display it extracts
// the over-occupied teachers, without a word.
TEST_F(EntreesRessourcesMuettes, ExtractionDesSurOccupeesHorsEtSurLAffichage) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  ASSERT_EQ(CliquerPremiereLigne(liste->Liste()).size(), 1u);
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_GE(profs.size(), 2u);
  auto marques = [&profs] {
    std::set<uint32_t> m;
    for (uint32_t p : profs)
      if (RessourceMarquee(p)) m.insert(p);
    return m;
  };
  const std::set<uint32_t> avant = marques();
  ASSERT_FALSE(avant.empty());
  const int32_t lignes = liste->NombreLignesDonnees();
  messages.clear();
  Choisir(ecran_, "Occupation", Entree(EcrMenusExtraireRessourcesSurOccupees));
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front(), EcrOccupationExtractionSansAffichage.Texte());
  EXPECT_EQ(marques(), avant);
  EXPECT_EQ(liste->NombreLignesDonnees(), lignes);

  // The tab's occupation display: the extraction is its over-occupied teachers.
  auto* taux = Montrer<TFicheListeSallesTauxOccupation>("PRINCIPAL.PROFESSEURS.OCCUPATION");
  ASSERT_NE(taux, nullptr);
  VT_ATTENDRE_VRAI(taux->ListeNoms()->isVisible() && taux->NombreLignesAffichees() >= 2, 5000);
  messages.clear();
  Choisir(ecran_, "Occupation", Entree(EcrMenusExtraireRessourcesSurOccupees));
  Attendre(300);
  EXPECT_TRUE(messages.empty()) << messages.front();
  // The teachers the list showed give way to the over-occupied ones (none
  // in this base: the list is left empty, as the extraction found).
  const std::vector<uint32_t> sur = taux->Table().RessourcesSurOccupees();
  EXPECT_NE(std::set<uint32_t>(sur.begin(), sur.end()), avant);
  EXPECT_EQ(marques(), std::set<uint32_t>(sur.begin(), sur.end()));
  EXPECT_EQ(taux->Selection(), sur);
  ecran_->close();
}

// A row clicked (its element read), then "Affecter une famille...": the
// family dialog of the elements' kind opens over that element; its
// sub-family ticked and validated, the element belongs to it, the other
// elements of its table do not.
void EntreesRessourcesMuettes::FamilleDeLaLigneCliquee(const std::vector<uint32_t>& choisie, TypeGenreFamilles attendu,
                                                       uint32_t sousFamille, void* table) {
  ASSERT_EQ(choisie.size(), 1u);
  auto dans = [&](uint32_t element) {
    TCardinalDynArray sousFamilles;
    SousFamillesDeLElement(element, attendu, sousFamilles);
    return std::find(sousFamilles.begin(), sousFamilles.end(), sousFamille) != sousFamilles.end();
  };
  ASSERT_FALSE(dans(choisie.front()));
  std::vector<uint32_t> familles;
  TypeGenreFamilles genre = GF_Professeurs;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheChoixFamille*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(f);
    genre = f->Genre();
    for (const auto& famille : f->Familles()) familles.push_back(famille.Numero);
    // The first family's first sub-family ticked, then validated.
    f->CliquerCellule(1, 0);
    QTest::mouseClick(f->BtnValider(), Qt::LeftButton, {}, f->BtnValider()->rect().center());
    if (f->isVisible()) f->done(2);
  }});
  messages.clear();
  Choisir(ecran_, "Ressources", "Affecter une famille...");
  VT_ATTENDRE_VRAI(repondeur.Fini(), 5000);
  QTest::qWait(300);
  EXPECT_EQ(genre, attendu);
  EXPECT_EQ(familles.size(), 1u);
  EXPECT_TRUE(dans(choisie.front()));
  for (uint32_t rang = 1; rang <= XiNombre(table); ++rang)
    if (const uint32_t e = XiArticleDeRang(table, rang, 0); e && e != choisie.front()) {
      EXPECT_FALSE(dans(e)) << e;
    }
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// A subject's row clicked: the subjects' family dialog.
TEST_F(EntreesRessourcesMuettes, FamilleDUneMatiereCliquee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerFamille(TypeGenresFamilles{GF_Matieres}, "Poles"));
  ASSERT_TRUE(CreerSousFamille("Langues", XiArticleCourant(XiFamille)));
  const uint32_t langues = XiArticleCourant(XiSousFamille);
  auto* matieres = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(matieres, nullptr);
  ASSERT_GE(matieres->NombreLignesDonnees(), 2);
  FamilleDeLaLigneCliquee(CliquerPremiereLigne(matieres->Liste()), GF_Matieres, langues, XiMatiere);
  ecran_->close();
}

// A cursus' row clicked: the cursus' family dialog, though the tab is the
// modules' too.
TEST_F(EntreesRessourcesMuettes, FamilleDUnCursusClique) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
  for (const char* code : {"C1", "C2"}) ASSERT_TRUE(CreerCursus(code, std::string("Cursus ") + code));
  ASSERT_TRUE(CreerFamille(TypeGenresFamilles{GF_Cursus}, "Filieres"));
  ASSERT_TRUE(CreerSousFamille("Alternance", XiArticleCourant(XiFamille)));
  const uint32_t alternance = XiArticleCourant(XiSousFamille);
  // The tab appears once the window has taken the switch in.
  TFicheListeCursus* cursus = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (cursus = Montrer<TFicheListeCursus>("PRINCIPAL.MODULESCURSUS.CURSUS")); },
                              10000));
  ASSERT_EQ(cursus->NombreLignesDonnees(), 2);
  FamilleDeLaLigneCliquee(CliquerPremiereLigne(cursus->Liste()), GF_Cursus, alternance, XiCursus);
  ecran_->close();
}

// A course's row clicked, then each value of the Ressources menu: courses
// take none of them (nor a family: no family kind holds courses), and the
// planner is told so. "Modifier les matières des enseignants..." works on
// the teachers picked in their own list: none yet, it says so too; one
// picked, it opens over that teacher from the course list as well.
TEST_F(EntreesRessourcesMuettes, ValeursSurLaListeDesCours) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(InfosListe(GenreListeProfesseurs).Selection.empty());
  auto* cours = Montrer<TFicheListeCours2>("PRINCIPAL.COURS.LISTE");
  ASSERT_NE(cours, nullptr);
  ASSERT_EQ(CliquerPremiereLigne(cours->ListeCours()).size(), 1u);
  ChoisirChacune(ValeursDesRessources);
  ChoisirChacune({{"CmdAffecterFamille", true},
                  {"CmdAffecterMaxHeuresJour", true},
                  {"CmdAffecterMaxHeuresSemaine", true},
                  {"CmdModifierMatiere", true}});

  // One teacher picked in the teachers' list, then the course list again.
  auto* profs = Montrer<TFicheListeRessource>("PRINCIPAL.PROFESSEURS.LISTE");
  ASSERT_NE(profs, nullptr);
  ASSERT_EQ(CliquerPremiereLigne(profs->Liste()).size(), 1u);
  ASSERT_NE(Montrer<TFicheListeCours2>("PRINCIPAL.COURS.LISTE"), nullptr);
  QString titre;
  TRepondeur repondeur({[&](QWidget* w) {
    titre = w->windowTitle();
    EXPECT_NE(qobject_cast<TFicheSelectionMatieres*>(w), nullptr) << w->metaObject()->className();
    if (auto* d = qobject_cast<QDialog*>(w)) {
      d->reject();
    } else {
      w->close();
    }
  }});
  messages.clear();
  Choisir(ecran_, "CmdModifierMatiere");
  VT_ATTENDRE_VRAI(repondeur.Fini(), 5000);
  Attendre(300);
  EXPECT_FALSE(titre.isEmpty());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A subject's row clicked: subjects take none of the resources' values, and
// the planner is told so (their family and maximum of hours are their own).
TEST_F(EntreesRessourcesMuettes, ValeursSurLaListeDesMatieres) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto* matieres = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(matieres, nullptr);
  ASSERT_EQ(CliquerPremiereLigne(matieres->Liste()).size(), 1u);
  ChoisirChacune(ValeursDesRessources);
  ecran_->close();
}

// A teacher's row clicked: only diplomas follow their students, and the
// planner is told that the teacher is none; the base is left as it was. A
// diploma's row clicked, the command changes it without a word.
TEST_F(EntreesRessourcesMuettes, ElevesPrisEnCompteSurLesEnseignants) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(CliquerPremiereLigne(liste->Liste()).size(), 1u);
  TNetSessionDeTravail* session = BaseCourante()->SessionDeTravail();
  ASSERT_NE(session, nullptr);
  session->MarquerEnregistre();
  ChoisirChacune({{"CmdPrendreEnCompteEleves", true}, {"CmdNePasPrendreEnCompteEleves", true}});
  EXPECT_FALSE(session->EstModifie());

  auto* diplomes = Montrer<TFicheListeRessource>("PRINCIPAL.CLASSES.LISTE");
  ASSERT_NE(diplomes, nullptr);
  const std::vector<uint32_t> lien = CliquerPremiereLigne(diplomes->Liste());
  ASSERT_EQ(lien.size(), 1u);
  const TCardinalDynArray diplome = TRelationRessources::RessourcesDesRelations(TCardinalDynArray(lien.begin(), lien.end()));
  ASSERT_EQ(diplome.size(), 1u);
  const auto suit = [&diplome] {
    TypeRessourceXi r{};
    return TRessource::Lire(diplome.front(), r) && r.groupe.liensSelonEleves != 0;
  };
  ASSERT_TRUE(suit());
  ChoisirChacune({{"CmdNePasPrendreEnCompteEleves", false}});
  EXPECT_TRUE(session->EstModifie());
  EXPECT_FALSE(suit());
  ecran_->close();
}

// A resource list shown with no row picked (the diplomas', which has rows;
// the rooms', which this base leaves empty): every value says there is
// nothing to give it to; the site only on the rooms' list, its own. The
// teachers' maximum days stay silent, as they do without a teacher.
TEST_F(EntreesRessourcesMuettes, ValeursSansLignePrise) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const struct {
    const char* affichage;
    uint8_t genre;
  } listes[] = {{"PRINCIPAL.CLASSES.LISTE", GenreListeDiplomes}, {"PRINCIPAL.SALLES.LISTE", GenreListeSalles}};
  for (const auto& l : listes) {
    SCOPED_TRACE(l.affichage);
    auto* liste = Montrer<TFicheListeRessource>(l.affichage);
    ASSERT_NE(liste, nullptr);
    if (l.genre == GenreListeDiplomes) {
      ASSERT_GE(liste->NombreLignesDonnees(), 1);
    }
    ASSERT_TRUE(InfosListe(l.genre).SelectionRetenue.empty());
    ChoisirChacune({{"CmdAffecterFamille", true},
                    {"CmdAffecterCivilite", true},
                    {"CmdAffecterCursus", true},
                    {"CmdAffecterCalendrier", true},
                    {"CmdAffecterMaxHeuresJour", true},
                    {"CmdAffecterMaxHeuresSemaine", true},
                    {"CmdAffecterJoursParAnMax", true},
                    {"CmdAffecterNbSalles", true},
                    {"CmdModifierUnSiteSalle", true},
                    {"CmdAffecterEffectif", true},
                    {"CmdAffecterMotDePasse", true},
                    {"CmdGenererMotPasse", true},
                    {"CmdPrendreEnCompteEleves", true}});
  }
  ecran_->close();
}

// A row clicked, then a value its element does not take (a teacher's
// civility or password on a diploma, a diploma's cursus, calendar or
// headcount on a teacher, a diploma's cursus or calendar on a room): the
// dialog's value chosen, the service refuses the element and the planner
// is told that nothing was changed; the base is not marked changed.
// Generated passwords say it in their own words, one of one. A diploma that
// already follows its students, told to, is left as it is, without a word,
// and the base unchanged. A value the element takes changes it, without a
// word.
TEST_F(EntreesRessourcesMuettes, ValeursRefuseesParLeService) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TNetSessionDeTravail* session = BaseCourante()->SessionDeTravail();
  ASSERT_NE(session, nullptr);
  // The base has no room: one made, shown in the rooms' list.
  const uint32_t salle = CreerSalle("B12", "Salle B12", 20);
  ASSERT_NE(salle, 0u);
  ASSERT_TRUE(MarquerLienAffiche(salle, salle, true));
  // Data row r of the one-column choice, clicked then double-clicked.
  auto ligne = [](int32_t r) -> std::function<void(QWidget*)> {
    return [r](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      TKvdStringList* l = f->ListeSelection()->Liste();
      const QPoint p = l->viewport()->mapTo(f, l->RectangleCellule(0, l->FixedRows() + r).center());
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
    };
  };
  const std::function<void(QWidget*)> motDePasse = [](QWidget* w) {
    auto* f = qobject_cast<TFicheTexteSkin*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QTest::keyClicks(f->EditTexte(), "abcdefghijkl");
    QTest::keyClick(f->EditTexte(), Qt::Key_Return);
  };
  const std::function<void(QWidget*)> generer = [](QWidget* w) {
    auto* f = qobject_cast<TFicheChangerMotDePasse*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    f->RadioButtonLongueur(12)->SetChecked(true);
    QTest::mouseClick(f->ButtonValider(), Qt::LeftButton);
  };
  const std::function<void(QWidget*)> effectif = [](QWidget* w) {
    QPointer<TFicheFenetreSaisie> f = qobject_cast<TFicheFenetreSaisie*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(f);
    f->PanelApport()->setFocus();
    f->PanelApport()->selectAll();
    QTest::keyClicks(f->PanelApport(), "30");
    // Typed, then Valider clicked without Enter: the typed value is validated.
    QTest::mouseClick(f->BtnValider(), Qt::LeftButton);
    if (f && f->isVisible()) f->done(2);
  };
  const std::string rien = EcrRessoAucunElementModifie.Texte();
  const struct {
    const char* affichage;
    const char* entree;
    std::function<void(QWidget*)> reponse;  // null: the command opens nothing
    std::string message;                    // empty: it says nothing
    bool modifie;                           // the base marked changed
  } cas[] = {
      {"PRINCIPAL.CLASSES.LISTE", "CmdAffecterCivilite", ligne(0), rien, false},
      {"PRINCIPAL.CLASSES.LISTE", "CmdAffecterMotDePasse", motDePasse, rien, false},
      {"PRINCIPAL.CLASSES.LISTE", "CmdGenererMotPasse", generer, TexteEchecGeneration(1, 0), false},
      {"PRINCIPAL.CLASSES.LISTE", "CmdPrendreEnCompteEleves", nullptr, {}, false},
      {"PRINCIPAL.CLASSES.LISTE", "CmdAffecterEffectif", effectif, {}, true},
      {"PRINCIPAL.PROFESSEURS.LISTE", "CmdAffecterCursus", ligne(0), rien, false},
      {"PRINCIPAL.PROFESSEURS.LISTE", "CmdAffecterCalendrier", ligne(0), rien, false},
      {"PRINCIPAL.PROFESSEURS.LISTE", "CmdAffecterEffectif", effectif, rien, false},
      {"PRINCIPAL.SALLES.LISTE", "CmdAffecterCursus", ligne(0), rien, false},
      {"PRINCIPAL.SALLES.LISTE", "CmdAffecterCalendrier", ligne(0), rien, false},
      {"PRINCIPAL.SALLES.LISTE", "CmdAffecterEffectif", effectif, {}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.affichage) + " " + c.entree);
    auto* liste = Montrer<TFicheListeRessource>(c.affichage);
    ASSERT_NE(liste, nullptr);
    const std::vector<uint32_t> lien = CliquerPremiereLigne(liste->Liste());
    ASSERT_EQ(lien.size(), 1u);
    if (std::string(c.entree) == "CmdPrendreEnCompteEleves") {
      TypeRessourceXi r{};
      const TCardinalDynArray d = TRelationRessources::RessourcesDesRelations(TCardinalDynArray(lien.begin(), lien.end()));
      ASSERT_EQ(d.size(), 1u);
      ASSERT_TRUE(TRessource::Lire(d.front(), r) && r.groupe.liensSelonEleves != 0);
    }
    session->MarquerEnregistre();
    messages.clear();
    TRepondeur repondeur(c.reponse ? std::deque<std::function<void(QWidget*)>>{c.reponse}
                                   : std::deque<std::function<void(QWidget*)>>{});
    Choisir(ecran_, c.entree);
    if (c.message.empty()) {
      Attendre(300);
    } else {
      VT_ATTENDRE_VRAI(!messages.empty(), 5000);
    }
    Attendre(100);
    EXPECT_TRUE(repondeur.Fini());
    ASSERT_EQ(messages.size(), c.message.empty() ? 0u : 1u) << (messages.empty() ? std::string() : messages.front());
    if (!c.message.empty()) {
      EXPECT_EQ(messages.front(), c.message);
    }
    EXPECT_EQ(session->EstModifie(), c.modifie);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(salle, r));
  EXPECT_EQ(uint32_t(r.effectifSaisi), 30u);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
