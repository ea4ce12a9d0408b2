#pragma once
// The skin data of the program: the skin's pictures (read from the skin
// file), the program's named pictures, seven fonts, and the colour set in use.
// Every picture is drawn in one colour set; choosing another recolours them
// all from copies of their first state, so that repeated changes never wear
// them down.
//
// The skin file is ours: "VTSKIN" and a format byte, a 32-bit count, then per
// picture a 16-bit name length, the name (UTF-8) and a 32-bit length followed
// by the picture as PNG. Numbers are little-endian.

#include <QFont>
#include <QImage>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

struct TPolice {
  QFont police;
  TCouleur couleur = clNoir;
  // Gives f this font's bold, italic, underline and strike-out; its family
  // and size each control takes in its own way.
  void DonnerStyle(QFont& f) const {
    f.setBold(police.bold());
    f.setItalic(police.italic());
    f.setUnderline(police.underline());
    f.setStrikeOut(police.strikeOut());
  }
};

// A named picture.
struct TImageNommee {
  std::string nom;
  TBitmap image;
};

// The skin pack's own data: its pictures by name, in file order.
class TbsSkinData {
 public:
  virtual ~TbsSkinData() = default;
  std::vector<TImageNommee>& ImagesSkin() noexcept { return imagesSkin_; }
  const TImageNommee* ImageSkin(std::string_view nom) const;
  // Reads the skin file; false, and the skin left empty, when the file is
  // missing or damaged.
  bool ChargerFichier(const std::string& chemin);
  bool EnregistrerFichier(const std::string& chemin) const;
  static bool LireContenu(std::string_view contenu, std::vector<TImageNommee>& images);
  static std::string EcrireContenu(const std::vector<TImageNommee>& images);

 protected:
  std::vector<TImageNommee> imagesSkin_;
};

class TQLbsSkinData : public TbsSkinData {
 public:
  TQLbsSkinData();
  TQLbsSkinData(const TQLbsSkinData&) = delete;
  TQLbsSkinData& operator=(const TQLbsSkinData&) = delete;

  // The font at that index, a new one inserted there when the index is the
  // end of the list; beyond it EListError.
  TPolice& Police(int32_t index);
  // Inserts a copy of the font at index mod 128 (EListError beyond the end).
  void AjouterPolice(const TPolice* police, int32_t index);
  int32_t NombrePolices() const { return static_cast<int32_t>(polices_.size()); }

  // Appends a named picture, transparent with magenta. With recolorer it is
  // kept among the reference copies (once they exist) and recoloured from
  // `jeu` (the set "Olive" when none is given) to the set in use.
  void AjouterImage(const QImage& image, const std::string& nom, const TJeuxCouleurs* jeu, bool recolorer);
  // The named picture of that name (any letter case), or nullptr.
  TBitmap* ImageNommee(std::string_view nom);
  const std::vector<TImageNommee>& ImagesNommees() const noexcept { return imagesNommees_; }

  const TJeuxCouleurs& SkinJeuxCouleurs() const noexcept { return jeu_; }
  const TJeuxCouleurs& JeuInitial() const noexcept { return jeuInitial_; }
  // The first set given is the one the pictures are drawn in and changes
  // nothing; every later set recolours from the reference copies.
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu);
  // Recolours from `de` to `vers` (the set in use when null).
  bool Recolorer(const std::vector<QImage*>& images, const TJeuxCouleurs& de, bool seulementConnues,
                 const TJeuxCouleurs* vers = nullptr);
  bool ChangerCouleur(const std::vector<QImage*>& images, TCouleur source, bool seulementConnues, TCouleur cible);
  // Skin pictures whose upper-cased names hold "MASK" or "CI_" keep their colours.
  static bool EstImageExclue(std::string_view nom);

 private:
  TJeuxCouleurs jeu_;
  TJeuxCouleurs jeuInitial_;
  std::vector<std::unique_ptr<TPolice>> polices_;
  std::vector<TImageNommee> imagesNommees_;
  std::vector<QImage> referencesSkin_;
  std::vector<TImageNommee> referencesNommees_;
  bool garderReferences_ = true;
  bool referencesPrises_ = false;
};

}  // namespace vt
