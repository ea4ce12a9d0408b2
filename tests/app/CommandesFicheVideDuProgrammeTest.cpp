// Cours menu commands that once left the planner without a word after a
// click on a row of a list whose rows bring no course into the course
// sheet: every entry that changes the sheet's courses (their type, subject,
// weightings, head-count, site, memo, duration, grouping, placement
// properties, pause rule, export status, state, deletion) and the sessions'
// detail now say that there is no course to change, as the period's entry
// does, before any picker asks for a value or any question is asked; the
// courses' and the rooms' protection say where their items are picked, and
// the rooms' opens over a room clicked in
// the rooms' list (whose rows are display links, once read as rooms). With
// a course in the sheet the commands act, or open their picker, as before,
// without a word.

#include <QDialog>
#include <tuple>

#include "app/Lancement.h"
#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "screens/courses/actions/FicheGroupementCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SaisiesSimples.h"
#include "solver/screens/EcranPlacement.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class CommandesFicheVide : public ListeProfesseurs {
 protected:
  void SetUp() override {
    ListeProfesseurs::SetUp();
    // Any window other than a message box is noted by its class and closed:
    // a command that opens one instead of refusing is seen, never waited on.
    fermeur_.setInterval(20);
    QObject::connect(&fermeur_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || qobject_cast<TQLBoiteMessageSkinnee*>(w) || !w->isVisible()) return;
      fenetres.push_back(w->metaObject()->className());
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      else w->close();
    });
  }
  // The session opened; the closer runs from then on, as the application's
  // timers do.
  bool Demarrer(Programme& programme) {
    if (!Ouvrir(programme)) return false;
    fermeur_.start();
    return true;
  }
  void TearDown() override {
    fermeur_.stop();
    ListeProfesseurs::TearDown();
  }
  // A display shown and its first data row clicked; its selection read.
  std::vector<uint32_t> CliquerPremiereLigne(const char* affichage) {
    EXPECT_TRUE(ecran_->AfficherParNom(affichage)) << affichage;
    Attendre();
    EXPECT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
    IAffichageListe* liste = AffichageListeCourant();
    auto* ressources = dynamic_cast<TFicheListeRessource*>(liste);
    if (!ressources) {
      ADD_FAILURE() << "no resource list on " << affichage;
      return {};
    }
    ressources->Liste()->CliquerLignes({1});
    Attendre();
    return liste->LireSelection();
  }
  // The entry picked in the Cours menu, or in one of its sub-menus; what it
  // said and opened, once things have settled.
  void Lancer(const QString& sous, const QString& entree) {
    messages.clear();
    fenetres.clear();
    if (sous.isEmpty()) Choisir(ecran_, "Cours", entree);
    else ChoisirDans(ecran_, "Cours", sous, entree);
    Attendre(400);
  }
  static uint32_t PremierCoursDeLaFiche() {
    TCardinalDynArray cours;
    IndicesVersTableau(FicheCours().Cours, cours);
    return cours.empty() ? 0 : cours.front();
  }
  static uint8_t RespecterPauses(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c)) << cours;
    return c.respecterPauses;
  }
  std::vector<std::string> fenetres;
  QTimer fermeur_;
};

const QString SousMenuFiche = "Modifier les cours de la fiche";

// The entries that open a picker or a dialog over the sheet's courses, and
// the window each opens with a course in the sheet.
struct EntreeAvecFenetre {
  const char* entree;
  const QMetaObject* fenetre;
};
const EntreeAvecFenetre EntreesAvecChoix[] = {
    {"Type de cours...", &TFicheSelection::staticMetaObject},
    {"Matière...", &TFicheSelection::staticMetaObject},
    {"Pondération...", &TFicheSelection::staticMetaObject},
    {"Pondération T2...", &TFicheSelection::staticMetaObject},
    {"Effectif...", &TFicheSaisieEffectifCours::staticMetaObject},
    {"Site...", &TFicheSelection::staticMetaObject},
    {"Mémo...", &TFicheMemo::staticMetaObject},
    {"Durée...", &TFicheSelection::staticMetaObject},
    {"Regroupement...", &TFicheSaisieGroupementCours::staticMetaObject},
    {"Propriétés de placement...", &TFichePlacement::staticMetaObject}};

// A row of the teachers', diplomas' and subjects' lists clicked: the course
// sheet holds no course, and each command that would act on it says so
// before asking anything, opening nothing; the courses' protection says
// where the courses are picked.
TEST_F(CommandesFicheVide, SansCoursDansLaFicheChaqueCommandeDitPourquoi) {
  Programme programme;
  ASSERT_TRUE(Demarrer(programme));
  const std::string aucun = SupAffDomaineAucunCoursAModifier.Texte();
  std::vector<std::tuple<QString, QString, std::string>> entrees;
  for (const auto& e : EntreesAvecChoix) entrees.emplace_back(SousMenuFiche, e.entree, aucun);
  for (const char* entree : {"Respecter les pauses", "Ne pas respecter les pauses",
                             "Statut d'exportation vers Verdane..."})
    entrees.emplace_back(SousMenuFiche, entree, aucun);
  entrees.emplace_back(QString(), "Détail des séances...", aucun);
  entrees.emplace_back(QString(), Q(EcrMenusProtectionCours).remove('&'), EcrProteAucunCoursSelectionne.Texte());
  for (const char* affichage : {"PRINCIPAL.PROFESSEURS.LISTE", "PRINCIPAL.CLASSES.LISTE", "PRINCIPAL.MATIERES.LISTE"}) {
    for (const auto& [sous, entree, message] : entrees) {
      SCOPED_TRACE(std::string(affichage) + " > " + entree.toStdString());
      ASSERT_EQ(CliquerPremiereLigne(affichage).size(), 1u);
      ASSERT_EQ(FicheCours().Cours.Nombre, 0u);
      Lancer(sous, entree);
      EXPECT_EQ(messages, std::vector<std::string>{message});
      EXPECT_TRUE(fenetres.empty()) << fenetres.front();
    }
  }
  ecran_->close();
}

// A teacher's row clicked leaves the course sheet empty: each change of
// state and the deletion of the selected courses or of their sessions says
// that there is no course to change, before any question or dialog, and
// changes no course.
// Before, the planner was asked about "the selected course" (or shown the
// change-of-state dialog), and once they answered Oui nothing followed,
// without a word.
TEST_F(CommandesFicheVide, SansCoursChaqueChangementDEtatDitPourquoi) {
  Programme programme;
  ASSERT_TRUE(Demarrer(programme));
  ASSERT_EQ(CliquerPremiereLigne("PRINCIPAL.PROFESSEURS.LISTE").size(), 1u);
  ASSERT_EQ(FicheCours().Cours.Nombre, 0u);
  const auto etats = [] {
    std::vector<int> r;
    for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) {
      TypeCoursXi c{};
      EXPECT_TRUE(TCours::Lire(XiArticleDeRang(XiCours, rang, 0), c)) << rang;
      r.push_back(int(Etat(c)));
    }
    return r;
  };
  const std::vector<int> avant = etats();
  const std::string aucun = SupAffDomaineAucunCoursAModifier.Texte();
  for (const TChaineRessource* entree :
       {&EcrMenusModifierEtatCours, &EcrMenusDepositionnerSelection, &EcrMenusVerrouillerSelection,
        &EcrMenusDeverrouillerSelection, &EcrMenusRendreNonPlacable, &EcrMenusRendrePlacable,
        &EcrMenusSupprimerCours, &EcrMenusSupprimerSeances}) {
    const QString texte = Q(*entree).remove('&');
    SCOPED_TRACE(texte.toStdString());
    Lancer(QString(), texte);
    EXPECT_EQ(messages, std::vector<std::string>{aucun});
    EXPECT_TRUE(fenetres.empty()) << fenetres.front();
    EXPECT_EQ(etats(), avant);
  }
  ecran_->close();
}

// A course of the course list clicked: the pause rule is set and cleared on
// it without a word, and its sessions' detail opens.
TEST_F(CommandesFicheVide, AvecUnCoursDansLaFicheLesCommandesAgissent) {
  Programme programme;
  ASSERT_TRUE(Demarrer(programme));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  ASSERT_NE(TFicheListeCours2::Instance(), nullptr);
  TKvdStringList* lignes = TFicheListeCours2::Instance()->ListeCours()->Liste();
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, lignes->RectangleCellule(1, lignes->FixedRows()).center());
  Attendre();
  const uint32_t cours = PremierCoursDeLaFiche();
  ASSERT_NE(cours, 0u);
  for (const auto& [entree, voulu] : {std::pair{"Ne pas respecter les pauses", 0}, {"Respecter les pauses", 1}}) {
    SCOPED_TRACE(entree);
    Lancer(SousMenuFiche, entree);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(RespecterPauses(cours), voulu);
  }
  Lancer(QString(), "Détail des séances...");
  EXPECT_TRUE(messages.empty()) << messages.front();
  VT_ATTENDRE_VRAI(!fenetres.empty(), 5000);
  EXPECT_EQ(fenetres, std::vector<std::string>{TFicheDetailPlaceCours::staticMetaObject.className()});
  // Each picker still opens over the sheet's course (and is closed unused).
  for (const auto& [entree, fenetre] : EntreesAvecChoix) {
    SCOPED_TRACE(entree);
    Lancer(SousMenuFiche, entree);
    VT_ATTENDRE_VRAI(!fenetres.empty(), 5000);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(fenetres, std::vector<std::string>{fenetre->className()});
  }
  Lancer(QString(), Q(EcrMenusProtectionCours).remove('&'));
  EXPECT_TRUE(messages.empty()) << messages.front();
  VT_ATTENDRE_VRAI(!fenetres.empty(), 5000);
  EXPECT_EQ(fenetres, std::vector<std::string>{TFicheProtection::staticMetaObject.className()});
  ecran_->close();
}

// "Protection des salles..." away from the rooms' list says where the rooms
// are picked and opens nothing; a room clicked on the rooms' list opens the
// protection dialog over it, without a word.
TEST_F(CommandesFicheVide, ProtectionDesSallesSansSalleChoisieDitOuLesChoisir) {
  Programme programme;
  ASSERT_TRUE(Demarrer(programme));
  const QString entree = Q(EcrMenusProtectionSalles).remove('&');
  ASSERT_EQ(CliquerPremiereLigne("PRINCIPAL.PROFESSEURS.LISTE").size(), 1u);
  Lancer(QString(), entree);
  EXPECT_EQ(messages, std::vector<std::string>{EcrProteAucuneSalleSelectionnee.Texte()});
  EXPECT_TRUE(fenetres.empty()) << fenetres.front();

  // The base has no room: one made, shown in the rooms' list.
  const uint32_t salle = CreerSalle("B12", "Salle B12", 30);
  ASSERT_NE(salle, 0u);
  ASSERT_TRUE(MarquerLienAffiche(salle, salle, true));
  ASSERT_EQ(CliquerPremiereLigne("PRINCIPAL.SALLES.LISTE").size(), 1u);
  Lancer(QString(), entree);
  EXPECT_TRUE(messages.empty()) << messages.front();
  VT_ATTENDRE_VRAI(!fenetres.empty(), 5000);
  EXPECT_EQ(fenetres, std::vector<std::string>{TFicheProtection::staticMetaObject.className()});
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
