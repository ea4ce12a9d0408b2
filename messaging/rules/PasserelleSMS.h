#pragma once
// The exchange with the SMS provider's gateway: an XML request, scrambled,
// posted over HTTP/1.0 as "xml=" followed by the scrambled bytes, and an
// answer in the same form. Two actions: sending SMS (requests of 100 lines)
// and asking the state of SMS sent earlier (requests of 50 identifiers).
//
// Every refusal is shown to the planner through the message box of the lower
// layers; the operations answer whether they succeeded.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/services/ParametresInternet.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(GestionSMSNonAutorise, "Votre établissement n'est pas autorisé à envoyer des SMS.")
VT_TEXTE(GestionSMSNonReference, "Votre établissement n'est pas référencé auprès du service SMS.")
VT_TEXTE(GestionSMSContratResilie, "Le contrat SMS de votre établissement est résilié.")
VT_TEXTE(GestionSMSErreurInconnue, "Le service SMS a répondu une erreur inconnue (%s).")
VT_TEXTE(GestionSMSErreurCommunication, "Erreur de communication avec le service SMS")
VT_TEXTE(GestionSMSErreurEnvoiSMS, "Les SMS n'ont pas pu être envoyés.")
VT_TEXTE(GestionSMSErreurMAJSMS, "L'état des SMS n'a pas pu être mis à jour.")
VT_TEXTE(GestionSMSErreurVerifiez,
         "Vérifiez votre connexion à Internet%sainsi que les paramètres du proxy dans les options de "
         "messagerie.%s")
VT_TEXTE(GestionSMSDetailErreur, "Détail de l'erreur :")
VT_TEXTE(GestionSMSPasDeReponse, "Le service SMS n'a pas répondu.")
VT_TEXTE(GestionSMSContactezQuarlo, "Veuillez contacter l'assistance.")
VT_TEXTE(GestionSMSVersionsDifferentes, "La version du service SMS est différente de celle du programme.")
VT_TEXTE(GestionSMSVeuillezMettreAJour, "Veuillez mettre à jour le programme.")
VT_TEXTE(GestionSMSInformation, "Information du service SMS")
VT_TEXTE(GestionSMSAucunSMSEnvoye, "Aucun SMS à envoyer.")
VT_TEXTE(GestionSMSAucunSMSAMettreAJour, "Aucun SMS à mettre à jour.")
VT_TEXTE(GestionSMSAdresseAbsente, "L'adresse de la passerelle SMS n'est pas renseignée.")
VT_TEXTE(GestionSMSEchangeEnCours, "Échange avec le service SMS en cours...")
VT_TEXTE(GestionSMSValeurIncorrecte, "Réponse du service SMS incorrecte : %s=\"%s\".")

inline constexpr int32_t LongueurMaxSMS = 160;
inline constexpr int32_t TailleRequeteEnvoiSMS = 100;
inline constexpr int32_t TailleRequeteEtatsSMS = 50;
inline constexpr int32_t StatutSMSEnvoye = -1;
inline constexpr int32_t StatutSMSRecu = 0;
inline constexpr int32_t StatutSMSRefuse = 100;

inline constexpr const char* CheminEnvoiSMS = "/4DACTION/QSMS_REQUETE_SMS";
inline constexpr const char* CheminEtatsSMS = "/4DACTION/QSMS_REQUETE_MAJ";
inline constexpr const char* FichierRequeteSMS = "sms.xml";
inline constexpr const char* FichierReponseSMS = "reponse.xml";

// The request header: customer number, establishment number, product,
// product version, sub-version, release, sub-release.
struct TypeEnteteSMS {
  std::string Client, Etablissement, Produit, VersionProduit, SousVersion, Release, SousRelease;
};

struct TypeLigneSMS {
  std::string Identifiant;
  std::string Telephone;
  std::string Texte;
  int32_t CodeStatut = 0;
  std::string Erreur;
  double Cout = 0;
};
// A batch: grows with its lines; requests keep their fixed sizes.
using TypeTabSMS = std::vector<TypeLigneSMS>;

// What the installation gives the exchange: the gateway ("http://host",
// port 80 unless written), the three constants shared with the gateway's
// scrambler, the customer number and the provider's two invoice pages.
struct TParametresPasserelleSMS {
  std::string Adresse;
  uint16_t CleDepart = 0x71D3;
  uint16_t Multiplicateur = 0x9E37;
  uint16_t Additif = 0x3619;
  int32_t NumeroClient = 0;
  std::string AdresseFactures;
  std::string AdresseFacturesSecours;
};

// What the exchange asks of the layers above: the gateway settings and the
// mail settings (their proxy). Without them the defaults are used.
struct TPortsPasserelleSMS {
  std::function<TParametresPasserelleSMS()> Parametres;
  std::function<void(TypeParametresInternet&)> ParametresInternet;
};
void InstallerPortsPasserelleSMS(TPortsPasserelleSMS ports);
const TPortsPasserelleSMS& PortsPasserelleSMS();
TParametresPasserelleSMS ParametresPasserelleSMS();

// Both directions walk the same rolling key: a byte is XORed with the key's
// high byte, then the key becomes (key + scrambled byte) x multiplier +
// addend, modulo 65536. Lengths are kept.
std::string CrypterSMS(const std::string& texte, const TParametresPasserelleSMS& p);
std::string DecrypterSMS(const std::string& texte, const TParametresPasserelleSMS& p);

// "yymmddhhnnss" of the moment and the counter modulo 1000 on three digits.
std::string CreerIdentifiantSMS(int32_t compteur, TDateTime quand);
// The date and time of an identifier's first twelve characters (years 2000
// to 2099); 0 when they do not read.
TDateTime DateIdentifiantSMS(const std::string& identifiant);
// "Envoyé" (with the error after " - " when there is one), "Reçu", the
// error, or "Erreur inconnue (Statut=N)".
std::string LibelleEtatSMS(int32_t statut, const std::string& erreur);
// The length of a text as the gateway counts it (one byte a character).
int32_t LongueurTexteSMS(const std::string& texte);
// A character the gateway's ISO-8859-1 cannot carry and what is sent in its
// place.
struct TRemplacementSMS {
  std::string caractere, par;
  bool operator==(const TRemplacementSMS&) const = default;
};
// The text as the gateway's ISO-8859-1 carries it (UTF-8): a character
// outside it replaced by its nearest ("–" by "-", "€" by "EUR") or by "?";
// each character replaced is noted once, in the order met.
std::string TexteSMSTransmissible(std::string_view texte, std::vector<TRemplacementSMS>* remplaces = nullptr);

// One exchange at a time with the gateway: the request document, the post
// and the answer document.
class TEchangeSMS {
 public:
  explicit TEchangeSMS(TParametresPasserelleSMS parametres);
  ~TEchangeSMS();
  TEchangeSMS(const TEchangeSMS&) = delete;
  TEchangeSMS& operator=(const TEchangeSMS&) = delete;

  // Starts a new request document with its root.
  void PreparerEntete(const TypeEnteteSMS& entete);
  // Lines [debut, fin) of the batch: complete lines become "SMS" elements
  // and get -1, the others 100 with their reason; the number added.
  int32_t AjouterSMS(TypeTabSMS& lignes, size_t debut, size_t fin);
  // One "MAJ" element with the identifiers of lines [debut, fin).
  void AjouterMAJ(const TypeTabSMS& lignes, size_t debut, size_t fin);
  // The request's text as sent before scrambling (Windows-1252 bytes).
  std::string TexteRequete() const;
  // Posts the request to the gateway's path; false on a transport failure,
  // which is shown. The answer, when it parsed, is held for the check.
  bool Poster(const std::string& chemin);
  // Checks the answer held; every refusal is shown.
  bool ControlerReponse();
  // Appends the answer's state lines; false (and shown) when a status or a
  // cost does not read as a number.
  bool LireEtats(TypeTabSMS& etats);
  // Writes the request (or the answer, when one parsed) into a file.
  bool EnregistrerRequete(const std::string& chemin) const;
  bool EnregistrerReponse(const std::string& chemin) const;
  bool ReponseActive() const;

 private:
  struct TDocuments;
  TParametresPasserelleSMS parametres_;
  std::unique_ptr<TDocuments> documents_;
};

// Sends the batch in requests of 100 while each succeeds. A failed
// request's lines and those after it keep the state they had. nombreAcceptes
// receives the lines accepted by requests that succeeded.
bool EnvoyerLotSMS(const TypeEnteteSMS& entete, TypeTabSMS& lignes, size_t* nombreAcceptes = nullptr);
// Asks the states of the batch's identifiers in requests of 50; on return
// the batch holds the state lines received. progression(maximum, position)
// answers false to stop.
bool MettreAJourEtatsSMS(const TypeEnteteSMS& entete, TypeTabSMS& lignes,
                         const std::function<bool(int32_t, int32_t)>& progression = {});

}  // namespace vt
