#pragma once
// How skins travel. A skin is given to a form; setting it on a control hands
// it down to every descendant that has none of its own; a control that still
// has none when it first paints takes the skin of its nearest skinned
// ancestor. A control that carries a skin keeps it when an ancestor's skin is
// set, so a sub-tree can wear another skin than its form; only a removal
// (none) reaches every descendant.
//
// A control takes part by implementing ISkinnable, which it delegates to a
// companion object it owns: TQLCustomSkinnable for the toolkit's own
// controls, TQLBSCustomSkinnable for the controls over the skin pack, whose
// skin data the control itself holds (TbsSkinControle). Skin data belong to
// the application; controls and companions only point to them.

#include <QWidget>
#include <functional>

#include "ui/toolkit/skin/SkinData.h"

namespace vt {

using TSurChangementSkin = std::function<void(TQLbsSkinData* skin)>;

class ISkinnable {
 public:
  virtual ~ISkinnable() = default;
  virtual TQLbsSkinData* GetQLSkinData() const = 0;
  virtual void SetQLSkinData(TQLbsSkinData* valeur) = 0;
  // True in design mode, or when the control has skin data.
  virtual bool EstSkinne() const = 0;
  virtual TSurChangementSkin GetSurChangementSkin() const = 0;
  // Called after a skin is applied.
  virtual void SetSurChangementSkin(TSurChangementSkin gestionnaire) = 0;
  virtual bool GetUseSkinFont() const = 0;
  virtual void SetUseSkinFont(bool valeur) = 0;
  // Drops the skin: handed down as none when appliquer, else only forgotten.
  virtual void RetirerSkinData(bool appliquer) = 0;
};

// A control that keeps its skin in a companion (TQLCustomSkinnable, below)
// answers ISkinnable through it: VT_ISKINNABLE_PAR(membre) in its public part.
#define VT_ISKINNABLE_PAR(membre)                                                                            \
  TQLbsSkinData* GetQLSkinData() const override { return membre.GetQLSkinData(); }                           \
  void SetQLSkinData(TQLbsSkinData* valeur) override { membre.SetQLSkinData(valeur); }                       \
  bool EstSkinne() const override { return membre.EstSkinne(); }                                             \
  TSurChangementSkin GetSurChangementSkin() const override { return membre.GetSurChangementSkin(); }         \
  void SetSurChangementSkin(TSurChangementSkin g) override { membre.SetSurChangementSkin(std::move(g)); }     \
  bool GetUseSkinFont() const override { return membre.GetUseSkinFont(); }                                   \
  void SetUseSkinFont(bool valeur) override { membre.SetUseSkinFont(valeur); }                               \
  void RetirerSkinData(bool appliquer) override { membre.RetirerSkinData(appliquer); }

// Finding and spreading skins along the window tree.
class TOutilSkinnable {
 public:
  // The skin of the nearest skinned ancestor of the control (not the
  // control's own); false, and none, when there is none.
  static bool ChercherSkinDataParent(QObject* controle, TQLbsSkinData*& skin);
  // The object's own skin when it is skinned, else its nearest ancestor's.
  static bool ChercherSkinData(QObject* objet, TQLbsSkinData*& skin);
  // Gives the skin to each child that implements ISkinnable and has none
  // (every such child when the skin is none), which spreads it below itself;
  // walks on through the children that do not implement it.
  static void AppliquerSkinData(QObject* controle, TQLbsSkinData* skin);
};

// What both companions below keep alike: the handler called after a skin is
// applied, the use of the skin's font, the design mode, the control they
// serve, and the looking up of the parent's skin through their own
// SetQLSkinData and EstSkinne.
class TCompagnonSkin : public ISkinnable {
 public:
  explicit TCompagnonSkin(QWidget* controle) : controle_(controle) {}

  TSurChangementSkin GetSurChangementSkin() const override { return surChangement_; }
  void SetSurChangementSkin(TSurChangementSkin gestionnaire) override { surChangement_ = std::move(gestionnaire); }
  bool GetUseSkinFont() const override { return useSkinFont_; }
  void SetUseSkinFont(bool valeur) override { useSkinFont_ = valeur; }

  // Takes the nearest skinned ancestor's skin; false when there is none.
  bool ReprendreSkinParent();
  // Takes it only while the control has no skin: what a control does before
  // it first paints.
  void VerifierSkin();
  // A control being designed counts as skinned and never looks up.
  void SetModeConception(bool valeur) { conception_ = valeur; }
  QWidget* Controle() const { return controle_; }

 protected:
  TSurChangementSkin surChangement_;
  bool useSkinFont_ = true;
  bool conception_ = false;
  QWidget* controle_;
};

// The companion of the toolkit's own controls: it holds the skin data.
class TQLCustomSkinnable : public TCompagnonSkin {
 public:
  using TCompagnonSkin::TCompagnonSkin;

  TQLbsSkinData* GetQLSkinData() const override { return skin_; }
  void SetQLSkinData(TQLbsSkinData* valeur) override;
  bool EstSkinne() const override { return conception_ || skin_ != nullptr; }
  void RetirerSkinData(bool appliquer) override;

 private:
  TQLbsSkinData* skin_ = nullptr;
};

// A control that keeps its skin in a toolkit companion and answers ISkinnable
// through it: `class TQLSkinCheckBox : public TQLCustomCheckBox, public
// TSkinnableParCompagnon`, and `TSkinnableParCompagnon(this)` in its
// constructor. The control reaches the companion as skinnable_.
class TSkinnableParCompagnon : public ISkinnable {
 public:
  explicit TSkinnableParCompagnon(QWidget* controle) : skinnable_(controle) {}
  TQLCustomSkinnable& QLSkinInformations() { return skinnable_; }
  VT_ISKINNABLE_PAR(skinnable_)

 protected:
  TQLCustomSkinnable skinnable_;
};

// What a control over the skin pack offers: the skin data it holds, and the
// part of the skin it draws with (-1: drawn unskinned).
class TbsSkinControle {
 public:
  virtual ~TbsSkinControle() = default;
  virtual TbsSkinData* SkinData() const = 0;
  virtual void SetSkinData(TbsSkinData* skin) = 0;
  virtual void SetIndexPartieSkin(int32_t index) = 0;
};

// The companion of the controls over the skin pack: the skin lives in the
// control; the companion reads and writes it there.
class TQLBSCustomSkinnable : public TCompagnonSkin {
 public:
  using TCompagnonSkin::TCompagnonSkin;

  // Reads (ecrire false) or writes the control's skin data; a control that is
  // not over the skin pack is left alone and reads as none. Skin data of
  // another class than the program's raise EInvalidCast.
  static void AccederSkinData(bool ecrire, QWidget* controle, bool appliquerAuxEnfants, TQLbsSkinData*& skin);

  TQLbsSkinData* GetQLSkinData() const override;
  void SetQLSkinData(TQLbsSkinData* valeur) override;
  bool EstSkinne() const override;
  void RetirerSkinData(bool appliquer) override;
};

}  // namespace vt
