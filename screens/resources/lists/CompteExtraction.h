#pragma once
// The "extracted / all" count under a resource list, the same for every kind.

#include <QString>

#include "data/relations/ParcoursCours.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

inline void AfficherCompteExtraction(TQLSkinListe& liste, TypeGenreRessource genre) {
  liste.LibelleExtraction().SetCaption(
      QString("%1 / %2").arg(NombreRessourcesDuGenre(genre, 2)).arg(NombreRessourcesDuGenre(genre, 1)));
}

}  // namespace vt
