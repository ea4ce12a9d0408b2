#pragma once
// The transfer of a language module over HTTP, a library of its own over
// libcurl: libcurl and the thirty libraries it loads (TLS, Kerberos, LDAP,
// SSH...) are taken only by the program, which links this library and
// installs the transfer at start; the tools without screens (veltaro-fet)
// never refresh a module and start without them.

#include <string>

namespace vt {

// The body of the answer at the URL, true only for a whole answer: status
// 200 and as many bytes as announced. Direct access (no proxy), HTTP and
// HTTPS only, redirections followed, 64 MiB at most.
bool TelechargerHttp(const std::string& url, std::string& octets);

// Fills the language change's transfer (TCrochetsChangementDeLangue) with
// TelechargerHttp; called from the program's registration.
void InstallerTelechargementHttp();

}  // namespace vt
