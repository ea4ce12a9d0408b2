#include "ui/lists/tabs/AffichagesProduit.h"

#include <algorithm>
#include <cctype>

#include "ui/toolkit/skin/Images.h"

namespace vt {

// The tabs and displays go first (inherited parts are destroyed after this
// body), so the cache's pictures are released by their last holder, once.
TGroupeDeTravailVT::~TGroupeDeTravailVT() = default;

std::shared_ptr<const TQLPngObject> TGroupeDeTravailVT::ImageParNom(const std::string& nom) {
  std::string cle = nom;
  std::transform(cle.begin(), cle.end(), cle.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (auto it = cache_.find(cle); it != cache_.end()) return it->second;
  std::unique_ptr<TGraphic> image = ChargerImageRessource(TClasseImage::Png, nom);
  std::shared_ptr<const TQLPngObject> png(static_cast<TQLPngObject*>(image.release()));
  cache_.emplace(cle, png);
  return png;
}

TListeEtAffichageVT::TListeEtAffichageVT(std::string nom) : TAffichageCommun(std::move(nom)) {
  ClasseInfosPublipostage = "TInfosPublipostageVTListe";
}

}  // namespace vt
