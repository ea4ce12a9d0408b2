/*
 * Checks how the rights of the logged-in user are worked out from the users tables: group kind,
 * flag set, server profile and login together decide each answer. The fixture loads the default
 * tables and puts the profile "Bidon" in force; tests then change groups, users or the login and
 * ask again. Flags, which groups store, and rights, which the Droit functions and the booleans
 * answer, are numbered differently, and sets of an older form widen when read. The Xi cursors are
 * shared state: a search or an addition moves them, so records are copied before they are changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UtilisateursEssai.h"
#include "base/users/SessionPrivilegiee.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"

namespace vt::essai {
namespace {

// The right numbers whose booleans are true.
std::vector<int> Vrais(const TypeAutorisations& a) {
  // Built in rising order, so two results compare as plain lists and a failed test prints the
  // right numbers themselves.
  std::vector<int> v;
  for (int i = 0; i < NombreDroits; ++i)
    if (a[size_t(i)]) v.push_back(i);
  return v;
}

// Both ends are included: Sauf(0, 49, {5, 6, 7, 36}) gives 46 numbers. The result rises like that
// of Vrais, so the two can be compared directly.
std::vector<int> Sauf(int premier, int dernier, std::vector<int> exclus) {
  std::vector<int> v;
  for (int i = premier; i <= dernier; ++i)
    if (std::find(exclus.begin(), exclus.end(), i) == exclus.end()) v.push_back(i);
  return v;
}

// These are flag numbers as a group stores them, not right numbers: flag 6 is right 12, and flag
// 103 is right 36. Repeating a flag changes nothing.
TypeDroitsFonctionnels Flags(std::initializer_list<int> flags) {
  TypeDroitsFonctionnels d;
  for (int f : flags) d.Inclure(uint8_t(f));
  return d;
}

class Droits : public UtilisateursEssai {
 protected:
  void SetUp() override {
    UtilisateursEssai::SetUp();
    // The defaults create the profile "Bidon", so they must be loaded before it is searched for.
    ChargerDefauts();
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    profil = XiProfilsServeurs->Numero;
    // Assignments are held per server profile: without this one in force, the group given by
    // ConnecterDansGroupe would not count.
    DefinirNumeroProfilCourant(profil);
  }
  void TearDown() override {
    // Some tests install a function that refers to a local variable of theirs, already gone by
    // now; it is taken out before the module stops and the next test starts.
    InstallerBaseCourante({});
    UtilisateursEssai::TearDown();
  }

  // A user of his own group of that kind and set; he is logged in.
  void ConnecterDansGroupe(TypeGenreGroupeUtilisateurs genre, const TypeDroitsFonctionnels& droits) {
    // The group is written with its kind and set before the user joins it. An ASSERT that fails
    // here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(AjouterGroupeUtilisateurs("Essai"));
    // The addition leaves the new group in the shared buffer. The copy keeps its number for the
    // assignment below, wherever the cursor goes meanwhile.
    TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
    g.Genre = genre;
    g.Droits = droits;
    ASSERT_TRUE(ModifierGroupeUtilisateurs(g));
    ASSERT_TRUE(AjouterUtilisateur("essai"));
    ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, g.Numero, profil));
    DefinirLoginCourant("essai");
  }

  // Number of the profile "Bidon", copied in SetUp because the cursor may move later.
  uint32_t profil = 0;
};

TEST_F(Droits, NobodyLoggedInChangesNothingExceptInInternalProcessing) {
  EXPECT_EQ(NumeroUtilisateurCourant(), 0u);
  EXPECT_FALSE(DroitCreerCours());
  EXPECT_FALSE(DroitModifierSalles());
  EXPECT_FALSE(DroitEditionCalendriers());
  EXPECT_TRUE(DroitVisualiserReservationSalles());
  EXPECT_TRUE(DroitConsulterCours());
  // 3 is the consultation kind; the guest, who is logged in but has no group, answers 1 instead.
  EXPECT_EQ(GenreGroupeUtilisateurCourant(), 3);

  // A base other than the application's own works internally.
  auto interne = NouveauPossede<TNetBase>(1);
  // The function hands out a plain pointer and interne stays the owner, so interne must live as
  // long as rights are asked for.
  InstallerBaseCourante([&] { return interne.get(); });
  EXPECT_TRUE(DroitCreerCours());
  EXPECT_TRUE(DroitModifierSalles());
  // Still nobody is logged in: all 50 rights come from the base alone.
  EXPECT_EQ(Vrais(AutorisationsUtilisateurCourant()), Sauf(0, 49, {}));
}

TEST_F(Droits, ConsultationGroupsAreMasked) {
  // The set holds every flag, so whatever is absent below was removed by the mask of the kind. The
  // 16 flags that pass (12 from 50 to 61, 4 from 100 to 103) give 16 rights.
  ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Consultation, DroitsTous);
  // Only the flags 50 to 61 and 100 to 103.
  EXPECT_EQ(Vrais(AutorisationsUtilisateurCourant()), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 36, 37, 41, 42, 43, 44,
                                                                        45, 48, 49}));
  EXPECT_FALSE(DroitCreerMatieres());
  EXPECT_TRUE(DroitServicesSalles());
  EXPECT_TRUE(DroitConsulterCours());

  // Unrestricted rights follow the set of a consultation group.
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Essai"));
  TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
  // Both flags lie inside the mask, so only the group's own set can turn the two answers below to
  // false.
  g.Droits.Exclure(101);
  g.Droits.Exclure(53);
  ASSERT_TRUE(ModifierGroupeUtilisateurs(g));
  EXPECT_FALSE(DroitConsulterCours());
  EXPECT_FALSE(DroitServicesSalles());

  // A set in the older form widens, but never beyond the mask.
  g.Droits = Flags({1, 2, 50});
  ASSERT_TRUE(ModifierGroupeUtilisateurs(g));
  EXPECT_FALSE(DroitCreerMatieres());
  EXPECT_FALSE(DroitCreerCours());
  EXPECT_TRUE(DroitVisualiserReservationSalles());
  EXPECT_TRUE(DroitServicesMatieres());
}

TEST_F(Droits, AdministrationGroupsAndUnrestrictedRights) {
  ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Administration, DroitsTous);
  // The four missing rights are among those a consultation group keeps: each kind has its own
  // mask, and administration is not simply the widest.
  EXPECT_EQ(Vrais(AutorisationsUtilisateurCourant()), Sauf(0, 49, {5, 6, 7, 36}));
  EXPECT_TRUE(DroitConsulterEnseignants());
  EXPECT_TRUE(DroitConsulterOccupationEnseignants());
  EXPECT_TRUE(DroitConsulterCours());
  // The same question is answered true when nobody is logged in.
  EXPECT_FALSE(DroitVisualiserReservationSalles());
  EXPECT_EQ(GenreGroupeUtilisateurCourant(), 0);
  EXPECT_TRUE(DroitImpressionOuPDF());
  EXPECT_TRUE(DroitEnvoiMailsDuGroupe());
}

// What an import takes only from a privileged session: the supervisor and an
// administration group's user pass; nobody logged in, the guest, another
// group's user and a user no longer in the table do not.
TEST_F(Droits, PrivilegedSession) {
  EXPECT_FALSE(UtilisateurCourantPrivilegie());
  DefinirLoginCourant("SPR");
  EXPECT_TRUE(UtilisateurCourantPrivilegie());
  DefinirLoginCourant("INV");
  EXPECT_FALSE(UtilisateurCourantPrivilegie());
  ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Administration, DroitsTous);
  EXPECT_TRUE(UtilisateurCourantPrivilegie());
  // SupprimerUtilisateurCourant removes the user under the cursor, not the one logged in, hence
  // the search. The login itself stays in force, now without a record.
  ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine("essai")));
  SupprimerUtilisateurCourant(false);
  EXPECT_FALSE(UtilisateurCourantPrivilegie());
}

TEST_F(Droits, FallbacksOfTheLoggedInUser) {
  // The cases run in order on the same tables: the supervisor must be tried before the
  // administration group is renamed, since the new name stays for the later cases.
  struct Cas {
    const char* quoi;
    std::function<void()> preparer;
    TypeDroitsFonctionnels droits;
    uint8_t genre;
  } const cas[] = {
      // The guest has no group.
      {"invité", [] { DefinirLoginCourant("INV"); }, DroitsModification, 1},
      // The supervisor takes the group bearing the administration name...
      {"superviseur", [] { DefinirLoginCourant("SPR"); }, DroitsModification * DroitsTous, 0},
      // ... and DroitsModification once it was renamed.
      {"groupe renommé",
       [] {
         ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Administration"));
         TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
         g.Nom.Definir("Direction");
         // A set this small would show at once if the group were still used; the supervisor is
         // expected to get DroitsModification instead, so the group is found by its name, not its
         // number or kind.
         g.Droits = Flags({1, 54});
         ASSERT_TRUE(ModifierGroupeUtilisateurs(g));
         DefinirLoginCourant("SPR");
       },
       DroitsModification, 0},
      // A logged-in user who is no longer in the table.
      {"utilisateur disparu",
       [] {
         AjouterUtilisateur("parti");
         // The login comes before the deletion, so that it names a user the table no longer holds.
         DefinirLoginCourant("parti");
         ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine("parti")));
         SupprimerUtilisateurCourant(false);
       },
       MasqueDroitsConsultation, 1},
  };
  for (const Cas& c : cas) {
    c.preparer();
    // The expected set goes through the same reading as the group's, so any widening applies to
    // both sides.
    EXPECT_EQ(Vrais(AutorisationsUtilisateurCourant()), Vrais(AutorisationsDepuisDroits(c.droits))) << c.quoi;
    EXPECT_EQ(GenreGroupeUtilisateurCourant(), c.genre) << c.quoi;
  }
}

TEST_F(Droits, TestsPutTheCursorsBack) {
  ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Modification, DroitsModificationStandard);
  // Neither record belongs to the logged-in user, whose group is "Essai". A right test that looked
  // him up and left the cursors there would fail the last two checks.
  ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine("INV")));
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Consultation"));
  EXPECT_TRUE(DroitCreerCours());
  EXPECT_FALSE(DroitEnvoiSMS());
  EXPECT_EQ(LoginCrypteVersChaine(XiUtilisateurs->Login), "INV");
  EXPECT_EQ(XiGroupesUtilisateurs->Nom.Texte(), "Consultation");
}

// Every right test after a change answers from the tables as they now are,
// never from what an earlier test found.
TEST_F(Droits, EveryChangeIsSeenByTheVeryNextTest) {
  ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Modification, DroitsModification);
  // Taken once at the start, because looking a number up again would move a cursor, and the user
  // is deleted further down.
  const uint32_t essai = NumeroUtilisateurCourant();
  const uint32_t groupeEssai = NumeroGroupe("Essai");
  // Searches, copies, changes and writes back a group; the change may touch the kind as well as
  // the flags.
  auto droitsDuGroupe = [](std::string_view nom, auto changer) {
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom(nom));
    TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
    changer(g);
    ASSERT_TRUE(ModifierGroupeUtilisateurs(g));
  };
  // Each step starts from the tables the previous one left, so the order counts and a new step
  // shifts what follows. Flag 24 is the one behind DroitCreerCours. With another profile in force
  // the user has no assignment, so he gets the fallback of a user without a group: true and kind
  // 1.
  struct Cas {
    const char* quoi;
    std::function<void()> changer;
    bool creerCours;
    uint8_t genre;
  } const cas[] = {
      {"droit retiré au groupe",
       [&] { droitsDuGroupe("Essai", [](TypeGroupeUtilisateurs& g) { g.Droits.Exclure(24); }); }, false, 1},
      {"droit rendu au groupe",
       [&] { droitsDuGroupe("Essai", [](TypeGroupeUtilisateurs& g) { g.Droits.Inclure(24); }); }, true, 1},
      {"genre du groupe changé",
       [&] {
         // Flag 24 is still in the set, but the consultation mask hides it.
         droitsDuGroupe("Essai", [](TypeGroupeUtilisateurs& g) { g.Genre = TypeGenreGroupeUtilisateurs::GG_Consultation; });
       },
       false, 3},
      {"mis dans un autre groupe",
       [&] { ASSERT_TRUE(AffecterUtilisateur(essai, NumeroGroupe("Modification"), profil)); }, true, 1},
      {"droits du profil de ses autres sessions",
       [&] { droitsDuGroupe("Modification", [](TypeGroupeUtilisateurs& g) { g.Droits.Exclure(24); }); }, false, 1},
      {"autre profil serveur", [&] { DefinirNumeroProfilCourant(profil + 1); }, true, 1},
      {"profil serveur rendu", [&] { DefinirNumeroProfilCourant(profil); }, false, 1},
      {"groupe supprimé",
       [&] {
         // Deleting the group takes its assignments along, so the user falls back to the rights of
         // someone without a group: true, although this group had lost flag 24.
         ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Modification"));
         ASSERT_TRUE(SupprimerGroupeUtilisateursCourant(false));
       },
       true, 1},
      {"remis dans son groupe", [&] { ASSERT_TRUE(AffecterUtilisateur(essai, groupeEssai, profil)); }, false, 3},
      {"autre utilisateur connecté", [] { DefinirLoginCourant("SPR"); }, true, 0},
      {"nom d'administration retiré",
       [&] { droitsDuGroupe("Administration", [](TypeGroupeUtilisateurs& g) { g.Droits.Exclure(24); }); }, false, 0},
      {"reconnecté", [] { DefinirLoginCourant("essai"); }, false, 3},
      {"utilisateur supprimé",
       [] {
         // With his record gone, he gets the consultation mask but kind 1; logging out in the next
         // step gives kind 3.
         ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine("essai")));
         ASSERT_TRUE(SupprimerUtilisateurCourant(false));
       },
       false, 1},
      {"déconnecté", [] { EffacerUtilisateurCourant(); }, false, 3},
      {"module redémarré",
       [] {
         // The restart drops every group and user made so far. The guest needs no assignment, so
         // the defaults are enough for him.
         DemarrerUtilisateurs();
         ChargerDefauts();
         DefinirLoginCourant("INV");
       },
       true, 1},
  };
  for (const Cas& c : cas) {
    c.changer();
    EXPECT_EQ(DroitCreerCours(), c.creerCours) << c.quoi;
    EXPECT_EQ(GenreGroupeUtilisateurCourant(), c.genre) << c.quoi;
    // Asked again with nothing changed, so an answer kept from the first test has to be right too.
    EXPECT_EQ(DroitCreerCours(), c.creerCours) << c.quoi << " (une seconde fois)";
  }
}

// Internal processing is read at each test: it follows the base, not the
// users tables.
TEST_F(Droits, InternalProcessingIsReadAtEachTest) {
  ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Consultation, DroitsConsultation);
  EXPECT_FALSE(DroitModifierSalles());
  auto interne = NouveauPossede<TNetBase>(1);
  InstallerBaseCourante([&] { return interne.get(); });
  EXPECT_TRUE(DroitModifierSalles());
  // An empty function takes the base away; the user's own rights return although no table was
  // written.
  InstallerBaseCourante({});
  EXPECT_FALSE(DroitModifierSalles());
}

TEST(DroitsFonctionnels, OlderFormWidensOnReading) {
  // The single flag 50 widens to 25 rights.
  EXPECT_EQ(Vrais(AutorisationsDepuisDroits(Flags({50}))),
            (std::vector<int>{8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 36, 38, 39,
                              40, 49}));
  // Only these five rights are looked for; others in the result are not checked.
  const std::vector<int> avecUnEtDeux = Vrais(AutorisationsDepuisDroits(Flags({1, 2})));
  for (int droit : {0, 1, 30, 31, 33}) EXPECT_NE(std::find(avecUnEtDeux.begin(), avecUnEtDeux.end(), droit),
                                                 avecUnEtDeux.end()) << droit;
  // A set in the current form reads as it is, and goes back to itself.
  const TypeDroitsFonctionnels courant = Flags({3, 24, 54, 101});
  EXPECT_EQ(Vrais(AutorisationsDepuisDroits(courant)), (std::vector<int>{2, 7, 30, 49}));
  EXPECT_EQ(DroitsDepuisAutorisations(AutorisationsDepuisDroits(courant)), courant);
}

TEST(DroitsFonctionnels, UpgradeOfOlderGroupsSections) {
  using G = TypeGenreGroupeUtilisateurs;
  // The step applied depends on the version read and the kind, and the steps are not chained:
  // version 8 takes flag 61 from a consultation group, while version 7 leaves it there. Version 9
  // is the current one and changes nothing.
  struct Cas {
    int32_t version;
    G genre;
    TypeDroitsFonctionnels avant, apres;
  } const cas[] = {
      {1, G::GG_Consultation, Flags({50}), Flags({5, 50})},
      {5, G::GG_Administration, Flags({1}), Flags({1, 34, 35, 55, 56, 57, 58, 59, 60})},
      {6, G::GG_Modification, Flags({29, 34}), Flags({29, 35, 55, 56, 57, 58, 59, 60})},
      {7, G::GG_Modification, Flags({34}), Flags({35, 56, 57, 58, 59, 60})},
      {7, G::GG_Consultation, Flags({56, 60, 61}), Flags({55, 61})},
      {8, G::GG_Administration, Flags({}), Flags({61})},
      {8, G::GG_Consultation, Flags({61, 50}), Flags({50})},
      {3, G::GG_Administration, Flags({7}), Flags({7})},
      {9, G::GG_Consultation, Flags({61}), Flags({61})},
  };
  for (const Cas& c : cas) {
    // The upgrade works in place, so it is given a copy of the constant case.
    TypeDroitsFonctionnels d = c.avant;
    MettreAJourDroitsGroupe(c.version, d, c.genre);
    EXPECT_EQ(d, c.apres) << c.version << " " << int(c.genre);
  }
  EXPECT_EQ(DroitsParDefautDuGenre(0), DroitsModification);
  EXPECT_EQ(DroitsParDefautDuGenre(1), DroitsModificationStandard);
  // The argument 2 gives the consultation set, although groups of that kind carry 3 in the file.
  EXPECT_EQ(DroitsParDefautDuGenre(2), DroitsConsultation);
}

TEST_F(Droits, GroupsSectionOfVersion8) {
  // SetUp has already loaded the defaults; the restart clears them before these bytes are read.
  DemarrerUtilisateurs();
  Octets f;
  // Sections must come in file order: profiles closed by 555, users by 666, then groups, here two
  // records with 2 as the last number issued.
  f.Section(4, 0, 0).Entier(555).Section(10, 0, 0).Entier(666).Section(8, 2, 2);
  // A record takes 75 bytes: number 4, name 33, kind 1, flags 32, automatic logout 1, delay 4.
  f.Entier(1).Chaine("Direction", 32).Octet(0).Droits(Flags({1, 54})).Octet(0).Entier(900);
  f.Entier(2).Chaine("Lecteurs", 32).Octet(3).Droits(Flags({50, 54, 61})).Octet(0).Entier(900);
  f.Entier(666).SansAffectations();
  Lire(f.o);
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom("direction"));
  // Right 48 comes from flag 61, which the upgrade adds to the administration group and removes
  // from the consultation group, though the latter has it in the file.
  EXPECT_TRUE(AutorisationsGroupeCourant()[48]);
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom("lecteurs"));
  EXPECT_FALSE(AutorisationsGroupeCourant()[48]);
  // Flag 50 is left alone by the upgrade, so right 8 stays.
  EXPECT_TRUE(AutorisationsGroupeCourant()[8]);
}

TEST_F(Droits, ProfileScreenStoresTheBooleans) {
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Modification"));
  TypeAutorisations a = AutorisationsGroupeCourant();
  a[12] = false;  // no more subjects created
  a[36] = true;   // masked for this kind
  ASSERT_TRUE(EnregistrerAutorisationsGroupe(a));
  // Searching again brings the stored record back into the buffer, so the checks do not rest on
  // what the screen passed in.
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Modification"));
  EXPECT_FALSE(XiGroupesUtilisateurs->Droits.Contient(6));
  // The set is stored unmasked: flag 103 is kept, yet right 36 reads false below because the mask
  // applies on reading. It would count if the group changed to a kind that allows it.
  EXPECT_TRUE(XiGroupesUtilisateurs->Droits.Contient(103));
  EXPECT_FALSE(AutorisationsGroupeCourant()[12]);
  EXPECT_FALSE(AutorisationsGroupeCourant()[36]);
}

}  // namespace
}  // namespace vt::essai
