// The main window's menus: the base files, the connection, the courses,
// the occupation rates, the visibility, the settings and the preferences.
// Apart from the session's start, so that neither unit takes long to build.

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>
#include <stdexcept>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QPointer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/ChoixArchives.h"
#include "app/CommandesEdition.h"
#include "app/FicheOptionsDeveloppeur.h"
#include "app/FicheRechercheBases.h"
#include "app/Lancement.h"
#include "app/TestsChargeProgramme.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "diagnostics/selftests/FicheTestsAffichage.h"
#include "diagnostics/selftests/rules/TestAutoParametresBase.h"
#include "diagnostics/servicetests/FenetreTests.h"
#include "diagnostics/servicetests/rules/SuitesTests.h"
#include "diagnostics/servicetests/rules/TestService.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetBase.h"
#include "services/invocation/ChargementProxies.h"
#include "foundation/text/ChangementDeLangue.h"
#include "foundation/text/Format.h"
#include "screens/selection/Confirmation.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/OptionsWrapper.h"
#include "foundation/services/CrochetsEcrans.h"
#include "exchange/autoexport/FicheExportAutomatique.h"
#include "exchange/autoimport/FicheImportAutomatique.h"
#include "exchange/windows/ExportManuelVerdane.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "messaging/letters/FichesCourriers.h"
#include "messaging/mail/ParametresCourrier.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "base/archives/ArchivesZip.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/ParametresTaches.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/occupation/ParametresListeSalles.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "screens/resources/CommandesMatieres.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/DialoguesDemandes.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "screens/settings/users/EcranMotDePasse.h"
#include "screens/settings/users/TextesAdministration.h"
#include "solver/screens/EcransCalcul.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/PlacerEtAmenager.h"
#include "screens/selection/affichages/GroupeFicheCours.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/Selecteurs.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "base/users/DroitsFonctionnels.h"
#include "ui/lists/tabs/MenuVisibilite.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "exchange/import/FicheImport.h"
#include "messaging/merge/FicheEnvoiMail.h"
#include "exchange/export/FicheExport.h"
#include "publishing/site/PagesWeb.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "screens/selection/affichages/CoursDuJour.h"
#include "screens/selection/affichages/FicheExtractionRessource.h"

namespace vt {

VT_TEXTE(EcrMenusExtraireCoursDuJour, "Extraire les cours du jour")
VT_TEXTE(EcrMenusExtraireRessourcesDuJour, "Extraire les ressources du jour")
VT_TEXTE(EcrMenusQuelCoursPlacePermuter, "Permutations dans l'emploi du temps...")
VT_TEXTE(EcrMenusImprimer, "Imprimer")
VT_TEXTE(EcrMenusImprimerFeuillePresence, "Imprimer la feuille de présence")
VT_TEXTE(EcrMenusImprimerEtatsParticuliers, "Imprimer les états particuliers")
VT_TEXTE(EcrMenusExportICal, "Exporter les emplois du temps en iCalendar...")
VT_TEXTE(EcrMenusExporterVersVerdane, "Exporter vers Verdane...")
VT_TEXTE(EcrMenusExporterAutoVersVerdane, "Exportation automatique vers Verdane...")
VT_TEXTE(EcrMenusExportAutoSQL, "Exportation automatique SQL...")
inline const TChaineRessource EcrMenusExportASCIIAutoMenu{"EcrMenusExportASCIIAuto", "Exportation automatique des cours..."};
VT_TEXTE(EcrMenusEnvoyer, "Envoyer")
VT_TEXTE(EcrMenusRessources, "Ressources")
VT_TEXTE(EcrMenusAffecterFamille, "Affecter une famille...")
VT_TEXTE(EcrMenusAffecterCivilite, "Affecter une civilité...")
VT_TEXTE(EcrMenusAffecterCursus, "Affecter un cursus...")
VT_TEXTE(EcrMenusAffecterCalendrier, "Affecter un calendrier...")
VT_TEXTE(EcrMenusAffecterMaxHeuresJour, "Affecter un maximum d'heures par jour...")
VT_TEXTE(EcrMenusAffecterMaxHeuresSemaine, "Affecter un maximum d'heures par semaine...")
VT_TEXTE(EcrMenusAffecterJoursParAnMax, "Affecter un maximum de jours par an...")
VT_TEXTE(EcrMenusAffecterJoursParSemaineMax, "Affecter un maximum de jours par semaine...")
VT_TEXTE(EcrMenusAffecterDemiJoursParSemaineMax, "Affecter un maximum de demi-journées par semaine...")
VT_TEXTE(EcrMenusAffecterNbSalles, "Affecter un nombre de salles...")
VT_TEXTE(EcrMenusAffecterSite, "Affecter un site...")
VT_TEXTE(EcrMenusAffecterEffectif, "Affecter une capacité ou un effectif...")
VT_TEXTE(EcrMenusAffecterMotDePasse, "Affecter un mot de passe...")
VT_TEXTE(EcrMenusGenererMotPasse, "Générer les mots de passe...")
VT_TEXTE(EcrMenusPrendreEnCompteEleves, "Prendre en compte les élèves")
VT_TEXTE(EcrMenusNePasPrendreEnCompteEleves, "Ne pas prendre en compte les élèves")
VT_TEXTE(EcrMenusModifierMatiere, "Modifier les matières des enseignants...")
VT_TEXTE(EcrMenusModifierProprio, "Modifier le proprio...")
VT_TEXTE(EcrMenusModifierProprioSansSelection,
         "Sélectionnez d'abord dans la liste les éléments dont le propriétaire change.")
VT_TEXTE(EcrMenusPublipostageLettres, "Lettres...")
VT_TEXTE(EcrMenusPublipostageEtiquettes, "Etiquettes...")
VT_TEXTE(EcrMenusPublipostageSMS, "SMS...")
VT_TEXTE(EcrMenusDemandesReservation, "Demandes")
VT_TEXTE(EcrMenusModifierdestinataires, "Modifier les destinataires...")
VT_TEXTE(EcrMenusAffecterSalleDeLaDemande, "Affecter les salles demandées au cours")
VT_TEXTE(EcrMenusValiderUnedemande, "Valider les demandes")
VT_TEXTE(EcrMenusRefuserunedemande, "Refuser les demandes")
VT_TEXTE(EcrMenusCreerCourDeDemandeReservation, "Créer les cours des demandes")
VT_TEXTE(EcrMenusEnvoiMailEtatDemande, "Envoyer un e-mail aux demandeurs...")
VT_TEXTE(EcrMenusExtraireToutesDemandes, "Extraire toutes les demandes")
VT_TEXTE(EcrMenusExtraireSelectionDemandes, "Extraire la sélection")
VT_TEXTE(EcrMenusRetirerSelectionDemandes, "Retirer la sélection de l'extraction")
VT_TEXTE(EcrMenusDefinirExtractionDemandes, "Définir une extraction...")
VT_TEXTE(EcrMenusSelectionnerToutesDemandes, "Tout sélectionner")
VT_TEXTE(EcrMenusSelectionnerTout, "Tout sélectionner")
VT_TEXTE(EcrMenusSelectionnerToutImpossible,
         "Les lignes de l'affichage courant ne se sélectionnent pas toutes à la fois : affichez une liste de "
         "cours, de matières, de ressources, d'étudiants, de cursus, de modules ou de demandes.")
VT_TEXTE(EcrMenusSupprimerDemandes, "Supprimer les demandes")
VT_TEXTE(EcrMenusEdition, "Édition")
VT_TEXTE(EcrMenusPublierSurInternet, "Publier sur Internet")
VT_TEXTE(EcrMenusNePasPublierSurInternet, "Ne pas publier sur Internet")
VT_TEXTE(EcrMenusRecevoirSMS, "Recevoir les SMS")
VT_TEXTE(EcrMenusNePasRecevoirSMS, "Ne pas recevoir les SMS")
VT_TEXTE(EcrMenusCreationPagesWeb, "Création des pages Web")
VT_TEXTE(EcrMenusSupervisionPagesWeb, "Supervision des pages Web")
VT_TEXTE(EcrMenusDossierPublication, "Dossier de publication...")
VT_TEXTE(EcrMenusExportASCII, "Export ASCII...")
VT_TEXTE(EcrMenusExporterVersPressePapier, "Copier la liste dans le presse-papier")

namespace {

bool BaseChargee() {
  const auto& chargee = PortsGestionnaireFichier().BaseChargee;
  return chargee && chargee();
}

// "Tout sélectionner" on the list shown. The subjects (1), students (5) and
// requests (10) have commands of their own; the course list (8) takes every
// course it shows into the sheet, as a click on each row would; the other
// lists whose rows the frame selects (modules 2, resources 3, 4, 6, 7,
// cursus 9) take all their rows. Anything else is refused in words.
void SelectionnerToutListeCourante() {
  if (!BaseChargee()) return;
  IAffichageListe* liste = AffichageListeCourant();
  const int32_t genre = liste ? liste->GenreListe() : 0;
  switch (genre) {
    case 1: SelectionnerToutesMatieres(); return;
    case 5: SelectionnerTousLesEleves(); return;
    case 8:
      if (auto* l = dynamic_cast<TFicheListeCours2*>(liste)) {
        std::vector<uint32_t> cours;
        for (uint32_t ligne = 1; const uint32_t c = TFicheListeCours2::CoursDeLaLigne(ligne); ++ligne)
          cours.push_back(c);
        l->SelectionnerElements(cours);
        l->AppliquerSelectionListeCours();
      }
      return;
    case 10:
      if (TFicheListeDemandeReservation* l = TFicheListeDemandeReservation::Courante()) l->SelectionnerToutesDemandes();
      return;
    case 2: case 3: case 4: case 6: case 7: case 9: {
      std::vector<int32_t> lignes(size_t(std::max(liste->NombreLignesDonnees(), 0)));
      for (size_t i = 0; i < lignes.size(); ++i) lignes[i] = int32_t(i + 1);
      liste->SelectionnerLignes(lignes);
      liste->Actualiser(true);
      return;
    }
    default:
      AfficherBoiteDeDialogue(true, EcrMenusSelectionnerToutImpossible.Texte(), std::string(), false, 0, 0, 0,
                              nullptr, BD_OK, GB_Information);
  }
}

// The entries whose state follows the base and the user, each with its
// rule: applied when its menu opens, and when the file manager refreshes the
// menus after a base was opened, created or saved.
struct TEtatEntree {
  QPointer<QAction> action;
  std::function<bool()> active;
};
std::vector<TEtatEntree>& EtatsEntrees() {
  static std::vector<TEtatEntree> etats;
  return etats;
}

void SuivreEtat(QMenu* menu, QAction* action, std::function<bool()> active) {
  std::vector<TEtatEntree>& etats = EtatsEntrees();
  std::erase_if(etats, [](const TEtatEntree& e) { return !e.action; });
  etats.push_back({action, active});
  QObject::connect(menu, &QMenu::aboutToShow, action, [action, active] { action->setEnabled(active()); });
}

// A named entry that follows the state of the base, as most entries do.
QAction* EntreeSuivie(QMenu* menu, const QString& texte, const char* nom, std::function<void()> commande,
                      std::function<bool()> active) {
  QAction* action = menu->addAction(texte, std::move(commande));
  action->setObjectName(nom);
  SuivreEtat(menu, action, std::move(active));
  return action;
}

// A cell entry runs a loop of its own, and the menus of the bar take no
// focus from it: a command picked there ran inside that loop, and what it
// opened met the entry still open (a window on another page, the value
// typed lost). The entry ends as the menu opens, as a click elsewhere ends
// it: the value typed is checked and written, or refused in words, once its
// loop has unwound, before any entry of the menu can be picked.
void TerminerSaisieAvantMenu() {
  TChampsSkinSaisieDate* date = TChampsSkinSaisieDate::Ouverte();
  if (!date && !TesterSaisieEnCours()) return;
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  // An entry that had not the focus (its window not active) ends as it
  // would have on losing it: a text it refuses is given up rather than left
  // open under the command, and the list's walk does not go on to open the
  // next cell as after Return.
  if (date) date->Quitter();
  QuitterEditeurOuvert();
}

}  // namespace

void ActualiserMenusPrincipaux() {
  for (const TEtatEntree& e : EtatsEntrees())
    if (e.action) e.action->setEnabled(e.active());
}

// The maker's internal commands: the self-tests, each run in its window.
std::function<void(const std::string&)>& OuvertureTraceInvocation() {
  static std::function<void(const std::string&)> ouverture = [](const std::string& fichier) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fichier)));
  };
  return ouverture;
}

// The proxies of the main base, traced in the current folder and shown; a
// file that cannot be written says why.
static void TracerInvocationServices() {
  TNetBase* base = NetBaseApplication(0);
  std::string fichier;
  try {
    if (!base || !base->ListeProxiesServices()) throw std::runtime_error(EcrMenusTraceSansBase.Texte());
    fichier = EcrireFichierTraceInvocationServices(*base->ListeProxiesServices(), QDir::currentPath().toStdString());
  } catch (const std::exception& e) {
    AfficherInformation(Format(EcrMenusTraceInvocationImpossible.Texte(), {std::string(e.what())}));
    return;
  }
  if (OuvertureTraceInvocation()) OuvertureTraceInvocation()(fichier);
}

static void AjouterMenuInterne(TEcranPrincipal& ecran) {
  QMenu* interne = ecran.menuBar()->addMenu(QString::fromStdString(EcrMenusInterne.Texte()));
  interne->setObjectName("MenuInterne");
  auto entree = [&](const TChaineRessource& texte, const char* nom, std::function<std::unique_ptr<TTestSuite>()> suite) {
    QAction* a = interne->addAction(QString::fromStdString(texte.Texte()), [&ecran, suite] {
      // Each test frees the application's base 0 and makes its own there, as
      // the file manager frees and makes it.
      InstallerBaseApplicationTests(
          [] {
            if (PortsGestionnaireFichier().LibererBaseApplication) PortsGestionnaireFichier().LibererBaseApplication();
          },
          [] {
            if (PortsGestionnaireFichier().BaseApplication) PortsGestionnaireFichier().BaseApplication();
          });
      AfficherTests(suite(), &ecran);
      // The last test's base stays the open base: the window shows it.
      TNetBase* base = NetBaseApplication(0);
      if (base && base->NomFichier() == FichierBaseTests() && PortsGestionnaireFichier().DefinirFichierPrincipal)
        PortsGestionnaireFichier().DefinirFichierPrincipal(true, base->NomFichier(), std::string());
    });
    a->setObjectName(nom);
  };
  entree(EcrMenusTestsServices, "CmdTestsServices", [] { return TTestsServices::Suite(); });
  entree(EcrMenusTestsCalcul, "CmdTestsCalcul", [] { return TTestsCalcul::Suite(); });
  entree(EcrMenusParametresBase, "CmdTestParametreBase", [] { return TTestsParametresBase::Suite(); });

  // The display robot walks this window.
  QPointer<TEcranPrincipal> fenetre(&ecran);
  InstallerPortsFenetreRobot({[fenetre]() -> QMainWindow* { return fenetre.data(); },
                              [fenetre](const std::string& nom) { return fenetre && fenetre->AfficherParNom(nom); },
                              [fenetre]() -> TGroupeDeTravail* { return fenetre ? &fenetre->GroupePrincipal() : nullptr; }});
  interne
      ->addAction(QString::fromStdString(EcrMenusLancerFenetreTest.Texte()),
                  [] {
                    TFicheTestsAffichage* fiche = TFicheTestsAffichage::Courante();
                    if (!fiche) fiche = new TFicheTestsAffichage();
                    fiche->show();
                    fiche->raise();
                  })
      ->setObjectName("CmdLancerFenetreTest");
  interne
      ->addAction(QString::fromStdString(EcrMenusStopperTests.Texte()),
                  [] {
                    if (TFicheTestsAffichage* fiche = TFicheTestsAffichage::Courante()) fiche->Arreter();
                  })
      ->setObjectName("CmdStopperTests");
  // The developer options, edited in a form and saved beside the program.
  interne
      ->addAction(QString::fromStdString(EcrMenusOptionsDebug.Texte()),
                  [&ecran] { ModifierOptionsDeveloppeur(std::make_unique<TOptionsWrapperDebug>(), &ecran); })
      ->setObjectName("CmdOptionsDebug");
  interne
      ->addAction(QString::fromStdString(EcrMenusOptionsLibrairies.Texte()),
                  [&ecran] { ModifierOptionsDeveloppeur(std::make_unique<TOptionsWrapperLibrairies>(), &ecran); })
      ->setObjectName("CmdOptionsLibrairies");
  interne->addAction(QString::fromStdString(EcrMenusInfoInvocationServices.Texte()), [] { TracerInvocationServices(); })
      ->setObjectName("CmdInfoInvocationServices");
  // The load tests work on the open base, in a console that stays open.
  InstallerTestsCharge(ecran);
  interne->addAction(QString::fromStdString(EcrMenusTestsCharge.Texte()), [&ecran] { CommandeTestsChargeProgramme(ecran); })
      ->setObjectName("CmdTestsCharge");
}

bool QuitterConfirme() {
  if (!BaseChargee()) return true;
  const auto& ports = PortsGestionnaireFichier();
  IBaseGeree* base = ports.BaseApplication ? ports.BaseApplication() : nullptr;
  const bool consultation = ports.Consultation && ports.Consultation();
  if (base && base->SessionModifiee() && !consultation) return true;
  return AfficherBoiteDeDialogue(true, SupConstVoulezVousVraimentQuitter.Texte(), "", false, 0, 0, 0, nullptr,
                                 BD_Oui | BD_Non | BD_DefautRefus, GB_Confirmation) == BD_ReponseOui;
}

void InstallerMenusPrincipaux(TEcranPrincipal& ecran) {
  auto Q = [](const TChaineRessource& t) { return QString::fromStdString(t.Texte()); };
  QMenu* fichier = ecran.menuBar()->addMenu(Q(EcrMenusFichier));
  fichier->addAction(Q(EcrMenusNouvelleBase), [] { TGestionnaireFichier::NouvelleBase(); });
  fichier->addAction(Q(EcrMenusOuvrirBase), [&ecran] {
    const QString nom = QFileDialog::getOpenFileName(&ecran, QString(), DossierDesBases(), "*.vlt");
    if (!nom.isEmpty()) TGestionnaireFichier::OuvrirBase(nom.toStdString());
  });
  // The bases of a folder tree, found by their names' patterns.
  fichier->addAction(Q(FicheRechercheBases_EcrMenusRechercherBase), [] { CommandeRechercherBase(); })
      ->setObjectName("CmdRechercherBase");
  QAction* enregistrer = fichier->addAction(Q(EcrMenusEnregistrer), [] { TGestionnaireFichier::EnregistrerBase(); });
  enregistrer->setObjectName("CmdEnregistrer");
  enregistrer->setShortcut(QKeySequence::Save);
  // A base packed with its companion files into a zip archive, and back.
  fichier->addSeparator();
  fichier->addAction(Q(EcrMenusArchiverBase), [] { CommandeArchiverBase(); })->setObjectName("CmdArchiverBase");
  fichier->addAction(Q(EcrMenusRestaurerBase), [] { CommandeRestaurerBase(); })->setObjectName("CmdRestaurerBase");
  // The outgoing mail server, and a question to the support service with a
  // base attached.
  fichier->addSeparator();
  fichier->addAction(Q(EcrMenusParametresConnexion), [] { SaisirParametresInternet(); })
      ->setObjectName("CmdParametresConnexion");
  fichier->addAction(Q(EcrMenusServiceAssistance), [] { EnvoyerBaseAuServiceAssistance(); })
      ->setObjectName("CmdServiceAssistance");
  {
    // Data read from a text file or from the clipboard's text into the base.
    fichier->addSeparator();
    EntreeSuivie(fichier, Q(EcrMenusImportASCII), "CmdImportASCII", [&ecran] { OuvrirFicheImport(0, &ecran); },
                 [] { return BaseChargee(); });
    QAction* presse = EntreeSuivie(fichier, Q(EcrMenusImporterPressePapier), "CmdImporterPressePapier",
                                   [&ecran] { OuvrirFicheImport(1, &ecran); }, [] { return BaseChargee(); });
    // A focused edit takes Ctrl+V first: its own paste is kept.
    presse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // The teachers' file read again at each save or close of the base.
    EntreeSuivie(fichier, Q(EcrMenusImportASCIIAuto), "CmdImportASCIIAuto",
                 [&ecran] { CommandeImportAutomatique(&ecran); }, BaseChargee);
  }
  {
    // The print of the current tab and display, and its mailing, as the
    // print definitions answer for what is shown; a print screen waits for
    // a profile that may print, make a PDF or mail, the mailing for one
    // that may mail.
    fichier->addSeparator();
    auto sortie = [] { return BaseChargee() && DroitImpressionPDFOuMail(); };
    EntreeSuivie(fichier, Q(EcrMenusImprimer), "CmdImprimer", [] { DefinitionImpressionApplication().Imprimer(); },
                 [sortie] { return sortie() && DefinitionImpressionApplication().ImpressionPossible(); });
    EntreeSuivie(fichier, Q(EcrMenusEnvoyer), "CmdEnvoyer", [] { DefinitionImpressionApplication().Imprimer(); },
                 [] { return BaseChargee() && DroitEnvoiMails() && DefinitionImpressionApplication().EnvoiPossible(); });
    // The attendance sheet of the course the course sheet shows, also from
    // the grids' block menu (group 20).
    InscrireMenuContextuel(EntreeSuivie(fichier, Q(EcrMenusImprimerFeuillePresence), "CmdImprimerFeuillePresence", [] {
      DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "FEUILLEPRESENCE"});
    }, [sortie] { return sortie() && FicheCours().Cours.Nombre > 0; }), 20);
    // Notices about the chosen placed courses: the course list's selected
    // lines on the courses tab, the course sheet's courses elsewhere.
    EntreeSuivie(fichier, Q(EcrMenusImprimerEtatsParticuliers), "CmdImprimerEtatsParticuliers", [] {
      DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "ETATSPARTICULIERS"});
    }, sortie);
    // The timetables of the current list's resources as iCalendar files,
    // on the four tabs whose print definitions have the export.
    auto ongletICal = [] {
      const std::string onglet =
          PortAffichageCourant().NomOngletCourant ? PortAffichageCourant().NomOngletCourant() : std::string();
      return onglet == "PROFESSEURS" || onglet == "CLASSES" || onglet == "ETUDIANTS" || onglet == "SALLES"
                 ? onglet
                 : std::string();
    };
    EntreeSuivie(fichier, Q(EcrMenusExportICal), "CmdExportICal", [ongletICal] {
      DefinitionImpressionApplication().ImprimerDefinition({ongletICal(), "EXPORTICAL"});
    }, [ongletICal] { return BaseChargee() && DroitExportICal() && !ongletICal().empty(); });
  }
  {
    // The mail merge of the current display: its letter and SMS actions,
    // offered while a base is loaded and the action has people to address,
    // to a profile that may put out what they make: letters printed, made
    // PDF or mailed, labels printed or made PDF, SMS sent.
    fichier->addSeparator();
    auto composition = [&ecran]() -> TCompositionAffichage* {
      return ecran.Pages()->count() ? qobject_cast<TCompositionAffichage*>(ecran.Pages()->widget(0)) : nullptr;
    };
    auto courrier = [composition]() -> QObject* { auto* c = composition(); return c ? c->ActionCourrier() : nullptr; };
    auto sms = [composition]() -> QObject* { auto* c = composition(); return c ? c->ActionSMS() : nullptr; };
    EntreeSuivie(fichier, Q(EcrMenusPublipostageLettres), "CmdPublipostageLettres",
                 [courrier] { LancerPublipostageCourrier(courrier()); },
                 [courrier] { return BaseChargee() && DroitImpressionPDFOuMail() && PublipostageOffert(courrier()); });
    EntreeSuivie(fichier, Q(EcrMenusPublipostageEtiquettes), "CmdPublipostageEtiquettes",
                 [courrier] { LancerPublipostageEtiquettes(courrier()); },
                 [courrier] { return BaseChargee() && DroitImpressionOuPDF() && PublipostageOffert(courrier()); });
    EntreeSuivie(fichier, Q(EcrMenusPublipostageSMS), "CmdPublipostageSMS", [sms] { LancerPublipostageSMS(sms()); },
                 [sms] { return BaseChargee() && DroitEnvoiSMS() && PublipostageOffert(sms()); });
    EntreeSuivie(fichier, Q(EcrMenusRestaurerLettresTypes), "CmdRestaurerLettresTypes",
                 [] { CommandeRestaurerModelesParDefaut(); },
                 [] { return BaseChargee() && DroitLettresEtSMSTypes() && ModeConnexion() != MC_Consultation; });
    // One e-mail to the people behind the current display's rows.
    auto affichage = [composition]() -> std::string { auto* c = composition(); return c ? c->Affichage().Nom() : ""; };
    EntreeSuivie(fichier, Q(EcrMenusEnvoiMail), "CmdEnvoiMail", [affichage] { CommandeEnvoiMail(false, affichage()); },
                 [affichage] { return BaseChargee() && CommandeEnvoiMail(true, affichage()); });
  }
  {
    // The published web site: its pages, their supervision, its folder;
    // each command checks the site folder first. Publishing and the
    // supervision (which regenerates and deletes pages) wait for the
    // profile's right to generate the pages.
    fichier->addSeparator();
    auto publication = [] { return BaseChargee() && DroitGenerationPagesHTML(); };
    EntreeSuivie(fichier, Q(EcrMenusCreationPagesWeb), "CmdCreationPagesWeb", [] { CommandeCreationPagesWeb(); },
                 publication);
    EntreeSuivie(fichier, Q(EcrMenusSupervisionPagesWeb), "CmdSupervisionPagesWeb",
                 [&ecran] { CommandeSupervisionPagesWeb(&ecran); }, publication);
    EntreeSuivie(fichier, Q(EcrMenusDossierPublication), "CmdDossierPublication",
                 [&ecran] { AfficherDossierDestination(&ecran); }, BaseChargee);
  }
  {
    // The exports to Verdane, by hand and on each save or close, the
    // automatic SQL script and the automatic course file.
    fichier->addSeparator();
    EntreeSuivie(fichier, Q(EcrMenusExporterVersVerdane), "CmdExporterVersVerdane",
                 [&ecran] { CommandeExporterVersVerdane(&ecran); }, BaseChargee);
    EntreeSuivie(fichier, Q(EcrMenusExporterAutoVersVerdane), "CmdExporterAutoVersVerdane",
                 [&ecran] { CommandeExportAutoVerdane(&ecran); }, BaseChargee);
    EntreeSuivie(fichier, Q(EcrMenusExportAutoSQL), "CmdExportAutoSQL", [&ecran] { CommandeExportAutoSQL(&ecran); },
                 BaseChargee);
    EntreeSuivie(fichier, Q(EcrMenusExportASCIIAutoMenu), "CmdExportASCIIAuto",
                 [&ecran] { CommandeExportAutomatique(&ecran); }, BaseChargee);
    // The import-export group: the data of the base to a text file, a dBase
    // table or the clipboard, and the list shown copied to the clipboard.
    fichier->addSeparator();
    EntreeSuivie(fichier, Q(EcrMenusExportASCII), "CmdExportASCII", [] { OuvrirExport(0); }, BaseChargee);
    EntreeSuivie(fichier, Q(EcrMenusExporterVersPressePapier), "CmdExporterVersPressePapier", [] { OuvrirExport(2); },
                 BaseChargee);
  }
  fichier->addSeparator();
  fichier->addAction(Q(EcrMenusQuitter), [&ecran] {
    // The window asks when it closes, whichever way the planner closes it.
    ecran.close();
  });
  QMenu* utilisateur = ecran.menuBar()->addMenu(Q(EcrMenusUtilisateur));
  utilisateur->addAction(Q(EcrMenusChangerConnexion), [&ecran] { ChangerConnexion(ecran); });
  QAction* motDePasse =
      utilisateur->addAction(Q(EcrMenusChangerMotDePasse), [&ecran] { ChangerSonMotDePasse(&ecran); });
  // One entry per group and per tab; each carries the codes it opens on.
  auto menuArbre = [](QMenu* menu, TArbreOnglets& arbre, bool parametres) {
    TCollectionAffichage& groupes = arbre.Groupes();
    for (int32_t i = 0; i < groupes.Nombre(); ++i) {
      auto* groupe = static_cast<TGroupeDeTravail*>(groupes.Element(i));
      QMenu* sous = menu->addMenu(QString::fromStdString(groupe->Libelle));
      QAction* entree = sous->addAction(QString::fromStdString(groupe->Libelle));
      entree->setData(QStringList{QString::fromStdString(groupe->Nom()), QString()});
      sous->addSeparator();
      for (int32_t j = 0; j < groupe->Onglets().Nombre(); ++j) {
        TOnglet* onglet = groupe->Onglets().Element(j);
        QAction* a = sous->addAction(QString::fromStdString(onglet->Libelle));
        a->setData(QStringList{QString::fromStdString(groupe->Nom()), QString::fromStdString(onglet->Nom())});
      }
      QObject::connect(sous, &QMenu::aboutToShow, sous, [sous, &arbre] {
        ActualiserArbres();
        for (QAction* a : sous->actions()) {
          const QStringList codes = a->data().toStringList();
          if (codes.size() != 2 || codes[1].isEmpty()) continue;
          const TGroupeDeTravail* g = arbre.Groupe(codes[0].toStdString());
          const TOnglet* t = g ? g->Onglets().Rechercher(codes[1].toStdString()) : nullptr;
          a->setVisible(t && t->Visible);
        }
      });
      QObject::connect(sous, &QMenu::triggered, sous, [parametres](QAction* a) {
        const QStringList codes = a->data().toStringList();
        if (codes.size() != 2) return;
        if (parametres) OuvrirFicheParametres(false, codes[0].toStdString(), codes[1].toStdString());
        else OuvrirFichePreference(false, codes[0].toStdString(), codes[1].toStdString());
      });
    }
  };
  {
    // The change, deletion and identifiers of the rows selected in the list
    // shown, for a session that may change the base.
    QMenu* edition = ecran.menuBar()->addMenu(Q(EcrMenusEdition));
    edition->setObjectName("MenuEdition");
    for (const auto& [a, actif] : AjouterCommandesEdition(*edition))
      SuivreEtat(edition, a, [actif] { return BaseChargee() && ModeConnexion() == MC_Modification && actif(); });
  }
  // The sheet of the current courses, shown even when it holds none.
  QMenu* cours = ecran.menuBar()->addMenu(Q(EcrMenusCours));
  cours->addAction(Q(EcrMenusFicheCours), [] { RouvrirFicheCours(); })->setObjectName("CmdFicheCours");
  // Course creation, for a profile that may create courses: without the
  // right the base would refuse the course only once the sheet was filled.
  QAction* nouveauCours = cours->addAction(Q(EcrMenusNouveauCours), [] {
    if (DroitCreerCours()) OuvrirFicheCreation();
  });
  nouveauCours->setObjectName("CmdNouveauCours");
  SuivreEtat(cours, nouveauCours, [] { return DroitCreerCours(); });
  // Also in the right-click menus of the subject and resource lists.
  InscrireMenuContextuel(nouveauCours, 19);
  // The calendar editor, page "CALENDRIER" of the settings window; the
  // creation dialog's shortcuts to the typology, weighting and site pages.
  EnregistrerPage("CALENDRIER", CreerFicheCalendrier);
  // The families editor, page "FAMILLE": the family choice's edit button
  // and the lists' families menu open it.
  EnregistrerPage("FAMILLE", [](QWidget* parent) -> QWidget* { return new TFicheFamille(parent); });
  // The room lists' page of the preferences: occupation, capacity and the
  // rooms' fields; read-only for a user who may only consult.
  EnregistrerPage("DOSAL", [](QWidget* parent) -> QWidget* {
    return new TFicheParametresListeSalles(ModeConnexion() == MC_Consultation, parent);
  });
  PortsCreation().Parametres = [](int32_t page) {
    OuvrirFicheParametres(false, page == 3 ? "OPT" : "AUT", page == 1 ? "TYPE" : page == 2 ? "POND" : "SITE");
  };
  // The calendars button of the week editors opens the same page; the main
  // window's selector then counts the calendars again.
  PortAfficherCalendriers() = [] {
    OuvrirFicheParametres(false, "AUT", "CALENDRIER");
    ActualiserCalendriersPrincipaux();
    ActualiserBarreDomaines();
  };
  // The period and the protection of the sheet's courses.
  cours->addAction(Q(EcrMenusPeriodeCours), [] { SaisirPeriodeCoursFiche(); });
  cours->addAction(Q(EcrMenusProtectionCours), [] { OuvrirFicheProtection(false); });
  cours->addAction(Q(EcrMenusProtectionSalles), [] { OuvrirFicheProtection(true); });
  cours->addAction(Q(edition::EcrMenusTypologiesCours), [] { OuvrirFicheEdition(1); });
  cours->addAction(Q(extraction::EcrMenusExtractionMatieres), [] { DefinirExtractionMatieres(); });
  // The courses of a day become the extraction, shown in the course list;
  // the resources of a day keep the current list's marks.
  {
    QAction* jour = cours->addAction(Q(EcrMenusExtraireCoursDuJour), [&ecran] {
      if (BaseChargee() && ExtraireDuJour(MJ_Cours, &ecran)) ecran.AfficherParNom("PRINCIPAL.COURS.LISTE");
    });
    jour->setObjectName("CmdExtrairelescoursdujour");
    jour->setShortcut(QKeySequence("Ctrl+J"));
    QAction* ressources = cours->addAction(Q(EcrMenusExtraireRessourcesDuJour), [&ecran] {
      if (BaseChargee()) ExtraireDuJour(MJ_Ressources, &ecran);
    });
    ressources->setObjectName("CmdExtraireRessourcesALadateDuJour");
  }
  // The course list and the zoomed timetable are displays of the main tabs.
  cours->addAction(Q(EcrMenusListeCours), [&ecran] { ecran.AfficherParNom("PRINCIPAL.COURS.LISTE"); });
  cours->addAction(Q(EcrMenusEmploiDuTempsZoom),
                   [&ecran] { ecran.AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEEDT"); });
  // The changes of state and the deletion of the selected courses.
  cours->addSeparator();
  cours->addAction(Q(EcrMenusModifierEtatCours), [] { ChoisirEtatCours(false); });
  cours->addAction(Q(EcrMenusDepositionnerSelection), [] { ConfirmerActionEtat(MEC_Depositionner, true, false); });
  cours->addAction(Q(EcrMenusVerrouillerSelection), [] { ConfirmerActionEtat(MEC_Verrouiller, true, false); });
  cours->addAction(Q(EcrMenusDeverrouillerSelection), [] { ConfirmerActionEtat(MEC_Deverrouiller, true, false); });
  cours->addAction(Q(EcrMenusRendreNonPlacable), [] { ConfirmerActionEtat(MEC_RendreNonPlacable, true, false); });
  cours->addAction(Q(EcrMenusRendrePlacable), [] { ConfirmerActionEtat(MEC_RendrePlacable, true, false); });
  cours->addAction(Q(EcrMenusSupprimerCours), [] { ConfirmerSuppressionCours(false, false, false); });
  // The sessions of the courses only: those of the weeks the weekly planning
  // shows, elsewhere those of the active period.
  cours->addAction(Q(EcrMenusSupprimerSeances), [] {
         const bool hebdomadaire = TFicheAffichagePlanningHebdomadaire::Instance() != nullptr;
         ConfirmerSuppressionCours(false, !hebdomadaire, hebdomadaire);
       })->setObjectName("CmdSupprimerSeances");
  // The student group of the sheet: made of its parts, or renamed.
  cours->addSeparator();
  for (const auto& [a, actif] : AjouterMenusGroupeFicheCours(*cours))
    SuivreEtat(cours, a, [actif] { return BaseChargee() && ModeConnexion() == MC_Modification && actif(); });
  QMenu* occupation = ecran.menuBar()->addMenu(Q(EcrMenusTauxOccupation));
  occupation->addAction(Q(EcrMenusTauxOccupationEnseignants), [&ecran] { OuvrirAffichageOccupation(3, &ecran); });
  occupation->addAction(Q(EcrMenusTauxOccupationDiplomes), [&ecran] { OuvrirAffichageOccupation(4, &ecran); });
  occupation->addAction(Q(EcrMenusTauxOccupationSalles), [&ecran] { OuvrirAffichageOccupation(7, &ecran); });
  // The extraction works on the occupation display the planner has open.
  occupation->addSeparator();
  occupation->addAction(Q(EcrMenusExtraireRessourcesSurOccupees), [] { ExtraireRessourcesSurOccupees(); });
  // The general planning and the free rooms are displays of the tabs: the
  // entries switch to them (the rooms' tab when the courses' one refuses).
  {
    QAction* general = cours->addAction(Q(EcrMenusAfficherPlanningGeneral),
                                        [&ecran] { ecran.AfficherParNom("PRINCIPAL.COURS.PLANNINGRESS"); });
    QAction* libres = cours->addAction(Q(EcrMenusSalleLibreCours), [&ecran] {
      if (!ecran.AfficherParNom("PRINCIPAL.COURS.RESERVATIONSALLE")) ecran.AfficherParNom("PRINCIPAL.SALLES.RESERVATIONSALLE");
    });
    SuivreEtat(cours, general, BaseChargee);
    SuivreEtat(cours, libres, BaseChargee);
    // A free room for the pressed block's course, from the block menu too.
    InscrireMenuContextuel(libres, 20);
  }
  {
    // Place and arrange works on the grid of the planning screen shown; the
    // entry waits for one, with a base open, and for a session that may
    // change the courses, since the search moves them itself (the command
    // keeps its own refusal for the other ways in).
    // Also in the grids' block menu (group 20).
    InscrireMenuContextuel(EntreeSuivie(cours, Q(SupConstPlacerEtAmenager), "CmdPlacerEtAmenager",
                                        [] { CommandePlacerEtAmenager(); },
                                        [] {
                                          return BaseChargee() && ModificationCoursPermise() &&
                                                 GrillePlacerEtAmenager();
                                        }),
                           20);
  }
  {
    // The automatic placement of the extracted courses and the resolution
    // of failures, each in its window (kept by the application, hidden when
    // closed); both wait for a base.
    auto ouvrir = [](QWidget* fenetre) {
      fenetre->show();
      fenetre->raise();
      fenetre->activateWindow();
    };
    EntreeSuivie(cours, Q(EcrMenusCalculateur), "CmdCalculateur", [ouvrir] {
      if (TApplicationVT* a = TApplicationVT::Instance(); a && BaseChargee()) ouvrir(a->FicheCalcul());
    }, BaseChargee);
    EntreeSuivie(cours, Q(EcrMenusRechercheSolutionEchecs), "CmdRechercheSolutionEchecs", [ouvrir] {
      if (TApplicationVT* a = TApplicationVT::Instance(); a && BaseChargee()) ouvrir(a->FicheSolutioneur());
    }, BaseChargee);
  }
  {
    // A course placed or created from the free rooms becomes the course
    // list's only selected and kept course, and its tab shows its timetable.
    TFicRechercheSallesLibres::ApresPlacement() = [&ecran](uint32_t c, const std::string& affichage) {
      CoursSelectionnes() = {c};
      CoursConserves() = {c};
      ActualiserAffichagesCoursDepuisEnsemble(CoursSelectionnes(), false);
      if (!affichage.empty()) ecran.AfficherParNom(affichage);
    };
  }
  {
    // Which courses may trade places with the sheet's course: the zoomed
    // timetable's exchange search, while it is open and the sheet holds one
    // course that is no father. Also in the sheet's and the grids' block
    // menus (group 30), whose preparation takes the entries' states again.
    auto possible = [] { return TFicheAffichageGrilleZoom::Instance() && CoursPermutableDeLaFiche() != 0; };
    QAction* permuter = EntreeSuivie(cours, Q(EcrMenusQuelCoursPlacePermuter), "CmdQuelCoursPlacePermuter", [] {
      TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
      if (const uint32_t c = CoursPermutableDeLaFiche(); zoom && c) zoom->ChercherPermutationsCours(c);
    }, possible);
    InscrireMenuContextuel(permuter, 30);
    TypePortsGrilleCours grilles = PortsGrilleCours();
    grilles.PreparerMenuBlocs = [avant = grilles.PreparerMenuBlocs] {
      if (avant) avant();
      ActualiserMenusPrincipaux();
    };
    InstallerPortsGrilleCours(std::move(grilles));
  }
  // Extraction, named extractions, commands on the sheet's courses, display choices.
  AjouterMenusCours(cours, &ecran);
  // Ctrl+F defines the extraction of what the current display shows: the
  // services on the services display, the subjects and the requests on
  // their lists, the resources on a resource list, else the courses.
  for (QAction* a : cours->actions())
    if (a->shortcut() == QKeySequence("Ctrl+F")) {
      a->setObjectName("CmdDefinirExtraction");
      QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
      QObject::connect(a, &QAction::triggered, &ecran, [&ecran] {
        if (!BaseChargee()) return;
        const TFicheAffichageServices* services = TFicheAffichageServices::Instance();
        const IAffichageListe* liste = services && services->isVisible() ? nullptr : AffichageListeCourant();
        const int32_t genre = liste ? liste->GenreListe() : 0;
        if (genre == 1)
          DefinirExtractionMatieres();
        else if (genre == 10)
          DefinirExtractionDemandes();
        else
          DefinirExtractionSelonAffichage(&ecran);
      });
    }
  {
    // Every row of the list shown selected (Ctrl+A), after the extraction of
    // the list's selection: the subjects', the students' and the requests'
    // lists by their own commands, the course list into the sheet, the
    // resource and curriculum lists by their rows. The entry stays offered, since the shortcut takes no
    // greyed entry: on a display whose rows are not picked this way it says
    // why.
    QAction* apres = nullptr;
    const QList<QAction*> actions = cours->actions();
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
      if (actions[i]->objectName() == "CmdAjouterSelection") apres = actions[i + 1];
    QAction* tout = new QAction(Q(EcrMenusSelectionnerTout), cours);
    tout->setObjectName("CmdSelectionnerTout");
    tout->setShortcut(QKeySequence::SelectAll);
    cours->insertAction(apres, tout);
    QObject::connect(tout, &QAction::triggered, &ecran, [] { SelectionnerToutListeCourante(); });
    SuivreEtat(cours, tout, BaseChargee);
  }
  {
    // The course list's right-click menu repeats the entries on the selected
    // courses: state changes (group 5) and deletion (group 7); so does the
    // grids' block menu, where a pressed block is the selection: unplacing
    // (group 11), locking (15), placeability (17) and deletion (21).
    const std::pair<const TChaineRessource*, int32_t> groupes[] = {
        {&EcrMenusDepositionnerSelection, 5},  {&EcrMenusVerrouillerSelection, 5},
        {&EcrMenusDeverrouillerSelection, 5},  {&EcrMenusRendreNonPlacable, 5},
        {&EcrMenusRendrePlacable, 5},          {&EcrMenusSupprimerCours, 7},
        {&EcrMenusSupprimerSeances, 7},
        {&EcrMenusDepositionnerSelection, 11}, {&EcrMenusVerrouillerSelection, 15},
        {&EcrMenusDeverrouillerSelection, 15}, {&EcrMenusRendreNonPlacable, 17},
        {&EcrMenusRendrePlacable, 17},         {&EcrMenusSupprimerCours, 21}};
    for (QAction* a : cours->actions())
      for (const auto& [texte, groupe] : groupes)
        if (a->text() == Q(*texte)) InscrireMenuContextuel(a, groupe);
  }
  {
    // Hiding and showing the current list's items (subjects, students,
    // resources); the lists then take the flags again.
    QMenu* visibilite = ecran.menuBar()->addMenu(Q(EcrMenusVisibilite));
    AjouterCommandesVisibilite(*visibilite, CommandesVisibiliteProgramme(), BaseChargee);
  }
  {
    // One value given to every resource selected in the current list; each
    // command checks the list, the rights and the resources by itself.
    QMenu* ressources = ecran.menuBar()->addMenu(Q(EcrMenusRessources));
    ressources->setObjectName("MenuRessources");
    auto entree = [&](const TChaineRessource& texte, const char* nom, std::function<void()> commande) {
      QAction* a = EntreeSuivie(ressources, Q(texte), nom, std::move(commande),
                                [] { return BaseChargee() && ModeConnexion() == MC_Modification; });
      // Also in the resource lists' right-click menus.
      InscrireMenuContextuel(a, 25);
    };
    entree(EcrMenusAffecterFamille, "CmdAffecterFamille", [] { AffecterFamilleSelection(); });
    // The student list gives its students a civility of their own service.
    entree(EcrMenusAffecterCivilite, "CmdAffecterCivilite", [] {
      IAffichageListe* liste = AffichageListeCourant();
      if (liste && liste->GenreListe() == 5)
        AffecterCiviliteElevesSelection();
      else
        AffecterCiviliteEnseignantsSelection();
    });
    entree(EcrMenusAffecterCursus, "CmdAffecterCursus", [] { AffecterCursusSelection(); });
    entree(EcrMenusAffecterCalendrier, "CmdAffecterCalendrier", [] { AffecterCalendrierSelection(); });
    // The subject list has a maximum of its own.
    auto maxHeures = [](bool parJour) {
      IAffichageListe* liste = AffichageListeCourant();
      if (liste && liste->GenreListe() == 1) {
        const std::vector<uint32_t>& retenue = InfosListe(1).SelectionRetenue;
        if (SelectionSansRessourceConcernee(TCardinalDynArray(retenue.begin(), retenue.end()))) return;
        const auto* w = dynamic_cast<const QWidget*>(liste);
        AffecterMaxHeuresMatieres(parJour, w ? RectangleControle(w) : RectangleFenetrePrincipale(),
                                  TCardinalDynArray(retenue.begin(), retenue.end()));
      } else {
        AffecterMaximumHoraireSelection(parJour);
      }
    };
    entree(EcrMenusAffecterMaxHeuresJour, "CmdAffecterMaxHeuresJour", [maxHeures] { maxHeures(true); });
    entree(EcrMenusAffecterMaxHeuresSemaine, "CmdAffecterMaxHeuresSemaine", [maxHeures] { maxHeures(false); });
    entree(EcrMenusAffecterJoursParAnMax, "CmdAffecterJoursParAnMax", [] { AffecterJoursMaximumSelection(0); });
    entree(EcrMenusAffecterJoursParSemaineMax, "CmdAffecterJoursParSemaineMax", [] { AffecterJoursMaximumSelection(1); });
    entree(EcrMenusAffecterDemiJoursParSemaineMax, "CmdAffecterDemiJoursParSemaineMax",
           [] { AffecterJoursMaximumSelection(2); });
    entree(EcrMenusAffecterNbSalles, "CmdAffecterNbSalles", [] { AffecterNombreSallesSelection(); });
    entree(EcrMenusAffecterSite, "CmdModifierUnSiteSalle", [] { AffecterSiteSallesSelection(); });
    entree(EcrMenusAffecterEffectif, "CmdAffecterEffectif", [] { AffecterEffectifSelection(); });
    entree(EcrMenusAffecterMotDePasse, "CmdAffecterMotDePasse", [] { AffecterMotDePasseSelection(); });
    entree(EcrMenusGenererMotPasse, "CmdGenererMotPasse", [] { GenererMotsDePasseSelection(); });
    entree(EcrMenusPrendreEnCompteEleves, "CmdPrendreEnCompteEleves", [] { PrendreEnCompteElevesSelection(true); });
    entree(EcrMenusNePasPrendreEnCompteEleves, "CmdNePasPrendreEnCompteEleves",
           [] { PrendreEnCompteElevesSelection(false); });
    entree(EcrMenusModifierMatiere, "CmdModifierMatiere", [] { ModifierMatieresEnseignantsSelection(); });
    // The publication on the web site and the SMS reception, on or off.
    entree(EcrMenusPublierSurInternet, "CmdModifierPublicationSur", [] { ModifierPublicationSelection(true); });
    entree(EcrMenusNePasPublierSurInternet, "CmdModifierPublicationSurNon", [] { ModifierPublicationSelection(false); });
    entree(EcrMenusRecevoirSMS, "CmdModifierReceptionSMS", [] { ModifierReceptionSMSSelection(true); });
    entree(EcrMenusNePasRecevoirSMS, "CmdModifierReceptionSMSNon", [] { ModifierReceptionSMSSelection(false); });
    // The owner of the items picked in the list shown; without any picked
    // the planner is told what to do first.
    entree(EcrMenusModifierProprio, "CmdModifierProprio", [] {
      const auto& selection = PortsListeProprietaire().Selection;
      if (!selection || selection().empty()) {
        AfficherBoiteDeDialogue(true, EcrMenusModifierProprioSansSelection.Texte(), std::string(), false, 0, 0, 0,
                                nullptr, BD_OK, GB_Information);
        return;
      }
      ModifierProprietaireSelection();
    });
    // Copies of the cursus or modules selected in their list.
    ressources->addSeparator();
    for (const auto& [a, actif] : AjouterMenusCursus(*ressources))
      SuivreEtat(ressources, a, [actif] { return BaseChargee() && ModeConnexion() == MC_Modification && actif(); });
    OrdonnerGroupeEdition();
    // The teachers' contributions, given to the teachers selected.
    ressources->addSeparator();
    for (const auto& [a, actif] : AjouterMenusApport(*ressources))
      SuivreEtat(ressources, a, [actif] { return BaseChargee() && ModeConnexion() == MC_Modification && actif(); });
    // The weekly quota of the weeks selected in the teachers' follow-up.
    EntreeSuivie(ressources, Q(EcrMenusModifierQuotiteSemaines), "CmdModifierQuotiteSemaines", [] {
      if (TFicheSuiviHebdomadaireCFA* suivi = TFicheSuiviHebdomadaireCFA::Instance())
        suivi->ModifierQuotiteSemainesSelectionnees();
    }, [] {
      const TFicheSuiviHebdomadaireCFA* suivi = TFicheSuiviHebdomadaireCFA::Instance();
      return BaseChargee() && ModeConnexion() == MC_Modification && suivi && suivi->AvecSemainesSelectionnees();
    });
  }
  {
    // The requests selected in the requests tab's list: recipients, state,
    // rooms, courses (group 28 of the list's right-click menu), the list's
    // extraction and selection, deletion by an administrator. Offered while
    // that list is shown.
    QMenu* demandes = ecran.menuBar()->addMenu(Q(EcrMenusDemandesReservation));
    demandes->setObjectName("MenuDemandes");
    auto listeDemandes = [] { return BaseChargee() && TFicheListeDemandeReservation::Courante() != nullptr; };
    auto entree = [&](const TChaineRessource& texte, const char* nom, std::function<void()> commande,
                      int32_t groupe, std::function<bool()> actif) {
      QAction* a = EntreeSuivie(demandes, Q(texte), nom, std::move(commande), std::move(actif));
      if (groupe) InscrireMenuContextuel(a, groupe);
    };
    entree(EcrMenusModifierdestinataires, "CmdModifierdestinataires", [] { ModifierDestinatairesDemandesSelection(); },
           28, listeDemandes);
    entree(EcrMenusAffecterSalleDeLaDemande, "CmdAffecterSalleDeLaDemande", [] { CopierSallesDemandesSelection(); },
           28, listeDemandes);
    entree(EcrMenusValiderUnedemande, "CmdValiderUnedemande", [] { ChangerEtatDemandesSelection(true); }, 28,
           listeDemandes);
    entree(EcrMenusRefuserunedemande, "CmdRefuserunedemande", [] { ChangerEtatDemandesSelection(false); }, 28,
           listeDemandes);
    entree(EcrMenusCreerCourDeDemandeReservation, "CmdCreerCourDeDemandeReservation",
           [] { CreerCoursDemandesSelection(); }, 28, listeDemandes);
    // The people who made the listed requests, told of their state.
    entree(EcrMenusEnvoiMailEtatDemande, "CmdEnvoiMailEtatDemande", [] { CommandeEnvoiMail(false, "LISTE"); }, 28,
           [listeDemandes] { return listeDemandes() && CommandeEnvoiMail(true, "LISTE"); });
    demandes->addSeparator();
    entree(EcrMenusExtraireToutesDemandes, "CmdExtraireToutesDemandes", [] { ExtraireDemandesListe(0); }, 27,
           listeDemandes);
    entree(EcrMenusExtraireSelectionDemandes, "CmdExtraireSelectionDemandes", [] { ExtraireDemandesListe(1); }, 27,
           listeDemandes);
    entree(EcrMenusRetirerSelectionDemandes, "CmdRetirerSelectionDemandes", [] { ExtraireDemandesListe(2); }, 27,
           listeDemandes);
    entree(EcrMenusDefinirExtractionDemandes, "CmdDefinirExtractionDemandes", [] { DefinirExtractionDemandes(); }, 0,
           listeDemandes);
    entree(EcrMenusSelectionnerToutesDemandes, "CmdSelectionnerToutesDemandes", [] {
      if (TFicheListeDemandeReservation* l = TFicheListeDemandeReservation::Courante()) l->SelectionnerToutesDemandes();
    }, 0, listeDemandes);
    demandes->addSeparator();
    entree(EcrMenusSupprimerDemandes, "CmdSupprimerDemandes", [] {
      if (TFicheListeDemandeReservation* l = TFicheListeDemandeReservation::Courante()) l->SupprimerDemandesSelectionnees();
    }, 3, [listeDemandes] { return listeDemandes() && UtilisateurCourantEstAdministrateur(); });
    // Only with reservation requests in use.
    TApplicationVT* a = TApplicationVT::Instance();
    demandes->menuAction()->setVisible(a && a->Fonctionnalites().DemandesReservation);
  }
  menuArbre(ecran.menuBar()->addMenu(Q(EcrMenusParametres)), GroupesParametres(), true);
  menuArbre(ecran.menuBar()->addMenu(Q(EcrMenusPreferences)), GroupesPreferences(), false);
  // "MenuChangementDeLangue=Visible" in Config.lng: one entry per language it
  // names a module for.
  if (TChangementDeLangue::MenuChangementDeLangueVisible()) {
    QMenu* langue = ecran.menuBar()->addMenu(Q(EcrMenusLangue));
    langue->setObjectName("MenuLangue");
    for (const std::string& l : TChangementDeLangue::Langues())
      langue->addAction(QString::fromStdString(l), [l] {
        if (!TChangementDeLangue::Charger(l)) AfficherInformation(EcrMenusEchecChangementDeLangue.Texte());
      });
  }
  // The entries follow the state of the base and of the user each time a
  // menu opens; the commands check again by themselves.
  SuivreEtat(fichier, enregistrer, [] { return BaseChargee() && ModeConnexion() == MC_Modification; });
  SuivreEtat(utilisateur, motDePasse, MotDePasseModifiableCourant);
  {
    // Users administration: the entry is greyed for a user who is no
    // administrator; the window checks the user and his password itself.
    utilisateur->addSeparator();
    EntreeSuivie(utilisateur, Q(EcrMenusAdministrationUtilisateurs), "CmdAdministrationUtilisateurs",
                 [&ecran] { OuvrirAdministrationUtilisateurs(&ecran); },
                 [] { return UtilisateurConnecte() && UtilisateurCourantEstAdministrateur(); });
  }
  if (OptionsLibrairies.Debug) AjouterMenuInterne(ecran);
  for (QAction* a : ecran.menuBar()->actions())
    if (QMenu* m = a->menu()) QObject::connect(m, &QMenu::aboutToShow, m, TerminerSaisieAvantMenu);
}

}  // namespace vt
