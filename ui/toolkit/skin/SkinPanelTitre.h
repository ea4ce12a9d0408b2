#pragma once
// The skinned title panels: section titles inside screens (main or secondary
// look) and the title band of skinned forms and dialogs (active or inactive
// look). Both take their colours and caption font from their skin, and pick
// up their form's skin when they first paint.

#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

class TQLSkinPanelTitre : public TQLCustomPanelTitre, public ISkinnable {
  Q_OBJECT
 public:
  explicit TQLSkinPanelTitre(QWidget* parent = nullptr);

  TQLCustomSkinnable& QLSkinInformations() { return skinnable_; }
  EnumTypeTitre TypeTitre() const { return typeTitre_; }
  // Applies the skin again at once when the panel has one.
  void SetTypeTitre(EnumTypeTitre valeur);
  void AppliquerSkin(TQLbsSkinData* skin);

  // ISkinnable, through the companion.
  VT_ISKINNABLE_PAR(skinnable_)

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TQLCustomSkinnable skinnable_{this};
  EnumTypeTitre typeTitre_ = EnumTypeTitre::TT_Principal;
};

class TQLSkinPanelTitreDlg : public TQLCustomPanelTitre, public ISkinnable {
  Q_OBJECT
 public:
  explicit TQLSkinPanelTitreDlg(QWidget* parent = nullptr);

  TQLCustomSkinnable& QLSkinInformations() { return skinnable_; }
  bool Active() const { return active_; }
  // Set by the form's activation; applies the skin again at once.
  void SetActive(bool valeur);
  void AppliquerSkin(TQLbsSkinData* skin);

  VT_ISKINNABLE_PAR(skinnable_)

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TQLCustomSkinnable skinnable_{this};
  bool active_ = true;
};

}  // namespace vt
