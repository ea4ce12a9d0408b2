#pragma once
// The program's pictures. A picture is one of four classes (bitmap, icon, PNG,
// JPEG) over a QImage; the class decides how transparency is applied when it
// is drawn. Pictures are loaded by name from the program's resources (the
// files of skin/images, under their names without extension).

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "foundation/drawing/Geometrie.h"
#include "ui/toolkit/skin/Couleurs.h"

class QPainter;

namespace vt {

enum class TClasseImage : uint8_t { Bitmap, Icone, Png, Jpeg, Autre };

// Font styles as a set: bold 1, italic 2, underline 4, strike-out 8.
enum : uint8_t { fsGras = 1, fsItalique = 2, fsSouligne = 4, fsBarre = 8 };
using TStylePolice = uint8_t;
// A font by name and size in points; sizes are points at 96 pixels an inch,
// as on the screens the layouts were made for.
QFont PoliceQt(const std::string& nom, int32_t taille, TStylePolice style = 0);

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual TClasseImage Classe() const noexcept = 0;
  virtual std::unique_ptr<TGraphic> Cloner() const = 0;
  QImage& Image() noexcept { return image_; }
  const QImage& Image() const noexcept { return image_; }
  void SetImage(QImage image) { image_ = std::move(image); }
  bool Vide() const noexcept { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }
  int32_t Largeur() const noexcept { return Vide() ? 0 : image_.width(); }
  int32_t Hauteur() const noexcept { return Vide() ? 0 : image_.height(); }
  // The picture as it shows: its transparent colour, when it has one, made
  // fully transparent.
  virtual QImage ImageVisible() const;
  void Dessiner(QPainter& p, int32_t x, int32_t y) const;

 protected:
  QImage image_;
};

// A bitmap may be drawn transparently: its pixels of the transparent colour
// are then left out.
class TBitmap : public TGraphic {
 public:
  TClasseImage Classe() const noexcept override { return TClasseImage::Bitmap; }
  std::unique_ptr<TGraphic> Cloner() const override { return std::make_unique<TBitmap>(*this); }
  QImage ImageVisible() const override;
  bool transparent = false;
  TCouleur couleurTransparente = clMagenta;
  // Sized and filled with one colour (opaque, 32 bits).
  void Dimensionner(int32_t largeur, int32_t hauteur, TCouleur fond);
};

class TIcon : public TGraphic {
 public:
  TClasseImage Classe() const noexcept override { return TClasseImage::Icone; }
  std::unique_ptr<TGraphic> Cloner() const override { return std::make_unique<TIcon>(*this); }
};

class TJPEGImage : public TGraphic {
 public:
  TClasseImage Classe() const noexcept override { return TClasseImage::Jpeg; }
  std::unique_ptr<TGraphic> Cloner() const override { return std::make_unique<TJPEGImage>(*this); }
};

// Every PNG the toolkit loads is of this class. Besides its own alpha channel
// it may be given a transparent colour (after text was written over it).
class TQLPngObject : public TGraphic {
 public:
  TClasseImage Classe() const noexcept override { return TClasseImage::Png; }
  std::unique_ptr<TGraphic> Cloner() const override { return std::make_unique<TQLPngObject>(*this); }
  QImage ImageVisible() const override;
  bool avecCouleurTransparente = false;
  TCouleur couleurTransparente = clMagenta;
};

std::unique_ptr<TGraphic> NouvelleImage(TClasseImage classe);

// The picture of that name in the program's resources, in a picture of the
// given class; for TClasseImage::Autre an empty picture. A missing or
// unreadable picture never raises: the result is then a 2 x 2 picture, and
// *charge (when given) tells whether the picture was found.
std::unique_ptr<TGraphic> ChargerImageRessource(TClasseImage classe, const std::string& nom, bool* charge = nullptr);

// Colour-blind variants: a picture may have a variant named "Daltonien"
// followed by its name, loaded in its place while the colour-blind mode is on
// (off unless an option turns it on).
void DeclarerVarianteDaltonien(TClasseImage classe, const std::string& nom);
// At start: every picture of the folder (the program's pictures unless told)
// that has its "Daltonien" variant beside it is declared a PNG with a
// variant. Gives the number declared.
int32_t DeclarerVariantesDaltonienPresentes(const QString& dossier = QStringLiteral(":/vt/images"));
bool AVarianteDaltonien(TClasseImage classe, const std::string& nom);
void SetModeDaltonien(bool actif);
bool ModeDaltonien();

// A bitmap of the picture's size, filled with the background colour, the
// picture drawn over it; the bitmap then draws transparently with that colour.
void ConvertirEnBitmap(const TGraphic& image, TBitmap& bitmap, TCouleur couleurFond);
// Writes a text centred on the picture. A bitmap is written in place; any
// other picture is drawn on a magenta bitmap first, written there and takes
// the result (a PNG keeps magenta as its transparent colour).
void EcrireTexteSurImage(TGraphic& image, const std::string& texte, const std::string& nomPolice, int32_t taille,
                         TCouleur couleur, TStylePolice style);
// The picture at its size, centred in the rectangle on each axis where it is
// smaller, at the rectangle's left or top edge where it is not.
TPoint PositionImageCentree(TPoint taille, const TRect& rect);
void DessinerImageCentree(const TGraphic& image, QPainter& p, const TRect& rect);

// A picture made on demand; the caller owns the result.
class TTraitementImage {
 public:
  virtual ~TTraitementImage() = default;
  virtual std::unique_ptr<TGraphic> Executer() = 0;
};

// A resource picture with a text written over it.
class TTraitementImageEcriture : public TTraitementImage {
 public:
  TTraitementImageEcriture(TClasseImage classe, std::string nomRessource, std::string texte, std::string nomPolice,
                           int32_t taille, TCouleur couleur, TStylePolice style);
  std::unique_ptr<TGraphic> Executer() override;

 private:
  TClasseImage classe_;
  std::string texte_;
  std::string nomRessource_;
  std::string nomPolice_;
  int32_t taille_;
  TCouleur couleur_;
  TStylePolice style_;
};

}  // namespace vt
