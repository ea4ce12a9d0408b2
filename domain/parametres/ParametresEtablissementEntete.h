#pragma once
// The establishment header that printouts and letters put at the top of a
// page ("ETAB"): a logo picture, up to five lines of text with their fonts,
// sizes, styles and colours, their alignment, and the layout of logo and
// text. The logo is kept as the bytes of a BMP picture; the header is laid
// out here and painted through the canvas the printing layer gives.
//
// Stored after the set's name: the logo's size n and its n bytes (none when
// n is 0: the logo read is the one held), the logo flag, the vertical and
// horizontal sizes, the text, proportions, right and frame flags, the
// alignment (4 bytes), then for each line its text, its authorisation, a
// font name (lines 1 and 2 only; lines 3 to 5 store an empty name, read and
// dropped), its size, style and colour.

#include <cstdint>
#include <string>

#include "database/bases/ParametresBase.h"
#include "database/services/TypesNoyau.h"
#include "foundation/drawing/Geometrie.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupParametresEtab_RS_LogoIllisible, "Le logo de l'en-tête de l'établissement n'est pas une image BMP lisible")
VT_TEXTE(SupParametresEtab_RS_IndiceLigne_D, "Ligne d'en-tête %d inexistante")

inline constexpr const char* NomParametresEtablissementEntete = "ETAB";
inline constexpr uint32_t NombreLignesEntete = 5;
inline constexpr uint32_t NombrePolicesEntete = 2;

// A font of the header: name, size in points (or pixels, already scaled)
// and style bits as the canvas reads them (bit 0 bold, bit 1 italic, bit 2
// underline).
struct TypePoliceEntete {
  std::string nom;
  int32_t taille = 0;
  uint16_t style = 0;
  int32_t couleur = 0;
  bool operator==(const TypePoliceEntete&) const = default;
};

// What the header needs of a canvas; the printing layer provides it.
struct ICanevasEntete {
  virtual ~ICanevasEntete() = default;
  virtual void RemplirFond(const TRect& rectangle) = 0;
  // The logo stretched into the rectangle (printing: over the brush colour).
  virtual void DessinerImage(const TRect& rectangle, const std::string& bmp, bool impression) = 0;
  // A closed black frame of width 1.
  virtual void DessinerCadre(const TRect& rectangle) = 0;
  virtual int32_t LargeurTexte(const std::string& texte, const TypePoliceEntete& police) = 0;
  virtual int32_t HauteurTexte(const std::string& texte, const TypePoliceEntete& police) = 0;
  virtual int32_t PixelsParPouce() = 0;
  virtual void DessinerTexte(int32_t x, int32_t y, const std::string& texte, const TypePoliceEntete& police) = 0;
};

class TParametresEtablissementEntete : public TParametresBaseVT {
  // LireNom: a logo whose size passes the bytes that remain, or that is not a whole
  // BMP picture, refuses the reading.
  VT_PARAMETRES_BASE(TParametresEtablissementEntete)

  // The program's logo, its proportions kept, 84 high and as wide as its
  // aspect makes it (not journalled).
  void ChargerLogoParDefaut();
  // Kind 0: an empty picture gives the default logo; any other replaces the
  // logo without comparison. Bytes that are not a BMP picture raise
  // EConvertError and change nothing.
  void ModifierLogo(const std::string& bmp);

  void ModifierAfficherLeLogo(bool valeur);
  void ModifierTailleVerticale(uint32_t valeur);
  void ModifierTailleHorizontale(uint32_t valeur);
  void ModifierAfficherLeTexte(bool valeur);
  void ModifierProportions(bool valeur);
  void ModifierAffichageADroite(bool valeur);
  void ModifierAffichageCadre(bool valeur);
  void ModifierAlignementTexte(TypeAlignementTexte valeur);
  // Line k is 1 to 5, font k 1 to 2; another raises ERangeError.
  void ModifierTexte(uint32_t k, const std::string& valeur);
  void ModifierAutorisationTexte(uint32_t k, bool valeur);
  void ModifierPolice(uint32_t k, const std::string& valeur);
  void ModifierHeight(uint32_t k, uint16_t valeur);
  void ModifierStyle(uint32_t k, uint16_t valeur);
  void ModifierCouleur(uint32_t k, int32_t valeur);

  const std::string& Texte(uint32_t k) const { return texte_[Ligne(k)]; }
  bool AutorisationTexte(uint32_t k) const { return autorisation_[Ligne(k)]; }
  const std::string& Police(uint32_t k) const { return police_[IndicePolice(k)]; }
  uint16_t Height(uint32_t k) const { return height_[Ligne(k)]; }
  uint16_t Style(uint32_t k) const { return style_[Ligne(k)]; }
  int32_t Couleur(uint32_t k) const { return couleur_[Ligne(k)]; }

  // Lays the header out in the rectangle and paints it on the canvas. A
  // resolution above 0 scales the font sizes from points to it, except when
  // printing.
  void DessinerEntete(ICanevasEntete& canevas, const TRect& rectangle, int32_t resolution, bool impression) const;

  std::string Logo;  // BMP bytes
  bool AfficherLeLogo = true;
  uint32_t TailleVerticale = 84;     // 84ths of the header's height
  uint32_t TailleHorizontale = 168;  // 252nds of the header's width
  bool AfficherLeTexte = true;
  bool Proportions = true;
  bool AffichageADroite = true;
  bool AffichageCadre = true;
  TypeAlignementTexte AlignementTexte = at_Gauche;

 private:
  static size_t Ligne(uint32_t k);
  static size_t IndicePolice(uint32_t k);
  template <class T>
  void ModifierLigne(T& champ, const T& valeur, uint32_t k, int32_t rang, TCustomParametre* (*parametre)(T, const std::string&));

  std::string texte_[NombreLignesEntete];
  bool autorisation_[NombreLignesEntete] = {};
  std::string police_[NombrePolicesEntete];
  uint16_t height_[NombreLignesEntete] = {};
  uint16_t style_[NombreLignesEntete] = {};
  int32_t couleur_[NombreLignesEntete] = {};
};

// The header parameters of a base; nil when it has none.
TParametresEtablissementEntete* ParametresEtablissementEnteteDe(TNetBase* base);

}  // namespace vt
