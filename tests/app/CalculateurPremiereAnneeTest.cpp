// A planner's first year with the calculator, through the main window: a
// course made with "Nouveau cours" on a year with holidays, then placed by
// "Lancer le calcul"; a weight of the calculator typed wrong.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/selection/FicheSelection.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "solver/placement/ProprietesPlacement.h"
#include "solver/screens/EcranPreferencePlacement.h"
#include "solver/screens/EcransCalcul.h"
#include "tests/AttenteQt.h"
#include "tests/app/SessionEssai.h"
#include "tests/road/CoursEtVues.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using essai::Programme;

class CalculateurPremiereAnnee : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    // A small base with teachers, subjects and courses, in place of the empty one.
    fs::copy_file(fs::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt", Chemin("Base.vlt"),
                  fs::copy_options::overwrite_existing);
    pilote_.setInterval(20);
    QObject::connect(&pilote_, &QTimer::timeout, [this] { Piloter(); });
  }
  void TearDown() override {
    pilote_.stop();
    // The picker outlives a test's application, whose skin it would keep.
    TFicheSelection::Liberer();
    SessionSurDisque::TearDown();
  }

  // The session open on the course list, the pilot watching the windows in front.
  TEcranPrincipal* Ouvrir(Programme& programme) {
    TEcranPrincipal* ecran = OuvrirSession(programme);
    if (!ecran || !ecran->AfficherParNom("PRINCIPAL.COURS.LISTE")) return nullptr;
    pilote_.start();
    Attendre();
    return ecran;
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
  // The creation screen gets a subject and a teacher, then "Créer"; a picker
  // its last row.
  void Piloter() {
    QWidget* modale = QApplication::activeModalWidget();
    if (auto* choix = qobject_cast<TFicheSelection*>(modale)) {
      route::ChoisirDerniereLigne(choix);
    } else if (auto* creation = qobject_cast<TFicheCreation*>(modale)) {
      // Cancelled when the pickers gave nothing after a few tries.
      if (++essaisCreation_ > 12) QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
      else if (!route::AjouterMatiereEtProfesseur(creation)) QTest::mouseClick(creation->BoutonCreer(), Qt::LeftButton);
    }
  }
  static void Attendre(int ms = 300) {
    QTest::qWait(ms);
    QApplication::processEvents();
  }

  // A weight's cell of the calculator's list double-clicked, the text typed
  // over its value, then Return: the entry opens inside the double click, so
  // it is answered from a timer.
  static void SaisirPoids(TQLSkinListe* criteres, int rangee, const QString& texte) {
    TKvdStringList* l = criteres->Liste();
    const QRect cellule = l->RectangleCellule(1, rangee + l->FixedRows());
    ASSERT_TRUE(criteres->isVisible() && cellule.width() > 0) << cellule.width();
    bool tapee = false;
    QTimer reponse;
    reponse.setInterval(20);
    QObject::connect(&reponse, &QTimer::timeout, [&] {
      TChampsSaisieSimple* edition = TChampsSaisieSimple::Ouvert();
      if (tapee || !edition || !edition->isVisible()) return;
      tapee = true;
      QTest::keyClick(edition, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(edition, texte);
      QTest::keyClick(edition, Qt::Key_Return);
    });
    reponse.start();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
    VT_ATTENDRE_VRAI(tapee && !TChampsSaisieSimple::Ouvert(), 2000);
    Attendre();
  }

  QTimer pilote_;
  int essaisCreation_ = 0;
};

// Weeks 10 and 11 of the year are holidays: the course made with "Nouveau
// cours" leaves them out, and "Lancer le calcul" places it on every week it
// holds.
TEST_F(CalculateurPremiereAnnee, UnCoursCreeSurUneAnneeAvecVacancesEstPlaceParLeCalcul) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 52));
  uint32_t vacances = 0;
  ASSERT_FALSE(ServiceJourFerieDeListe(NetBaseApplication(0)->ListeProxiesServices())
                   ->Ajouter(TTempsVT::PremiereDate() + 63, TTempsVT::PremiereDate() + 76, vacances));
  TypeDomaineHebdomadaire attendues = ParametresTraitement().DomaineTraitement(true);
  ASSERT_TRUE(attendues.Contient(10) && attendues.Contient(11));
  attendues.Exclure(10).Exclure(11);

  const std::set<uint32_t> avant = route::CoursDeLaBase();
  Choisir(ecran, "CmdNouveauCours");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TFicheCreation::Instance(); }, 20000)) << "the creation screen closed";
  Attendre();
  std::vector<uint32_t> nouveaux;
  for (uint32_t c : route::CoursDeLaBase())
    if (!avant.count(c)) nouveaux.push_back(c);
  ASSERT_EQ(nouveaux.size(), 1u) << (messages.empty() ? "" : messages.front());
  const uint32_t cours = nouveaux.front();
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(cours, x));
  EXPECT_EQ(x.domainePotentiel.semaines, attendues);
  EXPECT_EQ(x.domaineCours.semaines, attendues);

  TFicheCalcul* calcul = OuvrirCalcul(programme, ecran);
  ASSERT_NE(calcul, nullptr);
  QTest::mouseClick(calcul->BoutonLancerCalcul(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([calcul] { return !calcul->EnCours(); }, 120000));
  Attendre();
  vt::essai::GarderCapture(calcul->grab(), "vt-calcul-annee-vacances.png");
  EXPECT_TRUE(route::CoursPlace(cours)) << (messages.empty() ? "" : messages.front());
  ASSERT_TRUE(TCours::Lire(cours, x));
  EXPECT_EQ(x.domaineCours.semaines, attendues) << "placed on all its weeks";
  calcul->hide();
  ecran->close();
}

// A calculator weight typed as "abc" is refused with its reason and what the
// entry takes; the weight keeps its value. A whole number is taken.
TEST_F(CalculateurPremiereAnnee, UnPoidsDuCalculateurQuiNEstPasUnNombreEstRefuseEnLeDisant) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  TFicheCalcul* calcul = OuvrirCalcul(programme, ecran);
  ASSERT_NE(calcul, nullptr);
  auto* preference = static_cast<TFichePreferencePlacement*>(calcul->FramePreference());
  TQLSkinListe* criteres = preference->GrilleCriteres();
  const int32_t avant = ParametresUtilisateur().PoidsPlacement()[1];
  const auto saisir = [&](const QString& texte) { SaisirPoids(criteres, 0, texte); };
  messages.clear();
  saisir("abc");
  ASSERT_EQ(messages.size(), 1u);
  // Why, then what the entry takes; the box lays the two lines out its way.
  const QStringList lignes = Q(ecrpreference::EcrCriCaValeurNonEntiere)
                                 .arg("abc", Q(ecrpreference::SupBouclFavoriserDHLibres))
                                 .arg(avant)
                                 .arg(0)
                                 .arg(1000)
                                 .split('\n');
  for (const QString& ligne : lignes)
    EXPECT_NE(messages.front().find(ligne.trimmed().toStdString()), std::string::npos) << messages.front();
  EXPECT_EQ(ParametresUtilisateur().PoidsPlacement()[1], avant);
  EXPECT_EQ(preference->TexteValeur(0).toInt(), avant);
  vt::essai::GarderCapture(calcul->grab(), "vt-calcul-poids-refuse.png");
  messages.clear();
  saisir("45");
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(ParametresUtilisateur().PoidsPlacement()[1], 45);
  saisir(QString::number(avant));
  calcul->hide();
  ecran->close();
}

// A weight typed past the bounds shown beside it (5000 for "[0 > 1000]") is
// refused with the weight's text and its bounds, and the weight kept; the
// bounds taken as they stand. "Répartir les matières" shows its default
// within the bounds shown beside it.
TEST_F(CalculateurPremiereAnnee, UnPoidsHorsDeSesBornesEstRefuseEnLeDisant) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  TFicheCalcul* calcul = OuvrirCalcul(programme, ecran);
  ASSERT_NE(calcul, nullptr);
  auto* preference = static_cast<TFichePreferencePlacement*>(calcul->FramePreference());
  TQLSkinListe* criteres = preference->GrilleCriteres();
  ParametresUtilisateur().DefinirPoidsPlacement(CriteresPlacementParDefaut);
  struct Cas {
    int rangee;
    const char* texte;
    bool refuse;
    int32_t minimum, maximum;
  };
  const Cas cas[] = {{0, "5000", true, 0, 1000}, {0, "1000", false, 0, 1000}, {3, "101", true, 0, 100},
                     {7, "-11", true, -10, 1000}, {7, "-10", false, -10, 1000}};
  for (const Cas& c : cas) {
    messages.clear();
    const int32_t avant = preference->TexteValeur(c.rangee).toInt();
    SaisirPoids(criteres, c.rangee, c.texte);
    if (!c.refuse) {
      EXPECT_TRUE(messages.empty()) << c.texte << " " << messages.front();
      EXPECT_EQ(preference->TexteValeur(c.rangee), c.texte);
      continue;
    }
    ASSERT_EQ(messages.size(), 1u) << c.texte;
    const QStringList lignes = Q(ecrpreference::EcrCriCaValeurHorsBornes)
                                   .arg(c.texte, preference->TexteCritere(c.rangee).section("  ", 0, 0))
                                   .arg(avant)
                                   .arg(c.minimum)
                                   .arg(c.maximum)
                                   .split('\n');
    for (const QString& ligne : lignes)
      EXPECT_NE(messages.front().find(ligne.trimmed().toStdString()), std::string::npos) << messages.front();
    EXPECT_EQ(preference->TexteValeur(c.rangee).toInt(), avant) << c.texte;
  }
  EXPECT_TRUE(preference->TexteCritere(7).endsWith("[-10 > 1000]")) << preference->TexteCritere(7).toStdString();
  EXPECT_EQ(preference->TexteValeur(7), "-10");
  vt::essai::GarderCapture(calcul->grab(), "vt-calcul-poids-bornes.png");
  ParametresUtilisateur().DefinirPoidsPlacement(CriteresPlacementParDefaut);
  calcul->hide();
  ecran->close();
}

}  // namespace
}  // namespace vt
