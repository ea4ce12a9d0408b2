/*
 * Sends batches of HTML mails over one SMTP connection and reports how many went out. A batch
 * creates and owns its mails; sending obtains the connection settings through installed ports,
 * connects, dates the mails, sends them one by one and gathers the failures in a single result,
 * then empties the batch. Derived batches change only the kind of mail created and the preparation
 * before sending. On top of this, a helper builds one mail for lists of teachers and students,
 * sends it and shows the report.
 */
#include "messaging/rules/EnvoiCourriers.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/temps/Jours.h"
#include "data/commun/RoutinesTable.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/AffichageResultat.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/services/Patience.h"
#include "foundation/serialisation/EntitesSgml.h"
#include "foundation/text/Format.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/text/MethodesChaine.h"
#include "messaging/rules/ClientSmtp.h"
#include "messaging/rules/ListeDestinataires.h"

namespace vt {

// One shared set of functions supplied by the upper layers. Any of them may be unset: each use
// here tests the member before calling it.
VT_INSTANCE_STATIQUE(PortsEnvoiCourriersInstalles, TPortsEnvoiCourriers)

void InstallerPortsEnvoiCourriers(TPortsEnvoiCourriers ports) { PortsEnvoiCourriersInstalles() = std::move(ports); }
const TPortsEnvoiCourriers& PortsEnvoiCourriers() { return PortsEnvoiCourriersInstalles(); }

namespace {

std::string HorodatageDe(TDateTime date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  // Rounds the day's fraction to whole seconds: 0.5 gives 43200, written 120000. A fraction just
  // under 1 can round to 86400, and the modulo keeps that from printing as hour 24.
  const int64_t secondes = std::llround((date - std::floor(date)) * 86400.0) % 86400;
  char r[32];
  std::snprintf(r, sizeof r, "%04d%02d%02d%02d%02d%02d", annee, mois, jour, int(secondes / 3600),
                int(secondes / 60 % 60), int(secondes % 60));
  return r;
}

}  // namespace

std::string NomHoteLocal() {
  // The zeroed buffer and the size less one guarantee a final zero even if the system cuts a long
  // name without ending it.
  char nom[256] = {};
  if (gethostname(nom, sizeof nom - 1) != 0) throw Exception("gethostname");
  return nom;
}

// ---- The result ---------------------------------------------------------------------------

void TResultatEnvoiCourriersHtml::AjouterEchec(IResultat* erreur, const std::vector<std::string>& destinataires) {
  // Counts one failed mail, however many addresses it had; the addresses are kept apart for the
  // message.
  ++NombreEchecs;
  AjouterResultat(erreur);
  DestinatairesEnEchec.insert(destinataires.begin(), destinataires.end());
}

// With 3 successes and 1 failure, n is 4: the first line says 3 of 4, the second uses the wording
// for a single failure, and the addresses concerned follow.
std::string TResultatEnvoiCourriersHtml::Message() {
  const int32_t s = NombreSucces, f = NombreEchecs, n = s + f;
  std::string r;
  if (f == 0) {
    r = n == 1 ? EnvoiCourriers_RS_UnSucces.Texte() : Format(EnvoiCourriers_RS_TousSucces_D.Texte(), {n});
    return r;
  }
  if (s == 0) r = n == 1 ? EnvoiCourriers_RS_UnEchec.Texte() : Format(EnvoiCourriers_RS_TousEchecs_D.Texte(), {n});
  else if (s == 1) r = Format(EnvoiCourriers_RS_UnSuccesSur_D.Texte(), {n});
  else r = Format(EnvoiCourriers_RS_SuccesSur_DD.Texte(), {s, n});
  // With no success the first sentence already says that all failed, so the line of failures would
  // repeat it.
  if (s > 0)
    r += "\r\n" + (f == 1 ? Format(EnvoiCourriers_RS_UnEchecSur_D.Texte(), {n})
                          : Format(EnvoiCourriers_RS_EchecsSur_DD.Texte(), {f, n}));
  // A single address goes into the sentence; several are listed below it, one to a line after a
  // tab.
  if (DestinatairesEnEchec.size() == 1) {
    r += "\r\n" + Format(EnvoiCourriers_RS_DestinataireConcerne_S.Texte(), {*DestinatairesEnEchec.begin()});
  } else if (!DestinatairesEnEchec.empty()) {
    r += "\r\n" + EnvoiCourriers_RS_DestinatairesConcernes.Texte();
    for (const std::string& d : DestinatairesEnEchec) r += "\r\n\t" + d;
  }
  return r;
}

// ---- The batch ----------------------------------------------------------------------------

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const std::string& identifiant, const std::string& logiciel)
    : horodatage_(HorodatageDe(Maintenant())), logiciel_(logiciel),
      suffixe_("." + identifiant + "@" + NomHoteLocal()) {}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

// The creation point that derived batches override to supply their own kind of mail; the caller
// fills in the common fields.
std::unique_ptr<TCourrierHtml> TEnvoiCourriersHtml::CreerCourrier(const std::string& frontiere) {
  return std::make_unique<TCourrierHtml>(frontiere);
}

// Mails are dated when sent, not when created, and all of a batch carry the same moment.
void TEnvoiCourriersHtml::PreparerCourriers() {
  const TDateTime maintenant = Maintenant();
  for (auto& c : courriers_) c->DateEnvoi = maintenant;
}

TCourrierHtml& TEnvoiCourriersHtml::NouveauCourrier() {
  // The batch's time stamp followed by the mail's index: for stamp 20250102030405 the first mail
  // gets 202501020304050 and the second 202501020304051. The section boundary and the identifier
  // both derive from it, so they differ between the mails.
  const std::string s = horodatage_ + std::to_string(courriers_.size());
  std::unique_ptr<TCourrierHtml> c = CreerCourrier("NouvelleSection" + s);
  c->Logiciel = logiciel_;
  c->Identifiant = s + suffixe_;
  courriers_.push_back(std::move(c));
  // The mail lives on the heap, so this reference survives further additions to the vector, but
  // not the emptying done by sending.
  return *courriers_.back();
}

IPtr<IResultat> TEnvoiCourriersHtml::Envoyer() {
  // A client already set means a sending is under way, which a port or a screen can re-enter. This
  // test must stay ahead of the guard below, or the nested call would empty the mails being sent.
  if (client_) return AdopterResultat(Nouveau<TErreurAnnulation>(EnvoiCourriers_RS_Reentrance.Texte()));
  // Empties the batch on every way out from here, exceptions and early errors included, so mails
  // must be created anew before another try.
  struct TVider {
    std::vector<std::unique_ptr<TCourrierHtml>>& courriers;
    ~TVider() { courriers.clear(); }
  } vider{courriers_};
  if (courriers_.empty()) return NouvelleErreur(EnvoiCourriers_RS_AucunCourrier.Texte());

  TypeParametresInternet parametres;
  if (PortsEnvoiCourriers().DemanderParametres) PortsEnvoiCourriers().DemanderParametres(parametres);
  // Settings still incomplete after the request count as a cancelled sending, not as a failed one.
  if (ParametresInternetIncomplets(parametres))
    return AdopterResultat(Nouveau<TErreurAnnulation>(EnvoiCourriers_RS_EnvoiAnnule.Texte()));

  TClientSmtp client;
  // Declared after the client, so it is destroyed first: the member is back to null before the
  // object it points to goes away.
  struct TGarde {
    TClientSmtp*& client;
    ~TGarde() { client = nullptr; }
  } garde{client_};
  client_ = &client;
  client.Parametrer(parametres);
  if (PortsEnvoiCourriers().PreparerClient) PortsEnvoiCourriers().PreparerClient(client);
  // A failed connection ends the call before the mails are prepared; its error is the whole
  // result.
  if (IPtr<IResultat> erreur = client.Connecter()) return erreur;

  PreparerCourriers();
  // The raw pointer only gives access to the counting methods; the adopted reference owns the
  // object.
  auto* resultat = Nouveau<TResultatEnvoiCourriersHtml>();
  IPtr<IResultat> reponse = AdopterResultat(resultat);
  for (auto& c : courriers_) {
    c->Preparer(client);
    // One refused mail doesn't stop the others. The recipients are read from the client at once,
    // while they are still those of the mail just prepared.
    if (IPtr<IResultat> erreur = client.Envoyer()) resultat->AjouterEchec(erreur.get(), client.RcptName);
    else resultat->AjouterSucces();
  }
  // An error on closing joins the result but changes no count, as the mails have already been
  // dealt with.
  if (IPtr<IResultat> erreur = client.Deconnecter()) resultat->AjouterResultat(erreur.get());
  return reponse;
}

std::unique_ptr<TCourrierHtml> TEnvoiCourriersImagesHtml::CreerCourrier(const std::string& frontiere) {
  return std::make_unique<TCourrierImagesHtml>(frontiere);
}

void TEnvoiCourriersImagesHtml::PreparerCourriers() {
  // Mails with images are finalised here, once their content is complete, and then dated by the
  // base batch.
  for (int32_t i = 0; i < NombreCourriers(); ++i) Courrier(i).Finaliser();
  TEnvoiCourriersHtml::PreparerCourriers();
}

std::unique_ptr<TCourrierHtml> TEnvoiCourriersImagesHtmlMhtml::CreerCourrier(const std::string& frontiere) {
  return std::make_unique<TCourrierImagesHtmlMhtml>(frontiere);
}

// ---- One mail to lists of people ------------------------------------------------------------

std::string TEnvoiMail::TexteVersHtml(const std::string& texte) {
  // The text is escaped before the line ends become tags, otherwise the <BR> itself would be
  // escaped.
  return TMethodesChaine::RemplacerSautsDeLigne(HtmlEnAscii(EchapperHtml(texte)), "<BR>");
}

void TEnvoiMail::AjouterDestinataires(TCourrierHtml& courrier, const TListeDestinataires* enseignants,
                                      const TListeDestinataires* etudiants) {
  // Everyone is added to the same list of the same mail. A null list, an unreadable record or a
  // blank address is passed over without an error, so the final list can be shorter than the lists
  // given.
  auto& a = courrier.Destinataires(DEST_A);
  if (etudiants && XiEleve) {
    for (int32_t i = 0; i < etudiants->Nombre(); ++i) {
      TypeEleveXi e;
      if (!LireArticle(XiEleve, etudiants->Numero(i), e)) continue;
      const std::string adresse = SansBlancsAutour(e.Email.Texte());
      if (!adresse.empty()) a.push_back(FormaterAdresse(e.Nom.Texte(), e.Prenom.Texte(), adresse));
    }
  }
  if (enseignants) {
    for (int32_t i = 0; i < enseignants->Nombre(); ++i) {
      TypeRessourceXi r;
      if (!TRessource::Lire(enseignants->Numero(i), r)) continue;
      // For rooms the address is that of the person responsible, and it is written without a name;
      // for the others the record's name and first name go with it.
      if (enseignants->Genre() == GD_ResponsablesDeSalle) {
        const std::string adresse = SansBlancsAutour(r.salle.EmailResponsable().Texte());
        if (!adresse.empty()) a.push_back("<" + adresse + ">");
      } else {
        const std::string adresse = SansBlancsAutour(r.email.Texte());
        if (!adresse.empty()) a.push_back(FormaterAdresse(r.nom.Texte(), r.prenom.Texte(), adresse));
      }
    }
  }
}

bool TEnvoiMail::AjouterPiecesJointes(TCourrierHtml& courrier, const std::vector<std::string>& fichiers) {
  namespace fs = std::filesystem;
  bool joint = false;
  for (const std::string& chemin : fichiers) {
    std::error_code erreur;
    // Missing or unreadable files are skipped and the rest still join; the answer is true as soon
    // as one was attached.
    if (!fs::is_regular_file(chemin, erreur)) continue;
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) continue;
    std::ostringstream octets;
    octets << flux.rdbuf();
    const std::string contenu = octets.str();
    courrier.AjouterPieceJointe(&contenu, fs::path(chemin).filename().string());
    joint = true;
  }
  return joint;
}

bool TEnvoiMail::ConfirmerSansObjet(const std::string& objet) {
  const TPortsEnvoiCourriers& p = PortsEnvoiCourriers();
  // No question when there is a subject, or when the stored preference says not to ask; both let
  // the sending go on, as does a missing dialog below.
  if (!objet.empty() || (p.ConfirmerEnvoiSansObjet && !p.ConfirmerEnvoiSansObjet())) return true;
  if (!p.ConfirmerAvecCase) return true;
  bool coche = false;
  const bool oui = p.ConfirmerAvecCase(
      EcrEnvoiMessAlertePasObjet.Texte() + "\r\n\r\n" + EcrEnvoiMessAlerteConfirmezEnvoi.Texte(),
      EcrEnvoiMessAlerteNeplusAfficherMess.Texte(), coche);
  // A ticked box turns the question off for later mails, and this is stored even if the user
  // declines the present one.
  if (p.DefinirConfirmerEnvoiSansObjet) p.DefinirConfirmerEnvoiSansObjet(!coche);
  return oui;
}

std::string TEnvoiMail::TexteCompteRendu(IResultat* resultat, const TListeDestinataires* enseignants,
                                         const TListeDestinataires* etudiants) {
  std::string texte = TexteResultat(resultat);
  // The counts follow only a result that is not an error. They read as people with an address out
  // of all those listed, such as "12 / 15".
  if (resultat && !resultat->EstErreur()) {
    if (enseignants) {
      const std::string libelle = enseignants->Genre() == GD_ResponsablesDeSalle ? SupImpressionEmailResponsablesDeSalle.Texte()
                                  : enseignants->Genre() == GD_EquipePedagogique ? SupImpressionEmailEquipePedagogique.Texte()
                                                                                  : SupConstEnseignants1.Texte();
      texte += "\r\n\r\n" + libelle + " : " + std::to_string(enseignants->NombreAvecEmail()) + " / " +
               std::to_string(enseignants->Nombre());
    }
    if (etudiants)
      texte += "\r\n\r\n" + SupImpressionEmailEtudiants.Texte() + " : " + std::to_string(etudiants->NombreAvecEmail()) +
               " / " + std::to_string(etudiants->Nombre());
  }
  return texte;
}

void TEnvoiMail::AfficherCompteRendu(IResultat* resultat, const TListeDestinataires* enseignants,
                                     const TListeDestinataires* etudiants) {
  // A cancelled sending shows no report, since the user caused it.
  if (!resultat || resultat->EstAnnulation()) return;
  AfficherBoiteDeDialogue(true, TexteCompteRendu(resultat, enseignants, etudiants),
                          EnvoiCourriers_RS_TitreCompteRendu.Texte(), true, 0, 0, 0, nullptr, BD_OK,
                          resultat->EstErreur() ? GB_Alerte : GB_Information);
}

bool TEnvoiMail::Envoyer(const TListeDestinataires* enseignants, const TListeDestinataires* etudiants,
                         bool compteRenduSurEchecSeul, const std::vector<std::string>* fichiers,
                         const std::string& corps, const std::string& objet) {
  // Asked before the batch exists, so declining costs nothing and answers false.
  if (!ConfirmerSansObjet(objet)) return false;
  const TypeVersion identite = IdentiteProduit();
  IPtr<IResultat> resultat;
  bool envoye = false;
  try {
    TEnvoiCourriersImagesHtml lot(identite.Nom.Texte(), ConstruireTexteVersion(identite, true, {}, 4));
    Patienter(SupEnvoiEmailEnvoiEmail.Texte(), [&] {
      TCourrierImagesHtml& courrier = lot.NouveauCourrier();
      courrier.Sujet = objet;
      courrier.CorpsHtml = TexteVersHtml(corps);
      if (fichiers) AjouterPiecesJointes(courrier, *fichiers);
      AjouterDestinataires(courrier, enseignants, etudiants);
      resultat = lot.Envoyer();
      // Means that the sending returned, not that it succeeded: an exception before this point
      // makes the function answer false.
      envoye = true;
    });
  } catch (const std::exception& e) {
    AfficherBoiteDeDialogue(true, e.what(), EnvoiCourriers_RS_TitreCompteRendu.Texte(), true, 0, 0, 0, nullptr,
                            BD_OK, GB_Alerte);
    return envoye;
  }
  // In this mode the outcome is left to the report, and the answer is true even when the result is
  // an error.
  if (!compteRenduSurEchecSeul) {
    AfficherCompteRendu(resultat.get(), enseignants, etudiants);
    return true;
  }
  // In the other mode success is silent, and an error is both shown and returned as false.
  if (resultat && resultat->EstErreur()) {
    AfficherCompteRendu(resultat.get(), enseignants, etudiants);
    return false;
  }
  return true;
}

}  // namespace vt
