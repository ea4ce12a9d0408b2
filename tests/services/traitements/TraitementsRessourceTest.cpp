/*
 * Checks the wrappers for resources such as teachers, rooms and classes against a recording
 * service, with the user's settings and the configuration in play. Besides the answers, the tests
 * follow three pieces of program-wide state: the flag for refusals due to missing rights, the
 * user's default headcounts, and the installed check on common students. These outlive a single
 * test, so the fixture resets them around each one. The service's Reponse and Leve decide whether
 * a refusal is returned or raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "database/transactions/ResultatsBase.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/services/traitements/ServiceProfesseurEssai.h"
#include "tests/base/parametres/ParametresEssai.h"

namespace vt {
namespace {

using essai::TServiceProfesseurEssai;

class TraitementsRessource : public ::testing::Test {
 protected:
  // The settings are reset and the flag lowered before each test, so the order in which the tests
  // run does not matter.
  void SetUp() override {
    ReinitialiserParametresUtilisateur();
    service_ = Nouveau<TServiceProfesseurEssai>(t_.b.base->ListeProxiesServices(), t_.b.base);
    EchecDroitsInsuffisantsRessource = false;
  }
  void TearDown() override {
    // An empty function replaces the check. The one installed by a test captures a local counter
    // by reference, which no longer exists once that test has returned.
    InstallerVerificationElevesEnCommun({});
    EchecDroitsInsuffisantsRessource = false;
    ReinitialiserParametresUtilisateur();
  }
  essai::BaseParametres t_;
  TServiceProfesseurEssai* service_ = nullptr;  // kept alive by its proxies
};

TEST_F(TraitementsRessource, EmptyArraysMakeNoCall) {
  const TCardinalDynArray vide;
  const TypeReferenceUtilisateur personne{};
  // Each wrapper is paired with its name so that a failure in the loop says which one it was. The
  // lambdas capture by reference and run while the captured locals still exist.
  const std::pair<const char*, std::function<bool()>> wrappers[] = {
      {"EnleverMatieresDesRessources", [&] { return EnleverMatieresDesRessources({1}, vide); }},
      {"ModifierNomTableauRessources", [&] { return ModifierNomTableauRessources(vide, "x"); }},
      {"ModifierCiviliteDuTableauProfesseurs", [&] { return ModifierCiviliteDuTableauProfesseurs(vide, 1); }},
      {"ModifierProprioTableauRessources", [&] { return ModifierProprioTableauRessources(vide, personne); }},
      {"EffacerIdentifiantTableauRessources", [&] { return EffacerIdentifiantTableauRessources(vide); }},
      {"AjouterMatiereAuxRessources", [&] { return AjouterMatiereAuxRessources(vide, 1, TypeGenreRessource::Salle); }},
  };
  for (const auto& [nom, appel] : wrappers) EXPECT_TRUE(appel()) << nom;
  TPossede<TArrayOfNumero> aucune(TArrayOfNumero::Create(false, false));
  EXPECT_TRUE(SupprimerTableauRessources(aucune.get()));
  // Starts at 9 so that the zeros expected below prove the wrapper cleared the counts; starting at
  // 0 would prove nothing.
  TypeComptesDisponibilites comptes{9, 9, 9};
  AjouterUneDisponibiliteDuTableauRessources(vide, TypeGenreDisponibilite::GRDisponibilite, {}, 1, 5, 0, 4, comptes);
  EXPECT_EQ(comptes.totalementTraites + comptes.partiellementTraites + comptes.proteges, 0u);
  EXPECT_TRUE(service_->Appels.empty());
}

// A partial deletion returns false and leaves only the failed numbers in the caller's array, here
// 2 and 4 out of 1 to 4.
TEST_F(TraitementsRessource, PartialFailuresAndCounts) {
  TPossede<TArrayOfNumero> ressources(TArrayOfNumero::Create(false, false));
  for (uint32_t n : {1u, 2u, 3u, 4u}) ressources->Ajouter(n);
  EXPECT_FALSE(SupprimerTableauRessources(ressources.get()));
  // ASSERT stops the test here if the size is wrong, so the elements below are not read past the
  // end.
  ASSERT_EQ(ressources->GetNombreElements(), 2);
  EXPECT_EQ(ressources->Element(0), 2u);
  EXPECT_EQ(ressources->Element(1), 4u);

  // The counts come from the service's answer and not from the array: two resources are sent, yet
  // the three counts are 3, 2 and 1.
  TypeComptesDisponibilites comptes;
  AjouterUneDisponibiliteDuTableauRessources({1, 2}, TypeGenreDisponibilite::GRVoeu, {}, 1, 5, 0, 4, comptes);
  EXPECT_EQ(comptes.totalementTraites, 3u);
  EXPECT_EQ(comptes.partiellementTraites, 2u);
  EXPECT_EQ(comptes.proteges, 1u);
  // Any failure gives no counts.
  service_->Reponse = NouvelleErreur("panne");
  // The error is now raised instead of returned. The counts still hold 3, 2 and 1 from the call
  // before, so the zero sum shows that they were cleared.
  service_->Leve = true;
  AjouterUneDisponibiliteDuTableauRessources({1, 2}, TypeGenreDisponibilite::GRVoeu, {}, 1, 5, 0, 4, comptes);
  EXPECT_EQ(comptes.totalementTraites + comptes.partiellementTraites + comptes.proteges, 0u);
}

// The flag depends on the kind of refusal and not on how it arrives: missing rights raise it
// whether the result is returned or thrown, another error never does. The four cases cover both
// kinds both ways.
TEST_F(TraitementsRessource, RefusalsForLackOfRightsAreNoted) {
  struct Cas {
    bool droits, leve;
    bool note;
  };
  for (const Cas& c : {Cas{false, false, false}, Cas{true, false, true}, Cas{true, true, true}, Cas{false, true, false}}) {
    // Lowered for each case, otherwise a flag raised by the rights cases would still be up when
    // the last case expects it down.
    EchecDroitsInsuffisantsRessource = false;
    IPtr<IResultat> refus;
    if (c.droits) refus = AdopterResultat(Nouveau<TResultatBaseDroitsInsuffisants>());
    else refus = NouvelleErreur("existe déjà");
    service_->Reponse = refus;
    service_->Leve = c.leve;
    // The name is cut to 30 characters, which ends exactly after "trente"; the "é" counts as one.
    EXPECT_FALSE(ModifierNomRessource(1, "Nouveau nom qui dépasse trente caractères"));
    EXPECT_EQ(EchecDroitsInsuffisantsRessource, c.note) << c.droits << c.leve;
  }
  EXPECT_EQ(service_->Appels.back(), "ModifierNom Nouveau nom qui dépasse trente");
  // The refusal's message comes back with a teacher creation.
  service_->Leve = false;
  // The last case left Leve set, so it is cleared first and this error is returned, not raised.
  // The creation then gives number 0, and the old text in the message is replaced.
  service_->Reponse = NouvelleErreur("Ce code existe déjà");
  std::string message = "ancien";
  EXPECT_EQ(CreerProfesseurAvecMessage("P1", "Durand", "Jean", message), 0u);
  EXPECT_EQ(message, "Ce code existe déjà");
}

TEST_F(TraitementsRessource, DefaultsAndManagementByStudents) {
  ParametresUtilisateur().DefinirEffectifSalleParDefaut(40);
  // The creations are all refused, which does not matter here: the headcount is recorded when the
  // call arrives.
  service_->Reponse = NouvelleErreur("refus");
  CreerRessourceDuGenre(TypeGenreRessource::Salle, "S1", "Salle", "", 0, false, 0);
  CreerRessourceDuGenre(TypeGenreRessource::Groupe, "G1", "Groupe", "", 0, false, 0);
  // Set after the room was created, so the two defaults stay distinct: 0 becomes 40 for the room
  // and 25 for the class, while the group keeps 0 and an explicit 12 is left alone.
  ParametresUtilisateur().DefinirEffectifClasseParDefaut(25);
  CreerRessourceDuGenre(TypeGenreRessource::Classe, "C1", "Classe", "", 0, false, 0);
  CreerRessourceDuGenre(TypeGenreRessource::Classe, "C2", "Petite", "", 0, false, 12);
  // A headcount of 0 becomes the user's default for rooms and classes only.
  EXPECT_EQ(service_->Appels, (std::vector<std::string>{"CreerRessource Salle 40", "CreerRessource Groupe 0",
                                                        "CreerRessource Classe 25", "CreerRessource Petite 12"}));
  // Links that follow students: refused at once while management by students is off.
  int verifications = 0;
  // Stands in for the question put to the user. It counts how often it is asked, and its false
  // means that the user cancels.
  InstallerVerificationElevesEnCommun([&](const TCardinalDynArray&) {
    ++verifications;
    return false;
  });
  // With management by students off, the wrapper refuses before the check, so the counter stays at
  // 0. Switched on, it asks once and then refuses because of the answer. Both calls return false,
  // so only the counter tells them apart.
  t_.configuration->ModifierGestionParEleves(false);
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(1, true));
  EXPECT_EQ(verifications, 0);
  t_.configuration->ModifierGestionParEleves(true);
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(1, true));  // the user cancels the check
  EXPECT_EQ(verifications, 1);
}

}  // namespace
}  // namespace vt
