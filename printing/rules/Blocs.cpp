/*
 * Keeps a vertical cursor inside one rectangle of the page and turns line and column numbers into
 * page rectangles. Initialiser comes first, since it sets the rectangle and drops the column
 * layout; the line height is then fixed or shared out, and the Avancer methods move the cursor.
 * HauteurUtilisee, HauteurReservee and the line count together decide where RectCellules puts a
 * line. The copy distribution and the page number rectangles stand apart from the block.
 */
#include "printing/rules/Blocs.h"

#include <cmath>

#include "printing/rules/ExceptionsImpression.h"

namespace vt {

void TBlocImpression::Initialiser(ISurfaceImpression* surface, const TRectImp& rect) {
  surface_ = surface;
  rect_ = rect;
  nombreLignes_ = HauteurUtilisee = HauteurReservee = 0;
  hauteurLigne_ = rect.Hauteur();
  colonnes_ = nullptr;
}

void TBlocImpression::Reinitialiser() { nombreLignes_ = HauteurUtilisee = HauteurReservee = 0; }

// The layout receives the block's width as it is now, and the block keeps only the pointer: the
// layout must outlive its use here.
void TBlocImpression::FixerColonnes(TColonnesImprimable* colonnes) {
  colonnes_ = colonnes;
  if (colonnes_) colonnes_->FixerLargeurTotale(Largeur());
}

void TBlocImpression::FixerHauteurLigne(int32_t h) {
  hauteurLigne_ = h == -1 ? Hauteur() - HauteurReservee - HauteurUtilisee : h;
}

void TBlocImpression::RepartirHauteurLignes(int32_t n) {
  if (n <= 0) throw EExceptionImpression("Répartition des lignes d'un bloc sur zéro ligne");
  // Whole pixels only: 1000 free over 3 lines gives 333, and one pixel stays unused.
  hauteurLigne_ = (Hauteur() - HauteurReservee - HauteurUtilisee) / n;
}

int32_t TBlocImpression::NombreLignesRestantes() const {
  // A zero line height would divide by zero: a print failure, not a crash.
  if (hauteurLigne_ == 0) throw EExceptionImpression("Hauteur de ligne nulle dans un bloc d'impression");
  return (Hauteur() - HauteurReservee - HauteurUtilisee) / hauteurLigne_;
}

// Without compter the cursor moves but the numbering does not, so the same line number then lands
// n lines lower.
void TBlocImpression::AvancerLignes(int32_t n, bool compter) {
  HauteurUtilisee += n * hauteurLigne_;
  if (compter) nombreLignes_ += n;
}

int32_t TBlocImpression::AvancerFraction(double x) {
  int32_t pas = int32_t(std::trunc(hauteurLigne_ * x));
  HauteurUtilisee += pas;
  return pas;
}

void TBlocImpression::PasserZoneReservee() {
  HauteurUtilisee = Hauteur() - HauteurReservee;
  nombreLignes_ = 0;
  hauteurLigne_ = HauteurReservee;
}

TRectImp TBlocImpression::RectCellules(int32_t ligne, int32_t colonne, int32_t etendueColonnes,
                                       int32_t etendueLignes) const {
  TRectImp r;
  r.Haut = rect_.Haut + HauteurUtilisee + (ligne - nombreLignes_) * hauteurLigne_;
  r.Bas = r.Haut + etendueLignes * hauteurLigne_;
  int32_t position = colonnes_ ? colonnes_->Position(colonne) : 0;
  r.Gauche = rect_.Gauche + position;
  if (etendueColonnes < 0 || !colonnes_)
    r.Droite = rect_.Droite;
  else
    r.Droite = rect_.Gauche + colonnes_->Position(colonne + etendueColonnes);
  return r;
}

bool TBlocImpression::Contient(const TRectImp& r) const {
  return r.Gauche >= rect_.Gauche && r.Droite <= rect_.Droite && r.Haut >= rect_.Haut && r.Bas <= rect_.Bas;
}

void TBlocImpression::Encadrer(const TRectImp& r, int32_t cotes) {
  if (cotes == 0) return;
  // Checked before drawing, and even when there is no surface.
  if (!Contient(r)) throw EExceptionImpressionAnnoncee(ImpressionBloc_RS_EspaceInsuffisant.Texte());
  if (surface_) surface_->DessinerBordures(r, cotes);
}

std::pair<int32_t, int32_t> TRepartiteurBloc::Repartir(int32_t n, bool paysage) {
  int32_t a = 1, b = 1;
  if (n == 2) a = 1, b = 2;
  else if (n == 3) a = 1, b = 3;
  else if (n == 4) a = 2, b = 2;
  else if (n == 5 || n == 6) a = 2, b = 3;
  else if (n == 7 || n == 8) a = 2, b = 4;
  else if (n == 9) a = 3, b = 3;
  else if (n == 10) a = 2, b = 5;
  else if (n == 11 || n == 12) a = 3, b = 4;
  else if (n >= 13 && n <= 15) a = 3, b = 5;
  else if (n == 16) a = 4, b = 4;
  else if (n == 17 || n == 18) a = 3, b = 6;
  else if (n == 19 || n == 20) a = 4, b = 5;
  else if (n >= 21 && n <= 25) a = 5, b = 5;
  else if (n >= 26 && n <= 36) a = 6, b = 6;
  else if (n >= 37 && n <= 49) a = 7, b = 7;
  else if (n >= 50 && n <= 64) a = 8, b = 8;
  // The table is written for portrait, with no more columns than rows: 5 copies take 2 by 3, or 3
  // by 2 in landscape.
  return paysage ? std::pair{b, a} : std::pair{a, b};
}

std::set<int32_t> TRepartiteurBloc::NombresProposes() {
  return {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
}

bool TReservationRectsNumeroPage::Chercher(int32_t page, int32_t& indice) const {
  for (size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].first == page) {
      indice = int32_t(i);
      return true;
    }
  indice = -1;
  return false;
}

TRectImp TReservationRectsNumeroPage::RectPage(int32_t page) const {
  int32_t i;
  return Chercher(page, i) ? entrees_[size_t(i)].second : TRectImp{};
}

}  // namespace vt
