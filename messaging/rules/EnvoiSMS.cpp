/*
 * Reads and changes the SMS models and sent SMS of the open base, and runs a batch from merged
 * text to stored state. Lookups go straight to the tables, while changes go through the service
 * contracts. TEnvoiSMS_VT stores each SMS as its recipient is added, then Envoyer hands the lines
 * to the gateway and either records their states or deletes the SMS that did not leave. The
 * gateway identifier is the link throughout: lines carry no table number, so each later step finds
 * the stored SMS again by it.
 */
#include "messaging/rules/EnvoiSMS.h"

#include <algorithm>
#include <cstdio>

#include "base/temps/Jours.h"
#include "data/etablissements/SupEtablissement.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/ParametresTemps.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/LoginCrypte.h"
#include "messaging/rules/Publipostage.h"
#include "services/contrats/ServiceVT_SMS.h"

namespace vt {

inline const TChaineRessource EnvoiSMS_MiseAJourEnCours{"SupEnvoiSMSMiseAJourEncours",
                                                        "Mise à jour des téléphones portables en cours..."};

namespace {

// Every record of a table in creation order, each read into r; true stops.
template <class R, class F>
void Parcourir(void* xi, F&& f) {
  if (!xi) return;
  TPositionXi position(xi);
  TypeCurseurXi curseur;
  R r{};
  XiCurseurPremier(curseur, xi, 0);
  while (XiCurseurSuivantLire(curseur, &r))
    if (f(curseur.article, r)) break;
}

}  // namespace

// ---- Models -------------------------------------------------------------------------

bool TSMSType::Lire(uint32_t numero, TypeSMSTypeXi& modele) {
  // A null table, a zero number or a missing record leaves a zeroed model, so nothing of the
  // caller's earlier content survives a false answer.
  if (!XiSMSType || !numero || !XiExiste(XiSMSType, numero)) {
    modele = TypeSMSTypeXi{};
    return false;
  }
  return LireSMSType(numero, modele);
}

// A missing model and a model with an empty label both give an empty string; a caller that must
// tell them apart needs Lire.
std::string TSMSType::Libelle(uint32_t numero) {
  TypeSMSTypeXi m{};
  return Lire(numero, m) ? m.Libelle.Texte() : std::string();
}

std::string TSMSType::Texte(uint32_t numero) {
  TypeSMSTypeXi m{};
  return Lire(numero, m) ? m.Texte.Texte() : std::string();
}

// The -1 tells a missing model from one whose GenreDestinataire is 0, which a zeroed record would
// not.
int32_t TSMSType::Genre(uint32_t numero) {
  TypeSMSTypeXi m{};
  return Lire(numero, m) ? int32_t(m.GenreDestinataire) : -1;
}

TCardinalDynArray TSMSType::NumerosDuGroupe(int32_t genre, int32_t categorie) {
  TCardinalDynArray numeros;
  if (!XiSMSType) return numeros;
  TPositionXi position(XiSMSType);
  TypeSMSTypeXi cle{}, m{};
  cle.GenreDestinataire = genre;
  cle.Categorie = categorie;
  TypeCurseurXi curseur;
  // The key holds only genre and category, its label left blank, so the cursor starts ahead of the
  // group's labels. The index keeps a group's records together, so the loop can stop at the first
  // record of another group.
  XiCurseurChercher(curseur, XiSMSType, IndexSMSTypeLibelle, &cle);
  while (XiCurseurSuivantLire(curseur, &m) && m.GenreDestinataire == genre && m.Categorie == categorie)
    numeros.push_back(curseur.article);
  return numeros;
}

TCardinalDynArray TSMSType::Numeros() {
  TCardinalDynArray numeros;
  // Returning false keeps the walk going; true would end it at this record.
  Parcourir<TypeSMSTypeXi>(XiSMSType, [&](uint32_t n, const TypeSMSTypeXi&) {
    numeros.push_back(n);
    return false;
  });
  return numeros;
}

bool TSMSType::GroupeAvecDefaut(int32_t genre, int32_t categorie) {
  for (uint32_t n : NumerosDuGroupe(genre, categorie))
    if (EstDefaut(n)) return true;
  return false;
}

bool TSMSType::EstDefaut(uint32_t numero) {
  TypeSMSTypeXi m{};
  return Lire(numero, m) && m.EstDefaut != 0;
}

bool TSMSType::Creer(int32_t genre, int32_t categorie, const std::string& libelle, uint32_t& numero) {
  // The second function checks that the number can be read in the table. A zero number is the only
  // sign of failure, so numero must not be used after a false answer.
  numero = CreerNumeroParService<IServiceSMSType>(
      [&](IServiceSMSType& s, uint32_t& n) { return s.Creer(genre, categorie, libelle, n); },
      [](uint32_t n) { return XiSMSType && XiLire(XiSMSType, n); });
  return numero != 0;
}

bool CreerModeleSMSExemple() {
  if (!XiSMSType || XiNombre(XiSMSType) != 0) return false;
  uint32_t numero = 0;
  // Creation takes only a label, so the text needs a second call, made with the number the first
  // one gave.
  if (!TSMSType::Creer(GenreDestinataireEnseignant, 0, SupSMSTypeExemple.Texte(), numero)) return false;
  return TSMSType::ModifierTexte(numero, TexteBalise(RubriqueCourrierVT_BaliseCivNomProf.Texte()) + "\r\n" +
                                            SupSMSTypeExempleTexte.Texte());
}

bool TSMSType::Supprimer(uint32_t numero, bool forcer) {
  return AppelerService<IServiceSMSType>([&](IServiceSMSType& s) { return s.Supprimer(numero, forcer); });
}

bool TSMSType::ModifierLibelle(uint32_t numero, const std::string& libelle) {
  return AppelerService<IServiceSMSType>([&](IServiceSMSType& s) { return s.ModifierLibelle(numero, libelle); });
}

bool TSMSType::ModifierTexte(uint32_t numero, const std::string& texte) {
  return AppelerService<IServiceSMSType>([&](IServiceSMSType& s) { return s.ModifierTexte(numero, texte); });
}

bool TSMSType::ModifierEstDefaut(uint32_t numero, bool defaut) {
  return AppelerService<IServiceSMSType>([&](IServiceSMSType& s) { return s.ModifierEstDefaut(numero, defaut); });
}

bool TSMSType::ModifierEstDefautTableau(const TCardinalDynArray& modeles, bool defaut) {
  if (modeles.empty()) return true;
  return AppelerService<IServiceSMSType>(
      [&](IServiceSMSType& s) { return s.ModifierEstDefautTableau(modeles, defaut, OOT_ContinuerSiErreur); });
}

// ---- Sent SMS -----------------------------------------------------------------------

bool TSMSEnvoye::Lire(uint32_t numero, TypeSMSXi& sms) {
  // Unlike the models, an SMS that cannot be read is reset through InitialiserSMS rather than
  // simply zeroed.
  if (!XiSMS || !numero || !XiExiste(XiSMS, numero)) {
    InitialiserSMS(sms);
    return false;
  }
  return LireSMS(numero, sms);
}

std::string TSMSEnvoye::Texte(uint32_t numero) {
  TypeSMSXi s{};
  return Lire(numero, s) ? s.Texte.Texte() : std::string();
}

std::string TSMSEnvoye::Identifiant(uint32_t numero) {
  TypeSMSXi s{};
  return Lire(numero, s) ? s.VDSMID.Texte() : std::string();
}

uint32_t TSMSEnvoye::NumeroDeIdentifiant(const std::string& identifiant) {
  // An empty identifier is refused before the search, as it could otherwise match an SMS stored
  // without one.
  if (!XiSMS || identifiant.empty()) return 0;
  TypeSMSXi cle{};
  cle.VDSMID.Definir(identifiant);
  return XiTrouverEgal(XiSMS, IndexSMSVDSMID, &cle);
}

TCardinalDynArray TSMSEnvoye::NumerosDuGenre(int32_t genre) {
  TCardinalDynArray numeros;
  Parcourir<TypeSMSXi>(XiSMS, [&](uint32_t n, const TypeSMSXi& s) {
    if (s.GenreDestinataire == genre) numeros.push_back(n);
    return false;
  });
  return numeros;
}

std::set<uint32_t> TSMSEnvoye::NumerosNonRecus() {
  std::set<uint32_t> numeros;
  Parcourir<TypeSMSXi>(XiSMS, [&](uint32_t n, const TypeSMSXi& s) {
    // Whatever is not StatutSMSRecu stays in the set, failures included, so those SMS are asked
    // about again at each update.
    if (s.CodeStatut != StatutSMSRecu) numeros.insert(n);
    return false;
  });
  return numeros;
}

bool TSMSEnvoye::Creer(const std::string& identifiant, int32_t genre, bool eleve, TDateTime date,
                       uint32_t destinataire, uint32_t modele, const std::string& telephone,
                       const std::string& texte, uint32_t& numero) {
  numero = CreerNumeroParService<IServiceSMS>(
      [&](IServiceSMS& s, uint32_t& n) {
        // The recipient's number goes into one of two slots and the other gets 0: recipient 42 is
        // passed as 0, 42 for a student and as 42, 0 otherwise.
        return s.Creer(identifiant, date, eleve ? 0 : destinataire, eleve ? destinataire : 0, genre, modele,
                       telephone, texte, n);
      },
      [](uint32_t n) { return XiSMS && XiLire(XiSMS, n); });
  return numero != 0;
}

bool TSMSEnvoye::SupprimerTableau(const TCardinalDynArray& numeros) {
  return AppelerServiceSurTableau<IServiceSMS>(
      numeros, [&](IServiceSMS& s) { return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur); });
}

bool TSMSEnvoye::ModifierEtat(uint32_t numero, int32_t statut, const std::string& erreur, double cout) {
  return AppelerService<IServiceSMS>([&](IServiceSMS& s) { return s.ModifierEtat(numero, statut, erreur, cout); });
}

bool TSMSEnvoye::EnregistrerEtats(const TypeTabSMS& lignes, size_t debut, size_t fin) {
  // Two flags because the failures act differently: a line that cannot be stored leaves the next
  // states being written, while a refused ModifierEtat stops them. If the second of three changes
  // is refused, the first state is kept and the third line is only found or added.
  bool ok = true, tousGardes = true;
  // The default SIZE_MAX comes down to the number of lines. An empty range, such as 0 to 0 when
  // nothing was accepted, does no work and answers true.
  fin = std::min(fin, lignes.size());
  for (size_t i = debut; i < fin; ++i) {
    const TypeLigneSMS& l = lignes[i];
    uint32_t numero = NumeroDeIdentifiant(l.Identifiant);
    if (!numero)
      Creer(l.Identifiant, GenreDestinataireEtudiant, true, DateIdentifiantSMS(l.Identifiant), 0, 0, l.Telephone,
            l.Texte, numero);
    // A state the table can neither find nor take is lost: not a success,
    // though the other lines are still written.
    if (!numero) tousGardes = false;
    else if (ok) ok = ModifierEtat(numero, l.CodeStatut, l.Erreur, l.Cout);
  }
  return ok && tousGardes;
}

bool TSMSEnvoye::SupprimerLot(const TypeTabSMS& lignes, size_t debut, size_t fin) {
  TCardinalDynArray numeros;
  fin = std::min(fin, lignes.size());
  // Lines whose identifier is not in the table are skipped, so a batch already partly deleted can
  // be passed again.
  for (size_t i = debut; i < fin; ++i)
    if (const uint32_t n = NumeroDeIdentifiant(lignes[i].Identifiant)) numeros.push_back(n);
  return SupprimerTableau(numeros);
}

// ---- The header ---------------------------------------------------------------------

std::string NumeroRNEEtablissement() {
  // Without a main establishment the result is empty, and trimming makes an RNE of blanks empty
  // too; the state update relies on this to refuse to start.
  uint32_t principal = 0;
  std::string rne;
  if (TEtablissement::ChercherPrincipal(principal)) TEtablissement::NumeroRNE(principal, rne);
  return SansBlancsAutour(rne);
}

void RemplirEnteteSMS(TypeEnteteSMS& entete) {
  char client[24];
  // The precision pads with zeros without cutting: 42 gives 00042 and 123456 stays whole.
  std::snprintf(client, sizeof client, "%.5d", int(ParametresPasserelleSMS().NumeroClient));
  entete.Client = client;
  entete.Etablissement = NumeroRNEEtablissement();
  entete.Produit = ProduitSMS;
  entete.VersionProduit = "7";
  entete.SousVersion = "0";
  entete.Release = "7";
  entete.SousRelease = "5";
}

// ---- The batch ----------------------------------------------------------------------

TEnvoiSMS::TEnvoiSMS(std::string texte) : texte_(std::move(texte)) {}

void TEnvoiSMS::Vider() { lignes_.clear(); }

bool TEnvoiSMS::VerifierLongueurs(bool afficher) const {
  // The merged texts are measured, not the model, since field values change the length from one
  // recipient to the next. The first one too long ends the check, so the planner sees one box at
  // most.
  for (const auto& l : lignes_)
    if (LongueurTexteSMS(l.Texte) > LongueurMaxSMS) {
      if (afficher)
        AfficherBoiteDeDialogue(true, EnvoiSMSLimiteDepassee.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
      return false;
    }
  return true;
}

// AjouterDestinataire already gives its lines StatutSMSEnvoye, so before Envoyer this counts what
// is ready to go; only afterwards does it reflect the gateway's answers.
int32_t TEnvoiSMS::NombreEnvoyes() const {
  return int32_t(std::count_if(lignes_.begin(), lignes_.end(),
                               [](const TypeLigneSMS& l) { return l.CodeStatut == StatutSMSEnvoye; }));
}

// Replaces each occurrence of the tag in courant_, ignoring case. With tag "nom" and value "Li",
// "Cher NOM, nom" matches at 5 and 10 and becomes "Cher Li, Li". The search runs on the copy made
// beforehand, so an inserted value that contains the tag is not replaced again.
bool TEnvoiSMS::RemplacerRubrique(TRubriqueItem& rubrique) {
  const std::string balise = rubrique.Balise();
  // An empty tag would match without moving depuis forward, and the loop would never end.
  if (balise.empty()) return true;
  const std::string cle = EnMajuscules(balise);
  std::string valeur;
  bool valeurLue = false;
  std::string resultat;
  size_t depuis = 0;
  // Upper-casing keeps each character's byte length, so positions in the
  // upper-cased text are positions in the working text.
  const std::string haut = EnMajuscules(courant_);
  for (size_t p = haut.find(cle); p != std::string::npos; p = haut.find(cle, depuis)) {
    // The value is asked for only once the tag is found, then reused for its other occurrences.
    if (!valeurLue) {
      valeur = rubrique.Valeur();
      valeurLue = true;
    }
    resultat.append(courant_, depuis, p - depuis);
    resultat += valeur;
    depuis = p + cle.size();
  }
  if (!valeurLue) return true;
  resultat.append(courant_, depuis, std::string::npos);
  courant_ = std::move(resultat);
  return true;
}

TEnvoiSMS_VT::TEnvoiSMS_VT(std::string texte) : TEnvoiSMS(std::move(texte)) {}

bool TEnvoiSMS_VT::AjouterDestinataire(TDestinataire& destinataire) {
  // Merging overwrites courant_, so each recipient must start again from the model text.
  courant_ = texte_;
  rubriques_.Configurer(destinataire.Genre(), 0, 1);
  if (courant_.empty()) return false;
  if (!rubriques_.RemplacerPourDestinataire(*this, destinataire)) return false;
  // A field empty for this recipient (a civility not given) leaves no blank
  // at the start or the end of the SMS.
  courant_ = SansBlancsAutour(courant_);
  // A text made only of fields that are empty for this recipient ends up empty; no SMS is stored
  // for it.
  if (courant_.empty()) return false;
  const int32_t genre = destinataire.Genre();
  const std::string telephone =
      NumeroInternational(destinataire.IndicatifPortable(), destinataire.NumeroPortable());
  const TDateTime maintenant = Maintenant();
  // An identifier already stored (more than 1,000 SMS within one second)
  // moves on a second until it is free, so no recipient is dropped.
  std::string identifiant;
  for (int32_t decalage = 0;; ++decalage) {
    // TDateTime counts days, so 1/86400 is one second. The rank starts at 1: with two lines
    // already held, the third recipient gets 3.
    identifiant = CreerIdentifiantSMS(int32_t(lignes_.size()) + 1, maintenant + decalage / 86400.0);
    if (!TSMSEnvoye::NumeroDeIdentifiant(identifiant) || decalage > 86400) break;
  }
  uint32_t numero = 0;
  const uint32_t modele = destinataire.Modele > 0 ? uint32_t(destinataire.Modele) : 0;
  // The stored date stays the real time even when the identifier had to move on some seconds.
  if (!TSMSEnvoye::Creer(identifiant, genre, genre == GenreDestinataireEtudiant, maintenant, destinataire.Numero,
                         modele, telephone, courant_, numero))
    return false;
  TypeSMSXi s{};
  // The line takes its identifier and telephone from the stored record, not from the local values,
  // so that later searches by identifier use exactly what the table holds.
  TSMSEnvoye::Lire(numero, s);
  TypeLigneSMS l;
  l.Identifiant = s.VDSMID.Texte();
  l.Telephone = s.Telephone.Texte();
  l.Texte = courant_;
  l.CodeStatut = StatutSMSEnvoye;
  l.Erreur = s.Erreur.Texte();
  l.Cout = s.Cout;
  lignes_.push_back(std::move(l));
  return true;
}

bool TEnvoiSMS_VT::Envoyer() {
  // The SMS were stored when their recipients were added, so a batch refused for its length must
  // delete them all. In no case does Envoyer empty lignes_: the caller can still read the states,
  // and must call Vider before reusing the object for another batch.
  if (!VerifierLongueurs(true)) {
    TSMSEnvoye::SupprimerLot(lignes_);
    return false;
  }
  TypeEnteteSMS entete;
  RemplirEnteteSMS(entete);
  size_t acceptes = 0;
  // True means sent and every state stored; false can therefore also follow a batch that did
  // leave.
  if (EnvoyerLotSMS(entete, lignes_, &acceptes)) return TSMSEnvoye::EnregistrerEtats(lignes_);
  // The requests the gateway accepted left and cost: their SMS keep their
  // state; only those never handed over go.
  TSMSEnvoye::EnregistrerEtats(lignes_, 0, acceptes);
  TSMSEnvoye::SupprimerLot(lignes_, acceptes);
  return false;
}

// ---- State update -------------------------------------------------------------------

TIssueMajEtatsSMS MettreAJourEtatsSMSEnvoyes() {
  // The RNE goes into the request header, so its absence is reported before any line is gathered.
  if (NumeroRNEEtablissement().empty()) {
    AfficherBoiteDeDialogue(true, SupEnvoiSMSNoRNENonRenseigne.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
    return TIssueMajEtatsSMS::NonFaite;
  }
  TypeTabSMS lignes;
  for (uint32_t n : TSMSEnvoye::NumerosNonRecus()) {
    TypeLigneSMS l;
    // Only the identifier is filled in; EnregistrerEtats later reads the state, error and cost
    // from these same lines.
    l.Identifiant = TSMSEnvoye::Identifiant(n);
    lignes.push_back(std::move(l));
  }
  // Starting at NonFaite lets the early return on a gateway failure leave the right outcome
  // without setting it.
  TIssueMajEtatsSMS issue = TIssueMajEtatsSMS::NonFaite;
  Patienter2(EnvoiSMS_MiseAJourEnCours.Texte(), [&] {
    TypeEnteteSMS entete;
    RemplirEnteteSMS(entete);
    if (!MettreAJourEtatsSMS(entete, lignes)) return;
    if (!TSMSEnvoye::EnregistrerEtats(lignes)) {
      issue = TIssueMajEtatsSMS::NonEnregistree;
      return;
    }
    issue = TIssueMajEtatsSMS::Effectuee;
    // The date comes last, after the states are stored. Without time parameters it is skipped, and
    // the update still counts as done.
    if (TParametresTemps* temps = ParametresTempsDe(NetBaseApplication(0))) temps->ModifierDateMajSMS(Maintenant());
  });
  return issue;
}

}  // namespace vt
