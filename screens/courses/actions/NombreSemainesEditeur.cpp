/*
 * Changes a number of weeks by two routes that share the bar's potential-weeks editor. The first
 * checks a value against the editor and sends one course to the domain-change port;
 * InstallerNombreSemainesEditeur hooks it into the course access port. The second puts a typed
 * value into the editor itself, between the bar's pre- and post-change callbacks.
 */
#include "screens/courses/actions/NombreSemainesEditeur.h"

#include <vector>

#include "domain/acces/AccesCours.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

namespace {
constexpr int32_t ValeurDeLEditeur = 999;
}

bool AppliquerNombreSemainesEditeur(uint32_t cours, int32_t nombreSemaines, const TQLSkinCustomDomaine* editeur) {
  int32_t n = nombreSemaines;
  if (n == ValeurDeLEditeur) n = editeur ? editeur->Valeur() : 0;
  // Zero and negative counts stop here, as does 999 when there is no editor to supply a value.
  if (n <= 0) return false;
  // The editor bounds the value only while it edits one (one course in the
  // sheet); a negative bound is no bound.
  if (editeur && editeur->EditionValeur()) {
    const int32_t minimum = editeur->ValeurMinimale(), maximum = editeur->ValeurMaximale();
    // With bounds 2 and 10, 12 is refused; with bounds 2 and -1 it passes, since the maximum is
    // then ignored.
    if ((minimum >= 0 && n < minimum) || (maximum >= 0 && n > maximum)) return false;
  }
  auto& port = PortSaisieDomaines();
  TypeParametresModificationDomaines p;
  p.ANouvNbSeances = n;
  p.APeriodeAffichage = DomainePlein;
  p.AEtatsOuLeVerrouillageEstActifEnMono = port.EtatsVerrouilles ? port.EtatsVerrouilles(true) : uint8_t(0);
  p.APlacementSurJourFerie = AppelerPort(port.PlacementSurJourFerie);
  p.APlaceFutur = port.PlaceFuture ? port.PlaceFuture() : AppelerPort(port.NombrePlaces);
  return AppelerPort(port.ModifierDomaines, std::vector<uint32_t>{cours}, p) > 0;
}

bool SaisirNombreSeancesBarre(TBarreDomaines* barre, int32_t saisi) {
  TQLSkinCustomDomaine* editeur = barre ? barre->EditeurDuGenre(GenreEditeurPotentiel) : nullptr;
  if (!editeur) return false;
  TQLSkinObjetDomaine* objet = barre->Objet();
  int32_t numero = 0;
  // Domains are numbered from 1, which leaves 0 free to mean that the editor was not found.
  for (int32_t i = 1; i <= objet->NombreDomaines() && numero == 0; ++i)
    if (objet->Domaine(i) == editeur) numero = i;
  if (numero == 0) return false;
  const int32_t avant = editeur->Valeur();
  if (objet->SurPreModificationDomaine) objet->SurPreModificationDomaine(objet, numero);
  // With no value held (avant negative), 999 becomes avant and the call ends as no change. If the
  // editor holds 5, 999 stays an ordinary number and meets the bounds below.
  const int32_t n = saisi == ValeurDeLEditeur && avant < 0 ? avant : saisi;
  const int32_t minimum = editeur->ValeurMinimale(), maximum = editeur->ValeurMaximale();
  // An unchanged value skips the bounds, so retyping a number already outside them raises no
  // message.
  if (n != avant && ((minimum >= 0 && n < minimum) || (maximum >= 0 && n > maximum))) {
    auto& port = PortSaisieDomaines();
    const std::vector<uint32_t> cours = AppelerPort(port.CoursFiche);
    TypeCoursSaisie c;
    // The placed flag is looked up for a single course; with several it stays false.
    const bool place = cours.size() == 1 && port.LireCours && port.LireCours(cours.front(), c) && c.place;
    SignalerValeurHorsIntervalle(uint32_t(cours.size()), place, minimum);
  } else {
    editeur->SetValeur(n);
  }
  // Runs after a refusal too, so that each pre-change callback is paired with its post-change one.
  if (objet->SurPostModificationDomaine) objet->SurPostModificationDomaine(objet, numero);
  // The editor is read back after the callback, so true requires that it still holds the new
  // value.
  return n != avant && editeur->Valeur() == n;
}

void InstallerNombreSemainesEditeur() {
  // The current port is copied, one hook is replaced and the whole is installed again, which keeps
  // the other hooks.
  TypePortAccesCours acces = PortAccesCours();
  acces.ModifierNombreSemainesAffiche = [](uint32_t cours, int32_t nombreSemaines) {
    // The bar is looked up at each call, so the hook keeps no pointer that could outlive the
    // window.
    const TBarreDomaines* barre = BarreDomainesPrincipale();
    return AppliquerNombreSemainesEditeur(cours, nombreSemaines,
                                          barre ? barre->EditeurDuGenre(GenreEditeurPotentiel) : nullptr);
  };
  InstallerPortAccesCours(std::move(acces));
}

}  // namespace vt
