// The free-room search of the running program for planners who may not do
// everything: opened beside the course list on the course clicked, or from
// the rooms' tab to create one, the search clicked, a place clicked on the
// day grid, a room ticked by a click on its name, then the place button.

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/relations/SupRelationCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/protection/ProtectionSalles.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/impl/ServicesVT.h"
#include "domain/ParametresTemps.h"
#include "tests/AttenteQt.h"
#include "tests/app/RechercheSallesEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/grid/control/Grille.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

#include <QLabel>
#include <bit>

namespace vt::essai {
namespace {

class RechercheSallesALaSouris : public RechercheSallesEssai {
 protected:
  void TearDown() override {
    DefinirModeConnexion(MC_Modification);
    RechercheSallesEssai::TearDown();
  }
  // The base given a room, which it has none of.
  bool OuvrirAvecUneSalle(Programme& programme) {
    if (!Ouvrir(programme)) return false;
    EXPECT_FALSE(ServiceSalleDeListe(NetBaseApplication(0)->ListeProxiesServices())->Creer("S101", "S101", 30, salle_));
    return salle_ != 0;
  }
  uint32_t salle_ = 0;
  // A planner of the modification group, who administers nothing, logged
  // in; his group given or refused that right.
  static void ConnecterPlanificateur(int32_t droit, bool accorde) {
    ConnecterUtilisateurEnModification("MARTIN");
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeModification()));
    TypeAutorisations a = AutorisationsGroupeCourant();
    a[size_t(droit)] = accorde;
    ASSERT_TRUE(EnregistrerAutorisationsGroupe(a));
    ASSERT_EQ(DroitAccorde(droit), accorde);
  }
  // Over all rooms, the search clicked; the first place with free rooms
  // clicked on the day grid, then the first room's name.
  void ChercherEtCocher(TFicRechercheSallesLibres* f) {
    ASSERT_FALSE(f->Message()->isVisible()) << f->Message()->text().toStdString();
    f->SetCapacite(0);
    f->SetChoixSalles(2);
    ecran_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ecran_));
    Cliquer(f->BoutonRechercher(), f->BoutonRechercher()->rect().center());
    VT_ATTENDRE_VRAI(f->Resultats() && f->GrilleSalles()->isEnabled(), 10000);
    ASSERT_TRUE(f->Resultats()->Trouve());
    TCoordonneeGrille place{-1, -1};
    for (int32_t p = 0; place.Col < 0 && p < int32_t(NombrePlaces()); ++p)
      if (f->Cellule(p / int32_t(PlacesParJour()), p % int32_t(PlacesParJour())).nombre > 0)
        place = {p / int32_t(PlacesParJour()), p % int32_t(PlacesParJour())};
    ASSERT_GE(place.Col, 0);
    TGrille* cellules = f->GrilleSalles()->findChild<TGrille*>();
    ASSERT_NE(cellules, nullptr);
    const TRect r = f->GrilleSalles()->RectangleCellule(place);
    Cliquer(cellules, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    VT_ATTENDRE_VRAI(!f->SallesAffichees().empty(), 3000);
    TKvdStringList* l = f->ListeSalles()->Liste();
    const int32_t nom = f->ListeSalles()->PositionAffichageColonne(f->ListeSalles()->IndiceColonne("2")) - 1;
    Cliquer(l->viewport(), l->RectangleCellule(nom, l->FixedRows()).center());
    VT_ATTENDRE_VRAI(f->Resultats()->SemainesChoisies() != 0, 3000);
  }
};

// Under consultation the place button is not there once a room is ticked
// (it was, and placed).
TEST_F(RechercheSallesALaSouris, SousConsultationLeBoutonDePlacementEstAbsent) {
  Programme programme;
  ASSERT_TRUE(OuvrirAvecUneSalle(programme));
  DefinirModeConnexion(MC_Consultation);
  ASSERT_NE(ChoisirCours(2), 0u);
  TFicRechercheSallesLibres* f = OuvrirRecherche("COURS");
  ASSERT_NE(f, nullptr);
  ChercherEtCocher(f);
  Attendre();
  EXPECT_FALSE(f->BoutonPlacer()->isVisible());
  EXPECT_FALSE(f->BoutonPlacer()->isEnabled());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A course its owner protected, clicked by a planner without the right to
// change the rooms of protected courses: the search says why it does not
// run instead of offering rooms it could not add.
TEST_F(RechercheSallesALaSouris, UnCoursProtegeNEstPasCherche) {
  Programme programme;
  ASSERT_TRUE(OuvrirAvecUneSalle(programme));
  const uint32_t cours = ChoisirCours(2);
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(PortProtection().EcrireProtection(cours, false, true, "SPR"));
  ConnecterPlanificateur(4, false);
  ChoisirCours(2);
  TFicRechercheSallesLibres* f = OuvrirRecherche("COURS");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Message()->isVisible());
  EXPECT_EQ(f->Message()->text().toStdString(),
            "Ce cours est protégé et vous n'avez pas le droit de modifier ses salles.");
  ecran_->close();
}

// From the rooms' tab, "Créer le cours" by a planner who may not create
// courses: he is told the course was not made (the click said nothing).
TEST_F(RechercheSallesALaSouris, UneCreationRefuseeEstDite) {
  Programme programme;
  ASSERT_TRUE(OuvrirAvecUneSalle(programme));
  const size_t avant = NombreEnregistrements(XiCours);
  ConnecterPlanificateur(30, false);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE"));
  Attendre();
  TFicRechercheSallesLibres* f = OuvrirRecherche("SALLES");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->CreationCours());
  ChercherEtCocher(f);
  VT_ATTENDRE_VRAI(f->BoutonPlacer()->isEnabled(), 3000);
  Cliquer(f->BoutonPlacer(), f->BoutonPlacer()->rect().center());
  VT_ATTENDRE_EGAL(messages.size(), 1u, 3000);
  EXPECT_EQ(messages.front(), "Le cours n'a pas pu être créé.");
  EXPECT_EQ(NombreEnregistrements(XiCours), avant);
  ecran_->close();
}

// The room ticked, then closed to the planner by its owner before he
// clicks "Placer le cours": the course is placed without it, and he is told
// which room it lacks (the placing said nothing, as if every room joined).
TEST_F(RechercheSallesALaSouris, UneSalleRefuseeEstNommee) {
  Programme programme;
  ASSERT_TRUE(OuvrirAvecUneSalle(programme));
  ConnecterUtilisateurEnModification("MARTIN");
  Attendre();
  const uint32_t cours = ChoisirCours(2);
  ASSERT_NE(cours, 0u);
  TFicRechercheSallesLibres* f = OuvrirRecherche("COURS");
  ASSERT_NE(f, nullptr);
  ChercherEtCocher(f);
  VT_ATTENDRE_VRAI(f->BoutonPlacer()->isEnabled(), 3000);
  const uint32_t place = f->PlaceChoisie();
  ASSERT_TRUE(EcrireProtectionSalle(salle_, true, "SPR"));
  Cliquer(f->BoutonPlacer(), f->BoutonPlacer()->rect().center());
  VT_ATTENDRE_EGAL(messages.size(), 1u, 3000);
  EXPECT_EQ(messages.front(), "Ces salles n'ont pas pu être ajoutées au cours : S101");
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  EXPECT_EQ(c.place, place);
  bool avecSalle = false;
  ParcourirRelationsDuCours(
      cours,
      [&] {
        avecSalle = avecSalle || RelationCoursCourante().ressource == salle_;
        return false;
      },
      true);
  EXPECT_FALSE(avecSalle);
  ecran_->close();
}

// A course of cumulable sessions, split off one session, becomes a father; clicked in the course list, the search beside it says it does
// not run on such a course rather than offering rooms for one sitting,
// and covers the search.
TEST_F(RechercheSallesALaSouris, UnCoursCumulableNEstPasCherche) {
  Programme programme;
  ASSERT_TRUE(OuvrirAvecUneSalle(programme));
  TypeCoursXi modele{};
  ASSERT_TRUE(TCours::Lire(ChoisirCours(1), modele));
  const uint32_t professeur = ProfesseurDuCours(IndiceA(FicheCours().Cours, 1));
  ASSERT_NE(professeur, 0u);
  using TD = TypeDomaineHebdomadaire;
  const TD semaines = ParametresUtilisateur().SemainesSelectionnees();
  ASSERT_GE(std::popcount(semaines.Semaines()), 3);
  const auto service = ServiceCoursDeListe(NetBaseApplication(0)->ListeProxiesServices());
  uint32_t cumulable = 0, dans = 0, hors = 0;
  ASSERT_FALSE(service->Creer(modele.matiere, 2, {professeur}, {semaines}, true, TD{}, semaines, 3, true, true,
                              cumulable));
  const int32_t premiere = std::countr_zero(semaines.Semaines());
  ASSERT_FALSE(service->Fractionner(cumulable, TD::Plage(premiere, premiere), 1, dans, hors));
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cumulable, c));
  ASSERT_EQ(TypeParenteCours(c.parente), TypeParenteCours::CoursPere);
  ASSERT_EQ(TypeFractionnement(c.fractionnement), TypeFractionnement::Superposable);
  ASSERT_TRUE(ChoisirCoursFait(cumulable)) << "the course list does not show the cumulable course";
  TFicRechercheSallesLibres* f = OuvrirRecherche("COURS");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Message()->isVisible());
  EXPECT_EQ(f->Message()->text().toStdString(),
            "La recherche de salles ne porte pas sur un cours aux séances cumulables.");
  // The message covers the search: a click where its button stands searches nothing.
  messages.clear();
  Cliquer(f->BoutonRechercher(), f->BoutonRechercher()->rect().center());
  EXPECT_EQ(f->Resultats(), nullptr);
  EXPECT_FALSE(f->GrilleSalles()->isEnabled());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A course over two displayed weeks, the first locked since, clicked in the
// course list, searched over all rooms, a room ticked, then "Placer le
// cours": the locked week is drawn locked and may not be chosen, and the
// room joins the course only in the other week. The search ran over the
// locked week and the room was added to the course there.
TEST_F(RechercheSallesALaSouris, LaSemaineVerrouilleeEstLaisseeHorsDeLaRecherche) {
  Programme programme;
  ASSERT_TRUE(OuvrirAvecUneSalle(programme));
  TypeCoursXi modele{};
  ASSERT_TRUE(TCours::Lire(ChoisirCours(1), modele));
  const uint32_t professeur = ProfesseurDuCours(IndiceA(FicheCours().Cours, 1));
  ASSERT_NE(professeur, 0u);
  using TD = TypeDomaineHebdomadaire;
  const uint64_t affichees = ParametresUtilisateur().SemainesSelectionnees().Semaines();
  ASSERT_GE(std::popcount(affichees), 2);
  const int32_t verrouillee = std::countr_zero(affichees);
  const int32_t libre = std::countr_zero(affichees & ~(uint64_t(1) << verrouillee));
  const TD semaines = TD::DepuisEntier64((uint64_t(1) << verrouillee) | (uint64_t(1) << libre));
  uint32_t cours = 0;
  ASSERT_FALSE(ServiceCoursDeListe(NetBaseApplication(0)->ListeProxiesServices())
                   ->Creer(modele.matiere, modele.duree, {professeur}, {semaines}, false, semaines, semaines, 2, false,
                           false, cours));
  TParametresTemps* temps = TServicesVT::ParametresTemps();
  ASSERT_NE(temps, nullptr);
  temps->ModifierDomaineVerrouillage(TD::Plage(1, verrouillee));
  ASSERT_TRUE(ChoisirCoursFait(cours));
  TFicRechercheSallesLibres* f = OuvrirRecherche("COURS");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->CoursCherche(), cours);
  // The course's own weeks, the locked one drawn so and out of reach.
  EXPECT_EQ(f->SemainesVoulues(), semaines.Semaines());
  EXPECT_TRUE(f->DomaineCours()->DomaineVerrouille().Contient(verrouillee));
  EXPECT_FALSE(f->DomaineCours()->DomaineActif().Contient(verrouillee));
  EXPECT_TRUE(f->DomaineCours()->DomaineActif().Contient(libre));

  ASSERT_NO_FATAL_FAILURE(ChercherEtCocher(f));
  const uint64_t bitLibre = uint64_t(1) << libre;
  EXPECT_EQ(f->Resultats()->Cadre().voulues, bitLibre);
  EXPECT_EQ(f->Resultats()->SemainesChoisies(), bitLibre);
  VT_ATTENDRE_VRAI(f->BoutonPlacer()->isEnabled(), 3000);
  messages.clear();
  Cliquer(f->BoutonPlacer(), f->BoutonPlacer()->rect().center());
  // Placed, the course's timetable takes the search's place.
  VT_ATTENDRE_VRAI(!TFicRechercheSallesLibres::Instance() || !TFicRechercheSallesLibres::Instance()->isVisible(), 5000);
  EXPECT_TRUE(messages.empty()) << messages.front();
  uint64_t semainesSalle = 0;
  ParcourirRelationsDeLaRessource(
      salle_,
      [&] {
        semainesSalle |= RelationCoursCourante().semaines;
        return false;
      },
      DomainePlein.Semaines(), true, true, false);
  EXPECT_EQ(semainesSalle, bitLibre);
  temps->ModifierDomaineVerrouillage({});
  ecran_->close();
}


// The course's duration beside its label is read whole: the label took the
// width of the creation's label and cut "Durée : 1h00" to "Durée : 1h(".
TEST_F(RechercheSallesALaSouris, LaDureeDuCoursEstLueEntiere) {
  Programme programme;
  ASSERT_TRUE(OuvrirAvecUneSalle(programme));
  ASSERT_NE(ChoisirCours(2), 0u);
  TFicRechercheSallesLibres* f = OuvrirRecherche("COURS");
  ASSERT_NE(f, nullptr);
  auto* duree = f->findChild<QLabel*>(QStringLiteral("RechercheDuree"));
  ASSERT_NE(duree, nullptr);
  VT_ATTENDRE_VRAI(duree->text().contains(QStringLiteral("h")), 5000);
  EXPECT_GE(duree->width(), duree->fontMetrics().horizontalAdvance(duree->text()))
      << duree->text().toStdString();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
