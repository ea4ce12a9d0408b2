// What the program answers itself, once its start has run, to the layers
// below: the main base marked modified, versions as the program writes them,
// the base and user settings the lists and choosers read, and the rows of
// the period, site, status and length choosers, from a small base.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Demarrage.h"
#include "app/InstallationCoquille.h"
#include "base/archives/ArchivesZip.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/PortsTables.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/IdentiteProduit.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_StatutProfesseur.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "tests/app/SessionEssai.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {
namespace {

class CrochetsCoquille : public essai::ProgrammeAvecCours {};

// A change made outside the services' notices, by a screen or a repair,
// leaves the base to be saved: both ways the layers below signal it.
TEST_F(CrochetsCoquille, UnSignalementMarqueLaBasePrincipaleModifiee) {
  TNetSessionDeTravail* session = base_->SessionDeTravail();
  ASSERT_NE(session, nullptr);
  const std::vector<std::pair<const char*, std::function<void()>>> signalements = {
      {"port des ressources", [] { PortAccesRessources().SignalerModificationBase(); }},
      {"noyau", [] { SignalerModificationBase(); }},
  };
  ASSERT_TRUE(PortAccesRessources().SignalerModificationBase);
  for (const auto& [nom, signaler] : signalements) {
    SCOPED_TRACE(nom);
    session->MarquerEnregistre();
    ASSERT_FALSE(session->EstModifie());
    ASSERT_TRUE(signaler);
    signaler();
    EXPECT_TRUE(session->EstModifie());
  }
}

// The base writes versions with two numbers, the program's name in front
// when asked; a message of the base goes to the program's window.
TEST_F(CrochetsCoquille, VersionsEtMessagesDeLaBase) {
  const TypeFournisseursBase& f = FournisseursBase();
  ASSERT_TRUE(f.TexteVersion);
  EXPECT_TRUE(f.AfficherMessage);
  TypeVersion version = IdentiteProduit();
  version.Composantes[2] = 98;
  version.Composantes[3] = 97;
  const std::string sansNom = f.TexteVersion(version, false);
  EXPECT_FALSE(sansNom.empty());
  EXPECT_EQ(sansNom.find("98"), std::string::npos) << sansNom;
  EXPECT_EQ(sansNom.find("97"), std::string::npos) << sansNom;
  const std::string avecNom = f.TexteVersion(version, true);
  EXPECT_EQ(avecNom, version.Nom.Texte() + " " + sansNom);
}

// The archiving and the assistance mail see the base the main window has
// open, its file and whether it holds unsaved changes; nothing once closed.
TEST_F(CrochetsCoquille, LArchivageEtLAssistanceVoientLaBaseOuverte) {
  bool chargee = true;
  TPortsGestionnaireFichier fichiers;
  fichiers.BaseChargee = [&chargee] { return chargee; };
  InstallerPortsGestionnaireFichier(fichiers);
  const TPortsArchivage& archivage = PortsArchivage();
  const TPortsAssistance& assistance = PortsAssistanceInstalles();
  ASSERT_TRUE(archivage.BaseOuverte && archivage.BaseModifiee && archivage.EnregistrerBaseOuverte);
  ASSERT_TRUE(assistance.BaseOuverte && assistance.BaseOuverteModifiee && assistance.FichierBaseOuverte &&
              assistance.NomEtablissement && assistance.EnregistrerBaseOuverte);
  EXPECT_EQ(archivage.BaseOuverte(), base_.get());
  EXPECT_EQ(assistance.BaseOuverte(), base_.get());
  EXPECT_EQ(assistance.FichierBaseOuverte(), base_->NomFichier());
  EXPECT_FALSE(assistance.FichierBaseOuverte().empty());
  ParametresConfigurationDe(base_.get())->ModifierNomEtablissement("Lycée du Parc");
  EXPECT_EQ(assistance.NomEtablissement(), "Lycée du Parc");
  base_->SessionDeTravail()->MarquerEnregistre();
  EXPECT_FALSE(archivage.BaseModifiee());
  base_->MarquerModifie();
  EXPECT_TRUE(archivage.BaseModifiee());
  EXPECT_TRUE(assistance.BaseOuverteModifiee());

  chargee = false;
  EXPECT_EQ(archivage.BaseOuverte(), nullptr);
  EXPECT_FALSE(archivage.BaseModifiee());
  EXPECT_TRUE(assistance.FichierBaseOuverte().empty());
  EXPECT_FALSE(archivage.EnregistrerBaseOuverte());
  InstallerPortsGestionnaireFichier({});
}

// Asked to show the courses the reading repaired, the base gets exactly those
// as the extraction.
TEST_F(CrochetsCoquille, LesCoursReparesDeviennentLExtraction) {
  const uint32_t prof = Professeur("DUP");
  const uint32_t repare = CoursAPoser({prof}, TypeDomaineHebdomadaire::Plage(1, 10), 2);
  const uint32_t autre = CoursAPoser({prof}, TypeDomaineHebdomadaire::Plage(1, 10), 2);
  ASSERT_NE(repare, 0u);
  ASSERT_NE(autre, 0u);
  ASSERT_TRUE(FournisseursBase().ExtraireCoursRepares);
  FournisseursBase().ExtraireCoursRepares(*base_, {repare});
  EXPECT_TRUE(CoursExtrait(repare));
  EXPECT_FALSE(CoursExtrait(autre));
}

// The working state after a read: the courses selected on the base before
// are forgotten, and an apprenticeship centre's teachers' service figures
// are put in order by the resource screens, only under that mode.
TEST_F(CrochetsCoquille, LEtatDeTravailSuitLaLecture) {
  const auto& preparer = PortsTraitementApresLecture().PreparerEtatTravail;
  ASSERT_TRUE(preparer);
  int32_t services = 0;
  PortsEtatTravail().ServicesEnseignantsCFA = [&services](TSupNetBase&) { ++services; };
  TParametresConfiguration* configuration = ParametresConfigurationDe(base_.get());
  for (const bool cfa : {false, true}) {
    configuration->ModifierActivationCFA(cfa);
    CoursSelectionnes() = {3, 7};
    CoursConserves() = {3};
    preparer(*base_);
    EXPECT_TRUE(CoursSelectionnes().empty());
    EXPECT_TRUE(CoursConserves().empty());
    EXPECT_EQ(services, cfa ? 1 : 0);
  }
  PortsEtatTravail().ServicesEnseignantsCFA = nullptr;
}

// Each setting read by the column catalogue and the selection dialog follows
// the base or the user as they change.
TEST_F(CrochetsCoquille, LesReglagesSuiventLaBaseEtLUtilisateur) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TParametresConfiguration* configuration = ParametresConfigurationDe(base_.get());
  ASSERT_NE(configuration, nullptr);
  struct Cas {
    const char* nom;
    std::function<bool()> lu;
    std::function<void(bool)> changer;
  };
  const std::vector<Cas> cas = {
      {"jours fériés", PortsCatalogueColonnes().CompterJoursFeries,
       [&](bool v) { u.DefinirComptabiliserJoursFeries(v); }},
      {"sans matière", PortsCatalogueColonnes().SansColonneMatiere,
       [&](bool v) { u.DefinirSansColonneMatiere(v); }},
      {"CFA", PortsCatalogueColonnes().ActivationCFA, [&](bool v) { configuration->ModifierActivationCFA(v); }},
      {"masqués cachés", PortsSelection().MasquesCaches, [&](bool v) { u.DefinirRessourcesVisualisables(v ? 1 : 0); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.lu);
    for (bool v : {true, false, true}) {
      c.changer(v);
      EXPECT_EQ(c.lu(), v);
    }
  }
  ASSERT_TRUE(PortsCatalogueColonnes().AvecSites);
  ASSERT_TRUE(PortsSelection().AvecSites);
  EXPECT_EQ(PortsCatalogueColonnes().AvecSites(), Sites().AvecSites());
  EXPECT_EQ(PortsSelection().AvecSites(), Sites().AvecSites());
}

// Courses coloured by site only while the base manages sites.
TEST_F(CrochetsCoquille, LaCouleurParSiteSuitLaGestionDesSites) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  u.DefinirCouleurCours(2);
  for (auto [activation, attendu] : {std::pair{TypeGenreActivation::ToutMoment, 2},
                                     std::pair{TypeGenreActivation::Aucune, 0},
                                     std::pair{TypeGenreActivation::SurPauses, 2}}) {
    SCOPED_TRACE(int(activation));
    ASSERT_TRUE(Sites().ModifierActivation(activation, true));
    EXPECT_EQ(u.AffichageSites(), attendu);
  }
}

// The choosers list what the base holds: the statuses by name, the sites by
// number, the periods of the user's calendar, a day's lengths.
TEST_F(CrochetsCoquille, LesSelecteursListentLaBase) {
  const TPortsSelecteurs& s = PortsSelecteurs();
  ASSERT_TRUE(s.NomsStatuts && s.NomsSites && s.NomsPeriodes && s.PlacesParJour && s.LibelleHeure);

  IPtr<IServiceStatutProfesseur> statuts = ServiceParDefaut<IServiceStatutProfesseur>();
  ASSERT_TRUE(statuts);
  uint32_t numero = 0;
  for (const char* nom : {"Vacataire", "Agrégé"}) EXPECT_FALSE(statuts->Creer(nom, 18, 0, 0, numero));
  const std::vector<QString> noms = s.NomsStatuts();
  const auto agrege = std::find(noms.begin(), noms.end(), QString("Agrégé"));
  const auto vacataire = std::find(noms.begin(), noms.end(), QString("Vacataire"));
  ASSERT_NE(agrege, noms.end());
  ASSERT_NE(vacataire, noms.end());
  EXPECT_LT(agrege, vacataire);

  const std::vector<QString> sites = s.NomsSites();
  ASSERT_EQ(sites.size(), Sites().NombreSites());
  for (uint32_t site = 1; site <= sites.size(); ++site)
    EXPECT_EQ(sites[site - 1].toStdString(), Sites().NomSite(site));

  CreerCalendrierParDefautSiAbsent();
  TypeCalendrierXi calendrier{};
  uint32_t premier = 0;
  ASSERT_TRUE(TCalendrier::LireRang(IndexCalendrierLibelle, 1, calendrier, premier));
  const std::vector<QString> periodes = s.NomsPeriodes();
  ASSERT_EQ(periodes.size(), size_t(NombreMaxPeriodes));
  EXPECT_EQ(periodes[0].toStdString(), calendrier.LibellesPeriodes[0].Texte());
  ASSERT_TRUE(PortsTables().DefinirCalendrierUtilisateur && PortsTables().CalendrierUtilisateur);
  PortsTables().DefinirCalendrierUtilisateur(premier);
  EXPECT_EQ(PortsTables().CalendrierUtilisateur(), premier);

  EXPECT_EQ(uint32_t(s.PlacesParJour()), PlacesParJour());
  ASSERT_GT(PlacesParJour(), 0u);
  // The first row of the length chooser: one place.
  EXPECT_FALSE(s.LibelleHeure(2).trimmed().isEmpty());
  EXPECT_NE(s.LibelleHeure(2), s.LibelleHeure(4));
}

// The selection dialogs place themselves on the main window once it shows.
TEST(CrochetsCoquilleFenetre, LesDialoguesSePlacentSurLaFenetrePrincipale) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char nom[8] = "veltaro";
  char* argv[2] = {nom, nullptr};
  TApplicationVT application{argc, argv};
  EnregistrerUnites();
  const auto& fenetre = PortsDialogues().FenetrePrincipale;
  ASSERT_TRUE(fenetre);
  EXPECT_FALSE(fenetre().isEmpty());
  TEcranPrincipal* ecran = application.EcranPrincipal();
  ecran->setGeometry(40, 30, 1100, 800);
  ecran->show();
  QApplication::processEvents();
  EXPECT_EQ(fenetre(), ecran->geometry());
  ecran->close();
}

// The program started as its main routine starts it, with no base open.
class CrochetsProgrammeDemarre : public ::testing::Test {
 protected:
  void SetUp() override {
    programme_.application.Demarrer();
    EnregistrerUnites();
  }
  essai::Programme programme_;
};

// The user's colour sets are the application's, named and chosen by exact
// name; an unknown name leaves the set as it was.
TEST_F(CrochetsProgrammeDemarre, LesJeuxDeCouleursSontCeuxDeLApplication) {
  TApplicationVT& application = programme_.application;
  TParametresUtilisateur& u = ParametresUtilisateur();
  const TJeuxCouleurs autre = JeuCouleurs(5);
  for (int32_t jeu : {0, 1, 3}) {
    SCOPED_TRACE(jeu);
    const TQLbsSkinData* skin = application.GetSkinData(jeu);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(u.NomJeuCouleurs(jeu), skin->SkinJeuxCouleurs().nom);
    ASSERT_NE(autre.nom, u.NomJeuCouleurs(jeu));
    u.JeuCouleurs(jeu, autre.nom);
    EXPECT_EQ(skin->SkinJeuxCouleurs(), autre);
    EXPECT_EQ(u.NomJeuCouleurs(jeu), autre.nom);
    u.JeuCouleurs(jeu, autre.nom + "?");
    EXPECT_EQ(skin->SkinJeuxCouleurs(), autre);
  }
}

// The user's stream written and read back: the main window's week bar shows
// the weeks read, and the display properties hold the width of every display
// of the main window and nothing of a display that is gone.
TEST_F(CrochetsProgrammeDemarre, LeFluxUtilisateurSuitLaFenetrePrincipale) {
  TEcranPrincipal* ecran = programme_.application.EcranPrincipal();
  TBarreDomaines* barre = BarreDomainesPrincipale();
  ASSERT_NE(barre, nullptr);
  const TQLSkinCustomDomaine* travail = barre->EditeurDuGenre(GenreEditeurTravail);
  ASSERT_NE(travail, nullptr);
  TGroupeDeTravail& groupe = ecran->GroupePrincipal();
  ASSERT_GT(groupe.Onglets().Nombre(), 0);
  ASSERT_GT(groupe.Onglets().Element(0)->Affichages().Nombre(), 0);
  TAffichage& affichage = *groupe.Onglets().Element(0)->Affichages().Element(0);
  affichage.LargeurListe = 345;
  const std::string cle = CleLargeurListe(affichage);

  const auto lues = TypeDomaineHebdomadaire::DepuisEntier64(0b1011000);
  ParametresUtilisateur().DefinirSemainesSelectionnees(lues);
  ParametresUtilisateur().ProprietesAffichages().DefinirValeur("OngletDisparuAffichage", ValeurPropDepuisInteger(12));
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);

  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(0b11));
  ActualiserBarreDomaines();
  ASSERT_NE(travail->Domaine(), lues);
  flux.SetPosition(0);
  LireParametresUtilisateur(flux, nullptr);
  EXPECT_EQ(travail->Domaine(), lues);
  const TProprietes& relues = ParametresUtilisateur().ProprietesAffichages();
  EXPECT_EQ(relues.LireInteger(cle, 0), 345);
  EXPECT_EQ(relues.LireInteger("OngletDisparuAffichage", -1), -1);
}

// The family choice opens the settings window on its families tab, and
// highlights the family the user's lists show for the kind.
TEST_F(CrochetsProgrammeDemarre, LeChoixDesFamillesSuitLesParametres) {
  const TPortsChoixFamille& familles = PortsChoixFamille();
  ASSERT_TRUE(familles.FamilleAffichee && familles.EditerFamilles);
  auto& affichees = EtatsEcransParametres().FamillesAffichees;
  affichees[GF_Salles] = 3;
  affichees[GF_Modules] = 2;
  EXPECT_EQ(familles.FamilleAffichee(GF_Salles), 3u);
  EXPECT_EQ(familles.FamilleAffichee(GF_Modules), 2u);

  std::string ouvert;
  EnregistrerPage("FAMILLE", [&](QWidget* parent) -> QWidget* {
    auto* page = new QLabel("FAMILLE", parent);
    QTimer::singleShot(0, page, [page, &ouvert] {
      auto* fiche = qobject_cast<TFicheOnglets*>(page->window());
      ASSERT_NE(fiche, nullptr);
      ouvert = fiche->OngletCourant() ? fiche->OngletCourant()->Nom() : std::string();
      fiche->BtnFermer()->click();
    });
    return page;
  });
  familles.EditerFamilles();
  EnregistrerPage("FAMILLE", {});
  EXPECT_EQ(ouvert, "FAMILLE");
}

}  // namespace
}  // namespace vt
