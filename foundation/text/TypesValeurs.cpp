#include "foundation/text/TypesValeurs.h"

#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(TypesValeurs_RS_ErreurEtendue, "Erreur de vérification d'étendue")

uint8_t OctetChaineCourte(const uint8_t* octets, unsigned taille, unsigned position) {
  if (position >= taille) throw ERangeError(TypesValeurs_RS_ErreurEtendue);
  return octets[position];
}

void DefinirOctetChaineCourte(uint8_t* octets, unsigned taille, unsigned position, uint8_t octet) {
  if (position >= taille) throw ERangeError(TypesValeurs_RS_ErreurEtendue);
  octets[position] = octet;
}

}  // namespace vt
