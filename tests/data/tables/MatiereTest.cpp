/*
 * Covers the subject table and the table of incompatibilities between subjects. It fixes the exact
 * bytes of a stored record, the conversion of records from older versions, the uniqueness rules,
 * the searches and counts, the verifiers and the SQL rows. Subjects and incompatibilities are
 * created through their tables, and stored bytes are turned back into memory records with
 * Converti, either by the current table or by a reader made for one version. In memory an
 * incompatibility refers to subjects by article number, in the file by IDENT. Some tests change
 * settings outside the base, such as the login, the grid or the SQL descriptions, and reset them
 * before they end.
 */
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

// Creer and Incompatibilite give the new article number, or 0 when the table refuses the record,
// so refusals can be tested without looking at the error object.
class Matieres : public BaseTables {
 protected:
  uint32_t Creer(const std::string& code, const std::string& libelle, uint32_t maxJour = 0, uint8_t visible = 1,
                 uint8_t extrait = 1) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(libelle);
    m.MaxHeuresJour = maxJour;
    m.Visible = visible;
    m.Extrait = extrait;
    uint32_t numero = 0;
    return Table("MATIERE")->CreerArticle(&m, numero) ? 0 : numero;
  }
  // The order of the two subjects is kept as given: (a, b) and (b, a) are different records.
  uint32_t Incompatibilite(uint32_t a, uint32_t b) {
    TypeRelationMatieresXi r{};
    r.Matiere1 = a;
    r.Matiere2 = b;
    uint32_t numero = 0;
    return Table("RELATIONMATIERE")->CreerArticle(&r, numero) ? 0 : numero;
  }
  template <class V>
  std::string Verifier(TNetXi* table, bool corriger) {
    // Runs one verifier over the whole table and gives the error message, or an empty text when
    // nothing is reported. With corriger the options ask for a repair, otherwise for a trace.
    V verificateur;
    verificateur.Table = dynamic_cast<TNetXiVT*>(table);
    TOptionsVerification options(OV_Globale, false,
                                 corriger ? TypeOptionsVerification{OV_AvecCorrection} : TypeOptionsVerification{OV_AvecTrace});
    IPtr<IResultat> erreur;
    TCardinalDynArray numeros;
    // The numbers are gathered before the check starts, because a repair may delete articles and
    // shift the ranks of those that follow.
    for (uint32_t rang = 1; rang <= XiNombre(table->Xi()); ++rang) numeros.push_back(XiArticleDeRang(table->Xi(), rang, 0));
    TVerificationArticles::VerifierArticles(&options, {&verificateur}, erreur, numeros, verificateur.Table);
    return erreur ? erreur->Message() : std::string();
  }
};

TEST_F(Matieres, StoredRecordIsTheLiteralLayout) {
  // The login is set before the subject is created because it becomes the owner written at the end
  // of the record. It reads back in capitals.
  DefinirLoginCourant("dupont");
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MATH");
  m.Identifiant.Definir("M-01");
  m.Libelle.Definir("Mathématiques");
  m.NomComplet.Definir("Algèbre");
  m.Coefficient = 200;
  m.MaxHeuresJour = 4;
  m.MaxHeuresHebdo = 12;
  m.NonImprimable = 1;
  uint32_t n = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
  // Each short string takes one length byte plus its full capacity, and accents take one byte
  // each: é is E9. The literal "Alg\xE8" "bre" is cut in two because b is a hexadecimal digit and
  // would otherwise be read as part of the escape. The word before the coefficient is the colour,
  // which the test does not set and InitialiserMatiere provides.
  const std::string attendu =
      Octets({Mot(Table("MATIERE")->IdentDeNumero(n)), Courte("MATH", 16), Courte("M-01", 80),
              Courte("Math\xE9matiques", 30), Courte("Alg\xE8" "bre", 65), Mot(0xFF00000F), Mot(200), Mot(4), Mot(12),
              Octet(1), Octet(1), OctetsDe(LireLoginCourant())});
  EXPECT_EQ(Stocke(Table("MATIERE"), n), attendu);
  // Read back: the display flags of a record read, the owner found.
  std::vector<uint8_t> xi = Converti(Table("MATIERE"), attendu);
  auto& lu = *reinterpret_cast<TypeMatiereXi*>(xi.data());
  // The record was created with Extrait at 1 but reads back with 0, while Visible reads back as 1:
  // neither flag is among the stored bytes, so the conversion decides both.
  EXPECT_EQ(lu.Extrait, 0);
  EXPECT_EQ(lu.Visible, 1);
  EXPECT_EQ(lu.Proprietaire.EnChaine(), "DUPONT");
  // Puts the login back to empty, since it is set through a free function and not held by the
  // fixture.
  DefinirLoginCourant("");
}

TEST_F(Matieres, OlderLayouts) {
  // Code, label and full name at 0, 17, 48, then the numbers from `chiffres`.
  auto ancien = [](size_t taille, std::initializer_list<std::pair<size_t, std::string>> morceaux) {
    // The record starts as zeros and each piece overwrites bytes at its position without changing
    // the length, so alignment gaps and fields not listed stay at zero.
    std::string s(taille, '\0');
    for (auto& [position, octets] : morceaux) s.replace(position, octets.size(), octets);
    return s;
  };
  // One row per layout: the version, the raw record and the fields whose expected value depends on
  // that version. The 4.0.5 and 4.0.8 rows hold the same bytes, yet a stored coefficient of 2
  // becomes 200 for the first and stays 2 for the second. 4.0.4 has no coefficient, so its daily
  // maximum sits at 120 and not 124, and 0 is expected.
  struct Cas {
    uint32_t version[3];
    std::string octets;
    uint32_t coefficient;
    uint8_t estPublie;
    std::string identifiant;
  } const cas[] = {
      {{4, 0, 4},
       ancien(148, {{0, Courte("MATH", 16)}, {17, Courte("Maths", 30)}, {48, Courte("Complet", 65)}, {116, Mot(7)},
                    {120, Mot(3)}, {124, Mot(9)}, {136, Octet(1)}, {137, Courte("ab", 6)}, {144, Mot(41)}}),
       0, 1, ""},
      {{4, 0, 5},
       ancien(152, {{0, Courte("MATH", 16)}, {17, Courte("Maths", 30)}, {48, Courte("Complet", 65)}, {116, Mot(7)},
                    {120, Mot(2)}, {124, Mot(3)}, {128, Mot(9)}, {140, Octet(1)}, {141, Courte("ab", 6)},
                    {148, Mot(41)}}),
       200, 1, ""},
      {{4, 0, 8},
       ancien(152, {{0, Courte("MATH", 16)}, {17, Courte("Maths", 30)}, {48, Courte("Complet", 65)}, {116, Mot(7)},
                    {120, Mot(2)}, {124, Mot(3)}, {128, Mot(9)}, {140, Octet(1)}, {141, Courte("ab", 6)},
                    {148, Mot(41)}}),
       2, 1, ""},
      {{4, 0, 50},
       ancien(232, {{0, Courte("MATH", 16)}, {17, Courte("ID", 80)}, {98, Courte("Maths", 30)},
                    {129, Courte("Complet", 65)}, {196, Mot(7)}, {200, Mot(2)}, {204, Mot(3)}, {208, Mot(9)},
                    {220, Octet(1)}, {221, Courte("ab", 6)}, {228, Mot(41)}}),
       2, 1, "ID"},
      {{5, 0, 0},
       ancien(228, {{0, Courte("MATH", 16)}, {17, Courte("ID", 80)}, {98, Courte("Maths", 30)},
                    {129, Courte("Complet", 65)}, {196, Mot(7)}, {200, Mot(2)}, {204, Mot(3)}, {208, Mot(9)},
                    {216, Octet(1)}, {217, Courte("ab", 6)}, {224, Mot(41)}}),
       2, 1, "ID"},
      {{6, 0, 0},
       ancien(228, {{0, Courte("MATH", 16)}, {17, Courte("ID", 80)}, {98, Courte("Maths", 30)},
                    {129, Courte("Complet", 65)}, {196, Mot(7)}, {200, Mot(2)}, {204, Mot(3)}, {208, Mot(9)},
                    {216, Octet(0)}, {217, Octet(1)}, {218, Courte("ab", 5)}, {224, Mot(41)}}),
       2, 0, "ID"},
  };
  // All rows describe the same subject, so the checks with fixed values hold whatever the layout.
  // From 4.0.50 an 81-byte identifier at 17 pushes the label from 17 to 98. Only 6.0.0 stores
  // EstPublie, at 216, in front of NonImprimable; the earlier versions are expected to give 1.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version[1] * 100 + c.version[2]);
    auto lecteur = Lecteur(base_.get(), TNetMatiere::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    // The size shows that the reader picked the layout of the version asked for, before any field
    // is compared.
    ASSERT_EQ(lecteur->TailleEnregistrement(), c.octets.size());
    std::vector<uint8_t> xi = Converti(lecteur.get(), c.octets);
    auto& m = *reinterpret_cast<TypeMatiereXi*>(xi.data());
    EXPECT_EQ(m.Ident, 41u);
    EXPECT_EQ(m.Code.Texte(), "MATH");
    EXPECT_EQ(m.Identifiant.Texte(), c.identifiant);
    EXPECT_EQ(m.Libelle.Texte(), "Maths");
    EXPECT_EQ(m.NomComplet.Texte(), "Complet");
    // The braces make a copy of the field, so that the macro does not bind a reference to a packed
    // member.
    EXPECT_EQ(uint32_t{m.Couleur}, 7u);
    EXPECT_EQ(uint32_t{m.Coefficient}, c.coefficient);
    EXPECT_EQ(uint32_t{m.MaxHeuresJour}, 3u);
    EXPECT_EQ(uint32_t{m.MaxHeuresHebdo}, 9u);
    EXPECT_EQ(m.EstPublie, c.estPublie);
    EXPECT_EQ(m.NonImprimable, 1);
    EXPECT_EQ(m.Proprietaire.EnChaine(), "AB");
    EXPECT_EQ(m.Visible, 1);
  }
}

TEST_F(Matieres, MaximaFollowTheGridOfABaseBeingBuilt) {
  TypeMatiereStocke s{};
  s.Ident = 9;
  s.Libelle.Definir("X");
  s.MaxHeuresJour = 3;
  s.MaxHeuresHebdo = 150;
  const std::string octets(reinterpret_cast<const char*>(&s), sizeof s);
  // Converts the same bytes again at each call, so the two results differ only through the state
  // of the base and the grid.
  auto maxima = [&] {
    std::vector<uint8_t> xi = Converti(Table("MATIERE"), octets);
    const auto& m = *reinterpret_cast<const TypeMatiereXi*>(xi.data());
    return std::pair{uint32_t{m.MaxHeuresJour}, uint32_t{m.MaxHeuresHebdo}};
  };
  // Going from 2 to 4 places an hour doubles a maximum counted in places: 3 becomes 6, and 150
  // would become 300, which is more than the week holds.
  DefinirGrille(40, 10);  // 4 places an hour, from 2
  EXPECT_EQ(maxima(), (std::pair{3u, 150u}));  // only while the base is being built
  base_->AjouterEtat(EB_ConstructionNouvelle);
  EXPECT_EQ(maxima(), (std::pair{6u, NombrePlaces()}));  // the week's maximum capped at its places
  EXPECT_LT(NombrePlaces(), 300u);
  base_->RetirerEtat(EB_ConstructionNouvelle);
  // The grid is changed through free functions, so the test restores it along with the state of
  // the base.
  InitialiserGrille();
}

TEST_F(Matieres, DefaultSubjectAndUniqueLabelAndCode) {
  const uint32_t defaut = NumeroMatiereParDefaut();
  ASSERT_NE(defaut, 0u);  // a new base holds it
  // The default subject is already there, so the call adds nothing: the count stays at 1 and no
  // subject is current.
  CreerMatiereParDefautSiAbsente();
  EXPECT_EQ(XiNombre(XiMatiere), 1u);
  EXPECT_EQ(XiArticleCourant(XiMatiere), 0u);
  EXPECT_TRUE(MatiereUtilisee(defaut));
  EXPECT_NE(Creer("MATH", "Maths"), 0u);
  // Refused because code and label both match an existing subject once case is ignored. The next
  // line shows that a shared label with another code is accepted: it is the pair that must be
  // unique.
  EXPECT_EQ(Creer("math", "MATHS"), 0u);
  EXPECT_NE(Creer("PHY", "Maths"), 0u);
  EXPECT_TRUE(ChercherMatiereParCodeEtLibelle("Math", "maths"));
  // Kept to show that a search that fails leaves the current subject where the last successful one
  // put it.
  const uint32_t trouve = XiArticleCourant(XiMatiere);
  EXPECT_FALSE(ChercherMatiereParCodeEtLibelle("CHI", "Maths"));
  EXPECT_EQ(XiArticleCourant(XiMatiere), trouve);
  EXPECT_EQ(NumeroMatiereDeLibelle("", 77), 77u);
  EXPECT_EQ(NumeroMatiereDeLibelle("Inconnue", 77), 77u);  // no subject service: the default
  TCardinalDynArray tous;
  // The default subject plus the two accepted creations; the refused "math" left no trace.
  EXPECT_EQ(ListerMatieres(tous), 3u);
  EXPECT_EQ(tous.front(), defaut);
}

TEST_F(Matieres, CountsByVisibilityAndExtraction) {
  // Subject A is neither visible nor extracted, and B is extracted but hidden.
  const uint32_t a = Creer("A", "A", 0, 0, 0);
  Creer("B", "B", 0, 0, 1);
  // Mode 0 counts both hidden subjects but not the default one, mode 1 counts the visible ones,
  // and a mode that is not known gives 0.
  EXPECT_EQ(NombreMatieres(0), 2u);
  EXPECT_EQ(NombreMatieres(1), 0u);  // none visible but the default one
  EXPECT_EQ(NombreMatieres(7), 0u);
  TypeMatiereXi m;
  TMatiere::Lire(a, m);
  m.Visible = 1;
  m.Extrait = 1;
  Table("MATIERE")->ModifierArticle(a, &m);
  EXPECT_EQ(NombreMatieres(1), 1u);
  // Mode 2 wants both flags: A now has them, while B is extracted but still hidden. The visible,
  // unextracted C then raises mode 1 to 2 and leaves mode 2 at 1.
  EXPECT_EQ(NombreMatieres(2), 1u);
  Creer("C", "C", 0, 1, 0);
  EXPECT_EQ(NombreMatieres(1), 2u);
  EXPECT_EQ(NombreMatieres(2), 1u);
}

TEST_F(Matieres, TextsAndFlagsOfAbsentSubjects) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MATH");
  m.Libelle.Definir("Mathématiques");
  m.NomComplet.Definir("Algèbre");
  uint32_t n = 0;
  Table("MATIERE")->CreerArticle(&m, n);
  const uint32_t sansCode = Creer("", "Physique");
  std::string texte;
  // The three booleans ask for the code, the label and the full name; the separator is passed bare
  // and comes out with a space on each side.
  TexteMatiere(n, true, true, true, "-", texte);
  EXPECT_EQ(texte, "MATH - Mathématiques - Algèbre");
  // Only the code is asked for, but this subject has none, so the label takes its place.
  TexteMatiere(sansCode, true, false, false, "-", texte);
  EXPECT_EQ(texte, "Physique");
  // The text still holds "Physique" from the previous call, which shows that an absent subject
  // empties it.
  TexteMatiere(999, true, true, true, "-", texte);
  EXPECT_EQ(texte, "");
  Table("MATIERE")->SupprimerArticle(sansCode);
  // A subject that no longer exists counts as not printable, so a caller with a stale number gets
  // true.
  EXPECT_TRUE(MatiereNonImprimable(sansCode));
  EXPECT_FALSE(MatiereNonImprimable(n));
}

TEST_F(Matieres, VisibilityFollowsCreationAndDeletion) {
  std::vector<std::string> appels;
  TypePortsTables ports;
  // The calls are logged in order, and the one for deletion also notes whether the subject still
  // exists at that moment. The expected "existante" means that visibility is removed before the
  // article is, so a handler can still read the subject.
  ports.InitialiserVisibiliteMatiere = [&](uint32_t n) { appels.push_back("+" + std::to_string(n)); };
  ports.SupprimerVisibiliteMatiere = [&](uint32_t n) {
    appels.push_back("-" + std::to_string(n) + (TMatiere::Existe(n) ? " existante" : ""));
  };
  InstallerPortsTables(ports);
  const uint32_t n = Creer("X", "X");
  Table("MATIERE")->SupprimerArticle(n);
  const std::string s = std::to_string(n);
  EXPECT_THAT(appels, ElementsAre("+" + s, "-" + s + " existante"));
}

TEST_F(Matieres, BooleanVerifierReportsAndRepairs) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Libelle.Definir("X");
  // A value of 2 is neither false nor true, and creation lets it through, which leaves the fault
  // for the verifier to find.
  m.EstPublie = 2;
  uint32_t n = 0;
  Table("MATIERE")->CreerArticle(&m, n);
  const std::string message =
      "La matière n°" + std::to_string(n) + " a un champ de type booléen dont l'ORD ne vaut ni 0 ni 1.";
  // Without correction the fault is reported and the record stays as it is. The second run repairs
  // it, turning 2 into 1, and the third finds nothing left to report.
  EXPECT_EQ(Verifier<TVerificateurMatiereBoolean>(Table("MATIERE"), false),
            message + " (Table TNetMatiere ArticleNumero " + std::to_string(n) + ")");
  Verifier<TVerificateurMatiereBoolean>(Table("MATIERE"), true);
  TMatiere::Lire(n, m);
  EXPECT_EQ(m.EstPublie, 1);
  EXPECT_EQ(Verifier<TVerificateurMatiereBoolean>(Table("MATIERE"), false), "");
}

TEST_F(Matieres, SqlRowLeavesTheOwnerOut) {
  const uint32_t n = Creer("MATH", "Maths");
  auto* table = dynamic_cast<IDescriptionSQL*>(Table("MATIERE"));
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(s));
  TDictionnaireStructureChamp ligne(s);
  // RemplirLigneSQL takes a rank, so the article number is converted first.
  table->RemplirLigneSQL(ligne, int32_t(XiRangArticle(XiMatiere, n, 1)));
  std::vector<std::string> valeurs;
  // Joining names and values checks the order of the columns as well as their content, and an
  // extra column such as the owner would make the list too long. The colour is accepted whatever
  // its value.
  for (int32_t i = 0; i < s.NombreChamps(); ++i) valeurs.push_back(s.Champ(i)->Nom + "=" + s.Champ(i)->ValeurSQL());
  EXPECT_THAT(valeurs, ElementsAre("IDENT=" + std::to_string(Table("MATIERE")->IdentDeNumero(n)), "CODEMATIERE='MATH'",
                                   "IDENTIFIANT=''", "LIBELLE='Maths'", "NOMCOMPLET=''", ::testing::_,
                                   "COEFFCCCA=0", "MAXHEURESJOUR=0", "MAXHEURESHEBDO=0", "ESTPUBLIE='oui'",
                                   "NONIMPRIMABLE='non'"));
}

// ---- Incompatibilities ----------------------------------------------------------------

TEST_F(Matieres, IncompatibilityStoredRecordAndReferences) {
  const uint32_t a = Creer("A", "A"), b = Creer("B", "B");
  const uint32_t r = Incompatibilite(a, b);
  TNetXi* matieres = Table("MATIERE");
  // Both references are written as IDENTs, after the IDENT of the incompatibility itself: three
  // words in all.
  EXPECT_EQ(Stocke(Table("RELATIONMATIERE"), r),
            Octets({Mot(Table("RELATIONMATIERE")->IdentDeNumero(r)), Mot(matieres->IdentDeNumero(a)),
                    Mot(matieres->IdentDeNumero(b))}));
  // A subject IDENT that no subject holds does not convert.
  IPtr<IResultat> erreur;
  // The first subject is valid, so 999 alone causes the refusal. In the next conversion the fault
  // is on the other side, where 0 is refused just like an unknown IDENT.
  Converti(Table("RELATIONMATIERE"), Octets({Mot(9), Mot(matieres->IdentDeNumero(a)), Mot(999)}), &erreur);
  EXPECT_NE(erreur, nullptr);
  Converti(Table("RELATIONMATIERE"), Octets({Mot(9), Mot(0), Mot(matieres->IdentDeNumero(a))}), &erreur);
  EXPECT_NE(erreur, nullptr);
}

TEST_F(Matieres, IncompatibilityOlderLayouts) {
  // These records hold two subject numbers and no IDENT. The reader numbers them as it goes, 1
  // then 2, so both conversions must go through the same reader; the subject numbers 5 and 6 are
  // taken as they stand.
  auto avant4 = Lecteur(base_.get(), TNetRelationMatieres::ReferenceClasse(), 4, 0, 0);
  std::vector<uint8_t> xi = Converti(avant4.get(), Octets({Mot(5), Mot(6)}));
  const auto& r = *reinterpret_cast<const TypeRelationMatieresXi*>(xi.data());
  EXPECT_EQ(r.Ident, 1u);
  EXPECT_EQ(r.Matiere1, 5u);
  EXPECT_EQ(r.Matiere2, 6u);
  xi = Converti(avant4.get(), Octets({Mot(7), Mot(8)}));
  EXPECT_EQ(reinterpret_cast<const TypeRelationMatieresXi*>(xi.data())->Ident, 2u);
  // From 4.0.99: file positions of subjects; one that no subject was read from is refused.
  auto avant7 = Lecteur(base_.get(), TNetRelationMatieres::ReferenceClasse(), 6, 0, 0);
  EXPECT_TRUE(avant7->Est<TNetRelationMatieresAvant7_0_0>());
  IPtr<IResultat> erreur;
  Converti(avant7.get(), Octets({Mot(123456), Mot(0)}), &erreur);
  EXPECT_NE(erreur, nullptr);
}

TEST_F(Matieres, PairsAreOrderedAndSelfPairsFollowTheDailyMaximum) {
  const uint32_t a = Creer("A", "A"), b = Creer("B", "B");
  // The repeated pair is refused, but the reversed pair and a subject paired with itself are both
  // accepted.
  EXPECT_NE(Incompatibilite(a, b), 0u);
  EXPECT_EQ(Incompatibilite(a, b), 0u);
  EXPECT_NE(Incompatibilite(b, a), 0u);
  EXPECT_NE(Incompatibilite(a, a), 0u);
  EXPECT_TRUE(MatieresIncompatibles(a, a));
  TCardinalDynArray avec;
  MatieresIncompatiblesAvec(a, avec);
  EXPECT_THAT(avec, ElementsAre(a, b));
  TypeMatiereXi m;
  TMatiere::Lire(a, m);
  // A subject paired with itself is incompatible while its daily maximum is 0. Once the maximum is
  // 4 the pair no longer counts, although its record is still in the table, and a drops out of its
  // own list. The pair (a, b) is not affected.
  m.MaxHeuresJour = 4;
  Table("MATIERE")->ModifierArticle(a, &m);
  EXPECT_FALSE(MatieresIncompatibles(a, a));
  EXPECT_TRUE(MatieresIncompatibles(a, b));
  MatieresIncompatiblesAvec(a, avec);
  EXPECT_THAT(avec, ElementsAre(b));
  uint32_t numero = 0;
  // The search respects the order of the pair: (b, a) was created above and is found, (b, b) never
  // was.
  EXPECT_TRUE(NumeroIncompatibilite(b, a, numero));
  EXPECT_FALSE(NumeroIncompatibilite(b, b, numero));
}

TEST_F(Matieres, IncompatibilityVerifiersDeleteWhatPointsNowhere) {
  const uint32_t a = Creer("A", "A"), b = Creer("B", "B");
  const uint32_t r = Incompatibilite(a, b);
  // A subject gone without its incompatibilities (as a damaged base holds it).
  ASSERT_TRUE(XiSupprimerArticle(XiMatiere, b));
  // The subject was removed directly from the Xi list and not through its table's
  // SupprimerArticle, so the incompatibility still points to it. Reports end with the table's
  // class and the article number.
  const std::string ou = " (Table TNetRelationMatieres ArticleNumero " + std::to_string(r) + ")";
  EXPECT_EQ(Verifier<TVerificateurMatiere2DeRelationMatieres>(Table("RELATIONMATIERE"), false),
            "NumeroMatiere2 incorrect" + ou);
  // Each verifier checks one side of the pair: subject a still exists, so the one for the first
  // side stays silent.
  EXPECT_EQ(Verifier<TVerificateurMatiere1DeRelationMatieres>(Table("RELATIONMATIERE"), false), "");
  // No valid subject can be put back in the pair, so the repair deletes the whole incompatibility.
  Verifier<TVerificateurMatiere2DeRelationMatieres>(Table("RELATIONMATIERE"), true);
  EXPECT_EQ(XiNombre(XiRelationMatieres), 0u);
}

TEST_F(Matieres, IncompatibilitySqlHasForeignKeysWhenSubjectsAreDescribed) {
  TStructureTable matieres(FSSQL_Aucun);
  dynamic_cast<IDescriptionSQL*>(Table("MATIERE"))->StructureSQL(matieres);
  // The foreign keys need the described subject table to point to, so the lookup returns it for
  // "MATIERE" and null for other names.
  InstallerDescriptionsSQL([&](std::string_view nom) { return nom == "MATIERE" ? &matieres : nullptr; });
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(dynamic_cast<IDescriptionSQL*>(Table("RELATIONMATIERE"))->StructureSQL(s));
  // The lookup captures the local structure by reference, so it is removed as soon as the
  // description has been built.
  InstallerDescriptionsSQL({});
  ASSERT_EQ(s.NombreContraintesFK(), 2);
  EXPECT_EQ(s.ContrainteFK(0)->Nom, "FK_RELATIONMATIERESMATIERE1");
  // The key must refer to the very field object of the structure supplied above, since pointers
  // are compared here and not names.
  EXPECT_EQ(s.ContrainteFK(1)->ChampReference, matieres.ChampParNom("IDENT"));
  EXPECT_EQ(s.Index(0)->Nom, "IX_VLT_RELATIONMATIERES");
}

// A number whose record cannot be read is no default record: its zeroed
// buffer must not be judged (an empty label would pass for the default one).
using TablesAvecDefaut = BaseTables;
TEST_F(TablesAvecDefaut, ANumberThatCannotBeReadIsNoDefault) {
  for (const char* nom : {"MATIERE", "TYPOLOGIECOURS", "CALENDRIER", "STATUTPROFESSEUR"}) {
    SCOPED_TRACE(nom);
    TNetXi* table = Table(nom);
    ASSERT_NE(table, nullptr);
    // Two kinds of unreadable number are tried: 0, which creation helpers use for failure, and one
    // far beyond the articles of a new base.
    for (uint32_t numero : {0u, 999999u}) EXPECT_FALSE(table->NumeroEstArticleParDefaut(numero)) << numero;
  }
}

}  // namespace
}  // namespace vt::essai
