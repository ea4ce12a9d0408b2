/*
 * Loads pictures by name from the program's Qt resources, applies their transparent colour when
 * they are drawn, and writes text over them. A process-wide set of declared variants and one mode
 * flag decide whether ChargerImageRessource takes the colour-blind picture, so both must be set
 * before the load. Writing over anything but a bitmap goes through ConvertirEnBitmap, whose
 * magenta background a PNG then leaves out in ImageVisible.
 */
#include "ui/toolkit/skin/Images.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QFontMetrics>
#include <QPainter>
#include <set>

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

// Recorded colour-blind variants, keyed "class-#name".
VT_INSTANCE_STATIQUE(VariantesDaltonien, std::set<std::string>)
bool modeDaltonien = false;

const char* NomClasse(TClasseImage classe) {
  switch (classe) {
    case TClasseImage::Bitmap: return "TBitmap";
    case TClasseImage::Icone: return "TIcon";
    case TClasseImage::Png: return "TQLPngObject";
    case TClasseImage::Jpeg: return "TJPEGImage";
    default: return "TGraphic";
  }
}

// The class is part of the key: "ok" declared as a PNG is stored as "TQLPngObject-#ok" and is not
// found when the same name is loaded as a bitmap.
std::string CleVariante(TClasseImage classe, const std::string& nom) {
  return std::string(NomClasse(classe)) + "-#" + nom;
}

// Pixels of one colour made transparent, others kept as they are.
QImage SansCouleur(const QImage& source, TCouleur couleur) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  // The alpha byte is masked off here and tested apart below: only fully opaque pixels match, so a
  // half-transparent edge pixel of the same colour stays.
  const QRgb cle = VersQColor(couleur).rgb() & 0xFFFFFF;
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == cle && qAlpha(ligne[x]) == 255) ligne[x] = 0;
  }
  return image;
}

}  // namespace

// Adding 36 before dividing by 72 rounds the size to the nearest pixel: 8 points give 804 / 72, so
// 11. The floor of 1 is there because Qt refuses a pixel size of zero or less.
QFont PoliceQt(const std::string& nom, int32_t taille, TStylePolice style) {
  QFont police(QString::fromStdString(nom));
  // Points at 96 pixels an inch, whatever the screen reports.
  police.setPixelSize(std::max(1, (taille * 96 + 36) / 72));
  police.setBold(style & fsGras);
  police.setItalic(style & fsItalique);
  police.setUnderline(style & fsSouligne);
  police.setStrikeOut(style & fsBarre);
  return police;
}

QImage TGraphic::ImageVisible() const { return image_; }

void TGraphic::Dessiner(QPainter& p, int32_t x, int32_t y) const {
  if (!Vide()) p.drawImage(x, y, ImageVisible());
}

QImage TBitmap::ImageVisible() const { return transparent ? SansCouleur(image_, couleurTransparente) : image_; }

void TBitmap::Dimensionner(int32_t largeur, int32_t hauteur, TCouleur fond) {
  // Negative sizes count as zero, which gives a null image; filling that does nothing.
  image_ = QImage(std::max(0, largeur), std::max(0, hauteur), QImage::Format_RGB32);
  image_.fill(VersQColor(fond));
}

QImage TQLPngObject::ImageVisible() const {
  return avecCouleurTransparente ? SansCouleur(image_, couleurTransparente) : image_;
}

std::unique_ptr<TGraphic> NouvelleImage(TClasseImage classe) {
  switch (classe) {
    case TClasseImage::Bitmap: return std::make_unique<TBitmap>();
    case TClasseImage::Icone: return std::make_unique<TIcon>();
    case TClasseImage::Png: return std::make_unique<TQLPngObject>();
    case TClasseImage::Jpeg: return std::make_unique<TJPEGImage>();
    default: return std::make_unique<TBitmap>();
  }
}

std::unique_ptr<TGraphic> ChargerImageRessource(TClasseImage classe, const std::string& nom, bool* charge) {
  auto image = NouvelleImage(classe);
  if (charge) *charge = false;
  if (classe == TClasseImage::Autre) return image;
  std::string ressource = nom;
  // A declared variant whose file cannot be read ends in the black placeholder below; the plain
  // picture is not tried.
  if (modeDaltonien && AVarianteDaltonien(classe, nom)) ressource = "Daltonien" + nom;
  QImage lue;
  if (!nom.empty() && lue.load(QStringLiteral(":/vt/images/") + QString::fromStdString(ressource)) && !lue.isNull()) {
    image->SetImage(lue.convertToFormat(QImage::Format_ARGB32));
    if (charge) *charge = true;
  } else {
    // Vide() is false for this placeholder, so only *charge tells a failed load from a real
    // picture.
    QImage vide(2, 2, QImage::Format_RGB32);
    vide.fill(Qt::black);
    image->SetImage(vide);
  }
  return image;
}

void DeclarerVarianteDaltonien(TClasseImage classe, const std::string& nom) {
  VariantesDaltonien().insert(CleVariante(classe, nom));
}

int32_t DeclarerVariantesDaltonienPresentes(const QString& dossier) {
  // Read from what ships rather than from a list of names kept by hand: a
  // variant added or removed with its picture needs no other change.
  static const QString prefixe = QStringLiteral("Daltonien");
  const QStringList noms = QDir(dossier).entryList(QDir::Files, QDir::Name);
  const QSet<QString> presents(noms.begin(), noms.end());
  int32_t nombre = 0;
  for (const QString& nom : noms) {
    // With "ok" and "Daltonienok" in the folder, "ok" is declared and counted once, while
    // "Daltonienok" is skipped as a variant itself. A second call counts the same pictures again
    // though the set does not grow.
    if (nom.startsWith(prefixe) || !presents.contains(prefixe + nom)) continue;
    DeclarerVarianteDaltonien(TClasseImage::Png, nom.toStdString());
    ++nombre;
  }
  return nombre;
}

bool AVarianteDaltonien(TClasseImage classe, const std::string& nom) {
  return VariantesDaltonien().count(CleVariante(classe, nom)) != 0;
}

void SetModeDaltonien(bool actif) { modeDaltonien = actif; }
bool ModeDaltonien() { return modeDaltonien; }

void ConvertirEnBitmap(const TGraphic& image, TBitmap& bitmap, TCouleur couleurFond) {
  // The bitmap must not be the source itself: its pixels are replaced here before the source is
  // read.
  bitmap.Dimensionner(image.Largeur(), image.Hauteur(), couleurFond);
  if (!image.Vide()) {
    // Fully transparent pixels take the background colour; the others keep
    // their own colour and opacity, so that smooth edges are never blended
    // with a background that is meant to vanish.
    const QImage source = image.ImageVisible().convertToFormat(QImage::Format_ARGB32);
    QImage& cible = bitmap.Image();
    // RGB32 keeps no alpha, so partly transparent pixels would lose their opacity without this
    // conversion.
    cible = cible.convertToFormat(QImage::Format_ARGB32);
    // rgb() gives an alpha of 255, which SansCouleur requires before it drops a pixel. An opaque
    // source pixel of this same colour vanishes too.
    const QRgb fond = VersQColor(couleurFond).rgb();
    for (int y = 0; y < source.height(); ++y) {
      const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
      auto* c = reinterpret_cast<QRgb*>(cible.scanLine(y));
      for (int x = 0; x < source.width(); ++x) c[x] = qAlpha(s[x]) == 0 ? fond : s[x];
    }
  }
  bitmap.transparent = true;
  bitmap.couleurTransparente = couleurFond;
}

namespace {
void EcrireCentre(QImage& image, const std::string& texte, const QFont& police, TCouleur couleur) {
  QPainter p(&image);
  // No smoothing: blended edge pixels would escape the transparent colour.
  QFont net(police);
  net.setStyleStrategy(QFont::NoAntialias);
  p.setFont(net);
  p.setPen(VersQColor(couleur));
  const QString t = QString::fromStdString(texte);
  const QFontMetrics fm(police);
  // Truncating halves, so a text wider than the picture starts left of it.
  const int x = image.width() / 2 - fm.horizontalAdvance(t) / 2;
  const int y = image.height() / 2 - fm.height() / 2;
  // drawText wants the baseline while y is the top of the line, hence the ascent: a picture 20
  // high with a font 14 high gives y = 3.
  p.drawText(x, y + fm.ascent(), t);
}
}  // namespace

void EcrireTexteSurImage(TGraphic& image, const std::string& texte, const std::string& nomPolice, int32_t taille,
                         TCouleur couleur, TStylePolice style) {
  const QFont police = PoliceQt(nomPolice, taille, style);
  if (image.Classe() == TClasseImage::Bitmap) {
    if (image.Image().format() != QImage::Format_RGB32 && image.Image().format() != QImage::Format_ARGB32)
      image.Image() = image.Image().convertToFormat(QImage::Format_RGB32);
    EcrireCentre(image.Image(), texte, police, couleur);
    return;
  }
  TBitmap bitmap;
  // The conversion reads ImageVisible, so a PNG already written on gets its hidden pixels back as
  // magenta and can be written on again.
  ConvertirEnBitmap(image, bitmap, clMagenta);
  EcrireCentre(bitmap.Image(), texte, police, couleur);
  image.SetImage(bitmap.Image().convertToFormat(QImage::Format_ARGB32));
  if (auto* png = dynamic_cast<TQLPngObject*>(&image)) {
    png->avecCouleurTransparente = true;
    png->couleurTransparente = clMagenta;
  }
}

TPoint PositionImageCentree(TPoint taille, const TRect& rect) {
  TPoint position{rect.left, rect.top};
  // A width of 10 in a rectangle from 20 to 51 leaves 21, halved to 10, so x is 30 and the odd
  // pixel falls on the right.
  if (taille.x < rect.Largeur()) position.x += (rect.Largeur() - taille.x) / 2;
  if (taille.y < rect.Hauteur()) position.y += (rect.Hauteur() - taille.y) / 2;
  return position;
}

void DessinerImageCentree(const TGraphic& image, QPainter& p, const TRect& rect) {
  const TPoint pos = PositionImageCentree({image.Largeur(), image.Hauteur()}, rect);
  image.Dessiner(p, pos.x, pos.y);
}

TTraitementImageEcriture::TTraitementImageEcriture(TClasseImage classe, std::string nomRessource, std::string texte,
                                                   std::string nomPolice, int32_t taille, TCouleur couleur,
                                                   TStylePolice style)
    : classe_(classe),
      texte_(std::move(texte)),
      nomRessource_(std::move(nomRessource)),
      nomPolice_(std::move(nomPolice)),
      taille_(taille),
      couleur_(couleur),
      style_(style) {}

// Each call loads afresh, so the colour-blind mode in force at the call counts, not the one at
// construction.
std::unique_ptr<TGraphic> TTraitementImageEcriture::Executer() {
  auto image = ChargerImageRessource(classe_, nomRessource_);
  if (image) EcrireTexteSurImage(*image, texte_, nomPolice_, taille_, couleur_, style_);
  return image;
}

}  // namespace vt
