/*
 * Checks the memberships that tie students to classes, TD groups and options, and the visibility
 * kept for each student. The fixture builds a class with its parts, enrols students through
 * InscrireEleve, and the tests then query from either side, student or resource. Some queries take
 * numbers, while others work on the current student, which must be read into XiEleve first.
 * Further tests cover the conflicts a new membership would cause, the verification of a damaged
 * membership, and the stream block that saves visibility.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/parametres/ParametresConfiguration.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/TableRessources.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/serialisation/Flux.h"
#include "tests/data/eleves/ElevesEssai.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class Appartenances : public BaseFamilles {
 protected:
  // Only the surname varies, so names must differ within a test: the table refuses a second
  // student with the same surname, first name and birth date, and this then returns 0.
  uint32_t Eleve(const std::string& nom) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    uint32_t n = 0;
    return Table("ELEVE")->CreerArticle(&e, n) ? 0 : n;
  }
  uint32_t Inscrire(uint32_t eleve, uint32_t ressource) {
    return InscrireEleve(*Table("RelationRessourceEleve"), eleve, ressource);
  }
  // A class with two TD groups and an option; the class's flag of links
  // according to students as asked.
  void Classe(bool liensSelonEleves) {
    // The counter keeps names distinct when a test builds several classes: the first call makes
    // L1, TD11, TD21 and Opt1, the second L2, TD12, TD22 and Opt2. The members always point at the
    // latest set.
    const std::string suffixe = std::to_string(++classes_);
    classe_ = Creer(G::Classe, "L" + suffixe);
    TypeRessourceXi r{};
    TRessource::Lire(classe_, r);
    r.groupe.liensSelonEleves = liensSelonEleves ? 1 : 0;
    // In a helper, a failed ASSERT leaves only the helper; the calling test carries on.
    ASSERT_FALSE(Ressources()->ModifierArticle(classe_, &r));
    const uint32_t partition = Partition(classe_, "Groupes");
    td1_ = Creer(G::TD, "TD1" + suffixe, "", "", partition);
    td2_ = Creer(G::TD, "TD2" + suffixe, "", "", partition);
    option_ = Creer(G::Option, "Opt" + suffixe, "", "", Partition(classe_, ""));
    for (uint32_t p : {td1_, td2_, option_}) Lier(classe_, p);
  }
  uint32_t classe_ = 0, td1_ = 0, td2_ = 0, option_ = 0, classes_ = 0;
};

TEST_F(Appartenances, StoredRecordAndOlderLayout) {
  Classe(false);
  const uint32_t e = Eleve("Durand");
  const uint32_t a = Inscrire(e, td1_);
  // The record refers to the resource and the student by ident and is packed without padding: 4 +
  // 1 + 4 + 4 = 13 bytes.
  EXPECT_EQ(Stocke(Table("RelationRessourceEleve"), a),
            Octets({Mot(Table("RelationRessourceEleve")->IdentDeNumero(a)), Octet(uint8_t(G::TD)),
                    Mot(Ressources()->IdentDeNumero(td1_)), Mot(Table("ELEVE")->IdentDeNumero(e))}));
  EXPECT_EQ(Inscrire(e, td1_), 0u);  // at most once
  auto ancien = Lecteur(base_.get(), TNetRelationRessourceEleve::ReferenceClasse(), 6, 0, 0);
  ASSERT_EQ(ancien->TailleEnregistrement(), 12u);
  IPtr<IResultat> erreur;
  // The older 12-byte record has no ident and pads its kind to 4 bytes. Its last two words are
  // positions for which nothing was read, and the error names the first of them.
  Converti(ancien.get(), Octets({Octet(3), Zeros(3), Mot(900), Mot(901)}), &erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), "LECTEUR - Position = 900");
}

TEST_F(Appartenances, WalksOverStudentsAndResources) {
  Classe(false);
  const uint32_t a = Eleve("A"), b = Eleve("B");
  // Enrolled as option, TD group, then class, the reverse of the order expected from the walk by
  // kind below.
  Inscrire(a, option_);
  Inscrire(a, td2_);
  Inscrire(a, classe_);
  Inscrire(b, classe_);
  EXPECT_EQ(ElevesDeLaRessource(classe_), (TCardinalDynArray{a, b}));
  EXPECT_TRUE(EleveDansLaClasse(a, classe_));
  EXPECT_TRUE(EleveDansLaPartie(a, option_));
  EXPECT_FALSE(EleveDansLaPartie(b, td2_));
  TCardinalDynArray tds;
  // The count is returned and the numbers go into tds; the class and the option are not counted.
  EXPECT_EQ(TDDeLEleveDansLaClasse(classe_, a, tds), 1u);
  EXPECT_EQ(tds, TCardinalDynArray{td2_});
  std::vector<std::string> noms;
  ParcourirRessourcesDeLEleveParType(a, [&] {
    noms.push_back(XiRessource->nom.Texte());
    return false;
  });
  EXPECT_EQ(noms, (std::vector<std::string>{"L1", "TD21", "Opt1"}));  // classes, TD groups, options
  // The first resource is the one with the lowest number, whatever its kind or the order of
  // enrolment.
  EXPECT_EQ(PremiereRessourceDeLEleve(a), std::min({classe_, td2_, option_}));
  EXPECT_TRUE(EleveAUneClasse(b));
  EXPECT_FALSE(EleveAUneClasse(Eleve("C")));
  // What the resource tables ask of students.
  EXPECT_EQ(PortRelations().ElevesDeLaRessource(classe_), (TCardinalDynArray{a, b}));
  EXPECT_EQ(PortAccesRessources().RessourcesDeLEleve(b), TCardinalDynArray{classe_});
}

TEST_F(Appartenances, WalksOfTheCurrentStudent) {
  Classe(false);
  const uint32_t groupe = Creer(G::Groupe, "G");
  // The group is linked to td1_ and the student is never enrolled in it, so the group can be found
  // only through the TD membership.
  Lier(groupe, td1_);
  const uint32_t e = Eleve("E");
  Inscrire(e, classe_);
  Inscrire(e, td1_);
  Inscrire(e, option_);
  XiLire(XiEleve, e);
  EXPECT_EQ(NombreClassesDeLEleveCourant(), 1u);
  EXPECT_EQ(NombreTDDeLEleveCourant(), 1u);
  EXPECT_EQ(NombreOptionsDeLEleveCourant(), 1u);
  EXPECT_TRUE(EleveCourantDansUnGroupe());
  std::set<uint32_t> groupes;
  AjouterGroupesDesRessourcesDeLEleve(e, groupes);
  EXPECT_EQ(groupes, std::set<uint32_t>{groupe});
  // Each walk stops at the first true answer and leaves the cursors as they were.
  XiLire(XiRessource, groupe);
  uint32_t vues = 0;
  // The student has three resources, so a walk that ignored the answer would end with vues at 3.
  EXPECT_TRUE(ParcourirRessourcesDeLEleveCourant([&] { return ++vues == 2; }));
  EXPECT_EQ(vues, 2u);
  EXPECT_EQ(XiArticleCourant(XiRessource), groupe);
  XiLire(XiEleve, Eleve("Seul"));
  EXPECT_FALSE(EleveCourantDansUnGroupe());
  EXPECT_TRUE(EleveCourantSansClasse());
}

// A second TD group of the same class conflicts with the first only when the
// class's links follow its students; an option never conflicts.
TEST_F(Appartenances, ConflictsOfANewMembership) {
  struct Cas {
    bool liensSelonEleves;
    bool conflit;
  };
  for (const Cas& c : {Cas{false, false}, Cas{true, true}}) {
    SCOPED_TRACE(c.liensSelonEleves);
    Classe(c.liensSelonEleves);
    // Both cases run in the same base, so the name carries the flag: "E0", then "E1".
    const uint32_t e = Eleve("E" + std::to_string(c.liensSelonEleves));
    Inscrire(e, classe_);
    Inscrire(e, td1_);
    // Starts with a stray 99 to show that the call replaces the list instead of adding to it.
    TCardinalDynArray conflits{99};
    // The result does not tell whether there is a conflict: it is true in both cases, and only the
    // list makes the difference.
    EXPECT_TRUE(AppartenancesEnConflit(e, td2_, conflits));
    EXPECT_EQ(conflits, c.conflit ? TCardinalDynArray{td1_} : TCardinalDynArray{});
    EXPECT_TRUE(AppartenancesEnConflit(e, option_, conflits));
    EXPECT_TRUE(conflits.empty());
  }
}

TEST_F(Appartenances, ConflictsWithOtherClassesFollowTheConfiguration) {
  Classe(false);
  const uint32_t autre = Creer(G::Classe, "Autre");
  const uint32_t e = Eleve("E");
  Inscrire(e, classe_);
  TCardinalDynArray conflits;
  // Being in one class does not by itself conflict with joining another; the same call gives
  // classe_ once the setting is turned on.
  EXPECT_TRUE(AppartenancesEnConflit(e, autre, conflits));
  EXPECT_TRUE(conflits.empty());
  TParametresConfiguration* configuration = ParametresConfigurationDe(base_.get());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierLiensSelonAutresClasses(true);
  EXPECT_TRUE(AppartenancesEnConflit(e, autre, conflits));
  EXPECT_EQ(conflits, TCardinalDynArray{classe_});
}

TEST_F(Appartenances, VerifierReportsAMembershipWhoseStudentIsGone) {
  Classe(false);
  const uint32_t e = Eleve("E");
  const uint32_t a = Inscrire(e, classe_);
  // Deletes through the XiEleve cursor rather than through the table's SupprimerArticle, and the
  // membership stays behind, pointing at a missing student.
  ASSERT_TRUE(XiSupprimerArticle(XiEleve, e));  // as a damaged base holds it
  TVerificateurEleveDeRelationRessourceEleve verificateur;
  verificateur.Table = dynamic_cast<TNetXiVT*>(Table("RelationRessourceEleve"));
  TOptionsVerification options(OV_Globale, false, TypeOptionsVerification{OV_AvecTrace});
  IPtr<IResultat> erreur;
  TVerificationArticles::VerifierArticles(&options, {&verificateur}, erreur, {a}, verificateur.Table);
  ASSERT_TRUE(erreur);
  EXPECT_THAT(erreur->Message(), ::testing::StartsWith("NumeroEleve incorrect"));
}

TEST_F(Appartenances, StudentVisibilityAndItsBlock) {
  CreerVisibiliteEleve();
  const uint32_t a = Eleve("A"), b = Eleve("B");
  EXPECT_TRUE(EstDansVisibiliteEleve(a));  // made with the student
  ModifierVisibiliteEleve(b, false);
  XiLire(XiEleve, b);
  EXPECT_FALSE(EleveCourantVisible());
  // With true the student's stored visibility is applied, so b gets 0; with false it is set aside
  // and b becomes visible again.
  CalculerVisibiliteEleveCourant(true);
  EXPECT_EQ(EleveCourant().Visible, 0);
  CalculerVisibiliteEleveCourant(false);
  EXPECT_EQ(EleveCourant().Visible, 1);
  // A student without surname is never visible.
  XiLire(XiEleve, Eleve(""));
  EXPECT_FALSE(EleveCourantVisible());

  TMemoryStream flux;
  ASSERT_TRUE(EcrireVisibiliteEleve(flux));
  // The header takes 8 bytes, the entry count and the entry size, followed by 8 bytes for each of
  // the three students: A, B and the one without surname.
  EXPECT_EQ(flux.Size(), 8 + 3 * 8);
  // Deleted after the write, so the saved block still carries an entry for a student who no longer
  // exists.
  ASSERT_FALSE(Table("ELEVE")->SupprimerArticle(a));  // its entry goes with it
  EXPECT_FALSE(EstDansVisibiliteEleve(a));
  CreerVisibiliteEleve();
  flux.SetPosition(0);
  ASSERT_TRUE(LireVisibiliteEleve(flux));
  EXPECT_EQ(XiNombre(XiVisibiliteEleve), 2u);  // the gone student's entry dropped
  XiLire(XiEleve, b);
  EXPECT_FALSE(EleveCourantVisible());

  // A block cut short: the stream goes to the end its header gives.
  TMemoryStream court;
  // Announces five entries of 8 bytes, but only two follow. The position must still end at 8 + 5 *
  // 8 = 48, although just 24 bytes were written.
  const uint32_t entete[2] = {5, 8};
  court.Write(entete, 8);
  court.Write("\0\0\0\0\0\0\0\0", 8);
  court.Write("\0\0\0\0\0\0\0\0", 8);
  court.SetPosition(0);
  EXPECT_TRUE(LireVisibiliteEleve(court));
  EXPECT_EQ(court.Position(), 8 + 5 * 8);
  // An entry size other than 8 makes the read fail.
  const uint32_t mauvais[2] = {1, 9};
  TMemoryStream taille;
  taille.Write(mauvais, 8);
  taille.SetPosition(0);
  EXPECT_FALSE(LireVisibiliteEleve(taille));
}

}  // namespace
}  // namespace vt::essai
