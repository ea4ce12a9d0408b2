#pragma once
// The older control layer's panel: an outer and an inner bevel with their own
// light and shadow colours, a border in the panel colour, a colour used when
// disabled, notifications around a resize and a caption on one centred line.
// Enabling or disabling it does the same to each of its children, so that
// children disabled on their own come back with it. TKvdCustomPanel is the
// base that panels of other screens derive from; TKvdPanel is the panel
// placed on forms, whose children stay inside its border and bevels.

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/toolkit/skin/DeclarationsControles.h"

class QPainter;

namespace vt {

// A frame of the given width: light top and left, shadow bottom and right
// (or the reverse). Shrinks the rectangle by the width. The speed button's
// frame is drawn the same way.
void Cadre3D(QPainter& p, QRect& r, const QColor& hautGauche, const QColor& basDroite, int largeur);

enum class TBiseau : uint8_t { Aucun, Abaisse, Releve, Espace };

class TKvdCustomPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TKvdCustomPanel(QWidget* parent = nullptr);
  ~TKvdCustomPanel() override = default;

  TBiseau BevelOuter() const { return biseauExterieur_; }
  void SetBevelOuter(TBiseau b);
  TBiseau BevelInner() const { return biseauInterieur_; }
  void SetBevelInner(TBiseau b);
  int BevelWidth() const { return largeurBiseau_; }
  void SetBevelWidth(int largeur);
  int BorderWidth() const { return largeurBord_; }
  void SetBorderWidth(int largeur);
  // A single border draws a one-pixel frame around everything.
  bool BorderSingle() const { return bordSimple_; }
  void SetBorderSingle(bool simple);
  void SetBevelOuterColors(const QColor& clair, const QColor& ombre);
  void SetBevelInnerColors(const QColor& clair, const QColor& ombre);
  QColor Color() const { return couleur_; }
  void SetColor(const QColor& c);
  // An invalid colour means none: a disabled panel then keeps its colour.
  QColor DisabledColor() const { return couleurInactive_; }
  void SetDisabledColor(const QColor& c);
  Qt::Alignment Alignment() const { return alignement_; }
  void SetAlignment(Qt::Alignment a);
  QString Caption() const { return legende_; }
  void SetCaption(const QString& legende);
  // Draws every "&" of the caption as such instead of as an accelerator mark.
  void SetDoublerEtCommercial(bool doubler);
  bool Locked() const { return verrouille_; }
  void SetLocked(bool v) { verrouille_ = v; }

  // Width of all the frames: border, each bevel that is not none, and the
  // single border.
  int TailleBordure() const;

  std::function<void(TKvdCustomPanel*)> OnPreResize;
  std::function<void(TKvdCustomPanel*)> OnPostResize;

  static void InvaliderEnfants(QWidget* controle);

 protected:
  // How far in from each edge the children are laid out: none here.
  virtual int MargeEnfants() const { return 0; }
  void Realigner();
  VT_EVENEMENTS_QT(paint, resize, change);

 private:
  TBiseau biseauExterieur_ = TBiseau::Releve;
  TBiseau biseauInterieur_ = TBiseau::Aucun;
  int largeurBiseau_ = 1;
  int largeurBord_ = 0;
  bool bordSimple_ = false;
  QColor clairExterieur_, ombreExterieur_, clairInterieur_, ombreInterieur_;
  QColor couleur_, couleurInactive_;
  Qt::Alignment alignement_ = Qt::AlignHCenter;
  QString legende_;
  bool doubler_ = false;
  bool verrouille_ = false;
};

class TKvdPanel : public TKvdCustomPanel {
  Q_OBJECT
 public:
  explicit TKvdPanel(QWidget* parent = nullptr);

 protected:
  int MargeEnfants() const override { return TailleBordure(); }
};

}  // namespace vt
