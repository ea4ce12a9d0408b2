#pragma once
// What the diploma list decides without a window: whether a diploma shows
// its TD groups and options under its row, the flip of that state, and the
// counters of its extraction label (shown over what may be shown, for
// diplomas, TD groups and options).

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

class TParametresConfiguration;
// The configuration of the base in use (null without one).
const TParametresConfiguration* ConfigurationBaseCourante();

inline const TChaineRessource Diplomes_Diplomes{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource Diplomes_TD{"SupConstTd2", "TD"};
inline const TChaineRessource Diplomes_Options{"SupConstOptions1", "Options"};

// The composition links from the diploma to its TD groups and options, in
// index order.
TCardinalDynArray LiensComposantesDiplome(uint32_t diplome);
// The shown mark of the diploma's first composition link (a TD group or an
// option under it); false without components.
bool ComposantesDiplomeAffichees(uint32_t diplome);
// Every composition link of the diploma gets the opposite of that state;
// false when the diploma has no components.
bool BasculerComposantesDiplome(uint32_t diplome);
// Every diploma shows (or hides) its components.
void DefinirComposantesDiplomes(bool affichees);
// The base's diplomas in index order (none without a resource table); the
// resource table's cursor is left where it was.
TCardinalDynArray DiplomesDeLaBase();

struct TCompteursDiplomes {
  uint32_t diplomes[2] = {}, td[2] = {}, options[2] = {};  // [0] shown, [1] that may be shown
};
TCompteursDiplomes CompterDiplomes();
// "d2 / d1 - t2 / t1 - o2 / o1".
std::string TexteCompteursDiplomes(const TCompteursDiplomes& c);
// "Diplômes : d2/d1 - TD : t2/t1 - Options : o2/o1".
std::string IndicationCompteursDiplomes(const TCompteursDiplomes& c);

}  // namespace vt
