/*
 * Keeps a publisher's subscriptions in one association from subscriber address to event list, and
 * delivers events by direct calls. Abonner merges events into the stored list, Desabonner stores
 * the empty list, and Notifier picks the interested subscribers before calling them in turn. The
 * association is created at the first Abonner, so the other methods accept that it is absent.
 */
#include "foundation/services/ObjetEvent.h"

#include <algorithm>
#include <atomic>

namespace vt {

namespace {
std::atomic<TypeEventId> dernierEventId{0};
}

const TypeListeEventId ListeVideEventId{};
const TypeListeEventId ListeTousLesEvenements{{-1}};

// The atomic increment gives distinct numbers even when several threads ask at once.
TypeEventId NouvelEventId() { return ++dernierEventId; }

bool ContientEventId(const TypeListeEventId& liste, TypeEventId id) {
  return std::find(liste.Ids.begin(), liste.Ids.end(), id) != liste.Ids.end();
}

bool ListesEventIdEgales(const TypeListeEventId& a, const TypeListeEventId& b) {
  // Order does not count: {1,2} equals {2,1}. Testing one direction is enough as long as the lists
  // hold no duplicates.
  if (a.Ids.size() != b.Ids.size()) return false;
  return std::all_of(a.Ids.begin(), a.Ids.end(), [&](TypeEventId id) { return ContientEventId(b, id); });
}

TypeListeEventId UnionListesEventId(const TypeListeEventId& a, const TypeListeEventId& b) {
  TypeListeEventId r = a;
  for (TypeEventId id : b.Ids)
    if (!ContientEventId(r, id)) r.Ids.push_back(id);
  return r;
}

void TObjetAbonnant::Abonner(TObject* abonne, std::span<const TypeEventId> evenements) {
  TypeListeEventId nouvelle{{evenements.begin(), evenements.end()}};
  if (!abonnements_) abonnements_.reset(Nouveau<TAssociationObjetTypeListeEventId>());
  TypeListeEventId courante = Abonnements(abonne);
  // Holding {1,2} and adding {2,3} stores {1,2,3}; holding {-1} and adding {2} stores {2}.
  if (!ListesEventIdEgales(courante, ListeTousLesEvenements)) nouvelle = UnionListesEventId(courante, nouvelle);
  if (!ListesEventIdEgales(nouvelle, courante)) abonnements_->Definir(abonne, nouvelle);
}

void TObjetAbonnant::Desabonner(TObject* abonne) {
  if (abonnements_) abonnements_->Definir(abonne, ListeVideEventId);
}

TypeListeEventId TObjetAbonnant::Abonnements(TObject* abonne) const {
  if (!abonnements_) return ListeVideEventId;
  return abonnements_->Valeur(abonne);
}

void TObjetAbonnant::Notifier(TypeEventId evenement, TObject* parametre) {
  if (!abonnements_) return;
  // Chosen first: a subscriber that changes the subscriptions while it is
  // called does not change who is called for this event.
  std::vector<TObject*> interesses;
  // The pair walk in key (address) order; ExisteCouple visits the same order
  // without holding the association's cursor, which a subscriber called later
  // may use.
  abonnements_->ExisteCouple([&](TObject* abonne, const TypeListeEventId& liste) {
    if (ContientEventId(liste, evenement) || ListesEventIdEgales(liste, ListeTousLesEvenements))
      interesses.push_back(abonne);
    // Answering false keeps the walk going, so every pair is examined.
    return false;
  });
  for (TObject* abonne : interesses) {
    auto* recepteur = dynamic_cast<IAbonne*>(abonne);
    // A subscriber that does not implement IAbonne is passed over and does not stop the others.
    if (recepteur && !recepteur->Recevoir(this, evenement, parametre)) break;
  }
}

template class _TEMPLATE_ASSOC<TObject*, TypeListeEventId>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<TObject*, TypeListeEventId>)

VT_INTERFACES_DEFINIES(TObjetAbonnant, IAbonnant)
VT_INTERFACES_DEFINIES(TObjetAbonne, IAbonne)
VT_INTERFACES_DEFINIES(TObjetEvent, IAbonne)

VT_CLASSE_INSTANCIEE(TObjetAbonnant)
VT_CLASSE_INSTANCIEE(TObjetAbonne)
VT_CLASSE_INSTANCIEE(TObjetEvent)
}  // namespace vt
