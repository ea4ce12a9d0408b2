#pragma once
// The toolkit's context menu: it measures and draws its items itself, with a
// coloured bar at the left, a gradient or plain background, a framed
// highlight, title items, check marks, pictures and shortcuts, in a flat
// window with one square and three rounded corners. The skinned menu takes
// its colours from the skin of the control it pops up on.
//
// A title item is an entry that does nothing: no handler, not a separator, no
// sub-menu. Entries get their handler through Entree (or MarquerGere for an
// action whose signal is connected by hand).

#include <QMenu>
#include <functional>

#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

using TNotifyMenu = std::function<void(QObject* sender)>;

// The drawing operations the context menu shares with the main menu.
class TMenuUtilitaires {
 public:
  TMenuUtilitaires() = delete;
  static void RemplirRectangle(QPainter& p, const QRect& rect, TCouleur couleur);
  static void EncadrerRectangle(QPainter& p, const QRect& rect, TCouleur couleur);
  static void DessinerSeparateur(QPainter& p, const QRect& rect, bool gaucheADroite, int32_t largeurBarre,
                                 TCouleur couleur);
  // The system's menu font, in the menu text colour.
  static QFont PoliceMenuSysteme();
  // The index of the last (first) visible entry of a menu; 0 when none.
  static int32_t DernierVisible(const QMenu* menu);
  static int32_t PremierVisible(const QMenu* menu);
};

class TQLPopupMenu : public QMenu {
  Q_OBJECT
 public:
  explicit TQLPopupMenu(QWidget* parent = nullptr);
  ~TQLPopupMenu() override;

  // An entry with its handler.
  QAction* Entree(const QString& libelle, std::function<void()> surClic = {});
  QAction* Separateur() { return addSeparator(); }
  // A sub-menu drawn as this menu is, with its colours and fonts at each popup.
  TQLPopupMenu* SousMenu(const QString& libelle);
  static void MarquerGere(QAction* action);
  static bool EstTitre(const QAction* action);

  int32_t MenuItemHeight = 21;
  int32_t SeparatorHeight = 21;
  int32_t BarWidth = 20;
  TCouleur BarColor = clBtnFace;
  TCouleur Color = clVert;
  TCouleur EndGradientColor = clNoir;
  TCouleur SeparatorColor = 0xFF0000;
  TCouleur CheckedColor = clNoir;
  TCouleur SelectedBorderColor = clMagenta;
  TCouleur SelectedColor = clRouge;
  TCouleur SelectedFontColor = clBlanc;
  TCouleur FontColor = clNoir;
  TCouleur BorderColor = 0x00FFFF;  // kept only
  bool FlatMenu = true;
  QString FontName = QStringLiteral("Arial");
  int32_t FontSize = 9;
  bool UseSystemFont = true;
  int32_t RayonCourbure = 8;
  bool Degrade = true;
  bool PositionnementLikeBarMenu = false;
  QFont FontMenuTitre;
  std::function<void(QObject*)> OnPopupClosed;
  std::function<void(QObject*)> OnInitBeforePopup;
  std::function<QString(QAction*)> OnCustomText;
  std::function<TCouleur(QAction*)> OnCustomFontColorNonSelected;
  std::function<TStylePolice(QAction*)> OnCustomStyleColorNonSelected;

  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}
  // Only "no animation" is accepted.
  enum TMenuAnimation : uint8_t { maNone = 0, maLeftToRight = 1, maRightToLeft = 2, maTopToBottom = 4 };
  uint8_t MenuAnimation() const { return menuAnimation_; }
  void SetMenuAnimation(uint8_t valeur) {
    if (valeur == maNone) menuAnimation_ = valeur;
  }

  // The size of an entry: separator or item height (4 more for the first),
  // caption and shortcut widths plus the bar and 20.
  QSize TailleEntree(const QAction* action) const;
  // Draws an entry into its rectangle (that of the first entry included its
  // 4 extra pixels).
  void DessinerEntree(QPainter& p, const QAction* action, const QRect& rect, bool surligne) const;
  // The font the entries are written in.
  QFont PoliceEntrees() const;
  // Shows the menu at a screen point and returns once it is closed.
  virtual void Popup(const QPoint& point);
  // The same, returning at once: for a menu opened from a mouse handler that
  // must finish first. The close is signalled when the menu hides.
  virtual void Ouvrir(const QPoint& point);

 protected:
  virtual void DoPopupClosed();
  // What every popup does before it shows: the before-popup handler, the
  // sub-menus' look, the placement awaited.
  void PreparerPopup(const QPoint& point);
  VT_EVENEMENTS_QT(paint, show, resize);
  void AjusterFenetre();
  // Gives the sub-menus this menu's look.
  void TransmettreApparence();

 private:
  bool placementEnAttente_ = false;
  bool ouvertSansAttendre_ = false;
  QPoint pointPopup_;
  uint8_t menuAnimation_ = maNone;
};

// The same menu in the colours of the skin of the control it pops up on.
class TQLSkinPopupMenu : public TQLPopupMenu {
  Q_OBJECT
 public:
  explicit TQLSkinPopupMenu(QWidget* parent = nullptr) : TQLPopupMenu(parent) {}
  // The control concerned; the menu's parent when none is given.
  QWidget* PopupComponent = nullptr;
  void PrendreCouleursSkin();
  void Popup(const QPoint& point) override;
  void Ouvrir(const QPoint& point) override;
};

}  // namespace vt
