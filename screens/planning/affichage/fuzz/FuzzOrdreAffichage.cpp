// The display-order block read from any bytes: the read never runs past the
// stream, and whatever it kept can be walked, edited and written back.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/serialisation/Flux.h"
#include "screens/planning/affichage/OrdreAffichage.h"

using namespace vt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t options = data[0];
  const TypeVersion version = (options & 1) ? TypeVersion::De("", 4, 0, 50, 0) : TypeVersion::De("", 7, 0, 7, 5);
  SitesGeres() = [sites = (options & 2) != 0] { return sites; };
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (!LireOrdreAffichage(flux, version)) OrdreAffichageParDefaut();
  if (flux.Position() > flux.Size()) __builtin_trap();
  for (uint8_t genre : GenresOrdreAffichage) {
    const int32_t lignes = int32_t(LignesOrdreAffichage(genre).size());
    // Rows count from 1, so 0 and lignes + 1 try the operations just outside both ends.
    for (int32_t ligne = 0; ligne <= lignes + 1; ++ligne) {
      FlecheHautActive(genre, ligne);
      FlecheBasActive(genre, ligne);
      MonterElementAffichage(genre, ligne);
      DescendreElementAffichage(genre, ligne);
      BasculerElementAffichage(genre, ligne);
    }
    ElementsAffiches(genre);
  }
  TMemoryStream sortie;
  if (!EcrireOrdreAffichage(sortie)) __builtin_trap();
  // An 8-byte header, then 8 bytes a record: three records must give 32.
  if (sortie.Size() != 8 + int64_t(OrdreAffichage().Nombre()) * 8) __builtin_trap();
  return 0;
}
