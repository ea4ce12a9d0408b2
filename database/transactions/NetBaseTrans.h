#pragma once
// Nested transactions over every table of a base, and the journal of changes.
//
// A table's store joins the running transactions at its first change under
// them, direct writes included (NetBaseTrans.cpp); a transaction keeps the identifier
// counter of each table before its first change, and queues the commands made under it.
// Committing the outermost transaction appends the queued commands to the
// journal file and hands them to the network notifier; committing an inner one
// moves them to its enclosing transaction. Rolling back restores the records,
// indexes and counters of the tables changed and the base parameters, and drops the
// commands of that level (those moved up from inner levels included). The
// outermost level rolled back gives the base back the modified mark it found,
// unless something else than its tables' changes marked or saved the base
// meanwhile, or a part of it could not be restored; an inner level leaves the
// mark as it is.
//
// A transaction begun without journal, and every transaction nested in it,
// journals nothing: its changes are tried and then rolled back by its owner.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/values/Mapping.h"

namespace vt {

VT_TEXTE(NetBaseTrans_RS_ErreurEcritureArticle, "Erreur écriture article mode client/serveur")

class TNetBaseTrans;
class TNetTransaction;
class TCommandeModification;
class TPublisherStd;

using TListeCommandes = std::vector<TPossede<TCommandeModification>>;

// Data restored or confirmed with a transaction, found by its name.
class TInfosTransactionSupplementaire : public TObject {
  VT_CLASSE(TInfosTransactionSupplementaire, TObject)
 public:
  explicit TInfosTransactionSupplementaire(std::string nom) : Nom(std::move(nom)) {}
  virtual void Annuler(TNetBaseTrans* base) = 0;
  virtual void Valider(TNetBaseTrans* base) {}
  const std::string Nom;
};

// One level of transaction. Valider and Annuler end it and free it; a
// transaction freed without either is rolled back.
class TNetTransaction : public TObject {
  VT_CLASSE(TNetTransaction, TObject)
 public:
  // Becomes the base's innermost transaction.
  TNetTransaction(TNetBaseTrans* base, bool sansJournal);
  ~TNetTransaction() override;

  TNetBaseTrans* Base() const noexcept { return base_; }
  TNetTransaction* Englobante() const noexcept { return englobante_; }
  bool SansJournal() const noexcept { return sansJournal_; }

  // Keeps the table's identifier counter in this transaction and every
  // enclosing one that does not hold it yet.
  void InscrireTable(TNetXi* table);
  // The transaction takes the commands.
  void AjouterCommande(TCommandeModification* commande);
  void AjouterCommandes(TListeCommandes& commandes);
  int32_t NombreCommandes() const noexcept { return int32_t(commandes_.size()); }
  // The transaction takes the infos.
  void AjouterInfos(TInfosTransactionSupplementaire* infos);
  // The first infos of that name (exact); nil when none.
  TInfosTransactionSupplementaire* InfosParNom(const std::string& nom) const;

  // Commits, then frees the transaction. At the outermost level the queued
  // commands are written: a failed write raises once the transaction is gone
  // (the changes stay in memory).
  void Valider();
  // Rolls back, then frees the transaction.
  void Annuler();

 private:
  void Restaurer() noexcept;

  TNetBaseTrans* base_;
  TNetTransaction* englobante_;
  // Table index -> counter before its first change, in the order the tables
  // joined; a transaction changes few tables.
  std::vector<std::pair<uint32_t, uint32_t>> compteursSauves_;
  bool CompteurSauve(uint32_t table) const noexcept;
  std::vector<TypeTransactionXi> transactionsXi_;
  TListeCommandes commandes_;
  std::vector<TPossede<TInfosTransactionSupplementaire>> infos_;
  bool sansJournal_;
  bool terminee_ = false;
  // The outermost level keeps the base's modified mark at its start and the
  // count of the marks from outside the tables: rolled back whole with the
  // mark owing itself to its own changes alone, it clears the mark again.
  bool modifieeAuDebut_ = true;
  uint64_t marquesAuDebut_ = 0;
};

class TNetBaseTrans : public TNetBase {
  VT_CLASSE(TNetBaseTrans, TNetBase)
 public:
  explicit TNetBaseTrans(int32_t numeroBase = 0, TClasseSession classeSession = nullptr,
                         const TClasseNetFichier* classeControle = nullptr);
  ~TNetBaseTrans() override;

  // Opens a transaction, nested in the running one; it keeps the base
  // parameters for a rollback.
  virtual TNetTransaction* DebuterTransaction(bool sansJournal = false);
  TNetTransaction* DebuterTransactionSansJournal() { return DebuterTransaction(true); }
  TNetTransaction* TransactionCourante() const noexcept { return transaction_; }

  bool TransactionEnCours() override { return transaction_ != nullptr; }
  // The journal is also suspended inside a transaction without journal.
  bool TraitementInterne() override;
  // Rolls back the running transaction first.
  void FinNotification() override;

  // True when changes must be journalled.
  bool JournalisationActive();
  // Queues the command in the running transaction, or writes it at once
  // without one. The base takes the command.
  void AjouterCommande(TCommandeModification* commande, bool force);
  // Writes the commands to the journal file and hands them to the network
  // notifier. A failed write is written to the event journal and raised
  // (EExceptionArretServeurNecessaire when it cannot be retried); it is
  // never silent.
  void EnregistrerCommandes(TListeCommandes& commandes, bool reessayer, bool force);

  // The file that receives the commands (not owned).
  TNetFichier* FichierJournal = nullptr;
  TPublisherStd* Publisher() const noexcept { return publisher_.get(); }

 private:
  friend class TNetTransaction;
  TNetTransaction* transaction_ = nullptr;
  TPossede<TPublisherStd> publisher_;
};

// The base as a transactional base, or null, as a dynamic cast answers (during
// its construction and destruction too, its class being the one under way):
// read from its class reference, since every change of a table asks it and a
// cast walks the whole hierarchy of the base with its interfaces.
inline TNetBaseTrans* BaseTransactionnelle(TNetBase* base) noexcept {
  return base && base->Est<TNetBaseTrans>() ? static_cast<TNetBaseTrans*>(base) : nullptr;
}

// A transaction of the base that ends with its scope: rolled back unless
// validated, whatever leaves the scope (a refusal, an exception). Nothing
// without a base or on a base without transactions.
//
//   TTransactionPortee transaction(BaseCourante());
//   ... creations that stand or fall together ...
//   if (refuse) return;          // all of them undone
//   transaction.Valider();
class TTransactionPortee {
 public:
  explicit TTransactionPortee(TNetBase* base);
  ~TTransactionPortee();
  TTransactionPortee(const TTransactionPortee&) = delete;
  TTransactionPortee& operator=(const TTransactionPortee&) = delete;
  // Commits (the outermost commit journals, and raises when the journal
  // cannot be written); afterwards the scope's end does nothing.
  void Valider();
  // Rolls back now.
  void Annuler();

 private:
  TNetTransaction* transaction_ = nullptr;
};

// The base stored in one file, its own: it receives the journal, and every
// table is stored in it.
class TNetBaseMonoFichier : public TNetBaseTrans {
  VT_CLASSE(TNetBaseMonoFichier, TNetBaseTrans)
 public:
  // The journal goes to the control file.
  explicit TNetBaseMonoFichier(int32_t numeroBase = 0, TClasseSession classeSession = nullptr,
                               const TClasseNetFichier* classeControle = nullptr);
  ~TNetBaseMonoFichier() override;
  // The journal goes to the base's own file.
  void DefinirFichierBase(TNetFichier* fichier);
  using TNetBaseTrans::EnregistrerTable;
  void EnregistrerTable(TNetXi* table, const std::string& nomFichier) override;
  // The other base's file also takes this one's name.
  void CopierProprietes(TNetBase* autre) override;
};

}  // namespace vt
