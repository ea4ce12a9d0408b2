/*
 * Holds a skin's pictures, named pictures and fonts in memory and turns the pictures to another
 * colour set on demand. Bytes go from ChargerFichier through LireContenu, where a bounded reader
 * takes them apart, into the list of skin pictures; EcrireContenu builds the same layout for
 * saving. The first non-empty set given to SetSkinJeuxCouleurs recolours nothing but takes the
 * reference copies, so the skin has to be loaded before it. Later sets start again from those
 * copies.
 */
#include "ui/toolkit/skin/SkinData.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Fichiers.h"
#include "ui/toolkit/skin/Recoloration.h"

namespace vt {

namespace {

constexpr char Signature[6] = {'V', 'T', 'S', 'K', 'I', 'N'};
constexpr uint8_t FormatSkin = 1;

bool MemeNom(std::string_view a, std::string_view b) {
  return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
             .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) == 0;
}

// Reads little-endian numbers, never past the end.
class Lecteur {
 public:
  explicit Lecteur(std::string_view d) : d_(d) {}
  bool Octets(size_t n, std::string_view& s) {
    // pos_ never passes the size, so the subtraction cannot wrap, whereas pos_ + n could overflow
    // for a huge n. On failure the position and s stay as they were.
    if (n > d_.size() - pos_) return false;
    s = d_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  template <class T>
  bool Nombre(T& v) {
    std::string_view s;
    if (!Octets(sizeof(T), s)) return false;
    v = 0;
    // The lowest byte comes first whatever the machine's own order: the bytes 02 01 read as 16
    // bits give 0x02 | 0x01 << 8 = 258. Going through uint8_t keeps a byte above 0x7F from
    // spreading its sign into the higher bits.
    for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<uint8_t>(s[i])) << (8 * i);
    return true;
  }
  size_t Reste() const { return d_.size() - pos_; }

 private:
  std::string_view d_;
  size_t pos_ = 0;
};

template <class T>
void EcrireNombre(std::string& s, T v) {
  for (size_t i = 0; i < sizeof(T); ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void RendreTransparente(TBitmap& bitmap) {
  bitmap.transparent = true;
  bitmap.couleurTransparente = clMagenta;
}

}  // namespace

const TImageNommee* TbsSkinData::ImageSkin(std::string_view nom) const {
  for (const TImageNommee& i : imagesSkin_)
    if (MemeNom(i.nom, nom)) return &i;
  return nullptr;
}

bool TbsSkinData::LireContenu(std::string_view contenu, std::vector<TImageNommee>& images) {
  // Emptied before any check and filled only by the move at the end, so an entry that fails midway
  // leaves no partial list.
  images.clear();
  Lecteur l(contenu);
  std::string_view signature;
  uint8_t format = 0;
  uint32_t nombre = 0;
  if (!l.Octets(sizeof Signature, signature) || std::memcmp(signature.data(), Signature, sizeof Signature) != 0 ||
      !l.Nombre(format) || format != FormatSkin || !l.Nombre(nombre))
    return false;
  // Each entry takes at least 6 bytes: the count cannot promise more.
  if (nombre > l.Reste() / 6) return false;
  std::vector<TImageNommee> lues;
  for (uint32_t i = 0; i < nombre; ++i) {
    uint16_t longueurNom = 0;
    uint32_t longueurImage = 0;
    std::string_view nom, png;
    if (!l.Nombre(longueurNom) || !l.Octets(longueurNom, nom) || !l.Nombre(longueurImage) ||
        !l.Octets(longueurImage, png))
      return false;
    TImageNommee entree;
    entree.nom = std::string(nom);
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"))
      return false;
    // RGB32 carries no alpha: what shows through is decided by the magenta key set next, not by
    // the PNG's own transparency.
    entree.image.SetImage(image.convertToFormat(QImage::Format_RGB32));
    RendreTransparente(entree.image);
    lues.push_back(std::move(entree));
  }
  images = std::move(lues);
  return true;
}

std::string TbsSkinData::EcrireContenu(const std::vector<TImageNommee>& images) {
  std::string s(Signature, sizeof Signature);
  EcrireNombre<uint8_t>(s, FormatSkin);
  EcrireNombre<uint32_t>(s, static_cast<uint32_t>(images.size()));
  for (const TImageNommee& i : images) {
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    i.image.Image().save(&tampon, "PNG");
    // The length field has 16 bits: a name of 70000 bytes is cut to 65535, so that the length
    // written matches the bytes that follow.
    const std::string nom = i.nom.substr(0, 0xFFFF);
    EcrireNombre<uint16_t>(s, static_cast<uint16_t>(nom.size()));
    s += nom;
    EcrireNombre<uint32_t>(s, static_cast<uint32_t>(png.size()));
    s.append(png.constData(), static_cast<size_t>(png.size()));
  }
  return s;
}

bool TbsSkinData::ChargerFichier(const std::string& chemin) {
  QFile fichier(QString::fromStdString(chemin));
  // Emptied before the file is opened, so that a failed opening does not leave the previous skin's
  // pictures in place.
  imagesSkin_.clear();
  if (!fichier.open(QIODevice::ReadOnly)) return false;
  const QByteArray contenu = fichier.readAll();
  return LireContenu(std::string_view(contenu.constData(), static_cast<size_t>(contenu.size())), imagesSkin_);
}

bool TbsSkinData::EnregistrerFichier(const std::string& chemin) const {
  return TFile::EcrireEnRemplacant(chemin, EcrireContenu(imagesSkin_));
}

TQLbsSkinData::TQLbsSkinData() {
  struct Defaut {
    TStylePolice style;
    TCouleur couleur;
  };
  // The positions count: the title panels ask for 3 (bold white), 5 (bold black) and 6 (bold,
  // window text colour) by index.
  const Defaut defauts[7] = {{0, clNoir},  {0, clNoir},      {0, clNoir},          {fsGras, clBlanc},
                             {0, clNoir},  {fsGras, clNoir}, {fsGras, clWindowText}};
  for (const Defaut& d : defauts) {
    auto police = std::make_unique<TPolice>();
    police->police = PoliceQt("Arial", 8, d.style);
    police->couleur = d.couleur;
    polices_.push_back(std::move(police));
  }
}

TPolice& TQLbsSkinData::Police(int32_t index) {
  if (index >= 0 && index < NombrePolices()) return *polices_[static_cast<size_t>(index)];
  // With seven fonts, 7 appends a plain Arial 8, while 8 or -1 throws. Each font has its own
  // allocation, so references handed out earlier survive the growth of the list.
  if (index != NombrePolices()) throw EListError("Indice de police hors limites");
  auto police = std::make_unique<TPolice>();
  police->police = PoliceQt("Arial", 8);
  polices_.push_back(std::move(police));
  return *polices_.back();
}

void TQLbsSkinData::AjouterPolice(const TPolice* police, int32_t index) {
  if (!police) return;
  // The remainder keeps the sign in C++, hence the second step: 130 gives 2 and -1 gives 127,
  // which throws while the list holds fewer than 127 fonts.
  index = ((index % 128) + 128) % 128;
  if (index > NombrePolices()) throw EListError("Indice de police hors limites");
  // The fonts from that index on move up by one; an index equal to the count appends.
  polices_.insert(polices_.begin() + index, std::make_unique<TPolice>(*police));
}

void TQLbsSkinData::AjouterImage(const QImage& image, const std::string& nom, const TJeuxCouleurs* jeu,
                                 bool recolorer) {
  TImageNommee entree;
  entree.nom = nom;
  entree.image.SetImage(image.convertToFormat(QImage::Format_RGB32));
  RendreTransparente(entree.image);
  if (recolorer) {
    // Copied before the recolouring below, so the reference holds the picture as it was given.
    // Until references exist nothing is kept here, since the first colour set copies the whole
    // list.
    if (referencesPrises_) referencesNommees_.push_back(entree);
    const TJeuxCouleurs de = jeu ? *jeu : JeuCouleurs(3);
    if (!jeu_.EstVide()) RecolorerImages({&entree.image.Image()}, de, false, jeu_);
  }
  imagesNommees_.push_back(std::move(entree));
}

// The pointer leads into the vector: a later AjouterImage may move the pictures and leave it
// dangling. Of two equal names, the one added first is found.
TBitmap* TQLbsSkinData::ImageNommee(std::string_view nom) {
  for (TImageNommee& i : imagesNommees_)
    if (MemeNom(i.nom, nom)) return &i.image;
  return nullptr;
}

bool TQLbsSkinData::EstImageExclue(std::string_view nom) {
  const QString majuscules = QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())).toUpper();
  return majuscules.contains(QStringLiteral("MASK")) || majuscules.contains(QStringLiteral("CI_"));
}

void TQLbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu) {
  if (jeu_.EstVide()) {
    jeu_ = jeu;
    jeuInitial_ = jeu;
    if (garderReferences_) {
      referencesSkin_.clear();
      // QImage shares its pixels until one side is written, so these copies cost little before the
      // first recolouring.
      for (const TImageNommee& i : imagesSkin_) referencesSkin_.push_back(i.image.Image());
      referencesNommees_ = imagesNommees_;
      referencesPrises_ = true;
    }
    return;
  }
  jeu_ = jeuInitial_;
  for (size_t i = 0; i < std::min(referencesSkin_.size(), imagesSkin_.size()); ++i)
    imagesSkin_[i].image.Image() = referencesSkin_[i];
  for (size_t i = 0; i < std::min(referencesNommees_.size(), imagesNommees_.size()); ++i)
    imagesNommees_[i] = referencesNommees_[i];
  // Back to the initial shades, the copies are the pictures themselves:
  // recolouring would only move the hue of colours outside the set.
  if (jeu.teintes != jeuInitial_.teintes) {
    // The pointers lead into the two lists, so neither may grow before RecolorerImages returns.
    // The change starts from the initial set because the loops above undid the previous one: after
    // A then B, choosing C is computed from A to C.
    std::vector<QImage*> images;
    for (TImageNommee& i : imagesSkin_)
      if (!EstImageExclue(i.nom)) images.push_back(&i.image.Image());
    for (TImageNommee& i : imagesNommees_) images.push_back(&i.image.Image());
    RecolorerImages(images, jeuInitial_, false, jeu);
  }
  jeu_ = jeu;
}

bool TQLbsSkinData::Recolorer(const std::vector<QImage*>& images, const TJeuxCouleurs& de, bool seulementConnues,
                              const TJeuxCouleurs* vers) {
  return RecolorerImages(images, de, seulementConnues, vers ? *vers : jeu_);
}

bool TQLbsSkinData::ChangerCouleur(const std::vector<QImage*>& images, TCouleur source, bool seulementConnues,
                                   TCouleur cible) {
  return ChangerCouleurImages(images, source, seulementConnues, cible);
}

}  // namespace vt
