// The free-room search of the running program, reached from the rooms'
// tab strip: the search clicked, a place with free rooms clicked on the day
// grid, then a room's name clicked in the skinned list of rooms ticking it,
// its week editor laid over its row of the editors' list.

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/grid/control/Grille.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

#include <QDir>

namespace vt::essai {
namespace {

using SallesLibresDuProgramme = ListeProfesseurs;

TEST_F(SallesLibresDuProgramme, UneSalleCocheeDepuisLOngletDesSalles) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // The base has no room of its own: two, as the rooms' list creates them.
  for (const char* code : {"S101", "S102"}) {
    uint32_t n = 0;
    EXPECT_FALSE(ServiceSalleDeListe(NetBaseApplication(0)->ListeProxiesServices())->Creer(code, code, 30, n));
  }
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE"));
  Attendre();
  ASSERT_TRUE(CliquerAffichage("RESERVATIONSALLE", "SALLES"));
  VT_ATTENDRE_VRAI(TFicRechercheSallesLibres::Instance() && TFicRechercheSallesLibres::Instance()->isVisible() &&
                       !PositionnementEnCours(),
                   5000);
  TFicRechercheSallesLibres* f = TFicRechercheSallesLibres::Instance();
  ASSERT_TRUE(f->CreationCours()) << "from the rooms' tab a course is created";
  ASSERT_FALSE(f->Message()->isVisible()) << f->Message()->text().toStdString();
  f->SetCapacite(0);
  f->SetChoixSalles(2);
  // The search button clicked: it takes the focus first, which needs the
  // main window active.
  ecran_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ecran_));
  Cliquer(f->BoutonRechercher(), f->BoutonRechercher()->rect().center());
  VT_ATTENDRE_VRAI(f->Resultats() && f->GrilleSalles()->isEnabled(), 10000);
  ASSERT_TRUE(f->Resultats()->Trouve()) << "free rooms somewhere in the week";

  // The first start place with free rooms, clicked on the day grid.
  TCoordonneeGrille place{-1, -1};
  for (int32_t jour = 0; place.Col < 0 && jour < TTempsVT::JoursOuvres().Nombre(); ++jour)
    for (int32_t creneau = 0; place.Col < 0 && creneau < int32_t(PlacesParJour()); ++creneau)
      if (f->Cellule(jour, creneau).nombre > 0) place = {jour, creneau};
  ASSERT_GE(place.Col, 0);
  TGrille* cellules = f->GrilleSalles()->findChild<TGrille*>();
  ASSERT_NE(cellules, nullptr);
  const TRect r = f->GrilleSalles()->RectangleCellule(place);
  Cliquer(cellules, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  TKvdStringList* salles = f->ListeSalles()->Liste();
  VT_ATTENDRE_VRAI(salles->RowCount() - salles->FixedRows() == int32_t(f->SallesAffichees().size()) &&
                       !f->SallesAffichees().empty(),
                   5000);
  EXPECT_EQ(f->PlaceChoisie(), uint32_t(place.Col) * PlacesParJour() + uint32_t(place.Row));

  // The first room's name clicked: the room ticked, its weeks kept.
  const int32_t nom = f->ListeSalles()->PositionAffichageColonne(f->ListeSalles()->IndiceColonne("2")) - 1;
  Cliquer(salles->viewport(), salles->RectangleCellule(nom, salles->FixedRows()).center());
  VT_ATTENDRE_VRAI(f->Resultats()->Salles()[f->SallesAffichees()[0].ligne].coche, 3000);
  EXPECT_TRUE(f->BoutonPlacer()->isEnabled());
  TQLSkinCustomDomaine* editeur = f->EditeurSalle(0);
  ASSERT_NE(editeur, nullptr);
  EXPECT_TRUE(editeur->isVisible());
  EXPECT_FALSE(editeur->DomaineActif().EstVide()) << "a ticked room's weeks are edited";
  QDir().mkpath("/tmp/shots-x");
  ecran_->grab().save("/tmp/shots-x/salles_libres_programme.png");
}

}  // namespace
}  // namespace vt::essai
