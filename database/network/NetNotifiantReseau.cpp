/*
 * Groups orders into composites and queues modification commands so that they leave in batches.
 * Enfiler stores a command and calls Envoyer at the threshold; Envoyer takes commands from the
 * front and gives Expedier either a single command or a TNotificationsReseau holding several.
 * LireRequete rebuilds a composite from a stream and Traiter runs its sub-orders on the spot.
 * Ownership follows the command, from the caller to the queue and then to the batch.
 */
#include "database/network/NetNotifiantReseau.h"

#include <algorithm>

#include "database/model/MetaInfoAuDemarrage.h"
#include "database/transactions/CommandeModification.h"

namespace vt {

// ---- TCommandeReseauComposee ----------------------------------------------------------------

TCommandeReseauComposee::TCommandeReseauComposee(uint8_t synchrone, TInterlocuteur* interlocuteur)
    : TCommandeReseau(interlocuteur) {
  Synchrone = synchrone;
  SynchroneEffectif = synchrone;
}

void TCommandeReseauComposee::Ajouter(TOrdreReseau* ordre) {
  if (!ordre) return;
  ordre->SetCollecte(GetCollecte());
  ordres_.emplace_back(ordre);
}

IPtr<IResultat> TCommandeReseauComposee::Traiter() {
  // The local behaviour is named explicitly, so a sub-order runs here whatever its own
  // interlocutor would choose.
  for (const auto& ordre : ordres_) ordre->Envoyer(ComportementDe<TComportementLocal>(), 0);
  return nullptr;
}

void TCommandeReseauComposee::EcrireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeReseau::EcrireRequete(formateur, format);
  formateur->EcrireInteger(int32_t(ordres_.size()));
  for (const auto& ordre : ordres_) formateur->EcrireObjet(ordre->Identite(), format);
}

void TCommandeReseauComposee::LireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeReseau::LireRequete(formateur, format);
  // Reading replaces the sub-orders already held instead of adding to them.
  ordres_.clear();
  int32_t nombre = 0;
  // Each sub-order takes at least its name's length: a count beyond what
  // remains is a damaged stream.
  if (formateur->LireInteger(nombre) != 4 || nombre < 0 || nombre > OctetsRestants(formateur) / 4)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  for (int32_t i = 0; i < nombre; ++i) {
    // The object stays owned here until it proves to be an order, so the exception below frees it.
    // It is released just before Ajouter, which takes it over.
    TPossede<TObject> objet(formateur->LireObjet(format));
    auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get());
    if (!ordre) throw EReadError(Flux_RS_ErreurLecture.Texte());
    objet.release();
    Ajouter(ordre);
  }
}

void TCommandeReseauComposee::SetCollecte(bool valeur) {
  TCommandeReseau::SetCollecte(valeur);
  for (const auto& ordre : ordres_) ordre->SetCollecte(valeur);
}

// ---- TNetNotifiantReseau --------------------------------------------------------------------

TNetNotifiantReseau::TNetNotifiantReseau(int32_t seuilEnvoi, int32_t tailleLot)
    : seuilEnvoi_(std::max(seuilEnvoi, 1)), tailleLot_(std::clamp(tailleLot, 1, seuilEnvoi_)) {}

// Commands still waiting are freed, not sent. The header only declares TCommandeModification,
// whose full type is needed here to destroy the queue.
TNetNotifiantReseau::~TNetNotifiantReseau() = default;

void TNetNotifiantReseau::DefinirSeuilEnvoi(int32_t seuil) {
  if (seuil < 1) return;
  seuilEnvoi_ = seuil;
  // The batch size must never exceed the threshold: with a batch of 8, a new threshold of 5 brings
  // it down to 5.
  tailleLot_ = std::min(tailleLot_, seuil);
}

void TNetNotifiantReseau::DefinirTailleLot(int32_t taille) {
  if (taille >= 1 && taille <= seuilEnvoi_) tailleLot_ = taille;
}

void TNetNotifiantReseau::Enfiler(TCommandeModification* commande) {
  file_.emplace_back(commande);
  // With a threshold of 10 and a batch of 4, the tenth command sends the four oldest and leaves
  // six waiting.
  if (int32_t(file_.size()) >= seuilEnvoi_) Envoyer(tailleLot_);
}

void TNetNotifiantReseau::Expedier(TOrdreReseau* ordre) { ordre->Envoyer(ComportementDe<TComportementAsynchrone>(), 0); }

void TNetNotifiantReseau::Envoyer(int32_t n) {
  if (file_.empty()) return;
  if (n == 1) {
    TPossede<TCommandeModification> commande = std::move(file_.front());
    file_.pop_front();
    Expedier(commande.get());
    return;
  }
  TPossede<TNotificationsReseau> lot(
      Nouveau<TNotificationsReseau>(TGestionnaireInterlocuteurs::Interlocuteur(TGestionnaireInterlocuteurs::IndexCommandes)));
  // This comes before the loop because Ajouter gives each command the batch's setting as it
  // enters.
  lot->SetCollecte(false);
  // Zero or a negative n takes the whole queue; asking for 5 when 3 are waiting takes 3.
  const size_t nombre = n <= 0 ? file_.size() : std::min(file_.size(), size_t(n));
  for (size_t i = 0; i < nombre; ++i) {
    lot->Ajouter(file_.front().release());
    file_.pop_front();
  }
  Expedier(lot.get());
}

}  // namespace vt

namespace vt {
// Batches may be read before any was made here.
VT_META_INFO_AU_DEMARRAGE(TCommandeReseauComposee, TNotificationsReseau)
}  // namespace vt
