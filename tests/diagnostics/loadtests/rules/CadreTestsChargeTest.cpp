// The loops of the load tests: the creation verdicts and their log, the
// thousand-line limit, the modification and deletion loops over a test
// base's civilities (refused, vanished and deleted records, the lists kept
// and dropped), the messages answered and logged while a test runs with the
// hooks given back, the random values and the timing.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "data/commun/TablesLiens.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/MessageAvecDelai.h"
#include "services/contrats/ServiceVT_Civilite.h"
#include "services/impl/Refus.h"
#include "tests/diagnostics/loadtests/rules/ChargeEssai.h"

namespace vt {
namespace {

using essai::TGestionnaireEssai;

// What one record's step does.
enum TypeEtape { Accepter, Refuser_, Lever, Rien };

// A creation test whose outcome is scripted: the inherited loop calls CreerEntite for the entities
// it still has to make, and etapes decides whether that call succeeds, is refused or throws.
class TCreationEssai : public TTestDeChargeCreationStd {
  // The name given here is not the class's own. It is the one the modification and deletion tests
  // below put in source to find this test's list of created records.
  VT_TEST_DE_CHARGE(TTestDeChargeCreationCivilites)
 public:
  TCreationEssai() : TTestDeChargeCreationStd("civilite") {}
  // The step of the i-th call (the last one repeats); a civility of the base
  // when asked, else a number of the test.
  std::vector<TypeEtape> etapes{Accepter};
  // When false, the loops run without a base open; when true, CreerEntite needs a current base
  // with its CIVILITE table.
  bool dansLaBase = false;
  // Called inside the creation loop, before the step takes effect, so what it does happens while
  // the test runs and what it throws leaves through CreerEntite.
  std::function<void()> pendant;
  // Never set back to zero: the count, and so the position in etapes, carries on from one run to
  // the next.
  int appels = 0;

 protected:
  void CreerEntite(uint32_t& ident, std::string& texte) override {
    // The index is held at the last step: with five steps, the seventh call reads etapes[4]. The
    // vector must not be empty, since size() - 1 would then wrap round and the read would fall
    // outside it.
    const TypeEtape e = etapes[std::min<size_t>(size_t(appels), etapes.size() - 1)];
    // Counted before anything can throw, so that a refused or failing call still moves the script
    // on. The first record's text is therefore "c1".
    ++appels;
    if (pendant) pendant();
    if (e == Refuser_) vt::Refuser<TResultatBaseContexteIncorrect>();
    if (e == Lever) throw Exception("boum");
    texte = "c" + std::to_string(appels);
    if (!dansLaBase) {
      // This ident stands for no record in a base; it only gives the created list something
      // distinct to keep.
      ident = uint32_t(appels);
      return;
    }
    uint32_t n = 0;
    // Each name starts with its call's number: two random names alike made
    // one civility of two creations, and the test counted four of five.
    Exiger(ServiceCivilite()->Creer(NomAleatoire(std::to_string(appels), 5), n));
    // The service answers with a record number, while the created list keeps idents, hence the
    // translation through the table. The modification and deletion tests receive numbers again.
    TableDeBase(BaseCourante(), "CIVILITE")->IdentDeNumero(n, ident);
  }
};

// Modifies the records listed by the creation test named in source, refusing those chosen by the
// test case.
class TModificationEssai : public TTestDeChargeModificationStd {
  VT_TEST_DE_CHARGE(TModificationEssai)
 public:
  TModificationEssai() : TTestDeChargeModificationStd("civilite") {}
  // Holds record numbers, not the idents kept in the created list.
  std::set<uint32_t> refusees;
  std::string source = "TTestDeChargeCreationCivilites";

 protected:
  void SourcesModification(TNetXi*& table, std::vector<std::string>& noms) override {
    table = TableDeBase(BaseCourante(), "CIVILITE");
    noms = {source};
  }
  void ModifierEntite(uint32_t numero, std::string& texte) override {
    // Refused before the service is called, so the record keeps its name.
    if (refusees.count(numero)) vt::Refuser<TResultatBaseContexteIncorrect>();
    Exiger(ServiceCivilite()->ModifierNom(numero, NomAleatoire("m" + std::to_string(numero), 5)));
    texte = "modifiée";
  }
};

class TSuppressionEssai : public TTestDeChargeSuppressionStd {
  VT_TEST_DE_CHARGE(TSuppressionEssai)
 public:
  TSuppressionEssai() : TTestDeChargeSuppressionStd("civilite") {}
  std::set<uint32_t> refusees;
  std::string source = "TTestDeChargeCreationCivilites";

 protected:
  void SourceSuppression(TNetXi*& table, std::string& nom) override {
    table = TableDeBase(BaseCourante(), "CIVILITE");
    // A deletion has a single source, where a modification fills a list of names.
    nom = source;
  }
  void SupprimerEntite(uint32_t numero) override {
    if (refusees.count(numero)) vt::Refuser<TResultatBaseContexteIncorrect>();
    Exiger(ServiceCivilite()->Supprimer(numero));
  }
};

// Member order matters: console and gestionnaire are initialised before creation, which is built
// from both.
struct TCadre {
  TConsoleTestsCharge console;
  std::shared_ptr<TGestionnaireEssai> gestionnaire = std::make_shared<TGestionnaireEssai>();
  std::shared_ptr<TCreationEssai> creation = TTestDeCharge::Creer<TCreationEssai>(console, gestionnaire);
  explicit TCadre(int32_t indiceNombre = 1) { console.ChoisirNombreEntites(indiceNombre); }  // 5 by default
};

TEST(BouclesTestsCharge, CreationVerdictsByCount) {
  const struct {
    // Making nothing at all is an error and returns false; making only some is a warning and still
    // returns true. In the last case calls 1 and 4 succeed, which gives "2 civilite créés / 5".
    std::vector<TypeEtape> etapes;
    uint8_t etat;
    bool resultat;
    size_t crees;
    std::string verdict;
  } cas[] = {
      {{Accepter}, ETC_Reussi, true, 5, "  OK: 5 civilite créés"},
      {{Refuser_}, ETC_Erreur, false, 0, "??ERR : Pas de civilite créé"},
      {{Accepter, Refuser_, Lever, Accepter, Refuser_}, ETC_Avertissement, true, 2, "!!WARN: 2 civilite créés / 5"},
  };
  for (const auto& c : cas) {
    // A new frame for each case, because the call count and the created list would otherwise carry
    // over into the next script.
    TCadre cadre;
    cadre.creation->etapes = c.etapes;
    EXPECT_EQ(cadre.creation->Executer(true), c.resultat) << c.verdict;
    EXPECT_EQ(cadre.creation->Etat(), c.etat) << c.verdict;
    TListeIdentsCrees crees;
    cadre.creation->ListeCrees(crees);
    EXPECT_EQ(crees.size(), c.crees) << c.verdict;
    const std::vector<std::string>& lignes = cadre.creation->Details();
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.back(), c.verdict);
    // One line per call before the verdict: the record, the refusal's message or the exception.
    EXPECT_EQ(lignes.size(), 6u) << c.verdict;
    if (c.etat == ETC_Avertissement) {
      EXPECT_EQ(lignes[0], "1 c1");
      EXPECT_EQ(lignes[2], "??ERR : Exception boum");
    }
  }
}

TEST(BouclesTestsCharge, ACreationWithItsCountMadeCreatesNothing) {
  TCadre cadre;
  cadre.creation->Executer(true);
  // Executer(false) puts the test back to be done and clears its log, but keeps the created list.
  // The next run thus finds its five records already made: appels stays at 5 and the log holds the
  // verdict alone.
  cadre.creation->Executer(false);
  EXPECT_EQ(cadre.creation->Etat(), ETC_AFaire);
  EXPECT_TRUE(cadre.creation->Details().empty());
  cadre.creation->Executer(true);
  EXPECT_EQ(cadre.creation->appels, 5);
  EXPECT_EQ(cadre.creation->Details(), (std::vector<std::string>{"  OK: 5 civilite créés"}));
  std::string descriptif;
  cadre.creation->Descriptif(descriptif);
  EXPECT_EQ(descriptif, "Création de 5 civilites ");
}

TEST(BouclesTestsCharge, ThousandRecordLinesAtMost) {
  TCadre cadre;
  cadre.console.ChoisirNombreEntites(-1);
  cadre.creation->Executer(true);
  const std::vector<std::string>& lignes = cadre.creation->Details();
  // 500 entities when no entry is chosen: every record logged.
  EXPECT_EQ(lignes.size(), 501u);
  TCadre grand(17);  // 2000
  grand.creation->Executer(true);
  const std::vector<std::string>& tronquees = grand.creation->Details();
  EXPECT_EQ(std::count(tronquees.begin(), tronquees.end(), " etc..."), 1);
  // 999 record lines, one " etc..." and the verdict make 1001 lines. Index 998 is the last record
  // shown, although all 2000 are created and counted.
  EXPECT_EQ(tronquees.size(), 999u + 1u + 1u);
  EXPECT_EQ(tronquees[998], "999 c999");
  EXPECT_EQ(tronquees[999], " etc...");
  EXPECT_EQ(tronquees.back(), "  OK: 2000 civilite créés");
}

TEST(BouclesTestsCharge, ModificationAndDeletionOverTheCreatedRecords) {
  // Declared before the frame so that the base outlives the tests that use it.
  essai::TBaseEssai base;
  TCadre cadre(0);
  cadre.console.ChoisirNombreEntites(1);  // 5
  cadre.creation->dansLaBase = true;
  ASSERT_TRUE(cadre.creation->Executer(true));
  TListeIdentsCrees idents;
  cadre.creation->ListeCrees(idents);
  ASSERT_EQ(idents.size(), 5u);
  TNetXi* table = TableDeBase(BaseCourante(), "CIVILITE");
  std::vector<uint32_t> numeros;
  // The numbers are looked up while all five records exist; the checks after the deletions still
  // need them.
  for (uint32_t i : idents) {
    uint32_t n = 0;
    ASSERT_TRUE(table->NumeroDIdent(i, n));
    numeros.push_back(n);
  }
  // The last record vanishes behind the tests' back.
  Exiger(ServiceCivilite()->Supprimer(numeros[4]));

  auto modification = TTestDeCharge::Creer<TModificationEssai>(cadre.console, cadre.gestionnaire);
  modification->refusees = {numeros[1]};
  // One refusal is enough for an error here, even though three records were changed; a creation
  // with partial success only warns.
  EXPECT_FALSE(modification->Executer(true));
  EXPECT_EQ(modification->Etat(), ETC_Erreur);
  const std::vector<std::string>& m = modification->Details();
  // From the last entry to the first: the vanished one, three changed, one refused.
  ASSERT_EQ(m.size(), 5u);
  // The list is walked from index 4 down to 0: m[0] is the vanished idents[4], m[1] and m[2] are
  // changed, m[3] belongs to the refused idents[1] and m[4] is idents[0].
  EXPECT_EQ(m[0], "!!WARN: civilite non trouvé Ident=" + std::to_string(idents[4]));
  EXPECT_EQ(m[1], std::to_string(idents[3]) + " modifiée");
  EXPECT_EQ(m[4], std::to_string(idents[0]) + " modifiée");
  TListeIdentsCrees apres;
  cadre.creation->ListeCrees(apres);
  // The vanished ident is kept too, which is why the deletion below meets it again.
  EXPECT_EQ(apres, idents) << "a modification keeps the lists";

  auto suppression = TTestDeCharge::Creer<TSuppressionEssai>(cadre.console, cadre.gestionnaire);
  suppression->refusees = {numeros[2]};
  EXPECT_FALSE(suppression->Executer(true));
  EXPECT_EQ(suppression->Etat(), ETC_Erreur);
  const std::vector<std::string>& s = suppression->Details();
  // Three lines for five records: successful deletions write nothing, as the empty log of the last
  // run confirms.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0], "!!WARN: civilite non trouvé Ident=" + std::to_string(idents[4]));
  EXPECT_EQ(s[1], "!!ERR: civilite non supprimé Ident=" + std::to_string(idents[2]));
  cadre.creation->ListeCrees(apres);
  // The refused one stays for the next run; the vanished and deleted ones are gone.
  EXPECT_EQ(apres, (TListeIdentsCrees{idents[2]}));
  for (size_t i : {0u, 1u, 3u}) EXPECT_FALSE(table->ArticleExiste(numeros[i]));
  EXPECT_TRUE(table->ArticleExiste(numeros[2]));

  // Tried again without the refusal: the list empties.
  suppression->refusees.clear();
  // Puts the test back to be done before it is run again; the created list still holds the one
  // refused record.
  suppression->Executer(false);
  EXPECT_TRUE(suppression->Executer(true));
  EXPECT_EQ(suppression->Etat(), ETC_Reussi);
  EXPECT_TRUE(suppression->Details().empty());
  cadre.creation->ListeCrees(apres);
  EXPECT_TRUE(apres.empty());
}

TEST(BouclesTestsCharge, WithoutTheirSourceModificationAndDeletionDoNothing) {
  essai::TBaseEssai base;
  TCadre cadre;
  auto modification = TTestDeCharge::Creer<TModificationEssai>(cadre.console, cadre.gestionnaire);
  auto suppression = TTestDeCharge::Creer<TSuppressionEssai>(cadre.console, cadre.gestionnaire);
  // No creation test bears this name, so there is no list to walk. That counts as success with an
  // empty log, not as an error.
  modification->source = suppression->source = "TTestDeChargeInconnu";
  EXPECT_TRUE(modification->Executer(true));
  EXPECT_TRUE(suppression->Executer(true));
  EXPECT_EQ(modification->Etat(), ETC_Reussi);
  EXPECT_EQ(suppression->Etat(), ETC_Reussi);
  EXPECT_TRUE(modification->Details().empty());
  EXPECT_TRUE(suppression->Details().empty());
}

TEST(BouclesTestsCharge, MessagesAnsweredAndLoggedThenHooksGivenBack) {
  int boitesDehors = 0, messagesDehors = 0;
  // These outer handlers stand for whatever was installed before the run. Their counters must stay
  // at 0 while the test answers in their place, and move only once it has ended.
  InstallerBoiteDeDialogue([&](const std::string&, const std::string&, bool, int32_t, int32_t, int32_t, TObject*,
                               uint32_t, uint8_t) {
    ++boitesDehors;
    return 2;
  });
  InstallerMessageAvecDelai(
      [&](const std::string&, const std::string&, uint32_t, uint8_t, uint8_t, int32_t, bool) { ++messagesDehors; });
  TCadre cadre;
  // A single entity means pendant runs once, so the counts of four boxes and one delayed message
  // below are exact.
  cadre.console.ChoisirNombreEntites(0);  // 1
  std::vector<int32_t> reponses;
  cadre.creation->pendant = [&] {
    // Kinds 3 and 4 are answered with OK, kinds 0 and 1 with yes, without anyone being asked.
    for (uint8_t genre : {uint8_t(3), uint8_t(4), uint8_t(0), uint8_t(1)})
      reponses.push_back(AfficherBoiteDeDialogue(true, "texte", "titre", false, 0, 0, 0, nullptr, 0, genre));
    AfficherMessageAvecDelai("attendez", "patience", 100, 0, 0, 0, true);
  };
  cadre.creation->Executer(true);
  EXPECT_EQ(reponses, (std::vector<int32_t>{BD_ReponseOK, BD_ReponseOK, BD_ReponseOui, BD_ReponseOui}));
  const std::vector<std::string>& l = cadre.creation->Details();
  EXPECT_EQ(std::count(l.begin(), l.end(), "!!! MESSAGE KVD :titre - texte"), 4);
  EXPECT_EQ(std::count(l.begin(), l.end(), "!!! MESSAGE KVD AVEC DELAI :patience - attendez"), 1);
  EXPECT_EQ(boitesDehors, 0);
  EXPECT_EQ(messagesDehors, 0);

  // A failure that is none of the program's leaves the test; the hooks come back all the same.
  cadre.creation->RetirerCree(-1);
  // The created list has to be emptied first: a run whose count is already made would not call
  // CreerEntite, and nothing would be thrown.
  cadre.creation->pendant = [] { throw std::runtime_error("hors programme"); };
  cadre.creation->Executer(false);
  // Unlike the program's own Exception, which the loop logs as a line before going on, this one
  // passes through Executer to the caller.
  EXPECT_THROW(cadre.creation->Executer(true), std::runtime_error);
  // The answer 2 comes from the outer handler, which shows that it was put back despite the
  // exception.
  EXPECT_EQ(AfficherBoiteDeDialogue(true, "t", "", false, 0, 0, 0, nullptr, 0, 3), 2);
  AfficherMessageAvecDelai("t", "", 0, 0, 0, 0, true);
  EXPECT_EQ(boitesDehors, 1);
  EXPECT_EQ(messagesDehors, 1);
  // The outer handlers refer to this test's local counters and must be removed before those go.
  InstallerBoiteDeDialogue(nullptr);
  InstallerMessageAvecDelai(nullptr);
}

TEST(ValeursAleatoiresTestsCharge, NamesWithinTheirBounds) {
  // The letters G, I, L and O and the digits 0, 1 and 6 are absent. The check starts after the
  // prefix, which may hold other characters such as "_".
  const std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ2345789";
  const struct {
    std::string prefixe;
    int32_t max;
    // The prefix plus two random characters: "CC_" gives 3 + 2 = 5, and an empty prefix gives 2.
    size_t minimum;
  } cas[] = {{"CC_", 16, 5}, {"", 5, 2}, {"PMdP_", 30, 7}, {"T", 13, 3}};
  for (const auto& c : cas) {
    std::set<size_t> longueurs;
    // Enough draws for both bounds to turn up: the widest case, 7 to 30, has 24 possible lengths.
    for (int i = 0; i < 300; ++i) {
      const std::string nom = TTestDeCharge::NomAleatoire(c.prefixe, c.max);
      ASSERT_EQ(nom.compare(0, c.prefixe.size(), c.prefixe), 0) << nom;
      ASSERT_GE(nom.size(), c.minimum) << nom;
      ASSERT_LE(nom.size(), size_t(c.max)) << nom;
      ASSERT_EQ(nom.find_first_not_of(alphabet, c.prefixe.size()), std::string::npos) << nom;
      longueurs.insert(nom.size());
    }
    // Both bounds are reached.
    EXPECT_TRUE(longueurs.count(c.minimum) && longueurs.count(size_t(c.max))) << c.prefixe;
  }
  // A prefix as long as the maximum, or longer, is cut to it.
  EXPECT_EQ(TTestDeCharge::NomAleatoire("ABCDEFGH", 5), "ABCDE");
  EXPECT_EQ(TTestDeCharge::NomAleatoire("ABCD", 4), "ABCD");
}

TEST(ValeursAleatoiresTestsCharge, IntegersWithAndWithoutZero) {
  std::set<int32_t> avec, sans;
  // The bound itself is never returned: 6 gives 0 to 5, or 1 to 5 without zero. With so few
  // values, 500 draws are expected to show each one.
  for (int i = 0; i < 500; ++i) {
    avec.insert(TTestDeCharge::EntierAleatoire(6, true));
    sans.insert(TTestDeCharge::EntierAleatoire(6, false));
  }
  EXPECT_EQ(avec, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(sans, (std::set<int32_t>{1, 2, 3, 4, 5}));
}

TEST(BouclesTestsCharge, DurationFromTheTickCounter) {
  essai::THorlogeEssai horloge;
  TCadre cadre;
  // Each creation moves the test clock on by 50 ms, so five of them last 250 ms whatever the
  // machine's speed.
  cadre.creation->pendant = [&] { horloge.tick += 50; };
  cadre.creation->Executer(true);
  // Duree is a fraction of a day; multiplying by the 86,400,000 ms in a day brings it back to 250.
  EXPECT_NEAR(cadre.creation->Duree() * 86400000.0, 250.0, 1e-6);
  EXPECT_GT(cadre.creation->Fin(), 0.0);
  // A run whose start tick is 0 has no duration.
  horloge.tick = 0;
  cadre.creation->Executer(false);
  cadre.creation->RetirerCree(-1);
  // The clock still advances during this run, from 0 to 250, yet the duration stays 0 because a
  // start tick of 0 is taken as no start. The start date is set all the same.
  cadre.creation->Executer(true);
  EXPECT_EQ(cadre.creation->Duree(), 0.0);
  EXPECT_EQ(cadre.creation->Debut() > 0, true);
}

}  // namespace
}  // namespace vt
