/*
 * Passes the creation, deletion and reading of sent letters to the service contract, wrapping
 * document bytes in a serialisable stream on the way. A letter number of 0 stands for failure.
 */
#include "messaging/rules/CourriersEnvoyes.h"

#include "data/courrier/SupCourrier.h"
#include "database/stores/FluxSerialisable.h"
#include "database/xi/Xi.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Courrier.h"

namespace vt {

bool TCourrierEnvoye::Creer(const std::string& nomFichier, const std::string& flux, uint32_t destinataire,
                            bool eleve, int32_t genre, TDateTime date, const std::string& commentaire,
                            uint32_t modele, uint32_t& numero) {
  numero = CreerNumeroParService<IServiceCourrierEnvoye>(
      [&](IServiceCourrierEnvoye& s, uint32_t& n) {
        TFluxSerialisable contenu(flux);
        // The contract has one slot for a resource and one for a student; the unused one gets 0.
        return s.Creer(nomFichier, &contenu, eleve ? 0 : destinataire, eleve ? destinataire : 0, genre, date,
                       commentaire, modele, n);
      },
      [](uint32_t n) { return XiCourrierEnvoye && XiLire(XiCourrierEnvoye, n); });
  // The second function given above rereads the new record, which makes it the current one.
  return numero != 0;
}

bool TCourrierEnvoye::SupprimerTableau(const TCardinalDynArray& courriers) {
  if (courriers.empty()) return true;
  return AppelerService<IServiceCourrierEnvoye>(
      [&](IServiceCourrierEnvoye& s) { return s.SupprimerTableau(courriers, OOT_ContinuerSiErreur); });
}

bool TCourrierEnvoye::RecupererStreamFichier(uint32_t courrier, std::string& flux) {
  TFluxSerialisable contenu;
  if (!AppelerService<IServiceCourrierEnvoye>(
          [&](IServiceCourrierEnvoye& s) { return s.RecupererStreamFichier(courrier, &contenu); }))
    return false;
  // Reached only after a successful call, so a failure leaves the caller's string as it was.
  flux = contenu.Octets();
  return true;
}

}  // namespace vt
