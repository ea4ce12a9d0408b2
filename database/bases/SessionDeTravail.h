#pragma once
// The work session of a base: whether the base holds changes not saved yet.
// Changes mark it modified, a save marks it saved; each of these two
// transitions publishes one event (the same identifier for both, with the
// session as parameter), to which the main window subscribes. Whether a
// session may become modified at all is decided by its class: the generic
// session never does.
//
// The session is an aggregated part of its base: the base is its controller
// and it lives exactly as long as the base.

#include <cstdint>

#include "database/model/Possede.h"
#include "foundation/services/ObjetEvent.h"

namespace vt {

class TNetBase;
class TNetSessionDeTravail;

struct ISessionDeTravail : IInterface {
  VT_INTERFACE(ISessionDeTravail, "{ABDCEADC-0EEF-4706-AD17-CE837023DE36}")
  virtual void DefinirBase(TNetBase* base) = 0;
  virtual void MarquerEnregistre() = 0;
  virtual void MarquerModifie() = 0;
  virtual bool EstModifie() = 0;
};

// The identifier of the session change event.
TypeEventId EvenementSessionDeTravail();

// The class operations of sessions: the virtual constructor.
class TClasseSessionDeTravail : public TClasseObjet {
 public:
  using TClasseObjet::TClasseObjet;
  virtual TNetSessionDeTravail* Creer(IInterface* controleur) const = 0;
};
using TClasseSession = const TClasseSessionDeTravail*;

class TNetSessionDeTravail : public TObjetInterfacable, public ISessionDeTravail, public IAbonnant {
  VT_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
  VT_INTERFACES(ISessionDeTravail, IAbonnant)
 public:
  using Metaclasse = TClasseSessionDeTravail;
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    TNetSessionDeTravail* Creer(IInterface* controleur) const override { return Nouveau<T>(controleur); }
  };

  // Out of line: inline, every unit that names a session class compiled them again.
  explicit TNetSessionDeTravail(IInterface* controleur);
  ~TNetSessionDeTravail() override;

  // Whether a change may mark the session modified: never here.
  virtual bool PeutEtreModifiee() { return false; }
  TNetBase* Base() const noexcept { return base_; }

  void DefinirBase(TNetBase* base) override { base_ = base; }
  // Saved -> modified, when the class allows it, with one notification.
  void MarquerModifie() override;
  // Modified -> saved, with one notification.
  void MarquerEnregistre() override;
  bool EstModifie() override { return modifiee_; }

  // The mark a table's change sets: the same transition, left out of the
  // count below, since a rollback takes that change back.
  void MarquerModifieParUneTable();
  // How many times the mark was set or cleared for another cause than a
  // table's change, calls that found it already so included: a transaction
  // compares it at its start and at its rollback to know whether the mark
  // still owes itself to its own changes alone.
  uint64_t MarquesHorsTables() const noexcept { return marquesHorsTables_; }

  // The publisher of the session's event, created on the first of these calls.
  void Abonner(TObject* abonne, std::span<const TypeEventId> evenements) override;
  void Desabonner(TObject* abonne) override;
  void Notifier(TypeEventId evenement, TObject* parametre) override;

 private:
  TObjetAbonnant& Publieur();

  TPossede<TObjetAbonnant> publieur_;
  TNetBase* base_ = nullptr;
  bool modifiee_ = false;
  uint64_t marquesHorsTables_ = 0;
};

}  // namespace vt
