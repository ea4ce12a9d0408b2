// Apart from the display's own texts, which share some keys with the plannings'.
#include <string>

#include "screens/planning/plannings/TextesPlannings.h"

namespace vt {

std::string TexteRechercheZoom() { return SupConstRecherche_en_cours_7.Texte(); }

}  // namespace vt
