#pragma once
// The title of a block inside a screen: a round bullet in the skin's dark
// shade, the caption in the skin's group font, bold, and a thin rule in the
// skin's light shade from the caption to the right edge. It asks for the
// width and height its caption needs at its font, so that a layout never cuts
// it, and takes its form's skin when it first paints.

#include <QString>
#include <QWidget>

#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TQLSkinPuceTitre : public QWidget, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinPuceTitre(QWidget* parent = nullptr, const QString& caption = {});

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& texte);
  // The bullet's and the rule's colours: the skin's shades 6 and 4 once a
  // skin is applied.
  QColor CouleurPuce() const { return puce_; }
  QColor CouleurTrait() const { return trait_; }
  void AppliquerSkin(TQLbsSkinData* skin);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // Where the caption's text starts: right of the bullet.
  int32_t GaucheTexte() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

 private:
  int32_t Diametre() const;
  QString caption_;
  QColor puce_{0, 0, 128};
  QColor trait_{128, 128, 128};
};

}  // namespace vt
