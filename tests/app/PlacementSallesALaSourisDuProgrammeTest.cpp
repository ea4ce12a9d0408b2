// The free-room search of the running program opened beside the course
// list, on the course a planner clicked: the search clicked, a place clicked
// on the day grid, a room ticked, then the place button.

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "data/relations/RelationsCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/occupation/Occupation.h"
#include "domain/relations/SupRelationCours.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/grid/control/Grille.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::essai {
namespace {

class PlacementSallesDuProgramme : public ListeProfesseurs {
 protected:
  // The rooms created, the course of that row clicked in the course list,
  // the search opened beside it and run over all rooms.
  // `preparer` is given each room made.
  TFicRechercheSallesLibres* Chercher(Programme& programme, const std::vector<std::string>& codes, int rang,
                                      uint32_t& cours, const std::function<bool(uint32_t)>& preparer = {},
                                      uint8_t choix = 2, const std::function<void()>& avantCours = {}) {
    if (!Ouvrir(programme)) return nullptr;
    for (const std::string& code : codes) {
      uint32_t n = 0;
      EXPECT_FALSE(ServiceSalleDeListe(NetBaseApplication(0)->ListeProxiesServices())->Creer(code, code, 30, n));
      salles_.push_back(n);
      if (preparer) {
        EXPECT_TRUE(preparer(n)) << code;
      }
    }
    if (avantCours) avantCours();
    cours = ChoisirCours(rang);
    if (!cours) return nullptr;
    if (!CliquerAffichage("RESERVATIONSALLE", "COURS")) return nullptr;
    if (!QTest::qWaitFor([] { return TFicRechercheSallesLibres::Instance() &&
                                     TFicRechercheSallesLibres::Instance()->isVisible(); }, 5000))
      return nullptr;
    TFicRechercheSallesLibres* f = TFicRechercheSallesLibres::Instance();
    EXPECT_FALSE(f->Message()->isVisible()) << f->Message()->text().toStdString();
    f->SetCapacite(0);
    // The extracted rooms clicked; otherwise all of them.
    if (choix == 1) {
      auto* extraites = f->findChild<TQLSkinRadioButton*>("SallesExtraites");
      EXPECT_NE(extraites, nullptr);
      if (extraites) Cliquer(extraites, extraites->rect().center());
      EXPECT_TRUE(extraites && extraites->Checked());
    } else {
      f->SetChoixSalles(2);
    }
    ecran_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(ecran_));
    Cliquer(f->BoutonRechercher(), f->BoutonRechercher()->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->Resultats() && f->GrilleSalles()->isEnabled(); }, 10000));
    return f;
  }
  // The cell of that place clicked on the day grid.
  void CliquerPlace(TFicRechercheSallesLibres* f, uint32_t place) {
    TGrille* cellules = f->GrilleSalles()->findChild<TGrille*>();
    ASSERT_NE(cellules, nullptr);
    const TCoordonneeGrille c{int32_t(place / PlacesParJour()), int32_t(place % PlacesParJour())};
    const TRect r = f->GrilleSalles()->RectangleCellule(c);
    Cliquer(cellules, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
  // The room of that shown row ticked by a click on its name.
  void CocherRangee(TFicRechercheSallesLibres* f, int32_t rangee) {
    TKvdStringList* l = f->ListeSalles()->Liste();
    const int32_t nom = f->ListeSalles()->PositionAffichageColonne(f->ListeSalles()->IndiceColonne("2")) - 1;
    Cliquer(l->viewport(), l->RectangleCellule(nom, l->FixedRows() + rangee).center());
  }
  static std::vector<uint32_t> SallesDuCours(uint32_t cours) {
    std::vector<uint32_t> salles;
    ParcourirRelationsDuCours(
        cours,
        [&] {
          const TypeRelationCoursXi& r = RelationCoursCourante();
          if (TRessource::Genre(r.ressource) == TypeGenreRessource::Salle) salles.push_back(r.ressource);
          return false;
        },
        true);
    return salles;
  }
  std::vector<uint32_t> salles_;
};

// A room the base says unavailable at a place is not free there: the day
// grid counts the other room alone, the place lists it alone (both rooms
// were offered, the unavailability read only through a hook the program
// leaves empty), and the course placed there from the search holds the
// room ticked.
TEST_F(PlacementSallesDuProgramme, UneSalleIndisponibleNEstPasOfferte) {
  Programme programme;
  uint32_t cours = 0;
  TFicRechercheSallesLibres* f = nullptr;
  // The second course of the list is free on Monday at 10h00 only.
  const uint32_t place = 2;
  // The first room made, unavailable there.
  auto indisponible = [&](uint32_t salle) {
    if (!salles_.empty() && salles_.front() != salle) return true;
    TTableauParPlace codes(NombrePlaces());
    codes[place] = BitIndispo;
    return XiLire(XiRessource, salle) && EcrireDisponibilitesRessource(codes, nullptr);
  };
  f = Chercher(programme, {"S101", "S102"}, 2, cours, indisponible);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Resultats()->Trouve());
  EXPECT_EQ(f->Cellule(0, int32_t(place)).nombre, 1u);
  CliquerPlace(f, place);
  VT_ATTENDRE_VRAI(!f->SallesAffichees().empty(), 3000);
  ASSERT_EQ(f->SallesAffichees().size(), 1u);
  EXPECT_EQ(f->Resultats()->Salles()[f->SallesAffichees().front().ligne].salle, salles_[1]);

  CocherRangee(f, 0);
  VT_ATTENDRE_VRAI(f->BoutonPlacer()->isEnabled(), 3000);
  Cliquer(f->BoutonPlacer(), f->BoutonPlacer()->rect().center());
  TypeCoursXi c{};
  VT_ATTENDRE_VRAI(TCours::Lire(cours, c) && EstPlace(c.etat) && c.place == place, 3000);
  EXPECT_EQ(SallesDuCours(cours), std::vector<uint32_t>{salles_[1]});
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The rooms' list extracted to its second room ("Extraire la sélection"):
// the search over the extracted rooms, which it offers from the course
// list, counts and lists that room alone (every room was, the extraction
// unread).
TEST_F(PlacementSallesDuProgramme, LesSallesExtraitesSontCellesDeLExtraction) {
  Programme programme;
  uint32_t cours = 0;
  auto extraire = [&] {
    ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE"));
    Attendre();
    auto* liste = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant());
    ASSERT_NE(liste, nullptr);
    // Both rooms shown first: rooms made by the service are not extracted.
    QAction* tout = Commande("CmdToutExtraire");
    QAction* selection = Commande("CmdExtraireSelection");
    ASSERT_TRUE(tout && selection);
    tout->trigger();
    TKvdStringList* l = liste->Liste()->Liste();
    VT_ATTENDRE_EGAL(l->RowCount() - l->FixedRows(), 2, 3000);
    Cliquer(l->viewport(), l->RectangleCellule(l->FixedCols() + 1, l->FixedRows() + 1).center());
    ASSERT_EQ(liste->LireSelection().size(), 1u);
    selection->trigger();
    VT_ATTENDRE_EGAL(l->RowCount() - l->FixedRows(), 1, 3000);
  };
  TFicRechercheSallesLibres* f = Chercher(programme, {"S101", "S102"}, 2, cours, {}, 1, extraire);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->findChild<TQLSkinRadioButton*>("SallesExtraites")->Caption().toStdString(), "Salles extraites (1)");
  ASSERT_TRUE(f->Resultats()->Trouve());
  const uint32_t place = 2;
  EXPECT_EQ(f->Cellule(0, int32_t(place)).nombre, 1u);
  CliquerPlace(f, place);
  VT_ATTENDRE_VRAI(!f->SallesAffichees().empty(), 3000);
  ASSERT_EQ(f->SallesAffichees().size(), 1u);
  EXPECT_EQ(f->Resultats()->Salles()[f->SallesAffichees().front().ligne].salle, salles_[1]);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The locked course, placed elsewhere from the search: the warning that
// it is locked defaults to "Non", so that Return keeps it where it stands,
// locked and without the room ticked (Return moved it).
TEST_F(PlacementSallesDuProgramme, LeCoursVerrouilleResteEnPlaceSurEntree) {
  Programme programme;
  uint32_t cours = 0;
  // The base's locked course, the fifth of the list, stands at place 8.
  TFicRechercheSallesLibres* f = Chercher(programme, {"S101"}, 5, cours);
  ASSERT_NE(f, nullptr);
  TypeCoursXi avant{};
  ASSERT_TRUE(TCours::Lire(cours, avant));
  ASSERT_EQ(TypeEtatCours(avant.etat), TypeEtatCours::Impose);
  uint32_t place = PlaceNonChoisie;
  for (uint32_t p = 0; p < NombrePlaces() && place == PlaceNonChoisie; ++p)
    if (p != avant.place && f->Cellule(int32_t(p / PlacesParJour()), int32_t(p % PlacesParJour())).nombre > 0) place = p;
  ASSERT_NE(place, PlaceNonChoisie) << "another place with a free room";
  CliquerPlace(f, place);
  VT_ATTENDRE_VRAI(!f->SallesAffichees().empty(), 3000);
  CocherRangee(f, 0);
  VT_ATTENDRE_VRAI(f->BoutonPlacer()->isEnabled(), 3000);
  RepondreParTouche(Qt::Key_Return);
  Cliquer(f->BoutonPlacer(), f->BoutonPlacer()->rect().center());
  VT_ATTENDRE_EGAL(messages.size(), 1u, 3000);
  EXPECT_EQ(messages.front(), "Attention, ce cours est verrouillé.\r\nConfirmez-vous son déplacement ?");
  Attendre(300);
  TypeCoursXi apres{};
  ASSERT_TRUE(TCours::Lire(cours, apres));
  EXPECT_EQ(TypeEtatCours(apres.etat), TypeEtatCours::Impose);
  EXPECT_EQ(apres.place, avant.place);
  EXPECT_TRUE(SallesDuCours(cours).empty());
  RepondreParTouche(0);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
