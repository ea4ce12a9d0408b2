/*
 * Tests who may change a protected article and how the grants for courses and rooms are kept. The
 * first fixture answers questions about administrators and groups through a small port, so
 * DeciderAcces runs without any table. The second registers the tables and creates one course and
 * one room, whose grants are then written, read as bytes and listed. The last test loads default
 * users and checks that GroupeDeLUtilisateur leaves the shared cursors where they were. Logins and
 * group names differing only by case are expected to match.
 */
#include <gtest/gtest.h>

#include "data/protection/AccesProtege.h"
#include "data/protection/SupProtectionCours.h"
#include "data/protection/SupProtectionRessource.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

using namespace essai;

TypeReferenceUtilisateur Utilisateur(const std::string& login) {
  TypeReferenceUtilisateur u;
  u.DepuisChaine(login);
  return u;
}

class AccesProtegeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypePortAccesProtege port;
    port.LoginEstAdministrateur = [](const TypeLoginCrypte& login) { return LoginCrypteVersChaine(login) == "ADMIN"; };
    port.GroupeDeLUtilisateur = [](const TypeReferenceUtilisateur& u) {
      const std::string login = u.EnChaine();
      // An empty name means that the user belongs to no group. The group is spelled Profs here and
      // PROFS in the grants, so ALICE's case also tests the comparison of names.
      return login == "ALICE" || login == "BOB" ? std::string("Profs") : std::string();
    };
    InstallerPortAccesProtege(port);
  }
  // An empty port is put back so that these invented users do not reach other tests.
  void TearDown() override { InstallerPortAccesProtege({}); }
};

TEST_F(AccesProtegeTest, QuiPeutModifierUnArticleProtege) {
  // Grants of the article (for a course, those of its family's father).
  const std::vector<TypeAdministre> accords = {AdministreUtilisateur(Utilisateur("CLAIRE")),
                                               AdministreGroupe("PROFS")};
  // Tells whether one grantee is in the list. ComparerAdministres gives 0 for the same grantee, so
  // DeciderAcces needs to know nothing of how grants are held.
  auto accorde = [&](const TypeAdministre& a) {
    for (const TypeAdministre& b : accords)
      if (ComparerAdministres(&a, &b) == 0) return true;
    return false;
  };
  const TypeReferenceUtilisateur proprietaire = Utilisateur("OWEN");
  struct Cas {
    const char* qui;
    bool libre;
    TypeAdministre item;
    bool autorise;
  };
  // ALICE holds no grant of her own: the port puts her in Profs, and that group is granted. ZOE
  // has neither grant nor group and is refused, yet passes when the article is free.
  const Cas cas[] = {
      {"anybody on a free article", true, AdministreUtilisateur(Utilisateur("ZOE")), true},
      {"the owner", false, AdministreUtilisateur(Utilisateur("owen")), true},
      {"an administrator of the profile", false, AdministreUtilisateur(Utilisateur("ADMIN")), true},
      {"a user granted", false, AdministreUtilisateur(Utilisateur("CLAIRE")), true},
      {"a member of a group granted, names compared without case", false, AdministreUtilisateur(Utilisateur("ALICE")),
       true},
      {"a group granted", false, AdministreGroupe("Profs"), true},
      {"a group not granted", false, AdministreGroupe("Eleves"), false},
      {"a user of no group", false, AdministreUtilisateur(Utilisateur("ZOE")), false},
      {"a group named after the owner is not the owner", false, AdministreGroupe("OWEN"), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(DeciderAcces(c.libre, c.item, proprietaire, accorde), c.autorise) << c.qui;
}

// The course table as its unit will register it.
class TTableCoursEssai : public TNetEssai {
  VT_CLASSE(TTableCoursEssai, TNetEssai)
 public:
  // The string and the void** are left unnamed and unused; only the base and the name reach
  // TNetEssai.
  TTableCoursEssai(TNetBase* base, std::string, std::string nom, void**) : TNetEssai(base, std::move(nom)) {}
  // Ignores the version: the same class is returned whichever one is asked for.
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }
};

class ProtectionTables : public BaseTables {
 protected:
  // The three registrations come before BaseTables::SetUp and the records are created after it,
  // once Table() can return the tables.
  void SetUp() override {
    EnregistrerClasseTable("COURS", TTableCoursEssai::ReferenceClasse(), nullptr);
    EnregistrerTableProtectionCours();
    EnregistrerTableProtectionRessource();
    BaseTables::SetUp();
    cours = static_cast<TNetEssai*>(Table("COURS"))->Creer(1, "C1");
    salle = static_cast<TNetEssai*>(Table("RESSOURCE"))->Creer(1, "S1");
  }
  // Returns the number of the new grant, or 0 if the table refuses it, so a test can check for a
  // duplicate in a single call.
  uint32_t Accorder(uint32_t c, const TypeAdministre& a) {
    TypeProtectionCoursXi p;
    InitialiserProtectionCours(p);
    p.Cours = c;
    p.Administre = a;
    uint32_t n = 0;
    return Table("PROTECTIONCOURS")->CreerArticle(&p, n) ? 0 : n;
  }
  uint32_t cours = 0, salle = 0;
};

TEST_F(ProtectionTables, AccordsDeCoursStockesEtUniques) {
  const uint32_t n = Accorder(cours, AdministreGroupe("Profs"));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Accorder(cours, AdministreGroupe("PROFS")), 0u) << "group names differing by case are one grantee";
  EXPECT_NE(Accorder(cours, AdministreUtilisateur(Utilisateur("PROFS"))), 0u) << "a user and a group are distinct";
  // Three grants were tried; the refused duplicate must leave nothing behind.
  EXPECT_EQ(ProtectionsDuCours(cours).size(), 2u);

  TNetXi* table = Table("PROTECTIONCOURS");
  const std::string stocke = Stocke(table, n);
  ASSERT_EQ(stocke.size(), 45u);
  EXPECT_EQ(stocke.substr(4, 4), OctetsDe(Table("COURS")->IdentDeNumero(cours)));
  // Byte 8 holds the kind of grantee, 0 for a group, followed by the name as a length byte and its
  // characters. The 7 bytes compared after the kind cover the length, the five letters of Profs
  // and one byte more.
  EXPECT_EQ(stocke.substr(8, 8), Octets({Octet(0), Courte("Profs", 32).substr(0, 7)}));
  std::string mauvais = stocke;
  // 7 is no kind of grantee, so reading the record has to give an error that names the type and
  // the value.
  mauvais[8] = 7;
  IPtr<IResultat> erreur;
  Converti(table, mauvais, &erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), "Valeur hors bornes TypeGenreAdministre (7)");

  TPossede<TNetXi> ancien = Lecteur(base_.get(), TNetProtectionCours::ReferenceClasse(), 6, 0, 0);
  EXPECT_EQ(ancien->TailleEnregistrement(), 40u);
}

TEST_F(ProtectionTables, AccordsDeSallesParNom) {
  TypeProtectionRessourceXi p;
  InitialiserProtectionRessource(p);
  p.Genre = 0xFF;  // the genre of a resource the test table does not know
  p.Ressource = salle;
  uint32_t n = 0;
  // Zed goes in first, so the list expected below, Alpha then Zed, shows an order by name and not
  // by creation. p is reused, with only the grantee changed.
  for (const char* nom : {"Zed", "Alpha"}) {
    p.Administre = AdministreGroupe(nom);
    EXPECT_FALSE(Table("PROTECTIONRESSOURCE")->CreerArticle(&p, n));
  }
  p.Administre = AdministreUtilisateur(Utilisateur("bob"));
  EXPECT_FALSE(Table("PROTECTIONRESSOURCE")->CreerArticle(&p, n));
  const uint32_t bob = n;
  // A separate variable for the refused attempt, so that n still designates bob's grant when its
  // stored size is read.
  uint32_t second = 0;
  EXPECT_TRUE(Table("PROTECTIONRESSOURCE")->CreerArticle(&p, second)) << "a user is granted a room at most once";
  EXPECT_EQ(Stocke(Table("PROTECTIONRESSOURCE"), n).size(), 46u);
  EXPECT_EQ(ListerNomsAutorises(salle, TypeGenreAdministre::Grp), (std::vector<std::string>{"Alpha", "Zed"}));
  // The login was given as "bob" and is listed as "BOB"; asking for users keeps the two groups out
  // of the list.
  EXPECT_EQ(ListerNomsAutorises(salle, TypeGenreAdministre::User), (std::vector<std::string>{"BOB"}));
  EXPECT_EQ(NumeroProtectionRessource(salle, AdministreUtilisateur(Utilisateur("Bob"))), bob);
  // Beta would sort between Alpha and Zed, so the search must give 0 and not the grant next to
  // that place.
  EXPECT_EQ(NumeroProtectionRessource(salle, AdministreGroupe("Beta")), 0u);
  EXPECT_EQ(Lecteur(base_.get(), TNetProtectionRessource::ReferenceClasse(), 6, 0, 0)->TailleEnregistrement(), 44u);
}

// The group of a user is looked up with both cursors put back, even when the
// groups' cursor stood on no record: it was left on the group found.
class GroupeDeLUtilisateurEssai : public UtilisateursEssai {};

TEST_F(GroupeDeLUtilisateurEssai, LesCurseursRestentOuIlsEtaient) {
  ChargerDefauts();
  ConnecterEnConsultation("PROF1");
  // Read straight after the connection, while the users' cursor is on the connected user, because
  // the loop below moves that cursor.
  const uint32_t utilisateur = XiUtilisateurs->Numero;
  DefinirNumeroProfilCourant(ProfilBidon());
  TypeReferenceUtilisateur u;
  u.AffecterNumero(utilisateur);
  for (bool surUnGroupe : {false, true}) {
    SCOPED_TRACE(surUnGroupe ? "on another group" : "on no group");
    // Picks a group other than the one to be found: 2 if PROF1 has number 1, otherwise 1. Starting
    // on the same group, a cursor left behind could not be told from one put back.
    if (surUnGroupe) ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(NumeroGroupe("PROF1") == 1 ? 2 : 1));
    else XiAllerRang(XiGroupesUtilisateurs, 0, 0);
    const uint32_t avant = XiGroupesUtilisateurs->Numero;
    // Moves the users' cursor to SPR, away from the user being looked up, so that its return can
    // be seen as well. Both positions are noted before the call.
    ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine("SPR")));
    const uint32_t superviseur = XiUtilisateurs->Numero;
    EXPECT_EQ(GroupeDeLUtilisateur(u), "PROF1");
    EXPECT_EQ(XiGroupesUtilisateurs->Numero, avant);
    EXPECT_EQ(XiUtilisateurs->Numero, superviseur);
  }
}

}  // namespace
}  // namespace vt
