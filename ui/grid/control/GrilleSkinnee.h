#pragma once
// The grid control in the program's skins: it takes the skin of its window
// like every skinned control, and unless its line colours are forced, draws
// its cell lines and its frame lines in the skin's colours.

#include "ui/grid/control/Grille.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TQLCustomGrille : public TCustomGrille, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLCustomGrille(QWidget* parent = nullptr);

  // When set, the grid keeps the line colours it was given whatever the skin.
  bool ForceLinesColor() const { return forceLinesColor_; }
  void SetForceLinesColor(bool v);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void AppliquerCouleursSkin();
  bool forceLinesColor_ = false;
  // The grid's own colours while the skin's are shown.
  bool couleursDuSkin_ = false;
  QColor lignesPropres_, cadrePropre_;
};

}  // namespace vt
