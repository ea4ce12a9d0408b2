#pragma once
// The helpers every service implementation is built on, and the results of
// array operations.
//
// A service method that changes data follows one rule:
//   1. begin a transaction before the first change (nested in a running one);
//   2. work, raising refusals as results (EResultat);
//   3. end it with the method's result: an exception in flight or an error
//      result rolls back, anything else commits (the outermost commit
//      journals the queued commands).
// TTransactionService brackets a method so:
//
//   TTransactionService transaction(this);
//   ... CreerArticle(table, &article, numero) ...
//   transaction.Resultat = resultat;  // what the method answers
//
// The array variants run each element in its own transaction and gather the
// outcomes in a TResultatOperationTableau under a TypeOptionOperationTableau.

#include <cstdint>
#include <vector>

#include "database/model/Possede.h"
#include "database/network/ProxiesServices.h"
#include "database/services/TypesNoyau.h"
#include "foundation/services/Resultat.h"
#include "foundation/values/Tableaux.h"

namespace vt {

VT_TEXTE(ResultatBase_RS_ErreurSuppressionPartielle, "Erreur(s) lors de la suppression d'un tableau d'articles")
VT_TEXTE(ResultatBase_RS_ErreurModificationPartielle, "Erreur(s) lors de la modification d'un tableau d'articles")
VT_TEXTE(ResultatBase_RS_ErreurCreationPartielle, "Erreur(s) lors de la création d'un tableau d'articles")

class TNetBase;
class TNetBaseTrans;
class TNetTransaction;
class TNetXi;

class TServiceInvocable : public TObjetInterfacable {
  VT_CLASSE(TServiceInvocable, TObjetInterfacable)
 public:
  // Freed with its last reference.
  explicit TServiceInvocable(TListeProxiesServicesInvocables* proxies) : TObjetInterfacable(nullptr, true), proxies_(proxies) {}
  // Registers the contracts the class implements.
  virtual void RecenserServices() = 0;
  // The proxy takes the contract's GUID and this service as the contract, and
  // joins the list of proxies.
  void RecenserService(const TGUID& service, TProxyAutoServiceInvocable* proxy);
  TListeProxiesServicesInvocables* Proxies() const noexcept { return proxies_; }

 private:
  TListeProxiesServicesInvocables* proxies_;
};

class TServicesBase : public TServiceInvocable {
  VT_CLASSE(TServicesBase, TServiceInvocable)
 public:
  TServicesBase(TListeProxiesServicesInvocables* proxies, TNetBase* base) : TServiceInvocable(proxies), base_(base) {}
  // Registers the contracts once the whole object is built.
  void ApresConstruction() override;
  TNetBase* BaseServices() const noexcept { return base_; }

 private:
  TNetBase* base_;
};

class TServicesBaseTransactionnel : public TServicesBase {
  VT_CLASSE(TServicesBaseTransactionnel, TServicesBase)
 public:
  using TServicesBase::TServicesBase;
  virtual TNetBaseTrans* Base() const;

  // Bit 0 of the options refuses a default article; bit 1 accepts number 0.
  static constexpr uint32_t OptionRefuserParDefaut = 1;
  static constexpr uint32_t OptionZeroAccepte = 2;

  // Each raises the refusal as a result bound to the table.
  // The article into the buffer; missing (or a default article, with bit 0) raises.
  static void LireArticleVerifie(TNetXi* table, uint32_t numero, uint32_t options, void* tampon);
  static void VerifierArticle(TNetXi* table, uint32_t numero, uint32_t options);
  static void CreerArticle(TNetXi* table, void* article, uint32_t& numero);
  static void ModifierArticle(TNetXi* table, uint32_t numero, const void* article);
  static void SupprimerArticle(TNetXi* table, uint32_t numero);

  // The base's transaction (nested in a running one); nil without a base.
  static TNetTransaction* DebuterTransaction(TServicesBaseTransactionnel* service, bool sansJournal);
  // Rolls back while an exception propagates or when the result is an error,
  // commits otherwise; nothing for a nil transaction.
  static void TerminerTransaction(TNetTransaction* transaction, IResultat* resultat, bool exceptionEnVol);
};

// A service method's transaction, ended when the bracket ends. A failed
// commit (the journal could not be written) raises from the end of the
// bracket, unless an exception is already on its way.
class TTransactionService {
 public:
  explicit TTransactionService(TServicesBaseTransactionnel* service, bool sansJournal = false);
  ~TTransactionService() noexcept(false);
  TTransactionService(const TTransactionService&) = delete;
  TTransactionService& operator=(const TTransactionService&) = delete;

  // The method's result, which decides the end.
  IPtr<IResultat> Resultat;

 private:
  TNetTransaction* transaction_;
  int exceptionsAuDebut_;
};

// The counts and numbers of an array operation.
struct IResultatOperationTableau : IInterface {
  VT_INTERFACE(IResultatOperationTableau, "{936599E3-72BD-4AD9-BECD-C4E00036497F}")
  virtual int32_t NombreSucces() = 0;
  virtual TArrayOfNumero* NumerosEchecs() = 0;
  virtual TArrayOfNumero* NumerosAnnules() = 0;
};

class TResultatOperationTableau : public TResultat, public IResultatOperationTableau {
  VT_CLASSE(TResultatOperationTableau, TResultat)
  VT_INTERFACES(IResultatOperationTableau)
 public:
  explicit TResultatOperationTableau(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  // A new result of an array operation on that table: a temporary object.
  explicit TResultatOperationTableau(TNetXi* table);

  // An error when an element failed; a cancellation when nothing succeeded
  // and every failed element was cancelled.
  bool EstErreur() override { return echecs_->GetNombreElements() > 0; }
  bool EstAnnulation() override;

  int32_t NombreSucces() override { return succes_; }
  TArrayOfNumero* NumerosEchecs() override { return echecs_.get(); }
  TArrayOfNumero* NumerosAnnules() override { return annules_.get(); }
  void CompterSucces() { ++succes_; }
  void AjouterEchec(uint32_t numero) { echecs_->Ajouter(numero); }
  void AjouterAnnulation(uint32_t numero) { annules_->Ajouter(numero); }

  // The outcome of one element: true for a success. A failure becomes a
  // sub-result; under OOT_AnnulerSiErreur an error raises this result at once.
  bool EnregistrerResultat(IResultat* resultat, uint32_t numero, TypeOptionOperationTableau option);
  bool EnregistrerException(EResultat& exception, uint32_t numero, TypeOptionOperationTableau option);
  // True, with this result, when the policy asks for it or an element failed.
  bool ResultatFinal(IPtr<IResultat>& resultat, TypeOptionOperationTableau option);

  // After the result: the table's name, the success count, then the failed
  // and the cancelled articles, each a count and their IDENTs.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  TNetXi* Table = nullptr;

 private:
  int32_t succes_ = 0;
  TPossede<TArrayOfNumero> echecs_;
  TPossede<TArrayOfNumero> annules_;
};

class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau {
  VT_CLASSE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string Message() override { return ResultatBase_RS_ErreurCreationPartielle.Texte(); }
};
class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau {
  VT_CLASSE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string Message() override { return ResultatBase_RS_ErreurModificationPartielle.Texte(); }
};
class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau {
  VT_CLASSE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string Message() override { return ResultatBase_RS_ErreurSuppressionPartielle.Texte(); }
};

}  // namespace vt
