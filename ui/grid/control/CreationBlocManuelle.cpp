/*
 * Runs the drawing gesture as a small state machine fed by three mouse events. A press stores its
 * origin and asks TesterDebut: acceptance arms the gesture, refusal leaves it at rest and starts
 * the timer of the hint. Moves of an armed gesture wait for a long enough drag, then call
 * Commencer, and Etendre from that same move on. The release calls Terminer and ApresTerminer,
 * then returns to Repos. A second button cancels from either side, press or release.
 */
#include "ui/grid/control/CreationBlocManuelle.h"

#include <QTimer>
#include <cmath>

#include "ui/grid/control/Grille.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/skin/Hint.h"

namespace vt {

namespace {

// A second button held with the one that acts.
bool Accord(Qt::MouseButton bouton, Qt::MouseButtons boutons) {
  // Qt lists the pressed button itself among the held ones, so each case looks at the two others:
  // a right press with the left still down gives true, a lone left press false.
  switch (bouton) {
    case Qt::LeftButton:
      return boutons & (Qt::RightButton | Qt::MiddleButton);
    case Qt::RightButton:
      return boutons & (Qt::LeftButton | Qt::MiddleButton);
    case Qt::MiddleButton:
      return boutons & (Qt::RightButton | Qt::LeftButton);
    default:
      return false;
  }
}

}  // namespace

// The timer belongs to this object, so the lambda that captures it cannot fire after it is gone.
TCreationBlocManuelle::TCreationBlocManuelle(TCustomGrille* grille) : minuterie_(std::make_unique<QTimer>()) {
  minuterie_->setSingleShot(true);
  minuterie_->setInterval(300);
  QObject::connect(minuterie_.get(), &QTimer::timeout, [this] { AfficherBulle(); });
  SetGrille(grille);
}

TCreationBlocManuelle::~TCreationBlocManuelle() {
  minuterie_->stop();
  // The pointer is already null when the hint went with its parent, the cell area.
  if (bulle_) delete bulle_.data();
}

void TCreationBlocManuelle::SetGrille(TCustomGrille* grille) {
  grille_ = grille;
  garde_ = grille;
}

bool TCreationBlocManuelle::BulleEnAttente() const { return minuterie_->isActive(); }

void TCreationBlocManuelle::CurseurEcran(const QCursor& curseur) {
  if (Grille()) Grille()->CellArea()->setCursor(curseur);
}

bool TCreationBlocManuelle::RenseignerPosition(Qt::KeyboardModifiers shift, int32_t x, int32_t y, int32_t ligne,
                                               int32_t colonne, TPositionCreation& p) const {
  // Filled before any test: without a grid, or for another orientation, the answer is true with
  // the middle fields at 0 and false.
  p.X = x;
  p.Y = y;
  p.Ligne = ligne;
  p.Colonne = colonne;
  p.Shift = shift;
  p.CoteMilieu = 0;
  p.ApresMilieu = false;
  if (!Grille()) return true;
  const TRect r = Grille()->RectangleCellule({colonne, ligne});
  const int32_t mx = r.left + r.Largeur() / 2, my = r.top + r.Hauteur() / 2;
  // The side of the middle line across the time axis, from the press to the pointer.
  auto cote = [&p](int32_t s, int32_t pt, int32_t m) {
    // With the middle at 50: press 10 and pointer 40 give 1, press 70 and pointer 60 give 2, press
    // 10 and pointer 60 give 0 (crossed). A press at 50 has no side and is refused.
    if (s == m) return false;
    if ((s < m && m <= pt) || (pt <= m && m < s)) p.CoteMilieu = 0;
    else if (s < m && pt < m) p.CoteMilieu = 1;
    else p.CoteMilieu = 2;
    return true;
  };
  // In orientation 2 the drag runs down the rows, so the column is fixed and the side is read on
  // x; in orientation 1 the axes are swapped.
  switch (Grille()->Orientation()) {
    case 2:
      if (colonne != debutColonne_ || y < debutY_) return false;
      if (!cote(debutX_, x, mx)) return false;
      p.ApresMilieu = y >= my;
      return true;
    case 1:
      if (ligne != debutLigne_ || x < debutX_) return false;
      if (!cote(debutY_, y, my)) return false;
      p.ApresMilieu = x >= mx;
      return true;
    default:
      return true;
  }
}

void TCreationBlocManuelle::GrilleMouseDown(Qt::KeyboardModifiers shift, Qt::MouseButton bouton,
                                            Qt::MouseButtons boutons, int32_t x, int32_t y, int32_t ligne,
                                            int32_t colonne) {
  // Debut lasts while Commencer runs; a press that arrives from inside it must not restart the
  // gesture.
  if (!CreationPossible() || etat_ == Debut) return;
  if (Accord(bouton, boutons)) {
    if (EnCours()) {
      Annuler();
    } else {
      etat_ = Repos;
      ArreterBulle();
    }
    return;
  }
  etat_ = Repos;
  // Stored before RenseignerPosition, which compares the pointer with this origin; later moves are
  // measured from it too.
  debutX_ = x;
  debutY_ = y;
  debutLigne_ = ligne;
  debutColonne_ = colonne;
  TPositionCreation p;
  if (!RenseignerPosition(shift, x, y, ligne, colonne, p)) return;
  QString texte;
  switch (TesterDebut(p, texte)) {
    // The state stays Repos, so moves do nothing; the cursor and the hint last until ArreterBulle
    // at the release.
    case TD_Refuse:
      CurseurEcran(CurseurApplication(CurseurSensInterdit));
      if (!texte.isEmpty()) {
        bulleX_ = x + 16;
        bulleY_ = y + 16;
        texteBulle_ = texte;
        minuterie_->start();
      }
      break;
    case TD_Accepte:
      if (Grille()) curseurSauve_ = Grille()->GrilleCursor();
      etat_ = Arme;
      CurseurEcran(CurseurApplication(CurseurCreationCours));
      break;
    default:
      break;
  }
}

void TCreationBlocManuelle::GrilleMouseMove(Qt::KeyboardModifiers shift, int32_t x, int32_t y, int32_t ligne,
                                            int32_t colonne) {
  TPositionCreation p;
  if (etat_ == Debut || !RenseignerPosition(shift, x, y, ligne, colonne, p)) return;
  if (etat_ == Arme && Grille()) {
    const bool lignes = Grille()->Orientation() == 2;
    const bool uneCellule = lignes ? Grille()->CellulesParLigne() == 1 : Grille()->CellulesParColonne() == 1;
    // In orientation 2, with rows 40 high and several cells per line, the threshold is 0.8 x 40 =
    // 32: a press at y 100 starts at 132, or earlier if the pointer enters the next row.
    const double f = uneCellule ? 0.6 : 0.8;
    // Rounded half to even, as the threshold always was.
    const int32_t seuil = static_cast<int32_t>(std::nearbyint(f * (lignes ? Grille()->RowHeight() : Grille()->ColWidth())));
    const bool part = lignes ? (ligne > debutLigne_ || (ligne == debutLigne_ && y - debutY_ >= seuil))
                             : (colonne > debutColonne_ || (colonne == debutColonne_ && x - debutX_ >= seuil));
    if (part && PeutCommencer(p)) {
      // Debut shuts out mouse moves and presses that arrive during Commencer. If it answers false
      // the gesture is armed again, and the next move retries.
      etat_ = Debut;
      etat_ = Commencer(p) ? Creation : Arme;
    }
  }
  if (etat_ == Creation) Etendre(p);
}

void TCreationBlocManuelle::GrilleMouseUp(Qt::KeyboardModifiers, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                                          int32_t, int32_t, int32_t, int32_t) {
  if (Accord(bouton, boutons) && EnCours()) {
    Annuler();
    return;
  }
  ArreterBulle();
  if (etat_ == Creation) {
    // Fin keeps EnCours true while the derived class finishes its block, and moves no longer
    // extend it.
    etat_ = Fin;
    Terminer();
    ApresTerminer();
  }
  etat_ = Repos;
}

void TCreationBlocManuelle::Annuler() {
  etat_ = Repos;
  ArreterBulle();
}

void TCreationBlocManuelle::ArreterBulle() {
  minuterie_->stop();
  if (bulle_) {
    // Hidden at once but deleted later by the event loop; the pointer is cleared now so that the
    // next hint starts afresh.
    bulle_->hide();
    bulle_->deleteLater();
    bulle_ = nullptr;
  }
  CurseurEcran(curseurSauve_);
}

void TCreationBlocManuelle::AfficherBulle() {
  minuterie_->stop();
  if (!Grille()) return;
  QWidget* cellules = Grille()->CellArea();
  TQLHint* bulle = CreerBulle(classeBulle_ ? classeBulle_ : &TQLHint::staticMetaObject, cellules);
  if (!bulle) return;
  bulle_ = bulle;
  QRect r = bulle->CalcHintRect(250, texteBulle_, nullptr);
  // The stored point counts from the start of the whole cell area, so the scroll is taken off
  // first: x 500 with the bar at 300 is 200 in the window.
  const QPoint haut = cellules->mapToGlobal(
      QPoint(bulleX_ - Grille()->PositionAscenseur(true), bulleY_ - Grille()->PositionAscenseur(false)));
  r.moveTopLeft(haut);
  bulle->ActivateHint(r, texteBulle_);
}

// From row 3 to row 5 this gives 2 before the middle of the cell and 3 past it; from row 3 to row
// 3 it gives 1.
int32_t TCreationBlocManuelle::Longueur(const TPositionCreation& position, int32_t debut, int32_t fin) {
  const int32_t n = fin - debut;
  return (position.ApresMilieu || n <= 0) ? n + 1 : n;
}

}  // namespace vt
