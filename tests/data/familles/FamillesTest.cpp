/*
 * Checks the family, sub-family and relation tables on a test base: stored bytes, conversion of
 * older layouts, what reopening the base adds or renames, lookups and orders, streams, and
 * deletion through the dialogue. Records go in through makers that answer a number, or 0 on
 * refusal, and are read back through lookups or straight from the tables. Relire() reopens the
 * base, so a mode or a record it should act on must be set before it. Installed handlers are
 * shared state that outlives a call; those for deletion and classification are removed in
 * TearDown, the dialogue's by the tests that install it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseFamilles.h"
#include "data/matieres/SupMatiere.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/services/BoiteDeDialogue.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;
using G = TypeGenreRessource;

class Familles : public BaseFamilles {
 protected:
  // Runs one verifier of type V over all the articles of a table and answers the message of the
  // resulting error, or an empty string when there is none, so that a test can compare with "".
  template <class V>
  std::string Verifier(TNetXi* table) {
    V verificateur;
    verificateur.Table = dynamic_cast<TNetXiVT*>(table);
    TOptionsVerification options(OV_Globale, false, TypeOptionsVerification{OV_AvecTrace});
    IPtr<IResultat> erreur;
    TCardinalDynArray numeros;
    // Ranks start at 1 and include the count. The numbers are gathered first, so the verification
    // works from a fixed list.
    for (uint32_t rang = 1; rang <= XiNombre(table->Xi()); ++rang)
      numeros.push_back(XiArticleDeRang(table->Xi(), rang, 0));
    TVerificationArticles::VerifierArticles(&options, {&verificateur}, erreur, numeros, verificateur.Table);
    return erreur ? erreur->Message() : std::string();
  }
  // Makes a subject whose code and label are the same text. CreerArticle answers a true value on
  // failure, hence the 0 on that side.
  uint32_t Matiere(const std::string& code) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(code);
    uint32_t n = 0;
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  static std::vector<std::string> NomsFamilles() {
    std::vector<std::string> noms;
    TypeFamilleXi f;
    uint32_t n;
    // The loop has no count to rely on: it ends at the first rank that cannot be read. Index 0
    // does not sort by name: a test below gets "cfa" before "Autre", the order of creation.
    for (uint32_t rang = 1; LireEnregistrementRang(XiFamille, 0, rang, &f, sizeof f, n); ++rang)
      noms.push_back(f.Nom.Texte() + ":" + TexteGenresFamille(f.Genres));
    return noms;
  }
};

TEST_F(Familles, StoredRecordsAreTheLiteralLayouts) {
  const uint32_t f = Famille("Année", {GF_Classes, GF_Eleves});
  const uint32_t s = SousFamille(f, "L1");
  const uint32_t classe = Creer(G::Classe, "L1A");
  const uint32_t r = Relation(s, classe, GF_Classes);
  const uint32_t identF = Table("FAMILLE")->IdentDeNumero(f), identS = Table("SOUSFAMILLE")->IdentDeNumero(s);
  // The set of kinds takes one byte with a bit for each kind, here two bits, 8 + 4 = 0x0C. The
  // name is stored with one byte for the accented letter. The literal is cut after \xE9 because
  // the following "e" would be read as another hexadecimal digit.
  EXPECT_EQ(Stocke(Table("FAMILLE"), f), Octets({Mot(identF), Octet(0x0C), Courte("Ann\xE9" "e", 30)}));
  EXPECT_EQ(Stocke(Table("SOUSFAMILLE"), s), Octets({Mot(identS), Mot(identF), Courte("L1", 30)}));
  // A relation keeps the IDENTs of its element, family and sub-family, not their record numbers,
  // with the kind as a single byte between them.
  EXPECT_EQ(Stocke(Table("RELATIONFAMILLE"), r),
            Octets({Mot(Table("RELATIONFAMILLE")->IdentDeNumero(r)), Mot(Ressources()->IdentDeNumero(classe)),
                    Octet(GF_Classes), Mot(identF), Mot(identS)}));
  // The same bytes read back give the same records.
  Relire();
  // The family and sub-family tables hold one record each, so the literal number 1 finds it after
  // the reopening.
  EXPECT_EQ(NomFamille(1), "Année");
  EXPECT_EQ(GenresDeLaFamille(1), (TypeGenresFamilles{GF_Classes, GF_Eleves}));
  EXPECT_THAT(NomsSousFamilles(1), ElementsAre("L1"));
  TCardinalDynArray sousFamilles;
  SousFamillesDeLElement(classe, GF_Classes, sousFamilles);
  EXPECT_EQ(sousFamilles, TCardinalDynArray{1});
}

// Each older layout of families maps the old kind byte its own way.
TEST_F(Familles, OlderFamilyLayoutsMapTheirKinds) {
  struct Cas {
    uint32_t version[3];
    uint8_t ancien;
    TypeGenreFamilles attendu;
  };
  // The same old byte changes meaning with the version: 3 gives GF_Classes in 4.0.2 but GF_Eleves
  // in 4.0.50. The value 200 shows that a byte far from the others still gets a kind, GF_Matieres.
  const Cas cas[] = {
      {{4, 0, 2}, 3, GF_Classes},    {{4, 0, 2}, 4, GF_Salles},      {{4, 0, 2}, 6, GF_Professeurs},
      {{4, 0, 2}, 9, GF_Matieres},   {{4, 0, 50}, 3, GF_Eleves},     {{4, 0, 50}, 4, GF_Professeurs},
      {{4, 0, 50}, 5, GF_Salles},    {{4, 0, 50}, 200, GF_Matieres}, {{6, 0, 0}, 5, GF_Cursus},
      {{6, 0, 0}, 6, GF_Modules},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.version[2]) + " " + std::to_string(c.ancien));
    auto lecteur = Lecteur(base_.get(), TNetFamille::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    // One kind byte, one length byte and 13 characters: 1 + 1 + 13 = 15.
    ASSERT_EQ(lecteur->TailleEnregistrement(), 15u);
    std::vector<uint8_t> xi = Converti(lecteur.get(), Octets({Octet(c.ancien), Courte("Niveau", 13)}));
    const auto& f = *reinterpret_cast<const TypeFamilleXi*>(xi.data());
    // The old bytes hold no IDENT, so the conversion supplies it. Each case has a new reader,
    // which is why it is 1 every time.
    EXPECT_EQ(f.Ident, 1u);
    EXPECT_EQ(f.Nom.Texte(), "Niveau");
    EXPECT_EQ(f.Genres, TypeGenresFamilles{c.attendu});
  }
  // From this version the current layout is read: a 4-byte IDENT, 1 byte of kinds and a name of 1
  // + 30 bytes make 36.
  auto courant = Lecteur(base_.get(), TNetFamille::ReferenceClasse(), 6, 0, 99);
  EXPECT_EQ(courant->TailleEnregistrement(), 36u);
}

// Older names that differ only in case: the first keeps its name, the next
// ones are numbered, so that the name index takes them all.
TEST_F(Familles, LegacyNamesThatClashAreNumbered) {
  // One reader serves all four names, since a clash can be seen only against the names converted
  // before.
  auto lecteur = Lecteur(base_.get(), TNetFamille::ReferenceClasse(), 4, 0, 2);
  ASSERT_EQ(lecteur->CreerStockage(), 0);
  std::vector<std::string> noms;
  for (const char* nom : {"Bac", "BAC", "bac", "Autre"}) {
    std::vector<uint8_t> xi = Converti(lecteur.get(), Octets({Octet(0), Courte(nom, 13)}));
    // The record is stored before the next one is converted. A number of 0 would mean that the
    // table had refused the converted name.
    ASSERT_NE(XiAjouterDepuis(lecteur->Xi(), xi.data()), 0u) << nom;
    noms.push_back(reinterpret_cast<const TypeFamilleXi*>(xi.data())->Nom.Texte());
  }
  // The suffix counts the clashes and the spelling of each name is kept: the second becomes "BAC
  // (1)", the third "bac (2)". "Autre" clashes with nothing and stays as it is.
  EXPECT_THAT(noms, ElementsAre("Bac", "BAC (1)", "bac (2)", "Autre"));
}

TEST_F(Familles, OlderSubFamilyAndRelationLayouts) {
  auto sousFamilles = Lecteur(base_.get(), TNetSousFamille::ReferenceClasse(), 6, 0, 0);
  // A 4-byte family position and a name of 1 + 15 bytes make 20. The relation below is three
  // 4-byte positions, 12 in all, with no kind stored.
  ASSERT_EQ(sousFamilles->TailleEnregistrement(), 20u);
  auto relations = Lecteur(base_.get(), TNetRelationFamille::ReferenceClasse(), 6, 0, 0);
  ASSERT_EQ(relations->TailleEnregistrement(), 12u);
  // No family read from position 500: the record fails, naming it.
  IPtr<IResultat> erreur;
  Converti(sousFamilles.get(), Octets({Mot(500), Courte("T1", 15)}), &erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), "LECTEUR - Position = 500");
}

// The kind of a relation read from a 6.0 base comes from its family's kinds:
// subjects first; for resources the last of teachers, diplomas, rooms.
TEST_F(Familles, OlderRelationKindFollowsItsFamily) {
  struct Cas {
    TypeGenresFamilles genres;
    TypeGenreFamilles attendu;
    bool matiere;
  };
  const Cas cas[] = {{{GF_Professeurs, GF_Salles}, GF_Salles, false},
                     {{GF_Matieres, GF_Salles}, GF_Matieres, true},
                     {{GF_Professeurs, GF_Classes}, GF_Classes, false}};
  // Articles as an older file left them, at the positions it stored.
  auto placer = [](void* xi, uint32_t numero, uint32_t position) {
    std::vector<uint8_t> r(XiTailleArticle(xi));
    XiLireDans(xi, numero, r.data());
    std::memcpy(r.data(), &position, 4);
    XiModifierArticle(xi, numero, r.data());
  };
  const uint32_t salle = Creer(G::Salle, "S"), matiere = Matiere("M");
  // The room and the subject share position 700 on purpose: the position alone cannot tell them
  // apart, so the kind drawn from the family must choose the table searched.
  placer(XiRessource, salle, 700);
  placer(XiMatiere, matiere, 700);
  // The cases use 100 and 101, then 200 and 201, then 300 and 301, so no family or sub-family is
  // found at another case's position. The position also keeps the family names distinct.
  uint32_t position = 100;
  for (const Cas& c : cas) {
    SCOPED_TRACE(TexteGenresFamille(c.genres));
    const uint32_t f = Famille("F" + std::to_string(position), c.genres);
    const uint32_t s = SousFamille(f, "S");
    placer(XiFamille, f, position);
    placer(XiSousFamille, s, position + 1);
    auto lecteur = Lecteur(base_.get(), TNetRelationFamille::ReferenceClasse(), 6, 0, 0);
    IPtr<IResultat> erreur;
    // The old record names its element, family and sub-family by position, in that order.
    std::vector<uint8_t> xi = Converti(lecteur.get(), Octets({Mot(700), Mot(position), Mot(position + 1)}), &erreur);
    EXPECT_FALSE(erreur);
    const auto& r = *reinterpret_cast<const TypeRelationFamilleXi*>(xi.data());
    // In the third case the element is still the room, yet GF_Classes is expected: the kind comes
    // from the family and not from the resource itself.
    EXPECT_EQ(r.Genre, c.attendu);
    // The braces pass a copy of the value, as EXPECT_EQ would otherwise bind a reference to the
    // field inside the record.
    EXPECT_EQ(uint32_t{r.Element}, c.matiere ? matiere : salle);
    EXPECT_EQ(uint32_t{r.Famille}, f);
    EXPECT_EQ(uint32_t{r.SousFamille}, s);
    position += 100;
  }
}

TEST_F(Familles, ApprenticeshipCentreFamiliesOnOpening) {
  // Mode off: "CFA" is an ordinary family, nothing is made.
  Relire();
  EXPECT_TRUE(NomsFamilles().empty());
  // Setting the mode makes nothing by itself; the family and its years appear at the next
  // reopening.
  ModeCFA(true);
  Relire();
  EXPECT_THAT(NomsFamilles(), ElementsAre("CFA:GF_Matieres"));
  // The family is found whatever the case of its name, while the sub-family lookup below needs
  // "T1" exactly.
  const uint32_t cfa = NumeroFamilleDeNom(TypeChaineCourte30::De("cfa"));
  EXPECT_THAT(NomsSousFamilles(cfa), ElementsAre("A1", "A2", "T1", "T2", "T3"));
  EXPECT_TRUE(FamilleUtilisee(cfa));  // a default article is in use
  EXPECT_TRUE(SousFamilleUtilisee(NumeroSousFamilleDeNom(TypeChaineCourte30::De("T1"), cfa)));
  Relire();  // nothing made twice
  EXPECT_EQ(XiNombre(XiFamille), 1u);
  EXPECT_EQ(XiNombre(XiSousFamille), 5u);
}

TEST_F(Familles, ApprenticeshipCentreCompletesWhatIsThere) {
  // The family is there already, in lower case and with another kind. It must keep its number, its
  // name and GF_Professeurs, and gain only GF_Matieres and the missing years.
  const uint32_t cfa = Famille("cfa", {GF_Professeurs});
  SousFamille(cfa, "T1");
  SousFamille(cfa, "A2");
  const uint32_t autre = Famille("Autre", {GF_Matieres});
  const uint32_t t1Autre = SousFamille(autre, "T1");
  ModeCFA(true);
  Relire();
  EXPECT_THAT(NomsFamilles(), ElementsAre("cfa:GF_Matieres, GF_Professeurs", "Autre:GF_Matieres"));
  EXPECT_THAT(NomsSousFamilles(cfa), ElementsAre("A1", "A2", "T1", "T2", "T3"));
  // Three years are added to the two already there, and "T1" of the other family makes six.
  EXPECT_EQ(XiNombre(XiSousFamille), 6u);
  // A year of another family is no default article; nor is "t1" of "CFA".
  EXPECT_FALSE(Table("SOUSFAMILLE")->NumeroEstArticleParDefaut(t1Autre));
  // This record is not stored: the table judges a default article from the contents given to it,
  // here the family and the exact case of the name.
  TypeSousFamilleXi t1minuscule{};
  t1minuscule.Famille = cfa;
  t1minuscule.Nom.Definir("t1");
  EXPECT_FALSE(Table("SOUSFAMILLE")->EstArticleParDefaut(&t1minuscule));
  EXPECT_TRUE(Table("FAMILLE")->NumeroEstArticleParDefaut(cfa));
  // The mode is read when the question is asked, so the same family stops being a default article
  // without a reopening.
  ModeCFA(false);
  EXPECT_FALSE(Table("FAMILLE")->NumeroEstArticleParDefaut(cfa));
}

TEST_F(Familles, FormerCentreFamilyIsRenamedWhateverTheMode) {
  // ModeCFA is not called in this test. "ccca2" shows that the whole name must match, not just its
  // beginning.
  Famille("CCCA", {GF_Matieres});
  Famille("ccca2", {GF_Matieres});
  Relire();
  EXPECT_THAT(NomsFamilles(), ElementsAre("CFA:GF_Matieres", "ccca2:GF_Matieres"));
}

TEST_F(Familles, NamesAreUniqueWithoutCaseAndLookupsDiffer) {
  const uint32_t a = Famille("Niveau", {GF_Classes});
  EXPECT_EQ(Famille("NIVEAU", {GF_Salles}), 0u);
  const uint32_t b = Famille("Bâtiment", {GF_Salles});
  const uint32_t t1 = SousFamille(a, "T1");
  // Uniqueness ignores case within one family, so the key joins the family and the name.
  EXPECT_EQ(SousFamille(a, "t1"), 0u);  // one family: refused
  EXPECT_NE(SousFamille(b, "t1"), 0u);  // another family: accepted
  // NumeroSousFamilleDeNom respects case and answers 0 for "t1", whereas AllerASousFamilleDeNom
  // ignores it and makes "T1" the current article. Swapping one for the other changes what is
  // found.
  EXPECT_EQ(NumeroSousFamilleDeNom(TypeChaineCourte30::De("t1"), a), 0u);
  EXPECT_EQ(NumeroSousFamilleDeNom(TypeChaineCourte30::De("T1"), a), t1);
  EXPECT_TRUE(AllerASousFamilleDeNom(TypeChaineCourte30::De("t1"), a));
  EXPECT_EQ(XiArticleCourant(XiSousFamille), t1);
  EXPECT_EQ(NumeroFamilleDeNom(TypeChaineCourte30::De("niveau")), a);
  EXPECT_EQ(NumeroFamilleParNomEtGenre(TypeChaineCourte30::De("niveau"), GF_Salles), 0u);
  EXPECT_EQ(NumeroFamilleParNomEtGenre(TypeChaineCourte30::De("niveau"), GF_Classes), a);
}

TEST_F(Familles, KindCountsRanksAndOrders) {
  const uint32_t z = Famille("Z", {GF_Salles, GF_Classes});
  Famille("M", {GF_Matieres});
  const uint32_t a = Famille("A", {GF_Classes});
  // Two ways of counting the same families, which must agree.
  EXPECT_EQ(NombreFamillesDuGenre(GF_Classes), 2u);
  EXPECT_EQ(CompterFamillesDuGenre(GF_Classes), 2u);
  TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
  EXPECT_EQ(FamillesDuGenre(GF_Classes, liste.get()), 2u);
  // The list gives Z first because it was made first; the lookup by rank sorts by name and puts A
  // at rank 1. Ranks start at 1, and one beyond the count gives 0.
  EXPECT_EQ(liste->Element(0), z);  // creation order
  EXPECT_EQ(NumeroFamilleDuGenreAuRang(1, GF_Classes), a);  // name order
  EXPECT_EQ(NumeroFamilleDuGenreAuRang(3, GF_Classes), 0u);
  // The rank below is that of the current family, so this positioning must come first. Z is
  // current at rank 2, and has no rank among the GF_Matieres families because it lacks that kind.
  ASSERT_TRUE(PositionnerFamilleDuGenreAuRang(2, GF_Classes));
  EXPECT_EQ(RangFamilleCouranteDansLeGenre(GF_Classes), 2u);
  EXPECT_EQ(RangFamilleCouranteDansLeGenre(GF_Matieres), 0u);
  EXPECT_FALSE(ExisteFamilleDuGenre(GF_Modules));

  for (const char* nom : {"c", "a", "b"}) SousFamille(a, nom);
  EXPECT_EQ(NomsSousFamilles(a), (std::vector<std::string>{"a", "b", "c"}));
  const uint32_t troisieme = NumeroSousFamilleAuRang(3, a);
  // Unlike the lookup of families by rank, which gives 0 past the end, this one falls back on the
  // last sub-family, here "c".
  EXPECT_EQ(NumeroSousFamilleAuRang(5, a), troisieme);  // fewer: the last one
  EXPECT_EQ(RangSousFamille(troisieme), 3u);
  EXPECT_EQ(NombreSousFamillesDuGenre(GF_Classes), 3u);
  SousFamille(z, "x");
  // A has three sub-families and Z one: the maximum for a single family is 3, the total 3 + 1 = 4.
  EXPECT_EQ(NombreMaxSousFamillesDuGenre(GF_Classes), 3u);
  EXPECT_EQ(NombreSousFamillesDuGenre(GF_Classes), 4u);
  // The text follows the order of the kinds, not the order in which they were listed.
  EXPECT_EQ(TexteGenresFamille({GF_Modules, GF_Matieres}), "GF_Matieres, GF_Modules");
}

TEST_F(Familles, RelationsOfElements) {
  const uint32_t f = Famille("Niveau", {GF_Classes});
  const uint32_t s1 = SousFamille(f, "L1"), s2 = SousFamille(f, "L2");
  const uint32_t classe = Creer(G::Classe, "C");
  // The relation to s2 is made before the one to s1, so the expected {s1, s2} shows that the
  // answer does not follow creation order.
  ASSERT_NE(Relation(s2, classe, GF_Classes), 0u);
  EXPECT_EQ(Relation(s2, classe, GF_Classes), 0u);  // twice in one sub-family: refused
  ASSERT_NE(Relation(s1, classe, GF_Classes), 0u);  // two sub-families of one family
  TCardinalDynArray sousFamilles;
  SousFamillesDeLElement(classe, GF_Classes, sousFamilles);
  EXPECT_EQ(sousFamilles, (TCardinalDynArray{s1, s2}));
  EXPECT_TRUE(FamilleUtilisee(f));
  EXPECT_TRUE(SousFamilleUtilisee(s1));
  EXPECT_NE(RelationDeLElementDansLaSousFamille(s1, classe, GF_Classes), 0u);
  // The kind is part of the search: the same element and sub-family under another kind find
  // nothing.
  EXPECT_EQ(RelationDeLElementDansLaSousFamille(s1, classe, GF_Salles), 0u);

  // A relation whose family does not take its kind.
  const uint32_t matieres = Famille("Pôle", {GF_Matieres});
  // The table accepts this mismatch, and it is the verification of elements that reports it. The
  // verification of families finds nothing wrong, as the family does exist.
  Relation(SousFamille(matieres, "P"), classe, GF_Classes);
  EXPECT_THAT(Verifier<TVerificateurElementDeRelationFamille>(Table("RELATIONFAMILLE")),
              ::testing::HasSubstr("GenreFamille incorrect"));
  EXPECT_EQ(Verifier<TVerificateurFamilleDeRelationFamille>(Table("RELATIONFAMILLE")), "");
}

TEST_F(Familles, MatchingOfSubFamilySets) {
  // Plain numbers are enough here, as the comparison works on the two sets alone. With false, one
  // shared sub-family suffices: {1, 2} matches {1, 3} through 1. With true, all those asked for
  // are needed, and 3 is missing. Asking for none always matches, even for an element that has
  // none.
  const TCardinalDynArray ab{1, 2}, a{1}, ac{1, 3}, vide{};
  EXPECT_TRUE(SousFamillesCorrespondent(ab, a, false));
  EXPECT_TRUE(SousFamillesCorrespondent(ab, a, true));
  EXPECT_TRUE(SousFamillesCorrespondent(ab, ac, false));
  EXPECT_FALSE(SousFamillesCorrespondent(ab, ac, true));
  EXPECT_TRUE(SousFamillesCorrespondent(ab, vide, true));
  EXPECT_TRUE(SousFamillesCorrespondent(vide, vide, false));
  EXPECT_FALSE(SousFamillesCorrespondent(vide, a, false));

  const uint32_t f = Famille("Niveau", {GF_Classes});
  const uint32_t s1 = SousFamille(f, "L1");
  const uint32_t td = Creer(G::TD, "TD");
  // A TD is classified under GF_Classes, the family kind it shares with classes, and the lookup
  // from the resource must make the same translation.
  Relation(s1, td, GF_Classes);
  EXPECT_TRUE(SousFamillesRessourceCorrespondent(td, {s1}, true));
  EXPECT_FALSE(SousFamillesRessourceCorrespondent(Creer(G::TD, "TD2"), {s1}, false));
}

// Bases before 6.0.6 give the parts of a class the sub-families of the class.
TEST_F(Familles, PartsOfAClassJoinItsSubFamiliesBefore606) {
  const uint32_t f = Famille("Niveau", {GF_Classes});
  const uint32_t s = SousFamille(f, "L1");
  const uint32_t classe = Creer(G::Classe, "C");
  const uint32_t td = Creer(G::TD, "TD"), option = Creer(G::Option, "Opt");
  Lier(classe, td);
  Lier(classe, option);
  Relation(s, classe, GF_Classes);
  Relation(s, td, GF_Classes);  // already there: not made twice
  // 6.0.6 itself is not before 6.0.6, so the two relations stay as they were.
  ConvertirRelationsFamilleAvant6(TypeVersion::De("VELTARO", 6, 0, 6, 0));
  EXPECT_EQ(XiNombre(XiRelationFamille), 2u);
  // Only the option gains a relation, since the TD already has its own: 2 + 1 = 3.
  ConvertirRelationsFamilleAvant6(TypeVersion::De("VELTARO", 6, 0, 5, 0));
  EXPECT_EQ(XiNombre(XiRelationFamille), 3u);
  EXPECT_NE(RelationDeLElementDansLaSousFamille(s, option, GF_Classes), 0u);
}

TEST_F(Familles, SubjectClassificationChangesAreTold) {
  std::vector<uint32_t> dites;
  // The handler refers to a local vector. TearDown removes it before the base itself is torn down.
  InstallerMiseAJourClassementMatiere([&](uint32_t m) { dites.push_back(m); });
  const uint32_t f = Famille("Pôle", {GF_Matieres, GF_Salles});
  const uint32_t s = SousFamille(f, "P");
  const uint32_t m = Matiere("MATH");
  const uint32_t r = Relation(s, m, GF_Matieres);
  Relation(s, Creer(G::Salle, "S"), GF_Salles);  // not a subject: nothing told
  EXPECT_EQ(dites, (std::vector<uint32_t>{m}));
  bool avant = false;
  // This replaces the first handler and looks for the relation at the moment of the call, because
  // a handler called after the deletion could no longer read what was removed.
  InstallerMiseAJourClassementMatiere([&](uint32_t) { avant = XiExiste(XiRelationFamille, r); });
  ASSERT_FALSE(Table("RELATIONFAMILLE")->SupprimerArticle(r));
  EXPECT_TRUE(avant);  // told while the relation is still there
}

// Elements cross a stream as IDENTs: a deleted one is written 0 and read
// back as 0.
TEST_F(Familles, ElementsWithTheirKindWrittenAndReadBack) {
  const uint32_t a = Creer(G::Salle, "A"), b = Creer(G::Salle, "B"), c = Creer(G::Salle, "C");
  // The IDENTs are noted for the comparison below. Once b is deleted its number leads to no IDENT,
  // which is why 0 is written for it.
  const uint32_t identA = Ressources()->IdentDeNumero(a), identC = Ressources()->IdentDeNumero(c);
  ASSERT_FALSE(Ressources()->SupprimerArticle(b));
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  EcrireNumeroEtGenreFamille(f.get(), TNumeroEtGenreFamille(b, GF_Salles));
  TTableauNumerosEtGenreFamille tableau;
  tableau.Genre = GF_Salles;
  // The unsorted order c, b, a shows that the stream keeps the order of the list and the place of
  // the deleted element.
  for (uint32_t n : {c, b, a}) tableau.Numeros->Ajouter(n);
  EcrireTableauNumerosEtGenreFamille(f.get(), tableau);
  auto* flux = static_cast<TMemoryStream*>(f->TCustomFormatter::Flux());
  // The single element comes first as its IDENT and kind. Then come the count of 3, the list's two
  // flags, the common kind and the three IDENTs. The kind takes four bytes here, against one in
  // the relation table.
  EXPECT_EQ(flux->Octets(),
            Octets({Mot(0), Mot(GF_Salles), Mot(3), Octet(tableau.Numeros->DoublonsAutorises()),
                    Octet(tableau.Numeros->ToujoursTrie()), Mot(GF_Salles), Mot(identC), Mot(0), Mot(identA)}));

  // The same stream is reread from its start, so the reads must follow the order of the writes.
  flux->SetPosition(0);
  // The starting values differ from those expected, so the test would fail if the read left them
  // untouched.
  TNumeroEtGenreFamille element(99, GF_Matieres);
  LireNumeroEtGenreFamille(f.get(), element);
  EXPECT_EQ(element.Numero, 0u);
  EXPECT_EQ(element.Genre, GF_Salles);
  TTableauNumerosEtGenreFamille relu;
  LireTableauNumerosEtGenreFamille(f.get(), relu);
  ASSERT_EQ(relu.Numeros->GetNombreElements(), 3);
  EXPECT_EQ(relu.Numeros->Element(0), c);
  EXPECT_EQ(relu.Numeros->Element(1), 0u);
  EXPECT_EQ(relu.Numeros->Element(2), a);

  // A count the stream cannot hold is refused before anything is sized.
  TPossede<TBinaryFormatter> faux(Nouveau<TBinaryFormatter>());
  // A header with no element after it, announcing over two billion of them: the count has to be
  // checked against what the stream still holds.
  faux->EcrireInteger(0x7FFFFFF0);
  faux->EcrireBoolean(false);
  faux->EcrireBoolean(false);
  faux->EcrireCardinal(GF_Salles);
  faux->TCustomFormatter::Flux()->SetPosition(0);
  EXPECT_THROW(LireTableauNumerosEtGenreFamille(faux.get(), relu), EReadError);
  EXPECT_EQ(relu.Numeros->GetNombreElements(), 3);  // left as it was
}

// The families view's deletion: the question built from the selection, and
// on Yes only the families not in use go.
TEST_F(Familles, DeletionOfSelectedFamilies) {
  const uint32_t libre1 = Famille("A", {GF_Salles}), libre2 = Famille("B", {GF_Salles});
  const uint32_t utilisee = Famille("C", {GF_Salles});
  Relation(SousFamille(utilisee, "x"), Creer(G::Salle, "S"), GF_Salles);
  std::vector<std::string> textes;
  // The dialogue handler captures this by reference, so changing it later changes the user's
  // answer without installing another handler.
  int32_t reponse = BD_ReponseOui;
  uint32_t boutons = 0;
  InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                               TObject*, uint32_t b, uint8_t) {
    textes.push_back(texte);
    boutons = b;
    return reponse;
  });
  std::vector<uint32_t> supprimees;
  InstallerSuppressionFamilles([&](TArrayOfNumero* familles) {
    for (int32_t i = 0; i < familles->GetNombreElements(); ++i) supprimees.push_back(familles->Element(i));
    return true;
  });

  // With nothing selected the answer is false and no question is asked.
  EXPECT_FALSE(SupprimerFamillesSelectionnees({}));
  EXPECT_TRUE(textes.empty());

  // One of the three is in use, so the question offers to delete the others. The service receives
  // those two, in the order of the selection.
  EXPECT_TRUE(SupprimerFamillesSelectionnees({libre1, utilisee, libre2}));
  EXPECT_THAT(textes, ElementsAre("Une famille sur 3 est utilisée !\nVoulez-vous supprimer les autres ?"));
  EXPECT_EQ(boutons, BD_Oui | BD_Non | BD_DefautRefus);
  EXPECT_EQ(supprimees, (std::vector<uint32_t>{libre1, libre2}));

  textes.clear();
  supprimees.clear();
  // When everything selected is in use the message only informs, and nothing is passed on to the
  // service.
  EXPECT_FALSE(SupprimerFamillesSelectionnees({utilisee}));
  EXPECT_THAT(textes, ElementsAre("Suppression impossible : \ncette famille est utilisée."));

  textes.clear();
  reponse = 7;  // No
  EXPECT_FALSE(SupprimerFamillesSelectionnees({libre1}));
  EXPECT_THAT(textes, ElementsAre("Voulez-vous supprimer la famille sélectionnée ?"));
  EXPECT_EQ(boutons, BD_Oui | BD_Non | BD_DefautRefus);
  // The vector was last cleared before the two calls above, so this covers both the family in use
  // and the answer No.
  EXPECT_TRUE(supprimees.empty());
  // The handler refers to locals of this test and must be gone before they are.
  InstallerBoiteDeDialogue({});
}

// A deletion the family service refuses, in part or in whole, answers false
// and names to the user the families that stayed, and only those.
TEST_F(Familles, RefusedDeletionOfSelectedFamiliesIsTold) {
  const uint32_t a = Famille("Alpha", {GF_Salles}), b = Famille("Beta", {GF_Salles});
  std::vector<std::string> textes;
  InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                               TObject*, uint32_t, uint8_t) {
    textes.push_back(texte);
    return BD_ReponseOui;
  });
  struct Cas {
    const char* quoi;
    std::vector<uint32_t> restees;  // what the deletion leaves in the array
    std::vector<uint32_t> attendues;
    const char* dit;
  };
  // In the first case the service deletes Alpha and leaves Beta. In the second it leaves the array
  // whole, so both names are told.
  const Cas cas[] = {
      {"one of two refused", {b}, {b}, "Suppression impossible : \nBeta"},
      {"a refusal naming none", {a, b}, {a, b}, "Suppression impossible : \nAlpha, Beta"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    textes.clear();
    InstallerSuppressionFamilles([&](TArrayOfNumero* familles) {
      // The array works both ways: it brings the families to delete, and after a refusal what it
      // still holds is taken as the families that stayed.
      familles->Vider();
      for (uint32_t n : c.restees) familles->Ajouter(n);
      return false;
    });
    // The 999 must disappear: the failures replace what the caller's array held and are not added
    // to it.
    TCardinalDynArray echecs{999};
    EXPECT_FALSE(SupprimerFamillesSelectionnees({a, b}, &echecs));
    EXPECT_EQ(echecs, c.attendues);
    // The first text is the question, the second the refusal. The assertion stops the test before
    // textes[1] is read if the second is absent.
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[1], c.dit);
  }
  // A deletion done says nothing more and leaves no failure.
  textes.clear();
  // The array is left full although the deletion succeeds. A true answer alone decides, and the
  // families still in the array are not counted as failures.
  InstallerSuppressionFamilles([](TArrayOfNumero*) { return true; });
  TCardinalDynArray echecs{999};
  EXPECT_TRUE(SupprimerFamillesSelectionnees({a, b}, &echecs));
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(textes.size(), 1u);
  InstallerBoiteDeDialogue({});
}

}  // namespace
}  // namespace vt::essai
