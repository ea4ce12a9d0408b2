#pragma once
// Colours as the program stores them: 32-bit values with red in the low byte,
// then green, then blue. A high byte of FF marks a system colour, whose low
// byte indexes the program's own table of system colours. Magenta is the
// toolkit's transparent colour. The colour sets are the seven shades from
// which skins and controls take their colours.

#include <QColor>
#include <array>
#include <cstdint>
#include <string>

#include "foundation/drawing/CouleursSysteme.h"

class QImage;
class QWidget;

namespace vt {

using TCouleur = uint32_t;

inline constexpr TCouleur clNoir = 0x000000;
inline constexpr TCouleur clBlanc = 0xFFFFFF;
inline constexpr TCouleur clRouge = 0x0000FF;
inline constexpr TCouleur clVert = 0x008000;
inline constexpr TCouleur clMagenta = 0xFF00FF;  // the transparent colour
// System colours (high byte FF, index in the low byte).
inline constexpr TCouleur clSysteme = 0xFF000000;
inline constexpr TCouleur clBtnFace = 0xFF00000F;
inline constexpr TCouleur clBtnText = 0xFF000012;
inline constexpr TCouleur clWindow = 0xFF000005;
inline constexpr TCouleur clWindowText = 0xFF000008;
inline constexpr TCouleur clInfoText = 0xFF000017;
inline constexpr TCouleur clInfoBk = 0xFF000018;
inline constexpr TCouleur clGrayText = 0xFF000011;

QColor VersQColor(TCouleur couleur);
TCouleur DeQColor(const QColor& couleur);

// Colour conversions and tests; class operations only.
class TUtilitairesCouleur {
 public:
  TUtilitairesCouleur() = delete;
  // Swaps the low and third bytes and clears the high byte: a stored colour
  // becomes 0x00RRGGBB and back.
  static uint32_t EchangerRougeBleu(uint32_t couleur) noexcept;
  static TCouleur CouleurRVB(int32_t r, int32_t v, int32_t b) noexcept;
  // The colour of a 32-bit image pixel (blue in the low byte).
  static TCouleur CouleurDePixel(uint32_t pixel) noexcept;
  // HSL and HSV: hue in degrees 0..360, saturation, lightness and value in
  // percent, each rounded to a whole number (halves to even).
  static void CouleurVersTSL(TCouleur couleur, double& t, double& s, double& l);
  static TCouleur TSLVersCouleur(double t, double s, double l);
  static void CouleurVersTSV(TCouleur couleur, double& t, double& s, double& v);
  static TCouleur TSVVersCouleur(double t, double s, double v);
  static bool EstGris(uint32_t valeur) noexcept;
  static bool CouleurEstGrise(TCouleur couleur) noexcept { return EstGris(couleur); }
  // Equal component bytes; the high byte is not compared.
  static bool CouleursEgales(TCouleur a, TCouleur b) noexcept;
  // The most frequent colour of an image (the earliest one on ties, pixels
  // walked in memory order); 0 for an empty image.
  static TCouleur CouleurDominante(const QImage& image);
};

// A colour set: seven shades from the lightest (1) to the darkest (7), and a
// name. All zero stands for "no set".
struct TJeuxCouleurs {
  std::array<TCouleur, 7> teintes{};
  std::string nom;
  // Shade n, counted from 1.
  TCouleur Teinte(int32_t n) const { return teintes.at(static_cast<size_t>(n - 1)); }
  bool EstVide() const noexcept;
  friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

inline constexpr int32_t NombreJeuxCouleurs = 21;
// The named set of that index (0..20), its name in the current language; an
// index outside the list raises EListError.
TJeuxCouleurs JeuCouleurs(int32_t index);
// The set every toolkit control uses until it is skinned, and set 3, the
// colours the program's pictures are drawn in.
inline TJeuxCouleurs JeuCouleursDefaut() { return JeuCouleurs(0); }

// The active and inactive colours of a control; changing one repaints it.
class TQLCouleurActive {
 public:
  explicit TQLCouleurActive(QWidget* controle = nullptr);
  TCouleur CouleurActive() const noexcept { return active_; }
  TCouleur CouleurInactive() const noexcept { return inactive_; }
  void SetCouleurActive(TCouleur valeur);
  void SetCouleurInactive(TCouleur valeur);
  TCouleur Couleur(bool actif) const noexcept { return actif ? active_ : inactive_; }
  void SetCouleur(bool actif, TCouleur valeur);
  QWidget* Controle() const noexcept { return controle_; }

 private:
  void Invalider();
  QWidget* controle_;
  TCouleur active_ = clNoir;
  TCouleur inactive_ = 0xB3B3B3;
};

}  // namespace vt
