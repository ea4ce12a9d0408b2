/*
 * Keeps the application's single ghost window and places it near a screen point. Both creation
 * functions go through Remplacer, which frees the previous ghost, so a pointer obtained earlier is
 * dead after a new creation. The placing functions act on the current ghost and do nothing when
 * there is none.
 */
#include "ui/toolkit/forms/Fantome.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

namespace {
// A QPointer turns null by itself if the widget is destroyed elsewhere, so the null tests below
// stay valid.
QPointer<TFantome> fantome;

TFantome* Remplacer(TFantome* nouveau) {
  LibererFantome();
  fantome = nouveau;
  return nouveau;
}
}  // namespace

TFantome::TFantome(bool bulle)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), bulle_(bulle) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
}

VT_MODIFIER_PUIS(TFantome, update(), (SetTexte, const QString&, texte_))

void TFantome::SetCouleurs(TCouleur fond, TCouleur texte) {
  // Repeated calls with the same colours cost no repaint while the mouse stays on one side of the
  // list's edge.
  if (fond == fond_ && texte == encre_) return;
  fond_ = fond;
  encre_ = texte;
  update();
}

int32_t TFantome::LargeurTexte() const {
  const QFontMetrics m(font());
  int32_t large = 0;
  // Measured line by line, since the width needed is that of the widest line and not of the whole
  // text.
  for (const QString& ligne : texte_.split(QLatin1Char('\n'))) large = std::max(large, int32_t(m.horizontalAdvance(ligne)));
  // paintEvent insets the text by 6 pixels on each side, which uses 12 of the 26.
  return large + 26;
}

void TFantome::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(fond_));
  p.setPen(VersQColor(bulle_ ? 0x000000 : 0x808080));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(VersQColor(encre_));
  p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, texte_);
}

TFantome* Fantome() { return fantome; }

TFantome* CreerFantomeGlissement(const QFont& police, QSize celluleDefaut, bool suppression, bool skinnee) {
  auto* f = Remplacer(new TFantome(false));
  f->setFont(police);
  // Colour values hold red in the low byte: 0x0000FF is red, and the bubble's 0xE1FFFF is pale
  // yellow.
  f->SetCouleurs(suppression ? 0x0000FF : 0x008000, 0xFFFFFF);
  f->resize(celluleDefaut.width() + (skinnee ? 16 : 0), celluleDefaut.height());
  return f;
}

TFantome* CreerFantomeBulle(const QFont& police, QSize celluleDefaut, bool skinnee) {
  auto* f = Remplacer(new TFantome(true));
  QFont arial(police);
  arial.setFamily(QStringLiteral("Arial"));
  arial.setBold(false);
  arial.setItalic(false);
  f->setFont(arial);
  f->SetCouleurs(skinnee ? 0xFFFFFF : 0xE1FFFF, 0x000000);
  f->resize(celluleDefaut.width() + (skinnee ? 21 : 0), celluleDefaut.height() + (skinnee ? 5 : 0));
  return f;
}

QPoint PositionFantome(QPoint point, QSize taille, const QRect& ecran, bool bulle) {
  const QRect zone = ecran.adjusted(3, 3, -3, -3);
  int x = point.x();
  int y = point.y();
  // On a screen 1920 wide the zone ends at 1917. At x = 1900 with a width of 100, a bubble flips
  // to 1800 and a drag ghost slides back to 1817.
  if (x + taille.width() > zone.right() + 1) x = bulle ? point.x() - taille.width() : zone.right() + 1 - taille.width();
  // The left bound is applied last, so a window wider than the zone keeps the start of its text on
  // screen; the top bound does the same below.
  x = std::max(x, zone.left());
  y = std::min(y, zone.bottom() + 1 - taille.height());
  y = std::max(y, zone.top());
  return {x, y};
}

void PlacerFantome(QPoint ecran, bool bulle) {
  if (!fantome) return;
  // Fitted to the text first, because the position depends on the final width.
  fantome->resize(fantome->LargeurTexte(), fantome->height());
  QScreen* s = QGuiApplication::screenAt(ecran);
  if (!s) s = QGuiApplication::primaryScreen();
  const QRect zone = s ? s->availableVirtualGeometry() : QRect(ecran, fantome->size());
  fantome->move(PositionFantome(ecran, fantome->size(), zone, bulle));
}

void PlacerFantomeColore(QPoint ecran, QPoint local, int32_t largeur, int32_t hauteur) {
  if (!fantome) return;
  PlacerFantome(ecran, false);
  // The right and bottom bounds are excluded: x equal to `largeur` is already outside.
  const bool dedans = local.x() >= 0 && local.y() >= 0 && local.x() < largeur && local.y() < hauteur;
  if (dedans) fantome->SetCouleurs(0x00FFFF, 0x000000);
  else fantome->SetCouleurs(0x0000FF, 0xFFFFFF);
}

// Freed at once: a ghost takes no input and owns nothing, and one left to a
// later deletion outlived a program that ended before its event loop ran again.
void LibererFantome() {
  if (!fantome) return;
  TFantome* f = fantome;
  fantome = nullptr;
  delete f;
}

}  // namespace vt
