#include "messaging/rules/ClientSmtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/EchangeReseau.h"
#include "foundation/text/Format.h"
#include "foundation/text/LoginCrypte.h"
#include "messaging/rules/Mime.h"

namespace vt {

namespace {

// Buttons and answer of the confirmation box (OK and Cancel).
constexpr uint32_t BoutonsOkAnnuler = 8 | 4;

// libcurl's global state, made once for the program.
void InitialiserCurl() {
  static const bool fait = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)fait;
}

}  // namespace

bool AdresseElectroniqueValide(const std::string& adresse) {
  if (adresse.empty() || adresse.find('@') == std::string::npos) return false;
  for (unsigned char c : adresse)
    if (c < 0x20 || c == 0x7F || c == ' ' || c == '<' || c == '>') return false;
  return true;
}

std::string AdresseDe(const std::string& texte) {
  const auto ouvre = texte.rfind('<');
  if (ouvre != std::string::npos) {
    const auto ferme = texte.find('>', ouvre);
    if (ferme != std::string::npos) return texte.substr(ouvre + 1, ferme - ouvre - 1);
  }
  return SansBlancsAutour(texte);
}

// ---- The state of the transfer ------------------------------------------------------------

struct TClientSmtp::TEtat {
  CURL* easy = nullptr;
  // Raised by the wait window (interruption, end of its time).
  const std::atomic<bool>* arreter = nullptr;
  curl_slist* destinataires = nullptr;
  char tamponErreur[CURL_ERROR_SIZE] = {};
  // The replies read: the lines of the one being read, the last complete one.
  std::string reponseEnCours;
  std::string derniereReponse;
  bool quitte = false;
  // The message being uploaded: its text, the position, the line being sent.
  const std::string* texte = nullptr;
  size_t position = 0;
  std::string ligne;
  size_t dansLigne = 0;

  ~TEtat() {
    if (easy) curl_easy_cleanup(easy);
    if (destinataires) curl_slist_free_all(destinataires);
  }

  // Only what the server sends is kept: the lines sent carry the credentials.
  static int Trace(CURL*, curl_infotype genre, char* donnees, size_t taille, void* moi) {
    auto* etat = static_cast<TEtat*>(moi);
    // libcurl closes the session after a failure: the reply to QUIT would
    // hide the one that failed. Nothing else of what is sent is looked at.
    if (genre == CURLINFO_HEADER_OUT && taille >= 4 && std::memcmp(donnees, "QUIT", 4) == 0) etat->quitte = true;
    if (genre != CURLINFO_HEADER_IN || etat->quitte) return 0;
    std::string ligne(donnees, taille);
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
    if (!etat->reponseEnCours.empty()) etat->reponseEnCours += "\r\n";
    etat->reponseEnCours += ligne;
    // "250-..." continues a reply, "250 ..." (or a bare code) ends it.
    if (ligne.size() < 4 || ligne[3] != '-') {
      etat->derniereReponse = std::move(etat->reponseEnCours);
      etat->reponseEnCours.clear();
    }
    return 0;
  }

  static size_t Lire(char* tampon, size_t taille, size_t nombre, void* moi) {
    auto* etat = static_cast<TEtat*>(moi);
    const size_t place = taille * nombre;
    size_t ecrits = 0;
    while (ecrits < place) {
      if (etat->dansLigne == etat->ligne.size()) {
        if (!etat->texte || !LigneSuivante(*etat->texte, etat->position, etat->ligne)) break;
        etat->ligne += "\r\n";
        etat->dansLigne = 0;
      }
      const size_t n = std::min(place - ecrits, etat->ligne.size() - etat->dansLigne);
      std::memcpy(tampon + ecrits, etat->ligne.data() + etat->dansLigne, n);
      etat->dansLigne += n;
      ecrits += n;
    }
    return ecrits;
  }

  static size_t Ignorer(char*, size_t taille, size_t nombre, void*) { return taille * nombre; }

  static int Progression(void* moi, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* etat = static_cast<TEtat*>(moi);
    return etat->arreter && *etat->arreter ? 1 : 0;
  }
};

TClientSmtp::TClientSmtp() : etat_(std::make_unique<TEtat>()) { InitialiserCurl(); }

TClientSmtp::~TClientSmtp() = default;

bool TClientSmtp::LigneSuivante(const std::string& texte, size_t& position, std::string& ligne) {
  if (position >= texte.size()) return false;
  constexpr size_t Limite = 998;
  // A line ends at CR LF, and also at a lone LF or CR (a text typed in an
  // editor): every line leaves with CR LF, as SMTP requires.
  const size_t fin = texte.find_first_of("\r\n", position);
  const size_t longueur = (fin == std::string::npos ? texte.size() : fin) - position;
  if (longueur > Limite) {
    ligne.assign(texte, position, Limite);
    position += Limite;
  } else {
    ligne.assign(texte, position, longueur);
    if (fin == std::string::npos) position = texte.size();
    else position = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
  }
  return true;
}

void TClientSmtp::Parametrer(const TypeParametresInternet& p) {
  Host = p.serveurSmtp;
  Port = std::to_string(p.portSmtp);
  FromName = FormaterAdresse(p.nomExpediteur, "", p.adresseExpediteur);
  HdrReplyTo = p.adresseReponse;
  AvecAuthentification = p.authentificationRequise;
  Username = p.compteSmtp;
  Password = p.motDePasseSmtp;
  VerifierCertificat = !ServeurSansVerification(p);
}

bool TClientSmtp::Executer(TRequete requete, const std::string& commande) {
  TEtat& e = *etat_;
  ErrorMessage.clear();
  e.reponseEnCours.clear();
  e.derniereReponse.clear();
  e.quitte = false;
  e.tamponErreur[0] = 0;
  if (!e.easy) e.easy = curl_easy_init();
  if (!e.easy) {
    ErrorMessage = "libcurl";
    return false;
  }
  CURL* c = e.easy;
  const bool implicite = Port == "465";
  const std::string url = std::string(implicite ? "smtps://" : "smtp://") + Host + ":" + Port;
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, e.tamponErreur);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &TEtat::Trace);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &e);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &TEtat::Ignorer);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(Timeout));
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(Timeout));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(Timeout));
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(AvecAuthentification ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  // A relay without login is verified as well: a mail read or changed by
  // whoever sits between the program and its server is no mail sent.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, VerifierCertificat ? 1L : 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, VerifierCertificat ? 2L : 0L);
  if (!FichierAutorites.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, FichierAutorites.c_str());
  if (AvecAuthentification) {
    curl_easy_setopt(c, CURLOPT_USERNAME, Username.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, Password.c_str());
  } else {
    curl_easy_setopt(c, CURLOPT_USERNAME, nullptr);
    curl_easy_setopt(c, CURLOPT_PASSWORD, nullptr);
  }
  if (e.destinataires) {
    curl_slist_free_all(e.destinataires);
    e.destinataires = nullptr;
  }
  if (requete == TRequete::Commande) {
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, nullptr);
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, commande.c_str());
    e.texte = nullptr;
  } else {
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, nullptr);
    const std::string de = "<" + AdresseDe(FromName) + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.c_str());
    for (const std::string& a : RcptName) e.destinataires = curl_slist_append(e.destinataires, ("<" + a + ">").c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, e.destinataires);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &TEtat::Lire);
    curl_easy_setopt(c, CURLOPT_READDATA, &e);
    e.texte = &MailMessage;
    e.position = 0;
    e.ligne.clear();
    e.dansLigne = 0;
  }

  // The request runs off the screens' thread; its own timeouts apply, the
  // window's limit only backs them up.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TEtat::Progression);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &e);
  CURLcode code = CURLE_ABORTED_BY_CALLBACK;
  const TIssueEchange issue =
      ExecuterEchangeReseau(ClientSmtp_RS_EchangeEnCours.Texte(), Timeout * 4, [&](const std::atomic<bool>& arreter) {
        e.arreter = &arreter;
        code = curl_easy_perform(c);
        e.arreter = nullptr;
      });
  e.texte = nullptr;
  if (code == CURLE_OK) return true;

  if (issue == TIssueEchange::Interrompu) ErrorMessage = MessageIssueEchange(issue, Timeout);
  else if (code == CURLE_OPERATION_TIMEDOUT || issue == TIssueEchange::DelaiDepasse) ErrorMessage = "426 Timeout";
  else if (code == CURLE_PEER_FAILED_VERIFICATION)
    ErrorMessage = ClientSmtp_RS_CertificatRefuse.Texte() + "\r\n" +
                   (e.tamponErreur[0] ? std::string(e.tamponErreur) : std::string(curl_easy_strerror(code)));
  else if (!e.derniereReponse.empty() && code != CURLE_COULDNT_CONNECT && code != CURLE_COULDNT_RESOLVE_HOST)
    ErrorMessage = e.derniereReponse;
  else ErrorMessage = e.tamponErreur[0] ? std::string(e.tamponErreur) : std::string(curl_easy_strerror(code));
  // libcurl closes an SMTP connection after any failure; the next request
  // opens a new one.
  connecte_ = false;
  return false;
}

IPtr<IResultat> TClientSmtp::ErreurAvecServeur(const std::string& texte) const {
  return NouvelleErreur(texte + "\r\n" + ClientSmtp_RS_MessageServeur.Texte() + "\r\n" + ErrorMessage);
}

bool TClientSmtp::DansDomaineInterne(const std::string& adresse) const {
  return adresse.find(std::string("@") + DomaineInterne + ".") != std::string::npos;
}

IPtr<IResultat> TClientSmtp::Connecter() {
  if (connecte_) return nullptr;
  erreurEnAttente_ = nullptr;
  reinitialisationRequise_ = false;
  if (!Executer(TRequete::Commande, "NOOP")) {
    connecte_ = false;
    return ErreurAvecServeur(Format(ClientSmtp_RS_ConnexionImpossible_S.Texte(), {Host}));
  }
  connecte_ = true;
  return nullptr;
}

IPtr<IResultat> TClientSmtp::VerifierExpediteur() {
  const std::string adresse = AdresseDe(FromName);
  bool ok = false;
  if (!AdresseElectroniqueValide(adresse)) ErrorMessage = Format(ClientSmtp_RS_AdresseInvalide_S.Texte(), {adresse});
  else ok = Executer(TRequete::Commande, "MAIL FROM:<" + adresse + ">");
  // The sender now opens a transaction on the server: RSET before a mail.
  reinitialisationRequise_ = true;
  if (ok) return nullptr;
  return ErreurAvecServeur(Format(ClientSmtp_RS_ExpediteurRejete_S.Texte(), {FromName}));
}

IPtr<IResultat> TClientSmtp::Reinitialiser() {
  if (!Executer(TRequete::Commande, "RSET"))
    return ErreurAvecServeur(Format(ClientSmtp_RS_ReinitialisationRejetee_S.Texte(), {Host}));
  reinitialisationRequise_ = false;
  return nullptr;
}

IPtr<IResultat> TClientSmtp::Envoyer() {
  if (DansDomaineInterne(AdresseDe(FromName))) {
    for (size_t i = RcptName.size(); i-- > 0 && !erreurEnAttente_;) {
      if (DansDomaineInterne(RcptName[i])) continue;
      const std::string texte = Format(ClientSmtp_RS_Confirmation_S.Texte(), {RcptName[i]}) + DomaineInterne + ")";
      if (AfficherBoiteDeDialogue(true, texte, ClientSmtp_RS_ConfirmationTitre.Texte(), true, 0, 0, 0, nullptr,
                                  BoutonsOkAnnuler, GB_Alerte) != BD_ReponseOK)
        RcptName.erase(RcptName.begin() + ptrdiff_t(i));
    }
  }
  if (RcptName.empty()) return NouvelleErreur(ClientSmtp_RS_SansDestinataire.Texte());
  if (reinitialisationRequise_)
    if (IPtr<IResultat> erreur = Reinitialiser()) return erreur;
  bool ok = true;
  // A malformed address would change the commands sent: it fails here.
  for (const std::string& a : RcptName)
    if (ok && !AdresseElectroniqueValide(a)) {
      ErrorMessage = Format(ClientSmtp_RS_AdresseInvalide_S.Texte(), {a});
      ok = false;
    }
  if (ok && !AdresseElectroniqueValide(AdresseDe(FromName))) {
    ErrorMessage = Format(ClientSmtp_RS_AdresseInvalide_S.Texte(), {AdresseDe(FromName)});
    ok = false;
  }
  if (ok) ok = Executer(TRequete::Envoi, {});
  reinitialisationRequise_ = true;
  if (ok) return nullptr;
  if (RcptName.size() == 1) return ErreurAvecServeur(Format(ClientSmtp_RS_NonDelivre_S.Texte(), {RcptName[0]}));
  std::string texte = ClientSmtp_RS_NonDelivrePlusieurs.Texte();
  for (const std::string& a : RcptName) texte += "\r\n\t" + a;
  return ErreurAvecServeur(texte);
}

IPtr<IResultat> TClientSmtp::Deconnecter() {
  // Closing the handles sends QUIT over a connection still open; its answer
  // changes nothing for the mails already accepted.
  // Off the screens' thread too: QUIT waits for the server's answer.
  if (CURL* c = std::exchange(etat_->easy, nullptr))
    ExecuterEchangeReseau(ClientSmtp_RS_EchangeEnCours.Texte(), Timeout * 2,
                          [c](const std::atomic<bool>&) { curl_easy_cleanup(c); });
  connecte_ = false;
  return erreurEnAttente_;
}

IPtr<IResultat> TClientSmtp::Tester() {
  if (IPtr<IResultat> erreur = Connecter()) return erreur;
  IPtr<IResultat> erreur = VerifierExpediteur();
  IPtr<IResultat> deconnexion = Deconnecter();
  return erreur ? erreur : deconnexion;
}

}  // namespace vt
