#pragma once
// The rounded panel that every rounded panel of the toolkit derives from.

#include <QWidget>

#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

class TQLCustomPanelArrondi : public QWidget, public IArrondissable {
  Q_OBJECT
 public:
  explicit TQLCustomPanelArrondi(QWidget* parent = nullptr);
  ~TQLCustomPanelArrondi() override;

  TQLCustomArrondi& Arrondi() override { return arrondi_; }
  // The panel's colour; with ParentColor the parent shows through.
  TCouleur Color() const noexcept { return couleur_; }
  void SetColor(TCouleur couleur);
  bool ParentColor() const noexcept { return parentColor_; }
  void SetParentColor(bool valeur);
  // The panel's own text, placed by its alignments (centred by default).
  const QString& Caption() const noexcept { return caption_; }
  void SetCaption(const QString& texte);
  Qt::Alignment Alignment() const noexcept { return alignement_; }
  void SetAlignment(Qt::Alignment alignement);

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  // The panel's face, before its outline is framed.
  virtual void PeindrePanel(QPainter& p);

 private:
  TQLCustomArrondi arrondi_;
  QRegion region_;  // framed when the window itself is not rounded
  TCouleur couleur_ = clBtnFace;
  bool parentColor_ = true;
  QString caption_;
  Qt::Alignment alignement_ = Qt::AlignHCenter | Qt::AlignVCenter;
};

// The rounded panel as forms use it: its own colour (the face colour).
class TQLPanelArrondi : public TQLCustomPanelArrondi {
  Q_OBJECT
 public:
  explicit TQLPanelArrondi(QWidget* parent = nullptr);
};

}  // namespace vt
