// The free-room search of the running program over a week holding a public
// holiday: without placing on public holidays, the wanted weeks' editor
// marks that week; a course still to create from the rooms' tab leaves it
// out of its weeks, a course clicked in the course list keeps its own, a
// course of mobile sessions still to place, which has none, starts on the
// processing weeks; emptied by the planner, the editor gets back those weeks.

#include <QTest>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "tests/AttenteQt.h"
#include "tests/app/RechercheSallesEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace vt::essai {
namespace {

class FeriesRechercheSallesALaSouris : public RechercheSallesEssai {
 protected:
  void TearDown() override {
    ParametresUtilisateur().DefinirOccupationJoursFeries(false);
    RechercheSallesEssai::TearDown();
  }
  // The first working day of week n made a public holiday.
  static bool FerierSemaine(int32_t n) {
    const int32_t jour = TTempsVT::JoursOuvres().JourDIndice(0);
    const TDateTime date = TTempsVT::PremiereDate() + 7.0 * (n - 1) + (jour - 1);
    uint32_t ferie = 0;
    EXPECT_FALSE(ServiceJourFerieDeListe(NetBaseApplication(0)->ListeProxiesServices())->Ajouter(date, date, ferie));
    return ferie != 0;
  }
  // The first course of the list clicked, and the first of its displayed
  // weeks given a holiday on its first working day.
  struct SemaineFeriee {
    uint32_t cours = 0;
    uint64_t siennes = 0;  // the course's displayed weeks
    int32_t semaine = 0;
    uint64_t traitement = 0;  // the processing weeks
    uint64_t bit = 0;         // the holiday's week
  };
  SemaineFeriee FerierUneSemaineDuCours() {
    SemaineFeriee f;
    f.cours = ChoisirCours(1);
    TypeCoursXi c{};
    if (f.cours == 0 || !TCours::Lire(f.cours, c)) {
      ADD_FAILURE() << "no course in the list";
      return f;
    }
    f.siennes = c.domaineCours.semaines.Semaines() & ParametresUtilisateur().SemainesSelectionnees().Semaines();
    if (f.siennes == 0) {
      ADD_FAILURE() << "the course has no displayed week";
      return f;
    }
    f.semaine = std::countr_zero(f.siennes);
    if (!FerierSemaine(f.semaine)) ADD_FAILURE() << "no holiday added";
    f.traitement = ParametresTraitement().DomaineTraitement(true).Semaines();
    f.bit = uint64_t(1) << f.semaine;
    if ((f.traitement & f.bit) == 0) ADD_FAILURE() << "week " << f.semaine << " is not processed";
    return f;
  }
};

// A holiday on a working day of one of the course's weeks, the search
// opened beside the course list then from the rooms' tab, the setting
// "placing on public holidays" off and on. The week was never marked, and
// the course to create kept it, so that the day off closed that day in
// every week searched.
TEST_F(FeriesRechercheSallesALaSouris, LaSemaineFerieeEstMarqueeEtLaisseeHorsDuCoursACreer) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const SemaineFeriee f = FerierUneSemaineDuCours();
  ASSERT_FALSE(HasFailure());
  const auto [cours, siennes, semaine, traitement, bit] = f;

  struct Cas {
    const char* nom;
    bool surFeries;
    const char* onglet;
    uint64_t voulues;
  };
  for (const Cas& k : {Cas{"course list, holidays closed", false, "COURS", siennes},
                       Cas{"rooms' tab, holidays closed", false, "SALLES", traitement & ~bit},
                       Cas{"course list, holidays open", true, "COURS", siennes},
                       Cas{"rooms' tab, holidays open", true, "SALLES", traitement}}) {
    ParametresUtilisateur().DefinirOccupationJoursFeries(k.surFeries);
    if (std::string(k.onglet) == "COURS") {
      ASSERT_EQ(ChoisirCours(1), cours) << k.nom;
    } else {
      ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE")) << k.nom;
      Attendre();
    }
    TFicRechercheSallesLibres* f = OuvrirRecherche(k.onglet);
    ASSERT_NE(f, nullptr) << k.nom;
    ASSERT_EQ(f->CreationCours(), std::string(k.onglet) == "SALLES") << k.nom;
    ASSERT_FALSE(f->Message()->isVisible()) << k.nom << ": " << f->Message()->text().toStdString();
    EXPECT_EQ(f->DomaineCours()->DomaineFerie().Contient(semaine), !k.surFeries) << k.nom;
    EXPECT_EQ(f->SemainesVoulues(), k.voulues) << k.nom;
    // Struck out and bold, in the colour that stands out of its cell.
    EXPECT_EQ(f->DomaineCours()->StylePoliceFerie(), fsGras | fsBarre) << k.nom;
    EXPECT_EQ(f->DomaineCours()->TraitementCouleurPoliceFerie(), Tc_Correspondante) << k.nom;
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The wanted weeks emptied by a drag over them, in each mode: the refusal
// is said and the editor gets back the weeks it showed. It got the
// processing weeks instead: the course's own weeks were lost, and the
// course to create took back the week it had left out for its holiday.
TEST_F(FeriesRechercheSallesALaSouris, LesSemainesVouluesVideesSontRendues) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const SemaineFeriee f = FerierUneSemaineDuCours();
  ASSERT_FALSE(HasFailure());
  const auto [cours, siennes, semaine, traitement, bit] = f;
  ASSERT_NE(traitement, siennes) << "the course holds every processing week";

  struct Cas {
    const char* onglet;
    uint64_t voulues;
  };
  for (const Cas& k : {Cas{"COURS", siennes}, Cas{"SALLES", traitement & ~bit}}) {
    if (std::string(k.onglet) == "COURS") {
      ASSERT_EQ(ChoisirCours(1), cours);
    } else {
      ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE"));
      Attendre();
    }
    TFicRechercheSallesLibres* f = OuvrirRecherche(k.onglet);
    ASSERT_NE(f, nullptr) << k.onglet;
    ASSERT_EQ(f->SemainesVoulues(), k.voulues) << k.onglet;
    // From the first week held to the last week of the year, every week let go.
    TQLSkinCustomPanelDomaine* rangee = f->DomaineCours()->Rangee();
    QWidget* fenetre = rangee->window();
    const auto centre = [&](int32_t s) { return rangee->mapTo(fenetre, rangee->RectCellule(s).center()); };
    messages.clear();
    QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, centre(std::countr_zero(k.voulues)));
    for (int32_t s = std::countr_zero(k.voulues) + 1; s <= 52; ++s) QTest::mouseMove(fenetre->windowHandle(), centre(s));
    QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, centre(52));
    VT_ATTENDRE_EGAL(messages.size(), 1u, 3000);
    EXPECT_EQ(messages.front().rfind("Le domaine ne doit pas être vide.", 0), 0u) << k.onglet << ": " << messages.front();
    EXPECT_EQ(f->SemainesVoulues(), k.voulues) << k.onglet;
    EXPECT_EQ(f->DomaineCours()->Domaine().Semaines(), k.voulues) << k.onglet;
  }
  ecran_->close();
}

// A course of mobile sessions still to place, over the displayed weeks,
// clicked in the course list, then "Cours > Rechercher une salle libre pour
// le cours": the wanted weeks are the processing weeks but the holiday's,
// the search runs on them, and emptied the editor gets them back. The
// editor opened empty: the search was refused until the planner chose
// weeks, and emptying it had nothing to put back.
TEST_F(FeriesRechercheSallesALaSouris, UnCoursAuxSeancesMobilesCommenceSurLesSemainesDeTraitement) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const SemaineFeriee f = FerierUneSemaineDuCours();
  ASSERT_FALSE(HasFailure());
  TypeCoursXi modele{};
  ASSERT_TRUE(TCours::Lire(f.cours, modele));
  const uint32_t professeur = ProfesseurDuCours(f.cours);
  ASSERT_NE(professeur, 0u);
  // The base has no room: one is given, for the search to find.
  const auto services = NetBaseApplication(0)->ListeProxiesServices();
  uint32_t salle = 0;
  ASSERT_FALSE(ServiceSalleDeListe(services)->Creer("S101", "S101", 30, salle));
  ASSERT_NE(salle, 0u);
  using TD = TypeDomaineHebdomadaire;
  const TD affichees = ParametresUtilisateur().SemainesSelectionnees();
  uint32_t mobile = 0;
  // "Place fixe + Séances mobiles": no course weeks, one session among the
  // displayed weeks.
  ASSERT_FALSE(ServiceCoursDeListe(services)->Creer(modele.matiere, modele.duree, {professeur}, {affichees}, false,
                                                    TD{}, affichees, 1, true, false, mobile));
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(mobile, c));
  ASSERT_TRUE(c.coursMobile);
  ASSERT_FALSE(EstPlace(c.etat));
  ASSERT_TRUE(c.domaineCours.semaines.EstVide());
  ASSERT_TRUE(ChoisirCoursFait(mobile)) << "the course list does not show the mobile course";

  // The entry of the courses' menu, clicked where the menu draws it.
  const QString entree = "Rechercher une salle libre pour le cours";
  QMenu* menu = nullptr;
  QAction* libres = nullptr;
  for (QAction* titre : ecran_->menuBar()->actions())
    for (QAction* a : titre->menu() ? titre->menu()->actions() : QList<QAction*>())
      if (!libres && a->text().remove('&') == entree) {
        menu = titre->menu();
        libres = a;
      }
  ASSERT_NE(libres, nullptr);
  Cliquer(ecran_->menuBar(), ecran_->menuBar()->actionGeometry(menu->menuAction()).center());
  VT_ATTENDRE_VRAI(menu->isVisible(), 2000);
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(libres).center());
  VT_ATTENDRE_VRAI(TFicRechercheSallesLibres::Instance() && TFicRechercheSallesLibres::Instance()->isVisible(), 5000);
  TFicRechercheSallesLibres* r = TFicRechercheSallesLibres::Instance();
  ASSERT_EQ(r->CoursCherche(), mobile);
  ASSERT_FALSE(r->Message()->isVisible()) << r->Message()->text().toStdString();
  const uint64_t voulues = f.traitement & ~f.bit;
  ASSERT_NE(voulues, 0u);
  EXPECT_EQ(r->SemainesVoulues(), voulues);
  EXPECT_EQ(r->DomaineCours()->Domaine().Semaines(), voulues);

  messages.clear();
  r->SetChoixSalles(2);
  ecran_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ecran_));
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {},
                    r->BoutonRechercher()->mapTo(ecran_, r->BoutonRechercher()->rect().center()));
  VT_ATTENDRE_VRAI(r->Resultats() != nullptr && r->GrilleSalles()->isEnabled(), 10000);
  EXPECT_EQ(r->Resultats()->Cadre().voulues, voulues);
  EXPECT_TRUE(r->Resultats()->Trouve());
  EXPECT_TRUE(messages.empty()) << messages.front();

  // Every week let go, from the first held to the last of the year.
  TQLSkinCustomPanelDomaine* rangee = r->DomaineCours()->Rangee();
  QWidget* fenetre = rangee->window();
  const auto centre = [&](int32_t s) { return rangee->mapTo(fenetre, rangee->RectCellule(s).center()); };
  messages.clear();
  QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, centre(std::countr_zero(voulues)));
  for (int32_t s = std::countr_zero(voulues) + 1; s <= 52; ++s) QTest::mouseMove(fenetre->windowHandle(), centre(s));
  QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, centre(52));
  VT_ATTENDRE_EGAL(messages.size(), 1u, 3000);
  EXPECT_EQ(messages.front().rfind("Le domaine ne doit pas être vide.", 0), 0u) << messages.front();
  EXPECT_EQ(r->SemainesVoulues(), voulues);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
