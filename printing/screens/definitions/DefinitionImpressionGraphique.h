#pragma once
// The print definitions of the graphical program: the table of every print
// key, the key of what the main window shows, whether it can be printed or
// mailed, and the opening of a print screen by the name of its class.

#include <functional>
#include <string>
#include <vector>

#include "printing/product/DefinitionImpressionVT.h"

namespace vt {

// What the print definitions ask of the screens above them.
struct TPortsDefinitionImpression {
  // The user's preference shows unavailabilities as a planning.
  std::function<bool()> IndisponibilitesEnPlanning;
  // The zoomed timetable of the current display shows at least one element.
  std::function<bool()> GrilleZoomAvecElement;
  // The web-pages supervision form, after timetables were published.
  std::function<void()> AfficherPagesPubliees;
};
TPortsDefinitionImpression& PortsDefinitionImpression();

class TDefinitionImpressionClientGraphique : public TDefinitionImpressionClientSW {
 public:
  // The table of every print key, its screen and its property set.
  void Declarer() override;
  // The key of the current tab and display (empty without one).
  std::string CleCourante() const;
  // The current key has a row whose screen a library registered: a row
  // without one is not offered ("Imprimer" stays disabled) and opens
  // nothing, its saved settings kept.
  bool ImpressionPossible() override;
  bool EnvoiPossible() override;
  bool Imprimer() override;
  bool ImprimerDefinition(const std::vector<std::string>& parties, const void* parametreOuverture = nullptr) override;
  // Printer check, the screen made by its class name, given its key, its
  // property set and the opening parameter, its refusal or itself shown.
  // True when a screen was made.
  bool OuvrirFiche(const std::string& cle, const void* parametreOuverture);
};

// The program's print definitions, declared, with the per-user stream's
// print block; at start, before any per-user parameters are read.
void InstallerDefinitionsImpressionGraphiques();

}  // namespace vt
