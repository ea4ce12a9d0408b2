#pragma once
// The ghost window: the one floating text window of the application that
// follows the mouse while rows are dragged out of a list, and the bubble that
// shows a column's full title. It is a frameless top-level window that takes
// neither the focus nor the mouse, so that the list keeps both.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

class TFantome : public QWidget {
  Q_OBJECT
 public:
  explicit TFantome(bool bulle);

  QString Texte() const { return texte_; }
  void SetTexte(const QString& texte);
  void SetCouleurs(TCouleur fond, TCouleur texte);
  TCouleur CouleurFond() const noexcept { return fond_; }
  TCouleur CouleurTexte() const noexcept { return encre_; }
  bool EstBulle() const noexcept { return bulle_; }
  // The width its text needs: its widest line plus 26 pixels.
  int32_t LargeurTexte() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString texte_;
  TCouleur fond_ = 0x0000FF;
  TCouleur encre_ = 0xFFFFFF;
  bool bulle_ = false;
};

// The application's ghost window, null when none.
TFantome* Fantome();
// A ghost for a drag out of a list: the list's font, white text, red for a
// deletion and green otherwise, one default cell large (16 pixels wider for a
// skinned list).
TFantome* CreerFantomeGlissement(const QFont& police, QSize celluleDefaut, bool suppression, bool skinnee);
// A ghost as a title bubble: Arial, black, on white (skinned) or pale yellow.
TFantome* CreerFantomeBulle(const QFont& police, QSize celluleDefaut, bool skinnee);
// Where a window of a size goes for a screen point: inside the screen area
// with a 3-pixel margin; a bubble flips to the left of the point rather than
// pass the right edge.
QPoint PositionFantome(QPoint point, QSize taille, const QRect& ecran, bool bulle);
void PlacerFantome(QPoint ecran, bool bulle);
// Placed, then yellow on black when the point in the list's own coordinates
// lies inside (0, 0, largeur, hauteur), white on red otherwise.
void PlacerFantomeColore(QPoint ecran, QPoint local, int32_t largeur, int32_t hauteur);
void LibererFantome();

}  // namespace vt
