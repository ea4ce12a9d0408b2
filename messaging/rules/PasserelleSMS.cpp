/*
 * Sends batches of text messages to an SMS gateway over HTTP and fetches their delivery states.
 * Both batch functions cut their lines into requests and run one TEchangeSMS in a fixed order:
 * PreparerEntete, AjouterSMS or AjouterMAJ, Poster, ControlerReponse and, for states, LireEtats.
 * The exchange object keeps the request and answer documents between these calls; Poster encrypts
 * and sends the first, then decrypts and parses the second. Text is UTF-8 in memory and ISO-8859-1
 * in the request. Settings come from callbacks held in Ports(). A failed post or a refused answer
 * is shown in a dialog box where it is found, so callers only receive false.
 */
#include "messaging/rules/PasserelleSMS.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/EchangeReseau.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// The callbacks inside may be empty, so each one is tested before it is called.
VT_INSTANCE_STATIQUE(Ports, TPortsPasserelleSMS)

const std::string SautSMS = "\r\n";

void Montrer(const std::string& texte, const std::string& titre, uint8_t genre = GB_Alerte) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, genre);
}

// XORs each byte with the high byte of a 16-bit rolling key; the length does not change. The key
// always advances on the encrypted byte, which is the result when encrypting and the input when
// decrypting, so both directions walk the same key sequence. With a key of 0x1234, 'A' (0x41)
// becomes 0x53; decrypting 0x53 gives 0x41 back, and both runs feed 0x53 into the next key.
std::string Brouiller(const std::string& texte, const TParametresPasserelleSMS& p, bool crypter) {
  std::string sortie(texte.size(), '\0');
  uint16_t cle = p.CleDepart;
  for (size_t i = 0; i < texte.size(); ++i) {
    const auto entree = uint8_t(texte[i]);
    const auto resultat = uint8_t(entree ^ uint8_t(cle >> 8));
    sortie[i] = char(resultat);
    const uint8_t brouille = crypter ? resultat : entree;
    // The sum wraps at 16 bits before the multiplication (0xFFF0 + 0x53 gives 0x0043) and the
    // result keeps its low 16 bits. Both ends must wrap alike, or every byte after the first
    // differs.
    cle = uint16_t((uint32_t(uint16_t(cle + brouille)) * p.Multiplicateur + p.Additif) & 0xFFFF);
  }
  return sortie;
}

// The answer taken when the gateway had nothing to say: the success code,
// or, with version "0", the refusal of an answer that was not a document.
std::string DocumentParDefaut(const char* version) {
  // ControlerReponse tests the version before REPONSE, so the code 0 counts as success only under
  // "2.0".
  return std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><QSMS VERSION=\"") + version +
         "\"><REPONSE>0</REPONSE></QSMS>";
}

// Takes leading blanks and a "+", then needs digits up to the very end: " +12" gives 12, while "12
// " and an empty text fail. The value may be written even when the result is false ("0x" leaves
// 0), so callers must test the result first.
bool LireEntier(const std::string& texte, int32_t& valeur) {
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  while (debut < fin && *debut == ' ') ++debut;
  if (debut < fin && *debut == '+') ++debut;
  auto [p, ec] = std::from_chars(debut, fin, valeur);
  return ec == std::errc() && p == fin && debut != fin;
}

// A cost written with "," or "." as its decimal separator.
bool LireReel(std::string texte, double& valeur) {
  // from_chars knows only "." whatever the locale, so "1,25" is read as 1.25.
  for (char& c : texte)
    if (c == ',') c = '.';
  // A missing cost is a cost of zero, not an error.
  if (texte.empty()) {
    valeur = 0;
    return true;
  }
  auto [p, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // from_chars also accepts "inf" and "nan", which isfinite turns down.
  return ec == std::errc() && p == texte.data() + texte.size() && std::isfinite(valeur);
}

// Seconds a request may wait without a byte moving.
constexpr int32_t DelaiSMS = 15;

// Progress callback of libcurl: a non-zero result aborts the transfer. The pointer is the stop
// flag that Poster hands over through CURLOPT_XFERINFODATA.
int Arreter(void* drapeau, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::atomic<bool>*>(drapeau) ? 1 : 0;
}

// libcurl delivers the answer in pieces, hence the append. Returning any other count than the
// bytes received would make it fail the transfer.
size_t Ecrire(char* donnees, size_t taille, size_t nombre, void* cible) {
  static_cast<std::string*>(cible)->append(donnees, taille * nombre);
  return taille * nombre;
}

}  // namespace

void InstallerPortsPasserelleSMS(TPortsPasserelleSMS ports) { Ports() = std::move(ports); }
const TPortsPasserelleSMS& PortsPasserelleSMS() { return Ports(); }

TParametresPasserelleSMS ParametresPasserelleSMS() {
  return Ports().Parametres ? Ports().Parametres() : TParametresPasserelleSMS{};
}

std::string CrypterSMS(const std::string& texte, const TParametresPasserelleSMS& p) {
  return Brouiller(texte, p, true);
}
std::string DecrypterSMS(const std::string& texte, const TParametresPasserelleSMS& p) {
  return Brouiller(texte, p, false);
}

// Fifteen digits: year, month, day, hour, minute and second on two digits each, then the counter
// on three. 5 March 2024 at 14:03:09 with counter 1007 gives "240305140309007". Within one second,
// identifiers repeat after 1000 counter values.
std::string CreerIdentifiantSMS(int32_t compteur, TDateTime quand) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(quand, annee, mois, jour);
  auto secondes = int64_t(std::llround((quand - std::floor(quand)) * 86400.0));
  // Rounding the last half second of a day gives 86400, which would be written as hour 24 and
  // refused by DateIdentifiantSMS; it is held at 23:59:59 of the same day.
  if (secondes >= 86400) secondes = 86399;
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d%02d%02d%02d%02d%02d%03d", annee % 100, mois, jour, int(secondes / 3600),
                int(secondes / 60 % 60), int(secondes % 60), int(((compteur % 1000) + 1000) % 1000));
  return texte;
}

// The inverse of CreerIdentifiantSMS, to the second: only the first twelve characters are read,
// the counter is ignored and the century is taken as 2000. Zero means that no date could be read.
TDateTime DateIdentifiantSMS(const std::string& identifiant) {
  if (identifiant.size() < 12) return 0;
  int32_t v[6];
  for (int i = 0; i < 6; ++i) {
    const std::string deux = identifiant.substr(size_t(i) * 2, 2);
    if (deux[0] < '0' || deux[0] > '9' || deux[1] < '0' || deux[1] > '9') return 0;
    v[i] = (deux[0] - '0') * 10 + (deux[1] - '0');
  }
  TDateTime date = 0;
  if (!EssayerEncoderDate(2000 + v[0], v[1], v[2], date)) return 0;
  if (v[3] > 23 || v[4] > 59 || v[5] > 59) return 0;
  // The time is a fraction of a day: 14:03:09 is 50589 seconds, about 0.5855.
  return date + (v[3] * 3600 + v[4] * 60 + v[5]) / 86400.0;
}

// An error text on a sent message is added to the state, on a received one it is ignored, and for
// any other status it replaces the label. The number appears only when there is no error text.
std::string LibelleEtatSMS(int32_t statut, const std::string& erreur) {
  if (statut == StatutSMSEnvoye) return erreur.empty() ? std::string("Envoyé") : "Envoyé - " + erreur;
  if (statut == StatutSMSRecu) return "Reçu";
  if (!erreur.empty()) return erreur;
  return "Erreur inconnue (Statut=" + std::to_string(statut) + ")";
}

namespace {

// The bytes of a text whose characters all lie in ISO-8859-1.
std::string Utf8VersLatin1(std::string_view texte) {
  std::string r;
  for (size_t i = 0; i < texte.size();) {
    const char32_t cp = LireCodePoint(texte, i);
    r += cp < 0x100 ? char(cp) : '?';
  }
  return r;
}

std::string Latin1VersUtf8(std::string_view octets) {
  std::string r;
  // Without the unsigned cast, a byte from 0x80 up would be negative where char is signed and give
  // a wrong code point.
  for (char c : octets) AjouterCodePoint(r, char32_t(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

// Keeps ASCII and U+00A0 to U+00FF, and replaces every other character by its neighbour in the
// table or by "?". The result is still UTF-8 and can hold more characters than the input, since
// U+20AC becomes "EUR". When a list is given, each distinct replacement is added to it once, after
// what it already holds.
std::string TexteSMSTransmissible(std::string_view texte, std::vector<TRemplacementSMS>* remplaces) {
  static const std::pair<char32_t, const char*> proches[] = {
      {0x2013, "-"},  {0x2014, "-"},   {0x2212, "-"},  {0x2018, "'"},  {0x2019, "'"},  {0x201A, "'"},
      {0x201C, "\""}, {0x201D, "\""},  {0x201E, "\""}, {0x2026, "..."}, {0x20AC, "EUR"}, {0x0153, "oe"},
      {0x0152, "OE"}, {0x0160, "S"},   {0x0161, "s"},  {0x017D, "Z"},  {0x017E, "z"},  {0x0178, "Y"},
      {0x2022, "*"},  {0x202F, " "},  {0x2039, "<"},  {0x203A, ">"},  {0x2122, "TM"}};
  std::string r;
  for (size_t i = 0; i < texte.size();) {
    const size_t debut = i;
    const char32_t cp = LireCodePoint(texte, i);
    // C1 controls are Latin-1 but no phone shows them.
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
      AjouterCodePoint(r, cp);
      continue;
    }
    std::string par = "?";
    for (const auto& [c, p] : proches)
      if (c == cp) par = p;
    r += par;
    if (remplaces) {
      // LireCodePoint has moved i past the character, so debut to i are its original bytes.
      TRemplacementSMS remplacement{std::string(texte.substr(debut, i - debut)), par};
      if (std::find(remplaces->begin(), remplaces->end(), remplacement) == remplaces->end())
        remplaces->push_back(std::move(remplacement));
    }
  }
  return r;
}

// Counts after the replacements, one byte a character, through the same conversions as AjouterSMS,
// so the count can be compared with LongueurMaxSMS: "é€" counts 4, one for "é" and three for
// "EUR".
int32_t LongueurTexteSMS(const std::string& texte) { return int32_t(Utf8VersLatin1(TexteSMSTransmissible(texte)).size()); }

// ---- One exchange ----------------------------------------------------------------

struct TEchangeSMS::TDocuments {
  pugi::xml_document requete;
  pugi::xml_document reponse;
  // True only when reponse holds a parsed document with a root element. Poster sets it; every
  // reader of the answer tests it first.
  bool reponseActive = false;
};

TEchangeSMS::TEchangeSMS(TParametresPasserelleSMS parametres)
    : parametres_(std::move(parametres)), documents_(std::make_unique<TDocuments>()) {}

// Defined here because unique_ptr needs the complete TDocuments to destroy it.
TEchangeSMS::~TEchangeSMS() = default;

// Starts a new request, dropping the previous one, so that one object serves all the batches. It
// must run before AjouterSMS and AjouterMAJ: they look up the QSMS root, and without it pugixml
// ignores their additions silently.
void TEchangeSMS::PreparerEntete(const TypeEnteteSMS& entete) {
  auto& d = documents_->requete;
  d.reset();
  auto declaration = d.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "ISO-8859-1";
  auto racine = d.append_child("QSMS");
  racine.append_attribute("VERSION") = "2.0";
  racine.append_attribute("CLIENT") = entete.Client.c_str();
  racine.append_attribute("ETABLISSEMENT") = entete.Etablissement.c_str();
  racine.append_attribute("PRODUIT") = entete.Produit.c_str();
  racine.append_attribute("VERSIONPRODUIT") = entete.VersionProduit.c_str();
  racine.append_attribute("SOUSVERSION") = entete.SousVersion.c_str();
  racine.append_attribute("RELEASE") = entete.Release.c_str();
  racine.append_attribute("SOUSRELEASE") = entete.SousRelease.c_str();
}

// Adds the lines from debut up to, not including, fin, and returns how many went into the request.
// A line without identifier, telephone or text is marked refused with its reason and left out;
// zero means there is nothing to post.
int32_t TEchangeSMS::AjouterSMS(TypeTabSMS& lignes, size_t debut, size_t fin) {
  auto racine = documents_->requete.child("QSMS");
  int32_t ajoutes = 0;
  for (size_t i = debut; i < fin && i < lignes.size(); ++i) {
    TypeLigneSMS& l = lignes[i];
    const char* raison = l.Identifiant.empty() ? "ID manquant"
                         : l.Telephone.empty() ? "Numéro de téléphone manquant"
                         : l.Texte.empty()     ? "Message vide"
                                               : nullptr;
    if (raison) {
      l.CodeStatut = StatutSMSRefuse;
      l.Erreur = raison;
      continue;
    }
    auto sms = racine.append_child("SMS");
    sms.append_attribute("VDSMID") = l.Identifiant.c_str();
    sms.append_attribute("TEL") = l.Telephone.c_str();
    // The gateway takes 160 characters of ISO-8859-1, the request's
    // declared encoding: cut on its bytes, so that a character is never split.
    std::string texte = Utf8VersLatin1(TexteSMSTransmissible(l.Texte));
    // Only the request is cut; the caller's l.Texte keeps its full length.
    if (texte.size() > size_t(LongueurMaxSMS)) texte.resize(LongueurMaxSMS);
    // pugixml takes UTF-8 in memory, so the cut bytes are converted back; TexteRequete makes them
    // ISO-8859-1 again.
    sms.text().set(Latin1VersUtf8(texte).c_str());
    // Marked as sent before anything is posted: EnvoyerLotSMS puts the old values back if the
    // exchange fails.
    l.CodeStatut = StatutSMSEnvoye;
    l.Erreur.clear();
    ++ajoutes;
  }
  return ajoutes;
}

// Asks for states by identifier alone; a line without one is passed over and left unmarked.
void TEchangeSMS::AjouterMAJ(const TypeTabSMS& lignes, size_t debut, size_t fin) {
  auto maj = documents_->requete.child("QSMS").append_child("MAJ");
  for (size_t i = debut; i < fin && i < lignes.size(); ++i)
    if (!lignes[i].Identifiant.empty())
      maj.append_child("SMS").append_attribute("VDSMID") = lignes[i].Identifiant.c_str();
}

std::string TEchangeSMS::TexteRequete() const {
  std::ostringstream flux;
  // Written as UTF-8 because Utf8VersLatin1 decodes UTF-8. Header attributes did not pass through
  // TexteSMSTransmissible, so a character outside ISO-8859-1 in them becomes "?".
  documents_->requete.save(flux, "  ", pugi::format_indent, pugi::encoding_utf8);
  // The bytes of the encoding the declaration names.
  return Utf8VersLatin1(flux.str());
}

bool TEchangeSMS::ReponseActive() const { return documents_->reponseActive; }

bool TEchangeSMS::EnregistrerRequete(const std::string& chemin) const {
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) return false;
  const std::string texte = TexteRequete();
  const bool ok = std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
  // fclose comes first in the test so that the file is closed even after a short write; its own
  // result counts because buffered bytes may fail only then.
  return std::fclose(f) == 0 && ok;
}

bool TEchangeSMS::EnregistrerReponse(const std::string& chemin) const {
  // No file is written without a parsed answer, so one saved by an earlier exchange stays in
  // place.
  if (!documents_->reponseActive) return false;
  return documents_->reponse.save_file(chemin.c_str(), "  ", pugi::format_indent, pugi::encoding_latin1);
}

// True means only that the gateway answered with HTTP status 200; the document may still be
// unusable, which ControlerReponse decides. On false, the user has already seen the error.
bool TEchangeSMS::Poster(const std::string& chemin) {
  // The old answer goes first, so that a failed post never leaves the previous batch's answer to
  // be read.
  documents_->reponse.reset();
  documents_->reponseActive = false;

  TypeParametresInternet internet;
  if (const auto& lire = Ports().ParametresInternet) lire(internet);

  // The "xml=" prefix stays in clear; only the document after it is encrypted.
  std::string corps = "xml=" + CrypterSMS(TexteRequete(), parametres_);
  std::string reponse;
  std::string erreur;
  long statut = 0;
  bool transport = false;

  if (parametres_.Adresse.empty()) {
    erreur = GestionSMSAdresseAbsente.Texte();
  } else if (CURL* c = curl_easy_init()) {
    char tampon[CURL_ERROR_SIZE] = {};
    // A host typed alone in the settings is reached over HTTP.
    const std::string hote = parametres_.Adresse.find("://") == std::string::npos ? "http://" + parametres_.Adresse
                                                                                   : parametres_.Adresse;
    const std::string url = (hote.back() == '/' ? hote.substr(0, hote.size() - 1) : hote) + chemin;
    curl_slist* entetes = nullptr;
    entetes = curl_slist_append(entetes, "Content-Type: application/xml");
    entetes = curl_slist_append(entetes, "Accept: text/html, */*");
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // The transfer runs outside the main thread, where libcurl must not use signals for its
    // time-outs.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, tampon);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the bytes, so corps must live until the transfer
    // ends. The encrypted text can hold zero bytes, hence the explicit size on the next line.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, corps.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(corps.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible; Indy Library)");
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Ecrire);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reponse);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(DelaiSMS));
    // Less than one byte a second during DelaiSMS seconds ends the transfer with
    // CURLE_OPERATION_TIMEDOUT, the code a connection that is too slow gives as well.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(DelaiSMS));
    // The mail settings' proxy, or none at all (not even the environment's).
    std::string proxy;
    if (internet.utiliserProxy && !internet.adresseProxy.empty()) {
      proxy = internet.adresseProxy + ":" + std::to_string(internet.portProxy);
      curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());
      curl_easy_setopt(c, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
      if (internet.authentificationProxy) {
        curl_easy_setopt(c, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, internet.utilisateurProxy.c_str());
        curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, internet.motDePasseProxy.c_str());
      }
    } else {
      curl_easy_setopt(c, CURLOPT_PROXY, "");
    }

    // Off the screens' thread, under a wait window that can interrupt it.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    // libcurl calls this function only because NOPROGRESS is 0.
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Arreter);
    // Starts as a failure, so that a transfer that never ran cannot pass for a success.
    CURLcode code = CURLE_FAILED_INIT;
    // The lambda uses c, code and the buffers of this call by reference, so ExecuterEchangeReseau
    // may return only once the lambda has ended; the handle is freed just after.
    const TIssueEchange issue =
        ExecuterEchangeReseau(GestionSMSEchangeEnCours.Texte(), DelaiSMS * 2, [&](const std::atomic<bool>& arreter) {
          curl_easy_setopt(c, CURLOPT_XFERINFODATA, &arreter);
          code = curl_easy_perform(c);
        });
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
    // The order matters. A complete answer wins even if the wait was interrupted at the last
    // moment; the outcome of the wait comes next, or a stop would be reported as libcurl's abort.
    // Redirections are not followed, so a 302 ends as "HTTP 302".
    if (code == CURLE_OK && statut == 200) transport = true;
    else if (issue != TIssueEchange::Termine) erreur = MessageIssueEchange(issue, DelaiSMS * 2);
    else if (code == CURLE_OPERATION_TIMEDOUT) erreur = Format(EchangeReseau_RS_DelaiDepasse_D.Texte(), {DelaiSMS});
    else if (code == CURLE_OK) erreur = "HTTP " + std::to_string(statut);
    else erreur = tampon[0] ? std::string(tampon) : std::string(curl_easy_strerror(code));
    // libcurl does not copy the header list, so it can be freed only after the transfer.
    curl_slist_free_all(entetes);
    curl_easy_cleanup(c);
  } else {
    erreur = curl_easy_strerror(CURLE_FAILED_INIT);
  }

  if (!transport) {
    std::string tete;
    if (chemin == CheminEnvoiSMS) tete = GestionSMSErreurEnvoiSMS.Texte();
    else if (chemin == CheminEtatsSMS) tete = GestionSMSErreurMAJSMS.Texte();
    Montrer(tete + SautSMS + Format(GestionSMSErreurVerifiez.Texte(), {SautSMS, SautSMS}) + SautSMS + SautSMS +
                GestionSMSDetailErreur.Texte() + SautSMS + erreur,
            GestionSMSErreurCommunication.Texte());
    return false;
  }

  std::string texte;
  if (reponse.empty()) {
    // The gateway ended the exchange with an empty success: nothing to say.
    texte = DocumentParDefaut("2.0");
  } else {
    // The first four characters are dropped in any case; the prefix only decides what happens when
    // the decrypted text is not XML. With it, the version "0" document is used and
    // ControlerReponse reports different versions; without it, the text goes to the parser as it
    // is.
    const bool prefixe = reponse.compare(0, 4, "xml=") == 0;
    texte = DecrypterSMS(reponse.size() > 4 ? reponse.substr(4) : std::string(), parametres_);
    if (prefixe && texte.compare(0, 5, "<?xml") != 0) texte = DocumentParDefaut("0");
  }
  // No DTD, no entity of its own: only the document's elements are read.
  const unsigned options = pugi::parse_default & ~unsigned(pugi::parse_doctype);
  // load_buffer copies the text, so the document outlives this local string. A text that parses
  // but has no root element does not count as an answer.
  documents_->reponseActive =
      !texte.empty() && documents_->reponse.load_buffer(texte.data(), texte.size(), options, pugi::encoding_auto) &&
      documents_->reponse.document_element();
  return true;
}

// True only for a version "2.0" answer whose REPONSE is 0. Every path to false has shown a
// message, so callers add none.
bool TEchangeSMS::ControlerReponse() {
  const std::string titre = GestionSMSErreurCommunication.Texte();
  if (!documents_->reponseActive) {
    Montrer(GestionSMSPasDeReponse.Texte() + SautSMS + GestionSMSContactezQuarlo.Texte(), titre);
    return false;
  }
  auto racine = documents_->reponse.document_element();
  // pugixml gives an empty text for a missing attribute, so an answer without VERSION is refused
  // here too.
  if (std::string(racine.attribute("VERSION").value()) != "2.0") {
    Montrer(GestionSMSVersionsDifferentes.Texte() + SautSMS + GestionSMSVeuillezMettreAJour.Texte(), titre);
    return false;
  }
  const std::string message = racine.child("MESSAGE").text().get();
  // Shown whatever the code is, also with a success. That is why code 4 adds nothing below when a
  // message came with it.
  if (!message.empty()) Montrer(message, GestionSMSInformation.Texte(), GB_Information);
  auto noeud = racine.child("REPONSE");
  if (!noeud) {
    Montrer(GestionSMSContactezQuarlo.Texte(), titre);
    return false;
  }
  const std::string texte = noeud.text().get();
  int32_t code = -1;
  const bool numerique = LireEntier(texte, code);
  // Both tests are needed: "0x" leaves 0 in code although it is not a number.
  if (numerique && code == 0) return true;
  if (numerique && code == 1) Montrer(GestionSMSNonAutorise.Texte(), titre);
  else if (numerique && code == 2) Montrer(GestionSMSNonReference.Texte(), titre);
  else if (numerique && code == 3) Montrer(GestionSMSContratResilie.Texte(), titre);
  else if (numerique && code == 4 && !message.empty()) {
    // Already shown.
  } else Montrer(Format(GestionSMSErreurInconnue.Texte(), {texte}), titre);
  return false;
}

// Appends one line for each SMS element of the answer, so the states of several batches gather in
// one list. A missing STATUT is an error while a missing COUT is zero. On an incorrect value the
// reading stops, and the lines already added stay.
bool TEchangeSMS::LireEtats(TypeTabSMS& etats) {
  if (!documents_->reponseActive) return true;
  for (auto sms : documents_->reponse.document_element().children("SMS")) {
    TypeLigneSMS l;
    l.Identifiant = sms.attribute("VDSMID").value();
    l.Telephone = sms.attribute("TEL").value();
    l.Texte = sms.text().get();
    l.Erreur = sms.attribute("ERREUR").value();
    const std::string statut = sms.attribute("STATUT").value();
    const std::string cout = sms.attribute("COUT").value();
    if (!LireEntier(statut, l.CodeStatut)) {
      Montrer(Format(GestionSMSValeurIncorrecte.Texte(), {"STATUT", statut}), GestionSMSErreurCommunication.Texte());
      return false;
    }
    if (!LireReel(cout, l.Cout)) {
      Montrer(Format(GestionSMSValeurIncorrecte.Texte(), {"COUT", cout}), GestionSMSErreurCommunication.Texte());
      return false;
    }
    etats.push_back(std::move(l));
  }
  return true;
}

// ---- Batches -----------------------------------------------------------------------

bool EnvoyerLotSMS(const TypeEnteteSMS& entete, TypeTabSMS& lignes, size_t* nombreAcceptes) {
  // Set before any return. It then counts the lines dealt with from the start of the list, refused
  // ones included: lines before it have their final status, those from it on are unchanged after a
  // failure.
  if (nombreAcceptes) *nombreAcceptes = 0;
  if (lignes.empty()) {
    Montrer(GestionSMSAucunSMSEnvoye.Texte(), GestionSMSErreurCommunication.Texte(), GB_Information);
    return false;
  }
  TEchangeSMS echange(ParametresPasserelleSMS());
  for (size_t debut = 0; debut < lignes.size(); debut += TailleRequeteEnvoiSMS) {
    const size_t fin = std::min(lignes.size(), debut + size_t(TailleRequeteEnvoiSMS));
    // A failed request leaves its lines as they were: keep them to restore.
    TypeTabSMS avant(lignes.begin() + long(debut), lignes.begin() + long(fin));
    echange.PreparerEntete(entete);
    // Every line of this batch was refused: nothing is posted, and the batch counts as dealt with.
    if (echange.AjouterSMS(lignes, debut, fin) == 0) {
      if (nombreAcceptes) *nombreAcceptes = fin;
      continue;
    }
    // The program's private temporary folder, never the current directory.
    const std::string dossier = RepertoireTemporaire();
    // The results of both saves are ignored, since a copy that cannot be written must not stop the
    // sending. Each batch uses the same two file names, so the last one remains.
    echange.EnregistrerRequete(dossier + FichierRequeteSMS);
    bool ok = echange.Poster(CheminEnvoiSMS);
    if (ok) {
      echange.EnregistrerReponse(dossier + FichierReponseSMS);
      ok = echange.ControlerReponse();
    }
    if (!ok) {
      // Restores this batch only, its refusal marks included; the earlier batches were accepted by
      // the gateway and keep their states.
      std::copy(avant.begin(), avant.end(), lignes.begin() + long(debut));
      return false;
    }
    if (nombreAcceptes) *nombreAcceptes = fin;
  }
  return true;
}

// Replaces lignes by the states the gateway returned, not merged with the old lines. This happens
// on failure too, so a caller that needs the original lines must keep a copy.
bool MettreAJourEtatsSMS(const TypeEnteteSMS& entete, TypeTabSMS& lignes,
                         const std::function<bool(int32_t, int32_t)>& progression) {
  if (lignes.empty()) {
    Montrer(GestionSMSAucunSMSAMettreAJour.Texte(), GestionSMSErreurCommunication.Texte(), GB_Information);
    return false;
  }
  TEchangeSMS echange(ParametresPasserelleSMS());
  TypeTabSMS etats;
  bool ok = true;
  // A refusal at this first call, with 0 done, skips every request: the result is false and lignes
  // ends empty.
  if (progression && !progression(int32_t(lignes.size()), 0)) ok = false;
  for (size_t debut = 0; ok && debut < lignes.size(); debut += TailleRequeteEtatsSMS) {
    const size_t fin = std::min(lignes.size(), debut + size_t(TailleRequeteEtatsSMS));
    echange.PreparerEntete(entete);
    echange.AjouterMAJ(lignes, debut, fin);
    // The order of the three calls matters: LireEtats reads only an answer that ControlerReponse
    // has accepted.
    ok = echange.Poster(CheminEtatsSMS) && echange.ControlerReponse() && echange.LireEtats(etats);
    // Called after a failed batch as well. A stop asked here leaves ok as it is, so after a good
    // batch the result is true with the states read so far.
    if (progression && !progression(int32_t(lignes.size()), int32_t(fin))) break;
  }
  lignes = std::move(etats);
  return ok;
}

}  // namespace vt
