/*
 * Connects services to their list of proxies, and gives them article checks, transactions and a
 * result for work on many articles. The article helpers turn a refusal into an exception, which
 * TTransactionService relies on: it opens a transaction when built, and its destructor rolls back
 * when an exception is leaving the scope or Resultat is an error, else commits.
 * TResultatOperationTableau gathers the outcome of each article and travels with identifiers in
 * place of article numbers, which the reader turns back into numbers of its own table.
 */
#include "database/services/ServicesBaseTransactionnel.h"

#include <exception>
#include <vector>

#include "database/bases/NetBaseApplication.h"
#include "database/model/MetaInfoAuDemarrage.h"
#include "database/stores/NetXi.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"

namespace vt {

// ---- Proxies and services -----------------------------------------------------------

void TServiceInvocable::RecenserService(const TGUID& service, TProxyAutoServiceInvocable* proxy) {
  proxy->Service = service;
  IPtr<IInterface> contrat;
  // A service that does not answer the contract's own interface is registered through its identity
  // instead.
  if (QueryInterface(service, contrat.Sortie()) != S_OK || !contrat) contrat = Identite();
  proxy->ServiceLocal = contrat;
  if (proxies_) proxies_->AjouterProxy(proxy);
}

void TServicesBase::ApresConstruction() {
  TServiceInvocable::ApresConstruction();
  // The proxies reference the service: it lives as long as they do.
  RecenserServices();
}

// ---- Helpers ---------------------------------------------------------------------------

TNetBaseTrans* TServicesBaseTransactionnel::Base() const { return BaseTransactionnelle(BaseServices()); }

namespace {
[[noreturn]] void LeverResultat(const IPtr<IResultat>& resultat) {
  if (resultat->EstAnnulation()) throw EResultatAnnulation(resultat);
  throw EResultat(resultat);
}

// The exception keeps the last reference of the new result.
template <class R>
[[noreturn]] void Lever(TNetXi* table) {
  LeverResultat(AdopterResultat(Nouveau<R>(table)));
}
}  // namespace

void TServicesBaseTransactionnel::LireArticleVerifie(TNetXi* table, uint32_t numero, uint32_t options, void* tampon) {
  // A table with no Xi is reported as a missing article. The read fills tampon, which the
  // default-article test below then examines.
  if (!table->Xi() || !XiLireDans(table->Xi(), numero, tampon)) Lever<TResultatBaseArticleInexistant>(table);
  if ((options & OptionRefuserParDefaut) && table->EstArticleParDefaut(tampon))
    Lever<TResultatBaseArticleParDefaut>(table);
}

void TServicesBaseTransactionnel::VerifierArticle(TNetXi* table, uint32_t numero, uint32_t options) {
  // Number 0, where the option accepts it, skips both tests below, the refusal of the default
  // article included.
  if (numero == 0 && (options & OptionZeroAccepte)) return;
  if (!table->ArticleExiste(numero)) Lever<TResultatBaseArticleInexistant>(table);
  if ((options & OptionRefuserParDefaut) && table->NumeroEstArticleParDefaut(numero))
    Lever<TResultatBaseArticleParDefaut>(table);
}

void TServicesBaseTransactionnel::CreerArticle(TNetXi* table, void* article, uint32_t& numero) {
  // A nil result is a success; whatever else the table answers is raised, so a caller that gets
  // control back needs no test.
  if (IPtr<IResultat> refus = table->CreerArticle(article, numero)) LeverResultat(refus);
}

void TServicesBaseTransactionnel::ModifierArticle(TNetXi* table, uint32_t numero, const void* article) {
  if (IPtr<IResultat> refus = table->ModifierArticle(numero, article)) LeverResultat(refus);
}

void TServicesBaseTransactionnel::SupprimerArticle(TNetXi* table, uint32_t numero) {
  if (IPtr<IResultat> refus = table->SupprimerArticle(numero)) LeverResultat(refus);
}

TNetTransaction* TServicesBaseTransactionnel::DebuterTransaction(TServicesBaseTransactionnel* service,
                                                                  bool sansJournal) {
  TNetBaseTrans* base = service ? service->Base() : nullptr;
  return base ? base->DebuterTransaction(sansJournal) : nullptr;
}

void TServicesBaseTransactionnel::TerminerTransaction(TNetTransaction* transaction, IResultat* resultat,
                                                      bool exceptionEnVol) {
  if (!transaction) return;
  // A cancellation that does not also report EstErreur commits, since only an error or an
  // exception rolls back.
  if (exceptionEnVol || (resultat && resultat->EstErreur())) transaction->Annuler();
  else transaction->Valider();
}

TTransactionService::TTransactionService(TServicesBaseTransactionnel* service, bool sansJournal)
    : transaction_(TServicesBaseTransactionnel::DebuterTransaction(service, sansJournal)),
      exceptionsAuDebut_(std::uncaught_exceptions()) {}

TTransactionService::~TTransactionService() noexcept(false) {
  // Comparing with the count at the start, and not with 0, lets the guard work in a destructor run
  // by unwinding: built at 1 and left normally, 1 > 1 is false and it may commit; left by a new
  // exception, 2 > 1 rolls back.
  if (std::uncaught_exceptions() > exceptionsAuDebut_) {
    // Leaving by an exception: roll back, and let that exception go on.
    try {
      // A second exception leaving this destructor during unwinding would end the program through
      // std::terminate, so a failure of the rollback is swallowed.
      TServicesBaseTransactionnel::TerminerTransaction(transaction_, Resultat.get(), true);
    } catch (...) {
    }
    return;
  }
  TServicesBaseTransactionnel::TerminerTransaction(transaction_, Resultat.get(), false);
}

// ---- TResultatOperationTableau -----------------------------------------------------------

TResultatOperationTableau::TResultatOperationTableau(bool collecte, bool libererAZero, IInterface* controleur)
    : TResultat(collecte, libererAZero, controleur),
      echecs_(TArrayOfNumero::Create(true, false)),
      annules_(TArrayOfNumero::Create(true, false)) {}

TResultatOperationTableau::TResultatOperationTableau(TNetXi* table) : TResultatOperationTableau(true, false, nullptr) {
  Table = table;
}

// True only when nothing succeeded and each failure is also a cancellation. Failures 4 and 7 with
// cancellations 4 and 7 give true; a further failure 9, not cancelled, gives false, and so does an
// empty list of failures.
bool TResultatOperationTableau::EstAnnulation() {
  if (succes_ != 0 || annules_->GetNombreElements() == 0 || echecs_->GetNombreElements() == 0) return false;
  for (uint32_t numero : *echecs_)
    if (!annules_->Contient(numero)) return false;
  return true;
}

bool TResultatOperationTableau::EnregistrerResultat(IResultat* resultat, uint32_t numero,
                                                    TypeOptionOperationTableau option) {
  if (!resultat) {
    CompterSucces();
    return true;
  }
  AjouterResultat(resultat);
  const bool annulation = resultat->EstAnnulation();
  const bool erreur = resultat->EstErreur();
  if (annulation) AjouterAnnulation(numero);
  if (erreur) {
    AjouterEchec(numero);
    // The result and the article are recorded before Lever, so this object already includes the
    // failure that stops the run.
    if (option == OOT_AnnulerSiErreur) Lever();
  }
  if (annulation || erreur) return false;
  // A result that is neither an error nor a cancellation stays recorded above and still counts as
  // a success.
  CompterSucces();
  return true;
}

bool TResultatOperationTableau::EnregistrerException(EResultat& exception, uint32_t numero,
                                                     TypeOptionOperationTableau option) {
  IPtr<IResultat> resultat = exception.GetResultat();
  // An exception with no result becomes an error made from its message. That temporary lives until
  // the whole call ends, long enough for the raw pointer passed.
  return EnregistrerResultat(resultat ? resultat.get() : NouvelleErreur(exception.Message()).get(), numero, option);
}

bool TResultatOperationTableau::ResultatFinal(IPtr<IResultat>& resultat, TypeOptionOperationTableau option) {
  if (option == OOT_ContinuerSiErreurRetourSucces || NombreResultats() > 0) {
    resultat = static_cast<IResultat*>(this);
    return true;
  }
  resultat = nullptr;
  return false;
}

namespace {
void EcrireNumeros(IFormatter* f, TNetXi* table, TArrayOfNumero& numeros) {
  f->EcrireInteger(numeros.GetNombreElements());
  for (uint32_t numero : numeros) f->EcrireCardinal(table ? table->IdentDeNumero(numero) : 0);
}

void LireNumeros(IFormatter* f, TNetXi* table, TArrayOfNumero& numeros) {
  int32_t nombre = 0;
  f->LireInteger(nombre);
  // Each identifier takes 4 bytes: with 40 left, a count of 10 passes and 11 raises, before the
  // loop starts.
  if (nombre < 0 || nombre > OctetsRestants(f) / 4) throw EReadError(Flux_RS_ErreurLecture.Texte());
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    // Read even when it cannot be translated, so that what follows the list is read from the right
    // place.
    f->LireCardinal(ident);
    // An article the reading base does not hold cannot be named here.
    if (uint32_t numero = table ? table->NumeroDIdent(ident) : 0) numeros.Ajouter(numero);
  }
}
}  // namespace

void TResultatOperationTableau::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TResultat::Ecrire(formateur, format);
  formateur->EcrireString(Table ? Table->Nom() : std::string());
  formateur->EcrireInteger(succes_);
  EcrireNumeros(formateur, Table, *echecs_);
  EcrireNumeros(formateur, Table, *annules_);
}

void TResultatOperationTableau::Lire(IFormatter* formateur, TClasseFormat format) {
  TResultat::Lire(formateur, format);
  std::string nom;
  formateur->LireString(nom);
  TNetBase* base = BaseCourante();
  // Found before the lists, which need it to turn identifiers into numbers. With no current base,
  // Table is nil and no number is added, while succes_ is still read.
  Table = base ? base->TableParNom(nom) : nullptr;
  formateur->LireInteger(succes_);
  LireNumeros(formateur, Table, *echecs_);
  LireNumeros(formateur, Table, *annules_);
}

// Array results cross the network: streams may name them before any was made here.
VT_META_INFO_AU_DEMARRAGE(TResultatBaseCreationTableauPartielle, TResultatBaseModificationTableauPartielle,
                          TResultatBaseSuppressionTableauPartielle)

}  // namespace vt
