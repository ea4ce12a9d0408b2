#pragma once
// Change events: a publisher keeps, for each subscriber, the events it wants,
// and calls the interested subscribers synchronously, in ascending order of
// their addresses, until one asks to stop. There is no queue: a notification
// is a direct call on the publisher's thread.
//
// Subscribers are held by address only, without a reference: a subscriber
// unsubscribes before it is freed.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/values/Association.h"

namespace vt {

using TypeEventId = int32_t;

struct TypeListeEventId {
  std::vector<TypeEventId> Ids;
};

// The next event identifier: 1 for the first call of the run. Each publishing
// unit takes its identifiers when it starts.
TypeEventId NouvelEventId();

// The list of a subscriber that wants nothing, and the one that wants every
// event (the single value -1).
extern const TypeListeEventId ListeVideEventId;
extern const TypeListeEventId ListeTousLesEvenements;

bool ContientEventId(const TypeListeEventId& liste, TypeEventId id);
// Same length, and every element of a is in b.
bool ListesEventIdEgales(const TypeListeEventId& a, const TypeListeEventId& b);
// a, then each element of b that a does not hold yet, in b's order.
TypeListeEventId UnionListesEventId(const TypeListeEventId& a, const TypeListeEventId& b);

// Lists compared element by element: the subscriptions only ask whether two
// lists are the same (the empty one stands for "not subscribed").
template <>
struct OrdreNaturel<TypeListeEventId> {
  static int8_t Comparer(const TypeListeEventId& a, const TypeListeEventId& b) noexcept {
    if (a.Ids.size() != b.Ids.size()) return a.Ids.size() < b.Ids.size() ? -1 : 1;
    for (size_t i = 0; i < a.Ids.size(); ++i)
      if (a.Ids[i] != b.Ids[i]) return a.Ids[i] < b.Ids[i] ? -1 : 1;
    return 0;
  }
};

using _AssocObjetTypeListeEventId = _TEMPLATE_ASSOC<TObject*, TypeListeEventId>;
extern template class _TEMPLATE_ASSOC<TObject*, TypeListeEventId>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<TObject*, TypeListeEventId>)

// A publisher's subscriptions: subscriber (by address, without a reference)
// to its events; the empty list is the default value, so that giving a
// subscriber the empty list removes it.
class TAssociationObjetTypeListeEventId : public _AssocObjetTypeListeEventId {
  VT_CLASSE(TAssociationObjetTypeListeEventId, _AssocObjetTypeListeEventId)
 public:
  TAssociationObjetTypeListeEventId() : _AssocObjetTypeListeEventId(ListeVideEventId, true, false, false) {}
};

struct IAbonnant : IInterface {
  VT_INTERFACE(IAbonnant, "{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}")
  virtual void Abonner(TObject* abonne, std::span<const TypeEventId> evenements) = 0;
  virtual void Desabonner(TObject* abonne) = 0;
  virtual void Notifier(TypeEventId evenement, TObject* parametre) = 0;
};

struct IAbonne : IInterface {
  VT_INTERFACE(IAbonne, "{08E95E7E-B296-47C2-8EA9-AFB8DAEB133F}")
  virtual void AbonnerA(IAbonnant* emetteur, std::span<const TypeEventId> evenements) = 0;
  virtual void DesabonnerDe(IAbonnant* emetteur) = 0;
  // Handles one notification; false stops the notification of the others.
  virtual bool Recevoir(TObject* emetteur, TypeEventId evenement, TObject* parametre) = 0;
};

class TObjetAbonnant : public TObjetSerialisable, public IAbonnant {
  VT_CLASSE(TObjetAbonnant, TObjetSerialisable)
  VT_INTERFACES_HORS_LIGNE()
 public:
  using TObjetSerialisable::TObjetSerialisable;

  // Adds the events to the subscriber's list; a subscription to every event
  // is replaced by the events given.
  void Abonner(TObject* abonne, std::span<const TypeEventId> evenements) override;
  void Abonner(TObject* abonne, std::initializer_list<TypeEventId> evenements) {
    Abonner(abonne, std::span<const TypeEventId>(evenements.begin(), evenements.size()));
  }
  void Desabonner(TObject* abonne) override;
  // Calls every subscriber of the event, or of every event; the subscribers
  // are chosen before the first is called. An exception of a subscriber
  // stops the notification and reaches the caller.
  void Notifier(TypeEventId evenement, TObject* parametre) override;

  // The subscriber's list (the empty list when it is not subscribed).
  TypeListeEventId Abonnements(TObject* abonne) const;

 private:
  struct DetruireAbonnements {
    void operator()(TObject* o) const noexcept { Detruire(o); }
  };
  std::unique_ptr<TAssociationObjetTypeListeEventId, DetruireAbonnements> abonnements_;
};

// Implements the subscriber's side of IAbonne for T.
template <class T>
struct AbonneDe : IAbonne {
  void AbonnerA(IAbonnant* emetteur, std::span<const TypeEventId> evenements) override {
    if (emetteur) emetteur->Abonner(static_cast<T*>(this), evenements);
  }
  void DesabonnerDe(IAbonnant* emetteur) override {
    if (emetteur) emetteur->Desabonner(static_cast<T*>(this));
  }
};

class TObjetAbonne : public TObjetInterfacable, public AbonneDe<TObjetAbonne> {
  VT_CLASSE(TObjetAbonne, TObjetInterfacable)
  VT_INTERFACES_HORS_LIGNE()
 public:
  using TObjetInterfacable::TObjetInterfacable;
  bool Recevoir(TObject* emetteur, TypeEventId evenement, TObject* parametre) override { return true; }
};

// A relay: a publisher that is also a subscriber, to republish what it receives.
class TObjetEvent : public TObjetAbonnant, public AbonneDe<TObjetEvent> {
  VT_CLASSE(TObjetEvent, TObjetAbonnant)
  VT_INTERFACES_HORS_LIGNE()
 public:
  using TObjetAbonnant::TObjetAbonnant;
  bool Recevoir(TObject* emetteur, TypeEventId evenement, TObject* parametre) override { return true; }
};

// Generated once, in ObjetEvent.cpp.
VT_CLASSE_EXTERNE(TObjetAbonnant)
VT_CLASSE_EXTERNE(TObjetAbonne)
VT_CLASSE_EXTERNE(TObjetEvent)

}  // namespace vt
