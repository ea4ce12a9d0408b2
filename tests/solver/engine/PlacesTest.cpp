#include <gtest/gtest.h>

#include <set>

#include "solver/engine/Allocateurs.h"
#include "solver/engine/ParPlace.h"
#include "solver/engine/Places.h"

namespace vt {
namespace {

TEST(Places, WalkOfAFullGridGoesRowByRow) {
  TypeParcoursZone p;
  DebuterParcours(p, ZoneGrillePleine(6, 20));
  std::vector<TypePointPlace> vus;
  while (PointSuivant(p)) vus.push_back(p.point);
  ASSERT_EQ(vus.size(), 120u);
  EXPECT_EQ(vus.front(), Point(0, 0));
  EXPECT_EQ(vus[19], Point(0, 19));
  EXPECT_EQ(vus[20], Point(1, 0));
  EXPECT_EQ(vus.back(), Point(5, 19));
  EXPECT_FALSE(PointSuivant(p));
}

TEST(Places, ZonesSpansAndOutsideAccessInOneTable) {
  // Walks of partial and empty zones.
  struct Marche {
    TypeZonePlaces zone;
    int attendus;
  } marches[] = {{ZoneVide(), 0}, {ZoneCoins(Point(2, 3), Point(3, 5)), 6}, {ZoneCoins(Point(1, 1), Point(1, 1)), 1}};
  for (const auto& m : marches) {
    TypeParcoursZone p;
    DebuterParcours(p, m.zone);
    int n = 0;
    while (PointSuivant(p)) {
      EXPECT_TRUE(ZoneContientPoint(m.zone, p.point));
      ++n;
    }
    EXPECT_EQ(n, m.attendus);
  }
  // Storage entries: none outside, none at all for the empty zone.
  const TypeZonePlaces z = ZoneCoins(Point(1, 2), Point(2, 4));
  struct Acces {
    TypePointPlace point;
    int32_t indice;
  } acces[] = {{Point(1, 2), 0}, {Point(2, 4), 5}, {Point(1, 1), -1}, {Point(0, 2), -1},
               {Point(3, 2), -1}, {Point(1, 5), -1}, {PointHorsGrille(), -1}};
  for (const auto& a : acces) EXPECT_EQ(IndiceStockage(z, a.point), a.indice);
  EXPECT_EQ(IndiceStockage(ZoneVide(), Point(0, 0)), -1);
  EXPECT_EQ(NombreEntreesZone(ZoneVide()), 0);
  // Common places of two spans.
  struct Portees {
    TypePointPlace p1, d1, p2, d2;
    int32_t communes;
  } portees[] = {
      {Point(0, 2), Point(0, 5), Point(0, 4), Point(0, 9), 2},
      {Point(0, 2), Point(0, 5), Point(1, 2), Point(1, 5), 0},
      {Point(0, 0), Point(0, 3), Point(0, 4), Point(0, 6), 0},
      {Point(2, 1), Point(2, 8), Point(2, 3), Point(2, 4), 2},
  };
  for (const auto& c : portees) EXPECT_EQ(NombrePlacesCommunes(c.p1, c.d1, c.p2, c.d2), c.communes);
  // Starting places of a course of duration 3 meeting a span of 2 at slot 5.
  const TypeZonePlaces debuts = ZoneDebutsRencontrant(ZoneGrillePleine(6, 12), Point(2, 5), 2, 3);
  EXPECT_EQ(debuts.premierJour, 2);
  EXPECT_EQ(debuts.premierePlace, 3);
  EXPECT_EQ(debuts.dernierePlace, 6);
  EXPECT_TRUE(EstZoneVide(ZoneDebutsRencontrant(ZoneGrillePleine(6, 12), Point(7, 5), 2, 3)));
  EXPECT_TRUE(EstZoneVide(ZoneDebutsRencontrant(ZoneCoins(Point(0, 8), Point(5, 11)), Point(2, 2), 2, 3)));
}

TEST(Allocateurs, BlocksGrowByHalfPlusOneAndFreeAllBringsBackTheFirstSize) {
  TAllocateurParBloc a(24, 10);
  std::set<void*> distincts;
  for (int i = 0; i < 89; ++i) distincts.insert(a.Allouer());
  EXPECT_EQ(distincts.size(), 89u);      // 10 + 16 + 25 + 38
  EXPECT_EQ(a.NombreBlocs(), 4u);
  EXPECT_EQ(a.TailleBlocSuivant(), 58u);
  void* x = *distincts.begin();
  a.Liberer(x);
  EXPECT_EQ(a.Allouer(), x);  // last in, first out
  EXPECT_EQ(a.NombreBlocs(), 4u);
  a.LibererTout();
  EXPECT_EQ(a.NombreBlocs(), 0u);
  EXPECT_EQ(a.TailleBlocSuivant(), 10u);
  for (int i = 0; i < 10; ++i) a.Allouer();
  EXPECT_EQ(a.NombreBlocs(), 1u);
  a.Allouer();
  EXPECT_EQ(a.NombreBlocs(), 2u);
}

TEST(Allocateurs, RawObjectsAreValueInitialisedEvenOnReusedMemory) {
  struct Article {
    uint64_t a;
    int32_t b;
  };
  TAllocateurRawObjects<Article> r(2);
  Article* x = r.Allouer();
  x->a = 7;
  x->b = 9;
  r.Liberer(x);
  Article* y = r.Allouer();
  EXPECT_EQ(y, x);
  EXPECT_EQ(y->a, 0u);
  EXPECT_EQ(y->b, 0);
}

struct Compteur {
  int valeur = 0;
};
class TCompteursParPlace : public TObjetParPlace {
 public:
  static constexpr std::string_view Nom = "TCompteursParPlace";
  using TObjetParPlace::TObjetParPlace;
  ~TCompteursParPlace() override { DetruireObjets(); }
  std::string_view NomClasse() const noexcept override { return Nom; }
  static inline int vivants = 0;

 protected:
  void* CreerObjet() override {
    ++vivants;
    return new Compteur;
  }
  void ViderObjet(void* o) override { static_cast<Compteur*>(o)->valeur = 0; }
  void DetruireObjet(void* o) noexcept override {
    --vivants;
    delete static_cast<Compteur*>(o);
  }
};

TEST(ParPlace, ThePoolHandsBackTheSameResetTableForTheSameClassAndSizes) {
  TObjetParPlace* premier;
  // Other tests of the program may have left tables of their own classes.
  const std::size_t avant = TPoolParPlace::NombreEnReserve();
  {
    auto t = TPoolParPlace::Obtenir<TCompteursParPlace>(ZoneGrillePleine(6, 12));
    premier = t.get();
    static_cast<Compteur*>(t->Objet(Point(2, 3), true))->valeur = 5;
    EXPECT_EQ(t->Objet(Point(6, 0), true), nullptr);
    EXPECT_EQ(t->Objet(Point(2, 4), false), nullptr);
  }
  EXPECT_EQ(TPoolParPlace::NombreEnReserve(), avant + 1);
  {
    // Same sizes, other corners: the same table, reset, with the new zone.
    auto t = TPoolParPlace::Obtenir<TCompteursParPlace>(ZoneCoins(Point(1, 0), Point(6, 11)));
    EXPECT_EQ(t.get(), premier);
    EXPECT_EQ(t->Zone().premierJour, 1);
    auto* c = static_cast<Compteur*>(t->Objet(Point(3, 3), false));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->valeur, 0);
    // Other sizes: another table.
    auto autre = TPoolParPlace::Obtenir<TCompteursParPlace>(ZoneGrillePleine(5, 12));
    EXPECT_NE(autre.get(), premier);
  }
  EXPECT_EQ(TPoolParPlace::NombreEnReserve(), avant + 2);
  TPoolParPlace::Finaliser();
  EXPECT_EQ(TPoolParPlace::NombreEnReserve(), 0u);
  EXPECT_EQ(TCompteursParPlace::vivants, 0);
  // After finalisation tables are destroyed normally.
  { auto t = TPoolParPlace::Obtenir<TCompteursParPlace>(ZoneGrillePleine(2, 2)); t->Objet(Point(0, 0), true); }
  EXPECT_EQ(TCompteursParPlace::vivants, 0);
}

TEST(ParPlace, ContainersAnswerNothingOutsideTheirZone) {
  const TypeZonePlaces z = ZoneCoins(Point(1, 1), Point(2, 3));
  const auto s35 = TypeDomaineHebdomadaire().Inclure(3).Inclure(5);
  TIntegerParSemaineParPlace e(z);
  e.Ajouter(Point(1, 2), s35, 4);
  e.Ajouter(Point(0, 0), s35, 4);
  TIntegerParSemaineParPlace::TypeSemaines v;
  e.Lire(Point(1, 2), v);
  EXPECT_EQ(v[2], 4);
  EXPECT_EQ(v[4], 4);
  EXPECT_EQ(v[3], 0);
  v.fill(7);
  e.Lire(Point(0, 0), v);
  EXPECT_EQ(v[2], 0);

  TypeDomaineParPlace d;
  d.Initialiser(z);
  d.Ecrire(Point(2, 3), s35);
  d.Ecrire(Point(3, 3), s35);
  EXPECT_EQ(d.Lire(Point(2, 3)), s35);
  EXPECT_TRUE(d.Lire(Point(3, 3)).EstVide());

  TInfosParPlace infos(z);
  infos.Ajouter(Point(1, 1), 4, s35);
  infos.Ajouter(Point(1, 1), 2, s35);
  infos.Ajouter(Point(9, 9), 2, s35);
  ASSERT_NE(infos.Premier(Point(1, 1)), nullptr);
  EXPECT_EQ(infos.Premier(Point(1, 1))->ident, 2u);  // pushed at the head
  EXPECT_EQ(infos.Nombre(Point(1, 1)), 2);
  EXPECT_EQ(infos.Premier(Point(9, 9)), nullptr);
}

// The constraints' tables outlive them: one handed back is taken again by
// the next constraint of the same sizes, and must read as new at that one's
// zone, whose corners may differ.
TEST(ParPlace, AKeptTableIsTakenAgainEmptyAtItsNewZone) {
  const auto coins = [](const TypeZonePlaces& z) {
    return std::vector<int32_t>{z.premierJour, z.premierePlace, z.dernierJour, z.dernierePlace};
  };
  const auto s1 = TypeDomaineHebdomadaire().Inclure(1);
  const TypeZonePlaces avant = ZoneCoins(Point(1, 1), Point(2, 3)), apres = ZoneCoins(Point(3, 0), Point(4, 2));
  PtrInfosParPlace a;
  RenouvelerInfosParPlace(a, avant);
  a->Ajouter(Point(1, 1), 4, s1);
  a->Ajouter(Point(2, 3), 5, s1);
  const TInfosParPlace* gardee = a.get();
  a.reset();
  PtrInfosParPlace b;
  RenouvelerInfosParPlace(b, apres);
  ASSERT_EQ(b.get(), gardee);
  EXPECT_EQ(coins(b->Zone()), coins(apres));
  TypeParcoursZone parcours;
  DebuterParcours(parcours, apres);
  while (PointSuivant(parcours)) {
    EXPECT_EQ(b->Premier(parcours.point), nullptr);
    EXPECT_EQ(b->Nombre(parcours.point), 0);
  }
  b->Ajouter(Point(4, 2), 7, s1);
  ASSERT_NE(b->Premier(Point(4, 2)), nullptr);
  EXPECT_EQ(b->Premier(Point(4, 2))->ident, 7u);
  EXPECT_EQ(b->Premier(Point(1, 1)), nullptr);
  // Renewed in place for another zone of its sizes, and made anew for others.
  RenouvelerInfosParPlace(b, avant);
  EXPECT_EQ(b.get(), gardee);
  EXPECT_EQ(coins(b->Zone()), coins(avant));
  EXPECT_EQ(b->Nombre(Point(2, 3)), 0);
  RenouvelerInfosParPlace(b, ZoneGrillePleine(5, 8));
  EXPECT_EQ(coins(b->Zone()), coins(ZoneGrillePleine(5, 8)));
  EXPECT_EQ(b->Premier(Point(4, 7)), nullptr);
}

TEST(ParPlace, IdentifierListsStaySortedWithOneNodePerIdentifier) {
  TDomaineParIdParPlace d(ZoneGrillePleine(2, 2));
  const auto s1 = TypeDomaineHebdomadaire().Inclure(1), s2 = TypeDomaineHebdomadaire().Inclure(2);
  d.AjouterOuUnir(Point(0, 1), 7, s1);
  d.AjouterOuUnir(Point(0, 1), 3, s2);
  d.AjouterOuUnir(Point(0, 1), 7, s2);
  d.AjouterOuUnir(Point(0, 1), 9, s1);
  d.AjouterOuUnir(Point(0, 1), 5, s1);
  TypeNumerosEtDomaines l;
  d.Liste(Point(0, 1), l);
  ASSERT_EQ(l.nombre, 4);
  EXPECT_EQ(l.elements[0].numero, 3u);
  EXPECT_EQ(l.elements[1].numero, 5u);
  EXPECT_EQ(l.elements[2].numero, 7u);
  EXPECT_EQ(l.elements[3].numero, 9u);
  EXPECT_EQ(l.elements[2].domaine, TypeDomaineHebdomadaire().Inclure(1).Inclure(2));
  EXPECT_EQ(d.Semaines(Point(0, 1), 7), TypeDomaineHebdomadaire().Inclure(1).Inclure(2));
  EXPECT_TRUE(d.Semaines(Point(0, 1), 4).EstVide());
  std::vector<uint32_t> ids;
  d.Identifiants(Point(0, 1), s2, ids);
  EXPECT_EQ(ids, (std::vector<uint32_t>{3, 7}));
}

// A span given at once writes what the same places given one by one write,
// and nothing beyond the table's zone on either side: in the weeks asked of
// an identifier at a place, and in the lists read whole afterwards (the same
// span again, and another span of the same identifier, included).
TEST(ParPlace, ASpanWritesWhatItsPlacesOneByOneWrite) {
  const TypeZonePlaces table = ZoneCoins(Point(1, 2), Point(3, 5));
  const auto s1 = TypeDomaineHebdomadaire().Inclure(1), s4 = TypeDomaineHebdomadaire().Inclure(4);
  const TypeZonePlaces spans[] = {
      ZoneCoins(Point(2, 0), Point(2, 7)),  // wider than the table on both ends
      ZoneCoins(Point(0, 3), Point(4, 3)),  // days before and after the table
      ZoneCoins(Point(3, 5), Point(3, 6)),  // last corner, one place beyond
      ZoneCoins(Point(2, 6), Point(2, 9)),  // wholly outside
      ZoneVide(),
  };
  for (const TypeZonePlaces& z : spans) {
    TInfosParPlace parSpan(table), parPlace(table);
    TDomaineParIdParPlace unionSpan(table), unionPlace(table);
    unionSpan.AjouterOuUnir(Point(2, 3), 6, s4);
    unionPlace.AjouterOuUnir(Point(2, 3), 6, s4);
    int32_t attendus = 0;
    TypeParcoursZone parcours;
    DebuterParcours(parcours, z);
    while (PointSuivant(parcours)) {
      parPlace.Ajouter(parcours.point, 3, s1);
      unionPlace.AjouterOuUnir(parcours.point, 6, s1);
      unionPlace.AjouterOuUnir(parcours.point, 2, s1);
      attendus += ZoneContientPoint(table, parcours.point) ? 1 : 0;
    }
    EXPECT_EQ(parSpan.AjouterSurZone(z, 3, s1), attendus);
    unionSpan.AjouterOuUnirSurZone(z, 6, s1);
    // Asked before its spans come: what was found then is not kept.
    EXPECT_TRUE(unionSpan.Semaines(Point(2, 3), 2).EstVide());
    unionSpan.AjouterOuUnirSurZone(z, 2, s1);
    const TypeZonePlaces autre = ZoneCoins(Point(1, 2), Point(3, 3));
    unionSpan.AjouterOuUnirSurZone(autre, 2, s4);
    unionSpan.AjouterOuUnirSurZone(z, 2, s4);
    DebuterParcours(parcours, autre);
    while (PointSuivant(parcours)) unionPlace.AjouterOuUnir(parcours.point, 2, s4);
    DebuterParcours(parcours, z);
    while (PointSuivant(parcours)) unionPlace.AjouterOuUnir(parcours.point, 2, s4);
    for (int32_t j = 0; j <= 5; ++j)
      for (int32_t p = 0; p <= 9; ++p)
        for (const uint32_t ident : {2u, 3u, 6u})
          EXPECT_EQ(unionSpan.Semaines(Point(j, p), ident), unionPlace.Semaines(Point(j, p), ident))
              << j << "," << p << " #" << ident;
    // A day read at once gives each place's weeks, spans kept apart or
    // written into the lists (the first Liste below writes them).
    const auto jourEgalAuxPlaces = [&](const char* quand) {
      for (int32_t j = 0; j <= 5; ++j)
        for (const uint32_t ident : {2u, 3u, 6u, 7u}) {
          uint64_t jour[8];
          unionSpan.SemainesDuJour(j, 1, 8, ident, jour);
          for (int32_t p = 1; p <= 8; ++p)
            EXPECT_EQ(jour[p - 1], unionSpan.Semaines(Point(j, p), ident).Semaines())
                << quand << " " << j << "," << p << " #" << ident;
        }
    };
    jourEgalAuxPlaces("spans apart");
    for (int32_t j = 0; j <= 5; ++j)
      for (int32_t p = 0; p <= 9; ++p) {
        const TypePointPlace pt = Point(j, p);
        EXPECT_EQ(parSpan.Nombre(pt), parPlace.Nombre(pt)) << j << "," << p;
        TypeNumerosEtDomaines a, b;
        unionSpan.Liste(pt, a);
        unionPlace.Liste(pt, b);
        ASSERT_EQ(a.nombre, b.nombre) << j << "," << p;
        for (int32_t k = 0; k < a.nombre; ++k) {
          EXPECT_EQ(a.elements[k].numero, b.elements[k].numero);
          EXPECT_EQ(a.elements[k].domaine, b.elements[k].domaine);
        }
      }
    jourEgalAuxPlaces("spans in the lists");
  }
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {
TEST(Allocateurs, RecyclingKeepsTheBlocksForTheNextRound) {
  TAllocateurParBloc a(16, 10);
  for (int i = 0; i < 30; ++i) a.Allouer();  // 10 + 16 + 25
  EXPECT_EQ(a.NombreBlocs(), 3u);
  a.Recycler();
  EXPECT_EQ(a.NombreAlloues(), 0u);
  for (int i = 0; i < 51; ++i) a.Allouer();
  EXPECT_EQ(a.NombreBlocs(), 3u);  // 51 items fit in the blocks kept
  a.Allouer();
  EXPECT_EQ(a.NombreBlocs(), 4u);
  a.LibererTout();
  EXPECT_EQ(a.TailleBlocSuivant(), 10u);
}
}  // namespace
}  // namespace vt
