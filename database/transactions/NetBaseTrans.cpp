#include "database/transactions/NetBaseTrans.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "database/bases/ParametresBase.h"
#include "database/network/NetNotifiantReseau.h"
#include "database/stores/NetXi.h"
#include "database/transactions/CommandeModification.h"
#include "database/transactions/Publisher.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/services/JournalEvenements.h"

namespace vt {

// ---- Stores joining the transactions ---------------------------------------------
//
// A table's store joins the open transactions at its first change under them,
// so that beginning, committing and rolling back cost the tables changed, not
// every table of the base. Every change of a store passes its indexes, the
// direct writes into the store too (working marks of the lists, the solver's
// temporary courses, ...): a last index, which keeps no order, sees each
// change before it is made and has the store join the levels it lacks.

namespace {

class TIndexAdhesion;

// A base's ties to its tables' stores.
struct TLiensBase {
  TNetBaseTrans* base;                     // nil once the base is gone
  std::vector<TIndexAdhesion*> parTable;  // by table index: the tie in its store, or nil
  // By table index: the handle of the store its tie is in, or nil; what each
  // transaction's start compares, side by side, with the table's store.
  std::vector<void*> poignees{};
  // Where each table keeps its store, read again when the base's list of
  // tables changes (its generation).
  std::vector<void**> adresses{};
  uint64_t generation = UINT64_MAX;
};

std::mutex verrouLiens;
std::unordered_map<const TNetBaseTrans*, std::shared_ptr<TLiensBase>> liensDesBases;

class TIndexAdhesion final : public TIndexXi {
 public:
  // liens nil: a copy of a store, tied to nothing. poignee: the store's handle.
  TIndexAdhesion(TXi* xi, void* poignee, std::shared_ptr<TLiensBase> liens, int32_t table)
      : TIndexXi(xi), poignee_(poignee), liens_(std::move(liens)), table_(table) {}
  ~TIndexAdhesion() override {
    if (liens_ && size_t(table_) < liens_->parTable.size() && liens_->parTable[size_t(table_)] == this) {
      liens_->parTable[size_t(table_)] = nullptr;
      liens_->poignees[size_t(table_)] = nullptr;
    }
  }

  bool PeutAjouter(uint32_t, const void*) override { return Rejoindre(); }
  bool PeutModifier(uint32_t, const void*, const void*) override { return Rejoindre(); }
  bool AvantSuppression(uint32_t, const void*) override { return Rejoindre(); }

  int32_t Comparer(const void*, const void*) const override { return 0; }
  TIndexXi* Cloner(TXi* xi) const override { return Nouveau<TIndexAdhesion>(xi, nullptr, nullptr, -1); }
  uint32_t ArticleDeRang(uint32_t) override { return 0; }
  uint32_t RangArticle(uint32_t) override { return 0; }
  uint32_t RangCle(const void*, uint32_t) override { return 0; }
  void Lister(TListeCardinal&) override {}
  void Vider() override {}

 private:
  // Never refuses: the change goes on once the store has joined.
  bool Rejoindre() {
    TNetBaseTrans* base = liens_ ? liens_->base : nullptr;
    TNetTransaction* transaction = base ? base->TransactionCourante() : nullptr;
    if (!transaction || table_ >= base->NombreTables()) return true;
    TNetXi* table = base->Table(table_);
    // A store no longer its table's was not among the tables: it joins nothing.
    if (table->Xi() != poignee_) return true;
    // A change through the table has joined already, before it came here.
    uint32_t niveaux = 0;
    for (TNetTransaction* t = transaction; t; t = t->Englobante()) ++niveaux;
    if (xi_->NiveauxSauves() + xi_->DebutsEnAttente() < niveaux) transaction->InscrireTable(table);
    return true;
  }

  // A handle is freed with its store, and the store's indexes with it: a
  // tie found in the table of ties is never one of a freed store.
  void* poignee_;
  std::shared_ptr<TLiensBase> liens_;
  int32_t table_;
};

// Stores are made, replaced and moved between tables as a base is read or
// rebuilt: each transaction checks that each table's store holds its tie,
// a compare per table, and ties the new ones.
void LierStockages(TNetBaseTrans* base) {
  std::shared_ptr<TLiensBase> liens;
  {
    std::lock_guard verrou(verrouLiens);
    auto& l = liensDesBases[base];
    if (!l) l = std::make_shared<TLiensBase>(TLiensBase{base, {}});
    liens = l;
  }
  const auto nombre = size_t(base->NombreTables());
  if (liens->generation != base->GenerationTables() || liens->adresses.size() != nombre) {
    liens->adresses.resize(nombre);
    for (size_t i = 0; i < nombre; ++i) liens->adresses[i] = base->Table(int32_t(i))->AdresseXi();
    liens->generation = base->GenerationTables();
  }
  if (liens->parTable.size() < nombre) {
    liens->parTable.resize(nombre, nullptr);
    liens->poignees.resize(nombre, nullptr);
  }
  void** const* adresses = liens->adresses.data();
  void* const* poignees = liens->poignees.data();
  for (size_t i = 0; i < nombre; ++i) {
    void* xi = *adresses[i];
    if (xi == poignees[i] || !xi) continue;
    TOldXi& o = ObjetXi(xi);
    TIndexAdhesion* lien = Nouveau<TIndexAdhesion>(&o, xi, liens, int32_t(i));
    o.AjouterIndex(lien);
    liens->parTable[i] = lien;
    liens->poignees[i] = xi;
  }
}

void OublierLiens(TNetBaseTrans* base) noexcept {
  std::lock_guard verrou(verrouLiens);
  auto i = liensDesBases.find(base);
  if (i == liensDesBases.end()) return;
  i->second->base = nullptr;
  liensDesBases.erase(i);
}

// The transaction levels a store has open.
uint32_t NiveauxOuverts(const TOldXi& o) noexcept { return o.NiveauxSauves() + o.DebutsEnAttente(); }

}  // namespace

// ---- TNetTransaction -------------------------------------------------------------

namespace {

// The solver begins and ends a transaction for each trial, by the thousand: the
// storage of an ended transaction's lists goes back to its thread for the next
// one rather than to the heap.
template <class T>
struct TReserveListes {
  std::vector<std::vector<T>> libres;
  // An empty list without storage takes some kept storage, if any.
  void Prendre(std::vector<T>& liste) noexcept {
    if (liste.capacity() != 0 || libres.empty()) return;
    liste = std::move(libres.back());
    libres.pop_back();
  }
  // Empties the list, first element to last, and keeps its storage.
  void Rendre(std::vector<T>& liste) noexcept {
    liste.clear();
    if (liste.capacity() == 0 || libres.size() >= 32) return;
    try {
      libres.push_back(std::move(liste));
    } catch (...) {
      // Not kept: the list frees it.
    }
  }
};
thread_local TReserveListes<std::pair<uint32_t, uint32_t>> reserveCompteurs;
thread_local TReserveListes<TypeTransactionXi> reserveTransactionsXi;
thread_local TReserveListes<TPossede<TInfosTransactionSupplementaire>> reserveInfos;

}  // namespace

TNetTransaction::TNetTransaction(TNetBaseTrans* base, bool sansJournal)
    : base_(base), englobante_(base->transaction_), sansJournal_(sansJournal || (englobante_ && englobante_->sansJournal_)) {
  LierStockages(base);
  if (!englobante_) {
    TNetSessionDeTravail* session = base_->SessionDeTravail();
    modifieeAuDebut_ = session->EstModifie();
    marquesAuDebut_ = session->MarquesHorsTables();
  }
  base_->transaction_ = this;
}

TNetTransaction::~TNetTransaction() {
  // Freed without an end: nothing of it may stay.
  if (!terminee_) Restaurer();
  if (base_->transaction_ == this) base_->transaction_ = englobante_;
  // The infos go first, as the members' own ends would take them.
  reserveInfos.Rendre(infos_);
  reserveTransactionsXi.Rendre(transactionsXi_);
  reserveCompteurs.Rendre(compteursSauves_);
}

void TNetTransaction::InscrireTable(TNetXi* table) {
  if (table->IndexTable < 0) return;
  // The store joins the levels still running that it has not joined,
  // outermost first; the levels under way of ending are left out.
  if (void* xi = table->Xi()) {
    const uint32_t joints = NiveauxOuverts(ObjetXi(xi));
    uint32_t enCours = 0;
    for (TNetTransaction* t = this; t; t = t->englobante_) enCours += !t->terminee_;
    if (enCours > joints) {
      // Innermost first here; few levels are open, so no allocation for them.
      TNetTransaction* peu[8];
      std::vector<TNetTransaction*> beaucoup;
      const uint32_t nombre = enCours - joints;
      if (nombre > std::size(peu)) beaucoup.resize(nombre);
      TNetTransaction** manquants = beaucoup.empty() ? peu : beaucoup.data();
      uint32_t n = 0;
      for (TNetTransaction* t = this; t && n < nombre; t = t->englobante_)
        if (!t->terminee_) manquants[n++] = t;
      while (n > 0) {
        TNetTransaction* t = manquants[--n];
        // Most levels are joined by a few stores: room for them at once.
        if (t->transactionsXi_.empty()) {
          reserveTransactionsXi.Prendre(t->transactionsXi_);
          t->transactionsXi_.reserve(8);
        }
        t->transactionsXi_.push_back(XiDebutTransaction(xi));
      }
    }
  }
  const auto index = uint32_t(table->IndexTable);
  if (CompteurSauve(index)) return;
  for (TNetTransaction* t = this; t; t = t->englobante_)
    if (!t->CompteurSauve(index)) {
      reserveCompteurs.Prendre(t->compteursSauves_);
      t->compteursSauves_.emplace_back(index, table->CompteurIdent);
    }
}

bool TNetTransaction::CompteurSauve(uint32_t table) const noexcept {
  for (const auto& [index, compteur] : compteursSauves_)
    if (index == table) return true;
  return false;
}

void TNetTransaction::AjouterCommande(TCommandeModification* commande) { commandes_.emplace_back(commande); }

void TNetTransaction::AjouterCommandes(TListeCommandes& commandes) {
  for (auto& c : commandes) commandes_.push_back(std::move(c));
  commandes.clear();
}

void TNetTransaction::AjouterInfos(TInfosTransactionSupplementaire* infos) {
  reserveInfos.Prendre(infos_);
  infos_.emplace_back(infos);
}

TInfosTransactionSupplementaire* TNetTransaction::InfosParNom(const std::string& nom) const {
  for (const auto& infos : infos_)
    if (infos->Nom == nom) return infos.get();
  return nullptr;
}

void TNetTransaction::Valider() {
  TPossede<TNetTransaction> soi(this);
  terminee_ = true;
  for (TypeTransactionXi& t : transactionsXi_) XiValiderTransaction(t);
  for (const auto& infos : infos_) infos->Valider(base_);
  if (commandes_.empty()) return;
  if (englobante_) englobante_->AjouterCommandes(commandes_);
  else base_->EnregistrerCommandes(commandes_, true, false);
}

void TNetTransaction::Annuler() {
  TPossede<TNetTransaction> soi(this);
  terminee_ = true;
  Restaurer();
}

void TNetTransaction::Restaurer() noexcept {
  terminee_ = true;
  for (const auto& [index, compteur] : compteursSauves_)
    if (index < uint32_t(base_->NombreTables())) base_->Table(int32_t(index))->CompteurIdent = compteur;
  for (TypeTransactionXi& t : transactionsXi_) XiAnnulerTransaction(t);
  bool entiere = true;
  for (const auto& infos : infos_) {
    try {
      infos->Annuler(base_);
    } catch (...) {
      // A state that cannot be read back must not stop the other rollbacks.
      entiere = false;
    }
  }
  commandes_.clear();
  if (englobante_ || modifieeAuDebut_ || !entiere) return;
  // Every change of the tables since the start is undone: a mark they alone
  // set would have the planner save a base that did not change.
  try {
    TNetSessionDeTravail* session = base_->SessionDeTravail();
    if (session->EstModifie() && session->MarquesHorsTables() == marquesAuDebut_) session->MarquerEnregistre();
  } catch (...) {
    // A subscriber that fails keeps the base marked: more prudent than unmarked.
  }
}

// ---- TNetBaseTrans -------------------------------------------------------------------

TNetBaseTrans::TNetBaseTrans(int32_t numeroBase, TClasseSession classeSession, const TClasseNetFichier* classeControle)
    : TNetBase(numeroBase, classeSession, classeControle), publisher_(Nouveau<TPublisherStd>(this)) {}

TNetBaseTrans::~TNetBaseTrans() {
  while (transaction_) transaction_->Annuler();
  // A store may outlive the base: it joins nothing any more.
  OublierLiens(this);
  FichierJournal = nullptr;
  // The tables publish through the publisher: they go first.
  LibererDonnees();
}

TNetTransaction* TNetBaseTrans::DebuterTransaction(bool sansJournal) {
  auto* transaction = Nouveau<TNetTransaction>(this, sansJournal);
  transaction->AjouterInfos(Nouveau<TInfosRollbackParametresBase>());
  return transaction;
}

bool TNetBaseTrans::TraitementInterne() {
  return TNetBase::TraitementInterne() || (transaction_ && transaction_->SansJournal());
}

void TNetBaseTrans::FinNotification() {
  if (transaction_) transaction_->Annuler();
  TNetBase::FinNotification();
}

bool TNetBaseTrans::JournalisationActive() {
  if (TraitementInterne()) return false;
  if (ApplicationRefuseJournal()) return false;
  return !EstDansEtat(EB_LectureFichiers) && !EstDansEtat(EB_SansJournal);
}

void TNetBaseTrans::AjouterCommande(TCommandeModification* commande, bool force) {
  if (transaction_) {
    transaction_->AjouterCommande(commande);
    return;
  }
  TListeCommandes liste;
  liste.emplace_back(commande);
  EnregistrerCommandes(liste, true, force);
}

void TNetBaseTrans::EnregistrerCommandes(TListeCommandes& commandes, bool reessayer, bool force) {
  if (commandes.empty()) return;
  const bool journal = ModeClientServeur();
  const bool forceSansJournal = force && !journal;
  if ((journal || force) && FichierJournal) {
    std::vector<TCommandeModification*> liste;
    for (const auto& c : commandes) liste.push_back(c.get());
    try {
      FichierJournal->EcrireCommandes(liste);
    } catch (const EExceptionEcritureFichier& e) {
      std::string message = ErreurDeException(e)->Message();
      if (message.empty()) message = NetBaseTrans_RS_ErreurEcritureArticle.Texte();
      TSingletonJournalEvenements::EcrireJournal("Base", I_JournalEvenements_RS_PrioriteErreur.Texte(),
                                                 NetBaseTrans_RS_ErreurEcritureArticle.Texte(), message, 1);
      if (!reessayer) throw;
      try {
        FichierJournal->Reouvrir();
        EnregistrerCommandes(commandes, false, false);
      } catch (const std::exception& nouvelle) {
        throw EExceptionArretServeurNecessaire(ErreurDeException(nouvelle));
      }
      commandes.clear();
      return;
    } catch (const std::exception& e) {
      throw EExceptionArretServeurNecessaire(ErreurDeException(e));
    }
  }
  if (forceSansJournal || !NotifiantReseau()) return;
  // The queue takes the commands.
  for (auto& c : commandes) NotifiantReseau()->Enfiler(c.release());
  commandes.clear();
}

// ---- TTransactionPortee ----------------------------------------------------------------

TTransactionPortee::TTransactionPortee(TNetBase* base) {
  if (TNetBaseTrans* b = BaseTransactionnelle(base)) transaction_ = b->DebuterTransaction();
}

TTransactionPortee::~TTransactionPortee() { Annuler(); }

void TTransactionPortee::Valider() {
  TNetTransaction* t = transaction_;
  transaction_ = nullptr;
  if (t) t->Valider();
}

void TTransactionPortee::Annuler() {
  TNetTransaction* t = transaction_;
  transaction_ = nullptr;
  if (t) t->Annuler();
}

// ---- TNetBaseMonoFichier ----------------------------------------------------------------

TNetBaseMonoFichier::TNetBaseMonoFichier(int32_t numeroBase, TClasseSession classeSession,
                                         const TClasseNetFichier* classeControle)
    : TNetBaseTrans(numeroBase, classeSession, classeControle) {
  FichierJournal = Fichier();
}
TNetBaseMonoFichier::~TNetBaseMonoFichier() = default;

void TNetBaseMonoFichier::DefinirFichierBase(TNetFichier* fichier) {
  DefinirFichier(fichier);
  FichierJournal = fichier;
}

void TNetBaseMonoFichier::EnregistrerTable(TNetXi* table, const std::string&) {
  TNetBaseTrans::EnregistrerTable(table, Fichier() ? Fichier()->NomFichier() : std::string());
}

void TNetBaseMonoFichier::CopierProprietes(TNetBase* autre) {
  TNetBaseTrans::CopierProprietes(autre);
  if (!autre || !Fichier() || !autre->Fichier()) return;
  if (autre->Fichier()->NomFichier() != Fichier()->NomFichier()) autre->Fichier()->DefinirNom(Fichier()->NomFichier());
}

}  // namespace vt
