/*
 * Builds the skinned panel with its frame style switched off.
 */
#include "ui/toolkit/forms/SkinFrame.h"

namespace vt {

TQLSkinFrame::TQLSkinFrame(QWidget* parent) : TQLCustomSkinPanel(parent) { setFrameStyle(QFrame::NoFrame); }

}  // namespace vt
