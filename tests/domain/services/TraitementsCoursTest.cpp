// The course wrappers against a stand-in contract: what each passes, what
// it answers, and what its guard catches.

#include <gtest/gtest.h>

#include <stdexcept>

#include "database/services/ServicesBaseTransactionnel.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "tests/database/BaseEssai.h"
#include "tests/domain/services/ServiceCoursEssai.h"

namespace vt {
namespace {

using essai::Reponse;
using essai::TC;
using essai::TServiceCoursEssai;

// GoogleTest builds a new fixture for each test, so settings and records made in one test do not
// leak into the next.
class TraitementsCours : public ::testing::Test {
 protected:
  void SetUp() override { service = Nouveau<TServiceCoursEssai>(b.base->ListeProxiesServices(), b.base); }
  essai::BaseEssai b;
  TServiceCoursEssai* service = nullptr;
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(1, 10);
};

TEST_F(TraitementsCours, OrdreDuContrat) {
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceCours>());
  EXPECT_EQ(NumeroMethode<IServiceCours>("ModifierRelationCours"), 46);
}

TEST_F(TraitementsCours, TableauVideSansAppel) {
  // A marker value: if it survives, the wrapper did not touch the output. Likewise nombre starts
  // at 9 so that the 0 expected later must have been written.
  TC dest{7};
  uint32_t nombre = 9;
  EXPECT_EQ(ModifierPonderationTableauParService({}, 1, semaines, dest), 0u);
  EXPECT_TRUE(VerrouillerTableauParService({}, nombre));
  EXPECT_EQ(nombre, 0u);
  EXPECT_TRUE(SupprimerTableauCoursParService({}, semaines, {}, nombre));
  EXPECT_TRUE(ModifierMatiereTableauPereParService({}, 3));
  const TypeResultatsDisponibilites r = AjouterUneDisponibiliteTableauParService({}, TypeGenreDisponibilite::GRVoeu,
                                                                                semaines, 0, 1, 0, 1);
  EXPECT_EQ(r.TotalementTraites + r.TraitesPartiellement + r.Proteges, 0u);
  // Has to come before the next call, which receives the same dest and does empty it.
  EXPECT_EQ(dest, (TC{7})) << "the output untouched";
  // Nothing to change in the weeks: no call, an empty output.
  ModifierDomainesTableauParService({1, 2}, DomaineVide, DomaineVide, DomaineVide, DomaineVide, false, 0, false, {},
                                    false, 0, false, false, DomaineVide, dest);
  EXPECT_TRUE(dest.empty());
  EXPECT_TRUE(service->appels.empty());
}

TEST_F(TraitementsCours, FormesSimplesEtTableaux) {
  // Chosen to differ from the three-course array below, so that the 2 expected there can only be
  // the result's count.
  service->succes = 2;
  TC dest{7};
  EXPECT_EQ(ModifierTypologieTableauParService({1, 2}, 3, semaines, dest), 2u);
  EXPECT_EQ(dest, (TC{101, 102})) << "cleared, then the method's output";
  EXPECT_EQ(service->derniereOption, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(ModifierTypologieCoursParService(5, 3, semaines), 105u) << "the first course of the output";
  // The single form goes through the array method, with the course wrapped as a one-element array.
  EXPECT_EQ(service->dernierTableau, (TC{5}));
  EXPECT_EQ(service->derniereOption, OOT_AnnulerSiErreur);
  // The answer is ignored; the call is there for its option, which differs from the one
  // ModifierTypologieCoursParService uses.
  ModifierSiteCoursParService(5, 1, semaines);
  EXPECT_EQ(service->derniereOption, OOT_ContinuerSiErreur);
  uint32_t nombre = 0;
  EXPECT_TRUE(VerrouillerTableauParService({1, 2, 3}, nombre));
  EXPECT_EQ(nombre, 2u);
  const TypeResultatsDisponibilites r = EnleverUneDisponibiliteTableauParService({1}, TypeGenreDisponibilite::GRVoeu,
                                                                                semaines, 0, 1, 0, 1);
  // Puts each count in its own decimal place: 4, 5 and 6 give 400 + 50 + 6 = 456, and any swap
  // gives another number.
  EXPECT_EQ(r.TotalementTraites * 100 + r.TraitesPartiellement * 10 + r.Proteges, 456u);
  EXPECT_EQ(ModifierPlaceCoursParService(4, 0, TypeEtatCours::Pose, semaines, false, false, false, {}, semaines), 104u);
}

TEST_F(TraitementsCours, EchecsEtRefus) {
  // A result that is an error: Boolean forms answer false, the place 0.
  service->reponse = Reponse::Erreur;
  EXPECT_FALSE(AjouterRessourceCoursParService(1, 2, semaines, false));
  EXPECT_EQ(ModifierPlaceCoursParService(4, 0, TypeEtatCours::Pose, semaines, false, false, false, {}, semaines), 0u);

  // A raised refusal: the single form answers the course given, the array
  // form hands back its input.
  service->reponse = Reponse::Refus;
  EXPECT_EQ(DepositionnerCoursParService(6, {}, semaines), 6u);
  TC dest;
  EXPECT_EQ(RendreNonPlacableTableauParService({1, 2}, dest), 0u);
  EXPECT_EQ(dest, (TC{1, 2}));
  EXPECT_FALSE(SupprimerRelationCoursParService(3, true));
  // Unlike DepositionnerCoursParService above, this one answers 0 and not the course given,
  // although the output already held 102.
  EXPECT_EQ(ModifierMatiereCoursParService(2, 3, semaines), 0u);
  EXPECT_EQ(CreerCoursDesRessourcesParService(1, 2, {5}, semaines, false), 0u);

  // Any other exception is a fault, not a refusal: it reaches the caller.
  service->reponse = Reponse::Panne;
  // The same wrapper answered false to an error result; a std::logic_error must pass through it.
  EXPECT_THROW(AjouterRessourceCoursParService(1, 2, semaines, false), std::logic_error);
  EXPECT_THROW(RendreNonPlacableTableauParService({1}, dest), std::logic_error);
}

TEST_F(TraitementsCours, ServiceNonRecense) {
  essai::BaseEssai autre;  // the application's base now holds no course contract
  TC dest;
  // Finding no service gives the same answers as a refusal: false, the course given, or the input
  // array.
  EXPECT_FALSE(SupprimerRelationsCoursRessourceParService(1, 2));
  EXPECT_EQ(DepositionnerCoursParService(6, {}, semaines), 6u);
  CompacterTableauParService({1, 2}, dest);
  EXPECT_EQ(dest, (TC{1, 2}));
}

TEST_F(TraitementsCours, CompactionPendantUnCalcul) {
  TC dest;
  // Entries are counted, not flagged: after two entries and one exit, one is still open and the
  // calculation is in progress.
  EntrerCalcul();
  EntrerCalcul();
  SortirCalcul();
  EXPECT_TRUE(CalculEnCours());
  EXPECT_EQ(CompacterCoursParService(8), 8u) << "not a son: answered at once";
  CompacterTableauParService({1, 2}, dest);
  EXPECT_EQ(dest, (TC{1, 2}));
  // The answers above could not tell a skipped call from a refused one; the empty list does.
  EXPECT_TRUE(service->appels.empty());
  SortirCalcul();
  // One exit more than there were entries, to try the lower limit.
  SortirCalcul();
  EXPECT_FALSE(CalculEnCours()) << "never below 0";
  // If the extra exit had taken the count to -1, this entry would only bring it back to 0 and the
  // next check would fail.
  EntrerCalcul();
  EXPECT_TRUE(CalculEnCours());
  // Balances the last entry, so that compaction reaches the service again and 8 comes back as 108.
  SortirCalcul();
  EXPECT_EQ(CompacterCoursParService(8), 108u);
}

}  // namespace
}  // namespace vt
