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

void TypeNumerosEtDomaines::Vider() noexcept {
  elements = {};
  nombre = 0;
}

void TypeNumerosEtDomaines::Ajouter(uint32_t numero, const TypeDomaineHebdomadaire& domaine, int32_t valeur) {
  if (size_t(nombre) >= elements.size()) elements.resize(elements.size() + (nombre <= 29 ? 10 : 100));
  elements[size_t(nombre++)] = {numero, domaine, valeur};
}

}  // namespace vt
