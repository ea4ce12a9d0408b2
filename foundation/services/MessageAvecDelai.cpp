#include "foundation/services/MessageAvecDelai.h"

#include <cstdio>
#include <mutex>

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

std::mutex verrouMessages;
VT_INSTANCE_STATIQUE(MessageInstalle, TMessageAvecDelai)

}  // namespace

void AfficherMessageAvecDelai(const std::string& texte, const std::string& titre, uint32_t delaiMs, uint8_t genre,
                              uint8_t boutons, int32_t valeur, bool afficherMaintenant) {
  TMessageAvecDelai message;
  {
    std::lock_guard garde(verrouMessages);
    message = MessageInstalle();
  }
  if (message) return message(texte, titre, delaiMs, genre, boutons, valeur, afficherMaintenant);
  if (titre.empty())
    std::fprintf(stderr, "%s\n", texte.c_str());
  else
    std::fprintf(stderr, "%s\n%s\n", titre.c_str(), texte.c_str());
}

TMessageAvecDelai InstallerMessageAvecDelai(TMessageAvecDelai message) {
  std::lock_guard garde(verrouMessages);
  std::swap(MessageInstalle(), message);
  return message;
}

}  // namespace vt
