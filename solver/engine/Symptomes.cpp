/*
 * Turns symptom ordinals and symptom sets into text through one name table.
 */
#include "solver/engine/Symptomes.h"

namespace vt {

namespace {
// Indexed by ordinal, so the order must follow the symptom values; one string too few would leave
// a null pointer at the end.
constexpr const char* Noms[NombreSymptomes] = {
    "DAucune",          "DOccupe",           "DOccupeVerrouille",      "DOccupeVerrouilleSouple",
    "DOccupeProtege",   "DGroupeSature",     "DEspacementCours",       "DIndispoCours",
    "DIndispoRessource", "DVoeuCours",       "DVoeuRessource",         "DMatieresIncompatibles",
    "DMaxHeureJourMatiere", "DMaxHeureHebdoMatiere", "DDemiPension",   "DJourFerie",
    "DMaxHeureJourRessource", "DMaxHeureHebdoRessource", "DHorsGrille", "DSitesHeureTransition",
    "DSitesDureeTrajet", "DSitesNbTransitions", "DSitesInterdiction",  "DSitesIncoherence",
    "DMaxJoursAnnuelsRessource", "DMaxJoursTravailles", "DMaxDemiJoursTravailles", "DPauses",
};
}  // namespace

const char* NomSymptome(int ordinal) noexcept {
  return ordinal >= 0 && ordinal < NombreSymptomes ? Noms[ordinal] : "";
}

std::string TexteSymptomes(TypeSymptomes e) {
  std::string t = "[";
  bool premier = true;
  for (int i = 0; i < NombreSymptomes; ++i) {
    // Mask 0x40002 has bits 1 and 18 and gives "[DOccupe,DHorsGrille]"; bits from NombreSymptomes
    // up are not looked at.
    if (!(e & (TypeSymptomes(1) << i))) continue;
    if (!premier) t += ',';
    t += Noms[i];
    premier = false;
  }
  return t + "]";
}

}  // namespace vt
