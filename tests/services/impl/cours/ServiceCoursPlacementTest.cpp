// The course service: placement through the contract, unplacing, states
// and locks, with a fake place evaluator.

#include "domain/placement/Placement.h"
#include "services/impl/ServiceCours.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

class PlacementCours : public ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    // Place 7: its place values refuse week 3; it is occupied on week 9,
    // and week 10 is a public holiday there.
    TPortsServiceCours ports;
    ports.SemainesPlaceRefusees = [](uint32_t, uint32_t place, bool bleu, bool ferie, TypeEnsembleEtatCours) {
      if (place != 7) return uint64_t(0);
      if (!bleu) return Sem(3, 3);
      return Sem(9, 9) | (ferie ? 0 : Sem(10, 10));
    };
    InstallerPortsServiceCours(ports);
    ModeServicePlacement = false;
  }
  uint32_t Place(uint32_t cours, uint32_t place, E etat = E::Pose, TD semaines = Dom(1, 52),
                 TD traitees = Dom(1, 52)) {
    uint32_t dest = 0;
    EXPECT_FALSE(service->ModifierPlaceSurDomaine(cours, dest, place, etat, semaines, false, false, false, {},
                                                  traitees));
    return dest;
  }
};

TEST_F(PlacementCours, PlaceSurDesSemainesEtForcages) {
  struct Cas {
    const char* pourquoi;
    uint64_t semaines;
    bool bleu, rouge, ferie;
    bool place;
  };
  const Cas cas[] = {
      {"place values refuse week 3", Sem(1, 10), false, false, false, false},
      {"their weeks missed", Sem(4, 8), false, false, false, true},
      {"forced on occupied places: still occupied on week 9", Sem(4, 9), true, false, false, false},
      {"forced on occupied places: week 10 a holiday", Sem(10, 10), true, false, false, false},
      {"forced on occupied places, holidays allowed", Sem(10, 10), true, false, true, true},
      {"forced over everything", Sem(1, 10), false, true, false, true},
  };
  for (const Cas& k : cas) {
    const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
    uint32_t dest = 0;
    auto appel = [&] {
      return service->ModifierPlaceSurDomaine(c, dest, 7, E::Pose, TD::DepuisEntier64(k.semaines), k.bleu, k.rouge,
                                              k.ferie, {}, Dom(1, 52));
    };
    if (!k.place) {
      EXPECT_THROW(appel(), EResultat) << k.pourquoi;
      EXPECT_EQ(Etat(LireCours(c)), E::APoser) << k.pourquoi;
      EXPECT_EQ(dest, c) << k.pourquoi;
    } else {
      EXPECT_FALSE(appel()) << k.pourquoi;
      const TypeCoursXi x = LireCours(dest);
      EXPECT_EQ(Etat(x), E::Pose) << k.pourquoi;
      EXPECT_EQ(Valeur(x.place), 7u) << k.pourquoi;
      EXPECT_EQ(x.domaineCours.semaines.Semaines(), Valeur(k.semaines)) << k.pourquoi;
    }
    // The service's placement mode never outlives the call.
    EXPECT_FALSE(ModeServicePlacement) << k.pourquoi;
    ASSERT_FALSE(service->SupprimerTableau({c}, Dom(1, 52), {}, OOT_AnnulerSiErreur)) << k.pourquoi;
  }
}

TEST_F(PlacementCours, PlaceDUnePartieEtDUnCoursImpose) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  // Some weeks only: the course that carries them is answered.
  const uint32_t dest = Place(c, 4, E::Pose, Dom(1, 4));
  ASSERT_NE(dest, c);
  EXPECT_EQ(Parente(LireCours(c)), P::CoursPere);
  EXPECT_EQ(LireCours(dest).domaineCours.semaines.Semaines(), Sem(1, 4));
  EXPECT_EQ(Etat(LireCours(dest)), E::Pose);
  // A locked course moved as placed stays locked.
  const uint32_t i = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  EXPECT_EQ(Place(i, 2, E::Impose), i);
  EXPECT_EQ(Place(i, 5, E::Pose), i);
  EXPECT_EQ(Etat(LireCours(i)), E::Impose);
  EXPECT_EQ(Valeur(LireCours(i).place), 5u);
  uint32_t d = 0;
  EXPECT_THROW(service->ModifierPlaceSurDomaine(i, d, 9999, E::Pose, Dom(1, 52), false, false, false, {}, Dom(1, 52)),
               EResultat);
}

// A son placed on some weeks, then its father placed on all of them at the
// same place: the family is whole again, one simple course at that place,
// whatever the weeks treated were at each step.
TEST_F(PlacementCours, UnPerePlaceSurToutesSesSemainesRedevientSimple) {
  for (const bool traiteesEgales : {false, true}) {
    const uint32_t c = CoursDe(false, Sem(1, 52), Sem(1, 52), 52);
    const uint32_t fils = Place(c, 12, E::Pose, Dom(1, 12), traiteesEgales ? Dom(1, 12) : Dom(1, 52));
    ASSERT_NE(fils, c);
    ASSERT_EQ(Parente(LireCours(c)), P::CoursPere);
    EXPECT_EQ(Place(c, 12, E::Pose, Dom(1, 52), Dom(1, 52)), c) << traiteesEgales;
    const TypeCoursXi x = LireCours(c);
    EXPECT_EQ(Parente(x), P::CoursSimple) << traiteesEgales;
    EXPECT_EQ(Etat(x), E::Pose) << traiteesEgales;
    EXPECT_EQ(Valeur(x.place), 12u) << traiteesEgales;
    EXPECT_EQ(x.domaineCours.semaines.Semaines(), Sem(1, 52)) << traiteesEgales;
  }
}

TEST_F(PlacementCours, DepositionnementEtatsEtVerrous) {
  const uint32_t a = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  const uint32_t b = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  const uint32_t libre = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  Place(a, 3);
  Place(b, 4);
  // Locking: a course to place fails, the others are locked.
  IPtr<IResultat> r = service->VerrouillerTableau({a, libre, b}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(r.Query<IResultatOperationTableau>()->NombreSucces(), 2);
  EXPECT_EQ(Etat(LireCours(a)), E::Impose);
  EXPECT_EQ(Etat(LireCours(b)), E::Impose);
  // Unplacing a locked course while the lock holds: nothing, no failure.
  TCardinalDynArray dest;
  EXPECT_FALSE(service->DepositionnerTableau({a}, TypeEnsembleEtatCours{E::Impose}, Dom(1, 52), dest,
                                             OOT_AnnulerSiErreur));
  EXPECT_EQ(Etat(LireCours(a)), E::Impose);
  ASSERT_FALSE(service->DeverrouillerTableau({a}, OOT_AnnulerSiErreur));
  EXPECT_EQ(Etat(LireCours(a)), E::Pose);
  // Treated weeks that miss its weeks: answered for that course, unchanged.
  r = service->DepositionnerTableau({a}, {}, Dom(30, 31), dest, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(Etat(LireCours(a)), E::Pose);
  ASSERT_FALSE(service->DepositionnerTableau({a}, {}, Dom(1, 52), dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(Etat(LireCours(a)), E::APoser);
  EXPECT_EQ(Valeur(LireCours(a).place), Cours()->NombrePlaces());
  EXPECT_EQ(dest, TCardinalDynArray{a});

  // Unplaceable and back; a placed son makes its father's element fail whole.
  ASSERT_FALSE(service->RendreNonPlacableTableau({a, libre}, dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(Etat(LireCours(libre)), E::NonPlacable);
  ASSERT_FALSE(service->RendrePlacableTableau({a, libre}, dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(Etat(LireCours(a)), E::APoser);
  const uint32_t pere = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  const uint32_t fils = Place(pere, 6, E::Pose, Dom(1, 4));
  r = service->RendreNonPlacableTableau({pere}, dest, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(dest, TCardinalDynArray{pere});
  for (uint32_t f : Fils(pere)) EXPECT_NE(Etat(LireCours(f)), E::NonPlacable);
  EXPECT_EQ(Etat(LireCours(fils)), E::Pose);
}

// The week-set change of the contract: potential weeks added and removed,
// course weeks added and removed, a new count.
struct Semaines {
  uint64_t dpAjout = 0, dpRetrait = 0, dcAjout = 0, dcRetrait = 0;
  int32_t nombre = 0;
};

class SemainesCours : public PlacementCours {
 protected:
  IPtr<IResultat> Modifier(const TCardinalDynArray& cours, const Semaines& s, TCardinalDynArray& dest,
                           uint32_t placeFutur = 0,
                           TypeOptionOperationTableau option = OOT_AnnulerSiErreur) {
    return service->ModifierDomainesTableau(
        cours, TD::DepuisEntier64(s.dpAjout), TD::DepuisEntier64(s.dpRetrait), TD::DepuisEntier64(s.dcAjout),
        TD::DepuisEntier64(s.dcRetrait), false, s.nombre, false, {}, false,
        placeFutur ? placeFutur : Cours()->NombrePlaces(), false, false, Dom(1, 52), dest, option);
  }
};

TEST_F(SemainesCours, SemainesDeCoursSimples) {
  struct Cas {
    const char* pourquoi;
    bool mobile;
    uint64_t cours, potentiel;
    uint32_t nombre;
    Semaines changement;
    uint64_t coursApres, potentielApres;
    uint32_t nombreApres;
    uint64_t relationApres;
  };
  const Cas cas[] = {
      {"fixed: course weeks added", false, Sem(1, 10), Sem(1, 10), 10, {0, 0, Sem(11, 12), 0, 0}, Sem(1, 12),
       Sem(1, 12), 12, Sem(1, 12)},
      {"fixed: course weeks removed", false, Sem(1, 10), Sem(1, 10), 10, {0, 0, 0, Sem(1, 3), 0}, Sem(4, 10),
       Sem(4, 10), 7, Sem(4, 10)},
      {"mobile: potential weeks added and removed", true, 0, Sem(1, 20), 10, {Sem(21, 22), Sem(1, 2), 0, 0, 0}, 0,
       Sem(3, 22), 10, Sem(3, 22)},
      {"mobile: a new count", true, 0, Sem(1, 20), 10, {0, 0, 0, 0, 4}, 0, Sem(1, 20), 4, Sem(1, 20)},
  };
  for (const Cas& k : cas) {
    const uint32_t c = CoursDe(k.mobile, k.cours, k.potentiel, k.nombre);
    TCardinalDynArray dest;
    ASSERT_FALSE(Modifier({c}, k.changement, dest)) << k.pourquoi;
    EXPECT_EQ(dest, TCardinalDynArray{c}) << k.pourquoi;
    const TypeCoursXi x = LireCours(c);
    EXPECT_EQ(x.domaineCours.semaines.Semaines(), Valeur(k.coursApres)) << k.pourquoi;
    EXPECT_EQ(x.domainePotentiel.semaines.Semaines(), Valeur(k.potentielApres)) << k.pourquoi;
    EXPECT_EQ(Valeur(x.nombreSemaines), Valeur(k.nombreApres)) << k.pourquoi;
    TypeRelationCoursXi r;
    ASSERT_TRUE(TRelationCours::Lire(PremiereRelationRessourceCours(prof, c), r)) << k.pourquoi;
    EXPECT_EQ(Valeur(r.semaines), Valeur(k.relationApres)) << k.pourquoi;
    ASSERT_FALSE(service->SupprimerTableau({c}, Dom(1, 52), {}, OOT_AnnulerSiErreur)) << k.pourquoi;
  }
  // Nothing to change, or a change the week check refuses (course weeks
  // for a mobile course not placed): refused for that course, unchanged.
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  const uint32_t m = CoursDe(true, 0, Sem(1, 20), 10);
  TCardinalDynArray dest;
  IPtr<IResultat> r = Modifier({c}, {}, dest, 0, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(dest, TCardinalDynArray{c});
  r = Modifier({m}, {0, 0, Sem(5, 6), 0, 0}, dest, 0, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(Valeur(LireCours(m).nombreSemaines), 10u);
}

TEST_F(SemainesCours, SemainesDUnPereEtDUnCoursPlace) {
  // On a father: made on its first son, the father recomputed.
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, Dom(1, 4), 0, dans, hors));
  const uint32_t premier = std::min(dans, hors);
  TypeCoursXi x = LireCours(premier);
  x.typologie = 7;  // the sons stay apart
  ASSERT_FALSE(Cours()->ModifierArticle(premier, &x));
  TCardinalDynArray dest;
  ASSERT_EQ(LireCours(premier).domaineCours.semaines.Semaines(), Sem(5, 10));
  ASSERT_FALSE(Modifier({c}, {0, 0, 0, Sem(10, 10), 0}, dest));
  EXPECT_EQ(LireCours(premier).domaineCours.semaines.Semaines(), Sem(5, 9));
  EXPECT_EQ(LireCours(c).domaineCours.semaines.Semaines(), Sem(1, 9));
  EXPECT_EQ(Valeur(LireCours(c).nombreSemaines), 9u);

  // A placed mobile course given more lessons: placed again at its place on
  // its weeks; the course holding the other lessons is answered.
  const uint32_t m = CoursDe(true, 0, Sem(1, 20), 5);
  const uint32_t place = Place(m, 3, E::Pose, Dom(1, 5));
  ASSERT_EQ(place, m);
  ASSERT_EQ(LireCours(m).domaineCours.semaines.Semaines(), Sem(1, 5));
  ASSERT_FALSE(Modifier({m}, {0, 0, 0, 0, 8}, dest));
  ASSERT_EQ(dest.size(), 1u);
  ASSERT_NE(dest[0], m);
  EXPECT_EQ(Parente(LireCours(m)), P::CoursPere);
  EXPECT_EQ(Valeur(LireCours(m).nombreSemaines), 8u);
  EXPECT_EQ(Etat(LireCours(dest[0])), E::APoser);
  EXPECT_EQ(Valeur(LireCours(dest[0]).nombreSemaines), 3u);
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

using M = TypeMobiliteCours;

TEST_F(SemainesCours, ProprietesDePlacement) {
  // A fixed course made mobile loses its course weeks while it is not placed;
  // made fixed again it takes its first weeks.
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 20), 10);
  ASSERT_FALSE(service->ModifierProprietesPlacementTableau({c}, true, M::Mobile, OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(c).coursMobile), 1);
  EXPECT_EQ(LireCours(c).domaineCours.semaines.Semaines(), 0u);
  ASSERT_FALSE(service->ModifierProprietesPlacementTableau({c}, true, M::Cumulable, OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(c).fractionnement), uint8_t(TypeFractionnement::Superposable));
  ASSERT_FALSE(service->ModifierProprietesPlacementTableau({c}, false, M::Determine, OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(c).coursMobile), 0);
  EXPECT_EQ(Valeur(LireCours(c).fractionnement), uint8_t(TypeFractionnement::NonFractionnable));
  EXPECT_EQ(LireCours(c).domaineCours.semaines.Semaines(), Sem(1, 10));
  EXPECT_EQ(LireCours(c).domainePotentiel.semaines.Semaines(), Sem(1, 10));

  // A fixed father made mobile: each son takes part with its brothers' resources.
  const uint32_t pere = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(pere, Dom(1, 4), 0, dans, hors));
  uint32_t rel = 0;
  ASSERT_FALSE(service->CreerRelationCours(dans, salle, Dom(1, 4), false, rel));
  ASSERT_FALSE(service->ModifierProprietesPlacementTableau({pere}, true, M::Mobile, OOT_AnnulerSiErreur));
  EXPECT_NE(PremiereRelationRessourceCours(salle, hors), 0u);
  for (uint32_t f : {pere, dans, hors}) EXPECT_EQ(Valeur(LireCours(f).coursMobile), 1);

  // Refused: a son, nothing to change, what the rules forbid.
  TPortsServiceCours ports;
  ports.MobilitesAutorisees = [](uint32_t) { return uint8_t(1); };  // fixed only
  InstallerPortsServiceCours(ports);
  const uint32_t d = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  struct Cas {
    const char* pourquoi;
    uint32_t cours;
    bool fractionnable;
    M mobilite;
  };
  const Cas cas[] = {
      {"a son", dans, true, M::Determine},
      {"nothing to change", d, true, M::Determine},
      {"a mobility the course may not take", d, true, M::Mobile},
  };
  for (const Cas& k : cas) {
    const TypeCoursXi avant = LireCours(k.cours);
    EXPECT_THROW(service->ModifierProprietesPlacementTableau({k.cours}, k.fractionnable, k.mobilite,
                                                             OOT_AnnulerSiErreur),
                 EResultat)
        << k.pourquoi;
    EXPECT_EQ(Valeur(LireCours(k.cours).coursMobile), Valeur(avant.coursMobile)) << k.pourquoi;
  }
}

}  // namespace
}  // namespace vt::essai
