#pragma once
// The skinned containers and indicators: scroll box, scroll bar, progress
// gauge whose bar colour can be chosen, a gauge between two labels, panels and
// a list view, and where an in-place editor goes over a control.

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <QTreeView>
#include <memory>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/SkinPack.h"

namespace vt {

// Bounds and value as the gauge takes them: a maximum below the minimum is
// raised to it, the value brought within.
struct TBornesJauge {
  int32_t min = 0;
  int32_t max = 100;
  int32_t valeur = 0;
};
TBornesJauge BornesEtValeur(int32_t min, int32_t max, int32_t valeur);

// Where the in-place editor of a control goes: its client rectangle, moved in
// by style (0: left and top by 2; 1: left by 2, right and top by 1).
void RectangleSaisieDansControle(const QWidget* controle, int32_t style, QRect& rect);

class TQLbsSkinScrollBox : public QScrollArea, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinScrollBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A bar's range as the skinned bar takes it (minimum, maximum, page, position,
// the position kept within minimum .. maximum - page + 1) and as Qt's slider
// holds it: its maximum is the last position the thumb can reach.
struct TPlageBarre {
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t page = 0;
  int32_t position = 0;
};
TPlageBarre PlageBarreQt(int32_t minimum, int32_t maximum, int32_t page, int32_t position);

class TQLbsSkinScrollBar : public QScrollBar, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
  // Sets the four in one go, without notifying the change.
  void AffecterPlage(int32_t minimum, int32_t maximum, int32_t page, int32_t position);

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  void ChargerSkin() override;
};

// The name of the skin's progress picture: its bar is drawn in its most
// frequent colour, which the gauge recolours to its own.
inline constexpr const char* NomImageProgression = "Gauge";

class TQLbsSkinGauge : public QProgressBar, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinGauge(QWidget* parent = nullptr);

  TCouleur QLCouleur() const noexcept { return qlCouleur_; }
  void SetQLCouleur(TCouleur valeur);
  void AffecterBornesEtValeur(int32_t min, int32_t max, int32_t valeur);
  // The gauge's own copy of the skin's progress picture (null before a skin).
  const QImage* ImageProgression() const { return image_ ? image_.get() : nullptr; }
  TCouleur CouleurBarre() const noexcept { return couleurBarre_; }
  QString ProgressText;

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  void ChargerSkin() override;

 private:
  TCouleur qlCouleur_ = 0x33FF33;
  TCouleur couleurBarre_ = 0x33FF33;
  std::unique_ptr<QImage> image_;
};

class TQLbsSkinPanel : public QFrame, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinPanel(QWidget* parent = nullptr);
  QString Caption;

 protected:
  VT_EVENEMENTS_QT(paint, resize);
};

class TQLbsSkinPanelEdit : public TQLbsSkinPanel {
  Q_OBJECT
 public:
  explicit TQLbsSkinPanelEdit(QWidget* parent = nullptr);
};

class TQLbsSkinListView : public QTreeView, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinListView(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TQLbsSkinGaugeLabels;

// One of the two labels of a gauge or of a skinned list: its caption may
// follow a count and its width the caption. Every change of size or
// visibility lays the holder out again.
class TInfosLibelle {
 public:
  TInfosLibelle(TQLbsSkinGaugeLabels* proprietaire, QLabel* libelle);
  TInfosLibelle(std::function<void()> disposer, QLabel* libelle)
      : disposer_(std::move(disposer)), libelle_(libelle) {}
  QString Caption() const { return libelle_->text(); }
  void SetCaption(const QString& texte);
  int32_t Width() const { return libelle_->width(); }
  void SetWidth(int32_t valeur);
  bool Visible() const { return !libelle_->isHidden(); }
  void SetVisible(bool valeur);
  bool Autosize() const { return autosize_; }
  void SetAutosize(bool valeur);
  bool Automatique = true;
  // A label of fixed width that grows to a caption it would cut (never
  // narrower than its width): a list's counts stay readable whole.
  bool Elargissable = false;
  QLabel* Libelle() const { return libelle_; }

 private:
  std::function<void()> disposer_;
  QLabel* libelle_;
  bool autosize_ = false;
};

class TQLbsSkinGaugeLabels : public QWidget, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLbsSkinGaugeLabels(QWidget* parent = nullptr);
  ~TQLbsSkinGaugeLabels() override;

  TQLbsSkinGauge* Gauge() const { return gauge_; }
  TInfosLibelle& LibelleMin() { return *libelleMin_; }
  TInfosLibelle& LibelleMax() { return *libelleMax_; }
  int32_t MinValue() const { return gauge_ ? gauge_->minimum() : -1; }
  void SetMinValue(int32_t valeur);
  int32_t MaxValue() const { return gauge_ ? gauge_->maximum() : -1; }
  void SetMaxValue(int32_t valeur);
  int32_t Value() const { return gauge_ ? gauge_->value() : -1; }
  void SetValue(int32_t valeur);
  bool ProgressTextAutomatique = true;
  // Frees the gauge (the labels then report -1).
  void RetirerGauge();
  void Disposer();

  TCouleur Color() const noexcept { return couleur_; }

 protected:
  VT_EVENEMENTS_QT(paint, resize);

 private:
  QPointer<TQLbsSkinGauge> gauge_;
  std::unique_ptr<TInfosLibelle> libelleMin_;
  std::unique_ptr<TInfosLibelle> libelleMax_;
  TCouleur couleur_ = clBtnFace;
};

}  // namespace vt
