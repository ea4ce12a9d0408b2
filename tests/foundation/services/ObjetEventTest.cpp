/*
 * Exercises both sides of the event service: a publisher keeps a list of event identifiers per
 * subscriber, and Notifier calls Recevoir on the subscribers whose list matches. A recording
 * subscriber writes "name:event" into a journal owned by the test, so one vector shows who was
 * called, with what and in which order. The journal is cleared between notifications, since older
 * entries would spoil the next comparison. The last test turns to the list helpers and to an
 * object that subscribes itself.
 */
#include "foundation/services/ObjetEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {
namespace {

// Records what it receives; answers what it is told to.
class TAbonneEssai : public TObjetAbonne {
  VT_CLASSE(TAbonneEssai, TObjetAbonne)
 public:
  // The journal is borrowed and must outlive the subscriber. Sharing one between several
  // subscribers is what makes their relative order visible.
  TAbonneEssai(std::string nom, std::vector<std::string>* journal) : nom_(std::move(nom)), journal_(journal) {}
  bool Recevoir(TObject*, TypeEventId evenement, TObject*) override {
    journal_->push_back(nom_ + ":" + std::to_string(evenement));
    // Runs after the entry is written, so a callback that throws or unsubscribes someone still
    // leaves its trace.
    if (PendantReception) PendantReception();
    // True lets the notification go on to the next subscriber, false ends it there.
    return Reponse;
  }
  bool Reponse = true;
  std::function<void()> PendantReception;

 private:
  std::string nom_;
  std::vector<std::string>* journal_;
};

TEST(ObjetEvent, IdentifiersFollowEachOther) {
  TypeEventId a = NouvelEventId();
  EXPECT_GT(a, 0);
  // Holds only if nothing else asks for an identifier between the two calls.
  EXPECT_EQ(NouvelEventId(), a + 1);
}

TEST(ObjetEvent, SubscriptionsAddUpAndEveryEventIsReplaced) {
  TObjetAbonnant emetteur;
  std::vector<std::string> journal;
  TAbonneEssai a("a", &journal), b("b", &journal), c("c", &journal);
  using L = std::vector<TypeEventId>;

  emetteur.Abonner(&a, {3, 5});
  emetteur.Abonner(&a, {5, 7});
  // 5 was given twice but is kept once, and the order of first arrival stays.
  EXPECT_EQ(emetteur.Abonnements(&a).Ids, (L{3, 5, 7}));

  emetteur.Abonner(&b, {-1});
  // A list that is just -1 is replaced by what comes next: {-1} then {4} gives {4}, not {-1, 4}.
  emetteur.Abonner(&b, {4});
  EXPECT_EQ(emetteur.Abonnements(&b).Ids, (L{4}));

  emetteur.Abonner(&c, {4});
  // The opposite order does not widen the subscription: -1 is appended to {4}.
  emetteur.Abonner(&c, {-1});
  EXPECT_EQ(emetteur.Abonnements(&c).Ids, (L{4, -1}));

  emetteur.Abonner(&a, {});  // nothing added: the list stays
  EXPECT_EQ(emetteur.Abonnements(&a).Ids, (L{3, 5, 7}));

  // c holds [4, -1]: -1 there is one more identifier, not every event.
  emetteur.Notifier(5, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:5"}));
  journal.clear();
  emetteur.Notifier(-1, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:-1"}));

  // A subscriber to every event receives them all.
  TAbonneEssai tout("tout", &journal);
  emetteur.Abonner(&tout, {-1});
  journal.clear();
  emetteur.Notifier(42, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"tout:42"}));

  emetteur.Desabonner(&a);
  emetteur.Desabonner(&a);  // not subscribed any more: ignored
  journal.clear();
  emetteur.Notifier(3, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"tout:3"}));
}

TEST(ObjetEvent, SubscribersAreCalledByAddressUntilOneSaysStop) {
  TObjetAbonnant emetteur;
  emetteur.Notifier(1, nullptr);  // nobody subscribed: nothing happens

  std::vector<std::string> journal;
  TAbonneEssai x("x", &journal), y("y", &journal);
  // The language does not fix the order of two locals in memory, so the expected names are worked
  // out at run time. Subscribing second before premier then shows that subscription order plays no
  // part.
  TAbonneEssai& premier = &x < &y ? x : y;
  TAbonneEssai& second = &x < &y ? y : x;
  std::string nomPremier = &x < &y ? "x" : "y", nomSecond = &x < &y ? "y" : "x";
  emetteur.Abonner(&second, {9});
  emetteur.Abonner(&premier, {9});

  emetteur.Notifier(9, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{nomPremier + ":9", nomSecond + ":9"}));

  journal.clear();
  premier.Reponse = false;
  emetteur.Notifier(9, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{nomPremier + ":9"}));

  // Unsubscribing the other while being called does not change this event's calls.
  premier.Reponse = true;
  // The notification under way still reaches second, and the removal shows in the following one.
  // In that later call the lambda unsubscribes second again, which is ignored.
  premier.PendantReception = [&] { emetteur.Desabonner(&second); };
  journal.clear();
  emetteur.Notifier(9, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{nomPremier + ":9", nomSecond + ":9"}));
  journal.clear();
  emetteur.Notifier(9, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{nomPremier + ":9"}));

  // An exception of a subscriber reaches the caller.
  premier.PendantReception = [] { throw std::runtime_error("refus"); };
  EXPECT_THROW(emetteur.Notifier(9, nullptr), std::runtime_error);
}

TEST(ObjetEvent, ListOperations) {
  TypeListeEventId a{{1, 2}}, b{{2, 3}};
  EXPECT_EQ(UnionListesEventId(a, b).Ids, (std::vector<TypeEventId>{1, 2, 3}));
  // Order does not count in the comparison, so {2, 1} equals {1, 2}, but a missing identifier
  // does.
  EXPECT_TRUE(ListesEventIdEgales(TypeListeEventId{{2, 1}}, a));
  EXPECT_FALSE(ListesEventIdEgales(TypeListeEventId{{1}}, a));
  EXPECT_TRUE(ContientEventId(ListeTousLesEvenements, -1));
  EXPECT_FALSE(ContientEventId(ListeVideEventId, -1));

  // The relay is both sides: it subscribes itself to another publisher.
  std::vector<std::string> journal;
  TObjetEvent relais;
  TObjetAbonnant source;
  // The call is made from the subscriber's side but the list is kept by the source, so the checks
  // question the source.
  static_cast<IAbonne&>(relais).AbonnerA(&source, std::vector<TypeEventId>{6});
  EXPECT_EQ(source.Abonnements(&relais).Ids, (std::vector<TypeEventId>{6}));
  static_cast<IAbonne&>(relais).DesabonnerDe(&source);
  EXPECT_TRUE(source.Abonnements(&relais).Ids.empty());
}

}  // namespace
}  // namespace vt
