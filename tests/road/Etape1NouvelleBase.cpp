// Step 1: a new base with its grid, made from the Fichier menu; the
// establishment's identity, hours, holidays, calendars and periods in the
// settings window.

#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/joursferies/SupJourFerie.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/settings/establishment/FeriesEtablissement.h"
#include "screens/settings/establishment/HorairesEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/establishment/ParametresGrille.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "tests/road/PremieresEtapes.h"
#include "tests/road/Route.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "app/Lancement.h"

namespace vt::route {
namespace {

TEST_F(Route, Etape1_NouvelleBase) {
  // The road begins again: the bases, facts and users of an earlier run go.
  fs::remove_all(Dossier());
  fs::create_directories(Dossier() / "config");
  Programme programme;
  ASSERT_NE(Demarrer(programme, ""), nullptr);
  Capturer(1, "demarrage");

  // "Nouvelle base...": the grid's window taken as it comes (Monday to
  // Friday), then the file's name.
  bool grille = false;
  autre = [&grille](QWidget* modale) {
    auto* f = qobject_cast<TFicheParametresAutorisations*>(modale);
    if (!f || !f->isVisible()) return false;
    grille = true;
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->OKBtn(), Qt::LeftButton, {}, f->OKBtn()->rect().center());
    return true;
  };
  nomFichier = BaseEtape(1);
  Choisir(Texte(EcrMenusFichier), Texte(EcrMenusNouvelleBase));
  ASSERT_TRUE(QTest::qWaitFor([] { return PortsGestionnaireFichier().BaseChargee(); }, 10000));
  autre = {};
  EXPECT_TRUE(grille);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(fs::path(NetBaseApplication(0)->NomFichier()), fs::path(BaseEtape(1)));
  EXPECT_EQ(PlacesParJour() > 0, true);
  Capturer(1, "nouvelle-base");

  // The establishment's name, typed in its field (Enter walks on to the
  // next field, whose entry Escape closes).
  const std::string nom = "Lycee de la Route";
  essai::TEntreesEnLigne entrees;
  autre = SurFenetreParametres([&](QWidget* page) {
    auto* identite = qobject_cast<TFrameParametreEtablissementIdentite*>(page);
    ASSERT_NE(identite, nullptr);
    entrees.Repondre({QString::fromStdString(nom)});
    QTest::mouseClick(identite->Champ(1), Qt::LeftButton, {}, identite->Champ(1)->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([] { return !TChampsSaisieSimple::Ouvert(); }, 3000));
    Capturer(1, "identite", page->window());
  });
  Choisir(Texte(EcrMenusParametres), Texte(EcrMenusParamEtab), Texte(EcrParametreEtablissementIdentite));
  autre = {};
  EXPECT_EQ(NomEtablissement(), nom);
  Noter("etablissement", nom);

  // The day starts at 08h15: its first start typed on the hours' page, the
  // next ones moved with it; leaving the page keeps them.
  autre = SurFenetreParametres([&](QWidget* page) {
    auto* horaires = qobject_cast<TFicheParametreEtablissementHoraires*>(page);
    ASSERT_NE(horaires, nullptr);
    entrees.Repondre({"08:15"});
    QTest::mouseDClick(horaires->LibelleDebut(0), Qt::LeftButton, {}, horaires->LibelleDebut(0)->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([] { return !TChampsSaisieSimple::Ouvert(); }, 3000));
    Capturer(1, "horaires", page->window());
  });
  Choisir(Texte(EcrMenusParametres), Texte(EcrMenusParamAdmin), Texte(EcrParametreEtablissementHoraires));
  autre = {};
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante());
  ASSERT_NE(libelles, nullptr);
  EXPECT_EQ(libelles->LireLibelle(H_Debut, 0), "08h15");
  Noter("horaire", "08h15");

  // Two holidays painted by a drag on the calendar's first full week, from
  // its Tuesday to its Wednesday.
  TDateTime ferie = 0;
  autre = SurFenetreParametres([&](QWidget* page) {
    auto* feries = qobject_cast<TFicheParametreEtablissementFeries*>(page);
    ASSERT_NE(feries, nullptr);
    TCalendrierFeries* g = feries->GrilleJoursFeries();
    const TDateTime premiere = TTempsVT::PremiereDate();
    const TDateTime c0 = PremiereCaseOnglet(premiere, feries->TabSetMois()->currentIndex());
    int32_t ligne = 0;
    while (c0 + 7 * ligne < premiere) ++ligne;
    ferie = c0 + 7 * ligne + 1;
    QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCase(1, ligne).center());
    QTest::mouseMove(g, g->RectangleCase(2, ligne).center());
    QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCase(2, ligne).center());
    Capturer(1, "feries", page->window());
  });
  Choisir(Texte(EcrMenusParametres), Texte(EcrMenusParamAdmin), Texte(EcrParametreEtablissementFeries));
  autre = {};
  EXPECT_TRUE(EstJourFerie(ferie));
  EXPECT_TRUE(EstJourFerie(ferie + 1));
  Noter("ferie", DateEnTexte(ferie));
  Noter("ferie", DateEnTexte(ferie + 1));

  // A calendar named on the creation row, its first period renamed and
  // given the year's first ten weeks by a drag.
  const std::string calendrier = "Calendrier de la route", periode = "Trimestre 1";
  autre = SurFenetreParametres([&](QWidget* page) {
    auto* f = page->findChild<TFicheCalendrier*>();
    if (!f) f = qobject_cast<TFicheCalendrier*>(page);
    ASSERT_NE(f, nullptr);
    TKvdStringList* l = f->Liste()->Liste();
    QApplication::setActiveWindow(page->window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page->window()));
    ASSERT_TRUE(QTest::qWaitFor([l] { return l->viewport()->isVisible() && l->viewport()->height() > 40; }, 3000));
    // A click on the creation row, the name typed in the entry it opens by
    // the step's one answerer of entries (a second one racing it would lose
    // the entry to the first's Escape, kept for entries past its texts).
    entrees.Repondre({QString::fromStdString(calendrier)});
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows() - 1).center());
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->GroupePeriodes()->isEnabled(); }, 3000));
    QLineEdit* libelle = f->Libelle(5);
    QTest::mouseDClick(libelle, Qt::LeftButton);
    libelle->selectAll();
    QTest::keyClicks(libelle, QString::fromStdString(periode));
    QTest::keyClick(libelle, Qt::Key_Return);
    TQLSkinCustomPanelDomaine* rangee = f->Editeur(5)->Rangee();
    QTest::mousePress(rangee, Qt::LeftButton, {}, rangee->RectCellule(1).center());
    QTest::mouseMove(rangee, rangee->RectCellule(10).center());
    QTest::mouseRelease(rangee, Qt::LeftButton, {}, rangee->RectCellule(10).center());
    Capturer(1, "calendriers", page->window());
  });
  Choisir(Texte(EcrMenusParametres), Texte(EcrMenusParamAutres), Texte(SupConstCalendriers1));
  autre = {};
  EXPECT_TRUE(ChercherCalendrierParLibelle(calendrier));
  uint64_t semaines = 0;
  EXPECT_TRUE(DomainePeriodeCalendrier(periode, calendrier, semaines));
  EXPECT_NE(semaines, 0u);
  Noter("calendrier", calendrier);
  Noter("periode", calendrier + "/" + periode);

  EXPECT_TRUE(messages.empty()) << messages.front();
  Enregistrer();
  Capturer(1, "enregistree");
  ecran_->close();
}

}  // namespace
}  // namespace vt::route
