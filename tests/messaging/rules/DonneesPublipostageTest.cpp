// The people behind a list's rows: scopes, the students of groups and
// diplomas counted once, the teachers of a diploma list, blank addresses.

#include "messaging/rules/DonneesPublipostage.h"

#include <gtest/gtest.h>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/TableRessources.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

class DonneesPublipostageTest : public essai::BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    // Diploma L (with a TD group) and diploma M; group G holds L.
    l = Creer(G::Classe, "L");
    td = Creer(G::TD, "TD", "", "", Partition(l, "Groupes"));
    Lier(l, td);
    m = Creer(G::Classe, "M");
    g = Creer(G::Groupe, "G");
    Lier(g, l);
    // Each resource's own entry carries its extraction mark.
    for (uint32_t r : {l, td, m, g}) Lier(r, r);
    for (uint32_t r : {l, g}) CocherRessource(r, false);  // M alone stays extracted
    // Created out of name order: the rows must come out by name.
    zoe = Eleve("ZOE", "zoe@exemple.fr");
    ana = Eleve("ANA", "   ");
    bob = Eleve("BOB", "");
    Inscrire(ana, l);
    Inscrire(zoe, l);
    Inscrire(zoe, m);
    Inscrire(bob, m);
  }
  uint32_t Eleve(const std::string& nom, const std::string& email) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Email.Definir(email);
    e.Visible = 1;
    e.Affiche = nom != "BOB";
    uint32_t n = 0;
    return Table("ELEVE")->CreerArticle(&e, n) ? 0 : n;
  }
  void Inscrire(uint32_t eleve, uint32_t ressource) {
    TypeRelationRessourceEleveXi a;
    InitialiserRelationRessourceEleve(a);
    a.Genre = TRessource::Genre(ressource);
    a.Ressource = ressource;
    a.Eleve = eleve;
    uint32_t n = 0;
    ASSERT_FALSE(Table("RelationRessourceEleve")->CreerArticle(&a, n));
  }
  void Email(uint32_t ressource, const std::string& adresse) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(ressource, r));
    r.email.Definir(adresse);
    ASSERT_FALSE(Ressources()->ModifierArticle(ressource, &r));
  }
  // The selected rows given, the other scopes from the tables.
  static TPortDonneesPublipostage Selection(TCardinalDynArray selection) {
    TPortDonneesPublipostage port;
    port.Lignes = [selection](uint8_t genre, int32_t portee) {
      return portee == 0 ? selection : LignesDeLaPortee(genre, false, portee);
    };
    return port;
  }
  uint32_t l = 0, td = 0, m = 0, g = 0, zoe = 0, ana = 0, bob = 0;
};

TEST_F(DonneesPublipostageTest, StudentsOfDiplomasAndGroupsPerScope) {
  struct Cas {
    uint8_t genre;
    TCardinalDynArray selection;
    std::array<TCardinalDynArray, 3> personnes;
    std::array<uint32_t, 3> ressources;  // rows counted per scope
  } cas[] = {
      // Nothing selected: scope 0 empty and counted 0.
      {GenreListeDiplomes, {}, {TCardinalDynArray{}, {bob, zoe}, {ana, bob, zoe}}, {0, 1, 2}},
      // Both diplomas: ZOE once, by name.
      {GenreListeDiplomes, {m, l}, {TCardinalDynArray{ana, bob, zoe}, {bob, zoe}, {ana, bob, zoe}}, {2, 1, 2}},
      // A group and one of its diplomas: each student once.
      {GenreListeGroupes, {g, l}, {TCardinalDynArray{ana, zoe}, {}, {ana, zoe}}, {2, 0, 1}},
  };
  for (const Cas& c : cas) {
    const TDonneesPublipostage d = CalculerDonneesPublipostage(c.genre, false, false, Selection(c.selection));
    for (int32_t p = 0; p < 3; ++p) {
      EXPECT_EQ(d.PersonnesDe(p), c.personnes[size_t(p)]) << int(c.genre) << " scope " << p;
      EXPECT_EQ(d.NombreRessources(p), c.ressources[size_t(p)]) << int(c.genre) << " scope " << p;
    }
    EXPECT_EQ(d.NombrePersonnes(3), 0u);  // no detail list
    EXPECT_TRUE(d.PersonnesDe(3).empty());
    EXPECT_EQ(d.NombrePersonnes(7), 0u);
  }
  const TDonneesPublipostage d = CalculerDonneesPublipostage(GenreListeGroupes, false, false, Selection({g, l}));
  EXPECT_EQ(d.NombreGroupes(0), 1u);
  EXPECT_EQ(d.NombreDiplomes(0), 1u);
  EXPECT_EQ(d.NombreTD(0), 0u);
}

TEST_F(DonneesPublipostageTest, StudentsAndTeachersListsAndAddresses) {
  // The student list: rows themselves; a blank address is no address.
  TDonneesPublipostage d = CalculerDonneesPublipostage(GenreListeEleves, false, false, Selection({bob, ana}));
  EXPECT_EQ(d.PersonnesDe(0), (TCardinalDynArray{ana, bob}));
  EXPECT_EQ(d.PersonnesDe(2), (TCardinalDynArray{ana, bob, zoe}));
  EXPECT_EQ(d.PersonnesDe(1), (TCardinalDynArray{ana, zoe}));  // BOB is not shown
  EXPECT_FALSE(d.AUnEmail(0));
  EXPECT_TRUE(d.AUnEmail(2));
  EXPECT_EQ(d.NombreRessources(2), 0u);

  // Teachers: the rows, extracted being marked.
  const uint32_t p1 = Creer(G::Professeur, "DUPONT"), p2 = Creer(G::Professeur, "ALBERT");
  for (uint32_t p : {p1, p2}) Lier(p, p);
  Email(p2, " prof@exemple.fr ");
  CocherRessource(p2, false);
  d = CalculerDonneesPublipostage(GenreListeProfesseurs, false, false, Selection({p1}));
  EXPECT_EQ(d.PersonnesDe(1), (TCardinalDynArray{p1}));
  EXPECT_EQ(d.PersonnesDe(2), (TCardinalDynArray{p2, p1}));
  EXPECT_FALSE(d.AUnEmail(0));
  EXPECT_TRUE(d.AUnEmail(2));

  // "INTERVENANT" of diplomas: their teachers by name, once, with the parts
  // of a row asked for when the list does not show them; the detail list.
  std::vector<std::pair<uint32_t, bool>> demandes;
  TPortDonneesPublipostage port = Selection({l, m});
  port.Enseignants = [&](uint32_t r, bool parties) {
    demandes.emplace_back(r, parties);
    return r == l ? TCardinalDynArray{p1, p2} : TCardinalDynArray{p1};
  };
  port.SousListe = [&] { return TCardinalDynArray{p1}; };
  for (bool deployee : {false, true}) {
    demandes.clear();
    d = CalculerDonneesPublipostage(GenreListeDiplomes, deployee, true, port);
    EXPECT_TRUE(d.EstListeIntervenants());
    EXPECT_EQ(d.PersonnesDe(0), (TCardinalDynArray{p2, p1}));
    EXPECT_EQ(d.PersonnesDe(3), TCardinalDynArray{p1});
    EXPECT_EQ(d.NombreDiplomes(0), 2u);
    ASSERT_FALSE(demandes.empty());
    EXPECT_EQ(demandes.front().second, !deployee);
    EXPECT_TRUE(d.AUnEmail(0));  // teachers' addresses
  }
  // The same flag on a teacher list means nothing.
  EXPECT_FALSE(CalculerDonneesPublipostage(GenreListeProfesseurs, false, true, port).EstListeIntervenants());
  // A genre without people: no scope, no address.
  d = CalculerDonneesPublipostage(9, false, false, Selection({1}));
  for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(d.NombrePersonnes(p), 0u);
  EXPECT_FALSE(d.AUnEmail(2));
}

}  // namespace
}  // namespace vt
