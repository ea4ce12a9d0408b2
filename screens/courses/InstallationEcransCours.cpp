#include "screens/courses/InstallationEcransCours.h"

#include <QApplication>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/verification/VerificationBase.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/protection/SupProtectionCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/placement/Placement.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/colonnes/InstallationColonnesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/CoursNonPlacesALaPlace.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/InstallationCreation.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/InstallationExtraction.h"
#include "screens/courses/extractionressources/InstallationExtractionRessources.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/courses/fiche/InstallationFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/courses/protection/InstallationProtection.h"
#include "screens/courses/ressource/InstallationCoursRessource.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EditionLignesFiche.h"
#include "screens/courses/typologies/InstallationTypologies.h"
#include "screens/planning/affichage/InstallationAffichage.h"
#include "screens/planning/calendriers/InstallationCalendriers.h"
#include "screens/planning/domaines/InstallationSaisieDomaines.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/panneau/InstallationPanneau.h"
#include "screens/planning/plannings/InstallationPlannings.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/rules/ReglesConfirmation.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/grid/zoom/GrilleZoom.h"

namespace vt {
namespace {

// A resource of the sheet in the user's display format of that place (0 the
// lists, 1 the course sheet, 2 the grids); a kind without a format gives its
// name.
std::string LibelleRessourceFiche(uint32_t ressource, TypeGenreRessource genre, int32_t format) {
  const std::optional<TypeCategorieRessource> categorie =
      genre == TypeGenreRessource::Professeur ? std::optional(CR_Enseignants)
      : genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
              genre == TypeGenreRessource::Option
          ? std::optional(CR_Diplomes)
      : genre == TypeGenreRessource::Groupe ? std::optional(CR_Regroupements)
      : genre == TypeGenreRessource::Salle  ? std::optional(CR_Salles)
                                            : std::nullopt;
  if (!categorie) {
    TypeRessourceXi r{};
    return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
  }
  const auto place = format >= GA_Liste && format <= GA_Grille ? TypeGenreAffichage(format) : GA_Liste;
  return LibelleAffichage(FormatAffichageUtilisateur(*categorie, place), *categorie, ressource);
}

// The main window's current list when it is of one of those kinds.
IAffichageListe* ListeDeGenre(std::initializer_list<int32_t> genres) {
  IAffichageListe* liste = AffichageListeCourant();
  return liste && std::find(genres.begin(), genres.end(), liste->GenreListe()) != genres.end() ? liste : nullptr;
}

// A grid's question through the program's confirmation: a question with a
// check box always shows and hands its state back; one without is skipped,
// as answered yes, while the user's preference hides messages, unless it is
// imperative.
bool ConfirmerDepuisGrille(const std::string& texte, const std::string& titre, const std::string& libelleCoche,
                           bool& coche, bool imperative, bool refusParDefaut) {
  const bool avecCoche = !libelleCoche.empty();
  bool etat = coche;
  const int32_t reponse = DemanderConfirmationAvecCoche(texte, libelleCoche, avecCoche, avecCoche || imperative, etat,
                                                        titre, false, refusParDefaut);
  if (avecCoche) coche = etat;
  return reponse == ReponseOui;
}

}  // namespace

void InstallerEcransCours() {
  InstallerVisibiliteCours();
  InstallerSaisieDomaines(&ConclureModificationCours, &SelectionnerCoursFicheTableau,
                          &ActualiserApresChangementSemaines);
  InstallerPanneauDisponibilites();
  InstallerTypologies();
  InstallerProtection();
  InstallerEcranZoom();
  InstallerListeCours();
  InstallerActionsCours();
  InstallerEcransOccupation();
  InstallerEcransOccurrences();
  InstallerEcransCreation();
  InstallerEcransCalendriers();
  InstallerEcransPlannings();
  InstallerColonnesCours();
  InstallerExtractionCours();
  InstallerCommandesCours();
  InstallerCoursNonPlacesDesGrilles();
  InstallerAffichagePlanning();
  InstallerExtractionRessources();
  InstallerFicheCours();
  InstallerCoursRessource();

  // The general planning's add buttons open the plain resource list.
  TFicheAffichagePlanningGeneral::ChoisirRessources() = [](uint8_t genre, std::vector<uint32_t>& ressources) {
    ressources = ChoisirRessourcesSimple(TypeGenreRessource(genre), true);
    return !ressources.empty();
  };

  TypePortAffichagesCours& affichages = PortAffichagesCours();
  affichages.ActualiserClesTriCours = [](uint32_t cours) { RetrierCours(cours); };
  affichages.SelectionDepuisGrille = [] { return SelectionSurGrille(); };
  affichages.EditeurListeOuvert = [] {
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    return std::any_of(fenetres.begin(), fenetres.end(), [](const QWidget* w) {
      return w->isVisible() && qobject_cast<const TFicheEditionDesListes*>(w) != nullptr;
    });
  };
  affichages.ActualiserFicheCours = [] { ActualiserFicheCours(); };
  affichages.MasquerFicheCours = [] { MasquerFicheCours(); };
  affichages.FenetreFicheExiste = [] { return TFicheCours::Instance(false) != nullptr; };
  affichages.Informer = [](const std::string& texte, const std::string& titre) {
    AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, 3);
  };

  TypeEcransFicheCours ecrans = EcransFicheCours();
  ecrans.LibelleRessource = LibelleRessourceFiche;
  // The per-day totals of the sheet count a subject's own courses and those
  // of the subjects it may not share a day with.
  ecrans.MatieresEnRelation = [](uint32_t a, uint32_t b) { return a == b || MatieresIncompatibles(a, b); };
  ecrans.AfficherFicheCours = [] { AfficherFicheCours(true); };
  ecrans.ActualiserAffichagesCoursEnsemble = [](const TCardinalDynArray& cours) {
    ActualiserAffichagesCours(cours, true);
  };
  InstallerEcransFicheCours(std::move(ecrans));

  TypePortsGrilleCours grilles = PortsGrilleCours();
  grilles.AfficherFicheCours = [] { AfficherFicheCours(true); };
  grilles.PlacerFicheCours = [](const QRect& bloc, const QRect& grille) {
    AfficherFicheCoursHorsZone(true, bloc, grille);
  };
  grilles.FicheCoursBlocDeplacement = SuivreBlocDeplacement;
  // The grid's menu of a course at a place: the courses it may exchange with.
  grilles.AfficherCoursPourPlace = [](uint32_t cours, uint32_t place) { ListerCoursPermutables(cours, place); };
  grilles.ViderSelectionCours = [] {
    CoursSelectionnes().clear();
    if (IAffichageListe* liste = ListeDeGenre({GenreListeCours, GenreListeDemandesReservation}))
      liste->SelectionnerElements({});
  };
  // A course the service made anew stays selected in its predecessor's place.
  grilles.RemplacerCoursSelection = [](uint32_t ancien, uint32_t nouveau) {
    if (CoursSelectionnes().erase(ancien) != 0) CoursSelectionnes().insert(nouveau);
  };
  grilles.ReinitialiserCoursDeplaces = [](bool reinitialiser) { ReinitialiserFamilleCoursDeplaces = reinitialiser; };
  grilles.Confirmer = ConfirmerDepuisGrille;
  grilles.RaisonsPlace = RaisonsDuBloc;

  // A course changed by a replayed command: a son takes its family's
  // extraction mark from its father (extracted when the father is shown
  // and extracted), and the course waits for the close of the series.
  if (!CrochetsCours().CoursModifieHorsEcrans)
    CrochetsCours().CoursModifieHorsEcrans = [](TNetCours&, uint32_t numero) {
      TypeCoursXi c{};
      if (!TCours::Lire(numero, c)) return;
      if (c.parente == uint8_t(TypeParenteCours::CoursFils)) {
        TypeCoursXi pere{};
        const bool extrait = TCours::Lire(TCours::NumeroPere(numero), pere) && pere.filtre && pere.extraction;
        CocherCours(numero, extrait, true);
      }
      AjouterIndice(CoursModifies(), numero);
    };

  // What the course rules and the grids ask of a course closed to the user.
  TypePortAccesCours acces = PortAccesCours();
  acces.CoursCourantProtege = [] { return CoursCourantProtege(); };
  InstallerPortAccesCours(std::move(acces));

  // The column editor works on the course list while it is the current list.
  PortsEditeurColonnes().ListeCible = []() -> TQLSkinListe* {
    TFicheListeCours2* liste = TFicheListeCours2::Instance();
    return liste && ListeDeGenre({GenreListeCours}) ? liste->ListeCours() : nullptr;
  };
  InstallerPortsGrilleCours(std::move(grilles));

  TPortFicheVerification verification;
  verification.CoursDeLaFiche = [] {
    TCardinalDynArray cours;
    IndicesVersTableau(FicheCours().Cours, cours);
    return std::vector<uint32_t>(cours.begin(), cours.end());
  };
  verification.ActualiserAffichagesCours = [](const std::vector<uint32_t>& cours) {
    ActualiserAffichagesCours(TCardinalDynArray(cours.begin(), cours.end()), true);
  };
  InstallerPortFicheVerification(std::move(verification));
}

}  // namespace vt
