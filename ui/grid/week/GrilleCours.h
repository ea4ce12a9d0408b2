#pragma once
// The week grid of courses: one or more rows of places, each the day or days
// of one resource over a set of weeks, every placed course drawn as a block
// at its place. It owns its rows and its moving block, loads only the rows in
// view when asked, follows single course changes, and offers the display
// filters of related resources, the popup menus and the escape action.
// Screens showing such grids register them, so that a course change reaches
// every grid shown, in the fixed order of the screens.

#include <QContextMenuEvent>
#include <QMenu>
#include <array>
#include <QPixmap>
#include <QPointer>
#include <memory>
#include <vector>

#include "domain/placement/MeilleurePlace.h"
#include "foundation/values/Indices.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/grid/zoom/GrilleZoom.h"

namespace vt {

class TypeFicheCours;
class TValPlaces;
class TBlocDeplacement;
class TBlocMeilleurePlace;
struct TEtatCelluleSemaines;

// A display filter of related resources: 0 every resource passes, 1 none,
// 2 those of the set.
struct TypeFiltreParente {
  uint8_t Mode = 0;
  std::vector<uint32_t> Ressources;  // sorted
  bool Passe(uint32_t ressource) const;
  bool PasseSansRessource() const { return Mode == 0; }
};

class TGrilleZoom : public TCustomGrilleZoom {
  Q_OBJECT
 public:
  explicit TGrilleZoom(QWidget* parent = nullptr);
  ~TGrilleZoom() override;

  bool ChargerVisiblesSeules = false;
  bool IgnorerEchappement = false;
  // Set while a course picked on the grid is being selected: the lists
  // reloaded then must not have the grid's display build its rows again.
  bool SelectionEnCours = false;
  bool FeriesSurGrilleEntiere = false;
  QPointer<QMenu> MenuGrille, MenuBlocs;
  // The block menu at the event's screen point, its entries' states taken
  // first, for a block that shows a course of its row (applicable); answers
  // whether it opened, the event then taken.
  bool OuvrirMenuBlocs(QContextMenuEvent* e, bool applicable) const;
  std::function<void()> SurPlacementEffectue;
  TypeFiltreParente ParenteTDOption, ParenteClasse, ParenteGroupe;
  // The courses being looked at, set by the screen; not owned.
  TypeFicheCours* FicheCours = nullptr;
  // The diagnostics of the current course over the weeks (placing from the
  // grid); unset, DiagnostiquerCours.
  std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> CalculerDiagnostics;

  const QPixmap& ImageVerrou() const { return verrou_; }
  const QPixmap& ImageProtection() const { return protection_; }
  TValPlaces& ValeursPlaces() { return *valeurs_; }
  TBlocDeplacement* BlocDeplacement() const { return deplacement_.get(); }
  TBlocMeilleurePlace* BlocMeilleurePlace() const { return marqueur_.get(); }

  // The best place of the course looked at, kept until the course changes
  // (its modification date), leaves the sheet, or other weeks are asked for:
  // the search evaluates every place of the week and is costly.
  bool MeilleurePlaceValide() const;
  void CalculerMeilleurePlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // For the processing weeks; the place is the week's end when none was found.
  TypeMeilleurePlace MeilleurePlace(uint32_t cours);
  TypeMeilleurePlace MeilleurePlaceSurSemaines(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  bool PlacePossible(uint32_t place) const;
  TypeDomaineHebdomadaire SemainesPossiblesPlace(uint32_t place) const;
  // The place values and diagnostics of the course as if it stood at place
  // with that duration (a stretch in progress): the change is tried inside a
  // transaction that is always cancelled, so the course keeps its record.
  // The values stay the course's until it changes or the stretch ends.
  void CalculerValeursCandidat(uint32_t cours, uint32_t place, uint32_t duree);
  void OublierMeilleurePlace();
  // The marker is seen unless the course already sits on its best place on
  // every week of the marker's rows, a replacement is ready or a resize runs.
  bool MarqueurVisible(uint32_t cours);

  // Rows.
  int32_t NombreLignes() const { return static_cast<int32_t>(lignes_.size()); }
  TKvdJourneeRessource* Ligne(int32_t i) const;
  int32_t IndiceLigne(const TKvdJourneeRessource* ligne) const;
  // A grid without places per day gets no row.
  void CreerLignes(int32_t n);
  bool AvecVoiles() const { return avecVoiles_; }
  void SetAvecVoiles(bool b);
  uint8_t GenreLigne(int32_t i) const;
  uint8_t Genre() const { return GenreLigne(0); }
  void SetGenreLigne(int32_t i, uint8_t code);
  void SetGenre(uint8_t code);
  uint32_t RessourceLigne(int32_t i) const;
  uint32_t Ressource() const { return RessourceLigne(0); }
  void SetRessourceLigne(int32_t i, uint32_t r);
  void SetRessource(uint32_t r);
  void SetJourLigne(int32_t i, int32_t jour);
  TypeDomaineHebdomadaire SemainesLigne(int32_t i) const;
  void SetSemainesLigne(int32_t i, const TypeDomaineHebdomadaire& s);
  void SetSemaines(const TypeDomaineHebdomadaire& s);
  void ActualiserLigne(int32_t i);
  void ActualiserLignes();
  bool InitialiserGrille(int32_t lignes, TypeEnsembleJours jours, int32_t placesParHeure) override;
  // The row under a cell and the place of the cell; false outside the rows.
  bool PlaceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place) const;
  TKvdJourneeRessource* LigneEtPlaceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place,
                                              uint32_t& ressource) const;
  // The row shows its resource's own courses only (the per-kind filters).
  bool AfficheSeule(uint32_t ressource) const;
  bool ParenteAffichee(uint32_t ressource) const;
  void RessourcesAffichees(std::vector<uint32_t>& ressources) const;
  void InvaliderLigne(int32_t i);

  // Courses.
  TKvdJourneeRessource* LigneDuCours(uint32_t cours);
  void AfficherBloc(const QRect& shape, int32_t duree);
  void MontrerCours(uint32_t cours);
  void SetVisibleCours(uint32_t cours, bool visible);
  void ActualiserSelectionCours(std::vector<uint32_t> cours);
  void ActualiserBlocsCours(std::vector<uint32_t> cours);
  void SelectionnerCoursDansBlocs(uint32_t cours, Qt::KeyboardModifiers etat);
  void EffacerSelectionsBlocs();
  // The courses the blocks of the rows mark as selected (each once, in row
  // and block order): a block spans the courses of its run, so a selected
  // block gives exactly its selected courses.
  std::vector<uint32_t> CoursSelectionnesDesBlocs() const;
  void RepeindreBlocs();
  bool CoursAffiche(uint32_t cours) const;
  void AjouterCoursLignes(uint32_t cours);
  void RetirerCoursLignes(uint32_t cours);
  void InvaliderLignesDuCours(uint32_t cours);
  // The rows on which a multi-row moving block of the course gets a shape.
  std::vector<TKvdJourneeRessource*> LignesDuBloc(uint32_t cours, int32_t semaines);
  void MasquerBlocs();
  void AfficherCoursNonPlaces();
  // Picks a course on the grid: the sheet holds it alone, or gains or loses
  // it with Ctrl; the moving block frames it.
  void SelectionnerCours(uint32_t cours, Qt::KeyboardModifiers etat, TBloc* bloc = nullptr);
  // The screen's own course selection, when it has one, in place of the above.
  std::function<void(uint32_t cours, Qt::KeyboardModifiers etat, TBloc* bloc)> SurSelectionCours;
  void GrilleMouseDown(Qt::KeyboardModifiers etat, TCoordonneeGrille c);
  void EchapperGrille();
  void ChoixPlaceClick(QAction* item);
  void ChoixCoursPlaceClick(QAction* item);
  // Brings the moving block, when shown, to the place's row and start: a
  // course proposed for that place is then dropped there by a double click.
  void AmenerBlocDeplacementA(uint32_t place);
  bool SourisHorsBlocs(QPoint ecran) const;
  // Whether a Ctrl press may add or remove the course.
  bool SelectionCtrlAutorisee(uint32_t cours, Qt::KeyboardModifiers etat) const;
  // Whether the grid's resource takes part in the course.
  bool RessourceDansCours(uint32_t cours) const;

  // Placing from the grid (modes: 0 creation and placement, 1 placement, 2 move).
  bool DeposerCours(uint32_t place);
  bool ConfirmerDeplacement(uint32_t place, uint8_t mode, bool& forcer, TypeDomaineHebdomadaire& semaines);
  // Whether the service gave a course; a refusal is shown.
  bool DeplacerCours(uint32_t place, const TypeDomaineHebdomadaire& semaines, bool forcer);
  // The course that results, 0 when the service refused.
  uint32_t PlacerCoursParService(uint32_t place, int32_t duree, const TypeDomaineHebdomadaire& semaines, bool forcer);
  void ModifierDuree(bool parLeHaut);
  // A lesson of the moving block's course added at the place, in the weeks
  // of the block's row, which neither the course nor its siblings hold;
  // true when the course service made it.
  bool AjouterSeance(uint32_t place);

  // Painting.
  void DessinerCellule(QWidget* sender, int32_t col, int32_t row, const QRect& r) override;
  void PostPaint(QPainter& p) override;
  // What the patch of a place depends on, on a weekly planning.
  TEtatCelluleSemaines EtatCelluleSemaines(uint32_t place, const TypeDomaineHebdomadaire& semainesLigne,
                                           uint32_t cellule, bool indispo, bool indispoTotale);

  // Hooks.
  void PrePaint(QPainter& p) override;
  void PreResize() override;
  void ChangementColCount() override;
  void ChangementRowCount() override;

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  std::vector<uint32_t> AvecFils(std::vector<uint32_t> cours) const;
  void AjusterLignes(bool lignesSurColonnes);
  std::vector<std::unique_ptr<TKvdJourneeRessource>> lignes_;
  bool avecVoiles_ = false;
  QPixmap verrou_, protection_;
  std::unique_ptr<TValPlaces> valeurs_;
  std::unique_ptr<TBlocDeplacement> deplacement_;
  std::unique_ptr<TBlocMeilleurePlace> marqueur_;
  TypeMeilleurePlace meilleurePlace_{};
  double dateModifMeilleurePlace_ = 0;
  std::array<uint64_t, 4> empreinteMeilleurePlace_{};
  TypeDomaineHebdomadaire semainesMeilleurePlace_{};
};

// The courses of a course sheet (none without a sheet).
std::vector<uint32_t> CoursDeLaFiche(const TypeFicheCours* fiche);

// The screens showing week grids, in the order every shared operation visits
// them; a screen registers its grids while it shows them.
enum TEcranGrilles : uint8_t { egAffichageGrilles, egPlanningJour, egPlanningGeneral, egPlanningRessource, egPlanningHebdo };
void EnregistrerGrille(TEcranGrilles ecran, TGrilleZoom* grille, bool affichee = true);
void RetirerGrille(TGrilleZoom* grille);
// The grids shown (or, with toutes, every grid of the timetable display), in order.
std::vector<TGrilleZoom*> GrillesAffichees(bool toutesAffichage = false);
TGrilleZoom* PlanningHebdoAffiche();
// The grids of the timetable display that are shown, in order.
std::vector<TGrilleZoom*> GrillesDeLAffichageZoom();
// The other shown grids of the timetable display take this grid's marker or
// moving block, on their row at the same position, when theirs has a row.
void RepliquerMeilleurePlace(TGrilleZoom& grille);
void RepliquerBlocDeplacement(TGrilleZoom& grille);
// A press on a course of a day planning, the teachers' list current with
// the right to change courses or the rooms' list current: the moving block
// gets ready to put another resource of that kind in the row's place.
bool RemplacementRessourceAutorise(int32_t genreGrille, int32_t genreListe, bool droitModifierCours);
void PreparerRemplacementRessource(TGrilleZoom& grille, uint32_t ressource, uint32_t cours);

void MasquerBlocsDesGrilles();
void EffacerSelectionsDesGrilles();
void ActualiserSelectionDesGrilles(const std::vector<uint32_t>& cours);
void ActualiserCoursDansGrille(TGrilleZoom* grille, uint32_t cours, bool ajoute);
// Every shown grid follows a course placed (ajoute) or unplaced.
void ActualiserCoursDansGrilles(uint32_t cours, bool ajoute);
// Every shown grid, and the grid given when no screen registered it.
void PourChaqueGrille(TGrilleZoom* aussi, const std::function<void(TGrilleZoom&)>& f);
// The same, and the grid given when no screen registered it.
void ActualiserCoursDansGrilles(uint32_t cours, bool ajoute, TGrilleZoom* aussi);
void ActualiserToutesGrilles();
void RafraichirGrilles();
// After a change of the course table: the shown grids of the timetable
// display and the weekly planning show or hide their unplaced-courses button.
void NotifierGrillesCours();
// Every shown grid takes the lunch break and breaks of the base again and is
// repainted (after the settings changed them).
void ActualiserLimitesDesGrilles();

// Fills what the course sheet asks of the grids (blocks hidden, the weekly
// planning shown, the plannings showing a course, a grid shown) and has the
// course routines tell the grids of every course placed or unplaced; the
// program's registration calls it at start.
void InstallerCrochetsGrilleCours();

// The best place and the diagnostics of a course over the weeks; the
// diagnostics only for a course that is not a father.
// entieres: the weeks are used whole rather than cut to the course's.
void DiagnostiquerCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TDiagnostics* diagnostics,
                        TValPlaces* valeurs, TypeMeilleurePlace* meilleure, bool entieres);

}  // namespace vt
