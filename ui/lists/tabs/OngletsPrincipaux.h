#pragma once
// The tabs of the main window's work group "PRINCIPAL", each with its
// displays, captions, pictures and frame classes, and the conditions that
// show them.

#include <functional>
#include <string>

#include "ui/lists/tabs/AffichagesProduit.h"

namespace vt {

// What the tabs' update handlers read: the open base's settings and the
// current profile's rights. The main window fills it from the program.
struct TContexteOnglets {
  std::function<bool()> GestionParEleves = [] { return false; };
  std::function<bool()> ModulesEtCursusActives = [] { return false; };
  // Reservation requests on in the program's features.
  std::function<bool()> DemandesReservation = [] { return false; };
  std::function<bool(int32_t)> Droit = [](int32_t) { return true; };
  // Consultation rights: true for an unrestricted user whatever the set.
  std::function<bool(int32_t)> DroitNonRestreint = [](int32_t) { return true; };
};

// The context over the program's base and the logged-in user.
TContexteOnglets ContexteOngletsProgramme();

// The subjects, modules and teachers tabs belong to the resource screens; they
// register a builder here. Without one such a tab gets its list display only.
using TFabriqueOnglet = std::function<void(TOnglet& onglet, TGroupeDeTravailVT& groupe)>;
void EnregistrerFabriqueOnglet(const std::string& nom, TFabriqueOnglet fabrique);

// A display added to a tab the way the built-in tabs add theirs: captions,
// picture and menu hint by their keys, the sheet frame class, and the list
// frame class (nullptr: the tab's own).
TListeEtAffichageVT* AjouterAffichageOnglet(TOnglet& onglet, TGroupeDeTravailVT& groupe, const char* nom,
                                           const char* libelle, const char* icone, const char* description,
                                           const char* fiche, const char* liste);
// Gives a display the letter and SMS mail-merge actions, addressed to the
// people its list shows.
void AjouterActionsPublipostage(TListeEtAffichageVT& affichage);

// Refuses a switch while a cell entry runs, and asks that entry to cancel:
// the user repeats the click.
void AutoriserActivation(TObjetAffichage& objet, int32_t parametre, bool& accepter);

// Fills the group, in the window's order, then brings visibility in line.
void CreerOngletsPrincipaux(TGroupeDeTravailVT& groupe, const TContexteOnglets& contexte);

}  // namespace vt
