#pragma once
// A whole record travelling to a service, as a temporary article that names
// its table: declared once for every contract that takes one.

#include "database/stores/FluxSerialisable.h"
#include "services/contrats/Contrat.h"

VT_TYPE_PARAMETRE(vt::TObjetNetArticle*, "TObjetNetArticle")
