#pragma once
// The day grid of the lunch and breaks pages (one row per place, one column
// per working day, hour labels as row titles) and the bars dragged over it
// from boundary to boundary. A bar moves with the mouse and tells its new
// row only when it is released: only then does a page save anything.

#include <QFrame>
#include <QWidget>
#include <functional>

#include "ui/grid/zoom/GrilleZoom.h"

namespace vt {

class TBarreGlissee : public QFrame {
  Q_OBJECT
 public:
  TBarreGlissee(TCustomGrilleZoom& grille, const QColor& couleur, int32_t hauteur);
  // Puts the bar on the top edge of a row (2 pixels above it).
  void PlacerSurLigne(int32_t ligne);
  int32_t Ligne() const { return ligne_; }
  // The row the bar may take during a drag (a page's own limits).
  std::function<int32_t(int32_t)> Borner;
  // Called on release with the row reached.
  std::function<void(int32_t)> Deposer;
  // The same drag as the mouse makes, from a press at y to a release at y2
  // (the cell area's coordinates).
  void Glisser(int32_t y, int32_t y2);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int32_t LigneDuPoint(int32_t y) const;
  TCustomGrilleZoom& grille_;
  int32_t ligne_ = 0, decalage_ = 0, hauteur_;
  bool glisse_ = false;
};

// A grid of the day's places over the working days, row titles from the
// hour labels; the bars go on its cell area.
TCustomGrilleZoom* CreerGrilleJour(QWidget* parent);
// Puts the day grid in the page's left column, as high as the page leaves
// it: the settings window's page is lower than the grid's first height, and
// the grid's rows follow the height it is given.
void PlacerGrilleJour(TCustomGrilleZoom& grille, const QWidget& page);
// A double click on a row title, when allowed, types that hour label in
// place ("8:30" as well as "8h30"); the titles then show what is stored.
void PermettreSaisieLibelles(TCustomGrilleZoom& grille, std::function<bool()> permis);
int32_t LigneVersY(const TCustomGrilleZoom& grille, int32_t ligne);

// A page over the day grid (lunch, breaks): the grid laid out again when the
// page is resized, and the page's bars put back on their rows when it is
// resized or shown.
class TPageGrilleJour : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The bars (and what follows them) put back on the rows they stand for.
  virtual void PlacerBarres() = 0;
  // The other page's setting shown beside these bars: two short marks at the
  // grid's left and right edges on the top edge of a row, never dragged.
  void PlacerReperes(QWidget& gauche, QWidget& droite, int32_t ligne) const;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Made by the page's constructor, with CreerGrilleJour.
  TCustomGrilleZoom* grille_ = nullptr;
};

}  // namespace vt
