/*
 * Checks small value types: strings of fixed width, a growing list of numbers with domains,
 * references to users, an item that is either a group or a user, and an article element. Users and
 * articles are reached through installed hooks; the tests supply small tables of their own and put
 * empty hooks back at the end. A user reference pairs a scrambled login with a cached number, and
 * the group-or-user item holds such a reference. Items go through a transfer record and back, and
 * the article element through a binary formatter.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/object/Exceptions.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {
namespace {

TEST(ChaineCourte, CutToTheWidthAndCompareByBytes) {
  auto c = DepuisChaine<5>("Abcdefg");
  EXPECT_EQ(EnChaine(c), "Abcde");
  EXPECT_EQ(c.longueur, 5);
  EXPECT_TRUE(Egal(c, DepuisChaine<5>("Abcde")));
  EXPECT_TRUE(Different(c, DepuisChaine<5>("ABCDE")));  // letter case counts
  EXPECT_TRUE(Different(DepuisChaine<5>("ab"), DepuisChaine<5>("abc")));

  // Cut to characters as stored: "é" is one byte of the code page.
  auto accent = DepuisChaine<3>("éèàù");
  EXPECT_EQ(EnChaineExplicite(accent), "éèà");
  // The length is the first byte in memory and so the lowest of the integer: 03, then E9, E8 and
  // E0 for é, è and à.
  EXPECT_EQ(EnEntier32(accent), 0xE0E8E903u);

  auto longue = DepuisChaine<16>("Informatique");
  // Going to a narrower width cuts the text as well; a wider one keeps it whole.
  EXPECT_EQ(EnChaine(DepuisChaineCourte<5>(longue)), "Infor");
  EXPECT_EQ(EnChaine(DepuisChaineCourte<80>(longue)), "Informatique");
  EXPECT_EQ(ConcatenerChaine(DepuisChaine<12>("TD"), " 1"), "TD 1");
  EXPECT_EQ(ConcatenerAChaine("Groupe ", DepuisChaine<12>("A")), "Groupe A");
}

TEST(ChaineCourte, BytesByPosition) {
  auto c = DepuisChaine<6>("abc");
  // Position 0 is the length byte, so the text starts at 1.
  EXPECT_EQ(CaractereA(c, 0), 3);
  EXPECT_EQ(CaractereA(c, 2), 'b');
  // Position 6 is past the text but still within the width, so it can be read and holds 0.
  EXPECT_EQ(CaractereA(c, 6), 0);
  DefinirCaractere(c, 2, 'X');
  EXPECT_EQ(EnChaine(c), "aXc");
  // The bound is the width, 6, and not the current length, 3.
  EXPECT_THROW(CaractereA(c, 7), ERangeError);
  EXPECT_THROW(DefinirCaractere(c, 7, 'y'), ERangeError);
}

TEST(NumerosEtDomaines, GrowsByTensThenByHundreds) {
  TypeNumerosEtDomaines t;
  t.Ajouter(7, TypeDomaineHebdomadaire::Plage(1, 3), -2);
  EXPECT_EQ(t.nombre, 1);
  // The vector's size is the room reserved, while nombre counts the entries in use.
  EXPECT_EQ(t.elements.size(), 10u);
  EXPECT_EQ(t.elements[0].numero, 7u);
  EXPECT_EQ(t.elements[0].domaine, TypeDomaineHebdomadaire::Plage(1, 3));
  EXPECT_EQ(t.elements[0].valeur, -2);
  // With the one above this makes 30 entries, which exactly fill three steps of ten.
  for (uint32_t i = 2; i <= 30; ++i) t.Ajouter(i, DomainePlein, 0);
  EXPECT_EQ(t.elements.size(), 30u);
  t.Ajouter(31, DomainePlein, 0);
  // The 31st entry finds the room full, and from here the step is 100.
  EXPECT_EQ(t.elements.size(), 130u);
  EXPECT_EQ(t.elements[30].numero, 31u);
  t.Vider();
  EXPECT_EQ(t.nombre, 0);
  EXPECT_TRUE(t.elements.empty());
}

// A users table of a few logins by number, answered through the hooks.
class UtilisateursEssai : public ::testing::Test {
 protected:
  // Static because the hooks capture nothing and can reach only static data; SetUp refills it so
  // that one test's changes do not reach the next.
  static inline std::map<uint32_t, std::string> utilisateurs;

  void SetUp() override {
    utilisateurs = {{3, "DUPONT"}, {7, "MARTIN"}};
    InstallerAccesUtilisateurs({
        [](const TypeLoginCrypte& login) -> uint32_t {
          // The logins must be compared with LoginCrypteEgal, since scrambling the same name again
          // gives other bytes. The empty-name test keeps an empty login from matching a nameless
          // user, and 0 stands for no user.
          for (const auto& [n, nom] : utilisateurs)
            if (LoginCrypteEgal(login, LoginCrypteDeChaine(nom)) && !nom.empty()) return n;
          return 0;
        },
        [](uint32_t n) { return LoginCrypteDeChaine(utilisateurs.contains(n) ? utilisateurs[n] : ""); },
        [](uint32_t n) { return utilisateurs.contains(n); },
    });
  }
  void TearDown() override { InstallerAccesUtilisateurs({}); }

  // Fills the fields directly, without a lookup, so that a test can pair a name with a number the
  // table does not give it.
  static TypeReferenceUtilisateur Reference(const char* nom, uint32_t numero) {
    TypeReferenceUtilisateur r;
    r.nomProtege = LoginCrypteDeChaine(nom);
    r.numero = numero;
    return r;
  }
};

TEST_F(UtilisateursEssai, ReferenceResolvesAndFollowsTheUsersTable) {
  TypeReferenceUtilisateur r;
  r.DepuisChaine(" dupont ");
  EXPECT_EQ(r.numero, 3u);
  EXPECT_EQ(r.EnChaine(), "DUPONT");

  r.AffecterNumero(7);
  EXPECT_EQ(r.EnChaine(), "MARTIN");
  // No user has number 99, so the name becomes empty instead of staying MARTIN.
  r.AffecterNumero(99);
  EXPECT_TRUE(LoginCrypteEstVide(r.NomProtege()));

  // The user 3 goes and comes back as 12: the cached number follows the name.
  r.DepuisChaine("Dupont");
  utilisateurs.erase(3);
  utilisateurs[12] = "DUPONT";
  EXPECT_EQ(r.Numero(), 12u);
  EXPECT_EQ(r.numero, 12u);
  utilisateurs.erase(12);
  EXPECT_EQ(r.Numero(), 0u);
  EXPECT_EQ(r.numero, 12u);  // an unresolved name keeps the last number
}

TEST_F(UtilisateursEssai, ReferencesEqualByNumberThenByNameWithoutCase) {
  // The numbers are compared first, so two references numbered 7 are equal under different names.
  // The names decide when both numbers are 0. An unresolved 0 differs from 3 even with the same
  // name.
  struct Cas {
    TypeReferenceUtilisateur a, b;
    bool egal;
    int32_t ordre;
  } const cas[] = {
      {Reference("dupont", 0), Reference("DUPONT", 0), true, 0},
      {Reference("DUPONT", 3), Reference("DUPONT", 7), false, -1},
      {Reference("DUPONT", 7), Reference("MARTIN", 7), true, 0},
      {Reference("MARTIN", 0), Reference("dupont", 0), false, 1},
      {Reference("DUPONT", 0), Reference("DUPONT", 3), false, -1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TypeReferenceUtilisateur::Egal(c.a, c.b), c.egal) << c.a.EnChaine() << " " << c.b.EnChaine();
    // The order must give 0 exactly where Egal answers true.
    EXPECT_EQ(ComparerReferencesUtilisateurs(&c.a, &c.b), c.ordre) << c.a.EnChaine() << " " << c.b.EnChaine();
  }
}

TEST_F(UtilisateursEssai, AdministeredItemsBuiltTransferredAndCompared) {
  TypeAdministre groupe, utilisateur;
  // A null result means success. The group name is cut to 32 characters, and the blank at the cut
  // is kept.
  EXPECT_EQ(TypeAdministre::Creer(0, "Professeurs de mathématiques et de physique", groupe), nullptr);
  EXPECT_EQ(groupe.EnChaine(), "Professeurs de mathématiques et ");
  // A user's name passes through the login form, which puts it in upper case, and its number comes
  // from the users table.
  EXPECT_EQ(TypeAdministre::Creer(1, "martin", utilisateur), nullptr);
  EXPECT_EQ(utilisateur.EnChaine(), "MARTIN");
  EXPECT_EQ(utilisateur.NumeroUtilisateur(), 7u);
  EXPECT_TRUE(utilisateur.EstUtilisateur(Reference("MARTIN", 7)));
  EXPECT_FALSE(groupe.EstUtilisateur(Reference("MARTIN", 7)));

  // The transfer form: the kind, then the group name and 3 zero bytes, or
  // the scrambled login; it reads back into the same item.
  TypeAdministreTransfert t;
  EXPECT_EQ(TypeAdministre::VersTransfert(groupe, t), nullptr);
  EXPECT_EQ(t.genre, 0);
  // The 33 bytes are the length and the 32 characters. The 3 zero bytes bring them to 36, the size
  // of a scrambled login, so both kinds fill the same field.
  EXPECT_EQ(std::memcmp(t.donnees, &groupe.nomGroupe, 33), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t.donnees) + 33, 3), std::string(3, '\0'));
  TypeAdministre relu;
  EXPECT_EQ(TypeAdministre::DepuisTransfert(t, relu), nullptr);
  EXPECT_EQ(ComparerAdministres(&relu, &groupe), 0);

  EXPECT_EQ(TypeAdministre::VersTransfert(utilisateur, t), nullptr);
  EXPECT_EQ(t.genre, 1);
  EXPECT_EQ(TypeAdministre::DepuisTransfert(t, relu), nullptr);
  // The transfer form carries the login and not the number, so 7 is found again through the users
  // table.
  EXPECT_EQ(relu.utilisateur.numero, 7u);
  EXPECT_TRUE(relu.EstUtilisateur(utilisateur.utilisateur));

  // Groups before users; names without case within a kind.
  TypeAdministre autre;
  TypeAdministre::Creer(0, "PROFESSEURS DE MATHÉMATIQUES ET ", autre);
  EXPECT_EQ(ComparerAdministres(&groupe, &autre), 0);
  // The kind is compared before the name: by name alone, MARTIN would come before the group.
  EXPECT_EQ(ComparerAdministres(&utilisateur, &groupe), 1);
  TypeAdministre::Creer(1, "dupont", autre);
  EXPECT_EQ(ComparerAdministres(&autre, &utilisateur), -1);
}

TEST(Administre, UnknownKindIsRefusedAndLeavesTheResultZeroed) {
  TypeAdministre a;
  // Fills the item first, so that finding it empty after the refusal proves it was cleared.
  TypeAdministre::Creer(0, "Groupe", a);
  // The error comes back as an object instead of an exception; 2 is the first value past the two
  // kinds.
  IPtr<IResultat> erreur = TypeAdministre::Creer(2, "Groupe", a);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(erreur->EstErreur());
  EXPECT_EQ(erreur->Message(), "Valeur hors bornes TypeGenreAdministre (2)");
  EXPECT_EQ(a.EnChaine(), "");

  TypeAdministreTransfert t;
  t.genre = 5;
  // A plausible length byte, to show that nothing is taken from the data when the kind is unknown.
  t.donnees[0] = 3;
  ASSERT_TRUE(TypeAdministre::DepuisTransfert(t, a));
  EXPECT_EQ(a.nomGroupe.longueur, 0);
  // The cast forces a kind the type does not have. The 5 left in t from above must then give way
  // to 0.
  a.genre = TypeGenreAdministre(9);
  ASSERT_TRUE(TypeAdministre::VersTransfert(a, t));
  EXPECT_EQ(t.genre, 0);
}

// Articles renumbered between writing and reading: the element travels by
// its IDENT (here ten times the number, read back into the new numbering).
TEST(NumeroEtGenreApport, TravelsByIdentAndChecksInItsKindsTable) {
  // Static, since the hooks below capture nothing; decalage shifts the numbering between writing
  // and reading.
  static std::vector<std::string> verifies;
  static uint32_t decalage = 0;
  InstallerAccesArticles({
      [](std::string_view table, uint32_t n) -> uint32_t { return table == "MODULE" ? n * 10 : 0; },
      [](std::string_view table, uint32_t ident) -> uint32_t { return table == "MODULE" ? ident / 10 + decalage : 0; },
      [](std::string_view table, uint32_t n, uint32_t options) {
        verifies.push_back(std::string(table) + " " + std::to_string(n) + " " + std::to_string(options));
      },
  });
  auto* apport = Nouveau<TNumeroEtGenreApport>(4u, TNumeroEtGenreApport::GA_Module);
  auto* f = Nouveau<TBinaryFormatter>();
  apport->Ecrire(f, ClasseFormat<TFSComplet>());
  const std::string octets = static_cast<TMemoryStream*>(f->TCustomFormatter::Flux())->Octets();
  // Guards the next line, where a shorter text would make the subtraction wrap around.
  ASSERT_GE(octets.size(), 8u);
  // Number 4 is written as its IDENT 40, hexadecimal 28, followed by the kind 2, each on four
  // bytes with the lowest first.
  EXPECT_EQ(octets.substr(octets.size() - 8), std::string("\x28\0\0\0\x02\0\0\0", 8));

  // From here IDENT 40 reads back as 40 / 10 + 100 = 104.
  decalage = 100;
  auto* relu = Nouveau<TNumeroEtGenreApport>();
  // Writing left the position at the end, so the stream must be rewound before reading.
  f->TCustomFormatter::Flux()->SetPosition(0);
  relu->Lire(f, ClasseFormat<TFSComplet>());
  EXPECT_EQ(relu->Numero, 104u);
  EXPECT_EQ(relu->Genre, TNumeroEtGenreApport::GA_Module);

  relu->Verifier(3);
  // The check receives the table name of the kind, the new number and the options unchanged.
  EXPECT_EQ(verifies, std::vector<std::string>{"MODULE 104 3"});
  EXPECT_EQ(TNumeroEtGenreApport::NomTable(0), "CURSUS");
  EXPECT_EQ(TNumeroEtGenreApport::NomTable(1), "RESSOURCE");
  // A kind past the last one has no table and gives an empty name.
  EXPECT_EQ(TNumeroEtGenreApport::NomTable(3), "");
  Detruire(relu);
  Detruire(apport);
  Detruire(f);
  InstallerAccesArticles({});
}

}  // namespace
}  // namespace vt
