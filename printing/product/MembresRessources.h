#pragma once
// The members of printed resources: for each resource chosen in a print
// screen (a display position of the resource relations), the teachers of its
// teaching team or its students, as the screens above compute them.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/TableauIndices.h"
#include "printing/product/rules/GenresImpression.h"

namespace vt {

class TMembresRessources {
 public:
  // Each fills the table after emptying it: key the resource, object a new
  // TTableauIndices of its members. Positions that cannot be read are
  // skipped; a resource met again keeps its first list.
  static void EnseignantsDesRessources(const TTableauIndices& positions, const TypeDomaineHebdomadaire& semaines,
                                       bool avecLiees, TTableCardinalObjet& table);
  // A resource other than a TD group or option also takes in its TD parts
  // and options when asked.
  static void EnseignantsDesRessourcesEtParties(const TTableauIndices& positions,
                                                const TypeDomaineHebdomadaire& semaines, bool avecTD,
                                                bool avecOptions, TTableCardinalObjet& table);
  static void EtudiantsDesRessources(const TTableauIndices& positions, TTableCardinalObjet& table);
  // The table as the e-mail options hold it: resource to members.
  static std::map<uint32_t, std::vector<uint32_t>> EnListes(TTableCardinalObjet& table);
};

}  // namespace vt
