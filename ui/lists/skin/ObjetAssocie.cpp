/*
 * Walks the parentWidget() links upwards from the control's parent and stops at the first match;
 * the control itself is not tested, so a list without a parent yields nullptr.
 */
#include "ui/lists/skin/ObjetAssocie.h"

#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/SkinFrame.h"

namespace vt {

QWidget* ObjetAssocie(const QWidget* controle) {
  if (!qobject_cast<const TKvdStringList*>(controle)) return nullptr;
  for (QWidget* w = controle->parentWidget(); w; w = w->parentWidget())
    if (w->isWindow() || qobject_cast<TQLSkinFrame*>(w) || dynamic_cast<IAffichageListe*>(w) ||
        dynamic_cast<IAffichageFiche*>(w))
      return w;
  return nullptr;
}

}  // namespace vt
