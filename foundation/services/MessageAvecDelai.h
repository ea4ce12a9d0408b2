#pragma once
// A message that closes itself after a delay, as the lower layers see it: a
// hook beside the message box's (BoiteDeDialogue.h) that the screen layer
// fills at start. Until then the message goes to standard error.

#include <cstdint>
#include <functional>
#include <string>

namespace vt {

// What the installed handler receives: the arguments of AfficherMessageAvecDelai.
using TMessageAvecDelai = std::function<void(const std::string& texte, const std::string& titre, uint32_t delaiMs,
                                             uint8_t genre, uint8_t boutons, int32_t valeur, bool afficherMaintenant)>;

// Shows the message through the installed hook; it closes by itself after
// delaiMs milliseconds unless a button closes it first. valeur is ignored.
void AfficherMessageAvecDelai(const std::string& texte, const std::string& titre, uint32_t delaiMs, uint8_t genre,
                              uint8_t boutons, int32_t valeur, bool afficherMaintenant);

// Installs the handler; an empty function puts the default back. Answers the
// previous one.
TMessageAvecDelai InstallerMessageAvecDelai(TMessageAvecDelai message);

}  // namespace vt
