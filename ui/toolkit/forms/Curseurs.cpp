/*
 * Draws the application's cursors in memory and hands them out by number. The first load fills a
 * map with a picture for each known number; later loads only raise a count, which releases lower
 * without touching the map. Until that first load, a lookup gives the plain arrow.
 */
#include "ui/toolkit/forms/Curseurs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace vt {

namespace {

// Bookkeeping only: nothing is freed when the count comes back to zero.
int32_t chargements = 0;
std::map<int32_t, QCursor>* curseurs = nullptr;

// The arrow every picture starts from, pointing at (1, 1).
QPixmap Fleche() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath f;
  f.moveTo(1, 1);
  f.lineTo(1, 17);
  f.lineTo(5, 13);
  f.lineTo(8, 20);
  f.lineTo(10, 19);
  f.lineTo(7, 12);
  f.lineTo(12, 12);
  f.closeSubpath();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(f);
  return pm;
}

// Most pictures are painted over the arrow and keep its tip as hot spot. A number without a case
// gets the system arrow.
QCursor Dessiner(int32_t numero) {
  QPixmap pm = Fleche();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (numero) {
    case CurseurDoubleClic:
    case CurseurClicDroit: {
      // A mouse with its left button twice marked, or its right one.
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      // The half-pixel coordinates keep a 1-pixel pen sharp: a line centred on 17.5 covers exactly
      // column 17, where one on 17 would be spread over two columns by the antialiasing.
      p.drawRoundedRect(QRectF(17.5, 14.5, 11, 15), 4, 4);
      p.setBrush(Qt::black);
      if (numero == CurseurDoubleClic) p.drawRect(QRectF(18.5, 15.5, 4, 5));
      else p.drawRect(QRectF(23.5, 15.5, 4, 5));
      if (numero == CurseurDoubleClic) p.drawText(QRectF(10, 20, 8, 12), Qt::AlignCenter, QStringLiteral("2"));
      break;
    }
    case CurseurSensInterdit: {
      pm.fill(Qt::transparent);
      p.setPen(QPen(QColor(200, 0, 0), 3));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(4.5, 4.5, 22, 22));
      p.drawLine(QPointF(8.5, 8.5), QPointF(22.5, 22.5));
      // The hot spot is the middle of the circle, 4.5 + 22 / 2 = 15.5 cut down to 15, and not the
      // arrow's tip.
      return QCursor(pm, 15, 15);
    }
    case CurseurPinceauOccupe:
    case CurseurPinceauLibre: {
      // A brush over a place: filled for occupied, hollow for free.
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(160, 110, 60));
      p.drawRect(QRectF(22.5, 11.5, 4, 9));
      p.setBrush(QColor(90, 90, 90));
      p.drawRect(QRectF(21.5, 20.5, 6, 3));
      p.setBrush(numero == CurseurPinceauOccupe ? QBrush(QColor(0, 0, 160)) : QBrush(Qt::white));
      p.drawRect(QRectF(17.5, 24.5, 13, 6));
      break;
    }
    case CurseurPinceauIndisponibilite:
    case CurseurPinceauVoeu: {
      // A brush whose tip carries its paint: red or green.
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(160, 110, 60));
      p.drawRect(QRectF(22.5, 13.5, 4, 10));
      p.setBrush(numero == CurseurPinceauIndisponibilite ? QColor(255, 0, 0) : QColor(0, 128, 0));
      p.drawRect(QRectF(21.5, 23.5, 6, 6));
      break;
    }
    case CurseurCreationCours: {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(0, 160, 0));
      p.drawRect(QRectF(17.5, 19.5, 12, 4));
      p.drawRect(QRectF(21.5, 15.5, 4, 12));
      break;
    }
    default: return QCursor(Qt::ArrowCursor);
  }
  return QCursor(pm, 1, 1);
}

}  // namespace

void ChargerCurseursApplication() {
  if (!curseurs) {
    curseurs = new std::map<int32_t, QCursor>;
    // A new cursor needs its number in this list as well as a case in Dessiner, or lookups fall
    // back to the arrow.
    for (int32_t n : {CurseurDoubleClic, CurseurClicDroit, CurseurSensInterdit, CurseurPinceauOccupe,
                      CurseurPinceauLibre, CurseurPinceauIndisponibilite, CurseurPinceauVoeu, CurseurCreationCours})
      (*curseurs)[n] = Dessiner(n);
  }
  ++chargements;
}

void LibererCurseursApplication() {
  // A release without a matching load is ignored, so the count never goes below zero.
  if (chargements > 0) --chargements;
}

int32_t NombreChargementsCurseurs() { return chargements; }

QCursor CurseurApplication(int32_t numero) {
  if (curseurs) {
    auto it = curseurs->find(numero);
    if (it != curseurs->end()) return it->second;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace vt
