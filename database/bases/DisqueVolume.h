#pragma once
// Whether the volume of a path (or the path itself) can be used, before a
// base opens or copies files there: a status from the first entry found in
// it, and a message for the user when it cannot be.

#include <cstdint>
#include <string>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(DisqueVolumeInformationsInconnu, "Erreur inconnue")

// Statuses of a volume.
enum TypeEtatVolume : uint8_t {
  EV_Inconnu = 0,
  EV_Vide = 2,            // readable, holds nothing
  EV_CheminIntrouvable = 3,
  EV_Disponible = 5,      // an entry was found
  EV_PlusDEntree = 6,
  EV_NonPret = 7,         // no medium, device not ready
  EV_NonReconnu = 8,
  EV_Plein = 9,
  EV_Corrompu = 10,
  EV_SupportInconnu = 11,
  EV_Stockage = 12,
  EV_Reseau = 13,         // network unreachable or connection lost
};

class TDisqueInfos : public TClasseNonInstanciable {
  VT_CLASSE(TDisqueInfos, TClasseNonInstanciable)
 public:
  // The root of the path's file system ("/" for a path under the root).
  static std::string LecteurDuChemin(const std::string& chemin);
  // Searches the first entry of the path (its root, unless cheminComplet).
  // With a message asked and the volume unusable, the message says why,
  // followed by the path.
  static TypeEtatVolume EtatVolume(const std::string& chemin, std::string* message, bool cheminComplet);
  static bool VolumeDisponible(const std::string& chemin, std::string* message, bool cheminComplet);
  // The status of a system error of the search (0: an entry was found).
  static TypeEtatVolume EtatDeErreur(int erreur) noexcept;
};

}  // namespace vt
