/*
 * Passes a timed message to the handler held in one shared hook, or prints its title and text on
 * standard error while none is installed.
 */
#include "foundation/services/MessageAvecDelai.h"

#include <cstdio>
#include <utility>

#include "foundation/object/CrochetsPartages.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(MessageInstalle, TCrochetsPartages<TMessageAvecDelai>)

}  // namespace

void AfficherMessageAvecDelai(const std::string& texte, const std::string& titre, uint32_t delaiMs, uint8_t genre,
                              uint8_t boutons, int32_t valeur, bool afficherMaintenant) {
  // The call goes through a local copy, so the handler stays alive even if it is replaced during
  // its own call.
  const TMessageAvecDelai message = MessageInstalle().Lire();
  if (message) return message(texte, titre, delaiMs, genre, boutons, valeur, afficherMaintenant);
  if (titre.empty())
    std::fprintf(stderr, "%s\n", texte.c_str());
  else
    std::fprintf(stderr, "%s\n%s\n", titre.c_str(), texte.c_str());
}

TMessageAvecDelai InstallerMessageAvecDelai(TMessageAvecDelai message) {
  return MessageInstalle().Installer(std::move(message));
}

}  // namespace vt
