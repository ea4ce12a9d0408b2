#pragma once
// The toolkit's group box, whose frame is a rounded outline that runs through
// the middle of its caption line, interrupted by the caption; and the skinned
// panels, which take the skin's background colour, can pass their enabled
// state on to their children and can be transparent.

#include <QFrame>
#include <QGroupBox>

#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Skinnable.h"
#include "ui/toolkit/skin/TransmetteurActivation.h"

namespace vt {

// The smallest border width an outline allows: its line plus 0.3 of its
// radius (halves rounded to even).
int32_t LargeurBordureMinimale(const TQLCustomArrondi& arrondi);

class TQLCustomGroupBox : public QGroupBox, public IArrondissable, public ITransmetteurActivation {
  Q_OBJECT
 public:
  explicit TQLCustomGroupBox(QWidget* parent = nullptr);
  ~TQLCustomGroupBox() override;

  TQLCustomArrondi& Arrondi() override { return arrondi_; }
  TSurActivation GetSurActivation() const override { return relais_.GetSurActivation(); }
  void SetSurActivation(TSurActivation e) override { relais_.SetSurActivation(std::move(e)); }
  void TransmettreActivation(bool actif) override { relais_.TransmettreActivation(actif); }

  bool GestionActivation = true;
  int32_t BorderWidth() const noexcept { return largeurBordure_; }
  void SetBorderWidth(int32_t valeur);
  // Enables or disables the box; with GestionActivation the relay passes it on.
  void SetEnabled(bool valeur);
  TCouleur CouleurLibelleInactif() const noexcept { return couleurInactif_; }
  QString Caption() const { return title(); }
  void SetCaption(const QString& texte);

 protected:
  VT_EVENEMENTS_QT(paint, resize, change);
  // The client area lies under the caption line and inside the border.
  void AjusterMarges();

 private:
  TQLCustomArrondi arrondi_{this};
  TQLTransmetteurActivation relais_{this};
  QRegion region_;
  int32_t largeurBordure_ = 10;
  TCouleur couleurInactif_;
};

class TQLSkinGroupBox : public TQLCustomGroupBox, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinGroupBox(QWidget* parent = nullptr);
  void AppliquerSkin(TQLbsSkinData* skin);

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

 private:
};

class TQLCustomSkinPanel : public QFrame, public TSkinnableParCompagnon, public ITransmetteurActivation {
  Q_OBJECT
 public:
  explicit TQLCustomSkinPanel(QWidget* parent = nullptr);

  virtual void InitSkinData(TQLbsSkinData* skin);
  TCouleur Color() const noexcept { return couleur_; }
  void SetColor(TCouleur couleur);
  QString Caption;
  bool GestionActivation = false;
  void SetEnabled(bool valeur);
  std::function<void(QObject*)> OnPreResize;
  std::function<void(QObject*)> OnPostResize;
  std::function<void(QObject*, QPainter&)> OnPaint;
  std::function<void(QObject*, TQLbsSkinData*)> OnPostInitSkinData;

  TSurActivation GetSurActivation() const override { return relais_.GetSurActivation(); }
  void SetSurActivation(TSurActivation e) override { relais_.SetSurActivation(std::move(e)); }
  void TransmettreActivation(bool actif) override { relais_.TransmettreActivation(actif); }

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  bool event(QEvent* e) override;
  // The face under the bevel: the colour, or what lies behind.
  virtual void PeindreFond(QPainter& p);

 private:
  TQLTransmetteurActivation relais_{this};
  TCouleur couleur_ = clBtnFace;
};

class TQLSkinPanel : public TQLCustomSkinPanel {
  Q_OBJECT
 public:
  explicit TQLSkinPanel(QWidget* parent = nullptr) : TQLCustomSkinPanel(parent) {}
};

class TQLSkinPanelTransparent : public TQLSkinPanel {
  Q_OBJECT
 public:
  explicit TQLSkinPanelTransparent(QWidget* parent = nullptr) : TQLSkinPanel(parent) {}
  bool Transparent() const noexcept { return transparent_; }
  void SetTransparent(bool valeur);

 protected:
  void PeindreFond(QPainter& p) override;

 private:
  bool transparent_ = true;
};

}  // namespace vt
