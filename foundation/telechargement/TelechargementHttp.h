#pragma once
// The transfer of a language module over HTTP, a library of its own over
// libcurl: libcurl and the thirty libraries it loads (TLS, Kerberos, LDAP,
// SSH...) are taken only by the program, which links this library and
// installs the transfer at start; the tools without screens (veltaro-fet)
// never refresh a module and start without them.
//
// The transfer runs off the screens' thread as every network exchange does
// (ExecuterEchangeReseau): past a moment a wait window shows it, whose
// button interrupts it; past its time limit it stops and the planner is
// told which location did not answer. Either way the module is loaded as it
// stands.

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(TelechargementHttp_RS_EnCours, "Mise à jour du module de langue en cours...")

// Seconds the whole transfer may take.
inline constexpr int32_t DelaiTelechargementHttp = 60;

// The body of the answer at the URL, true only for a whole answer: status
// 200 and as many bytes as announced. Direct access (no proxy), HTTP and
// HTTPS only, redirections followed, 64 MiB at most, `delaiSecondes` at
// most (then a box says so; an interruption says nothing more).
bool TelechargerHttp(const std::string& url, std::string& octets,
                     int32_t delaiSecondes = DelaiTelechargementHttp);

// Fills the language change's transfer (TCrochetsChangementDeLangue) with
// TelechargerHttp; called from the program's registration.
void InstallerTelechargementHttp();

}  // namespace vt
