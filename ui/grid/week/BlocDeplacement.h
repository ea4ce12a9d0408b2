#pragma once
// The moving block of a week grid: the frame on the selected course through
// which the planner moves or stretches it or adds a lesson of it in another
// week. It keeps the candidate place and duration, and checks a candidate
// against the course's placement diagnostics, answering a result code and
// the weeks on which the course could go there. It remembers the number and
// the modification date of the course it was loaded for, so that whoever
// changes the course first makes sure it is still that course as it was.

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/calendar/TypeDomaine.h"
#include "ui/grid/control/GeometrieGrille.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Hint.h"

namespace vt {

// How far a course may stretch over the weeks: the longest durations reached
// by moving its start earlier (Avant) or its end later (Apres), and the
// shortest it may shrink to. A course whose duration the course checks
// refuse to change (a son, protected, without the right, weeks outside those
// processed) keeps its own duration on every side.
struct TDureesCours {
  uint32_t Avant = 0, Apres = 0, Minimum = 0;
};
TDureesCours DureesMaximalesCours(uint32_t cours, uint64_t semaines);

class TGrilleZoom;
class TKvdJourneeRessource;
class TBlocDeplacement;

// Result codes of a target check.
enum TCodeVerification : uint8_t {
  cvPossible = 0,
  cvOccupeVerrouille = 1,   // every week occupied, by a locked or protected course among others
  cvGroupeSature = 2,       // every week occupied, a group saturated
  cvAucuneSemaineCommune = 3,
  cvSemainesVerrouillees = 4,
  cvSeanceDejaPresente = 5,  // adding a lesson in a week the course already has
};

// What identifies a course record as it was read: its modification date
// (to the second only) and the fields a placement depends on, so that two
// changes within one second are still told apart.
struct TEmpreinteCours {
  double Date = 0;
  uint32_t Place = 0, Duree = 0, NombreSemaines = 0;
  uint8_t Etat = 0;
  uint64_t Semaines = 0, Potentielles = 0;
  // The empty print when the course cannot be read.
  static TEmpreinteCours De(uint32_t cours);
  friend bool operator==(const TEmpreinteCours&, const TEmpreinteCours&) = default;
};

// A candidate: its place, duration and, once checked, its weeks.
struct TCandidatPlace {
  uint32_t Place = 0;
  int32_t Duree = 0;
  TypeDomaineHebdomadaire Semaines{};
};

// The weeks the course and its siblings already take: a lesson added from
// the grid goes to none of them.
TypeDomaineHebdomadaire SemainesCoursEtFreres(uint32_t cours);

class TBlocShapeDeplacement : public TBlocShape {
  Q_OBJECT
 public:
  TBlocShapeDeplacement(QWidget* parent, TBlocDeplacement* bloc);
  QString TexteNombre;
  QColor CouleurCadre{0x00, 0xBF, 0x00};
  bool SurSemainesTraitees = true;
  // The cell it stood on when last shown or hidden.
  TCoordonneeGrille Cellule{-1, -1};
  // The cell of the candidate start while dragging.
  TCoordonneeGrille CelluleCourante{-1, -1};
  // The shape's end zone under a point: 0 none, 1 start, 2 end, each only
  // when that side may be stretched.
  uint8_t ZoneEtirement(QPoint local) const;
  // The pending action of a double click: replace, or place the course.
  void Appliquer();
  // After a move: what a double click would do there and, on a place that
  // is not free, why, in the frame's hint and in a balloon beside it.
  void MontrerEtapeSuivante();
  TQLHint* Bulle() const { return bulle_; }

 protected:
  void DessinerContenu(QPainter& p, const QRect& r) override;
  VT_EVENEMENTS_QT(mousePress, mouseMove, mouseRelease, mouseDoubleClick, leave);
  // The grid's block menu, when a course of the block shows on this shape's row.
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  TBlocDeplacement* Deplacement() const;
  // The press: the shape becomes current and the drag or stretch starts.
  bool Saisir(QMouseEvent* e);
  void Deplacer(QPoint local);
  void Etirer(QPoint local);
  // The stretch's ghost, in the cell area's pixels without scrolling.
  QRect fantome_;
  QPointer<TQLHint> bulle_;
};

class TBlocDeplacement : public TBloc {
 public:
  TBlocDeplacement(TGrilleZoom* grille, TKvdJourneeRessource* ligne);
  // Shown when it goes, it tells the course sheet it is gone.
  ~TBlocDeplacement() override;

  bool AfficherNombre = true;
  int32_t LimiteMin = 0, LimiteMax = 0, Decalage = 0;
  uint8_t Cote = 0;
  bool GlisserEnCours = false;
  uint8_t Mode = 0;  // 0 move, 1 stretch
  uint32_t DebutCandidat = 0;
  int32_t DureeCandidate = 0;
  uint32_t DebutOrigine = 0;
  int32_t DureeOrigine = 0;
  uint32_t PlaceNonPlacee = 0;
  // The course the block was loaded for, as it was then.
  uint32_t NumeroCours = 0;
  double DateModificationCours = 0;
  TEmpreinteCours EmpreinteCours;

  TGrilleZoom* GrilleCours() const;
  TKvdJourneeRessource* Ligne() const;
  bool Etirable(int32_t cote) const { return cote >= 0 && cote < 4 && etirable_[static_cast<size_t>(cote)]; }
  void SetEtirable(int32_t cote, bool b) {
    if (cote >= 0 && cote < 4) etirable_[static_cast<size_t>(cote)] = b;
  }
  // Frames the course on the row of block b (else its own row on the grid);
  // false when the grid has no row for it. Shown when the row shows it.
  bool Afficher(uint32_t cours, TBloc* b);
  // From the course's reachable durations over the processed weeks: whether
  // each side may grow or shrink; all off with reinitialiser.
  void CalculerEtirements(bool reinitialiser);
  bool EstSemaineUnique() const;
  bool AjoutSeance() const;
  TypeDomaineHebdomadaire SemainesCandidat(uint32_t cours, const TypeDomaineHebdomadaire& w1,
                                           const TypeDomaineHebdomadaire& w2) const;
  uint8_t VerifierPlace(const TypeDomaineHebdomadaire& w1, const TypeDomaineHebdomadaire& w2, bool avecValeurs,
                        bool& occupe, TCandidatPlace& r);
  uint8_t Verifier(const TypeDomaineHebdomadaire& w1, const TypeDomaineHebdomadaire& w2, bool avecValeurs,
                   bool& occupe, TCandidatPlace& r);
  TypeDomaineHebdomadaire SemainesPlacement();
  void ActualiserTextes();
  void EffacerTextes();
  void ActualiserSurSemaines();
  void AfficherEtat();
  // Whether the course is still the one the block was loaded for.
  bool CoursInchange() const;
  // What the course sheet reads of the move: the weeks the candidate is
  // checked on (those of the grid's diagnosis of the course), empty without
  // a course; and whether they reach beyond the processing weeks.
  TypeDomaineHebdomadaire DomaineDeplacement() const;
  bool SurDomainePartiel() const;

  // The pending replacement of a resource of the course.
  IRemplacementRessource* Remplacement() const { return remplacement_.get(); }
  bool RemplacementEnAttente() const { return remplacement_ && DebutOrigine == DebutCandidat; }
  bool RemplacementPret() const { return remplacement_ && remplacement_->EstPret(); }
  // Replaces the resource of the course among those of its kind, from the
  // block's row.
  void PreparerRemplacement(uint32_t ressource, uint32_t cours);
  // Bits: 1 conflicts block some weeks, 2 the target is already on the
  // course; 0 with the weeks on which the replacement can be made.
  uint8_t ExecuterRemplacement(TypeDomaineHebdomadaire& semaines);

  void ChargerDepuisCours() override;
  void CreerShapes() override;
  void CompleterShapes() override;
  void AjouterCours(const std::vector<uint32_t>&) override {}
  void SetVisible(bool visible) override;
  bool SelectionnerShape(TBlocShape* shape) override;
  bool SelectionnerJournee(TJourneeGrille* journee) override;
  bool LireCours(uint32_t cours, uint32_t& place, int32_t& duree) override;

 private:
  void CorrigerDebut();
  // The course sheet told of this block (shown, or gone: nullptr).
  void SignalerALaFiche(bool montre);
  bool connuDeLaFiche_ = false;
  TBlocShapeDeplacement* NouvelleShape();
  std::array<bool, 4> etirable_{};
  std::unique_ptr<IRemplacementRessource> remplacement_;
  uint32_t placesALaCreation_ = 0;
};

}  // namespace vt
