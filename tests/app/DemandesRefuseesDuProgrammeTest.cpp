// The requests tab's commands the request service turns down, run from the
// main menu's "Demandes" entries over a clicked row: the planner is told why
// and the request stays as it was. A waiting request is made with its
// course, so creating it again is refused; once validated, a request keeps
// its state, rooms and course for good.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <string>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "tests/AttenteQt.h"
#include "tests/app/SessionEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {
namespace {

using essai::Programme;

class DemandesRefuseesDuProgramme : public essai::SessionSurDisque {
 protected:
  TEcranPrincipal* Ouvrir(Programme& programme) {
    const std::string base = Chemin("Petit.vlt");
    std::filesystem::copy_file(std::string(VT_DOSSIER_SOURCES) + "/tests/tools/fet/PetitConverti.vlt", base,
                               std::filesystem::copy_options::overwrite_existing);
    programme.application.Fonctionnalites().DemandesReservation = true;
    programme.application.Demarrer();
    CapturerMessages();
    EXPECT_EQ(LancerSession(programme.application, base, ConnexionParEntree()), -1);
    TEcranPrincipal* ecran = programme.application.EcranPrincipal();
    ecran->show();
    QApplication::setActiveWindow(ecran);
    QApplication::processEvents();
    return ecran;
  }
  // The entry of the "Demandes" menu clicked where drawn, the messages it
  // showed.
  std::vector<std::string> Lancer(TEcranPrincipal* ecran, const char* entree) {
    messages.clear();
    Choisir(ecran, entree);
    QApplication::processEvents();
    return messages;
  }
};

TEST_F(DemandesRefuseesDuProgramme, LeServiceRefuseEtLePlanificateurLeSait) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  // A teacher's request for a room, made through the services.
  TCardinalDynArray profs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_FALSE(profs.empty());
  TListeProxiesServicesInvocables* proxies = NetBaseApplication(0)->ListeProxiesServices();
  uint32_t salle = 0, cours = 0, demande = 0;
  ASSERT_FALSE(ServiceSalleDeListe(proxies)->Creer("B12", "Salle B12", 30, salle));
  ASSERT_FALSE(ServiceDemandeReservationDeListe(proxies)->Creer(
      profs.front(), 2, TypeDomaineHebdomadaire::Plage(3, 4), 0, 0, 0, 10, 1, TypeEtatLorsDemande::eld_Libre,
      {profs.front(), salle}, {}, {}, cours, demande));
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.DEMANDE.LISTE"));
  QApplication::processEvents();
  TFicheListeDemandeReservation* liste = TFicheListeDemandeReservation::Courante();
  ASSERT_NE(liste, nullptr);
  TKvdStringList* grille = liste->Liste()->Liste();
  auto cliquer = [&] {
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {},
                      grille->RectangleCellule(1, grille->FixedRows()).center());
    QApplication::processEvents();
    ASSERT_EQ(InfosListe(GenreListeDemandes).Selection, std::vector<uint32_t>{demande});
  };
  auto etat = [&] {
    TypeDemandeReservationXi d{};
    EXPECT_TRUE(LireDemandeReservation(demande, d));
    return std::pair{TypeEtatDemandeReservation(d.EtatDemande), d.Cours};
  };

  // Waiting, with its course: a second course is refused, and said.
  cliquer();
  const auto attente = etat();
  ASSERT_EQ(attente.first, TypeEtatDemandeReservation::tdrDemandeAttente);
  ASSERT_NE(attente.second, 0u);
  EXPECT_EQ(Lancer(ecran, "CmdCreerCourDeDemandeReservation"),
            std::vector<std::string>{EcrListeDemandeReservationDejaAvecCours.Texte()});
  EXPECT_EQ(etat(), attente);
  // Its rooms put into its course, then validated: nothing to say.
  cliquer();
  EXPECT_TRUE(Lancer(ecran, "CmdAffecterSalleDeLaDemande").empty());
  cliquer();
  EXPECT_TRUE(Lancer(ecran, "CmdValiderUnedemande").empty());
  const auto validee = etat();
  ASSERT_EQ(validee.first, TypeEtatDemandeReservation::tdrDemandeValidee);

  // Answered: each command is refused, the planner told why, the request
  // left validated.
  for (const char* entree : {"CmdRefuserunedemande", "CmdAffecterSalleDeLaDemande", "CmdCreerCourDeDemandeReservation"}) {
    SCOPED_TRACE(entree);
    cliquer();
    EXPECT_EQ(Lancer(ecran, entree), std::vector<std::string>{EcrListeDemandeReservationDejaRepondues.Texte()});
    EXPECT_EQ(etat(), validee);
  }
}

}  // namespace
}  // namespace vt
