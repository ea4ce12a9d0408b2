#include "app/InstallationCoquille.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStackedWidget>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/ChoixArchives.h"
#include "app/EchecsEchanges.h"
#include "app/Lancement.h"
#include "app/SerieModifications.h"
#include "app/SiVide.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "screens/resources/OperationsRessources.h"
#include "app/VisibiliteCoursProgramme.h"
#include "base/archives/ArchivesZip.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/eleves/SupEleve.h"
#include "data/commun/PortsTables.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/statuts/SupStatut.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "exchange/files/FichierImportExport.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/IdentiteProduit.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "services/contrats/Accesseurs.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "foundation/services/BoiteDeDialogue.h"

namespace vt {
namespace {

// The main base's work session turns modified once and tells the main
// window, which shows it and asks before closing: a change made outside the
// services' own notices is not lost on leaving.
void MarquerBasePrincipaleModifiee() {
  if (TNetBase* base = NetBaseApplication(ContexteParDefaut)) base->MarquerModifie();
}

void EffacerModificationBasePrincipale() {
  if (TNetBase* base = NetBaseApplication(ContexteParDefaut)) base->SessionDeTravail()->MarquerEnregistre();
  ParametresUtilisateur().MarquerModifie(false);
}

const TParametresConfiguration* Configuration() { return ParametresConfigurationDe(BaseCourante()); }

// The calendar the user works in; the first by label when he chose none or
// the one he chose is gone.
bool LireCalendrierUtilisateur(TypeCalendrierXi& calendrier) {
  if (!XiCalendrier) return false;
  const uint32_t choisi = ParametresUtilisateur().CalendrierCourant();
  if (choisi != 0 && TCalendrier::Lire(choisi, calendrier)) return true;
  uint32_t numero = 0;
  return TCalendrier::LireRang(IndexCalendrierLibelle, 1, calendrier, numero);
}

std::vector<QString> NomsPeriodesDuCalendrier() {
  std::vector<QString> noms;
  TypeCalendrierXi calendrier{};
  if (!LireCalendrierUtilisateur(calendrier)) return noms;
  for (int32_t p = 0; p < NombreMaxPeriodes; ++p)
    noms.push_back(QString::fromStdString(calendrier.LibellesPeriodes[p].Texte()));
  return noms;
}

// The site chooser's row r is site number r: the names in that order.
std::vector<QString> NomsDesSites() {
  std::vector<QString> noms;
  const uint32_t nombre = Sites().NombreSites();
  for (uint32_t site = 1; site <= nombre; ++site) noms.push_back(QString::fromStdString(Sites().NomSite(site)));
  return noms;
}

// Statuses by their position in the name order.
std::vector<QString> NomsDesStatuts() {
  std::vector<QString> noms;
  if (!XiStatutProfesseur) return noms;
  TypeStatutProfesseurXi statut{};
  for (uint32_t rang = 1; XiLireRang(XiStatutProfesseur, IndexStatutNom, rang, &statut) != 0; ++rang)
    noms.push_back(QString::fromStdString(statut.Nom.Texte()));
  return noms;
}

// "Nouveau" of the status and site pickers: their page of the settings
// window, then their new count.
struct TNouveauParametres {
  std::function<int32_t(uint8_t)> Autres;
  int32_t operator()(uint8_t genre) const {
    if (genre == 6 || genre == 7) {
      OuvrirFicheParametres(false, "OPT", genre == 6 ? "STATUT" : "SITE");
      return int32_t(genre == 6 ? NomsDesStatuts().size() : NomsDesSites().size());
    }
    return Autres ? Autres(genre) : -1;
  }
};

// The program's long-message window once it runs; the plain information box
// the base would show otherwise.
void AfficherMessageDeLaBase(const std::string& titre, const std::string& texte) {
  if (TApplicationVT* application = TApplicationVT::Instance(); application && QApplication::instance()) {
    application->AfficherMessageLong(titre, texte);
    return;
  }
  AfficherBoiteDeDialogue(true, texte, titre, true, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

// The base the main window has open; none while no file is loaded.
TNetBase* BaseOuverte() {
  const auto& chargee = PortsGestionnaireFichier().BaseChargee;
  if (!chargee || !chargee()) return nullptr;
  return NetBaseApplication(ContexteParDefaut);
}

bool BaseOuverteModifiee() {
  TNetBase* base = BaseOuverte();
  TNetSessionDeTravail* session = base ? base->SessionDeTravail() : nullptr;
  return session && session->EstModifie();
}

bool EnregistrerBaseOuverte() { return BaseOuverte() && TGestionnaireFichier::EnregistrerBase(); }

// The main window once the program runs; none under the tests' start.
TEcranPrincipal* EcranPrincipalOuvert() {
  TApplicationVT* application = TApplicationVT::Instance();
  return application && QApplication::instance() ? application->EcranPrincipal() : nullptr;
}

// The display the main window composed last, while it shows one.
const TAffichage* AffichageDuMoment() {
  const TEcranPrincipal* ecran = EcranPrincipalOuvert();
  return ecran && ecran->Pages()->count() > 0 ? ecran->AffichageCompose() : nullptr;
}

constexpr const char* NomListeCours = "PRINCIPAL.COURS.LISTE";

std::string NomAffichageDuMoment() {
  const TAffichage* affichage = AffichageDuMoment();
  return affichage ? affichage->Nom() : std::string();
}

TCompositionAffichage* CompositionDuMoment() {
  TEcranPrincipal* ecran = EcranPrincipalOuvert();
  return ecran && ecran->Pages()->count() > 0 ? qobject_cast<TCompositionAffichage*>(ecran->Pages()->widget(0))
                                              : nullptr;
}

std::optional<int32_t> GenreDeLaListeCourante() {
  const int32_t genre = GenreListeCourante();
  if (genre == 0) return std::nullopt;
  return genre;
}

// The main window's width class, from 0 below 640 pixels to 6 from 1600:
// the lists give each column one width per class.
uint8_t ClasseLargeurEcran(int largeur) {
  constexpr int seuils[] = {640, 800, 1024, 1152, 1280, 1600};
  return uint8_t(std::count_if(std::begin(seuils), std::end(seuils), [largeur](int s) { return largeur >= s; }));
}

// True while the main window reloads its current list.
bool& ListeEnActualisation() {
  static bool enCours = false;
  return enCours;
}

// The list reloads, keeping its selection, and its sheet follows; a display
// without a list refreshes its sheet alone.
void RafraichirAffichageCourant() {
  TEcranPrincipal* ecran = EcranPrincipalOuvert();
  if (!ecran) return;
  if (AffichageListeCourant()) {
    const bool avant = std::exchange(ListeEnActualisation(), true);
    ecran->ActualiserListeCourante();
    ListeEnActualisation() = avant;
  } else if (TCompositionAffichage* composition = CompositionDuMoment()) {
    composition->Actualiser(0);
  }
}

using installation::SiVide;

void InstallerBase() {
  // Screens and computations below the services call the kernel's own hook.
  InstallerSignalementModificationBase(MarquerBasePrincipaleModifiee);
  InstallerEffacementModificationBase(EffacerModificationBasePrincipale);
  TypePortAccesRessources acces = PortAccesRessources();
  SiVide(acces.SignalerModificationBase, MarquerBasePrincipaleModifiee);
  InstallerPortAccesRessources(std::move(acces));

  TypeFournisseursBase fournisseurs = FournisseursBase();
  // Two numbers, the first as the program shows its own.
  SiVide(fournisseurs.TexteVersion, [](const TypeVersion& version, bool avecNom) {
    return ConstruireTexteVersion(version, avecNom, "", 2);
  });
  SiVide(fournisseurs.AfficherMessage, AfficherMessageDeLaBase);
  // Save as: the base's own question follows when the file exists.
  SiVide(fournisseurs.DialogueEnregistrement,
         [](const std::string& titre, const std::string& nom, const std::string& dossier, std::string& dossierChoisi,
            std::string& nomChoisi) {
           std::string choisi;
           if (!DialogueEnregistrementBase(titre, nom, dossier, choisi)) return false;
           const std::filesystem::path chemin(choisi);
           dossierChoisi = chemin.parent_path().string();
           nomChoisi = chemin.filename().string();
           return true;
         });
  // The user answered yes to seeing what the reading repaired: those courses
  // become the extraction, redrawn in every course display. Going back to
  // every displayed week first waits for the planning screens.
  SiVide(fournisseurs.ExtraireCoursRepares,
         [](TSupNetBase&, const std::vector<uint32_t>& cours) { ActualiserCoursAffiches(cours); });
  InstallerFournisseursBase(std::move(fournisseurs));

  TypePortsTables tables = PortsTables();
  SiVide(tables.CalendrierUtilisateur, [] { return ParametresUtilisateur().CalendrierCourant(); });
  SiVide(tables.DefinirCalendrierUtilisateur,
         [](uint32_t numero) { ParametresUtilisateur().DefinirCalendrierCourant(numero); });
  SiVide(tables.RafraichirSelecteurCalendriers, ActualiserCalendriersPrincipaux);
  InstallerPortsTables(std::move(tables));
}

// The calendar selector of the main window's week bar: a calendar is a
// position in the calendars' name order, 0 for none.
void InstallerSelecteurCalendriers() {
  TypePortSelecteurCalendrier& selecteur = PortSelecteurCalendrier();
  SiVide(selecteur.Position, []() -> int32_t {
    const TBarreDomaines* barre = BarreDomainesPrincipale();
    return barre ? std::max(barre->Objet()->ItemIndexCalendriers() + 1, 0) : 0;
  });
  SiVide(selecteur.Choisir, [](int32_t position) {
    if (TBarreDomaines* barre = BarreDomainesPrincipale()) barre->Objet()->SetItemIndexCalendriers(position - 1);
  });
  SiVide(PortsTraitementApresLecture().RemplirCalendriers, [](TSupNetBase&) { ActualiserCalendriersPrincipaux(); });
}

// The working state once a base is read: no course selected from the base
// before, the sheet's window made so that the first course shown finds it,
// then what the resource screens prepare.
void PreparerEtatTravail(TSupNetBase& base) {
  CoursSelectionnes().clear();
  CoursConserves().clear();
  if (QApplication::instance()) {
    TFicheCours* fiche = TFicheCours::Instance(true);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* ecran = dynamic_cast<TEcranPrincipal*>(w)) {
        fiche->Rattacher(ecran);
        break;
      }
  }
  const TParametresConfiguration* configuration = ParametresConfigurationDe(&base);
  if (configuration && configuration->ActivationCFA() && PortsEtatTravail().ServicesEnseignantsCFA)
    PortsEtatTravail().ServicesEnseignantsCFA(base);
  if (const auto& taux = PortsConfiguration().RecalculerTauxOccupation) taux(std::string());
}

// What the archiving and the assistance mail need of the open base; the
// mail form and its sending wait for the mail layer.
void InstallerBaseOuverte() {
  TPortsArchivage archivage = PortsArchivage();
  SiVide(archivage.BaseOuverte, BaseOuverte);
  SiVide(archivage.BaseModifiee, BaseOuverteModifiee);
  SiVide(archivage.EnregistrerBaseOuverte, EnregistrerBaseOuverte);
  InstallerPortsArchivage(std::move(archivage));

  TPortsAssistance assistance = PortsAssistanceInstalles();
  SiVide(assistance.BaseOuverte, BaseOuverte);
  SiVide(assistance.BaseOuverteModifiee, BaseOuverteModifiee);
  SiVide(assistance.EnregistrerBaseOuverte, EnregistrerBaseOuverte);
  SiVide(assistance.FichierBaseOuverte, [] {
    TNetBase* base = BaseOuverte();
    return base ? base->NomFichier() : std::string();
  });
  SiVide(assistance.NomEtablissement, [] {
    const TParametresConfiguration* c = BaseOuverte() ? Configuration() : nullptr;
    return c ? c->NomEtablissementSPR() : std::string();
  });
  InstallerPortsAssistance(std::move(assistance));
}

// The exchange files read from and write to the system clipboard.
void InstallerPressePapierEchanges() {
  TypePortPressePapierEchanges& port = PortPressePapierEchanges();
  SiVide(port.LireTexte, [] {
    QClipboard* pp = QGuiApplication::clipboard();
    return pp ? pp->text().toStdString() : std::string();
  });
  SiVide(port.EcrireTexte, [](const std::string& texte) {
    QClipboard* pp = QGuiApplication::clipboard();
    if (!pp) return false;
    pp->setText(QString::fromStdString(texte));
    return true;
  });
}

void InstallerReglages() {
  TPortsCatalogueColonnes& catalogue = PortsCatalogueColonnes();
  SiVide(catalogue.CompterJoursFeries, [] { return ParametresUtilisateur().ComptabiliserJoursFeries(); });
  SiVide(catalogue.ActivationCFA, [] {
    const TParametresConfiguration* c = Configuration();
    return c && c->ActivationCFA();
  });
  SiVide(catalogue.AvecSites, [] { return Sites().AvecSites(); });
  SiVide(catalogue.SansColonneMatiere, [] { return ParametresUtilisateur().SansColonneMatiere(); });
  SiVide(catalogue.GenreListeCourante, GenreDeLaListeCourante);
  // A column shown or hidden (the sites' columns) reaches the list on screen.
  SiVide(catalogue.ReactiverListeCourante, [] {
    if (TEcranPrincipal* ecran = EcranPrincipalOuvert()) ecran->ActualiserListeCourante();
  });

  // Commands that change the extraction (the selected grid blocks' courses)
  // end on the course list.
  TypeEcransFicheCours ecrans = EcransFicheCours();
  SiVide(ecrans.AfficherListeCours, [] {
    if (TEcranPrincipal* ecran = EcranPrincipalOuvert()) ecran->AfficherParNom(NomListeCours);
  });
  // What the course sheet asks of the display the main window shows.
  SiVide(ecrans.EcranCourant, NomAffichageDuMoment);
  SiVide(ecrans.EcranListeCoursActif, [] {
    const TAffichage* affichage = AffichageDuMoment();
    return affichage && affichage->GetNomComplet() == NomListeCours;
  });
  SiVide(ecrans.ActualiserListeCourante, [] {
    if (TEcranPrincipal* ecran = EcranPrincipalOuvert()) ecran->ActualiserListeCourante();
  });
  SiVide(ecrans.RafraichirAffichageCourant, RafraichirAffichageCourant);
  InstallerEcransFicheCours(std::move(ecrans));

  // The refresh after a change of data reaches the sheet of the display shown.
  SiVide(PortAffichageCourant().ActualiserFiche, [](int32_t code) {
    if (TCompositionAffichage* composition = CompositionDuMoment()) composition->Actualiser(code);
  });
  SiVide(PortAffichageCourant().Redisposer, [] {
    if (TCompositionAffichage* composition = CompositionDuMoment()) composition->Recomposer();
  });
  SiVide(PortAffichageCourant().NomOngletCourant, [] {
    const TAffichage* affichage = AffichageDuMoment();
    const TOnglet* onglet = affichage ? affichage->Onglet() : nullptr;
    return onglet ? onglet->Nom() : std::string();
  });
  // The group list opens the components display of a group it created.
  SiVide(PortsListeGroupes().AfficherParNom, [](const std::string& nomComplet) {
    TEcranPrincipal* ecran = EcranPrincipalOuvert();
    return ecran && ecran->AfficherParNom(nomComplet);
  });

  TypePortAffichagesCours& affichages = PortAffichagesCours();
  // The course list, refreshed by the main window, keeps its selection.
  SiVide(affichages.ConserverSelection, [] { return ListeEnActualisation(); });
  // The display beside the course list follows the sheet.
  SiVide(affichages.ActualiserAffichageCourant, [] {
    if (TCompositionAffichage* composition = CompositionDuMoment()) composition->Actualiser(0);
  });
  // The course screens and the columns ask which display the main window shows.
  SiVide(affichages.NomAffichageCourant, NomAffichageDuMoment);
  SiVide(PortsColonnesProduit().NomAffichageCourant, NomAffichageDuMoment);

  TPortsEditeurColonnes& editeur = PortsEditeurColonnes();
  SiVide(editeur.GenreListeCourante, GenreDeLaListeCourante);
  // The columns chosen, the current display lays its frames out again.
  SiVide(editeur.RecomposerAffichage, [] {
    if (TCompositionAffichage* composition = CompositionDuMoment()) composition->Recomposer();
  });
  SiVide(editeur.ClasseLargeur, [] {
    const TEcranPrincipal* ecran = EcranPrincipalOuvert();
    return ClasseLargeurEcran(ecran ? ecran->width() : 0);
  });

  TPortsSelection& selection = PortsSelection();
  // The user's visibility setting is the one that hides masked resources.
  SiVide(selection.MasquesCaches, [] { return GestionVisibiliteActive(); });
  SiVide(selection.AvecSites, [] { return Sites().AvecSites(); });

  // The user's preferences keep the names of the application's colour sets
  // (its skins') and choose among the named sets by exact name.
  TPortsParametresUtilisateur& preferences = PortsParametresUtilisateur();
  SiVide(preferences.AvecSites, [] { return Sites().AvecSites(); });
  SiVide(preferences.NomJeuCouleurs, [](int32_t jeu) {
    const TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(jeu);
    return skin ? skin->SkinJeuxCouleurs().nom : std::string();
  });
  SiVide(preferences.ChoisirJeuCouleurs, [](int32_t jeu, const std::string& nom) {
    TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(jeu);
    if (!skin) return false;
    for (int32_t i = 0; i < NombreJeuxCouleurs; ++i)
      if (const TJeuxCouleurs j = JeuCouleurs(i); j.nom == nom) {
        skin->SetSkinJeuxCouleurs(j);
        return true;
      }
    return false;
  });
  // A student's timetable is titled by the student's label in the user's list
  // format, and a student that is gone has none.
  TPortZoom& zoom = PortZoom();
  SiVide(zoom.LibelleEleve, [](uint32_t eleve) { return LibelleSelonAffichage(CR_Etudiants, eleve); });
  SiVide(zoom.EleveExiste, [](uint32_t eleve) { return XiEleve && eleve != 0 && XiExiste(XiEleve, eleve); });

  TPortsFluxParametresUtilisateur& flux = PortsFluxParametresUtilisateur();
  // Before the user's stream is written, the widths of the main window's
  // displays, and only theirs, are its display properties; its current tab
  // and display are the ones the stream keeps.
  SiVide(flux.ReconstruireProprietesAffichages, [] {
    if (TApplicationVT* application = TApplicationVT::Instance(); application && QApplication::instance()) {
      TEcranPrincipal* ecran = application->EcranPrincipal();
      ReconstruireLargeursListes(ecran->GroupePrincipal(), ParametresUtilisateur().ProprietesAffichages());
      ecran->RetenirOngletCourant();
    }
  });

  // The selection dialogs centre and size themselves on the main window;
  // before it shows, on the screen's free area.
  SiVide(PortsDialogues().FenetrePrincipale, []() -> QRect {
    TApplicationVT* application = TApplicationVT::Instance();
    QWidget* fenetre = application && QApplication::instance() ? application->EcranPrincipal() : nullptr;
    if (fenetre && fenetre->isVisible()) return fenetre->geometry();
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  });

  // The pickers' "Nouveau" on statuses and on sites opens their settings
  // page; the other kinds stay with whoever installed their editor.
  if (!PortsDialogues().Nouveau.target<TNouveauParametres>())
    PortsDialogues().Nouveau = TNouveauParametres{std::move(PortsDialogues().Nouveau)};

  TPortsSelecteurs& selecteurs = PortsSelecteurs();
  SiVide(selecteurs.NomsPeriodes, NomsPeriodesDuCalendrier);
  SiVide(selecteurs.NomsSites, NomsDesSites);
  SiVide(selecteurs.NomsStatuts, NomsDesStatuts);
  SiVide(selecteurs.PlacesParJour, [] { return int32_t(PlacesParJour()); });
  // Callers pass lengths in half places, as the hour labels count them.
  SiVide(selecteurs.LibelleHeure,
         [](int32_t demiPlaces) { return QString::fromStdString(LibelleHeure(uint32_t(std::max(demiPlaces, 0)))); });
}

}  // namespace

TPortsEtatTravail& PortsEtatTravail() {
  static TPortsEtatTravail ports;
  return ports;
}

namespace {

// The tab that lists a resource of that kind: a TD or an option stays on the
// groups' tab when it is shown, and goes to the diplomas' otherwise.
std::string OngletDeLaRessource(TypeGenreRessource genre, const std::string& ongletCourant) {
  using G = TypeGenreRessource;
  switch (genre) {
    case G::Professeur: return "PROFESSEURS";
    case G::Groupe: return "GROUPES";
    case G::Salle: return "SALLES";
    case G::TD:
    case G::Option: return ongletCourant == "GROUPES" ? "GROUPES" : "CLASSES";
    default: return "CLASSES";
  }
}

// A resource dropped on a timetable display becomes the current one: its
// kind's list selects it alone (by its own display link) and the main window
// shows that display on the kind's tab, or refreshes the list in place when
// it is already there.
void RendreRessourceCouranteSurAffichage(uint32_t ressource, const std::string& affichage) {
  TEcranPrincipal* ecran = EcranPrincipalOuvert();
  if (!ecran || !TRessource::Existe(ressource)) return;
  const TAffichage* courant = AffichageDuMoment();
  const std::string ongletCourant = courant && courant->Onglet() ? courant->Onglet()->Nom() : std::string();
  const std::string onglet = OngletDeLaRessource(TRessource::Genre(ressource), ongletCourant);
  const uint8_t genreListe = GenreListeDeRessource(onglet == "GROUPES" ? TypeGenreRessource::Groupe
                                                                       : TRessource::Genre(ressource));
  uint32_t lien = 0, retour = 0;
  RelationsEntreRessources(ressource, ressource, lien, retour);
  if (lien) NoterSelectionListe(genreListe, {lien});
  if (onglet == ongletCourant && courant->Nom() == affichage) {
    ActualiserAffichageCourant(true, false, true, 0);
    return;
  }
  if (!ecran->AfficherParNom("PRINCIPAL." + onglet + "." + affichage) || !lien) return;
  // The new display's list shows the resource alone.
  if (IAffichageListe* liste = AffichageListeCourant(); liste && liste->GenreListe() == genreListe)
    liste->SelectionnerElements({lien});
  NoterSelectionListe(genreListe, {lien});
}

void InstallerRessourceCourante() {
  if (!TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante())
    TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante() = [](uint32_t ressource) {
      RendreRessourceCouranteSurAffichage(ressource, "PLANNINGHEBDO");
    };
}

}  // namespace

void InstallerCrochetsCoquille() {
  InstallerBase();
  SiVide(PortsTraitementApresLecture().PreparerEtatTravail, PreparerEtatTravail);
  InstallerSelecteurCalendriers();
  InstallerBaseOuverte();
  InstallerChoixArchives();
  InstallerReglages();
  InstallerPressePapierEchanges();
  // The automatic exchanges' failures, told on the main window.
  InstallerEchecsEchanges();
  InstallerSerieModifications();
  InstallerVisibiliteCoursProgramme();
  InstallerRessourceCourante();
  // The merges and the e-mail to the people of a list read the deploy
  // switch of the diploma, group and room lists.
  SiVide(PortPublipostage().ListeDeployee,
         [](uint8_t genreListe) { return ComposantesDeployees(GenreRessourceDeListe(genreListe)); });
}

}  // namespace vt
