#pragma once
// The skinned title panels: section titles inside screens (main or secondary
// look) and the title band of skinned forms and dialogs (active or inactive
// look). Both take their colours and caption font from their skin, and pick
// up their form's skin when they first paint.

#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

// What both kinds share: square corners of their own, the skin kept in a
// companion and applied again whenever it changes, and the skin of the form
// taken before the first painting. Each kind says how it looks in a skin.
class TQLCustomSkinPanelTitre : public TQLCustomPanelTitre, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  virtual void AppliquerSkin(TQLbsSkinData* skin) = 0;

 protected:
  explicit TQLCustomSkinPanelTitre(QWidget* parent);
  // After a change of look: applies the skin again at once when the panel
  // has one.
  void ReappliquerSkin();
  void paintEvent(QPaintEvent* e) override;
};

class TQLSkinPanelTitre : public TQLCustomSkinPanelTitre {
  Q_OBJECT
 public:
  explicit TQLSkinPanelTitre(QWidget* parent = nullptr) : TQLCustomSkinPanelTitre(parent) {}

  EnumTypeTitre TypeTitre() const { return typeTitre_; }
  // Applies the skin again at once when the panel has one.
  void SetTypeTitre(EnumTypeTitre valeur);
  void AppliquerSkin(TQLbsSkinData* skin) override;

 private:
  EnumTypeTitre typeTitre_ = EnumTypeTitre::TT_Principal;
};

class TQLSkinPanelTitreDlg : public TQLCustomSkinPanelTitre {
  Q_OBJECT
 public:
  explicit TQLSkinPanelTitreDlg(QWidget* parent = nullptr);

  bool Active() const { return active_; }
  // Set by the form's activation; applies the skin again at once.
  void SetActive(bool valeur);
  void AppliquerSkin(TQLbsSkinData* skin) override;

 private:
  bool active_ = true;
};

}  // namespace vt
