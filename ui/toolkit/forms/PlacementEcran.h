#pragma once
// Where a window opened at a corner goes so that it stays whole on the
// screen that holds the corner: a dialog opened beside a cell near the
// screen's edge otherwise showed partly out of sight.

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <algorithm>

namespace vt {

inline QPoint CoinDansZone(QPoint coin, QSize taille, const QRect& zone) {
  return {std::clamp(coin.x(), zone.left(), std::max(zone.left(), zone.right() + 1 - taille.width())),
          std::clamp(coin.y(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - taille.height()))};
}

// ecran: the screen to keep to; by default the one under the corner, else the primary one.
inline QPoint CoinSurEcran(QPoint coin, QSize taille, const QScreen* ecran = nullptr) {
  if (!ecran) ecran = QGuiApplication::screenAt(coin);
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  return ecran ? CoinDansZone(coin, taille, ecran->availableGeometry()) : coin;
}

}  // namespace vt
