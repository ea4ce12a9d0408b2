#pragma once
// What the load tests need of the program around them, without Qt: the
// application's access mode and exclusive-mode answers, the main window's
// displays, the course screens' refreshes, the automatic placement and the
// message pump. The program fills them at start; the tests of this folder
// give their own. An unfilled port answers as a program without windows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class IProgressionCalculCours;

struct TPortsTestsCharge {
  // The millisecond tick counter (steady clock).
  std::function<uint32_t()> Compteur;
  // Access-state queries 0 to 3 (exclusive mode can be asked for, is in
  // force, consultation only, allowed again); false when unfilled.
  std::function<bool(int32_t requete)> EtatAcces;
  // Asks to enter or leave exclusive mode; true when unfilled.
  std::function<bool(bool entrer)> DemanderModeExclusif;
  // The main window's access mode: 1 modification, anything else consultation.
  std::function<uint8_t()> ModeAcces;
  // Whether the open base (index 0) is loaded; by default whether there is one.
  std::function<bool()> BaseChargee;
  // The dotted full names of the displays of the main work group that are
  // shown and enabled, under a shown and enabled tab.
  std::function<std::vector<std::string>()> AffichagesEligibles;
  // Switches the main window to that display without asking the display left.
  std::function<bool(const std::string& nomComplet)> AfficherParNom;
  // The course screens after a course was created.
  std::function<void(uint32_t numeroCours)> ActualiserApresCreationCours;
  // Makes exactly these courses the extraction.
  std::function<void(const std::vector<uint32_t>& cours)> ActualiserCoursAffiches;
  // Places the extracted courses automatically over those weeks.
  std::function<void(IProgressionCalculCours& progression, const TypeDomaineHebdomadaire& semaines)>
      PlacerCoursExtraits;
};

TPortsTestsCharge& PortsTestsCharge();

// The ports' answers, with their defaults.
uint32_t CompteurTestsCharge();
bool EtatAccesTestsCharge(int32_t requete);
bool DemanderModeExclusifTestsCharge(bool entrer);
bool BaseChargeeTestsCharge();
// Lets the pending events through (the program's message pump).
void TraiterMessagesTestsCharge();

}  // namespace vt
