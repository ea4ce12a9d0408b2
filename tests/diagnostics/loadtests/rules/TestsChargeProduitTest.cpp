// The product's load tests: the manager's answers and the registration of
// every test in order, the particular tests in this single-user edition (the
// exclusive-mode tests, the display permutation, the placement of the
// created courses), the kinds of data with dependent kinds left without
// their sources, and a whole run of 5 entities over a test base that the
// global verification finds sound afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "database/bases/NetBase.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/familles/SupFamille.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/commun/TablesLiens.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"
#include "diagnostics/loadtests/rules/GestionnaireTestsCharge.h"
#include "diagnostics/loadtests/rules/TestsChargeGenres.h"
#include "diagnostics/loadtests/rules/TestsChargeParticuliers.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Verification.h"
#include "services/contrats/ServiceVT_Civilite.h"
#include "tests/diagnostics/loadtests/rules/ChargeEssai.h"

namespace vt {
namespace {

using essai::TGestionnaireEssai;

struct TPortsEssai {
  ~TPortsEssai() { PortsTestsCharge() = TPortsTestsCharge{}; }
};

std::string Resume(ITestDeCharge& t) {
  std::string texte;
  t.Descriptif(texte);
  texte += " : état " + std::to_string(int(t.Etat()));
  for (const std::string& l : t.Details()) texte += "\n  " + l;
  return texte;
}

TEST(GestionnaireTestsCharge, TheListFollowsTheAccessMode) {
  TPortsEssai ports;
  TGestionnaireTestDeChargeVT gestionnaire;
  const std::map<uint8_t, uint8_t> cas = {{1, GTC_AccesModification}, {2, GTC_AccesConsultation},
                                          {0, GTC_AccesConsultation}};
  for (const auto& [mode, groupe] : cas) {
    PortsTestsCharge().ModeAcces = [m = mode] { return m; };
    uint8_t g = 99;
    EXPECT_TRUE(gestionnaire.GroupeCourant(g));
    EXPECT_EQ(g, groupe) << int(mode);
  }
  PortsTestsCharge().BaseChargee = [] { return false; };
  EXPECT_FALSE(gestionnaire.BaseChargee(0));
  EXPECT_TRUE(gestionnaire.PeutContinuer());
}

TEST(GestionnaireTestsCharge, RegistrationOrderAndCounts) {
  essai::THorlogeEssai horloge;
  TConsoleTestsCharge console;
  auto gestionnaire = std::make_shared<TGestionnaireTestDeChargeVT>();
  console.DefinirGestionnaire(gestionnaire);
  ASSERT_TRUE(EnregistrerTestsDeCharge(console, gestionnaire));
  // 31 creations, a permutation, 29 modifications, 3 exclusive-mode steps,
  // 31 deletions; the consultation list holds the other permutation.
  const auto& modification = console.TestsDuGroupe(GTC_AccesModification);
  ASSERT_EQ(modification.size(), 95u);
  EXPECT_TRUE(console.TestsDuGroupe(GTC_ModeExclusif).empty());
  ASSERT_EQ(console.TestsDuGroupe(GTC_AccesConsultation).size(), 1u);
  EXPECT_EQ(console.TestsDuGroupe(GTC_AccesConsultation)[0]->Etat(), ETC_AFaire);
  auto nom = [&](size_t i) { return std::string(dynamic_cast<TTestDeCharge&>(*modification[i]).NomClasse()); };
  EXPECT_EQ(nom(0), "TTestDeChargeCreationProfesseurs");
  EXPECT_EQ(nom(29), "TTestDeChargeCreationCours");
  EXPECT_EQ(nom(31), "TTestDeChargePermuterAffichageVT");
  EXPECT_EQ(nom(32), "TTestDeChargeModificationMatieresCrees");
  EXPECT_EQ(nom(61), "TTestDeChargePassageModeExclusif");
  EXPECT_EQ(nom(62), "TTestDeChargeLancerCalculSimpleExclusifVT");
  EXPECT_EQ(nom(63), "TTestDeChargeQuitterModeExclusif");
  EXPECT_EQ(nom(64), "TTestDeChargeSuppressionDemandeReservationCrees");
  EXPECT_EQ(nom(94), "TTestDeChargeSuppressionStatutsProfesseursCrees");
  for (size_t i : {31u, 61u, 62u, 63u}) EXPECT_EQ(modification[i]->Etat(), ETC_NonSelectionne) << nom(i);
  std::string d;
  modification[0]->Descriptif(d);
  EXPECT_EQ(d, "Création de 40 professeurs ");
  modification[29]->Descriptif(d);
  EXPECT_EQ(d, "Création de 400 cours ");
  modification[4]->Descriptif(d);
  EXPECT_EQ(d, "Création de 30 calendriers ");
  modification[7]->Descriptif(d);
  EXPECT_EQ(d, "Création de 5 jour fériés ");
  console.TrouverTest("TTestDeChargeSuppressionMatieresCrees")->Descriptif(d);
  EXPECT_EQ(d, "Suppression  de 40 matières ");
}

TEST(TestsChargeParticuliers, ExclusiveModeInTheSingleUserEdition) {
  TPortsEssai ports;
  TConsoleTestsCharge console;
  auto gestionnaire = std::make_shared<TGestionnaireEssai>();
  auto passage = TTestDeCharge::Creer<TTestDeChargePassageModeExclusif>(console, gestionnaire);
  auto quitter = TTestDeCharge::Creer<TTestDeChargeQuitterModeExclusif>(console, gestionnaire);
  EXPECT_EQ(quitter->Groupe(), GTC_AccesModification);
  for (TTestDeCharge* t : {static_cast<TTestDeCharge*>(passage.get()), static_cast<TTestDeCharge*>(quitter.get())}) {
    EXPECT_TRUE(t->Executer(true));
    EXPECT_EQ(t->Etat(), ETC_Reussi);
    EXPECT_TRUE(t->Details().empty());
  }
  // A refused request is an error.
  PortsTestsCharge().DemanderModeExclusif = [](bool) { return false; };
  EXPECT_FALSE(passage->Executer(true));
  EXPECT_EQ(passage->Etat(), ETC_Erreur);
  // When exclusive mode can be asked for, the test that leaves it is of the exclusive list.
  PortsTestsCharge().EtatAcces = [](int32_t requete) { return requete == 0; };
  EXPECT_EQ(quitter->Groupe(), GTC_ModeExclusif);
}

TEST(TestsChargeParticuliers, DisplayPermutation) {
  TPortsEssai ports;
  essai::THorlogeEssai horloge;
  TConsoleTestsCharge console;
  auto gestionnaire = std::make_shared<TGestionnaireEssai>();
  console.DefinirGestionnaire(gestionnaire);
  auto permutation = TTestDeCharge::Creer<TTestDeChargePermuterAffichageVT>(console, gestionnaire, false);
  std::vector<std::string> affiches;
  PortsTestsCharge().AfficherParNom = [&](const std::string& n) {
    affiches.push_back(n);
    return true;
  };

  // No display to show: nothing switched.
  EXPECT_TRUE(permutation->Executer(true));
  EXPECT_EQ(permutation->Etat(), ETC_Reussi);
  EXPECT_TRUE(affiches.empty());

  // At most 50 switches, among the eligible displays.
  PortsTestsCharge().AffichagesEligibles = [] {
    return std::vector<std::string>{"PRINCIPAL.SALLES.LISTE", "PRINCIPAL.COURS.LISTE"};
  };
  console.ChoisirNombreEntites(16);  // 1000
  std::string d;
  permutation->Descriptif(d);
  EXPECT_EQ(d, " Permutter affichage  50 fois ");
  permutation->Executer(false);
  EXPECT_TRUE(permutation->Executer(true));
  EXPECT_EQ(affiches.size(), 50u);
  EXPECT_EQ(permutation->Details().size(), 50u);
  EXPECT_EQ(permutation->Details()[0].rfind("     : AFFICHAGE PRINCIPAL.", 0), 0u);

  // A stop asked during a switch ends it with a warning.
  affiches.clear();
  PortsTestsCharge().AfficherParNom = [&](const std::string& n) {
    affiches.push_back(n);
    console.LancerOuArreter(false);
    return true;
  };
  gestionnaire->groupe = GTC_AccesConsultation;
  console.LancerTests(false);
  EXPECT_EQ(affiches.size(), 1u);
  EXPECT_EQ(permutation->Etat(), ETC_Avertissement);
  ASSERT_FALSE(permutation->Details().empty());
  EXPECT_EQ(permutation->Details().back(), "??BOF :Arrêt par utilisateur ");

  // A base that is no longer loaded after a switch ends it with a warning.
  affiches.clear();
  PortsTestsCharge().AfficherParNom = [&](const std::string& n) {
    affiches.push_back(n);
    gestionnaire->chargee = false;
    return true;
  };
  permutation->Executer(false);
  EXPECT_TRUE(permutation->Executer(true));
  EXPECT_EQ(affiches.size(), 1u);
  EXPECT_EQ(permutation->Etat(), ETC_Avertissement);
  ASSERT_FALSE(permutation->Details().empty());
  EXPECT_EQ(permutation->Details().back(), "??BOF :Base pas chargée après permutte ");
}

TEST(TestsChargeParticuliers, PlacementWithNoCreatedCourse) {
  TPortsEssai ports;
  essai::TBaseEssai base;
  TConsoleTestsCharge console;
  auto gestionnaire = std::make_shared<TGestionnaireEssai>();
  auto placement = TTestDeCharge::Creer<TTestDeChargeLancerCalculSimpleExclusifVT>(console, gestionnaire);
  std::vector<uint32_t> marques{99};
  int placements = 0;
  PortsTestsCharge().ActualiserCoursAffiches = [&](const std::vector<uint32_t>& c) { marques = c; };
  PortsTestsCharge().PlacerCoursExtraits = [&](IProgressionCalculCours& p, const TypeDomaineHebdomadaire& s) {
    ++placements;
    EXPECT_FALSE(p.Interrompu());
    EXPECT_EQ(s, TypeDomaineHebdomadaire::Plage(1, 52));
  };
  EXPECT_TRUE(placement->Executer(true));
  EXPECT_EQ(placement->Etat(), ETC_Reussi);
  EXPECT_TRUE(marques.empty());
  EXPECT_EQ(placements, 1);
}

TEST(TestsChargeGenres, DependentKindsWithoutTheirSourcesCreateNothing) {
  essai::TBaseEssai base;
  TConsoleTestsCharge console;
  console.ChoisirNombreEntites(0);  // 1
  auto gestionnaire = std::make_shared<TGestionnaireTestDeChargeVT>();
  EnregistrerCreationsParGenre(console, gestionnaire);
  for (const char* nom : {"TTestDeChargeCreationCours", "TTestDeChargeCreationDemandeReservation"}) {
    TTestDeChargePtr t = console.TrouverTest(nom);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->Executer(true)) << nom;
    EXPECT_EQ(t->Etat(), ETC_Erreur) << nom;
    EXPECT_EQ(t->Details().back().rfind("??ERR : Pas de ", 0), 0u) << Resume(*t);
    TListeIdentsCrees crees;
    t->ListeCrees(crees);
    EXPECT_TRUE(crees.empty());
  }
  // The teacher-status parameters keep their blue point, with no times.
  TTestDeChargePtr parametres = std::make_shared<TTestDeChargeModificationParamStatutProfesseur>();
  EXPECT_TRUE(parametres->Executer(true));
  EXPECT_EQ(parametres->Debut(), 0.0);
}

// Every name of two letters or digits given to a civility beforehand: the
// civilities' test draws names of two to five characters, which the table
// keeps unique, so one draw in four meets a name taken and is refused. The
// ten creations and ten renames still all succeed, each drawing again.
TEST(TestsChargeGenres, ACivilityNameTakenAlreadyIsDrawnAgain) {
  TPortsEssai ports;
  essai::TBaseEssai base;
  const std::string signes = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (char a : signes)
    for (char b : signes) {
      uint32_t n = 0;
      ServiceCivilite()->Creer(std::string{a, b}, n);
    }
  TConsoleTestsCharge console;
  console.ChoisirNombreEntites(2);  // 10
  auto gestionnaire = std::make_shared<TGestionnaireTestDeChargeVT>();
  EnregistrerCreationsParGenre(console, gestionnaire);
  EnregistrerModificationsParGenre(console, gestionnaire);
  for (const char* nom : {"TTestDeChargeCreationCivilites", "TTestDeChargeModificationCivilitesCrees"}) {
    TTestDeChargePtr t = console.TrouverTest(nom);
    ASSERT_TRUE(t) << nom;
    EXPECT_TRUE(t->Executer(true)) << Resume(*t);
    EXPECT_EQ(t->Etat(), ETC_Reussi) << Resume(*t);
  }
  TListeIdentsCrees crees;
  console.TrouverTest("TTestDeChargeCreationCivilites")->ListeCrees(crees);
  EXPECT_EQ(crees.size(), 10u);
}

// The records a creation test made, read from their table.
template <class Article>
std::vector<Article> LusDuTest(TConsoleTestsCharge& console, const char* classe, const char* table) {
  TListeIdentsCrees crees;
  console.TrouverTest(classe)->ListeCrees(crees);
  TNetXi* t = TableDeBase(BaseCourante(), table);
  std::vector<Article> lus;
  for (uint32_t ident : crees) {
    uint32_t numero = 0;
    if (!t->NumeroDIdent(ident, numero)) continue;
    lus.emplace_back();
    t->LireDans(numero, &lus.back());
  }
  return lus;
}

// Every load test registered over a test base, with a count of 5.
struct TTousLesTestsSurCinq {
  TPortsEssai ports;
  essai::TBaseEssai base;
  TConsoleTestsCharge console;
  std::shared_ptr<TGestionnaireTestDeChargeVT> gestionnaire = std::make_shared<TGestionnaireTestDeChargeVT>();
  TTousLesTestsSurCinq() {
    console.ChoisirNombreEntites(1);  // 5
    console.DefinirGestionnaire(gestionnaire);
    EnregistrerTestsDeCharge(console, gestionnaire);
  }
};

// The load tests name what they make at random (the kernel's source, which
// no seed repeats): a name or a pair drawn twice is refused as existing and
// the creation warns, about one run in sixty. A creation run again makes
// only what it lacks, so the creations are run until whole, a few times at
// most: a refusal that stays still fails.
template <class Tests>
void CreerJusquAuCompte(TConsoleTestsCharge& console, const Tests& tests) {
  for (const auto& t : tests) t->Activer(t->GenreOperation() == OTC_Creation);
  for (int32_t essai = 0; essai < 4; ++essai) {
    console.LancerOuArreter(false);
    if (std::none_of(tests.begin(), tests.end(), [](const auto& t) {
          return t->GenreOperation() == OTC_Creation && t->Etat() == ETC_Avertissement;
        }))
      break;
  }
}

// Likewise a new name drawn at random may be one another record has, and
// that rename is refused: the tests that were active are run, then the
// modifications that failed again, alone, twice at most. The states of each
// test's last run.
template <class Tests>
std::map<const void*, uint8_t> LancerEnReprenantLesRenommages(TConsoleTestsCharge& console, const Tests& tests) {
  std::map<const void*, uint8_t> etats;
  for (int32_t essai = 0; essai < 3; ++essai) {
    console.LancerOuArreter(false);
    bool refus = false;
    for (const auto& t : tests) {
      if (t->Etat() == ETC_NonSelectionne) continue;
      etats[&*t] = t->Etat();
      refus = refus || (t->GenreOperation() == OTC_Modification && t->Etat() != ETC_Reussi && t->Etat() != ETC_AFaire);
    }
    if (!refus) break;
    for (const auto& t : tests) {
      const auto e = etats.find(&*t);
      t->Activer(t->GenreOperation() == OTC_Modification && e != etats.end() && e->second != ETC_Reussi &&
                 e->second != ETC_AFaire);
    }
  }
  return etats;
}

TEST(TestsChargeGenres, TheModificationsChangeWhatTheyList) {
  TTousLesTestsSurCinq tous;
  TConsoleTestsCharge& console = tous.console;
  const auto& tests = console.TestsDuGroupe(GTC_AccesModification);
  CreerJusquAuCompte(console, tests);
  for (const auto& t : tests) t->Activer(t->GenreOperation() != OTC_Suppression);
  const auto etats = LancerEnReprenantLesRenommages(console, tests);
  for (const auto& t : tests)
    if (const auto e = etats.find(&*t); e != etats.end() && e->second != ETC_AFaire) {
      EXPECT_EQ(e->second, ETC_Reussi) << Resume(*t);
    }

  // The calendar's periods written back whole, with their names.
  const auto calendriers = LusDuTest<TypeCalendrierXi>(console, "TTestDeChargeCreationCalendriers", "CALENDRIER");
  ASSERT_EQ(calendriers.size(), 5u);
  for (const TypeCalendrierXi& c : calendriers) {
    EXPECT_EQ(uint64_t(c.Periodes[4]) & TypeDomaineHebdomadaire::MasqueSemaines,
              TypeDomaineHebdomadaire::Plage(1, 52).Semaines());
    EXPECT_EQ(c.LibellesPeriodes[0].Octets().substr(0, 3), "MP_");
  }
  // The partition renamed in its class and in the class it was copied to, that class gone again.
  const auto partitions = LusDuTest<TypePartitionXi>(console, "TTestDeChargeCreationPartitions", "PARTITION");
  ASSERT_EQ(partitions.size(), 5u);
  for (const TypePartitionXi& p : partitions) EXPECT_EQ(p.nom.Octets().substr(0, 4), "PN2_");
  // Every created resource renamed; the second room of the room group and
  // the elements made for the families deleted again.
  const auto professeurs = LusDuTest<TypeRessourceXi>(console, "TTestDeChargeCreationProfesseurs", "RESSOURCE");
  ASSERT_EQ(professeurs.size(), 5u);
  for (const TypeRessourceXi& r : professeurs) EXPECT_EQ(r.nom.Octets().substr(0, 3), "RN_");
  TCardinalDynArray salles;
  TRessource::RessourcesDuGenre(TypeGenreRessource::Salle, salles);
  std::erase_if(salles, [](uint32_t n) { return TRessource::EstRessourceParDefautNumero(n); });
  EXPECT_EQ(salles.size(), 5u);
  // Each family keeps its one kind.
  const auto familles = LusDuTest<TypeFamilleXi>(console, "TTestDeChargeCreationFamilles", "FAMILLE");
  ASSERT_EQ(familles.size(), 5u);
  for (const TypeFamilleXi& f : familles) {
    const TypeGenresFamilles genres = f.Genres;
    int32_t nombre = 0;
    for (int32_t g = GF_Matieres; g <= GF_Modules; ++g) nombre += genres.Contient(TypeGenreFamilles(g)) ? 1 : 0;
    EXPECT_EQ(nombre, 1);
  }
}

TEST(TestsChargeGenres, AWholeRunOfFiveLeavesASoundBase) {
  TTousLesTestsSurCinq tous;
  TConsoleTestsCharge& console = tous.console;
  const auto& tests = console.TestsDuGroupe(GTC_AccesModification);

  // The creations first: each kind's count made and read back.
  CreerJusquAuCompte(console, tests);
  std::map<std::string, size_t> comptes;
  for (const auto& t : tests) {
    if (t->GenreOperation() != OTC_Creation) continue;
    EXPECT_EQ(t->Etat(), ETC_Reussi) << Resume(*t);
    TListeIdentsCrees crees;
    t->ListeCrees(crees);
    comptes[dynamic_cast<TTestDeCharge&>(*t).NomClasse()] = crees.size();
  }
  EXPECT_EQ(comptes["TTestDeChargeCreationProfesseurs"], 5u);
  EXPECT_EQ(comptes["TTestDeChargeCreationCours"], 50u);
  EXPECT_EQ(comptes["TTestDeChargeCreationApportMatiere"], 50u);
  EXPECT_EQ(comptes["TTestDeChargeCreationJoursFeries"], 5u);

  // Then every test, the particular ones too: the creations have nothing
  // left to make. The deletions come last, once the renames are done.
  for (const auto& t : tests) t->Activer(t->GenreOperation() != OTC_Suppression);
  auto etats = LancerEnReprenantLesRenommages(console, tests);
  for (const auto& t : tests) t->Activer(t->GenreOperation() == OTC_Suppression);
  console.LancerOuArreter(false);
  for (const auto& t : tests)
    if (t->GenreOperation() == OTC_Suppression) etats[&*t] = t->Etat();
  for (const auto& t : tests) {
    const std::string nom = dynamic_cast<TTestDeCharge&>(*t).NomClasse();
    const uint8_t etat = etats.count(&*t) ? etats[&*t] : uint8_t(ETC_NonSelectionne);
    if (nom == "TTestDeChargeModificationParamStatutProfesseur") {
      EXPECT_EQ(etat, ETC_AFaire);
      continue;
    }
    EXPECT_EQ(etat, ETC_Reussi) << Resume(*t);
    if (t->GenreOperation() == OTC_Creation) {
      TListeIdentsCrees crees;
      t->ListeCrees(crees);
      EXPECT_TRUE(crees.empty()) << nom << " : the deletions leave nothing";
    }
  }
  IPtr<IResultat> anomalie =
      NetBaseApplication(0)->Verifier(TypeOptionsVerification{OV_AvecMessage, OV_Supplementaire}, OV_Globale);
  EXPECT_FALSE(anomalie);
}

}  // namespace
}  // namespace vt
