#include "ui/toolkit/forms/PlacementFenetre.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/toolkit/forms/PlacementEcran.h"

namespace vt {

namespace {

bool retenus = false;

// The screen that holds most of the rectangle, or none.
const QScreen* EcranDe(const QRect& r) {
  const QScreen* meilleur = nullptr;
  int64_t surface = 0;
  for (const QScreen* e : QGuiApplication::screens()) {
    const QRect commun = e->availableGeometry().intersected(r);
    const int64_t s = int64_t(commun.width()) * commun.height();
    if (s > surface) {
      surface = s;
      meilleur = e;
    }
  }
  return meilleur;
}

// The frame the window manager puts around a window (title bar, borders):
// what its frame adds to its client area, the last one seen on a window
// shown; none before one was.
QMargins& CadreConnu() {
  static QMargins cadre;
  return cadre;
}

QMargins CadreDe(const QWidget& fenetre) {
  const QRect client = fenetre.geometry(), cadre = fenetre.frameGeometry();
  return {client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
          cadre.bottom() - client.bottom()};
}

// A shown window whose frame passes the edge of its screen's work area (its
// title bar above the top, a side past the edge) is made small enough and
// moved onto it, frame and all.
void GarderEntiere(QWidget& fenetre) {
  if (!fenetre.isVisible() || fenetre.isMaximized() || fenetre.isFullScreen()) return;
  const QScreen* ecran = fenetre.screen();
  if (!ecran) return;
  const QMargins cadre = CadreDe(fenetre);
  if (!cadre.isNull()) CadreConnu() = cadre;
  const QRect zone = ecran->availableGeometry();
  if (zone.contains(fenetre.frameGeometry())) return;
  // A window that the work area holds without its frame is made smaller by
  // the frame; one larger than the area itself (a screen below the
  // program's smallest) keeps its size, its title bar on the screen.
  const QSize tient = fenetre.size().boundedTo(zone.size().shrunkBy(cadre)).expandedTo(fenetre.minimumSize());
  const QSize client = QRect(QPoint(), zone.size()).contains(QRect(QPoint(), fenetre.size())) ? tient : fenetre.size();
  if (client != fenetre.size()) fenetre.resize(client);
  fenetre.move(CoinDansZone(fenetre.pos(), client.grownBy(cadre), zone));
}

// Saves its window's placement as the window hides, and keeps it whole on
// its screen once the window manager has framed it.
class TSuiviPlacement : public QObject {
 public:
  TSuiviPlacement(QWidget& fenetre, std::string cle, const TNomsPlacement& noms)
      : QObject(&fenetre), cle_(std::move(cle)), noms_(noms) {
    fenetre.installEventFilter(this);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet != parent()) return false;
    auto* fenetre = static_cast<QWidget*>(objet);
    if (e->type() == QEvent::Hide) SauverPlacementFenetre(*fenetre, cle_, noms_);
    // The frame is known once the window manager answered the showing: the
    // window is looked at again a moment after.
    if (e->type() == QEvent::Show)
      QTimer::singleShot(DelaiCadre, fenetre, [fenetre] { GarderEntiere(*fenetre); });
    return false;
  }

 private:
  static constexpr int DelaiCadre = 150;
  std::string cle_;
  TNomsPlacement noms_;
};

}  // namespace

void SuivrePlacementFenetre(QWidget& fenetre, const std::string& cle, const TNomsPlacement& noms) {
  new TSuiviPlacement(fenetre, cle, noms);
}

void RetenirPlacementsFenetres(bool retenir) { retenus = retenir; }
bool PlacementsFenetresRetenus() { return retenus; }

std::string ClePlacementFenetre(const std::string& fenetre) { return "Fenetres/" + fenetre; }

bool RestaurerPlacementFenetre(QWidget& fenetre, const std::string& cle, const TNomsPlacement& noms) {
  if (!retenus) return false;
  const std::optional<TPlacementFenetre> p = TRegistre().LirePlacementSous(cle, noms);
  if (!p) return false;
  // The place is the frame's corner, the size the client area's: the place
  // given back is the one the window manager reported, so that a window
  // opened and closed again stays where it was (a client place given back
  // as the frame's moved it down by its title bar each time).
  const QMargins cadre = CadreConnu();
  QRect r(QPoint(p->gauche, p->haut), QSize(p->largeur, p->hauteur).grownBy(cadre));
  const QScreen* ecran = EcranDe(r);
  if (!ecran) return false;
  // No larger than its screen, and whole on it, frame and all.
  const QRect zone = ecran->availableGeometry();
  r.setSize(r.size().boundedTo(zone.size()));
  r.moveTopLeft(CoinDansZone(r.topLeft(), r.size(), zone));
  if (p->agrandie) {
    // A maximised window keeps its normal place as its client area's: the
    // frame around a normal window, the last one seen, is added to the
    // corner kept.
    fenetre.setGeometry(QRect(r.topLeft() + QPoint(cadre.left(), cadre.top()), r.size().shrunkBy(cadre)));
    fenetre.setWindowState(fenetre.windowState() | Qt::WindowMaximized);
    return true;
  }
  fenetre.resize(r.size().shrunkBy(cadre));
  fenetre.move(r.topLeft());
  return true;
}

void SauverPlacementFenetre(const QWidget& fenetre, const std::string& cle, const TNomsPlacement& noms) {
  if (!retenus) return;
  const bool agrandie = fenetre.isMaximized();
  // A maximised window's frame is not the one around its normal place.
  const QMargins cadre = agrandie ? CadreConnu() : CadreDe(fenetre);
  if (!agrandie && !cadre.isNull()) CadreConnu() = cadre;
  const QRect client = agrandie ? fenetre.normalGeometry() : fenetre.geometry();
  const QPoint coin = client.topLeft() - QPoint(cadre.left(), cadre.top());
  TRegistre().EcrirePlacementSous(cle, noms, {coin.x(), coin.y(), client.width(), client.height(), agrandie});
}

void CentrerFenetreSur(QWidget& fenetre, const QWidget* autour) {
  if (!autour) autour = QApplication::activeWindow();
  const QScreen* ecran = autour ? autour->screen() : QGuiApplication::primaryScreen();
  const QRect zone = autour ? autour->frameGeometry() : (ecran ? ecran->availableGeometry() : QRect());
  const QSize taille = fenetre.frameGeometry().size();
  fenetre.move(CoinSurEcran(zone.center() - QPoint(taille.width() / 2, taille.height() / 2), taille, ecran));
}

}  // namespace vt
