// Times the course service through its contract against the same record
// operations made straight on the record store, each in one transaction:
// N courses of three resources created, split on half their weeks,
// compacted back and deleted, for N = 2,500, 5,000 and 10,000. Prints
// microseconds per course and the ratio to the store. Built with
// VT_BENCHMARKS; not run by CTest.

#include <chrono>
#include <cstdio>

#include "services/impl/ServiceCours.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt {
namespace {

using essai::Dom;
using essai::Sem;
using G = TypeGenreRessource;
using Horloge = std::chrono::steady_clock;

// The division is done in floating point, so fractions of a microsecond survive: 2,500 courses in
// 0.5 s give 200.0 each.
double Microsecondes(Horloge::duration d, size_t n) {
  return std::chrono::duration<double, std::micro>(d).count() / double(n);
}

class BancServiceCours : public essai::ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    brut = Nouveau<TServiceDonnee>(base_->ListeProxiesServices(), base_.get());
    garde = IPtr<IInterface>(static_cast<IInterface*>(brut));
    // Three hundred of each kind, so that courses spread over many resources instead of piling up
    // on a few.
    for (int i = 0; i < 300; ++i) {
      profs.push_back(Creer(G::Professeur, "P" + std::to_string(i)));
      classes.push_back(Creer(G::Classe, "C" + std::to_string(i)));
      salles.push_back(Salle("S" + std::to_string(i)));
    }
  }
  void TearDown() override {
    // brut was built on base_ and its list of proxies, so the reference to it is dropped before
    // the parent fixture is torn down.
    garde = nullptr;
    ServiceCours::TearDown();
  }
  TCardinalDynArray Ressources(size_t i) {
    // The three indices advance at different speeds, so neighbouring courses share a class or a
    // room but not a teacher. Course 22 takes teacher 22, class 7 and room 3; course 2,500 wraps
    // round to teacher 100, class 233 and room 57.
    return {profs[i % profs.size()], classes[(i / 3) % classes.size()], salles[(i / 7) % salles.size()]};
  }

  // The store alone: one transaction per course, its article and its three relations.
  double CreerSurLeMagasin(size_t n, TCardinalDynArray& cours) {
    TypeCoursXi modele;
    InitialiserCours(*Cours(), modele);
    modele.domaineCours.semaines = Dom(1, 30);
    modele.domainePotentiel.semaines = Dom(1, 30);
    modele.nombreSemaines = 30;
    // The model article is filled before the clock starts; choosing the resources stays inside the
    // timing, as it does in the service's loop.
    const auto t0 = Horloge::now();
    for (size_t i = 0; i < n; ++i) {
      // Declared inside the loop, so that opening and closing a transaction is part of the cost of
      // each course.
      TTransactionService transaction(brut);
      uint32_t c = 0;
      TServicesBaseTransactionnel::CreerArticle(Cours(), &modele, c);
      for (uint32_t r : Ressources(i)) {
        TypeRelationCoursXi x{};
        x.cours = c;
        x.ressource = r;
        x.genre = TRessource::Genre(r);
        x.semaines = Sem(1, 30);
        uint32_t rel = 0;
        TServicesBaseTransactionnel::CreerArticle(Relations(), &x, rel);
      }
      cours.push_back(c);
    }
    return Microsecondes(Horloge::now() - t0, n);
  }
  double SupprimerSurLeMagasin(const TCardinalDynArray& cours) {
    const auto t0 = Horloge::now();
    for (uint32_t c : cours) {
      TTransactionService transaction(brut);
      TCardinalDynArray relations;
      // The relations are gathered in a list before the first one is deleted, so nothing is
      // removed while they are being looked up, and the course goes last.
      TRelationCours::RelationsDuCours(c, relations);
      for (uint32_t r : relations) TServicesBaseTransactionnel::SupprimerArticle(Relations(), r);
      TServicesBaseTransactionnel::SupprimerArticle(Cours(), c);
    }
    return Microsecondes(Horloge::now() - t0, cours.size());
  }

  TServiceDonnee* brut = nullptr;
  IPtr<IInterface> garde;
  TCardinalDynArray profs, classes, salles;
};

TEST_F(BancServiceCours, CreerFractionnerCompacterSupprimer) {
  std::printf("%8s %10s %10s %10s %10s | %10s %10s | %8s %8s\n", "courses", "create", "split", "compact", "delete",
              "store+", "store-", "create/", "delete/");
  for (size_t n : {size_t(2500), size_t(5000), size_t(10000)}) {
    TCardinalDynArray brutes;
    const double magasinCreation = CreerSurLeMagasin(n, brutes);
    // The store's courses are deleted before the service starts, otherwise the counts checked
    // further down would include them.
    const double magasinSuppression = SupprimerSurLeMagasin(brutes);

    TCardinalDynArray cours;
    cours.reserve(n);
    auto t0 = Horloge::now();
    for (size_t i = 0; i < n; ++i) {
      uint32_t c = 0;
      const TCardinalDynArray ressources = Ressources(i);
      // A non-null result is a refusal and ends the test at once, so no time is printed for
      // courses that were not created.
      ASSERT_FALSE(service->Creer(matiere, 2, ressources, {Dom(1, 30), Dom(1, 30), Dom(1, 30)}, true, Dom(1, 30),
                                  Dom(1, 30), 30, false, false, c));
      cours.push_back(c);
    }
    const double creation = Microsecondes(Horloge::now() - t0, n);

    t0 = Horloge::now();
    for (uint32_t c : cours) {
      uint32_t dans = 0, hors = 0;
      // Weeks 1 to 15 are half of the 1 to 30 each course was created with; the rest stays in a
      // second course.
      ASSERT_FALSE(service->Fractionner(c, Dom(1, 15), 0, dans, hors));
    }
    const double fraction = Microsecondes(Horloge::now() - t0, n);

    t0 = Horloge::now();
    TCardinalDynArray reste;
    // One course per call, although the method takes a table, so that the time stays a cost per
    // course.
    for (uint32_t c : cours) ASSERT_FALSE(service->CompacterTableau({c}, reste, OOT_AnnulerSiErreur));
    const double compactage = Microsecondes(Horloge::now() - t0, n);
    // Being back at n courses shows the halves were merged; a compaction that did nothing would
    // otherwise yield a flattering time.
    ASSERT_EQ(NombreCours(), n);

    t0 = Horloge::now();
    // Weeks 1 to 52 cover more than the 30 in use, so the whole course goes with its relations,
    // which the two zero counts confirm.
    for (uint32_t c : cours) ASSERT_FALSE(service->SupprimerTableau({c}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
    const double suppression = Microsecondes(Horloge::now() - t0, n);
    ASSERT_EQ(NombreCours(), 0u);
    ASSERT_EQ(NombreRelations(), 0u);

    // Only creation and deletion have a counterpart on the store, hence two ratios: 120
    // microseconds through the service against 40 on the store prints 3.00.
    std::printf("%8zu %10.1f %10.1f %10.1f %10.1f | %10.1f %10.1f | %8.2f %8.2f\n", n, creation, fraction, compactage,
                suppression, magasinCreation, magasinSuppression, creation / magasinCreation,
                suppression / magasinSuppression);
  }
}

}  // namespace
}  // namespace vt
