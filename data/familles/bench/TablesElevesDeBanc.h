#pragma once
// The tables the benchmarks over students, their families and what is sent
// to them open their bases with, registered as the program registers them.

#include "base/parametres/EnregistrementParametres.h"
#include "data/commun/EnregistrementTables.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/ressources/EnregistrementRessources.h"

namespace vt::banc {

// Once at start, before any base opens.
inline void EnregistrerTablesElevesDeBanc() {
  EnregistrerTablesReference();
  EnregistrerTablesRessources();
  EnregistrerParametresBaseProduit();
  EnregistrerTablesFamillesEtEleves();
}

}  // namespace vt::banc
