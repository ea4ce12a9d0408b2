#pragma once
// The teachers tab of the main window: its displays in the order of its
// menu, each offered by the rights of the user's profile and, for the
// apprenticeship-centre ones, by the establishment's configuration.

#include <cstdint>
#include <string>

#include "ui/lists/tabs/AffichagesProduit.h"

namespace vt {

// What the displays' availability reads; the program's rights and
// configuration by default.
struct TConditionsOngletProfesseurs {
  bool consulterEnseignants = true;
  bool servicesEnseignants = true;
  bool occupationEnseignants = true;
  bool archiveCourriers = true;  // printing or sending e-mails
  bool envoiSMS = true;
  bool suiviCFA = false;  // the apprenticeship-centre module
};
TConditionsOngletProfesseurs ConditionsOngletProfesseursProgramme();
// Whether a display of the tab (by its code name) is offered; the empty
// name stands for the tab itself.
bool AffichageProfesseursDisponible(const std::string& nom, const TConditionsOngletProfesseurs& c);

// Declares the tab's caption, its displays and its current one ("LISTE").
void CreerOngletProfesseurs(TOnglet& onglet, TGroupeDeTravailVT& groupe);

}  // namespace vt
