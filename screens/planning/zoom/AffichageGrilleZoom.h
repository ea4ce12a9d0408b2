#pragma once
// The zoomed timetable of a resource: one to four week grids side by side,
// each under a title bar, showing the resource current in the list on the
// left (or one dropped on a grid), so that the planner compares timetables
// and moves courses between them. It is the sheet display of the main
// window's timetable tabs.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;
class QLabel;
class QMenu;

namespace vt {

class TGrilleZoom;
class TQLSkinPanelTitre;
class TQLPopupMenu;
class TMenuContextuel;

VT_TEXTE(EcrAffGrilleZoom1KVD, "1 emploi du temps")
VT_TEXTE(EcrAffGrilleZoomKvd, "emplois du temps")
VT_TEXTE(EcrAffGrilleZoomEmploiDuTempsDe, "Emploi du temps")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionProf, "Sélectionnez un enseignant dans la liste pour voir son emploi du temps.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionClasse, "Sélectionnez un diplôme dans la liste pour voir son emploi du temps.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionEleve, "Sélectionnez un étudiant dans la liste pour voir son emploi du temps.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionGroupe, "Sélectionnez un groupe dans la liste pour voir son emploi du temps.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionSalle, "Sélectionnez une salle dans la liste pour voir son emploi du temps.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionCours,
         "Sélectionnez un cours dans la liste pour voir l'emploi du temps de ses ressources.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionDemandeReservation,
         "Sélectionnez une demande de réservation pour voir l'emploi du temps de son enseignant.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDansPeriodeActive,
         "Le cours de cette demande de réservation n'est pas dans la période active.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCours,
         "Cette demande de réservation n'a pas encore de cours.")
VT_TEXTE(EcrAffGrilleZoomAucuneSelectionDemandeReservationMulti,
         "Sélectionnez une seule demande de réservation pour voir l'emploi du temps de son enseignant.")
VT_TEXTE(EcrAffGrilleZoomAucunePermutationCours,
         "Aucun cours des emplois du temps affichés ne peut échanger sa place avec ce cours.")
VT_TEXTE(EcrAffGrilleZoomAucunCoursALaPlace,
         "Aucun cours placé des emplois du temps affichés ne peut venir à cette place.")
VT_TEXTE(EcrAffGrilleZoomPermutationsSansEmploiDuTemps,
         "Aucun emploi du temps n'est affiché : les permutations se cherchent parmi les cours des ressources "
         "affichées.")
VT_TEXTE(EcrAffGrilleZoomAfficherComposantesG, "Afficher les cours des composantes du groupe")
VT_TEXTE(EcrAffGrilleZoomAfficherParties, "Afficher les cours des parties du diplôme")
VT_TEXTE(EcrAffGrilleZoomAfficherClasses, "Afficher les cours du diplôme")
VT_TEXTE(EcrAffGrilleZoomMasquerComposantes, "Masquer les cours des composantes du groupe")
VT_TEXTE(EcrAffGrilleZoomMasquerParties, "Masquer les cours des parties du diplôme")
VT_TEXTE(EcrAffGrilleZoomMasquerClasses, "Masquer les cours du diplôme")
VT_TEXTE(SupGrilleZoomParametresEmploisDuTemps, "Paramètres des emplois du temps")
VT_TEXTE(BtnCoursNonPlacesHint, "Cours non placés de la ressource")
VT_TEXTE(EcrAffPlanningConfigurer, "Configurer...")
VT_TEXTE(SupConstCours_non_places4, "Cours non placés")
VT_TEXTE(EcraffGrillZoomQuelCoursParmiLesPlaces, "Quel cours placé peut venir à cette place ?")
VT_TEXTE(EcraffGrillZoomQuelCoursParmiLesNonPlaces, "Quel cours non placé peut venir à cette place ?")
VT_TEXTE(EcrAffGrilleZoomVisualisationImpossibleExplication,
         "Seule une ressource peut être déposée ici pour voir son planning.")
VT_TEXTE(EcrAffGrilleZoomVisualisationImpossibleTitre, "Visualisation impossible")

// What the zoomed timetable asks of the main window and the screens around
// it; each entry has the default stated.
struct TPortZoom {
  // The width of the monitor of the main window; unset: the primary screen's.
  std::function<int32_t()> LargeurEcran;
  // The current list genre; unset: the current list's.
  std::function<int32_t()> GenreListe;
  // The current element of the list (a resource, a student or a course);
  // unset: the first selected row of the current list.
  std::function<uint32_t()> ElementCourant;
  // A student's label and existence; unset: its number, always existing.
  std::function<std::string(uint32_t eleve)> LibelleEleve;
  std::function<bool(uint32_t eleve)> EleveExiste;
  // The configuration of a grid's timetable; unset: the planning dialog.
  std::function<bool(uint8_t code, uint32_t ressource)> Configurer;
  // The current display refreshed after a change of filters or settings;
  // unset: the open zoomed timetable only.
  std::function<void()> ActualiserAffichageCourant;
  // The unplaced courses of a resource that could go at a place, shown with
  // the moving block brought there; unset: the resource's unplaced courses.
  std::function<void(uint32_t ressource, uint32_t place)> CoursNonPlacesALaPlace;
  // The filters of related courses kept for the user; unset: kept for the run.
  std::function<TFiltresZoom()> LireFiltres;
  std::function<void(const TFiltresZoom&)> EcrireFiltres;
  // After a refresh, the current resources of the other resource displays
  // brought in line with the sheet's courses (the course screens keep the
  // rule); unset: they stay as they are.
  std::function<void()> AccorderSelections;
};
TPortZoom& PortZoom();
TFiltresZoom FiltresZoomUtilisateur();
void EcrireFiltresZoomUtilisateur(const TFiltresZoom& filtres);

// Whether the resource has courses to place or failed (fathers aside) in the
// processing weeks: the plannings' unplaced-courses button and menu entry.
bool ACoursNonPlaces(uint32_t ressource);

// One grid under its title bar.
class TGrilleZoomAvecLabel : public QWidget {
  Q_OBJECT
 public:
  TGrilleZoomAvecLabel(QWidget* parent, int32_t indice);
  ~TGrilleZoomAvecLabel() override;
  int32_t Indice() const { return indice_; }
  TGrilleZoom* Grille() const { return grille_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  uint32_t Ressource() const;
  uint8_t Genre() const;
  // Shows a resource of grid code `code` (0 empties the grid).
  void SetContenu(uint8_t code, uint32_t ressource);
  void Vider() { SetContenu(0, 0); }
  // Empties a grid whose resource went, then updates its buttons and rows.
  void Actualiser();
  void ActualiserBoutonNonPlaces();
  void ActualiserBasculeCours();
  // Flips the filter of the kind of the grid's resource.
  void BasculerCours();
  QString Libelle() const;
  // The filters the grid applies, as the user's filter tests.
  void AppliquerFiltres(const TFiltresZoom& filtres);
  TFiltresZoom Filtres() const;
  std::function<void(TGrilleZoomAvecLabel*)> SurClic;
  std::function<void(TGrilleZoomAvecLabel*)> SurBascule;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Disposer();
  int32_t indice_;
  TQLSkinPanelTitre* titre_;
  TGrilleZoom* grille_;
  TFiltresZoom filtres_;
};

class TFicheAffichageGrilleZoom : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageGrilleZoom(QWidget* parent = nullptr);
  ~TFicheAffichageGrilleZoom() override;
  // The open instance, or null.
  static TFicheAffichageGrilleZoom* Instance();

  // IAffichageFiche
  QSize CalculerDimensions(TClasseTaille classe, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille, const QRect& disponible, const QRect& zone) override;
  void Afficher() override;
  void Actualiser(int32_t code) override;

  QComboBox* ChoixZoom() const { return choix_; }
  // The menu every grid gives its blocks: the shared block commands.
  QMenu* MenuBlocs() const;
  QLabel* LabelMessageAucuneSelection() const { return message_; }
  TGrilleZoomAvecLabel* Grille(int32_t i) const { return grilles_[size_t(i - 1)]; }
  int32_t GrilleCourante() const { return courante_; }
  void SelectionnerGrilleCourante(int32_t i);
  // A change of the zoom choice (combo index); refused ones put it back.
  void ChoixZoomChange(int32_t index);
  void PanelGrilleZoomPreResize();
  // The best place of the sheet's single course on the first grid that
  // concerns it.
  void MontrerMeilleurePlace();
  // The grid menu of grid i at a cell.
  QMenu* PreparerMenuGrille(int32_t i, int32_t colonne, int32_t ligne);
  // Shows the resource on grid i as if dropped there; false when refused.
  bool AfficherRessourceSurGrille(int32_t i, uint32_t ressource);
  // A row of the course sheet (its kind 0 to 6 and its element) let go at a
  // screen point: true when a shown grid holds the point, which then shows
  // the resource; a row the sheet flags as not to be shown (the course row,
  // a resource the user does not see) gets a message instead.
  bool DeposerRessource(int32_t genreGlisse, bool glisserSupprime, uint32_t ressource, const QPoint& ecran);
  // The courses that could trade places with the course, or come to the
  // place, among the resources of the shown grids, added to the course
  // sheet and framed on the grids; their number. The course search tells
  // the planner when it finds none, or has no grid to search.
  int32_t ChercherPermutationsCours(uint32_t cours);
  int32_t ChercherPermutationsPlace(uint32_t place);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerGrilles();
  void PropagerFiltresGrilles(const TFiltresZoom& filtres);
  std::vector<uint32_t> RessourcesDesGrilles(uint32_t cours) const;
  int32_t MontrerPermutations(const std::vector<uint32_t>& candidats);
  QWidget* panel_;
  TQLPopupMenu* menuBlocs_ = nullptr;
  std::unique_ptr<TMenuContextuel> menuContextuelBlocs_;
  QComboBox* choix_;
  QLabel* message_;
  std::array<TGrilleZoomAvecLabel*, 4> grilles_{};
  int32_t courante_ = 1;
  bool dedans_ = false;
};

// The sheet resource a drop of a sheet row shows: a TD or option already
// shown by the grid shows its diploma instead.
uint32_t RessourceAMontrer(uint32_t ressource, uint32_t ressourceDeLaGrille);

// The class through which a student's grid searches exchanges for a course:
// the first of the student's classes linked to it, else the last one.
uint32_t ClasseRechercheeDeLEleve(const std::vector<uint32_t>& classes, const std::function<bool(uint32_t)>& liee);

// The kind of the resource a timetable grid showed last (teachers until one
// did): the web pages' supervision opens on that kind's tab.
TypeGenreRessource GenreDernierAffichageEmploi();

// Registers the frame with the main window's displays.
void InstallerEcranZoom();

// The message shown in place of the first grid beside the booking requests'
// list, by the number of requests selected and whether the course sheet
// holds their courses.
const TChaineRessource& MessageAucuneDemandeZoom(size_t demandes, bool ficheAvecCours);

}  // namespace vt
