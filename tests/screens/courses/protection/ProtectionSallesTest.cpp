// The rooms' protection as the resource table and its protection table hold
// it: the protected flag and the rights of groups and users (owners resolve
// through the users base, outside this fixture).

#include <gtest/gtest.h>

#include "data/protection/AccesProtege.h"
#include "data/protection/SupProtectionRessource.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/protection/ProtectionSalles.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

class ProtectionSallesTables : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override { EnregistrerTableProtectionRessource(); }
  void Accorder(uint32_t salle, const TypeAdministre& a) {
    TypeProtectionRessourceXi p;
    InitialiserProtectionRessource(p);
    p.Genre = uint8_t(TypeGenreRessource::Salle);
    p.Ressource = salle;
    p.Administre = a;
    uint32_t n = 0;
    EXPECT_FALSE(Table("PROTECTIONRESSOURCE")->CreerArticle(&p, n));
  }
};

uint32_t Utilisateurs(const std::string& login) { return login == "BOB" ? 7 : 0; }
uint32_t Groupes(const std::string& nom) { return nom == "Profs" ? 3 : 0; }

TEST_F(ProtectionSallesTables, ARoomsFlagOwnerAndRightsAreRead) {
  const uint32_t salle = Salle("B12"), libre = Salle("B13");
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(salle, r));
  r.salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
  ASSERT_FALSE(Ressources()->ModifierArticle(salle, &r));
  Accorder(salle, AdministreGroupe("Profs"));
  Accorder(salle, AdministreGroupe("Inconnus"));  // a group gone from the users: left out
  TypeReferenceUtilisateur bob;
  bob.DepuisChaine("bob");
  Accorder(salle, AdministreUtilisateur(bob));

  TypeElementProtege e;
  ASSERT_TRUE(LireSalle(salle, e, Utilisateurs, Groupes));
  EXPECT_TRUE(e.protege);
  EXPECT_EQ(e.groupesAvecAcces, std::set<uint32_t>{3});
  EXPECT_EQ(e.utilisateursAvecAcces, std::set<uint32_t>{7});

  TypeElementProtege f;
  ASSERT_TRUE(LireSalle(libre, f, Utilisateurs, Groupes));
  EXPECT_FALSE(f.protege);
  EXPECT_TRUE(f.groupesAvecAcces.empty() && f.utilisateursAvecAcces.empty());
  // Only rooms: a teacher or a missing number is no item of the dialog.
  EXPECT_FALSE(LireSalle(prof, f, Utilisateurs, Groupes));
  EXPECT_FALSE(LireSalle(999, f, Utilisateurs, Groupes));
}

TEST_F(ProtectionSallesTables, NothingToGrantAsksNothingOfTheService) {
  // No service is installed: a call would answer false.
  EXPECT_TRUE(ModifierAccesSalles({}, {"Profs"}, {}, true));
  EXPECT_TRUE(ModifierAccesSalles({1, 2}, {}, {}, false));
  EXPECT_FALSE(ModifierAccesSalles({1}, {"Profs"}, {}, true));
}

TEST(ProtectionSalles, NoRoomSelectedOpensNothing) {
  int lues = 0;
  PortProtection().Elements = [](bool) { return std::vector<uint32_t>{}; };
  PortProtection().Lire = [&](uint32_t, bool, TypeElementProtege&) { return ++lues, true; };
  EXPECT_FALSE(OuvrirFicheProtection(true));
  EXPECT_EQ(lues, 0);
  PortProtection() = {};
}

}  // namespace
}  // namespace vt::essai
