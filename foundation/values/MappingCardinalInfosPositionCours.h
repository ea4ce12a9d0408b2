#pragma once
// The saved positions of courses, by course number. The course table fills
// one record from its current course when it saves a course's position and
// reads it back; the mapping copies records whole and never compares them, and
// answers the all-zero record for a course with no saved position.

#include <cstdint>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/Mapping.h"

namespace vt {

#pragma pack(push, 1)
struct TypeInfosPositionCours {
  uint32_t Place = 0;
  uint8_t Etat = 0;
  TypeDomaineHebdomadaire Domaine;
};
#pragma pack(pop)
static_assert(sizeof(TypeInfosPositionCours) == 12);

using TMappingCardinalInfosPositionCours = _TEMPLATE_MAPPING<uint32_t, TypeInfosPositionCours, OrdreNaturel<uint32_t>, SansOrdre>;

}  // namespace vt
