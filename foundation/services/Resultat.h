#pragma once
// Results: how every operation that can fail answers. A result carries a
// message, two flags (error, cancellation) and its sub-results; it is shared
// through IResultat, returned (nil for success), chained under a parent
// error, raised as EResultat (EResultatAnnulation for a cancellation) and
// shown with its details. Results and their exceptions are serialisable, so
// a result built on one side of a service call is read back on the other.
//
// A new result is a temporary object, freed by its thread's collector at the
// next idle pass unless it is taken back. Appending it under a parent takes it
// back and hands it to reference counting: a chain lives as long as its root.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "foundation/serialisation/Serializable.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ResultatDebug_RS_ErreurContexteIncorrect, "Contexte d'appel incorrect")

struct IResultat;
using IResultats = std::vector<IPtr<IResultat>>;

struct IResultat : IInterface {
  VT_INTERFACE(IResultat, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}")
  virtual std::string Message() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual int32_t NombreResultats() = 0;
  // The direct sub-results, in the order they were added.
  virtual IResultats Resultats() = 0;
  // Every descendant, depth first (pre-order), the result itself excluded.
  virtual IResultats TousLesResultats() = 0;
  virtual void AjouterResultat(IResultat* sousResultat) = 0;
};

// Hands an adopted object over to reference counting.
struct ILiberable : IInterface {
  VT_INTERFACE(ILiberable, "{28853946-B73F-4638-98F3-333F9DDC32A0}")
  virtual void Liberer() = 0;
};

class TResultat : public TSerializable, public ILiberable, public IResultat {
  VT_CLASSE(TResultat, TSerializable)
  VT_INTERFACES_HORS_LIGNE()
 public:
  explicit TResultat(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TResultat() override;

  std::string Message() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  int32_t NombreResultats() override { return int32_t(resultats_.size()); }
  IResultats Resultats() override { return resultats_; }
  IResultats TousLesResultats() override;
  // Nil is ignored. Otherwise appended, taken back from the collector and
  // handed to reference counting.
  void AjouterResultat(IResultat* sousResultat) override;
  void AjouterResultat(TResultat* sousResultat) { AjouterResultat(static_cast<IResultat*>(sousResultat)); }
  void Liberer() override { TObjetInterfacable::Liberer(); }

  // Raises EResultatAnnulation when this is a cancellation, EResultat otherwise.
  // Not [[noreturn]]: a coded result that is no error has nothing to raise.
  virtual void Lever();

  // After the serialisable part: the count of sub-results, then each one.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

 private:
  IResultats resultats_;
};

// An error with its message.
class TErreur : public TResultat {
  VT_CLASSE(TErreur, TResultat)
  VT_PROPRIETES(prop::String("LeMessage", 0))
 public:
  TErreur(bool collecte, bool libererAZero, IInterface* controleur) : TResultat(collecte, libererAZero, controleur) {}
  // A new error: a temporary object, registered with its thread's collector.
  explicit TErreur(const std::string& message);

  std::string Message() override { return LeMessage(); }
  bool EstErreur() override { return true; }
  std::string LeMessage() { return GetString(0); }
  void SetLeMessage(const std::string& message) { SetString(0, message); }
};

class TErreurAnnulation : public TErreur {
  VT_CLASSE(TErreurAnnulation, TErreur)
 public:
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

// An error with a word of flags (not serialised); bit 4 (16) tells a cancellation.
class TErreurStatut : public TErreur {
  VT_CLASSE(TErreurStatut, TErreur)
 public:
  using TErreur::TErreur;
  TErreurStatut(const std::string& message, uint32_t statut) : TErreur(message), Statut(statut) {}
  bool EstAnnulation() override { return (Statut & 16u) != 0; }
  uint32_t Statut = 0;
};

// The answer of a call made in a context that does not allow it.
class TResultatBaseContexteIncorrect : public TResultat {
  VT_CLASSE(TResultatBaseContexteIncorrect, TResultat)
 public:
  using TResultat::TResultat;
  std::string Message() override { return ResultatDebug_RS_ErreurContexteIncorrect.Texte(); }
  bool EstErreur() override { return true; }
};

// The interface of the exceptions that carry a result.
struct IExceptionResultat : IInterface {
  VT_INTERFACE(IExceptionResultat, "{C275F90D-68F5-418E-82DF-A3280560C496}")
  virtual IPtr<IResultat> GetResultat() = 0;
};

class EResultat;

class TClasseEResultat : public TClasseExceptionSerialisable {
 public:
  // Out of line: each family's metaclasses inherit them.
  TClasseEResultat(std::string_view nom, TClass parent, Fabrique fabrique,
                   std::span<const TDeclarationPropriete> proprietesPropres);
  ~TClasseEResultat() override;
  virtual EResultat* CreerAvecResultat(IResultat* resultat) const = 0;
  // A factory that makes the exception with no result, so that streams can
  // name it.
  void EnregistrerInstanciateurs(IMetaInfo* meta) const override;
};

class EResultat : public EExceptionSerialisable, public IExceptionResultat {
  VT_CLASSE(EResultat, EExceptionSerialisable)
 public:
  using Metaclasse = TClasseEResultat;
  template <class T>
  struct ImplMetaclasse : TClasseEResultat {
    using TClasseEResultat::TClasseEResultat;
    EExceptionSerialisable* Creer(const std::string& message) const override { return Nouveau<T>(message); }
    EResultat* CreerAvecResultat(IResultat* resultat) const override { return Nouveau<T>(IPtr<IResultat>(resultat)); }
  };

  // A plain exception with that message and no result.
  explicit EResultat(std::string message);
  // Carries the result, whose message becomes the exception's.
  explicit EResultat(IPtr<IResultat> resultat);
  EResultat(const EResultat&);
  EResultat& operator=(const EResultat&);
  ~EResultat() override;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  IPtr<IResultat> GetResultat() override { return resultat_; }
  // The new result takes the one held so far as its sub-result.
  void SetResultat(IPtr<IResultat> nouveau);

  // After the message: the result, as an object.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

 private:
  IPtr<IResultat> resultat_;
};

class EResultatAnnulation : public EResultat {
  VT_CLASSE(EResultatAnnulation, EResultat)
 public:
  using EResultat::EResultat;
};

class TInstanciateurEResultat : public TCustomInstanciateur {
  VT_CLASSE(TInstanciateurEResultat, TCustomInstanciateur)
 public:
  explicit TInstanciateurEResultat(TClass classe) : TCustomInstanciateur(classe) {}
  TObject* CreerInstance() override;
  IPtr<IInterface> CreerInterface() override;
};

// Helpers of operations that answer results.
// Takes a new result back from its collector and hands it to reference
// counting: the answer keeps it alive, and the last reference frees it.
IPtr<IResultat> AdopterResultat(TResultat* resultat);
// A new error with that message, adopted.
IPtr<IResultat> NouvelleErreur(const std::string& message);
// The result an exception carries, or a new error with its message.
IPtr<IResultat> ErreurDeException(const std::exception& exception);
// The error under a parent made with the message when the parent is still
// nil; nothing for a nil error.
void ChainerSous(IResultat* erreur, IPtr<IResultat>& parent, const std::string& message);

// Generated once, in Resultat.cpp.
VT_CLASSE_EXTERNE(TResultat)
VT_CLASSE_EXTERNE(TErreur)
VT_CLASSE_EXTERNE(TErreurAnnulation)
VT_CLASSE_EXTERNE(TErreurStatut)
VT_CLASSE_EXTERNE(TResultatBaseContexteIncorrect)
VT_CLASSE_EXTERNE(EResultat)
VT_CLASSE_EXTERNE(EResultatAnnulation)
VT_CLASSE_EXTERNE(TInstanciateurEResultat)

// Counted references generated once, in Resultat.cpp.
extern template class IPtr<IResultat>;

}  // namespace vt
