#include "ui/toolkit/forms/PlacementFenetre.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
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

// Saves its window's placement as the window hides.
class TSuiviPlacement : public QObject {
 public:
  TSuiviPlacement(QWidget& fenetre, std::string cle, const TNomsPlacement& noms)
      : QObject(&fenetre), cle_(std::move(cle)), noms_(noms) {
    fenetre.installEventFilter(this);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::Hide && objet == parent()) SauverPlacementFenetre(*static_cast<QWidget*>(objet), cle_, noms_);
    return false;
  }

 private:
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
  QRect r(p->gauche, p->haut, p->largeur, p->hauteur);
  const QScreen* ecran = EcranDe(r);
  if (!ecran) return false;
  // No larger than its screen, and whole on it.
  const QRect zone = ecran->availableGeometry();
  r.setSize(r.size().boundedTo(zone.size()));
  r.moveTopLeft(CoinDansZone(r.topLeft(), r.size(), zone));
  fenetre.setGeometry(r);
  if (p->agrandie) fenetre.setWindowState(fenetre.windowState() | Qt::WindowMaximized);
  return true;
}

void SauverPlacementFenetre(const QWidget& fenetre, const std::string& cle, const TNomsPlacement& noms) {
  if (!retenus) return;
  const bool agrandie = fenetre.isMaximized();
  const QRect r = agrandie ? fenetre.normalGeometry() : fenetre.geometry();
  TRegistre().EcrirePlacementSous(cle, noms, {r.x(), r.y(), r.width(), r.height(), agrandie});
}

void CentrerFenetreSur(QWidget& fenetre, const QWidget* autour) {
  if (!autour) autour = QApplication::activeWindow();
  const QScreen* ecran = autour ? autour->screen() : QGuiApplication::primaryScreen();
  const QRect zone = autour ? autour->frameGeometry() : (ecran ? ecran->availableGeometry() : QRect());
  const QSize taille = fenetre.frameGeometry().size();
  fenetre.move(CoinSurEcran(zone.center() - QPoint(taille.width() / 2, taille.height() / 2), taille, ecran));
}

}  // namespace vt
