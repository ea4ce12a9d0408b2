/*
 * Exercises the calendar table on a real disk base: stored bytes, older layouts, the default
 * calendar, label and period searches, replayed deletions, walks and the SQL description. Creer
 * builds an Xi record and passes it to the table; the tests then compare literal bytes, look at
 * the current article of XiCalendrier, or save and reread the base with Relire. A new base already
 * holds a default calendar, so ranks and counts start from that one unless a test deletes it
 * first. Changing the file version of the base puts another table object in place, so the table is
 * fetched again by name afterwards.
 */
#include "data/calendrier/SupCalendrier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"
#include "foundation/serialisation/FormateurBinaire.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

class Calendriers : public BaseTables {
 protected:
  // A calendar with that label and periods 0 and 1; its record number.
  uint32_t Creer(const std::string& libelle, uint64_t p0 = 0, const std::string& l0 = "", uint64_t p1 = 0,
                 const std::string& l1 = "") {
    // Zeroing the record leaves periods 2 to 4 and their labels empty, which the literal layouts
    // below count on.
    TypeCalendrierXi c{};
    c.Libelle.Definir(libelle);
    c.Periodes[0] = p0;
    c.LibellesPeriodes[0].Definir(l0);
    c.Periodes[1] = p1;
    c.LibellesPeriodes[1].Definir(l1);
    uint32_t numero = 0;
    // CreerArticle returns an error or null. An error, such as a label already taken, becomes 0,
    // which the tests read as a refusal.
    return Table("CALENDRIER")->CreerArticle(&c, numero) ? 0 : numero;
  }
};

TEST_F(Calendriers, StoredRecordIsTheLiteralLayout) {
  const uint32_t n = Creer("Année", SemainesDePlage(1, 3), "S1", SemainesDePlage(52, 52), "Fin");
  ASSERT_NE(n, 0u);
  // Week n is bit n and bit 0 stays clear, so weeks 1 to 3 give 0b1110. The label is stored with
  // one byte per character, and its literal is split because the e after \xE9 would otherwise be
  // read as another hexadecimal digit.
  const std::string attendu =
      Octets({Mot(Table("CALENDRIER")->IdentDeNumero(n)), Courte("Ann\xE9" "e", 30), Mot64(0b1110), Mot64(uint64_t(1) << 52), Zeros(24),
              Courte("S1", 12), Courte("Fin", 12), Zeros(39)});
  // 4 bytes of ident, 31 of label, five week sets of 8 and five period labels of 13: 4 + 31 + 40 +
  // 65 = 140.
  ASSERT_EQ(attendu.size(), 140u);
  EXPECT_EQ(Stocke(Table("CALENDRIER"), n), attendu);
  // And back: the same Xi record.
  std::vector<uint8_t> xi = Converti(Table("CALENDRIER"), attendu);
  TypeCalendrierXi lu;
  TCalendrier::Lire(n, lu);
  // The first four bytes of the Xi records are left out of the comparison; the 140 after them have
  // to match.
  EXPECT_EQ(std::memcmp(xi.data() + 4, reinterpret_cast<const uint8_t*>(&lu) + 4, 140), 0);
}

TEST_F(Calendriers, OlderLayoutsGetNewIdentsCutLabelsAndWeekSets) {
  TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::Plage(2, 4);
  // The older layouts keep 7 bytes for a week set, so five sets take 35 bytes: this one and 28
  // zeros.
  const std::string domaine(reinterpret_cast<const char*>(&d), 7);
  struct Cas {
    uint32_t version[3];
    std::string octets;
    // The label expected after reading. The 6.0.0 text has 31 characters, so its length byte says
    // 31 while the field holds 30; the reader has to stop at 30, which drops the final s.
    std::string libelle;
  } const cas[] = {
      {{5, 0, 0}, Octets({Courte("Dix-lettre", 10), domaine, Zeros(28), Courte("Periode0", 12), Zeros(52)}),
       "Dix-lettre"},
      {{6, 0, 0},
       Octets({Courte("Un libelle de trente caracteres", 30).substr(0, 31), domaine, Zeros(28), Courte("Periode0", 12),
               Zeros(52)}),
       "Un libelle de trente caractere"},
  };
  for (const Cas& c : cas) {
    auto lecteur = Lecteur(base_.get(), TNetCalendrier::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    ASSERT_EQ(lecteur->TailleEnregistrement(), c.octets.size());
    // The old records carry no ident, so the reader numbers them itself: the same bytes converted
    // three times give 1, 2 and 3.
    for (uint32_t attendu = 1; attendu <= 3; ++attendu) {
      std::vector<uint8_t> xi = Converti(lecteur.get(), c.octets);
      const auto& cal = *reinterpret_cast<const TypeCalendrierXi*>(xi.data());
      EXPECT_EQ(cal.Ident, attendu);
      EXPECT_EQ(cal.Libelle.Texte(), c.libelle);
      // Weeks 2 to 4 set bits 2, 3 and 4, hence 0b11100 once the 7 bytes are widened to 64 bits.
      EXPECT_EQ(uint64_t{cal.Periodes[0]}, 0b11100u);
      EXPECT_EQ(cal.LibellesPeriodes[0].Texte(), "Periode0");
    }
  }
  // The switch to the current layout lies inside 6.0: version 6.0.0 above still reads records
  // without an ident, while 6.0.99 already gets the current reader.
  EXPECT_TRUE(Lecteur(base_.get(), TNetCalendrier::ReferenceClasse(), 6, 0, 99)->Est<TNetCalendrier>());
  EXPECT_FALSE(Lecteur(base_.get(), TNetCalendrier::ReferenceClasse(), 6, 0, 99)->Est<TNetCalendrierAvant7_0_0>());
  EXPECT_TRUE(Lecteur(base_.get(), TNetCalendrier::ReferenceClasse(), 5, 0, 99)->Est<TNetCalendrierAvant7_0_0>());
}

TEST_F(Calendriers, DefaultCalendarIsMadeOnceAfterReading) {
  // A new base holds it already; a base read without one gains it.
  ASSERT_NE(NumeroCalendrierParDefaut(), 0u);
  // Removes the default so that the saved file has none and the reread has to make it.
  Table("CALENDRIER")->SupprimerArticle(NumeroCalendrierParDefaut());
  Creer("Semestre");
  Relire();
  const uint32_t defaut = NumeroCalendrierParDefaut();
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(NombreCalendriers(), 2);
  TypeCalendrierXi c;
  ASSERT_TRUE(TCalendrier::Lire(defaut, c));
  // Period 0 is the whole year and the other four are quarters of 13 weeks, 4 x 13 = 52.
  EXPECT_THAT(std::vector<uint64_t>(c.Periodes, c.Periodes + 5),
              ElementsAre(SemainesDePlage(1, 52), SemainesDePlage(1, 13), SemainesDePlage(14, 26),
                          SemainesDePlage(27, 39), SemainesDePlage(40, 52)));
  EXPECT_TRUE(Table("CALENDRIER")->NumeroEstArticleParDefaut(defaut));
  // The file now holds a default calendar, so a second reread must not add another.
  Relire();
  EXPECT_EQ(NombreCalendriers(), 2);
  // An absent number reads as zeros, whose label is empty.
  EXPECT_FALSE(TCalendrier::Lire(99, c));
}

TEST_F(Calendriers, LabelsAreUniqueWithoutCase) {
  EXPECT_NE(Creer("Semestre"), 0u);
  EXPECT_EQ(Creer("SEMESTRE"), 0u);
  EXPECT_TRUE(ChercherCalendrierParLibelle("semestre"));
  const uint32_t trouve = XiArticleCourant(XiCalendrier);
  // A search that fails must leave the current article where the successful one put it.
  EXPECT_FALSE(ChercherCalendrierParLibelle("Trimestre"));
  EXPECT_EQ(XiArticleCourant(XiCalendrier), trouve);
}

TEST_F(Calendriers, PeriodDomainsAndCounts) {
  const uint32_t n =
      Creer("Annee", SemainesDePlage(1, 10), "  semestre ", SemainesDePlage(11, 20), "SEMESTRE");
  uint64_t semaines = 0;
  // Spaces around a period label and its case are ignored, so both periods of this calendar answer
  // to "Semestre".
  EXPECT_TRUE(DomainePeriodeCalendrier("Semestre", "ANNEE", semaines));
  EXPECT_EQ(semaines, SemainesDePlage(1, 10));  // the lower period wins
  // A failed search also clears the week set; otherwise the caller would keep the weeks of the
  // search before.
  EXPECT_FALSE(DomainePeriodeCalendrier("Trimestre", "Annee", semaines));
  EXPECT_EQ(semaines, 0u);
  EXPECT_FALSE(DomainePeriodeCalendrier("Semestre", "Autre", semaines));

  // With false only the filled periods count, here 2; with true the result is the 5 places of the
  // record.
  EXPECT_EQ(NombrePeriodesCalendrier(n, false), 2);
  EXPECT_EQ(NombrePeriodesCalendrier(n, true), 5);
  CreerCalendrierParDefautSiAbsent();
  EXPECT_EQ(NombrePeriodesCalendrier(NumeroCalendrierParDefaut(), false), 5);
}

TEST_F(Calendriers, ReplayedDeletionOfTheUsersCalendarResetsIt) {
  const uint32_t a = Creer("A"), b = Creer("B");
  uint32_t choisi = a;
  int rafraichissements = 0;
  TypePortsTables ports;
  ports.CalendrierUtilisateur = [&] { return choisi; };
  ports.DefinirCalendrierUtilisateur = [&](uint32_t n) { choisi = n; };
  ports.RafraichirSelecteurCalendriers = [&] { ++rafraichissements; };
  InstallerPortsTables(ports);

  TNetXi* table = Table("CALENDRIER");
  // The stored form is taken while the article still exists, because the replayed command carries
  // those bytes.
  const std::string stockeB = Stocke(table, b);
  ASSERT_EQ(Messages(table->AppliquerCommande(stockeB.data(), MA_Suppression, table->IdentDeNumero(b)).get()), "");
  // Deleting another calendar leaves the user's choice alone, yet the selector is refreshed for it
  // too, which is why the count ends at 2.
  EXPECT_EQ(choisi, a);
  const std::string stockeA = Stocke(table, a);
  ASSERT_EQ(Messages(table->AppliquerCommande(stockeA.data(), MA_Suppression, table->IdentDeNumero(a)).get()), "");
  EXPECT_EQ(choisi, 0u);
  EXPECT_EQ(rafraichissements, 2);
}

TEST_F(Calendriers, WalkVisitsEachOnceWhenTheRoutineDeletes) {
  for (const char* l : {"A", "B", "C"}) Creer(l);
  std::vector<std::string> vus;
  ParcourirCalendriers(
      [&](void*) {
        // The label is read before the deletion, since the current article is gone afterwards.
        vus.push_back(CalendrierCourant().Libelle.Texte());
        // Deleting shifts the ranks: once the first calendar is gone, "A" takes rank 1, and a
        // plain step to rank 2 would land on "B" and miss it.
        Table("CALENDRIER")->SupprimerArticle(XiArticleCourant(XiCalendrier));
        return false;
      },
      nullptr);
  EXPECT_THAT(vus, ElementsAre("", "A", "B", "C"));  // the new base's default calendar first
  EXPECT_EQ(NombreCalendriers(), 0);
}

TEST_F(Calendriers, SqlDescriptionAndRow) {
  Creer("Annee", SemainesDePlage(1, 2), "S1");
  auto* table = dynamic_cast<IDescriptionSQL*>(Table("CALENDRIER"));
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(s));
  EXPECT_EQ(s.Nom, "VLT_CALENDRIER");
  std::vector<std::string> colonnes;
  for (int32_t i = 0; i < s.NombreChamps(); ++i) colonnes.push_back(s.Champ(i)->Nom);
  // In SQL each period label stands beside its weeks, whereas the stored record puts the five week
  // sets before the five labels.
  EXPECT_THAT(colonnes, ElementsAre("IDENT", "LIBELLE", "LIBPERIODES0", "CALENDRIER0", "LIBPERIODES1", "CALENDRIER1",
                                    "LIBPERIODES2", "CALENDRIER2", "LIBPERIODES3", "CALENDRIER3", "LIBPERIODES4",
                                    "CALENDRIER4"));
  EXPECT_EQ(s.ContraintePK()->Nom, "PK_VLT_CALENDRIER");
  EXPECT_EQ(s.Index(0)->Nom, "IX_VLT_CALENDRIER");
  TDictionnaireStructureChamp ligne(s);
  table->RemplirLigneSQL(ligne, 2);  // after the new base's default calendar
  EXPECT_EQ(ligne.ChampParNom("IDENT")->ValeurSQL(), "2");
  EXPECT_EQ(ligne.ChampParNom("LIBELLE")->ValeurSQL(), "'Annee'");
  EXPECT_EQ(ligne.ChampParNom("LIBPERIODES0")->ValeurSQL(), "'S1'");
  // Weeks are written as a quoted list of two-digit numbers, so 1 to 2 gives '01,02'.
  EXPECT_EQ(ligne.ChampParNom("CALENDRIER0")->ValeurSQL(), "'01,02'");
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// A base of version 5.0.0 reads its calendars with that version's reader,
// then saves them in the current layout: the table rebuilt for the version
// hands its store over.
TEST_F(Calendriers, OlderFileReadThroughTheBaseThenWrittenCurrent) {
  // Empties the table so that the two articles read below are the only ones counted at the end.
  Table("CALENDRIER")->SupprimerArticle(NumeroCalendrierParDefaut());
  base_->DefinirVersionFichier(TypeVersion::De("VELTARO", 5, 0, 0, 0), true);
  TNetXi* ancienne = Table("CALENDRIER");
  ASSERT_TRUE(ancienne->Est<TNetCalendrierAvant6_0_0>());
  TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::Plage(1, 2);
  const std::string domaine(reinterpret_cast<const char*>(&d), 7);
  // Both records follow the 5.0.0 layout without ident: 11 + 35 + 65 = 111 bytes. The second has
  // no weeks but a first period label, so that a shifted field would show.
  const std::string octets = Octets({Courte("Premier", 10), domaine, Zeros(28), Zeros(65)}) +
                             Octets({Courte("Second", 10), Zeros(35), Courte("P0", 12), Zeros(52)});
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(new TMemoryStream(octets), nullptr, true));
  // Each call takes one record from the stream, in order, and returns null when there is no error.
  EXPECT_EQ(ancienne->LireArticle(f.get()), nullptr);
  EXPECT_EQ(ancienne->LireArticle(f.get()), nullptr);

  // Going back to the software's own version swaps the reader again; the articles already read
  // must survive the change.
  base_->DefinirVersionFichier(base_->VersionLogiciel(), true);
  TNetXi* table = Table("CALENDRIER");
  ASSERT_FALSE(table->Est<TNetCalendrierAvant6_0_0>());
  ASSERT_EQ(XiNombre(XiCalendrier), 2u);
  const uint32_t second = XiArticleDeRang(XiCalendrier, 2, 0);
  const uint32_t identSecond = table->IdentDeNumero(second);
  EXPECT_EQ(table->IdentDeNumero(XiArticleDeRang(XiCalendrier, 1, 0)) + 1, identSecond);
  // The label field grows from 10 to 30 characters and the five week sets from 7 to 8 bytes, which
  // accounts for the 40 zeros; the record is again 140 bytes.
  EXPECT_EQ(Stocke(table, second), Octets({Mot(identSecond), Courte("Second", 30), Zeros(40), Courte("P0", 12),
                                           Zeros(52)}));
}

}  // namespace
}  // namespace vt::essai
