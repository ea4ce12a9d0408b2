#pragma once
// The frame a screen's list or sheet is built on: a skinned panel without a
// bevel, whose face takes the first tint of the skin it finds on its
// parents (or is given), so that frames composed side by side in the main
// window read as one surface.

#include "ui/toolkit/forms/GroupBox.h"

namespace vt {

class TQLSkinFrame : public TQLCustomSkinPanel {
  Q_OBJECT
 public:
  explicit TQLSkinFrame(QWidget* parent = nullptr);
};

}  // namespace vt
