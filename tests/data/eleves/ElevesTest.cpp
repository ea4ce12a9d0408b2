/*
 * Checks the student table: the exact bytes of a stored record, uniqueness, the texts derived from
 * a student, references to places, countries and civilities, and the conversion of seven older
 * layouts. Functions named for the current student read the shared cursor XiEleve, so a test loads
 * a student there with XiLire before asking for texts. Others take a number and must leave that
 * cursor alone. Conversion tests build raw bytes by hand and pass them through Converti, which
 * gives back the record in its in-memory form. A reference that no longer resolves becomes a
 * default or none, depending on the field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/PortsTables.h"
#include "data/eleves/SupEleve.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupPays.h"
#include "foundation/text/Cryptage.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

class Eleves : public BaseFamilles {
 protected:
  // Tests here replace the clock and the current login; both are reset so that the next test does
  // not inherit them.
  void TearDown() override {
    InstallerHorloge({});
    DefinirLoginCourant("");
    BaseFamilles::TearDown();
  }
  // Gives 0 when the table refuses the student, which the uniqueness test relies on.
  uint32_t Eleve(const std::string& nom, const std::string& prenom, double date) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Prenom.Definir(prenom);
    e.NaissanceDate = date;
    uint32_t n = 0;
    return Table("ELEVE")->CreerArticle(&e, n) ? 0 : n;
  }
  static TypeEleveXi Lu(uint32_t n) {
    TypeEleveXi e{};
    LireEnregistrement(XiEleve, n, &e, sizeof e);
    return e;
  }
};

TEST_F(Eleves, StoredRecordIsTheLiteralLayout) {
  // Must come before InitialiserEleve, which takes the record's owner from the current login and
  // holds it in upper case.
  DefinirLoginCourant("dupont");
  TypeEleveXi e;
  InitialiserEleve(e);
  EXPECT_EQ(uint32_t{e.Civilite}, NumeroCiviliteVide());
  EXPECT_EQ(e.Proprietaire.EnChaine(), "DUPONT");
  e.Identifiant.Definir("mdurand");
  e.Nom.Definir("Durand");
  e.NomJF.Definir("Petit");
  e.Prenom.Definir("Marie");
  e.Adresse1.Definir("1 rue Haute");
  e.CodePostal.Definir("75001");
  e.TelephoneFixe.Definir("0102");
  e.TelephonePortableIndicatif.Definir("+33");
  e.TelephonePortableNumero.Definir("0607");
  e.NumeroNational.Definir("N1");
  e.NaissanceDate = 36526;
  e.NaissanceSexe = 1;
  e.Redoublant = 1;
  e.Cursus.Definir("Licence");
  e.Email.Definir("m@d.fr");
  e.AvecReceptionSMS = 1;
  e.MotDePasse = MotDePasseCrypteDeChaine("secret");
  uint32_t n = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, n));
  const TypeEleveXi lu = Lu(n);
  // A short string takes a length byte plus its full capacity, so Courte with 80 fills 81 bytes
  // and with 25 fills 26. The password ends at byte 540, the owner takes the next 36, and one last
  // byte brings the record to 577. References are written as idents, not as table numbers.
  const std::string attendu = Octets(
      {Mot(lu.Ident), Courte("mdurand", 80), Mot(Table("CIVILITE")->IdentDeNumero(lu.Civilite)), Courte("Durand", 25),
       Courte("Petit", 25), Courte("Marie", 25), Courte("1 rue Haute", 60), Courte("", 60), Courte("75001", 5),
       Mot(0), Courte("0102", 20), Courte("+33", 20), Courte("0607", 20), Courte("N1", 16), OctetsDe(36526.0),
       Mot(0), Mot(0), Octet(1), Octet(1), Courte("Licence", 60), Mot(0), Courte("m@d.fr", 60), Octet(1),
       OctetsDe(lu.MotDePasse), OctetsDe(LoginCrypteDeChaine("dupont")), Octet(1)});
  ASSERT_EQ(attendu.size(), 577u);
  const std::string stocke = Stocke(Table("ELEVE"), n);
  // The login's scrambling draws a fresh key: compared as text.
  EXPECT_EQ(stocke.substr(0, 540), attendu.substr(0, 540));
  TypeLoginCrypte proprietaire;
  // Copied out of the string because the owner's bytes begin at an arbitrary offset, with no
  // alignment to count on.
  std::memcpy(&proprietaire, stocke.data() + 540, 36);
  EXPECT_EQ(LoginCrypteVersChaine(proprietaire), "DUPONT");
  EXPECT_EQ(stocke[576], '\x01');

  // Read from the file: shown 0, visible 1, the rest as written.
  Relire();
  // The base holds a single student, who comes back as number 1 after the reread.
  const TypeEleveXi relu = Lu(1);
  EXPECT_EQ(relu.Affiche, 0);
  EXPECT_EQ(relu.Visible, 1);
  EXPECT_EQ(relu.Nom.Texte(), "Durand");
  EXPECT_TRUE(MotDePasseCrypteVerifier(relu.MotDePasse, "secret"));
  // The first 540 bytes cover the ident as well, so this also shows that a reread keeps it.
  EXPECT_EQ(Stocke(Table("ELEVE"), 1).substr(0, 540), attendu.substr(0, 540));
}

TEST_F(Eleves, NameFirstNameAndBirthDateAreUnique) {
  ASSERT_NE(Eleve("Durand", "Marie", 36526), 0u);
  EXPECT_EQ(Eleve("DURAND", "marie", 36526), 0u);  // without case
  // One day's difference in the birth date is enough to make the student new.
  EXPECT_NE(Eleve("Durand", "Marie", 36527), 0u);
  EXPECT_NE(Eleve("Durand", "Paul", 36526), 0u);
  // Two students share this name; the date must pick the one born on 36527.
  EXPECT_TRUE(ChercherEleveParNomPrenomDateNaissance("durand", "MARIE", 36527));
  EXPECT_EQ(NomPrenomEleveCourant(), "Durand Marie");
  // A failed search gives the former current student back.
  EXPECT_FALSE(ChercherEleveParNomPrenomDateNaissance("Martin", "Marie", 36526));
  EXPECT_EQ(double{EleveCourant().NaissanceDate}, 36527);
  // The walk by name compares exactly; a birth date of 0 never matches.
  EXPECT_EQ(NombreElevesParNomPrenom("Durand", "Marie"), 2u);
  EXPECT_EQ(NombreElevesParNomPrenom("durand", "Marie"), 0u);
  // Counts by surname and date, whatever the first name: Marie and Paul match, while the Marie of
  // 36527 does not.
  EXPECT_EQ(NombreElevesNesLe("Durand", 36526), 2u);
  Eleve("Sansdate", "A", 0);
  EXPECT_EQ(NombreElevesNesLe("Sansdate", 0), 0u);
}

TEST_F(Eleves, AdultAfterMoreThan6575Days) {
  // A fixed today makes the limit exact: born on 43425 the student is 6575 days old and not yet
  // adult, born on 43424 he is 6576 days old and is.
  InstallerHorloge([] { return 50000.0; });
  struct Cas {
    double naissance;
    bool majeur;
  };
  // The last case has no birth date. Taken as a number, 0 would give an age of 50000 days, yet the
  // student must not count as adult.
  for (const Cas& c : {Cas{50000 - 6575, false}, Cas{50000 - 6576, true}, Cas{0, false}}) {
    SCOPED_TRACE(c.naissance);
    XiLire(XiEleve, Eleve("E" + std::to_string(int(c.naissance)), "", c.naissance));
    EXPECT_EQ(MajeurEleveCourant(), c.majeur ? "Majeur" : "");
  }
}

TEST_F(Eleves, TextsOfTheCurrentStudent) {
  // A reference to the current record itself: XiLire fills it, and the assignments below change
  // what the text functions read without writing to the table.
  TypeEleveXi& e = EleveCourant();
  XiLire(XiEleve, Eleve("Durand", "Jean Paul", 36526));
  // The cut falls after the first space, so the space stays in the result.
  EXPECT_EQ(PremierPrenomEleveCourant(), "Jean ");
  EXPECT_EQ(DateNaissanceEleveCourant(), "01/01/2000");
  e.TelephonePortableNumero.Definir(" 0607 ");
  e.TelephonePortableIndicatif.Definir("+33");
  e.AvecReceptionSMS = 1;
  // The spaces around the number are trimmed, and the two arguments add the dialling code and the
  // SMS mention.
  EXPECT_EQ(DestinataireSMSEleveCourant(true, true), "(+33) 0607 - destinataire SMS");
  EXPECT_EQ(DestinataireSMSEleveCourant(false, false), "0607");
  // Without a number the dialling code is dropped too, although "+33" is still set, and no
  // separator is left before the mention.
  e.TelephonePortableNumero.Definir("");
  EXPECT_EQ(DestinataireSMSEleveCourant(true, true), "destinataire SMS");
  EXPECT_EQ(SexeEleveCourant(true), "M");
  EXPECT_EQ(RedoublantEleveCourant(true), "Faux");
  EXPECT_EQ(NomPrenomEleve(99), "");
}

// A student's texts by number leave the current student where it was; an
// absent student gives empty texts.
TEST_F(Eleves, TextsOfAStudentByNumber) {
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("Durand");
  e.Identifiant.Definir("ID-7");
  e.Email.Definir("durand@exemple.fr");
  e.Adresse1.Definir("1 rue A");
  e.Adresse2.Definir("Bât. B");
  e.CodePostal.Definir("75001");
  e.TelephonePortableNumero.Definir("0607");
  e.TelephonePortableIndicatif.Definir("+33");
  uint32_t durand = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, durand));
  const uint32_t autre = Eleve("Martin", "Marie", 36526);
  // Makes another student current, so a text function that moved the cursor would be noticed.
  XiLire(XiEleve, autre);
  using Acces = std::string (*)(uint32_t);
  // The student was given no place, so the town is expected empty even though the student exists.
  const std::vector<std::pair<Acces, std::string>> cas = {
      {IdentifiantEleve, "ID-7"},  {EmailEleve, "durand@exemple.fr"}, {Adresse1Eleve, "1 rue A"},
      {Adresse2Eleve, "Bât. B"},   {CodePostalEleve, "75001"},        {PortableEleve, "0607"},
      {IndicatifPortableEleve, "+33"}, {VilleEleve, ""}};
  for (const auto& [acces, attendu] : cas) {
    EXPECT_EQ(acces(durand), attendu);
    EXPECT_EQ(acces(9999), "");
    EXPECT_EQ(XiArticleCourant(XiEleve), autre) << attendu;
  }
}

TEST_F(Eleves, ACivilityThatIsGoneReadsAsTheDefaultOne) {
  TypeEleveStocke s{};
  s.Ident = 5;
  // No civility has this ident, so the conversion falls back on the default one instead of
  // failing.
  s.IdentCivilite = 4242;
  s.Nom = TypeChaineCourte25::De("Durand");
  std::vector<uint8_t> xi = Converti(Table("ELEVE"), std::string(reinterpret_cast<const char*>(&s), sizeof s));
  EXPECT_EQ(uint32_t{reinterpret_cast<const TypeEleveXi*>(xi.data())->Civilite}, NumeroCiviliteVide());
  // Without this check the equality above would also hold if both sides were 0, that is, if there
  // were no default civility at all.
  EXPECT_NE(NumeroCiviliteVide(), 0u);
}

// Each older layout, with the fields that it keeps and what it gives the
// ones it does not.
TEST_F(Eleves, OlderLayouts) {
  struct Cas {
    uint32_t version[3];
    uint32_t taille, nom, prenom, email, motDePasse, proprietaire, publie, sms, indicatif;
    std::string indicatifAttendu;
  };
  // Marks a field that the layout does not have; no offset in these records comes near it.
  const uint32_t A = 0xFFFF;
  // Each row gives the version, the record size, the byte offset of each field and the expected
  // dialling code. Only the last layout stores that code, hence "+44"; the "+33" of the rows
  // before it is supplied by the conversion, and the oldest layout gets none.
  const Cas cas[] = {
      {{4, 0, 0}, 184, 4, 30, 105, 166, 179, A, A, A, ""},
      {{4, 0, 5}, 448, 4, 56, 366, 427, 440, A, A, A, "+33"},
      {{4, 0, 8}, 456, 4, 56, 372, 433, 446, A, A, A, "+33"},
      {{5, 0, 8}, 536, 85, 137, 452, 514, 527, A, A, A, "+33"},
      {{6, 0, 0}, 536, 85, 137, 452, 514, 527, 513, A, A, "+33"},
      {{7, 0, 1}, 551, 85, 137, 437, 499, 515, 498, A, A, "+33"},
      {{7, 0, 4}, 573, 85, 137, 458, 520, 536, 519, 572, 316, "+44"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.version[0]) + "." + std::to_string(c.version[2]));
    auto lecteur = Lecteur(base_.get(), TNetEleve::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    ASSERT_EQ(lecteur->TailleEnregistrement(), c.taille);
    std::string o(c.taille, '\0');
    auto placer = [&](uint32_t decalage, const std::string& octets) { o.replace(decalage, octets.size(), octets); };
    placer(0, Mot(77));
    placer(c.nom, Courte("Durand", 25));
    placer(c.prenom, Courte("Marie", 25));
    placer(c.email, Courte("m@d.fr", 60));
    // The size separates two ways of storing credentials: up to 536 bytes, a 13-byte password and
    // a login in clear; above that, a 16-byte password and a 36-byte scrambled login.
    const bool ancien = c.taille <= 536;
    if (ancien) {
      std::string motDePasse(13, '\0');
      CrypterChaine("secret", motDePasse.data(), 13);
      placer(c.motDePasse, motDePasse);
      // The text is cut to what the record can hold. In the 184-byte layout the owner starts at
      // 179, leaving 5 bytes: a length byte that still says 7, then " dup", which reads as "DUP".
      // The other older layouts have room for all 8 bytes.
      placer(c.proprietaire, Courte(" dupont", 7).substr(0, c.taille - c.proprietaire));
    } else {
      placer(c.motDePasse, OctetsDe(MotDePasseCrypteDeChaine("secret")));
      placer(c.proprietaire, OctetsDe(LoginCrypteDeChaine("dupont")));
    }
    // The flags are stored with the opposite of the value the conversion gives when they are
    // absent, 0 against 1 here and 1 against 0 for SMS, so the checks tell a field that was read
    // from a default.
    if (c.publie != A) placer(c.publie, Octet(0));
    if (c.sms != A) placer(c.sms, Octet(1));
    if (c.indicatif != A) placer(c.indicatif, Courte("+44", 20));
    std::vector<uint8_t> xi = Converti(lecteur.get(), o);
    const auto& e = *reinterpret_cast<const TypeEleveXi*>(xi.data());
    EXPECT_EQ(e.Ident, 77u);
    EXPECT_EQ(e.Nom.Texte(), "Durand");
    EXPECT_EQ(e.Prenom.Texte(), "Marie");
    EXPECT_EQ(e.Email.Texte(), "m@d.fr");
    EXPECT_EQ(uint32_t{e.Civilite}, NumeroCiviliteVide());
    EXPECT_EQ(e.TelephonePortableIndicatif.Texte(), c.indicatifAttendu);
    EXPECT_EQ(e.EstPublie, c.publie == A ? 1 : 0);
    EXPECT_EQ(e.AvecReceptionSMS, c.sms == A ? 0 : 1);
    EXPECT_EQ(e.Affiche, 0);
    EXPECT_EQ(e.Visible, 1);
    // An older owner is a login in clear, bounded by the record's end,
    // trimmed and upper-cased.
    EXPECT_EQ(e.Proprietaire.EnChaine(), c.taille - c.proprietaire == 5 ? "DUP" : "DUPONT");
    EXPECT_TRUE(MotDePasseCrypteVerifier(e.MotDePasse, "secret"));
  }
  // Version 7.0.5 already has the size of the current record.
  EXPECT_EQ(Lecteur(base_.get(), TNetEleve::ReferenceClasse(), 7, 0, 5)->TailleEnregistrement(), 577u);
}

// Places and countries: labels of the current student, look-ups, and a
// reference that is gone read as none.
TEST_F(Eleves, PlacesAndCountriesOfStudents) {
  TypePaysXi p{};
  p.Code.Definir("FR");
  p.Nom.Definir("France");
  p.Nationalite.Definir("française");
  uint32_t pays = 0;
  ASSERT_FALSE(Table("PAYS")->CreerArticle(&p, pays));
  TypeLieuXi l{};
  l.Pays = pays;
  l.Libelle.Definir("Lyon");
  uint32_t lyon = 0;
  ASSERT_FALSE(Table("LIEU")->CreerArticle(&l, lyon));
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("Né à Lyon");
  e.NaissanceLieu = lyon;
  e.NaissancePays = pays;
  e.Lieu = lyon;
  uint32_t a = 0, b = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, a));
  // The same record is reused with only the name and birth place changed, so the second student
  // keeps Lyon as address and France as birth country.
  e.Nom.Definir("Né en France");
  e.NaissanceLieu = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, b));
  XiLire(XiEleve, a);
  EXPECT_EQ(VilleEleveCourant(), "Lyon");
  EXPECT_EQ(LieuNaissanceEleveCourant(), "Lyon");
  // The nationality comes from the birth country, not from the place.
  EXPECT_EQ(NationaliteEleveCourant(), "française");
  TCardinalDynArray eleves;
  // Only the first student has a birth place, while both have Lyon as address, hence 1 here and 2
  // for ElevesDuLieu.
  EXPECT_EQ(ElevesNesAuLieu(lyon, eleves), 1u);
  // Every student born in the country, with or without a birth place.
  EXPECT_EQ(ElevesNesDansLePays(pays, eleves), 2u);
  EXPECT_EQ(ElevesDuLieu(lyon, eleves), 2u);
  // The reference tables see their articles used by students.
  EXPECT_TRUE(ArticleReferenceAilleurs("LIEU", lyon, "ELEVE"));
  EXPECT_TRUE(ArticleReferenceAilleurs("PAYS", pays, "ELEVE"));
  // No student here was given an admission mode, so nothing refers to number 1.
  EXPECT_FALSE(ArticleReferenceAilleurs("MODALITEADMISSION", 1, "ELEVE"));
  uint32_t vus = 0;
  ParcourirElevesNesDansLePays(pays, [&](void*) { ++vus; return false; }, nullptr);
  EXPECT_EQ(vus, 2u);

  // A stored place that no longer exists is read as none, without error.
  TypeEleveStocke s{};
  s.Ident = 9;
  // Unlike a missing civility, which gets a default, a missing place simply becomes 0.
  s.IdentLieu = 4242;
  IPtr<IResultat> erreur;
  std::vector<uint8_t> xi = Converti(Table("ELEVE"), std::string(reinterpret_cast<const char*>(&s), sizeof s), &erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(uint32_t{reinterpret_cast<const TypeEleveXi*>(xi.data())->Lieu}, 0u);
}

TEST_F(Eleves, CountsOfVisibleAndShownStudents) {
  for (const char* nom : {"A", "B", "C"}) Eleve(nom, "", 1);
  EXPECT_EQ(NombreEleves(0), 3u);
  EXPECT_EQ(NombreEleves(1), 3u);
  EXPECT_EQ(NombreEleves(2), 3u);
  XiLire(XiEleve, 2);
  // Clears the shown flag of the second student, which lowers the count for selector 2 from 3 to
  // 2.
  ASSERT_TRUE(ModifierEleveCourantAffiche(false));
  EXPECT_EQ(NombreEleves(2), 2u);
  // A selector outside the ones used above counts nobody.
  EXPECT_EQ(NombreEleves(7), 0u);
}

}  // namespace
}  // namespace vt::essai
