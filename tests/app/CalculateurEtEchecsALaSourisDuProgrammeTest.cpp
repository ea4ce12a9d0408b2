// The calculator and the failures' search of a planner's year, through the
// main window: a course the calculator splits, figures kept across a save
// and a new start; failed courses and why; a search that must end; what a
// launch may move.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/placement/Placement.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "solver/screens/EcransCalcul.h"
#include "ui/toolkit/skin/SkinCtrls.h"
#include "tests/Captures.h"
#include "tests/app/SessionEssai.h"

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;
using essai::Programme;

class CalculateurEtEchecs : public essai::SessionSurDisque {
 protected:
  TListeProxiesServicesInvocables* Proxies() { return NetBaseApplication(0)->ListeProxiesServices(); }
  uint32_t Professeur(const char* code) {
    uint32_t n = 0;
    EXPECT_FALSE(ServiceProfesseurDeListe(Proxies())->Creer(code, code, "Anne", n));
    return n;
  }
  uint32_t Matiere() {
    if (matiere_ == 0) {
      EXPECT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("MATH", "Mathématiques", matiere_));
    }
    return matiere_;
  }
  uint32_t Cours(uint32_t ressource, const D& semaines, uint32_t duree) {
    TCardinalDynArray liste{ressource};
    std::vector<D> domaines{semaines};
    uint32_t cours = 0;
    EXPECT_FALSE(ServiceCoursDeListe(Proxies())->Creer(Matiere(), duree, liste, domaines, true, semaines, semaines,
                                                      NombreSemainesDomaine(semaines), false, false, cours));
    return cours;
  }
  template <class F>
  void Modifier(uint32_t cours, F&& f) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(cours, x));
    f(x);
    ASSERT_FALSE(NetBaseApplication(0)->TableParNom("COURS")->ModifierArticle(cours, &x));
  }
  // The course unavailable from `debut` to `fin` on those weeks.
  static void Indisponible(uint32_t cours, uint32_t debut, uint32_t fin, const D& semaines) {
    TypeDisponibiliteXi d{};
    d.Article = cours;
    d.Genre = GRDisponibilite;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines.Semaines();
    uint32_t numero = 0;
    EXPECT_FALSE(NetBaseApplication(0)->TableParNom("DISPONIBILITECOURS")->CreerArticle(&d, numero));
  }
  // The course may start nowhere on those weeks but at `libre`.
  static void SeulementA(uint32_t cours, uint32_t libre, const D& semaines) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(cours, x));
    const uint32_t n = NombrePlaces();
    if (libre > 0) Indisponible(cours, 0, libre - 1, semaines);
    if (libre + x.duree < n) Indisponible(cours, libre + x.duree, n - 1, semaines);
  }
  // The calculator's window, from the course menu.
  TFicheCalcul* OuvrirCalcul(Programme& programme, TEcranPrincipal* ecran) {
    TFicheCalcul* calcul = programme.application.FicheCalcul();
    Choisir(ecran, "CmdCalculateur");
    if (!QTest::qWaitFor([calcul] { return calcul->isVisible(); }, 5000)) return nullptr;
    // A skinned button takes a click only in the active window.
    QApplication::setActiveWindow(calcul);
    return calcul;
  }
  // The failures' search's window, from the course menu.
  TFicheSolutioneur* OuvrirRecherche(Programme& programme, TEcranPrincipal* ecran) {
    TFicheSolutioneur* recherche = programme.application.FicheSolutioneur();
    Choisir(ecran, "CmdRechercheSolutionEchecs");
    if (!QTest::qWaitFor([recherche] { return recherche->isVisible(); }, 5000)) return nullptr;
    QApplication::setActiveWindow(recherche);
    return recherche;
  }
  // The course may start nowhere, on any week.
  static void NullePart(uint32_t cours) { Indisponible(cours, 0, NombrePlaces() - 1, D::Plage(1, 52)); }
  // What the course list's state cell shows of the course.
  static TypeCelluleCours CelluleEtat(uint32_t cours) {
    TypeCoursXi x{};
    EXPECT_TRUE(TCours::Lire(cours, x));
    TypeContexteCelluleCours contexte;
    contexte.cours = cours;
    return ContenuCelluleCours(CC_Etat, x, contexte);
  }
  static std::vector<std::string> Figures(TFicheCalcul* calcul) {
    std::vector<std::string> f;
    for (int etat = 0; etat < 4; ++etat)
      for (bool extraits : {true, false}) f.push_back(calcul->Figure(etat, extraits)->text().toStdString());
    return f;
  }

  uint32_t matiere_ = 0;
};

// A 1h30 course that may be split, free at one place on weeks 1-20 and at
// another on weeks 21-44: the calculator splits it. Saved, the program
// quit and started again on the base, the calculator shows the same figures.
TEST_F(CalculateurEtEchecs, LesHeuresPlaceesSontLesMemesApresEnregistrementEtRedemarrage) {
  std::optional<Programme> programme(std::in_place);
  TEcranPrincipal* ecran = OuvrirSession(*programme);
  ASSERT_NE(ecran, nullptr);
  const D annee = D::Plage(1, 44);
  ParametresUtilisateur().DefinirSemainesSelectionnees(annee);
  ParametresUtilisateur().DefinirPlacementAutoAvecResoluteur(true);
  const uint32_t p = Professeur("LEF");
  const uint32_t c = Cours(p, annee, 3 * PlacesParHeure() / 2);
  Modifier(c, [](TypeCoursXi& x) { x.fractionnement = uint8_t(TypeFractionnement::SansSuperposition); });
  SeulementA(c, 2, D::Plage(1, 20));
  SeulementA(c, 2 + PlacesParJour(), D::Plage(21, 44));
  Cours(p, annee, 2 * PlacesParHeure());

  TFicheCalcul* calcul = OuvrirCalcul(*programme, ecran);
  ASSERT_NE(calcul, nullptr);
  QTest::mouseClick(calcul->BoutonLancerCalcul(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([calcul] { return !calcul->EnCours(); }, 60000));
  QApplication::processEvents();
  const std::vector<std::string> avant = Figures(calcul);
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(c, x));
  EXPECT_EQ(avant[2 * int(TypeEtatCours::Pose) + 1], LibelleHeure(2 * 44 * (x.duree + 2 * PlacesParHeure())));
  uint32_t fils = 0;
  for (uint32_t n : PortPlacement().TousLesCours()) {
    TypeCoursXi y{};
    if (PortPlacement().Lire(n, y) && Parente(y) == TypeParenteCours::CoursFils) ++fils;
  }
  ASSERT_GE(fils, 2u) << "the course is split";
  QTest::mouseClick(calcul->BoutonAnnuler(), Qt::LeftButton);
  ASSERT_TRUE(TGestionnaireFichier::EnregistrerBase());
  ecran->close();

  programme.reset();
  TerminerSession();
  programme.emplace();
  ecran = OuvrirSession(*programme);
  ASSERT_NE(ecran, nullptr);
  ParametresUtilisateur().DefinirSemainesSelectionnees(annee);
  calcul = OuvrirCalcul(*programme, ecran);
  ASSERT_NE(calcul, nullptr);
  vt::essai::GarderCapture(calcul->grab(), "vt-calcul-apres-redemarrage.png");
  EXPECT_EQ(Figures(calcul), avant);
  // The mark the prints and the exports read says the same.
  for (uint32_t n : PortPlacement().TousLesCours()) {
    TypeCoursXi y{};
    ASSERT_TRUE(PortPlacement().Lire(n, y));
    if (Parente(y) == TypeParenteCours::CoursFils) {
      EXPECT_EQ(y.periode, 1) << n;
    }
  }
  QTest::mouseClick(calcul->BoutonAnnuler(), Qt::LeftButton);
  ecran->close();
}

// A course that may start nowhere fails in the calculator with its reason:
// the "i" over the state's cross and its hint in the course list, its line
// under the calculator's figures, and the same after the failures' search.
TEST_F(CalculateurEtEchecs, UnCoursEnEchecDitPourquoiDansLaListeLeCalculateurEtLaRecherche) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const D annee = D::Plage(1, 44);
  ParametresUtilisateur().DefinirSemainesSelectionnees(annee);
  ParametresUtilisateur().DefinirPlacementAutoAvecResoluteur(false);
  const uint32_t p = Professeur("LEF");
  const uint32_t impossible = Cours(p, annee, 2 * PlacesParHeure());
  NullePart(impossible);
  Cours(p, annee, 2 * PlacesParHeure());

  TFicheCalcul* calcul = OuvrirCalcul(programme, ecran);
  ASSERT_NE(calcul, nullptr);
  EXPECT_FALSE(calcul->RaisonsEchecs()->isVisible()) << "no failure yet";
  QTest::mouseClick(calcul->BoutonLancerCalcul(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([calcul] { return !calcul->EnCours(); }, 60000));
  QApplication::processEvents();
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(impossible, x));
  ASSERT_EQ(x.etat, uint8_t(TypeEtatCours::EnEchec));
  const TypeCelluleCours cellule = CelluleEtat(impossible);
  EXPECT_EQ(cellule.imageSurImposee, "i+Vert");
  const std::string raison = "Aucune plage libre ne peut contenir le cours.";
  EXPECT_EQ(cellule.bulle, raison);
  vt::essai::GarderCapture(calcul->grab(), "vt-calcul-raison-echec.png");
  ASSERT_TRUE(calcul->RaisonsEchecs()->isVisible());
  const std::string ligne = calcul->RaisonsEchecs()->text().toStdString();
  EXPECT_NE(ligne.find("Mathématiques"), std::string::npos) << ligne;
  EXPECT_NE(ligne.find(raison), std::string::npos) << ligne;
  QTest::mouseClick(calcul->BoutonAnnuler(), Qt::LeftButton);
  QApplication::processEvents();

  TFicheSolutioneur* recherche = OuvrirRecherche(programme, ecran);
  ASSERT_NE(recherche, nullptr);
  ASSERT_TRUE(recherche->BtnLancer()->isEnabled());
  QTest::mouseClick(recherche->BtnLancer(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([recherche] { return !recherche->EnCours(); }, 60000));
  QApplication::processEvents();
  vt::essai::GarderCapture(recherche->grab(), "vt-recherche-raison-echec.png");
  ASSERT_TRUE(recherche->RaisonsEchecs()->isVisible());
  const std::string apres = recherche->RaisonsEchecs()->text().toStdString();
  EXPECT_NE(apres.find(raison), std::string::npos) << apres;
  EXPECT_EQ(CelluleEtat(impossible).bulle, raison);
  QTest::mouseClick(recherche->BtnFermer(), Qt::LeftButton);
  ecran->close();
}

// A course that can take its place only by deposing a course that can go
// nowhere else: the failures' search ends by itself, says the course has
// no solution and why, and its gauge moves while it runs.
TEST_F(CalculateurEtEchecs, LaRechercheDesEchecsSurUnCoursImpossibleSArreteDElleMeme) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const D annee = D::Plage(1, 44);
  ParametresUtilisateur().DefinirSemainesSelectionnees(annee);
  ParametresUtilisateur().DefinirPlacementAutoAvecResoluteur(false);
  // Two courses of one teacher that may start at one place only, the same:
  // the one the calculator leaves in failure can take its place only by
  // deposing the other, which then can take its place only back.
  const uint32_t p = Professeur("LEF");
  const uint32_t premier = Cours(p, annee, 2 * PlacesParHeure());
  const uint32_t impossible = Cours(p, annee, 2 * PlacesParHeure());
  SeulementA(premier, 2, annee);
  SeulementA(impossible, 2, annee);

  TFicheCalcul* calcul = OuvrirCalcul(programme, ecran);
  ASSERT_NE(calcul, nullptr);
  QTest::mouseClick(calcul->BoutonLancerCalcul(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([calcul] { return !calcul->EnCours(); }, 60000));
  QApplication::processEvents();
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(premier, x));
  const uint32_t echec = x.etat == uint8_t(TypeEtatCours::EnEchec) ? premier : impossible;
  ASSERT_TRUE(TCours::Lire(echec, x));
  ASSERT_EQ(x.etat, uint8_t(TypeEtatCours::EnEchec));
  QTest::mouseClick(calcul->BoutonAnnuler(), Qt::LeftButton);
  QApplication::processEvents();

  TFicheSolutioneur* recherche = OuvrirRecherche(programme, ecran);
  ASSERT_NE(recherche, nullptr);
  // Every position the gauge is given while the search runs, with the end
  // it had then: sampling it on a timer missed them when a loaded machine
  // let the search run between two samples.
  std::vector<std::pair<int, int>> positions;
  const QMetaObject::Connection suivi =
      QObject::connect(recherche->Jauge(), &QProgressBar::valueChanged,
                       [&](int v) { positions.emplace_back(v, recherche->Jauge()->maximum()); });
  // The search runs inside the click. Past a long wait it is stopped, as a
  // planner would, so that the fault reads instead of the test hanging.
  bool arretee = false;
  QTimer attente;
  attente.setSingleShot(true);
  QObject::connect(&attente, &QTimer::timeout, [&] {
    arretee = true;
    InstallerBoiteDeDialogue([](auto&&...) { return BD_ReponseOui; });
    recherche->close();
  });
  attente.start(30000);
  QTest::mouseClick(recherche->BtnLancer(), Qt::LeftButton);
  attente.stop();
  CapturerMessages();
  const bool fini = !recherche->EnCours() && !arretee;
  QObject::disconnect(suivi);
  ASSERT_TRUE(fini) << recherche->LabelPasse()->text().toStdString();
  vt::essai::GarderCapture(recherche->grab(), "vt-recherche-cours-impossible.png");
  EXPECT_EQ(recherche->Label1()->text().toStdString(), "Recherche terminée");
  EXPECT_NE(std::find_if(positions.begin(), positions.end(),
                         [](const std::pair<int, int>& p) { return p.first > 0 && p.first < p.second; }),
            positions.end())
      << "the gauge moves between its ends";
  EXPECT_TRUE(recherche->RaisonsEchecs()->isVisible());
  EXPECT_FALSE(CelluleEtat(echec).bulle.empty());
  QTest::mouseClick(recherche->BtnFermer(), Qt::LeftButton);
  ecran->close();
}

// A course placed by hand while "Verrouiller à leur place les cours placés
// à la main" is not ticked is a placed course the calculator may move: the
// calculator says so beside "Lancer le calcul". With the option ticked, a
// hand placement is locked, and nothing is said.
TEST_F(CalculateurEtEchecs, LeCalculateurDitQuIlPeutDeplacerLesCoursPlacesALaMain) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const D annee = D::Plage(1, 44);
  ParametresUtilisateur().DefinirSemainesSelectionnees(annee);
  const uint32_t p = Professeur("LEF");
  Cours(p, annee, 2 * PlacesParHeure());

  struct Cas {
    const char* nom;
    uint8_t etatPosition;  // the option: 1 ticked, 2 not
    bool placeALaMain;
    bool averti;
  } cas[] = {{"nothing placed", 2, false, false},
             {"placed by hand, the option not ticked", 2, true, true},
             {"placed by hand, the option ticked", 1, true, false}};
  uint32_t aLaMain = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ParametresUtilisateur().DefinirEtatPosition(c.etatPosition);
    if (c.placeALaMain && aLaMain == 0) aLaMain = Cours(p, annee, 2 * PlacesParHeure());
    if (aLaMain != 0) {
      // As a hand placement writes it: the state the option gives.
      Modifier(aLaMain, [&](TypeCoursXi& x) {
        x.etat = uint8_t(c.etatPosition == 1 ? TypeEtatCours::Impose : TypeEtatCours::Pose);
        x.place = 4;
      });
    }
    TFicheCalcul* calcul = OuvrirCalcul(programme, ecran);
    ASSERT_NE(calcul, nullptr);
    QApplication::processEvents();
    QLabel* avertissement = calcul->AvertissementDeplacements();
    EXPECT_EQ(avertissement->isVisible(), c.averti);
    if (c.averti) {
      vt::essai::GarderCapture(calcul->grab(), "vt-calcul-cours-a-la-main.png");
      const std::string texte = avertissement->text().toStdString();
      EXPECT_NE(texte.find("Verrouiller à leur place les cours placés à la main"), std::string::npos) << texte;
      EXPECT_NE(texte.find(LibelleHeure(2 * 44 * 2 * PlacesParHeure()).substr(1)), std::string::npos) << texte;
      // Right over the button, whole.
      const QRect bouton(calcul->BoutonLancerCalcul()->mapTo(calcul, QPoint()), calcul->BoutonLancerCalcul()->size());
      const QRect texteRect(avertissement->mapTo(calcul, QPoint()), avertissement->size());
      EXPECT_LE(texteRect.bottom(), bouton.top());
      EXPECT_LT(bouton.top() - texteRect.bottom(), 20);
      EXPECT_GE(texteRect.height(), avertissement->heightForWidth(texteRect.width())) << "no line cut";
    }
    QTest::mouseClick(calcul->BoutonAnnuler(), Qt::LeftButton);
    QApplication::processEvents();
  }
  ParametresUtilisateur().DefinirEtatPosition(2);
  ecran->close();
}

}  // namespace
}  // namespace vt
