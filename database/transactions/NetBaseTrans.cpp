#include "database/transactions/NetBaseTrans.h"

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

// ---- TNetTransaction -------------------------------------------------------------

TNetTransaction::TNetTransaction(TNetBaseTrans* base, bool sansJournal)
    : base_(base), englobante_(base->transaction_), sansJournal_(sansJournal || (englobante_ && englobante_->sansJournal_)) {
  transactionsXi_.reserve(size_t(base->NombreTables()));
  for (int32_t i = 0; i < base->NombreTables(); ++i) {
    void* xi = base->Table(i)->Xi();
    transactionsXi_.push_back(xi ? XiDebutTransaction(xi) : nullptr);
  }
  base_->transaction_ = this;
}

TNetTransaction::~TNetTransaction() {
  // Freed without an end: nothing of it may stay.
  if (!terminee_) Restaurer();
  if (base_->transaction_ == this) base_->transaction_ = englobante_;
}

void TNetTransaction::InscrireTable(TNetXi* table) {
  const auto index = uint32_t(table->IndexTable);
  if (table->IndexTable < 0 || compteursSauves_.Contient(index)) return;
  for (TNetTransaction* t = this; t; t = t->englobante_)
    if (!t->compteursSauves_.Contient(index)) t->compteursSauves_.Definir(index, table->CompteurIdent);
}

void TNetTransaction::AjouterCommande(TCommandeModification* commande) { commandes_.emplace_back(commande); }

void TNetTransaction::AjouterCommandes(TListeCommandes& commandes) {
  for (auto& c : commandes) commandes_.push_back(std::move(c));
  commandes.clear();
}

void TNetTransaction::AjouterInfos(TInfosTransactionSupplementaire* infos) { infos_.emplace_back(infos); }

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
  for (auto i = compteursSauves_.IterateurCles(); i.MoveNext();)
    if (i.Clef() < uint32_t(base_->NombreTables())) base_->Table(int32_t(i.Clef()))->CompteurIdent = i.Valeur();
  for (TypeTransactionXi& t : transactionsXi_) XiAnnulerTransaction(t);
  for (const auto& infos : infos_) {
    try {
      infos->Annuler(base_);
    } catch (...) {
      // A state that cannot be read back must not stop the other rollbacks.
    }
  }
  commandes_.clear();
}

// ---- TNetBaseTrans -------------------------------------------------------------------

TNetBaseTrans::TNetBaseTrans(int32_t numeroBase, TClasseSession classeSession, const TClasseNetFichier* classeControle)
    : TNetBase(numeroBase, classeSession, classeControle), publisher_(Nouveau<TPublisherStd>(this)) {}

TNetBaseTrans::~TNetBaseTrans() {
  while (transaction_) transaction_->Annuler();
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

// ---- TNetBaseMonoFichier ----------------------------------------------------------------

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
