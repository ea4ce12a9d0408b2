/*
 * Shows a collection of display objects as a row of tabs, with a plain strip and a richer one that
 * also sets buttons for the current tab's displays. A click goes from the tab to the strip's
 * PeutActiver, then to the object's Activer; if accepted, the strip lays itself out and
 * OngletActive tells the screen and, in the richer strip, rebuilds the buttons. Hovering is
 * followed by one shared timer, which opens a tab's menu after a delay. A shared flag,
 * PositionnementEnCours, blocks clicks while buttons are being placed, so every path that abandons
 * a placing must lower it.
 */
#include "ui/lists/tabs/BandeauOnglets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "foundation/object/InstanceStatique.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

// Raised by PlacerBoutons and lowered at the end of PlacerSuivant, by LibererBoutons or by the
// strip's destructor. It is shared, so a placing in one strip also holds back clicks in the
// others.
VT_INSTANCE_STATIQUE_VALEUR(PositionnementEnCours, bool, false)

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The caption of a mode: the short one in mode 1 when there is one.
QString Legende(const TObjetAffichage& o, int mode) {
  // Mode 2 takes the short caption too; it differs from mode 1 in the width a tab asks for.
  return Q(mode >= 1 && !o.LibelleCourt.empty() ? o.LibelleCourt : o.Libelle);
}

// A colour of the model; system colours keep the palette's.
QColor Couleur(TCouleur c) {
  if (c == clBtnFace) return QApplication::palette().color(QPalette::Button);
  // Any other value with a bit set in its top byte, 0x01000000 for instance, is drawn in the
  // highlight colour.
  if ((c & 0xFF000000u) != 0) return QApplication::palette().color(QPalette::Highlight);
  return VersQColor(c);
}

// Menu colours drawn from the object's by a shift of saturation and light.
QColor Decalee(TCouleur c, double saturation, double luminance) {
  QColor q = Couleur(c).toHsl();
  // Clamped because fromHslF takes values from 0 to 1: a saturation of 0.2 shifted by -0.3 gives
  // 0, not -0.1.
  const double s = std::clamp(q.hslSaturationF() + saturation, 0.0, 1.0);
  const double l = std::clamp(q.lightnessF() + luminance, 0.0, 1.0);
  // Qt reports a hue of -1 for a grey, which fromHslF would reject; 0 stands in for it.
  return QColor::fromHslF(q.hslHueF() < 0 ? 0 : q.hslHueF(), static_cast<float>(s), static_cast<float>(l));
}

// A picture missing from the resources still gives a button that can be seen
// and clicked: five 18-pixel frames (normal, hovered, pressed, disabled,
// down) holding the caption's initial.
std::unique_ptr<TQLPngObject> BandeDeSecours(const QString& initiale) {
  QImage bande(90, 18, QImage::Format_ARGB32);
  bande.fill(Qt::transparent);
  QPainter p(&bande);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fonds[5] = {QColor(0xE8, 0xE8, 0xE8), QColor(0xFF, 0xFF, 0xFF), QColor(0xB0, 0xB0, 0xB0),
                           QColor(0xD0, 0xD0, 0xD0), QColor(0x90, 0x90, 0x90)};
  QFont f("Arial");
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  for (int i = 0; i < 5; ++i) {
    // Leaves one pixel free around the square within its 18-pixel frame: the third frame's square
    // starts at x = 37.
    const QRect cadre(i * 18 + 1, 1, 16, 16);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(fonds[i]);
    p.drawRoundedRect(cadre, 3, 3);
    p.setPen(Qt::black);
    p.drawText(cadre, Qt::AlignCenter, initiale);
  }
  // Painting must be over before the image is handed on.
  p.end();
  auto png = std::make_unique<TQLPngObject>();
  png->SetImage(bande);
  return png;
}

}  // namespace

// ---- TGraphicTab ------------------------------------------------------------------------

TGraphicTab::TGraphicTab(TQLControleCollectionAffichage* controle, TObjetAffichage* objet)
    : QWidget(controle), controle_(controle), objet_(objet) {
  setMouseTracking(true);
  // The three pixels above the tab are those SetHauteurOnglet adds to the strip's height.
  move(0, 3);
  // A provisional width: Disposer gives the real one through SetLibelle.
  resize(40, controle->HauteurOnglet());
  setEnabled(objet->Actif && controle->isEnabled());
  texte_ = Legende(*objet, controle->ModeLibelle());
}

bool TGraphicTab::EstCourant() const { return objet_->EstCourant(); }
// Asks the model and the strip rather than the tab's own enabled flag. The strip's isEnabled()
// also turns false when a window above it is disabled.
bool TGraphicTab::Utilisable() const { return objet_->Actif && controle_->isEnabled(); }

// Being unusable outranks being current, which outranks being hovered; paintEvent picks the text
// colour in the same order. The font depends on the state, so a tab's width does too.
QFont TGraphicTab::PoliceEtat() const {
  if (!Utilisable()) {
    QFont f = controle_->font();
    f.setBold(false);
    return f;
  }
  if (EstCourant()) return controle_->PoliceCourant;
  if (survol_) return controle_->PoliceSurvol;
  return controle_->font();
}

// Measured with the font of the present state, hence the new layout after a change of current tab.
// With a margin of 6 and a radius of 5, an advance of 49 gives 60, and an advance of 20 gives the
// minimum of 40.
int TGraphicTab::LargeurLibelle(int mode) const {
  const QFontMetrics fm(PoliceEtat());
  return std::max(40, fm.horizontalAdvance(Legende(*objet_, mode)) + controle_->MargeTexte + controle_->RayonCourbure);
}

// An empty text asks for the object's own caption in the strip's present mode, so modeLibelle_
// must be set before Disposer calls this. The width comes from the virtual LargeurLibelle, through
// which the main strip's tabs add room for their buttons.
void TGraphicTab::SetLibelle(const QString& texte) {
  texte_ = texte.isEmpty() ? Legende(*objet_, controle_->ModeLibelle()) : texte;
  resize(std::max(40, LargeurLibelle(controle_->ModeLibelle())), controle_->HauteurOnglet());
  update();
}

// A rectangle whose right edge is a quarter of an ellipse.
QPainterPath TGraphicTab::Forme() const {
  const int r = controle_->RayonCourbure;
  QPainterPath p;
  p.addRect(0, 0, width() - r, height());
  QPainterPath e;
  // The ellipse is twice the tab's height, so its upper right quarter spans the whole right edge.
  // For a width of 100 and a radius of 10 it runs from x = 80 to 100, centred on the bottom line;
  // the intersection below cuts off its lower half.
  e.addEllipse(width() - 2 * r, 0, 2 * r, 2 * height());
  return p.united(e).intersected([this] {
    QPainterPath cadre;
    cadre.addRect(rect());
    return cadre;
  }());
}

// Tests the drawn shape, not the rectangle around it. The main strip's tabs narrow it to the
// caption while their buttons are showing.
bool TGraphicTab::ContientPoint(const QPoint& point) const { return Forme().contains(point); }
bool TGraphicTab::DansZoneMenu(const QPoint&) const { return false; }
QPoint TGraphicTab::PositionMenu() const { return mapToGlobal(QPoint(0, height())); }
QColor TGraphicTab::CouleurSurvol() const { return Couleur(objet_->CouleurActive()); }
QPoint TGraphicTab::PositionTexte(const QFontMetrics& fm) const {
  return {controle_->MargeTexte, height() / 2 - fm.height() / 2};
}

// Pixels outside the mask are neither painted nor clickable, so the neighbour under the curved
// corner shows there and receives its own clicks. The mask has to follow each change of size.
void TGraphicTab::resizeEvent(QResizeEvent*) { setMask(QRegion(Forme().toFillPolygon().toPolygon())); }

void TGraphicTab::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fond = controle_->CouleurNonSelectionne;
  // A tab that cannot be used keeps the unselected colour, even when its object is the current
  // one.
  if (Utilisable() && EstCourant()) fond = Couleur(objet_->CouleurActive());
  else if (Utilisable() && survol_) fond = CouleurSurvol();
  p.fillPath(Forme(), fond);
  const QFont police = PoliceEtat();
  p.setFont(police);
  // Names of the dynamic properties set by InitialiserCouleursPolices; a name not set there would
  // yield an invalid colour.
  const char* etat = !Utilisable() ? "couleurInactif" : EstCourant() ? "couleurCourant" : survol_ ? "couleurSurvol"
                                                                                                : "couleurTexte";
  p.setPen(controle_->property(etat).value<QColor>());
  const QFontMetrics fm(police);
  const QPoint o = PositionTexte(fm);
  // drawText places the baseline, whereas PositionTexte gives the top of the text: the ascent
  // makes up the difference.
  p.drawText(o.x(), o.y() + fm.ascent(), texte_);
}

void TGraphicTab::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    // A press in the cut-off corner does not arm the tab, so the release that follows is ignored.
    if (!ContientPoint(e->position().toPoint())) return;
    enfonce_ = true;
  }
  QWidget::mousePressEvent(e);
}

void TGraphicTab::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !enfonce_) return;
  // Disarmed before Cliquer, which runs the screen's handlers.
  enfonce_ = false;
  if (rect().contains(e->position().toPoint())) Cliquer();
}

// The strip may refuse before anything changes, and the object may still refuse in Activer; in
// both cases no layout is done and OngletActive is not called.
void TGraphicTab::Cliquer() {
  if (!Utilisable() || EstCourant()) return;
  if (!controle_->PeutActiver(this)) return;
  // Stopped so that the hover delay does not open the menu over the display just chosen.
  TUTabTimer::Instance().Arreter();
  const bool accepte = objet_->Activer(false, 1);
  raise();
  if (!accepte) return;
  // Comes before OngletActive: the current tab has changed width, and the main strip places its
  // buttons from the tab's final position.
  controle_->Disposer();
  controle_->OngletActive(this, false);
}

void TGraphicTab::enterEvent(QEnterEvent*) { Entrer(); }
void TGraphicTab::leaveEvent(QEvent*) { Quitter(); }

void TGraphicTab::Entrer() {
  if (!Utilisable()) return;
  // A tab whose leave was ignored while a menu was open may still be marked as hovered; it is left
  // first, so that one tab at a time looks hovered.
  for (TGraphicTab* autre : controle_->OngletsGraphiques())
    if (autre != this && autre->survol_) autre->Quitter();
  survol_ = true;
  if (controle_->OnPageEnter) controle_->OnPageEnter(controle_, objet_);
  update();
  TUTabTimer::Instance().Suivre(this);
}

// While a menu is open the mouse leaves for the menu: that is no leave.
void TGraphicTab::Quitter() {
  if (!Utilisable() || QApplication::activePopupWidget()) return;
  // The timer is stopped if it follows this tab; a tab being followed in its place must keep its
  // count.
  if (TUTabTimer::Instance().Onglet() == this) TUTabTimer::Instance().Arreter();
  survol_ = false;
  if (controle_->OnPageLeave) controle_->OnPageLeave(controle_, objet_);
  update();
}

void TGraphicTab::contextMenuEvent(QContextMenuEvent* e) {
  // An ignored event goes on to the parent widget, for a point outside the tab's shape.
  if (!AfficherMenu(e->pos())) e->ignore();
}

// Builds the menu from the object's children as they stand at this opening, so nothing has to be
// kept up to date between two openings. AfficherMenu deletes it when it closes.
QMenu* TGraphicTab::CreerMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(Q(objet_->Nom()));
  QPalette pal = menu->palette();
  pal.setColor(QPalette::Window, Decalee(objet_->CouleurTexte(), -0.3, -0.07));
  pal.setColor(QPalette::Base, Decalee(objet_->CouleurFond(), 0.3, 0.07));
  pal.setColor(QPalette::Highlight, Couleur(objet_->CouleurSelection()));
  menu->setPalette(pal);
  // A std::function so that it can call itself for the sub-menus. It captures by reference, which
  // holds because it is used up before this method returns; the closures tied to the actions
  // capture by value.
  std::function<void(QMenu*, TCollectionAffichage*)> remplir = [&](QMenu* m, TCollectionAffichage* c) {
    if (!c) return;
    for (int32_t i = 0; i < c->Nombre(); ++i) {
      TObjetAffichage* e = c->Element(i);
      if (!e->Visible) continue;
      // An element without a caption shows its internal name, so that it can be recognised.
      const QString libelle = e->Libelle.empty() ? Q(e->Nom() + " Oubli de la description !") : Q(e->Libelle);
      // An element with visible children becomes a sub-menu and has no action of its own; if all
      // its children are hidden, it is an ordinary entry.
      if (e->Enfants() && e->Enfants()->NombreVisibles() > 0) {
        remplir(m->addMenu(libelle), e->Enfants());
        continue;
      }
      QAction* a = m->addAction(libelle);
      if (const TBitmap* icone = e->Image()) a->setIcon(QPixmap::fromImage(icone->ImageVisible()));
      if (controle_->CocheSurMenuObjetCourant && e->EstCourant()) {
        a->setCheckable(true);
        a->setChecked(true);
      }
      // Guarded because the strip may go before the action fires. The element is held by a plain
      // pointer and must live as long as the menu.
      QPointer<TQLControleCollectionAffichage> controle = controle_;
      QObject::connect(a, &QAction::triggered, this, [controle, e] {
        if (PositionnementEnCours() || !controle) return;
        // The tabs are kept as they are: the choice changes which display is current, not the list
        // of tabs.
        if (e->Activer(true, 1)) controle->Actualiser(true);
      });
    }
  };
  remplir(menu, objet_->Enfants());
  return menu;
}

// True means that a menu was opened, not that an entry was chosen: popup() returns at once and the
// choice comes later through the actions.
bool TGraphicTab::AfficherMenu(const QPoint& point) {
  if (!ContientPoint(point)) return false;
  QMenu* menu = CreerMenu();
  QObject::connect(menu, &QMenu::aboutToHide, this, [this, menu] {
    MenuFerme();
    // Deferred, because the menu is still emitting its own signal here; deleting it on the spot
    // would destroy it in the middle of the call.
    menu->deleteLater();
  });
  menu->popup(PositionMenu());
  return true;
}

// Does the leaving that Quitter put off while the menu was open, if the cursor has moved off the
// tab meanwhile. If it is still there the hover stays, but the timer stops, so the menu does not
// reopen until the tab is entered again.
void TGraphicTab::MenuFerme() {
  TUTabTimer& t = TUTabTimer::Instance();
  if (t.Onglet() == this) {
    const QPoint curseur = mapFromGlobal(t.PositionCurseur());
    if (!ContientPoint(curseur)) {
      survol_ = false;
      if (controle_->OnPageLeave) controle_->OnPageLeave(controle_, objet_);
      update();
    }
  }
  t.Arreter();
  t.NoterFermeture();
}

// ---- TUTabTimer -------------------------------------------------------------------------

TUTabTimer& TUTabTimer::Instance() {
  // Allocated once and not deleted, so that no timer is destroyed at program exit after the
  // application object.
  static TUTabTimer* instance = new TUTabTimer();
  return *instance;
}

TUTabTimer::TUTabTimer() {
  minuterie_.setInterval(Intervalle);
  QObject::connect(&minuterie_, &QTimer::timeout, this, &TUTabTimer::Tic);
  // A steady clock: setting the system time does not disturb the delay. The three functions are
  // held as values, so the timer's logic can be run with another clock or cursor.
  horloge_ = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  };
  PositionCurseur = [] { return QCursor::pos(); };
  ApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
}

// One tab is followed at a time: a new one takes the place of the last and its count starts from
// zero.
void TUTabTimer::Suivre(TGraphicTab* onglet) {
  cumul_ = 0;
  onglet_ = onglet;
  minuterie_.start();
}

// The time of the last menu closing is left alone, since Tic uses it to open the next tab's menu
// without the wait.
void TUTabTimer::Arreter() {
  minuterie_.stop();
  onglet_ = nullptr;
  cumul_ = 0;
}

void TUTabTimer::Tic() {
  TGraphicTab* o = onglet_;
  // When the application loses the foreground the ticking ends but the tab is kept; it takes a new
  // Suivre to start again.
  if (!o || !ApplicationActive()) {
    minuterie_.stop();
    return;
  }
  // No menu opens and no time is counted while the tab is held down.
  if (o->Enfonce()) return;
  const QPoint global = PositionCurseur();
  const bool dans = o->ContientPoint(o->mapFromGlobal(global));
  if (QWidget* menu = QApplication::activePopupWidget()) {
    // The tab, the gap that DansZoneMenu covers and the menu itself all keep the menu open;
    // anywhere else closes it, which leads to MenuFerme.
    if (dans || o->DansZoneMenu(global)) return;
    if (!menu->geometry().contains(global)) menu->close();
    return;
  }
  if (dans) {
    const auto maintenant = horloge_();
    // Opens at once if a menu closed less than Delai ago, a negative time meaning none has;
    // otherwise once enough ticks have added up. With an interval of 100 and a delay of 300, for
    // example, the first three ticks bring the count to 300 and the fourth opens the menu.
    if ((derniereFermeture_.count() >= 0 && maintenant - derniereFermeture_ < std::chrono::milliseconds(Delai)) ||
        cumul_ >= Delai) {
      cumul_ = 0;
      o->AfficherMenu(o->mapFromGlobal(global));
    } else {
      cumul_ += Intervalle;
    }
    return;
  }
  // Catches a cursor that has gone without the tab acting on a leave event.
  o->Quitter();
}

// ---- TQLControleCollectionAffichage -----------------------------------------------------

TQLControleCollectionAffichage::TQLControleCollectionAffichage(QWidget* parent) : QWidget(parent) {
  // The font is set before InitialiserCouleursPolices, which copies it. Within this constructor
  // the calls reach this class's versions, so the main strip repeats them in its own.
  QFont f("Arial");
  f.setPointSize(9);
  setFont(f);
  SetHauteurOnglet(20);
  InitialiserCouleursPolices();
}

TQLControleCollectionAffichage::~TQLControleCollectionAffichage() {
  // The shared timer outlives the strip and must not go on following one of the tabs about to be
  // destroyed with it.
  if (TUTabTimer::Instance().Onglet() && TUTabTimer::Instance().Onglet()->Controle() == this)
    TUTabTimer::Instance().Arreter();
}

// The fonts are copies of the strip's font at this moment: a later setFont does not reach them
// unless this is called again.
void TQLControleCollectionAffichage::InitialiserCouleursPolices() {
  PoliceCourant = font();
  PoliceCourant.setBold(true);
  PoliceInactif = PoliceCourant;
  PoliceSurvol = PoliceCourant;
  setProperty("couleurCourant", QColor(Qt::black));
  setProperty("couleurInactif", QColor(0x80, 0x80, 0x80));
  setProperty("couleurSurvol", QColor(Qt::white));
  setProperty("couleurTexte", QColor(Qt::black));
}

void TQLControleCollectionAffichage::SetHauteurOnglet(int hauteur) {
  hauteurOnglet_ = hauteur;
  setFixedHeight(hauteur + 3);
}

// The tabs are destroyed at once, so no tab obtained earlier may be used afterwards.
void TQLControleCollectionAffichage::ViderOnglets() {
  for (TGraphicTab* o : onglets_) delete o;
  onglets_.clear();
}

// The point where the main strip substitutes its own kind of tab.
TGraphicTab* TQLControleCollectionAffichage::CreerOnglet(TObjetAffichage* objet) {
  return new TGraphicTab(this, objet);
}

void TQLControleCollectionAffichage::SetCollection(TCollectionAffichage* collection) {
  collection_ = collection;
  // Before the tabs are deleted, since the timer may be following one of them.
  TUTabTimer::Instance().Arreter();
  ViderOnglets();
  if (!collection) return;
  const TObjetAffichage* c = collection->Courant();
  bool choisir = isEnabled() && (!c || !c->Visible || !c->Actif);
  TGraphicTab* courant = nullptr;
  // Runs from last to first, so onglets_ holds the tabs in reverse: a collection A, B, C gives C,
  // B, A. Disposer, OrdonnerOnglets and the separators of the main strip all count on this order.
  for (int32_t i = collection->Nombre() - 1; i >= 0; --i) {
    TObjetAffichage* e = collection->Element(i);
    if (!e->Visible) continue;
    TGraphicTab* t = CreerOnglet(e);
    t->show();
    onglets_.push_back(t);
    if (choisir) {
      collection->SetCourant(e);
      choisir = false;
    }
    if (e == collection->Courant()) courant = t;
  }
  // The layout comes first, as OngletActive places buttons by the tab's position. A disabled strip
  // announces no tab.
  Disposer();
  if (courant && isEnabled()) OngletActive(courant, true);
}

// Gives nullptr for a null object and for one with no tab, such as a hidden element; callers have
// to test for it.
TGraphicTab* TQLControleCollectionAffichage::OngletDe(const TObjetAffichage* objet) const {
  for (TGraphicTab* t : onglets_)
    if (t->Objet() == objet) return t;
  return nullptr;
}

void TQLControleCollectionAffichage::Disposer() {
  if (!collection_) return;
  const int n = static_cast<int>(onglets_.size());
  auto total = [&](int mode) {
    // Eight pixels of left margin, the widths, less one overlap between each pair of neighbours.
    // Three tabs of 60 overlapping by 4 need 8 + 180 - 8 = 180; the max keeps an empty strip from
    // adding an overlap.
    int s = 8;
    for (TGraphicTab* t : onglets_) s += t->LargeurLibelle(mode);
    return s - Chevauchement * std::max(0, n - 1);
  };
  // Mode 2, when even the short captions do not fit: the tabs give up the
  // room their marks of displays ask for, so that every caption still reads
  // whole on a small screen (at 1024 pixels the teachers' tab with its
  // displays left "Regr." and "Modè").
  const int mode = total(0) < width() ? 0 : total(1) < width() ? 1 : 2;
  // Compared before modeLibelle_ is overwritten.
  const bool change = mode != modeLibelle_;
  modeLibelle_ = mode;
  // Gives each tab its caption and width for the new mode; the positions below are worked out from
  // these widths.
  for (TGraphicTab* t : onglets_) t->SetLibelle(QString());
  if (!AlignementDroite) {
    int x = 8;
    // Read backwards to place the first element leftmost: widths of 60 and 50 without overlap
    // stand at 8 and 68.
    for (auto it = onglets_.rbegin(); it != onglets_.rend(); ++it) {
      (*it)->move(x, 3);
      x += (*it)->width() - Chevauchement;
    }
  } else {
    int droite = width() - 8;
    // From the right edge the reversed order serves as it is: in a strip of 300, a last tab of 60
    // is placed at 232, and the one before it ends there, plus the overlap.
    for (TGraphicTab* t : onglets_) {
      t->move(droite - t->width(), 3);
      droite = t->x() + Chevauchement;
    }
  }
  OrdonnerOnglets();
  if (change) ApresChangementMode();
}

// Each tab lies over its right neighbour; the current one over all.
void TQLControleCollectionAffichage::OrdonnerOnglets() {
  // The list runs from right to left, so the leftmost tab is raised last and ends up highest,
  // before the current one passes over it.
  for (TGraphicTab* t : onglets_) t->raise();
  if (collection_)
    if (TGraphicTab* c = OngletDe(collection_->Courant())) c->raise();
}

// During a placing the answer is no and the screen is not asked. Without a handler the answer is
// yes.
bool TQLControleCollectionAffichage::PeutActiver(TGraphicTab* onglet) {
  if (PositionnementEnCours()) return false;
  bool activer = true;
  if (OnQueryPageActivate) OnQueryPageActivate(this, onglet->Objet(), activer);
  return activer;
}

void TQLControleCollectionAffichage::OngletActive(TGraphicTab* onglet, bool) {
  if (OnPageActivate) OnPageActivate(this, onglet->Objet());
  // All of them are repainted, since the tab that was current has to lose its colours as well.
  for (TGraphicTab* t : onglets_) t->update();
}

void TQLControleCollectionAffichage::Actualiser(bool sansReconstruction) {
  if (!collection_) return;
  // Brings the tabs in line with the collection, reusing those whose element is still shown;
  // gardes is filled from last to first to keep the order that SetCollection sets up.
  if (!sansReconstruction) {
    std::vector<TGraphicTab*> gardes;
    for (int32_t i = collection_->Nombre() - 1; i >= 0; --i) {
      TObjetAffichage* e = collection_->Element(i);
      TGraphicTab* t = OngletDe(e);
      if (!e->Visible) continue;
      if (!t) {
        t = CreerOnglet(e);
        t->show();
      }
      t->setEnabled(e->Actif && isEnabled());
      gardes.push_back(t);
    }
    // What is left are the tabs of elements now hidden or gone. They are deleted before the list
    // that still names them is replaced.
    for (TGraphicTab* t : onglets_)
      if (std::find(gardes.begin(), gardes.end(), t) == gardes.end()) delete t;
    onglets_ = std::move(gardes);
  }
  if (TGraphicTab* c = OngletDe(collection_->Courant())) {
    c->raise();
    Disposer();
    OngletActive(c, false);
  }
  // The one layout made when no tab is current; otherwise it takes in what the handlers called by
  // OngletActive may have changed.
  Disposer();
}

void TQLControleCollectionAffichage::resizeEvent(QResizeEvent*) { Disposer(); }

void TQLControleCollectionAffichage::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::EnabledChange) return;
  for (TGraphicTab* t : onglets_) t->setEnabled(isEnabled() && t->Objet()->Actif);
  // A disabled strip has no current object; enabling it again does not choose one here.
  if (!isEnabled() && collection_) collection_->SetCourant(nullptr);
  // Fonts depend on whether a tab can be used, so the widths have changed.
  Disposer();
  ApresChangementActivation();
}

void TQLControleCollectionAffichage::ApresChangementActivation() {}

// ---- The main window's strip ------------------------------------------------------------

namespace {

// A tab of the main strip. While current and usable it widens to make room for the display
// buttons, which are siblings laid over it, not its children; otherwise it carries a small square
// for each visible display.
class TGraphicOnglet : public TGraphicTab {
 public:
  using TGraphicTab::TGraphicTab;
  // Valid because these tabs are made in TQLControleOngletsEtAffichages::CreerOnglet, which passes
  // itself as the strip.
  TQLControleOngletsEtAffichages* C() const { return static_cast<TQLControleOngletsEtAffichages*>(controle_); }
  int N() const { return C()->NombreVisibles(this); }
  bool Deploye() const { return EstCourant() && Utilisable(); }
  // The width of the caption part alone, without the room for the buttons.
  int LargeurTexte() const {
    return std::max(40, QFontMetrics(PoliceEtat()).horizontalAdvance(texte_) + C()->MargeTexte + C()->RayonCourbure);
  }

  int LargeurLibelle(int mode) const override {
    const int base = TGraphicTab::LargeurLibelle(mode);
    const int n = N();
    // Ten pixels before the first button, then 28 for each, an 18-pixel button and its gap of 10:
    // three displays add 94. This holds in every mode, as the test on the mode comes after.
    if (Deploye()) return n > 0 ? base + 28 * n + 10 : base;
    if (mode >= 2) return base;
    // Wide enough for the squares: with a radius of 5 and a margin of 6, six displays need 5 + 12
    // + 42 - 2 = 57.
    return std::max(base, C()->RayonCourbure + 2 * C()->MargeTexte + 7 * n - 2);
  }
  bool ContientPoint(const QPoint& p) const override {
    // The part under the buttons does not count as the tab, so resting there does not open its
    // menu.
    if (Deploye()) return QRect(0, 0, LargeurTexte(), height()).contains(p);
    return TGraphicTab::ContientPoint(p);
  }
  bool DansZoneMenu(const QPoint& global) const override {
    // The five pixels between the tab and its menu, as set by PositionMenu; without them, crossing
    // the gap would close the menu.
    return QRect(0, height(), width(), 5).contains(mapFromGlobal(global));
  }
  QPoint PositionMenu() const override { return mapToGlobal(QPoint(0, height() + 5)); }
  // The background does not change on hover: the font and the text colour alone show it.
  QColor CouleurSurvol() const override { return C()->CouleurNonSelectionne; }
  QPoint PositionTexte(const QFontMetrics& fm) const override {
    // Moves the caption up when there are squares or buttons. At a height of 21 its centre is at
    // 10 without displays, 8 with squares and 9 with buttons.
    const int a = N() > 0 ? 1 : 0;
    const int y = Deploye() ? (height() - 7 * a) / 2 + 2 * a : (height() - 7 * a) / 2 + a;
    return {C()->MargeTexte, y - fm.height() / 2};
  }
  QPainterPath Forme() const override {
    const int r = C()->RayonCourbure;
    QPainterPath p;
    p.addRect(0, 0, width() - r, height());
    QPainterPath e;
    e.addEllipse(width() - 2 * r, 0, 2 * r, 2 * r);
    p = p.united(e);
    // Fills the right edge below the rounded corner; when the radius reaches the full height there
    // is nothing left to fill.
    if (r < height()) {
      QPainterPath bas;
      bas.addRect(width() - r, r, r, height() - r);
      p = p.united(bas);
    }
    return p;
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    TGraphicTab::paintEvent(e);
    QPainter p(this);
    const QColor c6 = C()->Couleur(6);
    if (Deploye()) {
      // The buttons are still on their way, so there is no settled place to highlight.
      if (C()->EnTransition()) return;
      if (!objet_->Actif) p.fillRect(0, 0, 2, height(), c6);
      // The button's position is relative to the strip, so the tab's own is taken off. Colour 1 is
      // also that of the lower band, which makes the pressed button look joined to it.
      if (QWidget* b = static_cast<QWidget*>(C()->BoutonEnfonce()))
        p.fillRect(QRect(QPoint(b->x() - x() - 4, b->y() - y() - 2), QPoint(b->x() + b->width() - x() + 4, height())),
                   C()->Couleur(1));
      return;
    }
    const QColor carre = objet_->Actif ? c6 : C()->Couleur(2);
    // As many marks as the tab holds (all of them but in mode 2).
    for (int i = 0; i < N() && C()->MargeTexte + 7 * i + 7 <= width() - C()->RayonCourbure; ++i)
      p.fillRect(C()->MargeTexte + 2 + 7 * i, height() - 7, 5, 5, carre);
    const auto& tous = C()->OngletsGraphiques();
    // The last in the list is the leftmost tab.
    const bool premier = !tous.empty() && tous.back() == this;
    const TObjetAffichage* courant = C()->Collection() ? C()->Collection()->Courant() : nullptr;
    const bool suitCourant = courant && courant->Actif && objet_->Indice() == courant->Indice() + 1;
    // A separator on the left edge, left out for the first tab and for the one just after the
    // current tab.
    if (!premier && !suitCourant) p.fillRect(0, 0, 2, height(), c6);
  }
};

}  // namespace

TQLControleOngletsEtAffichages::TQLControleOngletsEtAffichages(QWidget* parent)
    : TQLControleCollectionAffichage(parent) {
  Chevauchement = 0;
  MargeTexte = 6;
  RayonCourbure = 5;
  SetHauteurOnglet(21);
  InitialiserCouleursPolices();
}

// The flag is shared: left up, it would block clicks in every other strip. placement_ tells
// whether it was this strip that raised it.
TQLControleOngletsEtAffichages::~TQLControleOngletsEtAffichages() {
  ++generation_;
  if (placement_) PositionnementEnCours() = false;
}

TGraphicTab* TQLControleOngletsEtAffichages::CreerOnglet(TObjetAffichage* objet) {
  return new TGraphicOnglet(this, objet);
}

void TQLControleOngletsEtAffichages::InitialiserCouleursPolices() {
  TQLControleCollectionAffichage::InitialiserCouleursPolices();
  setProperty("couleurCourant", QColor(Qt::white));
  // No group is known yet when the constructor calls this; SetOnglets sets the group's shade
  // later.
  setProperty("couleurInactif", groupe_ ? Couleur(2) : QColor(0x80, 0x80, 0x80));
  setProperty("couleurSurvol", QColor(Qt::black));
}

QColor TQLControleOngletsEtAffichages::Couleur(int n) const {
  return groupe_ ? VersQColor(groupe_->GetJeuxCouleurs().Teinte(n)) : QColor(Qt::gray);
}

int TQLControleOngletsEtAffichages::NombreVisibles(const TGraphicTab* onglet) const {
  const TObjetAffichage* o = onglet->Objet();
  return o->Enfants() ? o->Enfants()->NombreVisibles() : 0;
}

void TQLControleOngletsEtAffichages::SetHauteurOnglet(int hauteur) {
  hauteurOnglet_ = hauteur;
  // Three pixels above the tab and fifteen below for the bands drawn by paintEvent: a tab of 21
  // makes a strip of 39.
  setFixedHeight(hauteur + 18);
}

void TQLControleOngletsEtAffichages::SetOnglets(TOnglets* onglets) {
  // The colours come from the work group owning the tabs; with another owner, or with null, the
  // strip draws no bands. They are set before SetCollection, which creates and lays out the tabs.
  groupe_ = onglets ? dynamic_cast<TGroupeDeTravail*>(onglets->Proprietaire()) : nullptr;
  if (groupe_) {
    setProperty("couleurInactif", Couleur(2));
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleur(4));
    setPalette(p);
    setAutoFillBackground(true);
    CouleurNonSelectionne = Couleur(4);
  }
  SetCollection(onglets);
}

// A placing still under way is abandoned with the buttons it was placing;
// the flag must not outlive it, or every later click would be refused.
void TQLControleOngletsEtAffichages::LibererBoutons() {
  // Tells any timer still pending that its buttons are gone.
  ++generation_;
  if (placement_) {
    placement_ = false;
    PositionnementEnCours() = false;
  }
  survole_ = nullptr;
  for (TQLFlatBoutonImage* b : boutons_) delete b;
  boutons_.clear();
}

void TQLControleOngletsEtAffichages::ViderOnglets() {
  LibererBoutons();
  TQLControleCollectionAffichage::ViderOnglets();
}

void TQLControleOngletsEtAffichages::OrdonnerOnglets() {
  TQLControleCollectionAffichage::OrdonnerOnglets();
  // Buttons and tabs are siblings: raising the tabs has just covered the buttons.
  for (TQLFlatBoutonImage* b : boutons_) b->raise();
}

void TQLControleOngletsEtAffichages::OngletActive(TGraphicTab* onglet, bool sansAnimation) {
  TQLControleCollectionAffichage::OngletActive(onglet, sansAnimation);
  // Hides the triangle and the highlight until PlacerSuivant has set the pressed button in place.
  enTransition_ = true;
  for (TQLFlatBoutonImage* b : boutons_) b->hide();
  // Painted at once, so the strip is cleared before the screen's handler does its work.
  repaint();
  if (OnAffichageActivate)
    if (auto* o = dynamic_cast<TOnglet*>(onglet->Objet()))
      if (TAffichage* a = o->Affichages().Courant()) OnAffichageActivate(this, a);
  RecreerBoutons(onglet, sansAnimation || SansAnimation);
}

TQLFlatBoutonImage* TQLControleOngletsEtAffichages::BoutonEnfonce() const {
  for (TQLFlatBoutonImage* b : boutons_)
    if (b->GetEnfonce()) return b;
  return nullptr;
}

TQLFlatBoutonImage* TQLControleOngletsEtAffichages::BoutonDe(const TAffichage* affichage) const {
  if (!affichage) return nullptr;
  for (TQLFlatBoutonImage* b : boutons_)
    if (b->property("indice").toInt() == affichage->Indice()) return b;
  return nullptr;
}

void TQLControleOngletsEtAffichages::RecreerBoutons(TGraphicTab* onglet, bool sansAnimation) {
  // Marks the old button's area for repainting while its position is still known.
  if (QWidget* b = BoutonEnfonce()) update(b->x() - 4, 0, b->width() + 8, height());
  LibererBoutons();
  // A null tab is a way to ask for the buttons to be removed and nothing more.
  if (!onglet) return;
  auto* o = dynamic_cast<TOnglet*>(onglet->Objet());
  if (!o) return;
  for (int32_t i = 0; i < o->Affichages().Nombre(); ++i) {
    TAffichage* a = o->Affichages().Element(i);
    if (!a->Visible) continue;
    auto* b = new TQLFlatBoutonImage(this);
    if (a->ImagePNG()) b->SetImage(a->ImagePNG().get());
    // A picture missing from the resources leaves a button that can still be
    // seen and clicked: its caption's initial on an 18-pixel square.
    if (b->width() < 18 || b->height() < 18) b->SetImage(BandeDeSecours(Q(a->Libelle).left(1)).get());
    // Waits off the left edge until it is placed; the height is already final: with the tab at 3
    // and 21 high, an 18-pixel button stands at 3 + 13 - 9 + 1 = 8.
    b->move(-20, onglet->y() + (onglet->height() + 5) / 2 - b->height() / 2 + 1);
    b->SetTransparent(a->Transparent);
    b->SetTransparentColor(a->TransparentColor);
    // A description shared with a menu entry keeps its mnemonic mark, which a
    // hint would show as it stands; a display without one still says what it
    // shows, by its caption.
    QString bulle = Q(a->Description).remove(u'&');
    if (bulle.trimmed().isEmpty()) bulle = Q(a->Libelle);
    b->setToolTip(bulle);
    b->SetGroupIndex(1);
    b->SetEnfonce(a->EstCourant());
    // The display's index in its collection, not the button's rank: if display 1 is hidden, the
    // second button carries 2. BoutonDe and BoutonCliquer look displays up by it.
    b->setProperty("indice", i);
    b->setObjectName(Q(a->Nom()));
    b->hide();
    b->OnClick = [this, b] { BoutonCliquer(b); };
    b->OnMouseEnter = [this, b] {
      if (b->GetEnfonce()) return;
      survole_ = b;
      // Repaints the bottom ten pixels, where Triangle draws.
      update(b->x(), height() - 10, b->width(), 10);
    };
    b->OnMouseLeave = [this, b] {
      if (!survole_) return;
      update(b->x(), height() - 10, b->width(), 10);
      survole_ = nullptr;
    };
    boutons_.push_back(b);
  }
  PlacerBoutons(onglet, sansAnimation);
}

// The buttons come one after the other, 10 ms apart, on chained single-shot
// timers: the loop keeps running and PositionnementEnCours keeps clicks out.
void TQLControleOngletsEtAffichages::PlacerBoutons(TGraphicTab* onglet, bool sansAnimation) {
  if (!onglet || PositionnementEnCours() || !isEnabled() || !onglet->isEnabled()) return;
  PositionnementEnCours() = true;
  // Records that the shared flag is this strip's to lower.
  placement_ = true;
  // Measured in the current tab's font, then ten pixels of gap: a tab at 8 with a caption part of
  // 60 puts its first button at 78.
  const int x = onglet->x() +
                std::max(40, QFontMetrics(PoliceCourant).horizontalAdvance(onglet->Texte()) + MargeTexte + RayonCourbure) +
                10;
  PlacerSuivant(onglet, 0, x, sansAnimation);
}

void TQLControleOngletsEtAffichages::PlacerSuivant(QPointer<TGraphicTab> onglet, size_t i, int x, bool sansAnimation) {
  // Kept by each timer of the chain, to recognise that the buttons have been rebuilt since.
  const int generation = generation_;
  while (i < boutons_.size()) {
    TQLFlatBoutonImage* b = boutons_[i];
    b->move(x, b->y());
    b->raise();
    b->show();
    // The tab may be deleted between two timers; its guarded pointer is then null and the button
    // is disabled.
    b->setEnabled(onglet && onglet->isEnabled());
    if (b->GetEnfonce()) {
      // The pressed button stands where it belongs, so the highlight and the triangle can be drawn
      // again.
      enTransition_ = false;
      update(b->x() - 4, 0, b->width() + 8, height());
    }
    x += b->width() + 10;
    ++i;
    if (!sansAnimation) {
      b->repaint();
      if (i < boutons_.size()) {
        QPointer<TQLControleOngletsEtAffichages> moi = this;
        QTimer::singleShot(10, this, [moi, onglet, i, x, generation] {
          if (!moi) return;
          // Buttons rebuilt meanwhile: this chain has nothing left to place.
          if (moi->generation_ != generation) return;
          moi->PlacerSuivant(onglet, i, x, false);
        });
        // Leaves the flag up: the timer's next call carries on from button i.
        return;
      }
    }
  }
  update();
  // Also reached when there are no buttons, so the flag comes down in that case too. It must be
  // down before Disposer below, whose change of mode calls PlacerBoutons again.
  placement_ = false;
  PositionnementEnCours() = false;
  // The strip laid out while the current tab could not be used (its window
  // disabled under a modal one) took the captions' mode of a narrow tab:
  // now that its buttons stand, a tab past the edge lays the strip out again.
  const auto& tous = OngletsGraphiques();
  if (ModeLibelle() < 2 &&
      std::any_of(tous.begin(), tous.end(), [this](const TGraphicTab* t) { return t->geometry().right() >= width(); }))
    Disposer();
}

void TQLControleOngletsEtAffichages::BoutonCliquer(TQLFlatBoutonImage* b) {
  if (PositionnementEnCours() || !Onglets() || !Onglets()->Courant()) return;
  TAffichage* a = Onglets()->Courant()->Affichages().Element(b->property("indice").toInt());
  if (!a) return;
  if (a->Activer(false, 1)) {
    if (OnAffichageActivate) OnAffichageActivate(this, a);
  } else if (TQLFlatBoutonImage* ancien = BoutonDe(Onglets()->Courant()->Affichages().Courant())) {
    // The choice was refused: the button of the display that is still current is pressed again.
    ancien->SetEnfonce(true);
  }
  survole_ = nullptr;
  update();
}

void TQLControleOngletsEtAffichages::Actualiser(bool sansReconstruction) {
  TQLControleCollectionAffichage::Actualiser(sansReconstruction);
  // Called even if the mode is unchanged, since the tabs may have moved; while an animated placing
  // is running, PlacerBoutons returns at once.
  ApresChangementMode();
}

void TQLControleOngletsEtAffichages::ApresChangementMode() {
  // Moves the existing buttons to follow their tab, without rebuilding them or animating.
  if (collection_ && collection_->Courant())
    if (TGraphicTab* t = OngletDe(collection_->Courant())) PlacerBoutons(t, true);
}

void TQLControleOngletsEtAffichages::ApresChangementActivation() {
  // Disabling has just cleared the current object, so the tab found is null and the buttons are
  // simply removed.
  RecreerBoutons(collection_ ? OngletDe(collection_->Courant()) : nullptr, true);
}

void TQLControleOngletsEtAffichages::Triangle(QPainter& p, const QWidget* b) const {
  const int ch = height();
  // Points downwards: for an 18-pixel button at 78 in a strip of 39, the corners are (79, 29),
  // (96, 29) and (87, 38).
  const QPointF t[3] = {QPointF(b->x() + 1, ch - 10), QPointF(b->x() + 18, ch - 10),
                        QPointF(b->x() + b->width() / 2, ch - 1)};
  p.setPen(Qt::NoPen);
  p.setBrush(Couleur(6));
  p.drawPolygon(t, 3);
}

void TQLControleOngletsEtAffichages::paintEvent(QPaintEvent*) {
  if (!groupe_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int cw = width(), ch = height();
  // A band whose right end has a curved top corner of radius 10, drawn on
  // its own rectangle: the light band must not cover the dark one's corner.
  auto bande = [&](int haut, int droite) {
    QPainterPath r;
    r.addRect(8, haut, droite - 8, ch - haut);
    QPainterPath e;
    e.addEllipse(droite - 10, haut, 20, 25);
    return r.united(e);
  };
  // The second band starts five pixels lower and covers the first from there down, so colour 6
  // shows as a thin line above colour 1.
  p.fillPath(bande(ch - 15, cw - 18), Couleur(6));
  p.fillPath(bande(ch - 10, cw - 8), Couleur(1));
  if (enTransition_) return;
  if (const QWidget* b = BoutonEnfonce()) {
    // Opens that line under the pressed button, continuing the highlight the tab paints behind it.
    p.fillRect(QRect(QPoint(b->x() - 4, ch - 15), QPoint(b->x() + b->width() + 4, ch - 5)), Couleur(1));
    Triangle(p, b);
  }
  if (survole_) Triangle(p, survole_);
}

}  // namespace vt
