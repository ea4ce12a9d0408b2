#include "foundation/telechargement/TelechargementHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/EchangeReseau.h"
#include "foundation/text/ChangementDeLangue.h"
#include "foundation/text/Format.h"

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

// The exchange's flag, raised by the wait window's button or its time limit.
int Arreter(void* drapeau, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::atomic<bool>*>(drapeau) ? 1 : 0;
}

}  // namespace

bool TelechargerHttp(const std::string& url, std::string& octets, int32_t delaiSecondes) {
  delaiSecondes = std::max<int32_t>(delaiSecondes, 1);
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
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::min<int32_t>(delaiSecondes, 10)));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, long(delaiSecondes));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Recevoir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &recu);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Arreter);
  CURLcode code = CURLE_FAILED_INIT;
  // libcurl's own limit ends the transfer; the window's, a little later,
  // only backs it up.
  const TIssueEchange issue = ExecuterEchangeReseau(TelechargementHttp_RS_EnCours.Texte(), delaiSecondes + 5,
                                                    [&](const std::atomic<bool>& arreter) {
                                                      curl_easy_setopt(c, CURLOPT_XFERINFODATA, &arreter);
                                                      code = curl_easy_perform(c);
                                                    });
  // Interrupted, the planner asked: nothing more to tell. Out of time, he
  // learns which location did not answer.
  if (issue == TIssueEchange::DelaiDepasse || (issue == TIssueEchange::Termine && code == CURLE_OPERATION_TIMEDOUT))
    AfficherBoiteDeDialogue(true, url + "\r\n" + Format(EchangeReseau_RS_DelaiDepasse_D.Texte(), {delaiSecondes}),
                            "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  if (code != CURLE_OK) return false;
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
  crochets.Telecharger = [](const std::string& url, std::string& octets) { return TelechargerHttp(url, octets); };
  InstallerCrochetsChangementDeLangue(std::move(crochets));
}

}  // namespace vt
