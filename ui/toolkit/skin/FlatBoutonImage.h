#pragma once
// The toolkit's picture button: drawn from one strip holding its five states
// side by side (normal, disabled, pressed, down, hovered), with an optional
// caption over the picture, radio-like grouping and mouse enter and leave
// events.

#include <QWidget>
#include <functional>
#include <memory>

#include "foundation/drawing/Geometrie.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

enum : int32_t { EtatNormal = 0, EtatDesactive = 1, EtatPresse = 2, EtatEnfonce = 3, EtatSurvole = 4 };
inline constexpr int32_t NombreEtatsBouton = 5;

// The state shown: disabled wins over down, down over pressed, pressed over
// hovered.
int32_t IndexEtatBouton(bool desactive, bool enfonce, bool presse, bool survole) noexcept;
// The button's size for a strip, and the strip's slice of a state; the
// remainder of a width that is not a multiple of five is never shown.
TPoint TailleBoutonPourBande(int32_t largeurBande, int32_t hauteurBande) noexcept;
TRect TrancheEtat(int32_t largeurBouton, int32_t hauteur, int32_t index) noexcept;

class TQLFlatBoutonImage : public QWidget {
  Q_OBJECT
 public:
  explicit TQLFlatBoutonImage(QWidget* parent = nullptr);
  ~TQLFlatBoutonImage() override;

  // The strip; nullptr frees it.
  void SetImage(const TGraphic* image);
  // Loads the PNG picture of that name; false when there is none.
  bool ChargerPNG(const std::string& nom);
  void ReappliquerImage();
  const TBitmap* Bande() const noexcept { return bande_.get(); }

  bool GetEnfonce() const noexcept { return enfonce_; }
  void SetEnfonce(bool valeur);
  bool EstSurvole() const noexcept { return survole_; }
  void SetSurvole(bool valeur);
  bool EstPresse() const noexcept { return presse_; }
  int32_t IndexEtat() const noexcept;

  int32_t GroupIndex() const noexcept { return groupIndex_; }
  void SetGroupIndex(int32_t valeur) { groupIndex_ = valeur; }
  bool AllowAllUp() const noexcept { return allowAllUp_; }
  void SetAllowAllUp(bool valeur);
  TCouleur TransparentColor() const noexcept { return couleurTransparente_; }
  void SetTransparentColor(TCouleur valeur);
  bool Transparent() const noexcept { return transparent_; }
  void SetTransparent(bool valeur);
  const QString& Caption() const noexcept { return caption_; }
  void SetCaption(const QString& valeur);
  const TPolice& Police() const noexcept { return police_; }
  void SetPolice(const TPolice& police) { police_ = police; }
  void SetRectangleTexte(const TRect& rect) { rectangleTexte_ = rect; }
  void LibererCache() { etat_.reset(); }
  // The current state's picture, with its caption (built when missing).
  const TBitmap& ImageEtat();

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> SurMouseDown;

  void Click();

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseRelease, enter, leave, change);

 private:
  void Actualiser();
  void NotifierGroupe();
  void RecevoirGroupe(TQLFlatBoutonImage* emetteur);

  std::unique_ptr<TBitmap> bande_;
  std::unique_ptr<TBitmap> etat_;
  bool desactive_ = false;
  bool presse_ = false;
  bool enfonce_ = false;
  bool survole_ = false;
  int32_t groupIndex_ = 0;
  bool allowAllUp_ = false;
  TCouleur couleurTransparente_ = clMagenta;
  bool sourisTenue_ = false;
  // A left press on the enabled button, not down or free to go up: its
  // release over the button is a click (a down button of a group that
  // allows all up goes up by the mouse).
  bool clicEnCours_ = false;
  QString caption_;
  TRect rectangleTexte_;
  TPolice police_;
  bool transparent_ = true;
};

}  // namespace vt
