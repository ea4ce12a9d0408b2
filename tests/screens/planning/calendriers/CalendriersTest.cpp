// The calendar rules on a base with three calendars (the default one,
// "Lycée", "Collège"), the calendar service standing in on the table itself:
// the default calendar, names in use, copies, the last week of a calendar,
// deleting the current calendar. The fixture's bodies are here; the page is
// driven offscreen in PageCalendriersTest.cpp.

#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "tests/screens/planning/calendriers/BaseCalendriers.h"

namespace vt::essai {

using D = TypeDomaineHebdomadaire;

Calendriers::Calendriers() = default;
Calendriers::~Calendriers() = default;

void Calendriers::SetUp() {
  BaseRessources::SetUp();
  // A new base holds its default calendar, unnamed.
  for (uint32_t n : CalendriersParNom())
    if (EstCalendrierParDefaut(n)) defaut = n;
  lycee = Calendrier("Lycée", {D::Plage(1, 20).Semaines(), D::Plage(21, 40).Semaines(), 0, 0, 0});
  college = Calendrier("Collège", {0, 0, D::Plage(5, 6).Semaines(), 0, 0});
  ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                   int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    messages.push_back(texte);
    return BD_ReponseOK;
  });
  TypeServicesCalendrier& s = ServicesCalendrier();
  ancien_ = s;
  s.Creer = [this](const std::string& nom, uint32_t modele) {
    appels.push_back("Creer " + nom);
    TypeCalendrierXi c{};
    if (modele) LireCalendrier(modele, c);
    c.Libelle.Definir(nom);
    uint32_t n = 0;
    return Table("CALENDRIER")->CreerArticle(&c, n) ? 0u : n;
  };
  s.Modifier = [this](uint32_t n, const TypeCalendrierXi& c) {
    appels.push_back("Modifier");
    return !Table("CALENDRIER")->ModifierArticle(n, &c);
  };
  s.ModifierLibelle = [this](uint32_t n, const std::string& nom) {
    TypeCalendrierXi c{};
    LireCalendrier(n, c);
    c.Libelle.Definir(nom);
    return !Table("CALENDRIER")->ModifierArticle(n, &c);
  };
  s.Supprimer = [this](uint32_t n) {
    appels.push_back("Supprimer");
    return !Table("CALENDRIER")->SupprimerArticle(n);
  };
}

void Calendriers::TearDown() {
  ServicesCalendrier() = ancien_;
  InstallerBoiteDeDialogue(ancienneBoite_);
  BaseRessources::TearDown();
}

uint32_t Calendriers::Calendrier(const std::string& nom, std::array<uint64_t, 5> periodes) {
  TypeCalendrierXi c{};
  c.Libelle.Definir(nom);
  for (int i = 0; i < 5; ++i) c.Periodes[i] = periodes[size_t(i)];
  uint32_t n = 0;
  EXPECT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
  return n;
}

std::vector<std::string> Calendriers::Noms() {
  std::vector<std::string> r;
  for (uint32_t n : CalendriersParNom()) r.push_back(NomAfficheCalendrier(n));
  return r;
}

namespace {

TEST_F(Calendriers, DefaultCalendarNamesAndCopies) {
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Défaut", "Collège", "Lycée"}));
  TypeRefusCalendrier refus;
  // The default calendar keeps its name and stays; its periods change.
  EXPECT_EQ(NommerCalendrier(defaut, "Autre", refus), 0u);
  EXPECT_EQ(refus, TypeRefusCalendrier::Defaut);
  EXPECT_FALSE(SupprimerCalendrier(defaut, refus));
  EXPECT_EQ(refus, TypeRefusCalendrier::Defaut);
  EXPECT_TRUE(ModifierPeriodeCalendrier(defaut, 2, D::Plage(3, 4).Semaines(), refus));
  // A name in use is refused; trailing blanks go, 30 characters at most.
  EXPECT_EQ(NommerCalendrier(college, "Lycée  ", refus), 0u);
  EXPECT_EQ(refus, TypeRefusCalendrier::NomPris);
  const uint32_t cree = NommerCalendrier(0, std::string(35, 'x') + "  ", refus);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(NomAfficheCalendrier(cree), std::string(30, 'x'));
  // Copies take the model's name, then a number.
  const uint32_t c1 = DupliquerCalendrier(lycee, refus), c2 = DupliquerCalendrier(lycee, refus);
  EXPECT_EQ(NomAfficheCalendrier(c1), "Lycée - copie");
  EXPECT_EQ(NomAfficheCalendrier(c2), "Lycée - copie  (2)");
  TypeCalendrierXi c{};
  ASSERT_TRUE(LireCalendrier(c2, c));
  EXPECT_EQ(uint64_t{c.Periodes[1]}, D::Plage(21, 40).Semaines());
  EXPECT_LE(NomAfficheCalendrier(DupliquerCalendrier(cree, refus)).size(), 30u);
}

// Emptying the last period that holds a week is refused; the stored weeks stay.
TEST_F(Calendriers, LastWeekKept) {
  TypeRefusCalendrier refus;
  EXPECT_FALSE(ModifierPeriodeCalendrier(college, 3, 0, refus));
  EXPECT_EQ(refus, TypeRefusCalendrier::VideInterdit);
  TypeCalendrierXi c{};
  ASSERT_TRUE(LireCalendrier(college, c));
  EXPECT_EQ(uint64_t{c.Periodes[2]}, D::Plage(5, 6).Semaines());
  EXPECT_TRUE(appels.empty());
  // Weeks beyond 52 do not count as a week.
  EXPECT_FALSE(ModifierPeriodeCalendrier(college, 3, uint64_t{1} << 53, refus));
  EXPECT_TRUE(ModifierPeriodeCalendrier(college, 1, D::Plage(1, 1).Semaines(), refus));
  EXPECT_TRUE(ModifierPeriodeCalendrier(college, 3, 0, refus));
}

TEST_F(Calendriers, DeletingTheCurrentCalendarForgetsIt) {
  ParametresUtilisateur().DefinirCalendrierCourant(lycee);
  TypeRefusCalendrier refus;
  // Not deleted (the planner said no, or it is in use): it stays his choice.
  const auto supprimer = ServicesCalendrier().Supprimer;
  ServicesCalendrier().Supprimer = [](uint32_t) { return false; };
  EXPECT_FALSE(SupprimerCalendrier(lycee, refus));
  ServicesCalendrier().Supprimer = supprimer;
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), lycee);
  EXPECT_TRUE(SupprimerCalendrier(lycee, refus));
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), 0u);
  ParametresUtilisateur().DefinirCalendrierCourant(college);
  EXPECT_TRUE(ModifierLibellesPeriodes(college, {"  Trim. 1 très long  ", "", "", "", ""}));
  TypeCalendrierXi c{};
  ASSERT_TRUE(LireCalendrier(college, c));
  EXPECT_EQ(c.LibellesPeriodes[0].Texte(), "  Trim. 1 tr");  // 12 characters
  EXPECT_EQ(LibellePeriode(c, 2), "Période 2");
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), college);
  ParametresUtilisateur().DefinirCalendrierCourant(0);
}

}  // namespace
}  // namespace vt::essai
