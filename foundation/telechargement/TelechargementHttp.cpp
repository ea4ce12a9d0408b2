#include "foundation/telechargement/TelechargementHttp.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "foundation/text/ChangementDeLangue.h"

namespace vt {

namespace {

constexpr const char* AgentTelechargement = "Module de traduction Quarlo";
// A language module is a text; a larger answer is not one.
constexpr size_t TailleMaximaleTelechargement = 64u << 20;

size_t Recevoir(char* donnees, size_t taille, size_t nombre, void* destination) {
  auto* recu = static_cast<std::string*>(destination);
  size_t n = taille * nombre;
  if (recu->size() + n > TailleMaximaleTelechargement) return 0;  // stops the transfer
  recu->append(donnees, n);
  return n;
}

}  // namespace

bool TelechargerHttp(const std::string& url, std::string& octets) {
  static std::once_flag initialisation;
  std::call_once(initialisation, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return false;
  std::string recu;
  curl_slist* entetes = curl_slist_append(nullptr, "Cache-Control: no-cache");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> gardeEntetes(entetes, curl_slist_free_all);
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_USERAGENT, AgentTelechargement);
  curl_easy_setopt(c, CURLOPT_PROXY, "");  // direct access
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Recevoir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &recu);
  if (curl_easy_perform(c) != CURLE_OK) return false;
  long statut = 0;
  curl_off_t longueur = -1;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
  curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longueur);
  // Only a whole answer of announced length replaces the module.
  if (statut != 200 || longueur < 0 || size_t(longueur) != recu.size()) return false;
  octets = std::move(recu);
  return true;
}

void InstallerTelechargementHttp() {
  TCrochetsChangementDeLangue crochets = CrochetsChangementDeLangue();
  crochets.Telecharger = TelechargerHttp;
  InstallerCrochetsChangementDeLangue(std::move(crochets));
}

}  // namespace vt
