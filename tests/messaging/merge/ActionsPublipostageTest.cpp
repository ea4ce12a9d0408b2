// The mail-merge actions: what a run prepares before it opens its screen,
// when it opens none, and when an action is available.

#include "messaging/merge/ActionsPublipostage.h"

#include <gtest/gtest.h>

#include <set>

#include "base/users/Sessions.h"
#include "data/commun/GenresListes.h"
#include "data/eleves/SupEleve.h"
#include "tests/data/familles/BaseFamilles.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {
namespace {

class ActionsPublipostage : public essai::BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    PortPublipostage().Informer = [this](const std::string& t) { messages.push_back(t); };
  }
  void TearDown() override {
    PortPublipostage() = {};
    DefinirModeConnexion(MC_Modification);
    BaseFamilles::TearDown();
  }
  static TDonneesPublipostage Donnees(uint8_t genre, TCardinalDynArray tous) {
    TDonneesPublipostage d;
    d.GenreListe = genre;
    d.Personnes[0] = tous;
    d.Personnes[2] = std::move(tous);
    return d;
  }
  void GestionEleves(bool oui) {
    TypePortRessources port = PortRessources();
    port.GestionParEleves = [oui] { return oui; };
    InstallerPortRessources(port);
  }
  std::vector<std::string> messages;
};

TEST_F(ActionsPublipostage, ARunPreparesItsMergeThenOpensTheScreenOfItsKind) {
  const uint32_t a = Creer(TypeGenreRessource::Professeur, "A"), b = Creer(TypeGenreRessource::Professeur, "B");
  PortPublipostage().DonneesListeCourante = [&] { return Donnees(3, {a, b}); };
  int blocs = -1;
  bool sms = true;
  std::set<int32_t> categories;
  PortPublipostage().OuvrirFichePublipostage = [&](TInfosPublipostage& infos) {
    blocs = infos.NombreBlocs();
    sms = infos.EstSMS;
    categories = infos.CategoriesDuGenre(0);
    return true;
  };
  TQLActionPublipostageCourrierVT lettres(nullptr, ClasseInfosPublipostageListe, {});
  EXPECT_TRUE(lettres.Executer(nullptr));
  EXPECT_EQ(blocs, 1);
  EXPECT_FALSE(sms);
  EXPECT_EQ(categories, (std::set<int32_t>{0, 1}));  // the teachers list offers password letters

  // The SMS action marks its merge; without its screen the planner is told.
  TQLActionPublipostageSMSVT envoi(nullptr, ClasseInfosPublipostageListe, {});
  bool ouverte = false;
  PortPublipostage().OuvrirFicheSMS = [&](TInfosPublipostage& infos) {
    ouverte = infos.EstSMS;
    return false;
  };
  EXPECT_FALSE(envoi.Executer(nullptr));
  EXPECT_TRUE(ouverte);
  PortPublipostage().OuvrirFicheSMS = {};
  EXPECT_FALSE(envoi.Executer(nullptr));
  EXPECT_EQ(messages, std::vector<std::string>{EcrPublipostageSMSIndisponible.Texte()});

  // Labels: an action made for the click, with the letter action's targets.
  TQLActionPublipostageCourrierVT pourEleves(nullptr, ClasseInfosPublipostageListe, {CibleEtudiants});
  int etiquettes = 0;
  PortPublipostage().ImprimerEtiquettes = [&] { return ++etiquettes == 1; };
  EXPECT_TRUE(LancerPublipostageEtiquettes(&pourEleves));
  EXPECT_EQ(etiquettes, 1);
  EXPECT_FALSE(LancerPublipostageEtiquettes(nullptr));
}

// Nobody in the list's "all" scope: no block, no screen, false.
TEST_F(ActionsPublipostage, NoBlockOpensNoScreen) {
  PortPublipostage().DonneesListeCourante = [] { return Donnees(3, {}); };
  bool ouverte = false;
  PortPublipostage().OuvrirFichePublipostage = [&](TInfosPublipostage&) { return ouverte = true; };
  TQLActionPublipostageCourrierVT lettres(nullptr, ClasseInfosPublipostageListe, {});
  EXPECT_FALSE(lettres.Executer(nullptr));
  EXPECT_FALSE(ouverte);
  EXPECT_TRUE(messages.empty());
  // From the main menu, the planner is told.
  EXPECT_FALSE(LancerPublipostageCourrier(&lettres));
  EXPECT_FALSE(ouverte);
  EXPECT_EQ(messages, std::vector<std::string>{EcrPublipostageAucunDestinataire.Texte()});

  // The course sheet hands its own merge over; without courses, nothing.
  TQLActionPublipostageSMSVT parCours(nullptr, ClasseInfosPublipostageCours, {});
  TInfosPublipostageVTCours cours;
  EXPECT_FALSE(parCours.Executer(&cours));
  PortPublipostage().OuvrirFicheSMS = [&](TInfosPublipostage& infos) { return infos.NombreBlocs() == 1; };
  cours.ModifierCours({4, 9});
  EXPECT_TRUE(parCours.Executer(&cours));
  EXPECT_TRUE(cours.MultiDestinataire);
}

TEST_F(ActionsPublipostage, AvailabilityFollowsTheModeAndTheTargets) {
  const uint32_t salle = Creer(TypeGenreRessource::Salle, "S1");
  struct Cas {
    TCardinalDynArray cibles;
    bool eleves;        // the base manages students and has one
    bool email;         // a room manager has an address
    bool consultation;
    bool disponible;
  } cas[] = {
      {{}, false, false, false, true},
      {{}, false, false, true, false},
      {{CibleEtudiants}, false, false, false, false},
      {{CibleEtudiants}, true, false, false, true},
      {{CibleResponsablesSalles}, false, false, false, false},
      {{CibleResponsablesSalles}, false, true, false, true},
  };
  uint32_t eleve = 0;
  for (const Cas& c : cas) {
    GestionEleves(c.eleves);
    if (c.eleves && !eleve) {
      TypeEleveXi e;
      InitialiserEleve(e);
      e.Nom.Definir("MARTIN");
      ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
    }
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(salle, r));
    TypeChaineCourte50 email;
    email.Definir(c.email ? "accueil@exemple.fr" : "");
    r.salle.DefinirEmailResponsable(email);
    ASSERT_FALSE(Ressources()->ModifierArticle(salle, &r));
    DefinirModeConnexion(c.consultation ? MC_Consultation : MC_Modification);
    TQLActionPublipostageCourrierVT lettres(nullptr, ClasseInfosPublipostageListe, c.cibles);
    TQLActionPublipostageSMSVT sms(nullptr, ClasseInfosPublipostageListe, c.cibles);
    EXPECT_EQ(lettres.EstDisponible(), c.disponible) << c.cibles.size() << c.eleves << c.email << c.consultation;
    EXPECT_EQ(sms.EstDisponible(), c.disponible);
  }
  // The teachers to address are the merge data's to say.
  TQLActionPublipostageCourrierVT intervenants(nullptr, ClasseInfosPublipostageListe, {CibleIntervenants});
  for (bool oui : {true, false}) {
    PortPublipostage().IntervenantsAContacter = [oui] { return oui; };
    EXPECT_EQ(intervenants.EstDisponible(), oui);
  }
}

// The deploy switch reaches the merge data of the diploma, group and room
// lists only.
TEST_F(ActionsPublipostage, DeploySwitchOfTheListsShown) {
  struct TListe : IAffichageListe {
    int32_t genre = 0;
    int32_t GenreListe() const override { return genre; }
  } liste;
  std::set<uint8_t> deployees{GenreListeDiplomes, GenreListeProfesseurs};
  PortPublipostage().ListeDeployee = [&](uint8_t g) { return deployees.count(g) > 0; };
  struct Cas {
    uint8_t genre;
    bool deployee;
  } cas[] = {{GenreListeDiplomes, true}, {GenreListeProfesseurs, false}, {GenreListeSalles, false}};
  for (const Cas& c : cas) {
    liste.genre = c.genre;
    EXPECT_EQ(DonneesListeAffichee(&liste, false).ListeDeployee, c.deployee) << int(c.genre);
  }
}

}  // namespace
}  // namespace vt
