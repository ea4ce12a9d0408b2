#include "app/Demarrage.h"

#include <QApplication>
#include <utility>

#include "app/EnregistrementMoteur.h"
#include "foundation/object/MetaInfo.h"
#include "domain/ParametresTaches.h"
#include "foundation/services/JournalEvenements.h"
#include "foundation/services/OptionsWrapper.h"
#include "foundation/telechargement/TelechargementHttp.h"
#include "data/ressources/RelationRessources.h"
#include "app/InstallationCoquille.h"
#include "app/InstallationSuiviCFA.h"
#include "app/ImpressionCoursListeProgramme.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/tabs/VisibiliteDonnees.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "exchange/autoexport/FicheExportAutomatique.h"
#include "exchange/autoimport/FicheImportAutomatique.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/windows/ExportVerdaneFenetres.h"
#include "exchange/windows/StatusExportVerdaneFenetres.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/curriculum/InstallationCurriculum.h"
#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "screens/curriculum/rules/LignesProgrammes.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/resources/commands/MenusFamilles.h"
#include "screens/resources/InstallationRessources.h"
#include "screens/resources/InstallationSallesGroupes.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "screens/resources/sheets/EquipePedagogique.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/settings/establishment/PagesGenerales.h"
#include "screens/selection/InstallationSelection.h"
#include "app/SauvegardeAutomatique.h"
#include "app/ClotureAutomatique.h"
#include "screens/settings/InstallationParametres.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "solver/screens/EcransCalcul.h"
#include "screens/selection/affichages/InstallationAffichages.h"
#include "screens/curriculum/liens/AffichageLiens.h"
#include "app/CourriersImpression.h"
#include "printing/dialogs/ApercuEtiquettes.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/ChoixRendu.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "publishing/icalendar/FicheExportICal.h"
#include "publishing/rules/ArbrePublication.h"
#include "publishing/site/CiblePublication.h"
#include "publishing/site/PagesWeb.h"
#include "printing/screens/grids/FicheImpressionPlanning.h"
#include "printing/screens/grids/InstallationGrilles.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/screens/courses-of-resource/EcrImpCoursDeRessource.h"
#include "printing/screens/curriculum/EcrImpCursus.h"
#include "printing/screens/curriculum/EcrImpDiplomeLiens.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "printing/screens/kinds/EcrImpCalendrier.h"
#include "printing/screens/kinds/EcrImpServiceSalle.h"
#include "printing/screens/kinds/EcrImpMatierePerso.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "printing/screens/kinds/EcrImpDebutCours.h"
#include "printing/screens/kinds/EcrImpEnseignantDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEquipePedagogique.h"
#include "printing/screens/kinds/EcrImpCoursListe.h"
#include "printing/screens/kinds/EcrImpEtatsParticuliers.h"
#include "printing/screens/kinds/EcrImpFeuillePresence.h"
#include "printing/screens/kinds/EcrImpProgramme.h"
#include "printing/screens/kinds/EcrImpOccupationMatiere.h"
#include "printing/screens/kinds/EcrImpEnseignantVisualisationTempsNonUtilise.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "messaging/mail/InstallationMessagerie.h"
#include "messaging/letters/FichesCourriers.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/sms/InstallationSMS.h"

namespace vt {

namespace {
// The teaching-team print counts as the tab's teaching-team display does:
// its choice of the year or the period and its level, while it is shown;
// the team is the display's computation.
const TFicheAffEquipePedagogique* AffichageEquipeVisible() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<const TFicheAffEquipePedagogique*>(w); f && f->isVisible()) return f;
  return nullptr;
}
void InstallerImpressionEquipe() {
  TPortsImpressionEquipe& ports = PortsImpressionEquipe();
  ports.AnneeComplete = [] {
    const TFicheAffEquipePedagogique* f = AffichageEquipeVisible();
    return !f || f->Complete()->Checked();
  };
  ports.Niveau = [] {
    const TFicheAffEquipePedagogique* f = AffichageEquipeVisible();
    return f ? std::max(1, f->Liste()->NiveauCourant()) : 2;
  };
  ports.Equipe = [](const std::vector<uint32_t>& ressources, const std::vector<bool>& avecParties, uint64_t semaines,
                    int32_t niveau) {
    TEquipePedagogique equipe;
    equipe.DefinirNiveau(niveau);
    equipe.Calculer(ressources, avecParties, semaines, true);
    std::vector<TEntreeEquipeImp> entrees;
    for (size_t i = 0; i < equipe.NombreExtraits(); ++i) {
      const TLigneEquipe& l = equipe.Lignes()[i];
      entrees.push_back({l.niveau, l.professeur, l.niveau == 3 ? l.matierePerso : l.matiere, l.duree});
    }
    return entrees;
  };
}
}  // namespace

void EnregistrerUnites() {
  VerrouMetaInfo verrou;
  // First: the language module is refreshed when the dictionary is first
  // built, which may be while a later layer registers.
  InstallerTelechargementHttp();
  // The layers below the toolkit: tables, services, ports, the per-user
  // parameters stream and the visibility stores.
  EnregistrerMoteurTablesEtServices();
  // The lists' display formats and current list.
  InstallerFormatsAffichage();
  InstallerListeCourante();
  // The lists' column and sort choices in the per-user stream; what the
  // course sheet asks of the shown week grids.
  InstallerColonnesListes();
  InstallerCrochetsGrilleCours();
  InstallerPortsGrilleCoursProgramme();
  InstallerEcransCours();
  // The course list's export-status cell and menu entry.
  InstallerStatusExportVerdane();
  // The automatic course export's format file in the registry, its messages.
  InstallerExportAutomatiqueFenetre();
  InstallerImportAutomatiqueFenetre();
  // The export to Verdane (the manual command's port, the automatic slot)
  // with its wait texts, and the course list's export detail.
  InstallerExportVerdaneFenetres();
  InstallerEcransCurriculum();
  // The resource lists' current resources and their refresh after a sort.
  InstallerEcransRessources();
  InstallerAffichagesSelection();
  InstallerAffichageLiens();
  // The module and cursus lists open the resource lists' families menu.
  PortsListesCursus().AfficherMenuFamilles = [](TypeGenreFamilles genre, const QPoint& point) {
    return AfficherMenuFamilles(genre, point);
  };
  // The apprenticeship-centre follow-up of the teacher list and the export.
  InstallerSuiviCFAProgramme();
  // The rooms and groups tabs' frames, the grids' replacement of a resource
  // by dragging a block, the course sheet's legend.
  InstallerEcransSallesEtGroupes();
  // The reservation requests' list of the requests tab.
  InstallerListeDemandes();
  // After the course screens, whose subjects and resources it passes on.
  InstallerEcransSelection();
  InstallerEcransParametres();
  // The calculation window's tabs of the settings its placement reads.
  InstallerOngletsParametresCalcul({
      {"SupConstPause_déjeuner3", [](QWidget* p) { return CreerPage("MIJOURNEE", p); }},
      {"SupConstSites", [](QWidget* p) { return CreerPage("SITE", p); }},
      {"EcrParametrePreferencePlacementEspacementMin", [](QWidget* p) { return CreerPage("INTERC", p); }},
  });
  // The resource commands keep the generated passwords' length where the
  // establishment's security page keeps it.
  PortsCommandesRessources().ModifierLongueurMotDePasse = ModifierLongueurMotDePasseEspaces;
  // Every base read brings its publication parameter tree into line.
  InstallerArbrePublication();
  // The print definitions of every print key, and the user's print
  // properties in the per-user stream through them.
  InstallerDefinitionsImpressionGraphiques();
  // Timetables just published are shown in the supervision of the site.
  PortsDefinitionImpression().AfficherPagesPubliees = [] { CommandeSupervisionPagesWeb(QApplication::activeWindow()); };
  // The courses' zoomed timetable is printed for the resources its grids
  // show: with none, there is nothing to print.
  PortsDefinitionImpression().GrilleZoomAvecElement = [] {
    const TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
    if (!zoom || !zoom->isVisible()) return false;
    for (int32_t i = 1; i <= 4; ++i)
      if (const TGrilleZoomAvecLabel* grille = zoom->Grille(i); grille && grille->Ressource()) return true;
    return false;
  };
  // An availability grid shown as a planning prints as the planning of
  // unavailabilities, as the planner chose in its display.
  PortsDefinitionImpression().IndisponibilitesEnPlanning = [] {
    return ParametresUtilisateur().ChoixAffichageGrille() == 1;
  };
  // The site's supervision opens on the kind of the timetable last shown.
  PortsPagesWeb().GenreDernierEmploiAffiche = GenreDernierAffichageEmploi;
  // Timetables are published by printing them into the site.
  InstallerPublicationEmplois();
  // The per-kind list prints.
  EnregistrerImpressionMatiereListe();
  EnregistrerImpressionsRessources();
  // The subjects' service print prints the rows of the subjects' services
  // display as last computed, with its subject column and the order of its
  // teacher and diploma columns.
  PortServicesImprimes().Matieres = [] {
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    if (!f || f->Mode() != services::MS_Matieres) return TTableServicesImprimee{};
    TTableServicesImprimee table = f->TableImprimee();
    const TQLSkinListe* liste = f->Liste();
    table.AvecMatiere = liste->IndiceColonne(QStringLiteral("ColMatiereSM")) >= 0;
    const int32_t professeur = liste->IndiceColonne(QStringLiteral("ColProfesseurSM"));
    const int32_t diplome = liste->IndiceColonne(QStringLiteral("ColDiplomeSM"));
    table.SecondRegroupement = diplome >= 0 && (professeur < 0 || diplome < professeur) ? 4 : 3;
    return table;
  };
  EnregistrerImpressionFeuillePresence();
  EnregistrerImpressionEtatsParticuliers();
  EnregistrerImpressionProgramme();
  EnregistrerImpressionOccupationMatiere();
  EnregistrerImpressionMatierePerso();
  EnregistrerImpressionTempsNonUtilise();
  // The programme print's "only the selected programme": the programme rows
  // selected in the programme display, while it is shown.
  PortsImpressionProgramme().ProgrammesSelectionnes = [] {
    std::vector<uint32_t> programmes;
    const TFicheAffichageProgramme* fiche = TFicheAffichageProgramme::Instance();
    if (!fiche || !fiche->isVisible()) return programmes;
    for (int32_t r : fiche->LignesSelectionnees())
      if (const TLigneProgramme* l = LignesProgrammes().Ligne(r); l && l->EstProgramme() && !l->EstAucun())
        programmes.push_back(l->programme);
    return programmes;
  };
  InstallerImpressionEquipe();
  EnregistrerImpressionCalendrier();
  EnregistrerFicheExportICAL();
  EnregistrerImpressionDebutCours();
  EnregistrerImpressionsDomaineDePresence();
  EnregistrerImpressionCoursListe();
  InstallerImpressionCoursListe();
  // The label prints' preview window.
  InstallerApercuEtiquettes();
  // The timetable print screen of the GRILLEKVD keys.
  InstallerImpressionEmploi();
  // The occupation and planning print screens; the day planning's opens on
  // the weekday its display shows.
  InstallerImpressionsGrilles();
  InstallerImpressionsCoursDeRessource();
  // A diploma's paper copies: its teaching team over the year and its
  // students, unless the mail options already name them.
  PortsImpressionCoursDeRessource().CopiesDiplome = [](uint32_t diplome, const TOptionsEmail& options) {
    const TPortsImpression& ports = PortsImpression();
    auto membres = [diplome](const std::map<uint32_t, std::vector<uint32_t>>& table,
                             const std::function<TCardinalDynArray()>& lire) -> std::vector<uint32_t> {
      if (const auto it = table.find(diplome); it != table.end()) return it->second;
      const TCardinalDynArray lus = lire();
      return {lus.begin(), lus.end()};
    };
    const std::vector<uint32_t> enseignants = membres(options.EnseignantsParRessource, [&] {
      const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Plage(PremiereSemaineAnnee, DerniereSemaineAnnee);
      return ports.EquipePedagogique ? ports.EquipePedagogique(diplome, annee, false, false, false) : TCardinalDynArray{};
    });
    const std::vector<uint32_t> etudiants = membres(options.EtudiantsParRessource, [&] {
      return ports.EtudiantsDeRessource ? ports.EtudiantsDeRessource(diplome) : TCardinalDynArray{};
    });
    return CopiesDuDiplome(options, enseignants, etudiants, AdresseDestinataire);
  };
  EnregistrerImpressionsCursus();
  EnregistrerImpressionsDiplomeCursusLiens();
  PortsImpressionPlannings().JourPlanning = [] { return TTempsVT::JoursOuvres().JourDIndice(JourAffichePlanning()); };
  // The labels of printed course blocks, in the user's choice of texts.
  InstallerLibellesRendu();
  InstallerSauvegardeAutomatique();
  InstallerClotureAutomatique();
  // The mail road: the SMTP client's waits, the mail settings, the support
  // request and the course sheet's alert mail.
  InstallerMessagerie();
  // The e-mail of printouts sends its mails through the same mail road.
  InstallerCourriersImpression();

  // The letters display of the models tab: the model list and the
  // letter-writing screen.
  InstallerEcransCourriers();
  // The displays' mail-merge actions, by class name.
  InstallerActionsPublipostage();
  // The SMS: the merge's and the course sheet's form, the gateway settings,
  // the model SMS and archive displays.
  InstallerEcransSMS();

  // The remaining services, then the rules' and services' hooks.
  EnregistrerMoteurServicesEtCrochets();
  // A changed resource link marks its list for sorting again.
  TypePortRelations relations = PortRelations();
  relations.ListeARetrier = MarquerListeARetrier;
  InstallerPortRelations(std::move(relations));
  // Last: the program's own answers, where no layer gave one.
  InstallerCrochetsCoquille();
}

void DeclarerCategoriesJournal() {
  struct Categorie {
    const char* nom;
    const TChaineRessource& libelle;
  };
  const Categorie categories[] = {{"Base", ApplicationVT_RS_Base},
                                  {"Archivage", ApplicationVT_RS_Archivage},
                                  {"Sauvegarde", ApplicationVT_RS_Sauvegarde},
                                  {CategorieJournalEchanges, ApplicationVT_RS_Echanges}};
  for (const Categorie& c : categories)
    TSingletonJournalEvenements::AjouterCategorie(c.nom, c.libelle.Texte(), 1, 1, true, c.nom);
}

void ActiverModeDeveloppeur() {
  OptionsLibrairies.Debug = true;
  DemarrerOptionsDebugDeveloppeur(OptionsLibrairies.Debug);
}

}  // namespace vt
