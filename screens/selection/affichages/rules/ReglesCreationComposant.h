#pragma once
// What the automatic creation of TD or options decides without a window:
// the lengths the code and name models may take with their prefixes, which
// prefix boxes may be ticked, the remembered choices as a byte, and the
// resource service's call.

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

struct TChoixCreationComposant {
  bool CodeDiplome = false;     // the code prefixed by the diploma's code
  bool NomDiplome = false;      // the name prefixed by the diploma's name
  bool NomPartition = false;    // the name prefixed by the partition's name (TD)
  bool HorsEnseignement = false;  // the TD created are not counted in services
};
// Bits 0 to 3 in that order; options keep bits 0 and 1 only.
uint8_t OctetChoix(const TChoixCreationComposant& c, bool td);
TChoixCreationComposant ChoixDeOctet(uint8_t octet, bool td);

// The prefix boxes' state and the models' maximum lengths.
struct TEtatModeles {
  int32_t LongueurCode = 16;
  int32_t LongueurNom = 30;
  bool CodeDiplomeActif = true;
  bool NomDiplomeActif = true;
  bool NomPartitionActif = true;
};
// After a tick: a prefixed code takes 5 characters; the name 30, 11 fewer
// for each name prefix; with one name prefix the other may be ticked only
// while the name fits the length both would leave.
TEtatModeles EtatApresCoche(const TChoixCreationComposant& c, int32_t longueurNom);
// While typing: the code prefix is offered below 6 characters of code; the
// name prefixes by the name's length (20 or more: none; past 8 with one
// ticked: only that one).
void EtatApresSaisie(const TChoixCreationComposant& c, int32_t longueurCode, int32_t longueurNom, TEtatModeles& e);

// The number typed: 1 to 99, an empty field is 1; nothing for 0 or a text
// that is not a number.
bool LireNombreComposants(const std::string& texte, int32_t& nombre);

// The resource service makes `nombre` TD (or options) in each partition,
// going on past a failure; the number made (0 when the call raised).
int32_t CreerComposantsAutomatiquement(const TChoixCreationComposant& c, const std::string& modeleCode,
                                       const std::string& modeleNom, int32_t nombre,
                                       const std::vector<uint32_t>& partitions, bool td,
                                       std::vector<uint32_t>& crees);

}  // namespace vt
