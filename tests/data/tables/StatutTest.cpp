/*
 * Checks the table of teachers' statuses and the table of their weekly quotas. Status tests create
 * records through the fixture, compare stored bytes, convert older layouts, and follow the ratio
 * that decides which status is the default. Quota tests first create a teacher in the resource
 * table, because a quota record refers to one and does not convert without it. New quotas take
 * their values from installed ports, from the teacher or from the default status, so the ports
 * must be in place before a record is initialised. The last test covers the order in which the
 * tables are registered.
 */
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"
#include "data/commun/EnregistrementTables.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

class Statuts : public BaseTables {
 protected:
  // T2Forfait and the weekly fields keep what the initialiser gave them. The result is 0 when the
  // table refuses the record.
  uint32_t Creer(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3, uint8_t defaut = 0) {
    TypeStatutProfesseurXi s;
    InitialiserStatutProfesseur(s);
    s.Nom.Definir(nom);
    s.Quotite = quotite;
    s.T1 = t1;
    s.T3 = t3;
    s.Defaut = defaut;
    uint32_t numero = 0;
    return Table("STATUTPROFESSEUR")->CreerArticle(&s, numero) ? 0 : numero;
  }
  static std::string NomDe(uint32_t numero) {
    TypeStatutProfesseurXi s;
    LireEnregistrement(XiStatutProfesseur, numero, &s, sizeof s);
    return s.Nom.Texte();
  }
  // The cast is unchecked and relies on the base holding a TNetEssai under this name.
  TNetEssai* Ressources() { return static_cast<TNetEssai*>(Table("RESSOURCE")); }
};

TEST_F(Statuts, StoredRecordIsTheLiteralLayout) {
  const uint32_t n = Creer("Agrégé", 100, 60, 10, 1);
  const std::string attendu = Octets({Mot(Table("STATUTPROFESSEUR")->IdentDeNumero(n)), Courte("Agr\xE9g\xE9", 30),
                                      Mot(100), Mot(60), Mot(0), Mot(10), Octet(1), Mot(3500), Mot(0), Mot(0),
                                      Mot64(SemainesDePlage(1, 41))});
  EXPECT_EQ(Stocke(Table("STATUTPROFESSEUR"), n), attendu);
  // A stored empty domain is read as weeks 1 to 41.
  std::string vide = attendu;
  // The domain starts at byte 64: 4 for the IDENT, 31 for the name, 16 for four amounts, 1 for the
  // default flag and 12 for three more words. A change of layout before it moves this offset.
  vide.replace(64, 8, Zeros(8));
  std::vector<uint8_t> xi = Converti(Table("STATUTPROFESSEUR"), vide);
  EXPECT_EQ(reinterpret_cast<TypeStatutProfesseurXi*>(xi.data())->DomaineApplication, SemainesDePlage(1, 41));
}

TEST_F(Statuts, OlderLayouts) {
  TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::Plage(3, 5);
  // Seven bytes are copied here, and the 5.0.3 case adds a zero byte to fill the eight that the
  // domain takes in the record.
  const std::string domaine(reinterpret_cast<const char*>(&d), 7);
  // The 5.0.2 record has no T2 field, so the 7 after T1 is T3, and the weekly quota and weeks fall
  // back to 3500 and 1 to 41. In the two later records three filler bytes follow the flag at
  // offset 48 and bring the next word to offset 52. The 6.0.0 case leaves the domain empty, which
  // is again read as weeks 1 to 41.
  struct Cas {
    uint32_t version[3];
    std::string octets;
    int32_t t2, t3, hebdo;
    uint64_t semaines;
  } const cas[] = {
      {{5, 0, 2}, Octets({Courte("Un nom de statut sur trente-et-un", 31).substr(0, 32), Mot(100), Mot(60), Mot(7),
                          Octet(1), Zeros(23)}),
       0, 7, 3500, SemainesDePlage(1, 41)},
      {{5, 0, 3}, Octets({Courte("Un nom de statut sur trente-et-un", 31).substr(0, 32), Mot(100), Mot(60), Mot(5),
                          Mot(7), Octet(1), Zeros(3), Mot(2000), Mot(1), Mot(2), domaine, Zeros(1)}),
       5, 7, 2000, SemainesDePlage(3, 5)},
      {{6, 0, 0}, Octets({Courte("Un nom de statut sur trente-et-un", 31).substr(0, 32), Mot(100), Mot(60), Mot(5),
                          Mot(7), Octet(1), Zeros(3), Mot(2000), Mot(1), Mot(2), Zeros(8)}),
       5, 7, 2000, SemainesDePlage(1, 41)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version[2]);
    auto lecteur = Lecteur(base_.get(), TNetStatutProfesseur::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    // A wrong length would shift the fields read below, so the sizes must agree first: 68 bytes
    // for 5.0.2 and 72 for the other two.
    ASSERT_EQ(lecteur->TailleEnregistrement(), c.octets.size());
    std::vector<uint8_t> xi = Converti(lecteur.get(), c.octets);
    const auto& s = *reinterpret_cast<TypeStatutProfesseurXi*>(xi.data());
    EXPECT_EQ(s.Ident, 1u);
    // The old field holds 31 characters and the current one 30, so the end of the name is lost.
    EXPECT_EQ(s.Nom.Texte(), "Un nom de statut sur trente-et");
    EXPECT_EQ(s.Quotite, 100);
    EXPECT_EQ(s.T1, 60);
    EXPECT_EQ(s.T2Forfait, c.t2);
    EXPECT_EQ(s.T3, c.t3);
    EXPECT_EQ(s.Defaut, 1);
    EXPECT_EQ(s.QuotiteHebdomadaire, c.hebdo);
    EXPECT_EQ(s.DomaineApplication, c.semaines);
  }
}

TEST_F(Statuts, DefaultStatusesAndTheDefaultChoice) {
  // A new base holds the six, "PEG" the default (41050 / 84000 nearest to half, first before "PETT").
  EXPECT_EQ(NomDe(NumeroStatutParDefaut()), "PEG");
  EXPECT_EQ(NombreEnregistrements(XiStatutProfesseur), 6u);
  EXPECT_TRUE(StatutUtilise(NumeroStatutDeNom("pett")));
  // Names match without case for accented letters too.
  EXPECT_EQ(NumeroStatutDeNom("PEPTP ÉLECTRICITÉ"), NumeroStatutDeNom("PEPTP électricité"));
  Relire();
  // Reading the base again must not add the default statuses a second time.
  EXPECT_EQ(NombreEnregistrements(XiStatutProfesseur), 6u);
  EXPECT_EQ(NomDe(NumeroStatutParDefaut()), "PEG");
}

TEST_F(Statuts, RatiosAndTheirNearestStatus) {
  const uint32_t sansT1 = Creer("Sans T1", 1000, 0, 0);
  const uint32_t moitie = Creer("Moitie", 300, 200, 0);  // (300 - 200) / 200 = 0.5
  // With T1 at 0 there is nothing to divide by, and the ratio is 0. An unknown number gives the
  // same answer.
  EXPECT_EQ(RapportStatut(sansT1), 0.0);
  EXPECT_EQ(RapportStatut(999), 0.0);
  EXPECT_EQ(ResteStatut(moitie), 100);
  EXPECT_EQ(HeuresSelonRapportStatut(moitie, 5), 2);  // 2.5, ties to even
  EXPECT_EQ(HeuresSelonRapportStatut(moitie, 7), 4);  // 3.5
  // The target is in ten-thousandths: the ratio 0.5 becomes 5000, which matches exactly.
  EXPECT_EQ(ChercherStatutDeRapport(5000.0), moitie);  // a distance of 0 ends the walk
  EXPECT_EQ(ChercherStatutDeRapport(0.0), 0u);         // nothing nearer than the target itself
}

TEST_F(Statuts, DefaultChoiceWithoutARatioLeavesNone) {
  // Deleting a record shifts the ranks down, so removing rank 1 until none is left empties the
  // table.
  TNetXi* table = Table("STATUTPROFESSEUR");
  while (XiNombre(table->Xi())) table->SupprimerArticle(XiArticleDeRang(table->Xi(), 1, 0));
  for (const char* nom : {"PEG", "PETT", "PEPTP électricité", "PEPTP autre", "Formateur EPS", "Educateur sportif"})
    Creer(nom, 100, 0, 0);
  // The default is chosen again on reading. With T1 at 0 these statuses have a ratio of 0, so none
  // can be picked.
  Relire();
  EXPECT_EQ(NumeroStatutParDefaut(), 0u);
}

TEST_F(Statuts, SqlRow) {
  auto* table = dynamic_cast<IDescriptionSQL*>(Table("STATUTPROFESSEUR"));
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(s));
  TDictionnaireStructureChamp ligne(s);
  table->RemplirLigneSQL(ligne, 1);
  std::vector<std::string> valeurs;
  for (int32_t i = 0; i < s.NombreChamps(); ++i) valeurs.push_back(s.Champ(i)->Nom + "=" + s.Champ(i)->ValeurSQL());
  // These amounts give the remainder behind the default choice: 143500 - 84000 - 0 - 18450 =
  // 41050.
  EXPECT_THAT(valeurs, ElementsAre("IDENT=1", "NOM='PEG'", "QUOTITE=143500", "T1=84000", "T2FORFAIT=0", "T3=18450",
                                   "DEFAUT='oui'", "QUOTITEHEBDOMADAIRE=3500", "MAXT1PARSEMAINE=0",
                                   "MAXT1PARCYCLE=0", ::testing::StartsWith("DOMAINEAPPLICATION='01,02,")));
}

// ---- Quotas -----------------------------------------------------------------------------

TEST_F(Statuts, QuotaRecordsAndTheirTeacher) {
  const uint32_t prof = Ressources()->Creer(1, "Dupont");
  TypeQuotitesProfesseurXi q;
  InitialiserQuotitesProfesseur(q, prof);
  q.Professeur = prof;
  q.Quotites.Ecrire(1, 5);
  q.Quotites.Ecrire(52, -3);
  uint32_t n = 0;
  ASSERT_FALSE(Table("QUOTITEPROF")->CreerArticle(&q, n));
  // Fifty-two words, one for each week: 5 for week 1, fifty zeros, then -3 in two's complement for
  // week 52.
  std::string semaines = Mot(5) + Zeros(50 * 4) + Mot(uint32_t(-3));
  // The record in memory names the teacher by number, while the stored one holds the teacher's
  // IDENT.
  EXPECT_EQ(Stocke(Table("QUOTITEPROF"), n), Octets({Mot(1), Mot(Ressources()->IdentDeNumero(prof)), semaines}));
  EXPECT_FALSE(Table("QUOTITEPROF")->CreerArticle(&q, n) == nullptr);  // one record per teacher
  EXPECT_EQ(NumeroQuotitesProfesseur(prof), 1u);
  EXPECT_TRUE(ChercherQuotitesProfesseur(prof));
  // A teacher IDENT that no resource holds, or 0, does not convert.
  for (uint32_t ident : {0u, 999u}) {
    // Declared inside the loop so that an error from the first IDENT cannot pass for one from the
    // second.
    IPtr<IResultat> erreur;
    Converti(Table("QUOTITEPROF"), Octets({Mot(7), Mot(ident), semaines}), &erreur);
    EXPECT_NE(erreur, nullptr) << ident;
  }
}

TEST_F(Statuts, QuotaOlderLayouts) {
  Ressources()->Creer(1, "Dupont");
  const std::string semaines = Mot(8) + Zeros(51 * 4);
  for (auto [version, taille] : {std::pair{4u, 420u}, std::pair{6u, 212u}}) {
    auto lecteur = Lecteur(base_.get(), TNetQuotitesProfesseur::ReferenceClasse(), version, 0, 0);
    // 212 bytes are the teacher's word and 52 weeks of 4 bytes. The version 4 record is 208 bytes
    // longer, and zeros fill that part below.
    ASSERT_EQ(lecteur->TailleEnregistrement(), taille);
    IPtr<IResultat> erreur;
    // The file position of a teacher not read from the file is refused.
    Converti(lecteur.get(), (Mot(4242) + semaines).append(taille - 212, '\0'), &erreur);
    EXPECT_NE(erreur, nullptr);
  }
}

TEST_F(Statuts, NewQuotasFromTheDefaultsOrTheTeacher) {
  const uint32_t prof = Ressources()->Creer(1, "Dupont");
  bool annuel = false;
  bool cfa = false;
  TypePortsTables ports;
  ports.DefinirApportEnAnnuel = [&](bool v) { annuel = v; };
  ports.ApportEnAnnuel = [&] { return annuel; };
  ports.ApportParDefaut = [] { return 5200; };
  ports.ActivationCFA = [&] { return cfa; };
  // For another number the port returns false and leaves both outputs alone.
  ports.LireProfesseur = [&](uint32_t n, uint32_t& statut, int32_t& apport) {
    if (n != prof) return false;
    statut = NumeroStatutDeNom("PETT");
    apport = 4100;
    return true;
  };
  InstallerPortsTables(ports);
  TypeQuotitesProfesseurXi q;
  InitialiserQuotitesProfesseur(q, 0);
  // Initialising the record has itself switched the contribution to annual through the port.
  EXPECT_TRUE(annuel);
  EXPECT_EQ(q.Quotites.Lire(1), 100);  // 5200 div 52
  EXPECT_EQ(q.Quotites.Lire(52), 100);
  InitialiserQuotitesProfesseur(q, prof);
  // The division drops the remainder: 4100 / 52 is 78.8 and gives 78.
  EXPECT_EQ(q.Quotites.Lire(1), 78);  // 4100 div 52
  // The port reads this variable by reference, so the change takes effect without installing the
  // ports again.
  cfa = true;
  InitialiserQuotitesProfesseur(q, 0);
  // 143500 / 41 = 3500 for weeks 1 to 41, and weeks outside the status's domain get 0.
  EXPECT_EQ(q.Quotites.Lire(41), 143500 / 41);  // the default status over its weeks 1 to 41
  EXPECT_EQ(q.Quotites.Lire(42), 0);
  InitialiserQuotitesProfesseur(q, prof);
  EXPECT_EQ(q.Quotites.Lire(1), 4100 / 41);
}

TEST_F(Statuts, QuotaSqlRowHasEveryWeek) {
  const uint32_t prof = Ressources()->Creer(1, "Dupont");
  // Zeroed rather than initialised, so that weeks other than the third hold 0 instead of a default
  // quota.
  TypeQuotitesProfesseurXi q{};
  q.Professeur = prof;
  q.Quotites.Ecrire(3, 30);
  uint32_t n = 0;
  Table("QUOTITEPROF")->CreerArticle(&q, n);
  auto* table = dynamic_cast<IDescriptionSQL*>(Table("QUOTITEPROF"));
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(s));
  // Two identifying fields come before the 52 weeks, so week n is field n + 1.
  ASSERT_EQ(s.NombreChamps(), 54);
  EXPECT_EQ(s.Champ(2)->Nom, "QUOTITES1");
  EXPECT_EQ(s.Champ(53)->Nom, "QUOTITES52");
  TDictionnaireStructureChamp ligne(s);
  table->RemplirLigneSQL(ligne, 1);
  EXPECT_EQ(ligne.ChampParNom("IDENTPROFESSEUR")->ValeurSQL(), "1");
  EXPECT_EQ(ligne.ChampParNom("QUOTITES3")->ValeurSQL(), "30");
}

TEST(EnregistrementTables, QuotasWaitForTheResourceTable) {
  // The registry is shared by the whole program, so the test starts from an empty one and empties
  // it again at the end.
  OublierRegistresProduit();
  EnregistrerTablesReference();
  EXPECT_EQ(ClasseTableProduit("QUOTITEPROF").classe, nullptr);
  EXPECT_NE(ClasseTableProduit("STATUTPROFESSEUR").classe, nullptr);
  EnregistrerClasseTable("RESSOURCE", TTableRessourcesEssai::ReferenceClasse(), nullptr);
  // The first call passed over the quota table because RESSOURCE was not registered yet. Calling
  // it again afterwards adds the table.
  EnregistrerTablesReference();
  EXPECT_NE(ClasseTableProduit("QUOTITEPROF").classe, nullptr);
  OublierRegistresProduit();
}

}  // namespace
}  // namespace vt::essai
