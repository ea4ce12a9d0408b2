// The protection of courses and rooms: the access list's ticks, the rights
// added and removed at validation, and the dialog over a fake port.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <map>

#include "screens/courses/protection/FicheProtection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Group 1 "Profs" with users 10 "anne" and 11 "bruno"; group 2 "Vie" with 20 "chloe".
std::vector<TypeEntreeAcces> Entrees() {
  // Only a group's entry sets the groupe flag, while numeroGroupe is filled for groups and users
  // alike: it is the link that lets a tick on group 1 reach anne and bruno.
  auto groupe = [](uint32_t g, const char* nom) {
    TypeEntreeAcces x;
    x.groupe = true;
    x.nom = nom;
    x.numeroGroupe = g;
    return x;
  };
  auto utilisateur = [](uint32_t u, uint32_t g, const char* nom) {
    TypeEntreeAcces x;
    x.nom = nom;
    x.utilisateur = u;
    x.numeroGroupe = g;
    return x;
  };
  // The entries are listed out of order, users ahead of their groups, so the order expected by the
  // tests can only come from OrdonnerEntrees.
  std::vector<TypeEntreeAcces> v{utilisateur(20, 2, "chloe"), groupe(2, "Vie"), utilisateur(11, 1, "bruno"),
                                 groupe(1, "Profs"), utilisateur(10, 1, "anne")};
  OrdonnerEntrees(v);
  return v;
}

// Callers use the result as an index straight away, so nom has to be in the list. An unknown name
// gives entrees.size(), one past the last entry.
size_t Position(const TypeEtatProtection& e, const char* nom) {
  for (size_t i = 0; i < e.entrees.size(); ++i)
    if (e.entrees[i].nom == nom) return i;
  return e.entrees.size();
}

TEST(ReglesProtection, ListOrderAndMergedProtection) {
  const auto v = Entrees();
  std::vector<std::string> noms;
  for (const auto& x : v) noms.push_back(x.nom);
  // Groups go by name, each followed by its own users by name: group 1 gives Profs, anne, bruno,
  // then group 2 gives Vie, chloe.
  EXPECT_EQ(noms, (std::vector<std::string>{"Profs", "anne", "bruno", "Vie", "chloe"}));
  // An empty selection has an answer of its own, so it is not taken for one whose items are all
  // protected.
  EXPECT_EQ(ProtectionDesElements({}), ProtectionAucunElement);
  auto element = [](uint32_t numero, bool protege) {
    TypeElementProtege e;
    e.numero = numero;
    e.protege = protege;
    return e;
  };
  EXPECT_EQ(ProtectionDesElements({element(1, true), element(2, true)}), ProtectionTous);
  // One protected item out of three is enough for the mixed answer, wherever it stands in the
  // selection.
  EXPECT_EQ(ProtectionDesElements({element(1, false), element(2, true), element(3, false)}), ProtectionCertains);
}

TEST(ReglesProtection, TickingAGroupTicksItsUsersAndUntickingAUserUnticksTheGroup) {
  TypeEtatProtection e;
  e.entrees = Entrees();
  e.protectionCourante = ProtectionTous;
  // Nobody has access: every entry shows unticked (display value 2).
  std::vector<TypeElementProtege> elements{{1, true, 99}};
  // The item's owner, 99, is none of the listed users and the item carries no rights, so no entry
  // can owe a tick to either.
  MarquerEntrees(e.entrees, elements);
  EXPECT_EQ(CocheEntree(e, e.entrees[Position(e, "anne")]), CocheAucune);
  // The tick spreads by group number: Profs is group 1, so anne and bruno follow it, while chloe,
  // in group 2, stays AccesIntact.
  BasculerEntree(e, Position(e, "Profs"));
  EXPECT_EQ(e.entrees[Position(e, "anne")].etat, AccesCoche);
  EXPECT_EQ(e.entrees[Position(e, "bruno")].etat, AccesCoche);
  EXPECT_EQ(e.entrees[Position(e, "chloe")].etat, AccesIntact);
  // Clicking anne again flips her from AccesCoche to AccesDecoche. The group's right would still
  // cover her, so Profs has to lose its tick as well, but bruno keeps the one he got from the
  // group.
  BasculerEntree(e, Position(e, "anne"));
  EXPECT_EQ(e.entrees[Position(e, "anne")].etat, AccesDecoche);
  EXPECT_EQ(e.entrees[Position(e, "Profs")].etat, AccesDecoche);
  EXPECT_EQ(e.entrees[Position(e, "bruno")].etat, AccesCoche);
  // Read-only, or the box unchecked: clicks do nothing.
  e.lectureSeule = true;
  BasculerEntree(e, Position(e, "chloe"));
  EXPECT_EQ(e.entrees[Position(e, "chloe")].etat, AccesIntact);
}

TEST(ReglesProtection, SomeProtectedCoursesShowWhoLacksAccessOnThem) {
  TypeEtatProtection e;
  e.entrees = Entrees();
  TypeElementProtege protege{1, true, 99};
  // Anne has a right on item 1, the protected one. Items 2 and 3 are free and list no rights, yet
  // they must not make her look as if she lacked access.
  protege.utilisateursAvecAcces = {10};
  const std::vector<TypeElementProtege> elements{protege, {2, false, 99}, {3, false, 99}};
  e.protectionCourante = ProtectionDesElements(elements);
  ASSERT_EQ(e.protectionCourante, ProtectionCertains);
  MarquerEntrees(e.entrees, elements);
  EXPECT_EQ(ValeurAffichage(e, e.entrees[Position(e, "anne")]), 1);   // access where it matters
  EXPECT_EQ(ValeurAffichage(e, e.entrees[Position(e, "bruno")]), 2);  // none on the protected one
  EXPECT_EQ(CocheEntree(e, e.entrees[Position(e, "bruno")]), CocheAucune);
  // Ticked where protected: grey once a choice is made.
  e.entrees[Position(e, "bruno")].etat = AccesCocheSiProtege;
  // AccesCocheSiProtege grants access on the protected items only. Before any choice that shows as
  // a plain green tick; once ChoixProteger would protect the free items too, the tick no longer
  // holds for the whole selection and turns grey.
  EXPECT_EQ(CocheEntree(e, e.entrees[Position(e, "bruno")]), CocheVerte);
  e.choix = ChoixProteger;
  EXPECT_EQ(CocheEntree(e, e.entrees[Position(e, "bruno")]), CocheGrise);
}

TEST(ReglesProtection, RightsAtValidation) {
  struct Cas {
    const char* nom;
    // Entries not named here keep the state Entrees() gives them, and the first case shows that
    // such entries produce no change.
    std::vector<std::pair<const char*, uint8_t>> etats;
    bool protege;
    // The expected lists are given in this order in each case: users added, users removed, groups
    // added, groups removed.
    std::vector<uint32_t> utilisateursAjoutes, utilisateursRetires, groupesAjoutes, groupesRetires;
    // The default lets the other cases leave this out; the last case alone passes true.
    bool creation = false;
  };
  // The item belongs to bruno (11); anne (10) holds a right of her own.
  const Cas cas[] = {
      {"untouched: nothing", {}, true, {}, {}, {}, {}},
      {"group ticked: its right replaces anne's own, never the owner's",
       {{"Profs", AccesCoche}, {"anne", AccesCoche}, {"bruno", AccesCoche}}, true, {}, {10}, {1}, {}},
      {"chloe ticked where protected, on a protected item", {{"chloe", AccesCocheSiProtege}}, true, {20}, {}, {}, {}},
      {"the same on a free item", {{"chloe", AccesCocheSiProtege}}, false, {}, {}, {}, {}},
      {"anne and the Vie group unticked", {{"anne", AccesDecoche}, {"Vie", AccesDecoche}}, true, {}, {10}, {}, {2}},
      {"a course being made: each user ticked gets his own right, its owner too",
       {{"Profs", AccesCoche}, {"anne", AccesCoche}, {"bruno", AccesCoche}}, true, {11}, {10}, {1}, {}, true},
  };
  for (const Cas& c : cas) {
    // The case's name is added to any failure message, since all the cases share the same four
    // expectations.
    SCOPED_TRACE(c.nom);
    TypeEtatProtection e;
    e.entrees = Entrees();
    e.creation = c.creation;
    for (auto [nom, etat] : c.etats) e.entrees[Position(e, nom)].etat = etat;
    // Item 7 belongs to user 11, bruno. That is why ticking him adds no right on an existing item,
    // while the creation case adds 11.
    TypeElementProtege el{7, c.protege, 11};
    // Anne's own right and the Vie group's right give the removals something to act on. With Profs
    // ticked, for example, group 1 is added and user 10 is removed, because the group now covers
    // her; group 2 is untouched and stays.
    el.utilisateursAvecAcces = {10};
    el.groupesAvecAcces = {2};
    const TypeChangementsAcces r = ChangementsAcces(e, el);
    EXPECT_EQ(r.utilisateursAjoutes, c.utilisateursAjoutes);
    EXPECT_EQ(r.utilisateursRetires, c.utilisateursRetires);
    EXPECT_EQ(r.groupesAjoutes, c.groupesAjoutes);
    EXPECT_EQ(r.groupesRetires, c.groupesRetires);
  }
}

TEST(ReglesProtection, TheBoxDecidesTheChoiceAndTheList) {
  // The first argument is 0 for unchecked, 1 for checked and 2 for the mixed state. Qt::CheckState
  // numbers the last two the other way round, so its values cannot be passed in as they are. A
  // choice results only when the box departs from the current protection.
  EXPECT_EQ(ChoixDepuisCase(0, ProtectionTous), ChoixLiberer);
  EXPECT_EQ(ChoixDepuisCase(0, ProtectionAucune), ChoixAucun);
  EXPECT_EQ(ChoixDepuisCase(1, ProtectionAucune), ChoixProteger);
  EXPECT_EQ(ChoixDepuisCase(1, ProtectionTous), ChoixAucun);
  EXPECT_EQ(ChoixDepuisCase(2, ProtectionCertains), ChoixAucun);
  // The list is of use only where protection exists or is about to: freeing hides it even though
  // every item is still protected at that point.
  EXPECT_FALSE(ListeUtilisateursVisible(ChoixLiberer, ProtectionTous));
  EXPECT_FALSE(ListeUtilisateursVisible(ChoixAucun, ProtectionAucune));
  EXPECT_TRUE(ListeUtilisateursVisible(ChoixProteger, ProtectionAucune));
}

// ---- The dialog ----

struct Scene {
  // Keyed by item number, so the port's Elements function returns the items in ascending order.
  std::map<uint32_t, TypeElementProtege> elements;
  // An administrator may change items owned by others; tests about ownership have to turn this off
  // before building the dialog.
  bool administrateur = true;
  uint32_t courant = 10;
  // One record per protection write: item number, protected flag, owner's login.
  std::vector<std::tuple<uint32_t, bool, std::string>> ecritures;
  std::vector<std::pair<uint32_t, TypeChangementsAcces>> acces;
  // One record per call for rooms: group names, user names, and whether the rights are added. The
  // room numbers are not kept.
  std::vector<std::tuple<std::vector<std::string>, std::vector<std::string>, bool>> accesSalles;
  // The owner's login comes first, then the name of each entry handed over as AccesCoche.
  std::vector<std::string> creation;
  std::vector<std::string> informations;

  // The functions capture this scene by pointer, so they see changes made to it after the call,
  // and the scene has to outlive the installed port.
  void Installer() {
    TypePortProtection p;
    p.Entrees = [] { return Entrees(); };
    p.Elements = [this](bool) {
      std::vector<uint32_t> v;
      for (auto& [n, e] : elements) v.push_back(n);
      return v;
    };
    // An item missing from the map is reported as unreadable, and e is left as it was.
    p.Lire = [this](uint32_t n, bool, TypeElementProtege& e) {
      auto it = elements.find(n);
      if (it == elements.end()) return false;
      e = it->second;
      return true;
    };
    p.Administrateur = [this] { return administrateur; };
    p.UtilisateurCourant = [this] { return courant; };
    p.Logins = [] { return std::vector<std::string>{"anne", "bruno", "chloe"}; };
    // Any login other than anne or bruno resolves to 20, so this fake cannot stand for an unknown
    // user.
    p.UtilisateurDeLogin = [](const std::string& l) { return l == "anne" ? 10u : l == "bruno" ? 11u : 20u; };
    p.LoginDe = [](uint32_t u) { return u == 10 ? "anne" : u == 11 ? "bruno" : u == 20 ? "chloe" : ""; };
    p.EcrireProtection = [this](uint32_t n, bool, bool protege, const std::string& proprio) {
      ecritures.emplace_back(n, protege, proprio);
      return true;
    };
    p.ModifierAccesCours = [this](uint32_t n, const TypeChangementsAcces& c) {
      acces.emplace_back(n, c);
      return true;
    };
    // Rooms take their rights by name, several rooms to a call, whereas a course gets its own call
    // with user and group numbers. The writing functions of this port all answer true, so these
    // tests follow the path where each write succeeds.
    p.ModifierAccesSalles = [this](const std::vector<uint32_t>&, const std::vector<std::string>& g,
                                   const std::vector<std::string>& u, bool ajouter) {
      accesSalles.emplace_back(g, u, ajouter);
      return true;
    };
    p.RemettreCreation = [this](const std::string& proprio, const std::vector<TypeEntreeAcces>& liste) {
      creation.push_back(proprio);
      for (const auto& x : liste)
        if (x.etat == AccesCoche) creation.push_back(x.nom);
    };
    p.Informer = [this](const std::string& t, const std::string&) { informations.push_back(t); };
    PortProtection() = std::move(p);
  }
};

class Protection : public ::testing::Test {
 protected:
  // The port is global and its functions point into scene, which dies with the fixture; clearing
  // it here keeps the next test from calling into a destroyed object.
  void TearDown() override { PortProtection() = {}; }
  Scene scene;
};

TEST_F(Protection, OneProtectedRoomUntouchedWritesNothing) {
  scene.elements[5] = {5, true, 10};
  scene.Installer();
  // The second argument selects rooms rather than courses, and the third turns on creation mode.
  TFicheProtection fiche({5}, true, false, false);
  EXPECT_EQ(fiche.CheckProtege()->checkState(), Qt::Checked);
  EXPECT_TRUE(fiche.RienAValider());
  // Validation answers false when there is nothing to write, which tells this case apart from a
  // validation that succeeded.
  EXPECT_FALSE(fiche.BtnValiderClick());
  EXPECT_TRUE(scene.ecritures.empty());
  EXPECT_TRUE(scene.accesSalles.empty());
}

TEST_F(Protection, UncheckingFreesEveryItemAndKeepsTheirRights) {
  scene.elements[1] = {1, true, 10};
  scene.elements[2] = {2, true, 11};
  scene.elements[2].utilisateursAvecAcces = {20};
  scene.Installer();
  TFicheProtection fiche({1, 2}, false, false, false);
  fiche.CheckProtege()->setCheckState(Qt::Unchecked);
  // setCheckState emits no clicked() signal, so the test runs the handler itself instead of
  // relying on how the box is wired.
  fiche.ProtectionChange();
  EXPECT_TRUE(fiche.ListeUtilisateurs()->parentWidget()->isHidden());
  EXPECT_TRUE(fiche.BtnValiderClick());
  ASSERT_EQ(scene.ecritures.size(), 2u);
  EXPECT_FALSE(std::get<1>(scene.ecritures[0]));
  // Chloe's right on item 2 survives: freeing changes the flag and leaves the rights in place.
  EXPECT_TRUE(scene.acces.empty());
}

TEST_F(Protection, AnotherOwnerAloneRewritesEveryItem) {
  scene.elements[1] = {1, false, 10};
  scene.elements[2] = {2, true, 10};
  scene.Installer();
  TFicheProtection fiche({1, 2}, false, false, false);
  EXPECT_EQ(fiche.CheckProtege()->checkState(), Qt::PartiallyChecked);
  fiche.ComboBoxProprietaire()->setCurrentText("chloe");
  EXPECT_TRUE(fiche.BtnValiderClick());
  ASSERT_EQ(scene.ecritures.size(), 2u);
  // Only the owner changes. Each item is written with the flag it already had, false for 1 and
  // true for 2, because the mixed box expresses no choice.
  EXPECT_EQ(scene.ecritures[0], std::make_tuple(1u, false, std::string("chloe")));
  EXPECT_EQ(scene.ecritures[1], std::make_tuple(2u, true, std::string("chloe")));
}

TEST_F(Protection, RoomsGatherTheirRightsIntoOneCallEach) {
  scene.elements[5] = {5, false, 10};
  scene.elements[6] = {6, false, 10};
  scene.Installer();
  TFicheProtection fiche({5, 6}, true, false, false);
  fiche.CheckProtege()->setCheckState(Qt::Checked);
  fiche.ProtectionChange();  // the owner's group starts ticked
  EXPECT_TRUE(fiche.BtnValiderClick());
  // A single record for two rooms also shows that no separate removal call was made.
  ASSERT_EQ(scene.accesSalles.size(), 1u);
  // The owner, anne, belongs to Profs. The group's right covers her and bruno, so no user is named
  // in the call.
  EXPECT_EQ(std::get<0>(scene.accesSalles[0]), std::vector<std::string>{"Profs"});
  EXPECT_TRUE(std::get<1>(scene.accesSalles[0]).empty());
  EXPECT_TRUE(std::get<2>(scene.accesSalles[0]));
  fiche.resize(320, 420);
  vt::essai::GarderCapture(fiche.grab(), "fiche_protection.png");
}

TEST_F(Protection, AForgedStateNeverReachesItemsTheUserDoesNotOwn) {
  scene.administrateur = false;
  scene.courant = 10;
  scene.elements[1] = {1, false, 10};
  scene.elements[2] = {2, false, 11};
  scene.Installer();
  // Opening keeps only the user's own course, after a message.
  PortProtection().Elements = [](bool) { return std::vector<uint32_t>{1, 2}; };
  // The dialog built on both anyway, as a stale or forged state would be.
  TFicheProtection fiche({1, 2}, false, false, false);
  // Protecting is asked for both courses, but course 2 belongs to user 11 and the current user is
  // 10, so ownership has to be tested again at validation. Skipping that course does not make the
  // validation fail.
  fiche.CheckProtege()->setCheckState(Qt::Checked);
  fiche.ProtectionChange();
  EXPECT_TRUE(fiche.BtnValiderClick());
  ASSERT_EQ(scene.ecritures.size(), 1u);
  EXPECT_EQ(std::get<0>(scene.ecritures[0]), 1u);
}

TEST_F(Protection, CreationModePreparesTheOwnersGroupAndWritesNothing) {
  scene.Installer();
  TFicheProtection fiche({}, false, true, false, "bruno");
  EXPECT_FALSE(fiche.CheckProtege()->isEnabled());
  const auto& entrees = fiche.Etat().entrees;
  // With no stored rights to leave alone, each entry starts as a definite yes or no: bruno's group
  // 1 is ticked, and Vie and chloe are AccesDecoche rather than AccesIntact.
  for (const auto& x : entrees)
    EXPECT_EQ(x.etat, x.numeroGroupe == 1 ? AccesCoche : AccesDecoche) << x.nom;
  EXPECT_TRUE(fiche.BtnValiderClick());
  EXPECT_TRUE(scene.ecritures.empty());
  // The name bruno appears twice: first as the owner's login, then as a ticked entry of the list.
  EXPECT_EQ(scene.creation, (std::vector<std::string>{"bruno", "Profs", "anne", "bruno"}));
}

// The skinned list of users and groups: a click on a row ticks its entry, a
// second click unticks it, a group carries its users with it; no row stays
// selected.
TEST_F(Protection, ARowClickedInTheListTicksAndUnticksItsEntry) {
  scene.Installer();
  TFicheProtection fiche({}, false, true, false, "bruno");
  fiche.show();
  TQLSkinListe* liste = fiche.ListeUtilisateurs();
  // The title row is a fixed row and has to be taken off to count the five entries.
  ASSERT_EQ(liste->Liste()->RowCount() - liste->Liste()->FixedRows(), 5);
  const auto coches = [&] {
    std::vector<uint8_t> v;
    for (size_t i = 0; i < 5; ++i) v.push_back(fiche.Coche(i));
    return v;
  };
  EXPECT_EQ(fiche.Nom(4).toStdString(), "chloe");
  EXPECT_EQ(coches(), (std::vector<uint8_t>{CocheVerte, CocheVerte, CocheVerte, CocheAucune, CocheAucune}))
      << "the owner's group and its users";
  // Clicked rows count the title row as 0 while Coche and Nom count entries from 0, so row 5 is
  // entry 4, chloe.
  liste->CliquerLigne(5);
  EXPECT_EQ(fiche.Coche(4), CocheVerte);
  EXPECT_EQ(liste->NombreSelections(), 0);
  vt::essai::GarderCapture(fiche.grab(), "shots-p/fiche_protection_liste.png");
  liste->CliquerLigne(5);
  EXPECT_EQ(fiche.Coche(4), CocheAucune);
  liste->CliquerLigne(1);
  EXPECT_EQ(coches(), (std::vector<uint8_t>{CocheAucune, CocheAucune, CocheVerte, CocheAucune, CocheAucune}))
      << "the group and its users unticked, the chosen owner kept";
  EXPECT_TRUE(fiche.BtnValiderClick());
  // The list handed over holds no AccesCoche entry for bruno, although his row shows a green tick:
  // the one name recorded is the owner's login.
  EXPECT_EQ(scene.creation, (std::vector<std::string>{"bruno"}));
}

}  // namespace
}  // namespace vt::essai
