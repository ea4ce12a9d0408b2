#pragma once
// What the main window's week bar shows for the rows selected in the course
// sheet: the union of their weeks, the inert weeks, a label, and, for several
// rows of a single course, how many selected rows take part in each week.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/fiche/Rubriques.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupConstRessource_4, "Ressource")

class TypeFicheCours;

struct TypeBarreSemainesFiche {
  TypeDomaineHebdomadaire inertes, semaines, secondaires;
  std::string libelle;
  // Each cell shows its count (weeks of the sheet's allowed weeks only).
  bool avecValeurs = false;
  TypeDomaineHebdomadaire autorisees;
  std::array<uint32_t, 53> compteurs{};
  // "+" beyond 99; empty outside the allowed weeks or without values.
  std::string Valeur(int semaine) const;
};

// libelleRessource: the display text of a row's resource; pluriel: the kind
// name in the plural.
TypeBarreSemainesFiche BarreSemainesSelection(const TypeFicheCours& fiche, const std::vector<const TRubrique*>& lignes,
                                              const std::function<std::string(const TRubrique&)>& libelleRessource,
                                              const std::function<std::string(uint8_t categorie)>& pluriel);

}  // namespace vt
