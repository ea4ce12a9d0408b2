// The weekly planning's commands: the title's buttons (configuration,
// unplaced courses, related courses), the grid's two menus, the Ctrl hint
// over blocks and the resources dropped from the course sheet. Kept apart
// from the grid's layout: these speak the zoomed timetable's texts and filters.

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ControleNomme.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt {

// The routine is a static local to the function, so it exists from the first call on, and the
// returned reference lets a caller install it by plain assignment.
std::function<void(uint32_t)>& TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante() {
  static std::function<void(uint32_t)> routine;
  return routine;
}

// Runs from the constructor, once the title and the grid exist. The handlers set here read
// ressource_ when they fire, so they need no new wiring when another resource is shown.
void TFicheAffichagePlanningHebdomadaire::InstallerCommandes() {
  titre_->OnConfigurationClick = [this](QObject*) { Configurer(); };
  titre_->OnBasculeCoursClick = [this](QObject*) { BasculerCours(); };
  if (TQLFlatBoutonImage* b = titre_->AjouterBouton(1, "CoursNonPlaces")) {
    b->setToolTip(Q(BtnCoursNonPlacesHint));
    b->OnClick = [this] {
      // Nothing happens while no resource is shown or while the port has not been given its
      // routine.
      if (ressource_ && PortsGrilleCours().AfficherCoursNonPlacesRessource)
        PortsGrilleCours().AfficherCoursNonPlacesRessource(ressource_);
    };
    // Hidden until ActualiserBoutonNonPlaces, called by each AfficherPlanning, has tested the
    // resource.
    b->setVisible(false);
  }
  // The related-course filters are the user's, shared with the zoomed timetable.
  filtres_ = FiltresZoomUtilisateur();
  // The grid keeps its own modes, so the filters have to be copied into it: a change to filtres_
  // alone does not reach the rows. BasculerCours copies the first two again after a flip.
  grille_->ParenteTDOption.Mode = filtres_.Classes ? 1 : 0;
  grille_->ParenteClasse.Mode = filtres_.Parties ? 1 : 0;
  grille_->ParenteGroupe.Mode = filtres_.Composantes ? 1 : 0;

  DonnerMenuBlocs(GroupesMenuBlocs);
  auto* menu = Nomme(new QMenu(grille_), "PopupMenuPourGrille");
  grille_->MenuGrille = menu;
  // The menu is filled again just before it opens, so its entries match the resource shown at that
  // moment.
  connect(menu, &QMenu::aboutToShow, this, [this] { PreparerMenuGrille(); });

  // Blocks are widgets over the grid: their hints are watched as they come.
  QWidget* cellules = grille_->CellArea();
  // This filter announces blocks added later through ChildAdded; the loop below covers the
  // children that exist already. Both are needed for every block's hint to be watched.
  cellules->installEventFilter(this);
  for (QObject* o : cellules->children())
    if (o->isWidgetType()) o->installEventFilter(this);
}

void TFicheAffichagePlanningHebdomadaire::Configurer() {
  if (!ressource_ || !TRessource::Existe(ressource_)) return;
  // A false answer from the configuration leaves the settings unmarked and the display as it is.
  if (!ConfigurerPlanning(this, static_cast<int32_t>(TRessource::Genre(ressource_)), 2)) return;
  ParametresUtilisateur().MarquerModifie(true);
  ActualiserApresReglage();
}

void TFicheAffichagePlanningHebdomadaire::ActualiserApresReglage() {
  // Configurer and BasculerCours have checked the resource before coming here, so the one-element
  // selection of the fallback does not hold 0.
  if (PortZoom().ActualiserAffichageCourant) PortZoom().ActualiserAffichageCourant();
  else AfficherSelection({ressource_});
}

void TFicheAffichagePlanningHebdomadaire::ActualiserBoutonNonPlaces() {
  if (TQLFlatBoutonImage* b = titre_->Bouton("CoursNonPlaces")) b->setVisible(ACoursNonPlaces(ressource_));
  // The title is laid out again after the button's visibility is settled.
  titre_->Disposer();
}

void TFicheAffichagePlanningHebdomadaire::ActualiserBasculeCours() {
  // The toggle is withdrawn first, so that the returns below do not leave the one of the resource
  // shown before.
  titre_->SetBasculeCours(false);
  if (!ressource_ || nomVide_) return;
  // Groups and teachers have no related courses to show here.
  const uint8_t code = uint8_t(CodeGenreRessourceGrille(TRessource::Genre(ressource_)));
  if (code != 3 && code != 4) return;
  const bool test = TestFiltre(filtres_, code);
  titre_->SetAfficherCoursSelection(test);
  titre_->SetBasculeCours(true);
  titre_->SetHintBascule(code == 3 ? Q(test ? EcrAffGrilleZoomAfficherParties : EcrAffGrilleZoomMasquerParties)
                                   : Q(test ? EcrAffGrilleZoomAfficherClasses : EcrAffGrilleZoomMasquerClasses));
}

void TFicheAffichagePlanningHebdomadaire::BasculerCours() {
  if (!ressource_ || !TRessource::Existe(ressource_)) return;
  const uint8_t code = uint8_t(CodeGenreRessourceGrille(TRessource::Genre(ressource_)));
  if (code != 3 && code != 4) return;
  // The pointer leads into filtres_, so the flip changes the copy held here; the grid's modes and
  // the stored filters must then be written from it. A null pointer means that the code has no
  // filter, and nothing changes.
  bool* b = FiltreDuCode(filtres_, code);
  if (!b) return;
  *b = !*b;
  grille_->ParenteTDOption.Mode = filtres_.Classes ? 1 : 0;
  grille_->ParenteClasse.Mode = filtres_.Parties ? 1 : 0;
  // The modes and the stored filters are both up to date before the refresh builds the rows again.
  EcrireFiltresZoomUtilisateur(filtres_);
  ActualiserBasculeCours();
  ActualiserApresReglage();
}

QMenu* TFicheAffichagePlanningHebdomadaire::PreparerMenuGrille() {
  QMenu* menu = grille_->MenuGrille;
  if (!menu) return nullptr;
  // The same menu object is emptied and refilled, so the pointer held by the grid stays good;
  // clear() also deletes the actions the menu owns.
  menu->clear();
  menu->addAction(Q(EcrAffPlanningConfigurer), this, [this] { Configurer(); });
  const uint32_t r = ressource_;
  // The action keeps its own copy of the resource and opens the list for the one its enabled state
  // was computed for, even if ressource_ changes meanwhile.
  menu->addAction(Q(SupConstCours_non_places4), this, [r] {
        if (PortsGrilleCours().AfficherCoursNonPlacesRessource) PortsGrilleCours().AfficherCoursNonPlacesRessource(r);
      })->setEnabled(ACoursNonPlaces(r));
  return menu;
}

QString TFicheAffichagePlanningHebdomadaire::TexteBulleCours(uint32_t cours, Qt::KeyboardModifiers etat) const {
  if (!(etat & Qt::ControlModifier) || !cours || grille_->SelectionCtrlAutorisee(cours, etat)) return {};
  return Q(EcrAffPlanningHebdomadaireSelectionImpossible) + "\n" + Q(EcrAffPlanningHebdomadaireSelectionImpossible2) +
         "\n" + Q(EcrAffPlanningHebdomadaireSelectionImpossible3);
}

// Handles two events: a widget added to the cell area gets this filter too, and a hint request
// over a block may be answered with the Ctrl text. The rest goes on to the base class.
bool TFicheAffichagePlanningHebdomadaire::eventFilter(QObject* o, QEvent* e) {
  if (o == grille_->CellArea() && e->type() == QEvent::ChildAdded) {
    // Qt may send ChildAdded while the child is still under construction, so only its being a
    // widget is tested here; the cast to a block waits for the hint request.
    QObject* enfant = static_cast<QChildEvent*>(e)->child();
    if (enfant->isWidgetType()) enfant->installEventFilter(this);
  } else if (e->type() == QEvent::ToolTip) {
    if (auto* bloc = qobject_cast<TBlocShapeCours*>(o)) {
      const auto* h = static_cast<QHelpEvent*>(e);
      uint32_t cours = 0;
      // The modifiers come from the application because a help event carries none. CoursSousPoint
      // fills cours, which is read only when it answers true.
      const QString texte =
          bloc->CoursSousPoint(h->pos(), cours) ? TexteBulleCours(cours, QApplication::keyboardModifiers()) : QString();
      // Without Ctrl, or for a block the grid takes, the block keeps its own hint.
      if (!texte.isEmpty()) {
        QToolTip::showText(h->globalPos(), texte, bloc);
        // Answering true stops the event here; otherwise the block would go on to handle the same
        // hint request.
        return true;
      }
    }
  }
  return TCadrePlanning::eventFilter(o, e);
}

bool TFicheAffichagePlanningHebdomadaire::DeposerRessource(uint32_t ressource, const QPoint& ecran,
                                                           int32_t genreGlisse, bool glisserSupprime) {
  // The point is in screen coordinates, so the grid's corner is mapped to the screen before the
  // test. Past this line each path answers true, even when the drop changes nothing.
  if (!grille_->isVisible() || !QRect(grille_->mapToGlobal(QPoint(0, 0)), grille_->size()).contains(ecran))
    return false;
  if (glisserSupprime) {
    // The course row is dropped silently; the message is for resource rows.
    if (genreGlisse != 0)
      AfficherBoiteDeDialogue(true, EcrAffGrilleZoomVisualisationImpossibleExplication.Texte(),
                              EcrAffGrilleZoomVisualisationImpossibleTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, 3);
    return true;
  }
  // A resource that is gone, filtered out by the visibility settings or already shown ends here,
  // before the blocks are hidden, so the current display stays intact.
  if (genreGlisse == 0 || !ressource || !TRessource::Existe(ressource) || !RessourceVisibleSelonParametres(ressource) || ressource == ressource_)
    return true;
  // The blocks still belong to the former resource, so they are hidden before the change of
  // resource starts.
  grille_->MasquerBlocs();
  if (RendreRessourceCourante()) RendreRessourceCourante()(ressource);
  else AfficherSelection({ressource});
  return true;
}

}  // namespace vt
