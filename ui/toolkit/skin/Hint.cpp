/*
 * Shows tooltips in the toolkit's own windows, in a class chosen for each control. THintManager
 * catches the tooltip event, picks the class in SurAffichageBulle, creates the window, then calls
 * CalcHintRect and ActivateHintData in that order, because measuring also sets the corner radius
 * and font that painting uses. While visible, a hint filters the application's events to know when
 * to hide. Shaped hints cut their window at the first paint after activation. When the manager
 * declines, AfficherBulleControle falls back on the platform's tooltip.
 */
#include "ui/toolkit/skin/Hint.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QThread>
#include <QToolTip>
#include <algorithm>
#include <climits>

#include "foundation/object/InstanceStatique.h"
#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

VT_INSTANCE_STATIQUE(OptionsAnimation, TOptionsAnimation)

namespace {
QRect VersQRect(const TRect& r) { return QRect(r.left, r.top, r.Largeur(), r.Hauteur()); }
// Built from the width because QRect::right() is the last pixel inside, while TRect's right lies
// one past it: left 10 and width 20 give 30, not 29.
TRect VersTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
constexpr int FormatTexte = Qt::TextWordWrap;  // '&' is never read as a prefix
}  // namespace

TQLHint::TQLHint(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFont(PoliceQt("Arial", 8));
}

// The height is practically unlimited, so only the width makes the text wrap. Margins are added
// after: text of 100 x 13 gives 106 x 15.
QRect TQLHint::MesureTexte(int32_t largeurMax, const QString& texte) const {
  const QRect r = QFontMetrics(font()).boundingRect(QRect(0, 0, std::max(1, largeurMax), INT_MAX / 4), FormatTexte, texte);
  return QRect(0, 0, r.width() + 6, r.height() + 2);
}

QRect TQLHint::CalcHintRect(int32_t largeurMax, const QString& texte, const TQLHintData*) {
  return MesureTexte(largeurMax, texte);
}

void TQLHint::ActivateHint(const QRect& rect, const QString& texte) {
  texte_ = texte;
  setGeometry(rect);
  show();
  raise();
  // The filter lasts as long as the hint is shown; hideEvent takes it off. Qt does not double a
  // filter that is installed again.
  qApp->installEventFilter(this);
  update();
}

void TQLHint::ActivateHintData(const QRect& rect, const QString& texte, std::unique_ptr<TQLHintData> donnees) {
  ActivateHint(rect, texte);
  // Without data, the properties and control of an earlier activation stay in force.
  if (donnees) {
    // Only a pointer is kept, so the properties must outlive the hint.
    proprietes_ = donnees->proprietes;
    controle_ = donnees->controle;
    // A hint outliving its control would stay on the screen with nothing under it.
    if (controle_) connect(controle_, &QObject::destroyed, this, &QWidget::hide, Qt::UniqueConnection);
  }
}

bool TQLHint::ShouldHideHint() const { return QThread::currentThread() == qApp->thread(); }

// Mouse buttons, the wheel, activation changes and shortcuts hide the hint whatever its properties
// say; keys alone consult them.
bool TQLHint::IsHintMsg(const QEvent* e) const {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::Shortcut:
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Without properties the platform's rule holds: keys hide.
      return !proprietes_ || proprietes_->cacherSurTouches;
    default:
      return false;
  }
}

bool TQLHint::eventFilter(QObject* objet, QEvent* e) {
  if (isVisible() && ShouldHideHint()) {
    if (IsHintMsg(e)) {
      hide();
    } else if (e->type() == QEvent::MouseMove && controle_) {
      // Global coordinates, because the move may have been sent to any widget, not just the hint's
      // control.
      const QPoint souris = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      if (!QRect(controle_->mapToGlobal(QPoint(0, 0)), controle_->size()).contains(souris)) hide();
    }
  }
  // The event goes on its way, so a click that hides the hint still reaches its target.
  return QWidget::eventFilter(objet, e);
}

void TQLHint::hideEvent(QHideEvent* e) {
  qApp->removeEventFilter(this);
  QWidget::hideEvent(e);
}

void TQLHint::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(clInfoBk));
  p.setPen(VersQColor(clInfoText));
  p.drawText(rect().adjusted(2, 2, -2, -2), FormatTexte, texte_);
}

void TQLHintSansAnimation::ActivateHint(const QRect& rect, const QString& texte) {
  // The hint shows at once: any animation is switched off meanwhile.
  const bool animation = OptionsAnimation().infobulles;
  OptionsAnimation().infobulles = false;
  TQLHint::ActivateHint(rect, texte);
  // Puts back the saved value rather than true, so animations that were already off stay off.
  OptionsAnimation().infobulles = animation;
}

// Moves the balloon against the control, then into the screen, and records in queue the corner its
// tail leaves from. Bit 1 puts the tail on the right, because the balloon starts left of the
// control; bit 2 puts it at the bottom, because the balloon starts above.
TRect PlacerBulle(TRect b, const TRect& c, const TRect& bureau, int32_t& queue) {
  const int32_t w = b.Largeur(), h = b.Hauteur();
  auto decaler = [&b](int32_t dx, int32_t dy) {
    b.left += dx, b.right += dx;
    b.top += dy, b.bottom += dy;
  };
  if (b.top > c.bottom)
    decaler(0, c.bottom - b.top);
  else if (b.bottom < c.top)
    decaler(0, c.top - b.bottom);
  if (b.bottom > bureau.bottom) decaler(0, bureau.bottom - b.bottom);
  if (b.right > bureau.right) decaler(bureau.right - b.right, 0);
  // Left and top are corrected last, so a balloon larger than the screen keeps its upper left
  // corner visible.
  if (b.left < bureau.left) decaler(bureau.left - b.left, 0);
  if (b.top < bureau.top) decaler(0, bureau.top - b.top);
  queue = 0;
  if (b.left < c.left) {
    queue |= 1;
    // A balloon overhanging both sides is set back so that its tail meets the control's middle:
    // for a control from 500 to 540, a balloon from 490 to 570 moves to 440 to 520.
    if (b.right > c.right) {
      b.right = (c.left + c.right) / 2;
      b.left = b.right - w;
    }
  }
  if (b.top < c.top) {
    queue |= 2;
    if (b.bottom > c.bottom) {
      b.bottom = (c.top + c.bottom) / 2;
      b.top = b.bottom - h;
    }
  }
  return b;
}

// The shape is a rounded body plus a triangular tail that reaches the window's corner: 0 top left,
// 1 top right, 2 bottom left, 3 bottom right. The body leaves a strip of 10 pixels free on the
// tail's two sides.
QRegion RegionBulle(int32_t w, int32_t h, int32_t r, int32_t queue) {
  TRect cadre;
  QPolygon triangle;
  switch (queue) {
    case 0:
      // With w = 100, h = 40 and r = 8, the body starts at (10, 10) and the tail joins (10, 18),
      // (0, 0) and (18, 10).
      cadre = {10, 10, w + 1, h + 1};
      triangle << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
      break;
    case 1:
      cadre = {0, 10, w - 9, h + 1};
      triangle << QPoint(w - r - 10, 10) << QPoint(w, 0) << QPoint(w - 10, r + 10);
      break;
    case 2:
      cadre = {10, 0, w + 1, h - 9};
      triangle << QPoint(10, h - r - 10) << QPoint(0, h) << QPoint(r + 10, h - 10);
      break;
    default:
      cadre = {0, 0, w - 9, h - 9};
      triangle << QPoint(w - 10, h - r - 10) << QPoint(w, h) << QPoint(w - r - 10, h - 10);
      break;
  }
  return RegionDeRectangles(RectanglesRectangleArrondi(cadre, 2 * r, 2 * r)) + QRegion(triangle);
}

void TQLHintDecoupe::ActivateHintData(const QRect& rect, const QString& texte, std::unique_ptr<TQLHintData> donnees) {
  TQLHintSansAnimation::ActivateHintData(rect, texte, std::move(donnees));
  // The mask waits for the next paint, when the window has its final size; the flag has FixerForme
  // set it once for each activation.
  regionAFixer_ = true;
  update();
}

QRect TQLHintDecoupe::MesurerEtArrondir(int32_t largeurMax, const QString& texte) {
  const QRect r = MesureTexte(largeurMax, texte);
  // Half of each side caps the radius so that the corners never overlap: a measure of 106 x 15
  // gives 7. RectangleTexte and the painting rely on this value, so measuring must come first.
  rayon_ = std::min({r.width() / 2, r.height() / 2, 8});
  return r;
}

void TQLHintDecoupe::FixerForme(const QRegion& forme) {
  if (regionAFixer_) {
    setMask(forme);
    regionAFixer_ = false;
  }
}

void TQLHintDecoupe::PeindreFond(QPainter& p, const QRegion& contour, const QColor& fond) {
  // Fills the whole rectangle and leaves the window's mask to cut it to shape. The pen set at the
  // end is for the text the caller draws next.
  p.fillRect(rect(), fond);
  for (const QRect& r : CadreRegion(contour, 1, 1)) p.fillRect(r, Qt::black);
  p.setPen(VersQColor(clInfoText));
}

TQLHintBulle::TQLHintBulle(QWidget* parent) : TQLHintDecoupe(parent) {}

QRect TQLHintBulle::CalcHintRect(int32_t, const QString& texte, const TQLHintData*) {
  // Balloons keep to 200 pixels whatever their caller allows.
  QRect r = MesurerEtArrondir(200, texte);
  // Room for both rounded sides and the tail's strip: 106 x 15 with a radius of 7 becomes 130 x
  // 25.
  r.setWidth(r.width() + 2 * rayon_ + 10);
  r.setHeight(r.height() + 10);
  return r;
}

void TQLHintBulle::ActivateHintData(const QRect& rect, const QString& texte, std::unique_ptr<TQLHintData> donnees) {
  QRect place = rect;
  // The tail's corner must be settled before the base class activates the window, since painting
  // reads queue_. Without a control the rectangle is used as given and queue_ keeps its value.
  if (donnees && donnees->controle) {
    QWidget* controle = donnees->controle;
    const QRect ecran = controle->screen() ? controle->screen()->geometry() : QRect(0, 0, 1024, 768);
    const TRect c = VersTRect(QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size()));
    place = VersQRect(PlacerBulle(VersTRect(rect), c, VersTRect(ecran), queue_));
  }
  TQLHintDecoupe::ActivateHintData(place, texte, std::move(donnees));
}

// Takes off the tail's strip, then the radius on both sides. A 130 x 25 balloon with its tail at
// the top left and a radius of 7 leaves 17 to 123, the 106 pixels measured.
TRect TQLHintBulle::RectangleTexte() const {
  TRect r{0, 0, width(), height()};
  if (queue_ == 0 || queue_ == 2)
    r.left += 10;
  else
    r.right -= 10;
  if (queue_ == 0 || queue_ == 1)
    r.top += 10;
  else
    r.bottom -= 10;
  r.left += rayon_, r.right -= rayon_;
  r.top += 1, r.bottom -= 1;
  return r;
}

void TQLHintBulle::paintEvent(QPaintEvent*) {
  const QRegion region = RegionBulle(width(), height(), rayon_, queue_);
  FixerForme(region);
  QPainter p(this);
  PeindreFond(p, region, VersQColor(clInfoBk));
  p.drawText(VersQRect(RectangleTexte()), FormatTexte, texte_);
}

TQLHintArrondi::TQLHintArrondi(QWidget* parent) : TQLHintDecoupe(parent) {}

QRect TQLHintArrondi::CalcHintRect(int32_t largeurMax, const QString& texte, const TQLHintData*) {
  QRect r = MesurerEtArrondir(largeurMax, texte);
  r.setWidth(r.width() + 2 * rayon_);
  return r;
}

TRect TQLHintArrondi::RectangleTexte() const {
  return {rayon_, 2, width() - rayon_, height() - 1};
}

QColor TQLHintArrondi::CouleurFond() const { return VersQColor(clInfoBk); }

void TQLHintArrondi::DessinerTexte(QPainter& p, const TRect& rect) {
  p.drawText(VersQRect(rect), FormatTexte | Qt::AlignHCenter, texte_);
}

void TQLHintArrondi::paintEvent(QPaintEvent*) {
  const QRegion region =
      RegionDeRectangles(RectanglesRectangleArrondi({0, 0, width() + 1, height() + 1}, 2 * rayon_, 2 * rayon_));
  FixerForme(region);
  QPainter p(this);
  // The region is built from bounds one pixel larger than the window; the intersection keeps the
  // outline inside it.
  PeindreFond(p, region & QRegion(rect()), CouleurFond());
  DessinerTexte(p, RectangleTexte());
}

void TQLHintArrondiBlancAvecTitre::Decouper(const QString& texte, QString& titre, QString& reste) {
  const qsizetype fin = texte.indexOf(QStringLiteral("\r\n"));
  if (fin < 0) {
    titre = texte;
    reste.clear();
  } else {
    // The title keeps its carriage return: "Titre\r\nReste" is cut into "Titre\r" and "Reste".
    // Without a line break the whole text is the title.
    titre = texte.left(fin + 1);
    reste = texte.mid(fin + 2);
  }
}

QRect TQLHintArrondiBlancAvecTitre::CalcHintRect(int32_t largeurMax, const QString& texte,
                                                 const TQLHintData* donnees) {
  const bool sansSaut = !texte.contains(QStringLiteral("\r\n"));
  QFont police = font();
  // A text without a line break is all title, so it must be measured in bold. The font is set on
  // the widget because MesureTexte reads it there.
  police.setBold(sansSaut);
  setFont(police);
  QRect r = TQLHintArrondi::CalcHintRect(largeurMax, texte, donnees);
  QString titre, reste;
  Decouper(texte, titre, reste);
  QFont gras = police, normal = police;
  gras.setBold(true);
  normal.setBold(false);
  const QRect zone(0, 0, std::max(1, largeurMax), INT_MAX / 4);
  const int largeurTitre = QFontMetrics(gras).boundingRect(zone, FormatTexte, titre.trimmed()).width();
  const int largeurReste = QFontMetrics(normal).boundingRect(zone, FormatTexte, reste).width();
  // A title wider than the text under it would not fit the regular measure.
  if (largeurReste < largeurTitre) r.setWidth(r.width() + 50);
  return r;
}

void TQLHintArrondiBlancAvecTitre::DessinerTexte(QPainter& p, const TRect& rect) {
  QString titre, reste;
  Decouper(texte_, titre, reste);
  QFont gras = p.font(), normal = p.font();
  gras.setBold(true);
  normal.setBold(false);
  QRect zone = VersQRect(rect);
  p.setFont(gras);
  const QString ligne = titre.endsWith(QLatin1Char('\r')) ? titre.chopped(1) : titre;
  p.drawText(zone, FormatTexte, ligne);
  if (!texte_.contains(QStringLiteral("\r\n"))) return;
  // Measured in the zone and font it was drawn with, so a title wrapped over two lines pushes the
  // rest down by both.
  zone.setTop(zone.top() + QFontMetrics(gras).boundingRect(zone, FormatTexte, ligne).height());
  p.setFont(normal);
  p.drawText(zone, FormatTexte, reste);
}

TQLHint* CreerBulle(const QMetaObject* classe, QWidget* parent) {
  if (!classe) return nullptr;
  // Qt can build the object this way only if its class has an invokable constructor taking a
  // QWidget*; otherwise the result is null. An object that is not a TQLHint is destroyed here.
  QObject* objet = classe->newInstance(Q_ARG(QWidget*, parent));
  auto* bulle = qobject_cast<TQLHint*>(objet);
  if (!bulle) delete objet;
  return bulle;
}

THintManager::THintManager() = default;

THintManager::~THintManager() {
  if (qApp) qApp->removeEventFilter(this);
  // The hint points to this manager's properties, so it must not outlive it.
  delete bulle_.data();
}

void THintManager::DefinirClasseControle(QWidget* controle, const QMetaObject* classe) {
  if (!controle) return;
  // Connected at the first choice only, so that later ones do not pile up connections. The entry
  // goes with the control, or a new widget at the same address would inherit it.
  if (!parControle_.count(controle))
    connect(controle, &QObject::destroyed, this, [this](QObject* o) { parControle_.erase(o); });
  parControle_[controle] = classe;
}

void THintManager::DefinirClasseDeClasse(const QMetaObject* classeControle, const QMetaObject* classe) {
  parClasse_[classeControle] = classe;
}

void THintManager::SurAffichageBulle(const QString& texte, bool&, TInfoBulle& info) {
  if (texte.isEmpty()) return;
  // The control's own choice wins over its class's, and that over the default. A null class chosen
  // for a control stands, and leaves its tooltip to the platform.
  const QMetaObject* classe = classeDefaut_;
  if (auto parControle = parControle_.find(info.controle.data()); parControle != parControle_.end()) {
    classe = parControle->second;
  } else if (info.controle) {
    // The exact class only: a derived class does not inherit the choice.
    if (auto parClasse = parClasse_.find(info.controle->metaObject()); parClasse != parClasse_.end())
      classe = parClasse->second;
  }
  info.classe = classe;
  info.donnees = std::make_unique<TQLHintData>();
  info.donnees->proprietes = &proprietes_;
  info.donnees->controle = info.controle;
}

namespace {
QPointer<THintManager>& GestionnaireInstalle() {
  // A QPointer, so that it reads null once the manager is destroyed. The last manager installed is
  // the one found.
  static QPointer<THintManager> gestionnaire;
  return gestionnaire;
}
}  // namespace

void THintManager::Installer() {
  qApp->installEventFilter(this);
  GestionnaireInstalle() = this;
}

THintManager* GestionnaireBullesInstalle() { return GestionnaireInstalle().data(); }

void AfficherBulleControle(QWidget* controle, const QPoint& position, const QString& texte) {
  // A text opening with "<qt>" was styled on purpose and has escaped its own
  // words; any other is plain, even when it looks like markup (a name typed
  // so), which the platform would read as rich text and show empty.
  const bool style = texte.startsWith(QLatin1String("<qt>"));
  THintManager* gestionnaire = GestionnaireBullesInstalle();
  if (gestionnaire && texte.isEmpty()) {
    // An empty text is a request to hide; the call at the end then clears the platform's tooltip
    // as well.
    if (TQLHint* bulle = gestionnaire->BulleAffichee()) bulle->hide();
  } else if (gestionnaire &&
             gestionnaire->AfficherBulle(controle, position,
                                         style ? QTextDocumentFragment::fromHtml(texte).toPlainText() : texte)) {
    // The hint windows draw plain text: a styled one shows its words.
    QToolTip::hideText();
    return;
  }
  // Reached when the text is empty, no manager is installed or the manager declined. A plain
  // "<b>x</b>" is escaped first and so appears as typed.
  QToolTip::showText(position,
                     !style && Qt::mightBeRichText(texte) ? Qt::convertFromPlainText(texte, Qt::WhiteSpaceNormal) : texte,
                     controle);
}

bool THintManager::AfficherBulle(QWidget* controle, const QPoint& position) {
  return controle && AfficherBulle(controle, position, controle->toolTip());
}

bool THintManager::AfficherBulle(QWidget* controle, const QPoint& position, const QString& texte) {
  if (!controle) return false;
  bool peutAfficher = true;
  TInfoBulle info;
  info.controle = controle;
  SurAffichageBulle(texte, peutAfficher, info);
  if (!peutAfficher || texte.isEmpty() || !info.classe) return false;
  TQLHint* bulle = CreerBulle(info.classe);
  if (!bulle) return false;
  // One hint at a time. The old one goes only once the new one exists, so a failed creation leaves
  // it on the screen.
  delete bulle_.data();
  bulle_ = bulle;
  const int largeurMax = controle->screen() ? controle->screen()->geometry().width() : 1024;
  QRect rect = bulle->CalcHintRect(largeurMax, texte, info.donnees.get());
  // Below the cursor, as the platform places its tooltips.
  rect.moveTopLeft(position + QPoint(0, 20));
  bulle->ActivateHintData(rect, texte, std::move(info.donnees));
  return true;
}

bool THintManager::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::ToolTip && objet->isWidgetType()) {
    auto* aide = static_cast<QHelpEvent*>(e);
    // Answering true keeps Qt from showing its own tooltip too; on false the event continues to
    // the widget.
    if (AfficherBulle(static_cast<QWidget*>(objet), aide->globalPos())) return true;
  }
  return QObject::eventFilter(objet, e);
}

}  // namespace vt
