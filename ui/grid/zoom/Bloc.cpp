/*
 * Keeps the shapes of timetable blocks in step with their courses, rows and grid, and manages
 * lists of those blocks. A block takes its start and duration from its lowest-numbered course, and
 * Positionner turns them into one rectangle per row. Both that step and the mouse handlers depend
 * on the scroll position, one subtracting it and the others adding it back. One index names the
 * current pair of shape and row, so code that removes pairs must keep that index right. Lists own
 * their blocks, find them by course, screen point or overlap of places, and count each removal in
 * a counter shared by all lists.
 */
#include "ui/grid/zoom/Bloc.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "base/temps/Grille.h"
#include "domain/acces/AccesCours.h"
#include "foundation/object/InstanceStatique.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

// Out of line: the grid's type is whole only here.
TCustomGrilleZoom* TBloc::Grille() const { return grille_; }

VT_INSTANCE_STATIQUE_VALEUR(SelectionSurGrille, bool, false)

int32_t CodeGenreRessourceGrille(int32_t genre) noexcept {
  switch (static_cast<TypeGenreRessource>(genre % 128)) {
    case TypeGenreRessource::Professeur:
      return 1;
    case TypeGenreRessource::Groupe:
      return 2;
    case TypeGenreRessource::Classe:
      return 3;
    // Two kinds share code 4, so a code cannot be turned back into a single kind.
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
      return 4;
    case TypeGenreRessource::Salle:
      return 5;
    default:
      return 0;
  }
}

int32_t EpaisseurCadreBloc(int32_t colWidth, int32_t rowHeight) noexcept {
  // Integer division comes before the clamp: a smaller side of 21 gives 3, one of 10 gives 1 and
  // is raised to 2, one of 70 gives 10 and is cut to 4.
  return std::clamp(std::min(colWidth, rowHeight) / 7, 2, 4);
}

TRect RectangleShape(const TRect& r) noexcept {
  return {r.left + 1, r.top + 1, r.left + 1 + r.Largeur() - 4, r.top + 1 + r.Hauteur() - 2};
}

TRect CellulesDuBloc(uint8_t orientation, int32_t i, int32_t c, int32_t duree) noexcept {
  // Both ends are inclusive, hence the - 1. With i = 3, c = 4 and duree = 2, orientation 2 gives
  // column 3, rows 4 to 5; any other orientation gives columns 4 to 5, row 3.
  if (orientation == 2) return {i, c, i, c + duree - 1};
  return {c, i, c + duree - 1, i};
}

// ---- shape

TBlocShape::TBlocShape(QWidget* parent, TBloc* bloc) : QWidget(parent), bloc_(bloc) {
  // An explicit hide keeps a child widget hidden even when its parent is shown later, so a new
  // shape appears only once it is made visible.
  hide();
  QFont police(QStringLiteral("Arial"));
  police.setBold(true);
  setFont(police);
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(clBtnFace));
  setPalette(p);
  // Without tracking, Qt sends move events only while a button is down, and the grid's move
  // handler would miss plain hovering.
  setMouseTracking(true);
}

void TBlocShape::paintEvent(QPaintEvent*) {
  const TCustomGrilleZoom* g = bloc_->Grille();
  // Worked out again at each paint, so it follows changes of cell size, and stored before
  // DessinerContenu so that the drawing can read it.
  epaisseurCadre_ = g ? EpaisseurCadreBloc(g->ColWidth(), g->RowHeight()) : 2;
  QPainter p(this);
  DessinerContenu(p, rect());
}

namespace {

// A point of the shape in cell-area pixels.
QPoint VersCellules(const TBlocShape* s, const TCustomGrille* g, QPoint p) {
  // pos() is relative to the scrolled view, so the scroll offset is added: x = 10 in a shape at
  // 50, scrolled by 200, is 260. Positionner does the reverse.
  return p + s->pos() + QPoint(g->PositionAscenseur(true), g->PositionAscenseur(false));
}

// The first pair that holds what is sought becomes current; false when none does.
template <class Tient>
bool RendreCourante(const std::vector<TPaireBlocShapeKvdJourneeRessource>& paires, int32_t& courante, Tient&& tient) {
  for (size_t i = 0; i < paires.size(); ++i)
    if (tient(paires[i])) {
      courante = static_cast<int32_t>(i);
      return true;
    }
  // courante is left as it was on a miss. RemplacerPaires relies on this: if the former row is not
  // among the new ones, the first pair stays current.
  return false;
}

}  // namespace

void TBlocShape::mousePressEvent(QMouseEvent* e) {
  // Set before the buttons are tested, so a press that selects no cell still raises the flag.
  SelectionSurGrille() = true;
  if (!(e->buttons() & Qt::LeftButton) || (e->buttons() & Qt::RightButton)) return;
  SaisieEnCours(true);
  TCustomGrilleZoom* g = bloc_->Grille();
  if (!g) return;
  const QPoint p = VersCellules(this, g, e->position().toPoint() + QPoint(0, -2));
  const TCoordonneeGrille c = g->CelluleDuPixel(p.x(), p.y());
  if (c == AucuneCellule) return;
  g->SelectionnerLigne(c.Row + 1);
  g->SelectionnerColonne(c.Col + 1);
}

void TBlocShape::mouseMoveEvent(QMouseEvent* e) {
  TCustomGrilleZoom* g = bloc_->Grille();
  if (!g || !g->SurGrilleMouseMove) return;
  const QPoint local = e->position().toPoint();
  const QPoint p = VersCellules(this, g, local);
  // Unlike a press, a move passes its cell on unfiltered, so the handler must cope with
  // AucuneCellule.
  g->SurGrilleMouseMove(this, e->modifiers(), local.x(), local.y(), g->CelluleDuPixel(p.x(), p.y()));
}

void TBlocShape::mouseReleaseEvent(QMouseEvent*) { unsetCursor(); }

// ---- block

TBloc::TBloc(TCustomGrilleZoom* grille) : grille_(grille) {}

TBloc::~TBloc() {
  // Cleared first, so that anything that reaches a shape while it is being deleted finds Grille()
  // null, a case the paint, press and move handlers test.
  grille_ = nullptr;
  LibererPaires();
}

uint32_t TBloc::NombrePlacesSemaine() const { return NombrePlaces(); }

void TBloc::SetDebut(uint32_t v) { if (ChangerSiDifferent(debut_, v)) Positionner(); }

void TBloc::SetDuree(int32_t v) { if (ChangerSiDifferent(duree_, v)) Positionner(); }

void TBloc::ChargerDepuisCours() {
  if (cours_.empty()) return;
  uint32_t place = 0;
  int32_t duree = 0;
  // When the course cannot be read, the former start and duration stay. The fields are written
  // directly, without the setters, so nothing moves until Positionner is called, as Actualiser
  // does next.
  if (LireCours(cours_.front(), place, duree)) {
    duree_ = duree;
    debut_ = place;
  }
  for (const auto& p : paires_)
    if (p.Shape) p.Shape->unsetCursor();
}

void TBloc::AjouterCours(const std::vector<uint32_t>& cours) {
  if (cours.empty()) return;
  std::vector<uint32_t> tries = cours;
  std::sort(tries.begin(), tries.end());
  std::vector<uint32_t> union_;
  std::set_union(cours_.begin(), cours_.end(), tries.begin(), tries.end(), std::back_inserter(union_));
  // set_union keeps repeats found within one input: {2, 5} with {5, 7, 7} gives {2, 5, 7, 7}, and
  // only this step brings it to {2, 5, 7}. IndiceCours needs the list sorted, and positions count
  // each course once.
  union_.erase(std::unique(union_.begin(), union_.end()), union_.end());
  cours_ = std::move(union_);
  Actualiser();
}

void TBloc::AjouterUnCours(uint32_t cours) {
  const auto it = std::lower_bound(cours_.begin(), cours_.end(), cours);
  if (it != cours_.end() && *it == cours) return;
  cours_.insert(it, cours);
  Actualiser();
}

int32_t TBloc::IndiceCours(uint32_t cours) const {
  const auto it = std::lower_bound(cours_.begin(), cours_.end(), cours);
  return it != cours_.end() && *it == cours ? static_cast<int32_t>(it - cours_.begin()) + 1 : -1;
}

bool TBloc::SelectionnerShape(TBlocShape* shape) {
  // False means "nothing changed": the shape is either already current or not in this block.
  if (EstShapeCourante(shape)) return false;
  return RendreCourante(paires_, courante_, [&](const auto& p) { return p.Shape == shape; });
}

bool TBloc::SelectionnerJournee(TJourneeGrille* journee) {
  if (JourneeCourante() == journee) return false;
  return RendreCourante(paires_, courante_, [&](const auto& p) { return p.Journee == journee; });
}

void TBloc::SetVisible(bool visible) {
  for (const auto& p : paires_)
    if (p.Shape && p.Shape->isVisible() != visible) p.Shape->setVisible(visible);
}

void TBloc::Positionner() {
  TCustomGrilleZoom* g = grille_;
  // On any of these conditions the shapes keep their last geometry; they are not hidden.
  if (!g || !JourneeCourante() || debut_ >= NombrePlacesSemaine() || duree_ == 0) return;
  const QPoint decalage(g->PositionAscenseur(true), g->PositionAscenseur(false));
  for (const auto& p : paires_) {
    if (!p.Shape || !p.Journee) continue;
    // The column counts from the row's own first place: start 24 on a row that begins at 20 gives
    // 4. The casts to signed let a start before the row give a negative number instead of
    // wrapping.
    const int32_t c = static_cast<int32_t>(debut_) - static_cast<int32_t>(p.Journee->PremierePlace());
    const TRect r = RectangleShape(g->RectangleBloc(CellulesDuBloc(g->Orientation(), p.Journee->IndiceDansGrille(), c, duree_)));
    p.Shape->setGeometry(QRect(QPoint(r.left, r.top) - decalage, QSize(r.Largeur(), r.Hauteur())));
  }
}

void TBloc::Actualiser() {
  ChargerDepuisCours();
  Positionner();
}

void TBloc::AjouterPaire(TBlocShape* shape, TJourneeGrille* journee) { paires_.push_back({shape, journee}); }

void TBloc::LibererPaire(size_t i) {
  // The grid may already have freed the shape; the pointer is then null and the delete does
  // nothing. courante_ is not adjusted here, which is left to the callers.
  delete paires_[i].Shape.data();
  paires_.erase(paires_.begin() + static_cast<std::ptrdiff_t>(i));
}

void TBloc::GarderPaireCourante() {
  if (!CouranteExiste()) {
    LibererPaires();
    return;
  }
  // Going down keeps the indexes still to be visited valid. With four pairs and 2 current, pairs
  // 3, 1 and 0 go in that order and the kept one ends at index 0.
  for (size_t i = paires_.size(); i-- > 0;)
    if (static_cast<int32_t>(i) != courante_) LibererPaire(i);
  courante_ = 0;
}

void TBloc::LibererPaires() {
  while (!paires_.empty()) LibererPaire(paires_.size() - 1);
  // Index 0 on an empty list names no pair, but the next pair added becomes current without being
  // selected.
  courante_ = 0;
}

void TBloc::GarderLignesDuCours() {
  if (cours_.empty()) return;
  const uint32_t premier = cours_.front();
  for (size_t i = paires_.size(); i-- > 0;) {
    // A pair whose row was forgotten is freed too, since nothing shows that it still displays the
    // course.
    if (paires_[i].Journee && paires_[i].Journee->MontreCours(premier)) continue;
    const int32_t indice = static_cast<int32_t>(i);
    LibererPaire(i);
    // The pairs after it move up one; the current one with them, and a
    // current pair that goes leaves none rather than naming another.
    if (indice < courante_) --courante_;
    else if (indice == courante_) courante_ = -1;
  }
}

TypeDomaineHebdomadaire TBloc::SemainesDesLignes() const {
  uint64_t s = 0;
  for (const auto& p : paires_)
    if (p.Journee) s |= p.Journee->Semaines().Semaines();
  return TypeDomaineHebdomadaire::DepuisEntier64(s & TypeDomaineHebdomadaire::Plage(1, 52).Semaines());
}

void TBloc::AmenerDevant() {
  for (const auto& p : paires_)
    if (p.Shape) p.Shape->raise();
  // Raised last, so that the current shape ends above the block's other shapes.
  if (TBlocShape* s = ShapeCourante()) s->raise();
}

QRect TBloc::RectangleEcran() const {
  const TBlocShape* s = ShapeCourante();
  return s ? s->RectangleEcran() : QRect();
}

bool TBloc::EstVisible() const {
  const TBlocShape* s = ShapeCourante();
  return s && s->isVisible();
}

TBlocShape* TBloc::ShapeCourante() const {
  return CouranteExiste() ? paires_[courante_].Shape.data() : nullptr;
}

TJourneeGrille* TBloc::JourneeCourante() const {
  return CouranteExiste() ? paires_[courante_].Journee : nullptr;
}

void TBloc::SetJourneeCourante(TJourneeGrille* journee) {
  if (!CouranteExiste() || paires_[courante_].Journee == journee)
    return;
  paires_[courante_].Journee = journee;
  Positionner();
}

// ---- list

namespace {
uint64_t& CompteBlocsLiberes() {
  static uint64_t compte = 0;
  return compte;
}
}  // namespace

uint64_t TListeBlocs::BlocsLiberes() { return CompteBlocsLiberes(); }

void TListeBlocs::Supprimer(int32_t position) {
  ++CompteBlocsLiberes();
  // The block is deleted while its position still names it; once the entry is removed, the same
  // position would name the next block.
  delete Bloc(position);
  liste_.Supprimer(position);
}

void TListeBlocs::Vider() {
  CompteBlocsLiberes() += uint64_t(liste_.Nombre());
  for (int32_t i = 1; i <= liste_.Nombre(); ++i) delete Bloc(i);
  liste_.Vider();
}

bool TListeBlocs::Parcourir(const std::function<bool(TBloc*, int32_t)>& routine, int32_t& position) const {
  bool reponse = false;
  position = 0;
  for (int32_t i = 1; i <= Nombre(); ++i) {
    TBloc* b = Bloc(i);
    if (!b) continue;
    // Set before the routine answers, so after a false result position holds the last block
    // visited, not 0. Callers must test the result before using it.
    position = i;
    reponse = routine(b, i);
    if (reponse) break;
  }
  return reponse;
}

void TListeBlocs::SetVisible(bool visible) {
  for (int32_t i = 1; i <= Nombre(); ++i)
    if (TBloc* b = Bloc(i)) b->SetVisible(visible);
}

void TListeBlocs::PositionnerTous() {
  for (int32_t i = 1; i <= Nombre(); ++i)
    if (TBloc* b = Bloc(i)) b->Positionner();
}

void TListeBlocs::UnionCours(std::vector<uint32_t>& cours) const {
  // set_union needs sorted inputs, and the caller's list may come in any order. Its own repeats go
  // at the end.
  std::sort(cours.begin(), cours.end());
  for (int32_t i = 1; i <= Nombre(); ++i) {
    const TBloc* b = Bloc(i);
    if (!b) continue;
    std::vector<uint32_t> u;
    std::set_union(cours.begin(), cours.end(), b->ListeCours().begin(), b->ListeCours().end(), std::back_inserter(u));
    cours = std::move(u);
  }
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
}

bool TListeBlocs::ChercherBlocDuCours(uint32_t cours, int32_t& position) const {
  return Parcourir([cours](TBloc* b, int32_t) { return b->IndiceCours(cours) > 0; }, position);
}

bool TListeBlocs::BlocSousPoint(QPoint ecran, int32_t& position) const {
  // Only the current pair's shape is tested, so a point on a block's shape in another row does not
  // find it.
  return Parcourir([ecran](TBloc* b, int32_t) { return b->ShapeCourante() && b->RectangleEcran().contains(ecran); },
                   position);
}

void TListeBlocs::BlocsChevauchant(uint32_t place, int32_t duree, std::vector<int32_t>& positions) const {
  for (int32_t i = 1; i <= Nombre(); ++i) {
    const TBloc* b = Bloc(i);
    if (!b) continue;
    const int64_t debut = b->Debut();
    // Ends are exclusive and the sums use 64 bits so they cannot wrap. Place 10 with duration 4
    // meets a block that starts at 13 but not one that starts at 14.
    if (static_cast<int64_t>(place) < debut + b->Duree() && debut < static_cast<int64_t>(place) + duree)
      positions.push_back(i);
  }
}

void TListeBlocs::BlocsChevauchantCours(uint32_t cours, std::vector<int32_t>& positions) const {
  TCardinalDynArray lus;
  if (TCours::EstPere(cours)) TCours::ListeFils(cours, lus);
  else lus.push_back(cours);
  for (uint32_t n : lus) {
    TypeCoursXi c{};
    if (!TCours::Lire(n, c)) continue;
    std::vector<int32_t> trouves;
    BlocsChevauchant(c.place, static_cast<int32_t>(c.duree), trouves);
    for (int32_t i : trouves)
      if (std::find(positions.begin(), positions.end(), i) == positions.end()) positions.push_back(i);
  }
  std::sort(positions.begin(), positions.end());
}

void TListeBlocs::BlocsContenantCours(const std::vector<uint32_t>& cours, std::vector<int32_t>& positions) const {
  for (int32_t i = 1; i <= Nombre(); ++i) {
    const TBloc* b = Bloc(i);
    if (b && std::any_of(cours.begin(), cours.end(), [b](uint32_t n) { return b->IndiceCours(n) > 0; }))
      positions.push_back(i);
  }
}

// place and duree are both input and result. Given 10 and 2, with blocks at 8 for 3 places and at
// 11 for 4, both blocks go and the span becomes 8 and 7, covering places 8 to 14. With no block
// met, both values come back unchanged.
void TListeBlocs::RetirerBlocsChevauchantCours(uint32_t& place, int32_t& duree) {
  std::vector<int32_t> trouves;
  BlocsChevauchant(place, duree, trouves);
  int64_t debut = place, fin = int64_t{place} + duree;
  // From the highest position down, so that each removal leaves the lower
  // positions where they are. Every block widens the span: one left out
  // would keep its courses off the grid once the span is rebuilt.
  for (auto it = trouves.rbegin(); it != trouves.rend(); ++it) {
    // The bounds are read before Supprimer, which deletes the block that b points to.
    const TBloc* b = Bloc(*it);
    debut = std::min<int64_t>(debut, b->Debut());
    fin = std::max<int64_t>(fin, int64_t{b->Debut()} + b->Duree());
    Supprimer(*it);
  }
  place = static_cast<uint32_t>(debut);
  duree = static_cast<int32_t>(fin - debut);
}

}  // namespace vt
