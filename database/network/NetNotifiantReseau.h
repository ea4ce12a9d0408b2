#pragma once
// Composite commands carry several orders as one; TNotificationsReseau is the
// batch of modification commands a shared base sends to the other parties.
//
// TNetNotifiantReseau is the queue through which a shared base sends the
// modification commands of each committed transaction: a command is queued
// once appended to the base file; when the queue holds SeuilEnvoi commands,
// the TailleLot oldest leave together, and the end of a batch of changes
// (FinLot) sends whatever is left. Sending is asynchronous and its failures
// are not the queue's concern. In this edition no base is shared: nothing is
// ever queued.

#include <cstdint>
#include <deque>
#include <vector>

#include "database/model/Possede.h"
#include "database/network/OrdreReseau.h"

namespace vt {

class TCommandeModification;

// Request: the order's own part, the number of sub-orders (32-bit), then
// each sub-order as an object. No answer, not even the order's.
class TCommandeReseauComposee : public TCommandeReseau {
  VT_CLASSE(TCommandeReseauComposee, TCommandeReseau)
 public:
  TCommandeReseauComposee(uint8_t synchrone, TInterlocuteur* interlocuteur);
  TCommandeReseauComposee(bool collecte, bool libererAZero, IInterface* controleur)
      : TCommandeReseau(collecte, libererAZero, controleur) {}

  // The composite takes the order.
  void Ajouter(TOrdreReseau* ordre);
  const std::vector<TPossede<TOrdreReseau>>& Ordres() const noexcept { return ordres_; }

  // Each sub-order runs here, in order; their results are not gathered.
  IPtr<IResultat> Traiter() override;
  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;
  void EcrireReponse(IFormatter*, TClasseFormat) override {}
  void LireReponse(IFormatter*, TClasseFormat) override {}
  // The sub-orders follow the composite to and from the collector.
  void SetCollecte(bool valeur) override;

 private:
  std::vector<TPossede<TOrdreReseau>> ordres_;
};

class TNotificationsReseau : public TCommandeReseauComposee {
  VT_CLASSE(TNotificationsReseau, TCommandeReseauComposee)
 public:
  explicit TNotificationsReseau(TInterlocuteur* interlocuteur) : TCommandeReseauComposee(0, interlocuteur) {}
  using TCommandeReseauComposee::TCommandeReseauComposee;
};

class TNetNotifiantReseau : public TObject {
  VT_CLASSE(TNetNotifiantReseau, TObject)
 public:
  TNetNotifiantReseau(int32_t seuilEnvoi, int32_t tailleLot);
  ~TNetNotifiantReseau() override;

  int32_t SeuilEnvoi() const noexcept { return seuilEnvoi_; }
  int32_t TailleLot() const noexcept { return tailleLot_; }
  // 1 or more; lowers the batch size to it when needed. Other values are ignored.
  void DefinirSeuilEnvoi(int32_t seuil);
  // 1 or more and not above the threshold; other values are ignored.
  void DefinirTailleLot(int32_t taille);

  // The queue takes the command; a full queue sends a batch.
  void Enfiler(TCommandeModification* commande);
  // Sends the oldest commands, at most n of them (0: all): one alone when n
  // is 1, else together in one batch.
  void Envoyer(int32_t n);
  void DebutLot() {}
  void FinLot() { Envoyer(0); }
  int32_t NombreEnAttente() const noexcept { return int32_t(file_.size()); }

 protected:
  // Sends a command or a batch asynchronously, dropping the answer.
  virtual void Expedier(TOrdreReseau* ordre);

 private:
  std::deque<TPossede<TCommandeModification>> file_;
  int32_t seuilEnvoi_;
  int32_t tailleLot_;
};

}  // namespace vt
