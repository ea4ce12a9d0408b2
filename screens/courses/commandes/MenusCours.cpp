#include "screens/courses/commandes/MenusCours.h"

#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <tuple>

#include "data/fiche/Rubriques.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Textes.h"
#include "screens/courses/actions/DureeRegroupementCours.h"
#include "screens/courses/actions/PlacementCours.h"
#include "screens/courses/actions/ProprietesCours.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/extractionressources/ExtractionListes.h"
#include "screens/courses/extractionressources/ExtractionRessources.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/selection/Confirmation.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

const TChaineRessource MDefinir{"EcrMenusDefinirExtractionCours", "&Définir l'extraction des cours..."};
const TChaineRessource MToutExtraire{"EcrMenusToutExtraireCours", "&Extraire tous les cours"};
const TChaineRessource MDeSelection{"EcrMenusExtraireCoursDeSelection", "Extraire les cours de la sélection"};
const TChaineRessource MAjouterDeSelection{"EcrMenusAjouterCoursDeSelection", "Ajouter les cours de la sélection"};
const TChaineRessource MEnleverDeSelection{"EcrMenusEnleverCoursDeSelection", "Enlever les cours de la sélection"};
const TChaineRessource MChoisir{"EcrMenusChoisirExtractionCours", "Choisir une extraction"};
const TChaineRessource MNommer{"EcrMenusNommerExtractionCours", "Mémoriser l'extraction"};
const TChaineRessource MFamille{"EcrMenusFamilleExtraction", "Famille %d"};
const TChaineRessource MDepositionnes{"EcrMenusCoursDepositionnes", "Cours dépositionnés"};
const TChaineRessource MFeries{"EcrMenusExtraireCoursSurFeries", "Extraire les cours placés sur des jours fériés"};
const TChaineRessource MCapacite{"EcrMenusExtraireCoursAvecPbCapacite", "Extraire les cours avec un problème de capacité"};
const TChaineRessource MSansRessource{"EcrMenusExtraireCoursSansRessource", "Extraire les cours sans ressource"};
const TChaineRessource MSeancesSansRessource{"EcrMenusExtraireSeanceSansRessource",
                                             "Extraire les cours ayant des séances sans ressource"};
const TChaineRessource MComplexes{"EcrMenusExtraireCoursComplexes", "Extraire les cours complexes"};
const TChaineRessource MFiche{"EcrMenusModifierCoursFiche", "Modifier les cours de la fiche"};
const TChaineRessource MTypologie{"EcrMenusChangerTypologieCours", "Type de cours..."};
const TChaineRessource MMatiere{"EcrMenusChangerMatiereCours", "Matière..."};
const TChaineRessource MEffectif{"EcrMenusChangerEffectifCours", "Effectif..."};
const TChaineRessource MSite{"EcrMenusChangerSiteCours", "Site..."};
const TChaineRessource MPonderation{"EcrMenusChangerPonderationCours", "Pondération..."};
const TChaineRessource MPonderationT2{"EcrMenusChangerPonderationT2Cours", "Pondération T2..."};
const TChaineRessource MPauses{"EcrMenusRespecterPausesCours", "Respecter les pauses"};
const TChaineRessource MSansPauses{"EcrMenusNePasRespecterPausesCours", "Ne pas respecter les pauses"};
const TChaineRessource MDupliquer{"EcrMenusDupliquerCours", "D&upliquer les cours sélectionnés"};
const TChaineRessource MMemo{"EcrMenusAffecterMemoCours", "Mémo..."};
const TChaineRessource MDuree{"EcrMenusModifierDureeCours", "Durée..."};
const TChaineRessource MPlacement{"EcrMenusModifierProprietesPlacementCours", "Propriétés de placement..."};
const TChaineRessource MGrouper{"EcrMenusGrouperSelectionCours", "Regroupement..."};
const TChaineRessource MAffichage{"EcrMenusChoixAffichageCours", "&Affichage des cours..."};
const TChaineRessource MStatutExport{"EcrMenusModifierStatusExportationVerdane", "Statut d'exportation vers Verdane..."};
const TChaineRessource MPermutables{"EcrMenusCoursPermutables", "Cours permutables..."};
const TChaineRessource MTrouverSalle{"EcrMenusCoursTrouverSalle", "Trouver une salle..."};

const TChaineRessource QRemplacement{"SupExtraConfirmRemplacementContenu",
                                     "Voulez-vous remplacer le contenu de l'extraction"};
const TChaineRessource QRemplacementParCourante{"SupExtraConfirmRemplacementContenuParExtractionCourante",
                                                "par l'extraction courante ?"};

QString Famille(int n) { return Q(MFamille).replace("%d", QString::number(n)); }

// On a timetable grid the entries take the selected blocks' courses (no
// adding there); false when nothing was done.
bool ExtraireDesBlocsSelonMode(TypeModeExtraction mode) {
  switch (mode) {
    case ME_Remplacer: return ExtraireCoursCorrespondants();
    case ME_Enlever: return EnleverCoursCorrespondants();
    case ME_Ajouter: return false;
  }
  return false;
}

// The exchangeable courses' entry: offered while the sheet holds one
// course that is no father.
VT_INSTANCE_STATIQUE(EntreePermutables, QPointer<QAction>)

void Conclure() {
  if (PortsExtractionCours().ActualiserListeCours) PortsExtractionCours().ActualiserListeCours();
}

// The commands that act on the sheet's courses at once, with nothing asked
// first, say why nothing follows on an empty sheet, in the words of the
// period's entry. True when the sheet holds courses.
bool CoursDansLaFiche() {
  if (!CoursFicheAvecPeres().empty()) return true;
  if (const auto& informer = PortsCommandesCours().Informer) informer(SupAffDomaineAucunCoursAModifier.Texte());
  return false;
}

}  // namespace

void InscrireMenuContextuel(QAction* entree, int32_t groupe) {
  CatalogueMenuContextuel().Ajouter(entree, groupe, -1, -1, QString(), 0);
  QObject::connect(entree, &QObject::destroyed, [entree] {
    auto& items = CatalogueMenuContextuel().Items();
    std::erase_if(items, [entree](const auto& i) { return i->MenuItem == entree; });
  });
}

void ActualiserEntreesDesBlocs() {
  if (QAction* a = EntreePermutables()) a->setEnabled(CoursPermutableDeLaFiche() != 0);
}

void AjouterMenusCours(QMenu* cours, QWidget* fenetre) {
  cours->addSeparator();
  cours->addAction(Q(MDefinir), [] { DefinirExtractionCours(); })->setShortcut(QKeySequence("Ctrl+F"));
  // The extraction of the list shown, whichever it is (courses, subjects,
  // resources, students, modules, cursus, requests), by the entry's Tag; the
  // lists' right-click menus repeat them (group 9).
  const std::tuple<const TChaineRessource*, uint8_t, const char*, const char*> commandes[] = {
      {&extractionlistes::EcrMenusToutExtraire, TagToutExtraire, "CmdToutExtraire", "Ctrl+T"},
      {&extractionlistes::EcrMenusExtraireSelection, TagExtraireSelection, "CmdExtraireSelection", "Ctrl+X"},
      {&extractionlistes::EcrMenusEnleverSelection, TagEnleverSelection, "CmdEnleverSelection", nullptr},
      {&extractionlistes::EcrMenusAjouterSelection, TagAjouterSelection, "CmdAjouterSelection", nullptr}};
  for (const auto& [texte, tag, nom, raccourci] : commandes) {
    QAction* a = cours->addAction(Q(*texte), [tag] { ExtraireListeCouranteSelonCommande(tag); });
    a->setObjectName(nom);
    if (raccourci) a->setShortcut(QKeySequence(raccourci));
    InscrireMenuContextuel(a, 9);
  }
  // The resources present over the user's weeks (Tag 4), on the resource
  // lists alone: named after the list shown (rooms are occupied), greyed
  // with the reason on the others.
  QAction* presentes = cours->addAction(Q(extractionlistes::EcrMenusExtraireRessourcesPresentes),
                                        [] { ExtraireListeCouranteSelonCommande(TagRessourcesPresentes); });
  presentes->setObjectName("CmdExtraireRessourcesPresentes");
  cours->setToolTipsVisible(true);
  QObject::connect(cours, &QMenu::aboutToShow, presentes, [presentes] {
    const IAffichageListe* liste = AffichageListeCourant();
    TypeGenreRessource genre{};
    const bool ressources = liste && GenreRessourceDeLaListe(liste->GenreListe(), genre);
    const bool salles = ressources && genre == TypeGenreRessource::Salle;
    presentes->setObjectName(salles ? "CmdExtraireSallesOccupees" : "CmdExtraireRessourcesPresentes");
    presentes->setText(Q(salles ? extractionlistes::EcrMenusExtraireSallesOccupees
                                : extractionlistes::EcrMenusExtraireRessourcesPresentes));
    presentes->setEnabled(ressources);
    presentes->setToolTip(ressources ? QString() : Q(extractionlistes::SupExtraPresentesSurRessources));
  });
  // The resources (and subjects) of the selected courses: the sheet's
  // courses on the course list, the selected blocks' on a timetable grid.
  QAction* desCours = cours->addAction(Q(extractionlistes::EcrMenusExtraireRessourcesDeSelection),
                                       [] { ExtraireRessourcesDeSelection(); });
  desCours->setObjectName("CmdExtraireRessourcesDeSelection");
  QObject::connect(cours, &QMenu::aboutToShow, desCours, [desCours] {
    const IAffichageListe* liste = AffichageListeCourant();
    // List genre 8: the course list.
    const bool possible = (liste && liste->GenreListe() == 8) || !GrillesAffichees().empty();
    desCours->setEnabled(possible);
    desCours->setToolTip(possible ? QString() : Q(extractionlistes::SupExtraRessourcesDesCoursSurListe));
  });
  // The teachers over their T1 maximum, in a week (Tag 0) or over a cycle
  // (Tag 1): offered in the apprenticeship-centre mode alone.
  const std::tuple<const TChaineRessource*, uint8_t, const char*> depassements[] = {
      {&extractionlistes::EcrMenusExtraireEnseignantsMaxT1Hebdomadaire, TagDepassementT1Hebdomadaire,
       "CmdExtraireEnseignantsMaxT1Hebdomadaire"},
      {&extractionlistes::EcrMenusExtraireEnseignantsMaxT1ParCycle, TagDepassementT1ParCycle,
       "CmdExtraireEnseignantsMaxT1ParCycle"}};
  for (const auto& [texte, tag, nom] : depassements) {
    QAction* a = cours->addAction(Q(*texte), [tag] { ExtraireEnseignantsDepassementT1(tag); });
    a->setObjectName(nom);
    QObject::connect(cours, &QMenu::aboutToShow, a, [a] {
      const bool actif = SuiviCFAActif();
      a->setEnabled(actif);
      a->setToolTip(actif ? QString() : Q(extractionlistes::SupExtraSuiviCFAInactif));
    });
  }
  // Every course extracted whatever list is shown.
  cours->addAction(Q(MToutExtraire), [] {
    ExtraireCoursSelonCommande(TagToutExtraire, {});
    Conclure();
  })->setObjectName("CmdToutExtraireCours");
  // The Tag of each entry is its mode.
  const std::pair<const TChaineRessource*, TypeModeExtraction> selection[] = {
      {&MDeSelection, ME_Remplacer}, {&MAjouterDeSelection, ME_Ajouter}, {&MEnleverDeSelection, ME_Enlever}};
  for (const auto& [texte, mode] : selection) {
    QAction* a = cours->addAction(Q(*texte), [mode] {
      if (ExtraireCoursDeLaSelection(mode)) Conclure();
      else if (GrillesAffichees().empty()) RefuserCoursDeLaSelection();
      else if (ExtraireDesBlocsSelonMode(mode)) Conclure();
    });
    if (mode == ME_Remplacer) a->setShortcut(QKeySequence("Ctrl+U"));
    InscrireMenuContextuel(a, 9);
  }
  QMenu* choisir = cours->addMenu(Q(MChoisir));
  QMenu* nommer = cours->addMenu(Q(MNommer));
  // The Tag of each entry is the bit of its named extraction.
  for (uint8_t bit = 1; bit <= 4; ++bit) {
    choisir->addAction(Famille(bit), [bit] {
      ChoisirExtractionCours(bit);
      Conclure();
    });
    nommer->addAction(Famille(bit), [bit] {
      // What the family held is lost on Yes: No is the default. A family
      // that holds nothing yet loses nothing, and is not asked about.
      if (ExtractionNommeeVide(bit)) return NommerExtractionCours(bit);
      const std::string question = QRemplacement.Texte() + " " + std::to_string(bit) + " " +
                                   QRemplacementParCourante.Texte();
      if (DemanderSuppression(question) == ReponseOui) NommerExtractionCours(bit);
    });
  }
  choisir->addAction(Q(MDepositionnes), [] {
    ChoisirExtractionCours(BitCoursDepositionnes);
    Conclure();
  });
  cours->addAction(Q(MFeries), [] {
    ExtraireCoursSurFeries();
    Conclure();
  });
  cours->addAction(Q(MCapacite), [] {
    ExtraireCoursAvecProblemeCapacite();
    Conclure();
  });
  cours->addAction(Q(MSansRessource), [] {
    ExtraireCoursSansRessource();
    Conclure();
  });
  cours->addAction(Q(MSeancesSansRessource), [] {
    ExtraireSeancesSansRessource();
    Conclure();
  })->setObjectName("CmdExtraireSeanceSansRessource");
  cours->addAction(Q(MComplexes), [] {
    ExtraireCoursComplexes();
    Conclure();
  })->setObjectName("CmdExtraireCoursComplexes");
  // Duplication of the sheet's courses, also in the course list's menu
  // (group 7) and the grids' block menu (group 21).
  QAction* dupliquer = cours->addAction(Q(MDupliquer), [] { DupliquerCoursFiche(); });
  InscrireMenuContextuel(dupliquer, 7);
  InscrireMenuContextuel(dupliquer, 21);
  // Rooms picked in the room choice list join the sheet's courses; also in
  // the course list's menu (group 7).
  QAction* trouverSalle = cours->addAction(Q(MTrouverSalle), [] {
    if (CoursDansLaFiche()) ChoisirRessourcesCours(CategorieSalle, 0);
  });
  trouverSalle->setObjectName("CmdCoursTrouverSalle");
  InscrireMenuContextuel(trouverSalle, 7);
  QMenu* fiche = cours->addMenu(Q(MFiche));
  // Each entry changes the sheet's courses: on an empty sheet it says so
  // before its picker or its dialog asks for a value that nothing would
  // take (the grouping would even create its grouping for nothing).
  const std::pair<const TChaineRessource*, void (*)()> surLaFiche[] = {
      {&MTypologie, [] { ChangerTypologieSelection(); }},
      {&MMatiere, [] { ChangerMatiereSelection(); }},
      {&MPonderation, [] { ChangerPonderationSelection(); }},
      {&MPonderationT2, [] { ChangerPonderationT2Selection(); }},
      {&MEffectif, [] { ChangerEffectifSelection(); }},
      {&MSite, [] { ChangerSiteSelection(); }},
      {&MMemo, [] { SaisirMemoCours(false); }},
      {&MDuree, [] { ChoisirDureeCours(nullptr, false); }},
      {&MGrouper, [] { GrouperCoursFiche(); }},
      {&MPlacement, [] { ChoisirProprietesPlacementCours(false); }},
      {&MPauses, [] { ModifierRespectPausesSelection(true); }},
      {&MSansPauses, [] { ModifierRespectPausesSelection(false); }}};
  for (const auto& [texte, commande] : surLaFiche)
    fiche->addAction(Q(*texte), [commande] {
      if (CoursDansLaFiche()) commande();
    });
  // Filled by the exchange windows; the entry does nothing before.
  fiche->addAction(Q(MStatutExport), [] {
         if (const auto& statut = ModificationsColonnesCours().StatutExport; statut && CoursDansLaFiche()) statut(false);
       })->setObjectName("CmdModifierStatusExportationVerdane");
  // The sessions of the current course, also in the course list's menu
  // (group 29) and the grids' block menu (group 30).
  QAction* details = cours->addAction(Q(EcrDetailPlaceCoursTitreFenetre) + "...", [] {
    if (CoursDansLaFiche()) AfficherDetailsCoursFiche();
  });
  details->setObjectName("CmdAfficherDetails");
  InscrireMenuContextuel(details, 29);
  InscrireMenuContextuel(details, 30);
  // The courses that could trade places with the sheet's course, in the
  // grids' block menu beside the details (group 30).
  QAction* permutables = cours->addAction(Q(MPermutables), [] { ListerCoursPermutablesFiche(); });
  permutables->setObjectName("CmdCoursPermutables");
  EntreePermutables() = permutables;
  InscrireMenuContextuel(permutables, 30);
  QObject::connect(cours, &QMenu::aboutToShow, permutables, [] { ActualiserEntreesDesBlocs(); });
  cours->addSeparator();
  cours->addAction(Q(MAffichage), [fenetre] { AfficherChoixAffichageCours(fenetre); });
}

}  // namespace vt
