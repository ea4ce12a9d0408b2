// The free-room search of the running program, reached from the rooms'
// tab strip: the search clicked, a place with free rooms clicked on the day
// grid, then a room's name clicked in the skinned list of rooms ticking it,
// its week editor laid over its row of the editors' list. The section
// titles stand over what they name, and no two controls of the search
// overlap.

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
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class SallesLibresDuProgramme : public ListeProfesseurs {
 protected:
  // The search opened from the rooms' tab strip on the base given these
  // rooms (it has none of its own, as the rooms' list creates them), run
  // over all rooms, and the first start place with free rooms clicked on the
  // day grid.
  void ChoisirUnePlace(Programme& programme, const std::vector<std::string>& codes, TFicRechercheSallesLibres*& f,
                       QSize fenetre = {}) {
    ASSERT_NE(Ouvrir(programme), nullptr);
    if (!fenetre.isEmpty()) ecran_->resize(fenetre);
    for (const std::string& code : codes) {
      uint32_t n = 0;
      EXPECT_FALSE(ServiceSalleDeListe(NetBaseApplication(0)->ListeProxiesServices())->Creer(code, code, 30, n));
    }
    ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE"));
    Attendre();
    ASSERT_TRUE(CliquerAffichage("RESERVATIONSALLE", "SALLES"));
    VT_ATTENDRE_VRAI(TFicRechercheSallesLibres::Instance() && TFicRechercheSallesLibres::Instance()->isVisible() &&
                         !PositionnementEnCours(),
                     5000);
    f = TFicRechercheSallesLibres::Instance();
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
  }
  // The search at its own width beside the list (850 at 1024 wide), the day
  // grid on its right over its height but for its title, the criteria and
  // the rooms' lists on its left.
  static void GrilleADroite(TFicRechercheSallesLibres* f) {
    EXPECT_EQ(f->width(), 850);
    const QRect grille = f->GrilleSalles()->geometry();
    EXPECT_EQ(grille.right(), f->width() - 1 - 5);
    EXPECT_LE(grille.top(), 30);
    EXPECT_EQ(grille.bottom(), f->height() - 1 - 4);
    const QRect semaines = f->ListeSemaines()->geometry();
    EXPECT_GT(grille.left(), f->ListeCochesADroite()->isVisible() ? f->ListeCochesADroite()->geometry().right()
                                                                   : semaines.right());
    EXPECT_GT(grille.left(), f->BoutonPlacer()->geometry().right());
    EXPECT_GE(semaines.width(), 52 * 6) << "the weeks editable one by one";
  }
  // From the rooms' tab: the criteria's title over both criteria groups,
  // level with the place's over the grid; the rooms' title under the
  // criteria; the cumul's title between the rooms' lists and the cumulated
  // row, whose name stands at its left, on its line. Then no two of the
  // search's controls overlap.
  static void TitresALeurPlace(TFicRechercheSallesLibres* f) {
    struct Titre {
      const char* nom;
      const char* texte;
    };
    for (const Titre& t : {Titre{"LabelCritereRecherche", " Critères de recherche"},
                           Titre{"LabelChoixPlace", " Choix de la place"},
                           Titre{"LabelChoixSalles", " Choix des salles"}, Titre{"PanelLabelCumul", " Cumul "}}) {
      auto* titre = f->findChild<TQLSkinPanelTitre*>(t.nom, Qt::FindDirectChildrenOnly);
      ASSERT_NE(titre, nullptr) << t.nom;
      EXPECT_TRUE(titre->isVisible()) << t.nom;
      EXPECT_EQ(titre->Caption().toStdString(), t.texte) << t.nom;
      EXPECT_GE(titre->height(), titre->Libelle()->sizeHint().height()) << t.nom << ": its caption whole";
    }
    const QRect criteres = f->findChild<QWidget*>("LabelCritereRecherche")->geometry();
    const QRect place = f->findChild<QWidget*>("LabelChoixPlace")->geometry();
    const QRect choixSalles = f->findChild<QWidget*>("LabelChoixSalles")->geometry();
    const QRect titreCumul = f->findChild<QWidget*>("PanelLabelCumul")->geometry();
    EXPECT_EQ(criteres.top(), place.top());
    EXPECT_LT(criteres.right(), f->GrilleSalles()->geometry().left());
    const QList<QGroupBox*> groupes = f->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(groupes.size(), 2);
    for (QGroupBox* g : groupes) {
      EXPECT_GT(g->geometry().top(), criteres.bottom()) << g->title().toStdString();
      EXPECT_EQ(g->geometry().left(), criteres.left()) << g->title().toStdString();
      EXPECT_LT(g->geometry().bottom(), choixSalles.top()) << g->title().toStdString();
    }
    EXPECT_LT(choixSalles.bottom(), f->ListeSalles()->geometry().top());
    EXPECT_LT(f->ListeSalles()->geometry().bottom(), titreCumul.top());
    EXPECT_LT(f->ListeSemaines()->geometry().bottom(), titreCumul.top());
    const QRect cumul = f->ListeCumul()->geometry();
    EXPECT_LT(titreCumul.bottom(), cumul.top()) << "the cumul's title over the cumulated row";
    EXPECT_EQ(titreCumul.left(), criteres.left());
    EXPECT_EQ(titreCumul.right(), cumul.right());
    auto* nomCumul = f->findChild<QLabel*>("LabelCumul", Qt::FindDirectChildrenOnly);
    ASSERT_NE(nomCumul, nullptr);
    EXPECT_TRUE(nomCumul->isVisible());
    EXPECT_EQ(nomCumul->text().toStdString(), " Cumul   ");
    EXPECT_EQ(nomCumul->geometry().top(), cumul.top()) << "on the cumulated row's line";
    EXPECT_EQ(nomCumul->geometry().right() + 1, cumul.left());

    std::vector<QWidget*> visibles;
    for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible()) visibles.push_back(w);
    for (size_t i = 0; i < visibles.size(); ++i)
      for (size_t j = i + 1; j < visibles.size(); ++j)
        EXPECT_FALSE(visibles[i]->geometry().intersects(visibles[j]->geometry()))
            << visibles[i]->objectName().toStdString() << " " << visibles[i]->metaObject()->className() << " and "
            << visibles[j]->objectName().toStdString() << " " << visibles[j]->metaObject()->className();
  }
  static bool Cochee(TFicRechercheSallesLibres* f, size_t rangee) {
    return f->Resultats()->Salles()[f->SallesAffichees()[rangee].ligne].coche;
  }
};

TEST_F(SallesLibresDuProgramme, UneSalleCocheeDepuisLOngletDesSalles) {
  Programme programme;
  TFicRechercheSallesLibres* f = nullptr;
  ASSERT_NO_FATAL_FAILURE(ChoisirUnePlace(programme, {"S101", "S102"}, f));
  TKvdStringList* salles = f->ListeSalles()->Liste();
  EXPECT_FALSE(f->ListeCochesADroite()->isVisible()) << "both rooms fit: their ticks stand once, left";
  GrilleADroite(f);
  TitresALeurPlace(f);

  // The first room's name clicked: the room ticked, its weeks kept.
  const int32_t nom = f->ListeSalles()->PositionAffichageColonne(f->ListeSalles()->IndiceColonne("2")) - 1;
  Cliquer(salles->viewport(), salles->RectangleCellule(nom, salles->FixedRows()).center());
  VT_ATTENDRE_VRAI(Cochee(f, 0), 3000);
  EXPECT_TRUE(f->BoutonPlacer()->isEnabled());
  TQLSkinCustomDomaine* editeur = f->EditeurSalle(0);
  ASSERT_NE(editeur, nullptr);
  EXPECT_TRUE(editeur->isVisible());
  EXPECT_FALSE(editeur->DomaineActif().EstVide()) << "a ticked room's weeks are edited";
  vt::essai::GarderCapture(ecran_->grab(), "shots-M/salles_libres_programme_1024x700.png");
}

// Twelve rooms at 1024 x 768: the rooms' list takes the
// height the search's criteria leave (no room families, no rubric
// controls), and the rows that still do not fit bring the ticks again right
// of the week editors, where a click ticks the room of its row.
TEST_F(SallesLibresDuProgramme, LesSallesQuiNeTiennentPasCocheesADroiteDesSemaines) {
  Programme programme(QSize(1024, 768));
  std::vector<std::string> codes;
  for (int i = 1; i <= 12; ++i) codes.push_back("S" + std::to_string(100 + i));
  TFicRechercheSallesLibres* f = nullptr;
  ASSERT_NO_FATAL_FAILURE(ChoisirUnePlace(programme, codes, f, QSize(1024, 768)));
  ASSERT_EQ(f->SallesAffichees().size(), 12u);
  EXPECT_FALSE(f->Rubriques()->isVisible()) << "the base has no room family";
  TKvdStringList* salles = f->ListeSalles()->Liste();
  int32_t entieres = 0;
  for (int32_t r = salles->FixedRows(); r < salles->RowCount(); ++r)
    if (salles->viewport()->rect().contains(salles->RectangleCellule(0, r))) ++entieres;
  EXPECT_GE(entieres, 4) << "rooms in view whole";

  TQLSkinListe* droite = f->ListeCochesADroite();
  ASSERT_TRUE(droite->isVisible()) << "twelve rooms do not fit";
  GrilleADroite(f);
  TitresALeurPlace(f);
  const QRect semaines = f->ListeSemaines()->geometry();
  EXPECT_GE(droite->geometry().left(), semaines.right()) << "right of the editors' list and its scroll bar";
  EXPECT_EQ(droite->geometry().top(), semaines.top());
  // The second room ticked, then let go, from the right.
  TKvdStringList* l = droite->Liste();
  const QPoint centre = l->RectangleCellule(0, l->FixedRows() + 1).center();
  ASSERT_TRUE(l->viewport()->rect().contains(centre));
  Cliquer(l->viewport(), centre);
  VT_ATTENDRE_VRAI(Cochee(f, 1), 3000);
  EXPECT_FALSE(Cochee(f, 0));
  EXPECT_TRUE(f->BoutonPlacer()->isEnabled());
  vt::essai::GarderCapture(ecran_->grab(), "shots-M/salles_libres_coches_a_droite_1024x768.png");
  vt::essai::GarderCapture(f->grab(), "sl-titres-1024x768.png");
  Cliquer(l->viewport(), centre);
  VT_ATTENDRE_VRAI(!Cochee(f, 1), 3000);

  // Scrolling the rooms brings the ticks on the right with them.
  salles->SetLigneHaut(salles->FixedRows() + 3);
  VT_ATTENDRE_EGAL(l->LigneHaut(), salles->LigneHaut(), 3000);
  EXPECT_EQ(f->ListeSemaines()->Liste()->LigneHaut(), salles->LigneHaut());
}

}  // namespace
}  // namespace vt::essai
