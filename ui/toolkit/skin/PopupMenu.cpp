/*
 * Draws popup menus entry by entry instead of leaving it to the platform style. A shared proxy
 * style gives QMenu the entry sizes, so the geometry QMenu computes is the one paintEvent then
 * fills through DessinerEntree. Opening goes through PreparerPopup, which lets the owner fill the
 * menu, hands its appearance to sub-menus and records the requested point; the show event then
 * places and masks the window. Popup waits for the menu to close and Ouvrir returns at once, yet
 * both report the close through DoPopupClosed. The skinned variant takes its colours from the skin
 * just before either path.
 */
#include "ui/toolkit/skin/PopupMenu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/SkinPack.h"
#include "ui/toolkit/skin/Skinnable.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {

namespace {

// Name of the dynamic property that MarquerGere sets and EstTitre reads; an entry without it can
// be drawn as a title.
const char* const ProprieteGere = "vt_entreeGeree";

// Sizes the entries as the menu measures them; the menu paints them itself.
class TStyleMenu : public QProxyStyle {
 public:
  // Only entries of a TQLPopupMenu are sized here; anything else keeps the standard size. The text
  // arrives as label, tab, shortcut, and the two parts are measured apart: 60 and 40 pixels with a
  // BarWidth of 10 give 60 + 40 + 10 + 20 = 130.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                         const QWidget* widget) const override {
    const auto* menu = qobject_cast<const TQLPopupMenu*>(widget);
    const auto* entree = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !menu || !entree) return QProxyStyle::sizeFromContents(type, option, taille, widget);
    if (entree->menuItemType == QStyleOptionMenuItem::Separator) return {menu->BarWidth + 20, menu->SeparatorHeight};
    const QFontMetrics fm(menu->PoliceEntrees());
    const QString libelle = entree->text.section(u'\t', 0, 0);
    const QString raccourci = entree->text.section(u'\t', 1);
    return {fm.horizontalAdvance(libelle) + fm.horizontalAdvance(raccourci) + menu->BarWidth + 20,
            menu->MenuItemHeight};
  }
  int pixelMetric(PixelMetric metrique, const QStyleOption* option, const QWidget* widget) const override {
    switch (metrique) {
      // With these at zero the entries touch the margins set in the constructor, which paintEvent
      // relies on when it stretches the first and last entries.
      case PM_MenuPanelWidth:
      case PM_MenuHMargin:
      case PM_MenuVMargin:
        return 0;
      default:
        return QProxyStyle::pixelMetric(metrique, option, widget);
    }
  }
};

QString TexteRaccourci(const QAction* action) { return action->shortcut().toString(QKeySequence::NativeText); }

void DessinerCoche(QPainter& p, int32_t x, int32_t y, bool actif) {
  // The check mark: a 13 x 13 tick.
  p.save();
  p.setPen(QPen(actif ? Qt::black : QColor(0x80, 0x80, 0x80), 2));
  p.setRenderHint(QPainter::Antialiasing);
  p.drawPolyline(QPolygonF({QPointF(x + 2, y + 6), QPointF(x + 5, y + 9), QPointF(x + 11, y + 3)}));
  p.restore();
}

}  // namespace

// ---- Shared drawing ---------------------------------------------------------------------

void TMenuUtilitaires::RemplirRectangle(QPainter& p, const QRect& rect, TCouleur couleur) {
  p.fillRect(rect, VersQColor(couleur));
}

void TMenuUtilitaires::EncadrerRectangle(QPainter& p, const QRect& rect, TCouleur couleur) {
  p.save();
  p.setPen(VersQColor(couleur));
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the size is
  // reduced to keep the frame inside rect.
  p.drawRect(rect.adjusted(0, 0, -1, -1));
  p.restore();
}

void TMenuUtilitaires::DessinerSeparateur(QPainter& p, const QRect& rect, bool gaucheADroite, int32_t largeurBarre,
                                          TCouleur couleur) {
  // The line sits at mid-height and starts 4 pixels past the bar. In a rectangle 100 wide from 0
  // with a bar of 10, it runs from 14 to 97 left to right, and from 2 to 85 in the other
  // direction; drawLine includes its end point, hence droite - 1.
  const int32_t y = rect.top() + rect.height() / 2;
  const int32_t gauche = gaucheADroite ? rect.left() + largeurBarre + 4 : rect.left() + 2;
  const int32_t droite = gaucheADroite ? rect.left() + rect.width() - 2 : rect.left() + rect.width() - largeurBarre - 4;
  p.save();
  p.setPen(VersQColor(couleur));
  p.drawLine(gauche, y, droite - 1, y);
  p.restore();
}

QFont TMenuUtilitaires::PoliceMenuSysteme() { return QApplication::font("QMenu"); }

// Gives an index into actions(), hidden entries included. The answer is 0 both for the first entry
// and when nothing is visible, so a caller has to check visibility itself.
int32_t TMenuUtilitaires::DernierVisible(const QMenu* menu) {
  if (!menu) return 0;
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = actions.size(); i-- > 0;)
    if (actions[i]->isVisible()) return static_cast<int32_t>(i);
  return 0;
}

int32_t TMenuUtilitaires::PremierVisible(const QMenu* menu) {
  if (!menu) return 0;
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = 0; i < actions.size(); ++i)
    if (actions[i]->isVisible()) return static_cast<int32_t>(i);
  return 0;
}

// ---- The menu ---------------------------------------------------------------------------

TQLPopupMenu::TQLPopupMenu(QWidget* parent) : QMenu(parent) {
  // One style for every menu, freed with the application: a widget must never
  // outlive the style it was given.
  static QPointer<QStyle> style;
  // The pointer becomes null when the application object destroys the style, so a menu made under
  // a later application gets a new one.
  if (!style) {
    style = new TStyleMenu;
    style->setParent(QCoreApplication::instance());
  }
  setStyle(style);
  FontMenuTitre = PoliceQt("Arial", 8, fsGras);
  // The first entry is 4 pixels taller and the menu keeps a bottom margin,
  // both painted with the entries next to them.
  setContentsMargins(0, 4, 0, 7);
  setAttribute(Qt::WA_TranslucentBackground, false);
  // A menu shown without waiting tells its close as the waiting one does.
  connect(this, &QMenu::aboutToHide, this, [this] {
    // aboutToHide is also emitted when Popup is used; the flag is false then, and the close is not
    // reported twice.
    if (!ouvertSansAttendre_) return;
    // Cleared before the callback, so a handler that reopens the menu with Ouvrir keeps the flag
    // it has just set.
    ouvertSansAttendre_ = false;
    DoPopupClosed();
  });
}

TQLPopupMenu::~TQLPopupMenu() = default;

// An entry given no handler stays unmarked and is therefore drawn as a title. The action is also
// the context of the connection, so the handler goes away with it.
QAction* TQLPopupMenu::Entree(const QString& libelle, std::function<void()> surClic) {
  QAction* action = addAction(libelle);
  if (surClic) {
    MarquerGere(action);
    connect(action, &QAction::triggered, action, [f = std::move(surClic)] { f(); });
  }
  return action;
}

// The sub-menu is owned by this menu. It gets this menu's colours and sizes at the next opening,
// not here.
TQLPopupMenu* TQLPopupMenu::SousMenu(const QString& libelle) {
  auto* sous = new TQLPopupMenu(this);
  sous->setTitle(libelle);
  addMenu(sous);
  return sous;
}

// Copies the appearance down the whole tree of TQLPopupMenu sub-menus; a plain QMenu is skipped
// along with what is below it. A new appearance field has to be added to this list to reach
// sub-menus. The drawing callbacks and PositionnementLikeBarMenu are not copied, so a sub-menu has
// its own.
void TQLPopupMenu::TransmettreApparence() {
  for (QAction* action : actions()) {
    auto* sous = qobject_cast<TQLPopupMenu*>(action->menu());
    if (!sous) continue;
    sous->MenuItemHeight = MenuItemHeight;
    sous->SeparatorHeight = SeparatorHeight;
    sous->BarWidth = BarWidth;
    sous->BarColor = BarColor;
    sous->Color = Color;
    sous->EndGradientColor = EndGradientColor;
    sous->SeparatorColor = SeparatorColor;
    sous->CheckedColor = CheckedColor;
    sous->SelectedBorderColor = SelectedBorderColor;
    sous->SelectedColor = SelectedColor;
    sous->SelectedFontColor = SelectedFontColor;
    sous->FontColor = FontColor;
    sous->FlatMenu = FlatMenu;
    sous->FontName = FontName;
    sous->FontSize = FontSize;
    sous->UseSystemFont = UseSystemFont;
    sous->RayonCourbure = RayonCourbure;
    sous->Degrade = Degrade;
    sous->FontMenuTitre = FontMenuTitre;
    sous->TransmettreApparence();
  }
}

// For entries connected by other means than Entree, which would otherwise be drawn as titles.
void TQLPopupMenu::MarquerGere(QAction* action) {
  if (action) action->setProperty(ProprieteGere, true);
}

bool TQLPopupMenu::EstTitre(const QAction* action) {
  return action && !action->isSeparator() && !action->menu() && !action->property(ProprieteGere).toBool();
}

// Both the measuring and the drawing take their font from here, so widths match the text drawn.
QFont TQLPopupMenu::PoliceEntrees() const {
  if (UseSystemFont) return TMenuUtilitaires::PoliceMenuSysteme();
  return PoliceQt(FontName.toStdString(), FontSize);
}

// The first entry counts the 4 extra pixels that paintEvent gives it: with a MenuItemHeight of 20
// it measures 24, and the others 20.
QSize TQLPopupMenu::TailleEntree(const QAction* action) const {
  const QFontMetrics fm(PoliceEntrees());
  int32_t hauteur = action->isSeparator() ? SeparatorHeight : MenuItemHeight;
  if (actions().indexOf(const_cast<QAction*>(action)) == 0) hauteur += 4;
  const int32_t largeur = fm.horizontalAdvance(action->text()) + fm.horizontalAdvance(TexteRaccourci(action)) +
                          BarWidth + 20;
  return {largeur, hauteur};
}

// Paints in layers, where each covers the one before: bar, background, highlight, text and
// shortcut, check mark, icon. The clip keeps them inside the entry, and the painter is restored on
// both ways out.
void TQLPopupMenu::DessinerEntree(QPainter& p, const QAction* action, const QRect& rect, bool surligne) const {
  const bool gaucheADroite = layoutDirection() != Qt::RightToLeft;
  const QList<QAction*> liste = actions();
  const bool premier = liste.indexOf(const_cast<QAction*>(action)) == 0;
  const int32_t largeurImage = action->icon().isNull() ? 0 : 16;
  // A bar narrower than the 16-pixel icon is widened to 18 for this entry, so an icon with a
  // BarWidth of 10 does not run into the text.
  const int32_t barre = BarWidth < largeurImage ? largeurImage + 2 : BarWidth;
  const bool titre = EstTitre(action);
  const bool actif = action->isEnabled();
  // Disabled entries, titles and separators are not highlighted, even when they are the active
  // action.
  const bool enSurbrillance = surligne && actif && !titre && !action->isSeparator();

  p.save();
  p.setClipRect(rect);
  // The background, under the highlight as well, so that the first entry's
  // extra pixels match the menu.
  if (barre > 0) {
    const QRect bande = gaucheADroite ? QRect(rect.left(), rect.top(), barre, rect.height())
                                      : QRect(rect.right() - barre + 1, rect.top(), barre, rect.height());
    TMenuUtilitaires::RemplirRectangle(p, bande, BarColor);
  }
  if (Degrade) {
    // The gradient is laid out from the origin: the entry's corner becomes it.
    const TCouleur couleurs[2] = {CouleurRGB(Color), CouleurRGB(EndGradientColor)};
    p.save();
    p.translate(rect.topLeft());
    TQLDessinerObjet::DessinerDegrade(p, {0, 0, rect.width(), rect.height()}, 1, couleurs, true);
    p.restore();
  } else {
    const QRect reste = gaucheADroite ? rect.adjusted(barre, 0, 0, 0) : rect.adjusted(0, 0, -barre, 0);
    TMenuUtilitaires::RemplirRectangle(p, reste, Color);
  }
  QRect contenu = rect;
  // The 4 extra pixels get the background only; the text and highlight keep the height of the
  // other entries.
  if (premier) contenu.setTop(contenu.top() + 4);

  if (action->isSeparator()) {
    TMenuUtilitaires::DessinerSeparateur(p, contenu, gaucheADroite, barre, SeparatorColor);
    p.restore();
    return;
  }
  if (enSurbrillance) {
    TMenuUtilitaires::RemplirRectangle(p, contenu, SelectedColor);
    TMenuUtilitaires::EncadrerRectangle(p, contenu, SelectedBorderColor);
  }

  // The owner's text replaces the label at drawing time only; the entry's width still comes from
  // the action's own text.
  QString texte = OnCustomText ? OnCustomText(const_cast<QAction*>(action)) : action->text();
  QFont police = titre ? FontMenuTitre : PoliceEntrees();
  p.setBrush(Qt::NoBrush);
  if (titre) {
    // Titles are drawn without mnemonic handling, so the "&" would otherwise appear as a
    // character.
    texte.remove(u'&');
    p.setFont(police);
    p.setPen(VersQColor(FontColor));
    p.drawText(contenu, Qt::AlignCenter | Qt::TextSingleLine, texte);
  } else {
    TCouleur couleur = FontColor;
    // Disabled grey comes first, then the highlight colour, and the owner's colour applies only to
    // an enabled entry that is not highlighted.
    if (!actif)
      couleur = clGris;
    else if (enSurbrillance)
      couleur = SelectedFontColor;
    else if (OnCustomFontColorNonSelected)
      couleur = OnCustomFontColorNonSelected(const_cast<QAction*>(action));
    TStylePolice styles = 0;
    // When the owner supplies a style it replaces the automatic bold of the default action. The
    // value is a set of flags, so bold and italic can come together.
    if (OnCustomStyleColorNonSelected)
      styles = OnCustomStyleColorNonSelected(const_cast<QAction*>(action));
    else if (defaultAction() == action)
      styles = fsGras;
    if (styles & fsGras) police.setBold(true);
    if (styles & fsItalique) police.setItalic(true);
    if (styles & fsSouligne) police.setUnderline(true);
    if (styles & fsBarre) police.setStrikeOut(true);
    p.setFont(police);
    p.setPen(VersQColor(couleur));
    const int format = Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (gaucheADroite)
      p.drawText(contenu.adjusted(barre + 4, 0, 0, 0), format | Qt::AlignLeft, texte);
    else
      p.drawText(contenu.adjusted(0, 4, -barre, 0), format | Qt::AlignRight, texte);
    const QString raccourci = TexteRaccourci(action);
    if (!raccourci.isEmpty()) {
      // Measured after setFont, so the bold or italic styles count in the width. With contents 200
      // wide from 0 and a 40-pixel shortcut, it starts at 200 - 40 - 16 = 144 and leaves 16 pixels
      // at the edge.
      const int32_t l = p.fontMetrics().horizontalAdvance(raccourci);
      const int32_t x = gaucheADroite ? contenu.left() + contenu.width() - l - 16 : contenu.left() + 16;
      p.drawText(QRect(x, contenu.top(), l, contenu.height()), format | Qt::AlignLeft, raccourci);
    }
  }

  // The icon is 16 pixels wide, so the offset of 20 from the right leaves the same 4-pixel gap as
  // on the left.
  const int32_t x = gaucheADroite ? contenu.left() + 4 : contenu.left() + contenu.width() - 20;
  const int32_t top = contenu.top();
  if (action->isChecked()) {
    // A checked entry with an icon shows a filled frame around the icon's place; without an icon
    // it shows the tick. The icon is painted afterwards so that the fill does not hide it.
    if (largeurImage > 0) {
      p.setPen(Qt::black);
      p.drawRect(x - 2, top + 1, 18, 18);
      TMenuUtilitaires::RemplirRectangle(p, QRect(x - 1, top + 2, 17, 17), CheckedColor);
    } else {
      DessinerCoche(p, x, top + 3, actif);
    }
  }
  if (largeurImage > 0) action->icon().paint(&p, x, top + 3, 16, 16, Qt::AlignCenter, actif ? QIcon::Normal : QIcon::Disabled);
  p.restore();
}

void TQLPopupMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TMenuUtilitaires::RemplirRectangle(p, rect(), Degrade ? EndGradientColor : Color);
  const QList<QAction*> liste = actions();
  const int32_t dernier = TMenuUtilitaires::DernierVisible(this);
  for (qsizetype i = 0; i < liste.size(); ++i) {
    QAction* action = liste[i];
    if (!action->isVisible()) continue;
    QRect r = actionGeometry(action);
    // The 4 pixels here and the 7 below are the top and bottom margins set in the constructor; the
    // values have to change together, or strips of the menu's background would show.
    if (i == 0) r.setTop(r.top() - 4);
    // The last entry also covers the menu's bottom margin.
    if (i == dernier) r.setBottom(r.bottom() + 7);
    DessinerEntree(p, action, r, action == activeAction());
  }
}

// Showing and resizing both lead to AjusterFenetre, so the mask is cut for the current window
// size.
VT_EVENEMENTS_PUIS(TQLPopupMenu, QMenu, AjusterFenetre(), show, resize)

void TQLPopupMenu::AjusterFenetre() {
  bool applique = false;
  if (FlatMenu) applique = true;
  // The request made by PreparerPopup is used once, so a later resize does not move the menu
  // again.
  if (placementEnAttente_ && PositionnementLikeBarMenu) {
    placementEnAttente_ = false;
    applique = true;
    if (QScreen* ecran = QGuiApplication::screenAt(pointPopup_)) {
      const QRect zone = ecran->geometry();
      if (layoutDirection() != Qt::RightToLeft) {
        // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide from 0, a
        // 200-pixel menu at x = 1800 would end at 2000, so it moves to 1720 and takes the
        // requested y again.
        if (x() + width() > zone.right() + 1) move(zone.right() + 1 - width(), pointPopup_.y());
      } else if (x() < zone.left()) {
        move(zone.left(), pointPopup_.y());
      }
    }
  }
  // A menu that is neither flat nor just placed keeps the mask it has.
  if (!applique) return;
  if (FlatMenu && RayonCourbure > 0) {
    // The corner sizes are full ellipse diameters, hence twice the radius. The top-left corner is
    // then filled back in, so that it stays square while the other three are rounded.
    QRegion region = RegionDeRectangles(
        RectanglesRectangleArrondi({0, 0, width() + 1, height() + 1}, 2 * RayonCourbure, 2 * RayonCourbure));
    region += QRect(0, 0, RayonCourbure, RayonCourbure);
    setMask(region);
  } else if (PositionnementLikeBarMenu) {
    setMask(QRegion(rect()));
  } else {
    clearMask();
  }
}

// The owner's callback comes first, so entries, sub-menus and appearance it sets are included when
// the appearance is handed down.
void TQLPopupMenu::PreparerPopup(const QPoint& point) {
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  TransmettreApparence();
  placementEnAttente_ = true;
  pointPopup_ = point;
}

void TQLPopupMenu::Popup(const QPoint& point) {
  PreparerPopup(point);
  // The destructor reports the close once exec has returned, or if it throws. It uses the menu,
  // which must therefore still exist at that moment.
  struct Fermeture {
    TQLPopupMenu* menu;
    ~Fermeture() { menu->DoPopupClosed(); }
  } fermeture{this};
  exec(point);
}

void TQLPopupMenu::Ouvrir(const QPoint& point) {
  PreparerPopup(point);
  // Set before popup, so that the close is reported by the aboutToHide handler even if it comes
  // quickly.
  ouvertSansAttendre_ = true;
  popup(point);
}

void TQLPopupMenu::DoPopupClosed() {
  if (OnPopupClosed) OnPopupClosed(this);
}

// ---- The skinned menu -------------------------------------------------------------------

void TQLSkinPopupMenu::PrendreCouleursSkin() {
  // PopupComponent is asked first, then the parent. Without a control, a skin or a filled colour
  // set, the present colours stay as they are.
  QWidget* controle = PopupComponent ? PopupComponent : parentWidget();
  TQLbsSkinData* skin = nullptr;
  if (!controle || !TOutilSkinnable::ChercherSkinData(controle, skin) || !skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  if (jeu.EstVide()) return;
  if (Degrade) {
    double t, s, l;
    TUtilitairesCouleur::CouleurVersTSL(jeu.Teinte(1), t, s, l);
    // The start colour lowers the second component by 0.3 and the third by 0.07, while the end
    // colour raises them by the same amounts, which widens the contrast between the two shades.
    Color = TUtilitairesCouleur::TSLVersCouleur(t, s - 0.3, l - 0.07);
    BarColor = Color;
    TUtilitairesCouleur::CouleurVersTSL(jeu.Teinte(4), t, s, l);
    EndGradientColor = TUtilitairesCouleur::TSLVersCouleur(t, s + 0.3, l + 0.07);
  } else {
    Color = jeu.Teinte(4);
    BarColor = jeu.Teinte(4);
  }
  // Replaces a width set by the owner when a skin is found. OnInitBeforePopup runs later and can
  // still change it.
  BarWidth = 10;
  SelectedColor = jeu.Teinte(6);
  SelectedBorderColor = jeu.Teinte(4);
  SeparatorColor = jeu.Teinte(6);
}

void TQLSkinPopupMenu::Popup(const QPoint& point) {
  // Done before the base call, whose preparation passes these colours on to the sub-menus.
  PrendreCouleursSkin();
  TQLPopupMenu::Popup(point);
}

void TQLSkinPopupMenu::Ouvrir(const QPoint& point) {
  PrendreCouleursSkin();
  TQLPopupMenu::Ouvrir(point);
}

}  // namespace vt
