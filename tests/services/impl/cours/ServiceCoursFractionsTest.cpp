// The course service through its contract: splitting courses into sons and
// folding them back, and the refusals on the way.

#include "tests/services/impl/cours/BaseServiceCours.h"

#include "data/civilites/SupPonderation.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/placement/Placement.h"
#include "domain/services/TraitementsCours.h"

#include <algorithm>
#include <optional>

namespace vt::essai {
namespace {


using FractionsCours = ServiceCours;

TEST_F(FractionsCours, FractionnementEtCompactageAllerRetour) {
  struct Cas {
    const char* pourquoi;
    bool mobile;
    uint64_t cours, potentiel;
    uint32_t nombre;
    uint64_t scission;
    uint32_t nombreScission;
    uint32_t nombreDans, nombreHors;
    uint64_t coursDans, coursHors;
  };
  const Cas cas[] = {
      {"fixed, middle weeks", false, Sem(1, 10), Sem(1, 10), 10, Sem(3, 4), 0, 2, 8, Sem(3, 4),
       Sem(1, 2) | Sem(5, 10)},
      {"fixed, split weeks beyond the course", false, Sem(1, 10), Sem(1, 10), 10, Sem(8, 20), 0, 3, 7, Sem(8, 10),
       Sem(1, 7)},
      {"mobile not placed: the count asked", true, 0, Sem(1, 20), 10, Sem(1, 5), 3, 3, 7, 0, 0},
  };
  for (const Cas& k : cas) {
    const uint32_t c = CoursDe(k.mobile, k.cours, k.potentiel, k.nombre);
    uint32_t dans = 0, hors = 0;
    EXPECT_FALSE(service->Fractionner(c, TD::DepuisEntier64(k.scission), k.nombreScission, dans, hors)) << k.pourquoi;
    EXPECT_EQ(Parente(LireCours(c)), P::CoursPere) << k.pourquoi;
    ASSERT_NE(dans, 0u) << k.pourquoi;
    ASSERT_NE(hors, 0u) << k.pourquoi;
    EXPECT_EQ(Fils(c).size(), 2u) << k.pourquoi;
    const TypeCoursXi d = LireCours(dans), h = LireCours(hors);
    EXPECT_EQ(Parente(d), P::CoursFils) << k.pourquoi;
    EXPECT_EQ(Valeur(d.nombreSemaines), Valeur(k.nombreDans)) << k.pourquoi;
    EXPECT_EQ(Valeur(h.nombreSemaines), Valeur(k.nombreHors)) << k.pourquoi;
    EXPECT_EQ(d.domaineCours.semaines.Semaines(), Valeur(k.coursDans)) << k.pourquoi;
    EXPECT_EQ(h.domaineCours.semaines.Semaines(), Valeur(k.coursHors)) << k.pourquoi;
    EXPECT_EQ(TRelationCours::NombreRelationsDuCours(dans), 1u) << k.pourquoi;

    // Compacting either son folds the family back into the simple course.
    TCardinalDynArray reste;
    EXPECT_FALSE(service->CompacterTableau({dans}, reste, OOT_AnnulerSiErreur)) << k.pourquoi;
    ASSERT_EQ(reste.size(), 1u) << k.pourquoi;
    EXPECT_EQ(reste[0], c) << k.pourquoi;
    const TypeCoursXi s = LireCours(c);
    EXPECT_EQ(Parente(s), P::CoursSimple) << k.pourquoi;
    EXPECT_EQ(Valeur(s.nombreSemaines), Valeur(k.nombre)) << k.pourquoi;
    EXPECT_EQ(s.domaineCours.semaines.Semaines(), Valeur(k.cours)) << k.pourquoi;
    EXPECT_EQ(s.domainePotentiel.semaines.Semaines(), Valeur(k.potentiel)) << k.pourquoi;
    EXPECT_TRUE(Fils(c).empty()) << k.pourquoi;
    EXPECT_EQ(NombreCours(), 1u) << k.pourquoi;
    EXPECT_EQ(TRelationCours::NombreRelationsDuCours(c), 1u) << k.pourquoi;
    ASSERT_FALSE(service->SupprimerTableau({c}, TD::Plage(1, 52), {}, OOT_AnnulerSiErreur)) << k.pourquoi;
  }
}

TEST_F(FractionsCours, FractionnementRefuse) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dans = 9, hors = 9;
  // Every week of the course: nothing left outside; answered, not raised.
  IPtr<IResultat> r = service->Fractionner(c, TD::Plage(1, 12), 0, dans, hors);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->Message(), ResultatBaseVT_RS_FractionnementImpossible.Texte());
  EXPECT_EQ(dans + hors, 0u);
  // No week of the course.
  EXPECT_THROW(service->Fractionner(c, TD::Plage(20, 22), 0, dans, hors), EResultat);
  EXPECT_EQ(NombreCours(), 1u);
  EXPECT_EQ(Parente(LireCours(c)), P::CoursSimple);
  // A father is never split; a son is, and gets a brother.
  ASSERT_FALSE(service->Fractionner(c, TD::Plage(1, 4), 0, dans, hors));
  uint32_t x1 = 0, x2 = 0;
  EXPECT_THROW(service->Fractionner(c, TD::Plage(1, 2), 0, x1, x2), EResultat);
  uint32_t dans2 = 0, hors2 = 0;
  ASSERT_FALSE(service->Fractionner(dans, TD::Plage(1, 2), 0, dans2, hors2));
  EXPECT_EQ(dans2, dans);
  EXPECT_EQ(Fils(c).size(), 3u);
  EXPECT_EQ(LireCours(dans).domaineCours.semaines.Semaines(), Sem(1, 2));
  EXPECT_EQ(LireCours(hors2).domaineCours.semaines.Semaines(), Sem(3, 4));
  // The protection of a father reaches its sons.
  EXPECT_FALSE(service->ModifierProtection(c, TypeProtectionAcces(1), "martin"));
  for (uint32_t n : Fils(c)) {
    EXPECT_EQ(Valeur(LireCours(n).protection), 1);
    EXPECT_EQ(LireCours(n).proprietaire.EnChaine(), "MARTIN");
  }
  EXPECT_FALSE(service->ModifierProtection(c, TypeProtectionAcces::AccesLibre, "SPR"));

  // A son that differs stays apart: the family is kept, marked not compactable.
  TypeCoursXi x = LireCours(hors2);
  x.typologie = 7;
  ASSERT_FALSE(Cours()->ModifierArticle(hors2, &x));
  TCardinalDynArray reste;
  EXPECT_FALSE(service->CompacterTableau({c}, reste, OOT_AnnulerSiErreur));
  EXPECT_EQ(Fils(c).size(), 2u);
  EXPECT_EQ(Valeur(LireCours(c).compactabilite), uint8_t(2));
  EXPECT_EQ(Valeur(LireCours(c).nombreSemaines), 10u);
  EXPECT_EQ(LireCours(c).domaineCours.semaines.Semaines(), Sem(1, 10));
}

// A placed mobile course cut week by week, where the weeks of its placed
// brothers are kept from one cut of a son to the next, ends as the cut that
// lists them at each split: the same sons with the same weeks and
// potentials, also when the cuts of two sons take turns.
TEST_F(FractionsCours, DecoupeParSemaineSansRelireLesFreres) {
  // The son cut (0: the first half, 1: the second) and the weeks it keeps.
  const std::pair<int, TD> coupes[] = {{0, Dom(1, 4)}, {0, Dom(1, 3)}, {0, Dom(1, 2)}, {1, Dom(5, 7)},
                                        {0, Dom(1, 1)}, {1, Dom(5, 6)}, {1, Dom(5, 5)}};
  const auto decouper = [&](bool gardes) {
    const uint32_t c = CoursDe(true, Sem(1, 8), Sem(1, 10), 8);
    uint32_t place = 0;
    EXPECT_FALSE(service->ModifierPlaceSurDomaine(c, place, 3, TypeEtatCours::Pose, Dom(1, 8), false, false, false,
                                                  {}, Dom(1, 10)));
    std::optional<TDecoupeParSemaine> portee;
    if (gardes) portee.emplace();
    uint32_t moities[2] = {place ? place : c, 0};
    for (const auto& [moitie, semaines] : coupes) {
      uint32_t dans = 0, hors = 0;
      EXPECT_FALSE(service->Fractionner(moities[moitie], semaines, 0, dans, hors)) << semaines.Semaines();
      moities[moitie] = dans;
      if (!moities[1]) moities[1] = hors;
    }
    std::vector<std::pair<uint64_t, uint64_t>> fils;
    for (uint32_t f : Fils(c)) {
      const TypeCoursXi x = LireCours(f);
      fils.emplace_back(x.domaineCours.semaines.Semaines(), x.domainePotentiel.semaines.Semaines());
    }
    std::sort(fils.begin(), fils.end());
    EXPECT_FALSE(service->SupprimerTableau({c}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
    return fils;
  };
  const auto listes = decouper(false);
  EXPECT_EQ(listes.size(), 8u);
  EXPECT_EQ(decouper(true), listes);
}

TEST_F(FractionsCours, SuppressionDeFilsEtDePeres) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, TD::Plage(3, 4), 0, dans, hors));
  // The son of weeks 3-4 goes; the one son left folds back into its father.
  EXPECT_FALSE(service->SupprimerTableau({dans}, TD::Plage(3, 4), {}, OOT_AnnulerSiErreur));
  TypeCoursXi s = LireCours(c);
  EXPECT_EQ(Parente(s), P::CoursSimple);
  EXPECT_EQ(s.domaineCours.semaines.Semaines(), Sem(1, 2) | Sem(5, 10));
  EXPECT_EQ(Valeur(s.nombreSemaines), 8u);
  EXPECT_EQ(NombreCours(), 1u);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(c, relations);
  ASSERT_EQ(relations.size(), 1u);
  TypeRelationCoursXi r;
  ASSERT_TRUE(TRelationCours::Lire(relations[0], r));
  EXPECT_EQ(Valeur(r.semaines), Sem(1, 2) | Sem(5, 10));

  // A father goes whole with its sons and everything on them.
  ASSERT_FALSE(service->Fractionner(c, TD::Plage(5, 6), 0, dans, hors));
  EXPECT_FALSE(service->SupprimerTableau({c}, TD::Plage(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreCours(), 0u);
  EXPECT_EQ(NombreRelations(), 0u);
  EXPECT_EQ(Table("RELATIONPARENTECOURS")->NombreArticles(), 0u);

  // An imposed course is kept when the lock states say so, without failure.
  const uint32_t impose = CoursDe(false, Sem(1, 2), Sem(1, 2), 2);
  TypeCoursXi x = LireCours(impose);
  x.etat = uint8_t(TypeEtatCours::Impose);
  x.place = 1;
  ASSERT_FALSE(Cours()->ModifierArticle(impose, &x));
  EXPECT_FALSE(service->SupprimerTableau({impose}, TD::Plage(1, 52), TypeEnsembleEtatCours{TypeEtatCours::Impose},
                                         OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreCours(), 1u);
  EXPECT_FALSE(service->SupprimerTableau({impose}, TD::Plage(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreCours(), 0u);
}


// Both sons of a family deleted on some weeks of each: the family is
// compacted once every son is treated, where the first son's compaction
// merged the second away and its deletion then failed the whole list.
TEST_F(FractionsCours, SuppressionDeDeuxFilsSurQuelquesSemaines) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, TD::Plage(3, 4), 0, dans, hors));
  EXPECT_FALSE(service->SupprimerTableau({dans, hors}, TD::Plage(4, 5), {}, OOT_AnnulerSiErreur));
  const TypeCoursXi s = LireCours(c);
  EXPECT_EQ(Parente(s), P::CoursSimple);
  EXPECT_EQ(s.domaineCours.semaines.Semaines(), Sem(1, 3) | Sem(6, 10));
  EXPECT_EQ(Valeur(s.nombreSemaines), 8u);
  EXPECT_EQ(NombreCours(), 1u);
}

// A failed son folded back into its father leaves the course failed with
// the reason the placement gave, where it came back with no reason.
TEST_F(FractionsCours, LeFilsEnEchecGardeSaRaisonAuCompactage) {
  const uint32_t c = CoursDe(true, 0, Sem(1, 20), 10);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, TD::Plage(1, 5), 3, dans, hors));
  ASSERT_NE(hors, 0u);
  TypeCoursXi x = LireCours(hors);
  x.etat = uint8_t(TypeEtatCours::EnEchec);
  x.travail[0] = 5;
  ASSERT_FALSE(Cours()->ModifierArticle(hors, &x));
  TCardinalDynArray reste;
  EXPECT_FALSE(service->CompacterTableau({c}, reste, OOT_AnnulerSiErreur));
  const TypeCoursXi s = LireCours(c);
  EXPECT_EQ(Parente(s), P::CoursSimple);
  EXPECT_EQ(Valeur(s.etat), uint8_t(TypeEtatCours::EnEchec));
  EXPECT_EQ(Valeur(RaisonEchecCours(s)), 5u);
}

TEST_F(FractionsCours, PonderationSurUnePartieDesSemainesEtRetour) {
  TypePonderationXi pond{0, 0, 12345};
  uint32_t demi = 0;
  ASSERT_FALSE(Table("PONDERATION")->CreerArticle(&pond, demi));
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  const uint32_t avant = LireCours(c).ponderation;
  ASSERT_NE(avant, 0u);  // the base's default weighting
  TCardinalDynArray dest;
  EXPECT_FALSE(service->ModifierPonderationTableau({c}, demi, TD::Plage(3, 4), dest, OOT_AnnulerSiErreur));
  ASSERT_EQ(dest.size(), 1u);
  ASSERT_NE(dest[0], c);
  EXPECT_EQ(Parente(LireCours(c)), P::CoursPere);
  EXPECT_EQ(Valeur(LireCours(dest[0]).ponderation), demi);
  // Whatever the order of its sons, the father shows the weighting first in
  // the weightings' list (the half one here), not the first son's.
  EXPECT_EQ(Valeur(LireCours(c).ponderation), demi);
  EXPECT_EQ(LireCours(dest[0]).domaineCours.semaines.Semaines(), Sem(3, 4));
  for (uint32_t f : Fils(c))
    if (f != dest[0]) {
      EXPECT_EQ(Valeur(LireCours(f).ponderation), avant);
    }
  EXPECT_EQ(Valeur(LireCours(c).compactabilite), uint8_t(2));

  // Back to the former weighting: the family is one simple course again.
  EXPECT_FALSE(service->ModifierPonderationTableau({dest[0]}, avant, TD::Plage(1, 52), dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(Parente(LireCours(c)), P::CoursSimple);
  EXPECT_EQ(NombreCours(), 1u);
  EXPECT_EQ(LireCours(c).domaineCours.semaines.Semaines(), Sem(1, 10));
  EXPECT_EQ(Valeur(LireCours(c).ponderation), avant);
  ASSERT_EQ(dest.size(), 1u);
  EXPECT_EQ(dest[0], c);
  // A weighting that does not exist changes nothing.
  EXPECT_THROW(service->ModifierPonderationTableau({c}, 999, TD::Plage(1, 52), dest, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(Valeur(LireCours(c).ponderation), avant);
}

}  // namespace
}  // namespace vt::essai
