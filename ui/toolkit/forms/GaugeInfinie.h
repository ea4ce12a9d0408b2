#pragma once
// The progress indicator of operations of unknown length: a white rounded
// strip in which a group of coloured blocks slides from left to right, again
// and again, one pixel every 10 ms. The blocks move on a timer of the GUI
// thread; long computations let it run by processing events as they report
// their progress, so no thread draws into the window.

#include <QTimer>
#include <QWidget>

#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

class TQLGaugeInfinie : public QWidget, public IArrondissable {
  Q_OBJECT
 public:
  explicit TQLGaugeInfinie(QWidget* parent = nullptr);
  ~TQLGaugeInfinie() override;

  TQLCustomArrondi& Arrondi() override { return arrondi_; }

  // Starts the sliding (a gauge already running goes on).
  void Demarrer();
  bool Anime() const { return minuterie_.isActive(); }
  bool StartAuto() const noexcept { return startAuto_; }
  void SetStartAuto(bool valeur);
  TCouleur Couleur() const noexcept { return couleur_; }
  void SetCouleur(TCouleur valeur);
  TCouleur CouleurFond() const noexcept { return couleurFond_; }
  void SetCouleurFond(TCouleur valeur) { couleurFond_ = valeur; }
  int32_t NbImage() const noexcept { return nbImage_; }
  void SetNbImage(int32_t valeur);
  bool ChangeCouleurPicture() const noexcept { return changeCouleurPicture_; }
  void SetChangeCouleurPicture(bool valeur);
  // The block; the gauge takes its height + 4. An empty block draws rounded
  // rectangles of the gauge's colour.
  const TBitmap& Image() const noexcept { return image_; }
  void SetImage(const QImage& image);
  // The x of the group's left edge in the strip area, and where it starts.
  int32_t Position() const noexcept { return position_; }
  int32_t PositionDepart() const noexcept { return 2 - nbImage_ * (largeurBloc_ + 2); }
  int32_t LargeurBloc() const noexcept { return largeurBloc_; }
  bool ABande() const noexcept { return !bande_.isNull(); }
  // One step of the sliding, as the timer runs it.
  void Pas();

 protected:
  VT_EVENEMENTS_QT(paint, show, resize);

 private:
  void ImageChangee();
  void ReconstruireBande();
  void Recolorer();
  void PeindreAnimation(QPainter& p);

  QTimer minuterie_;
  bool demarree_ = false;
  bool startAuto_ = true;
  TCouleur couleur_ = 0x0000FF;
  TCouleur couleurFond_ = 0xFFFFFF;
  TQLCustomArrondi arrondi_{this};
  QRegion region_;
  TBitmap image_;
  int32_t nbImage_ = 3;
  QImage bande_;
  TCouleur couleurTransparente_ = clMagenta;
  bool changeCouleurPicture_ = false;
  int32_t position_ = 0;
  int32_t hauteurBloc_ = 13;
  int32_t largeurBloc_ = 13;
};

}  // namespace vt
