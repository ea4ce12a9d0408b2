// The course service's place check answered by the course evaluator: which
// symptoms refuse a week without forcing, forced on occupied places and with
// holidays allowed; then the placement through the contract with it.

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "domain/placement/Placement.h"
#include "solver/constraints/JourFerie.h"
#include "solver/ports/ControlePlace.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

class ControlePlace : public ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    TTempsVT::InstallerContexte(&joursOuvres, 1000, 1364, 0);
    // Day 3 of week 7 is a public holiday.
    InstallerPortJoursFeries([](std::vector<TypePlageFeriee>& p) { p = {{1000 + 6 * 7 + 3.2, 1000 + 6 * 7 + 3.8}}; });
    InstallerControlePlace();
    ModeServicePlacement = false;
    parJour = PlacesParJour();
    ASSERT_GT(parJour, 2u);
    ASSERT_GE(Cours()->NombrePlaces(), 5 * parJour);
    // The course checked: two places long, weeks 1 to 10, with the teacher.
    evalue = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
    // Another course of the teacher holds day 1 on weeks 3-4.
    const uint32_t autre = CoursDe(false, Sem(3, 4), Sem(3, 4), 2);
    uint32_t dest = 0;
    ASSERT_FALSE(service->ModifierPlaceSurDomaine(autre, dest, Place(1, 0), E::Pose, Dom(3, 4), false, false, false,
                                                  {}, Dom(1, 52)));
    // The course is unavailable on day 2 on weeks 5-6 and would rather not
    // be on day 4 on week 8.
    Disponibilite(TypeGenreDisponibilite::GRDisponibilite, 2, Sem(5, 6));
    Disponibilite(TypeGenreDisponibilite::GRVoeu, 4, Sem(8, 8));
  }
  void TearDown() override {
    InstallerPortJoursFeries({});
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    ServiceCours::TearDown();
  }
  uint32_t Place(uint32_t jour, uint32_t creneau) const { return jour * parJour + creneau; }
  // The course's availability record of that kind on the first two places of the day.
  void Disponibilite(TypeGenreDisponibilite genre, uint32_t jour, uint64_t semaines) {
    auto r = TypeResultatModificationDisponibilite::RMI_Erreur;
    ASSERT_FALSE(service->AjouterUneDisponibilite(evalue, genre, TD::DepuisEntier64(semaines), jour, jour, 0, 1, r));
    ASSERT_EQ(r, TypeResultatModificationDisponibilite::RMI_OK);
  }

  TJoursOuvres joursOuvres;
  uint32_t parJour = 0, evalue = 0;
};

TEST_F(ControlePlace, SymptomsThatRefuseAWeekUnderEachForcing) {
  struct Cas {
    const char* pourquoi;
    uint32_t place;
    bool bleu, ferie;
    uint64_t refusees;
  };
  const Cas cas[] = {
      {"occupied by the teacher's other course", Place(1, 0), false, false, Sem(3, 4)},
      {"occupied, forced on occupied places: still refused", Place(1, 0), true, false, Sem(3, 4)},
      {"the course's unavailability", Place(2, 0), false, false, Sem(5, 6)},
      {"its unavailability, forced on occupied places: accepted", Place(2, 0), true, false, 0},
      {"a public holiday", Place(3, 0), false, false, Sem(7, 7)},
      {"a public holiday, forced on occupied places: still refused", Place(3, 0), true, false, Sem(7, 7)},
      {"a public holiday, holidays allowed", Place(3, 0), false, true, 0},
      {"a public holiday, forced and holidays allowed", Place(3, 0), true, true, 0},
      {"a wish only lowers the place's value", Place(4, 0), false, false, 0},
      {"a start too late in the day to fit", Place(0, parJour - 1), false, false, Sem(1, 10)},
      {"the same, forced on occupied places", Place(0, parJour - 1), true, false, Sem(1, 10)},
      {"a free place", Place(0, 4), false, false, 0},
      {"past the grid: left to the service", Cours()->NombrePlaces() + 3, false, false, 0},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(SemainesPlaceRefusees(evalue, k.place, k.bleu, k.ferie), k.refusees) << k.pourquoi;
}

TEST_F(ControlePlace, PlacementThroughTheContractHoldsToTheCheck) {
  uint32_t dest = 0;
  auto placer = [&](uint32_t place, uint64_t semaines, bool bleu, bool rouge) {
    return service->ModifierPlaceSurDomaine(evalue, dest, place, E::Pose, TD::DepuisEntier64(semaines), bleu, rouge,
                                            false, {}, Dom(1, 52));
  };
  // Refused on the occupied weeks, nothing moved; forced on them only when
  // the course is forced over everything.
  EXPECT_THROW(placer(Place(1, 0), Sem(1, 10), false, false), EResultat);
  EXPECT_THROW(placer(Place(1, 0), Sem(1, 10), true, false), EResultat);
  EXPECT_EQ(Etat(LireCours(evalue)), E::APoser);
  // Its unavailability is set aside when forced on occupied places.
  EXPECT_THROW(placer(Place(2, 0), Sem(1, 10), false, false), EResultat);
  ASSERT_FALSE(placer(Place(2, 0), Sem(1, 10), true, false));
  EXPECT_EQ(Etat(LireCours(evalue)), E::Pose);
  EXPECT_EQ(Valeur(LireCours(evalue).place), Place(2, 0));
  // Moved by one place, the course does not stand in its own way.
  ASSERT_FALSE(placer(Place(0, 5), Sem(1, 10), false, false));
  ASSERT_FALSE(placer(Place(0, 6), Sem(1, 10), false, false));
  EXPECT_EQ(Valeur(LireCours(evalue).place), Place(0, 6));
  EXPECT_FALSE(ModeServicePlacement);
}

}  // namespace
}  // namespace vt::essai
