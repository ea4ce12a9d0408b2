/*
 * Declares one test class and the small factory that delivers its suite. Each test is a method
 * without arguments or result that reports through checks, and each is also named in the VT_TESTS
 * list. SetUp records the lunch break before a test changes it; the lunch break tests that shift
 * or invert a value start from that record, while the others use fixed values or read their
 * starting point themselves.
 */
#pragma once
// The base-parameter services: each modification stores the value it was
// given in the parameter sets of the current base, and the base's
// parameters follow nested transactions. The tests run on the fresh test
// base of the service tests: on the open base they would move its first
// date, empty its lock domain and point its automatic jobs at test folders.

#include <cstdint>
#include <memory>

#include "diagnostics/servicetests/rules/TestService.h"

namespace vt {

// The fixture keeps only the lunch break between SetUp and a test; other parameters are read from
// the current base when needed.
class TTestAutoParametresBase : public TTestService {
 public:
  // An override has to call the base class version before reading parameters, because they belong
  // to the base current after it.
  void SetUp() override;

  void TestDemiPensionDebut();
  void TestDemiPensionFin();
  void TestDemiPensionDuree();
  // Also covers the activation of the lunch break, which follows from whether the set of kinds is
  // empty.
  void TestDemiPensionGenreRessource();
  void TestDemiPensionRegroupement();
  void TestDemiPensionEspacementMinimumClasse();
  void TestDemiPensionEspacementMinimumProfesseur();
  void TestDemiPensionPlaceDemiJournee();
  void TestLibelleHeureModifierHoraire();
  void TestLibelleHeureModifierVisibleEcran();
  void TestLibelleHeureModifierVisibleImpression();
  // The first three of these job tests share the same three schedules and need folders that exist
  // on disk.
  void TestExportAutoSQL();
  void TestExportationAutoVerdane();
  void TestExportationAutoASCII();
  void TestSauvegardeServeur();
  void TestArchivageServeur();
  // Writes with the setters of the parameter object itself, whereas the other job tests go through
  // the service.
  void TestSauvegardeAutomatique();
  void TestStatutProfesseurApportEnAnnuel();
  void TestStatutProfesseurApportParDefaut();
  void TestStatutProfesseurNbMoisParDefaut();
  void TestStatutProfesseurT3MinParDefaut();
  void TestStatutProfesseurCycleT1();
  void TestStatutProfesseurSeuilHSS();
  void TestStatutProfesseurMaxHSS();
  void TestStatutProfesseurSeuilHSA();
  void TestStatutProfesseurMaxHSA();
  void TestSiteGenreActivation();
  // Pauses are numbered 1 to 3 for the service and 0 to 2 in the stored arrays.
  void TestSitePauseActivation();
  void TestSitePausePosition();
  void TestSiteMaxChangement();
  void TestConfigurationLiensSelonAutresClasses();
  void TestConfigurationActivationModuleEtCursus();
  void TestConfigurationSuiviModificationPageHTML();
  void TestConfigurationActivationCFA();
  void TestConfigurationConserverTrace();
  void TestConfigurationJoursConservationJournal();
  void TestConfigurationFichierRacineHTML();
  void TestConfigurationGestionEleves();
  void TestConfigurationGestionElevesEffectif();
  void TestConfigurationIndicatifSMSDefaut();
  // Checks a side effect as well: changing the first date empties the locked weeks.
  void TestTempsPremiereDate();
  void TestTempsDomaineVerrouillage();
  void TestTempsClotureAutomatique();
  void TestEnteteAffichageDuLogo();
  void TestEnteteAfficherLeTexte();
  void TestEnteteProportions();
  void TestEnteteAffichageADroite();
  void TestEnteteAffichageCadre();
  void TestEnteteTailleVerticale();
  void TestEnteteTailleHorizontale();
  void TestEnteteAlignementTexte();
  void TestEnteteTexte();
  void TestEntetePolice();
  void TestEnteteHeight();
  void TestEnteteStyle();
  void TestEnteteCouleur();
  void TestEnteteAutorisationTexte();
  // Compares the stored picture with the one sent by size and by digest of the bytes.
  void TestEnteteBitmapLogo();
  // The steps depend on each other: each one starts from the lock left by the previous one, so
  // they cannot be reordered or removed singly.
  void TestTransactionParametresBase();

  // The list repeats the declarations above in the same order; a new test has to be added in both
  // places.
  VT_TESTS(TTestAutoParametresBase, TestDemiPensionDebut, TestDemiPensionFin, TestDemiPensionDuree,
           TestDemiPensionGenreRessource, TestDemiPensionRegroupement, TestDemiPensionEspacementMinimumClasse,
           TestDemiPensionEspacementMinimumProfesseur, TestDemiPensionPlaceDemiJournee,
           TestLibelleHeureModifierHoraire, TestLibelleHeureModifierVisibleEcran,
           TestLibelleHeureModifierVisibleImpression, TestExportAutoSQL, TestExportationAutoVerdane,
           TestExportationAutoASCII, TestSauvegardeServeur, TestArchivageServeur, TestSauvegardeAutomatique,
           TestStatutProfesseurApportEnAnnuel,
           TestStatutProfesseurApportParDefaut, TestStatutProfesseurNbMoisParDefaut,
           TestStatutProfesseurT3MinParDefaut, TestStatutProfesseurCycleT1, TestStatutProfesseurSeuilHSS,
           TestStatutProfesseurMaxHSS, TestStatutProfesseurSeuilHSA, TestStatutProfesseurMaxHSA,
           TestSiteGenreActivation, TestSitePauseActivation, TestSitePausePosition, TestSiteMaxChangement,
           TestConfigurationLiensSelonAutresClasses, TestConfigurationActivationModuleEtCursus,
           TestConfigurationSuiviModificationPageHTML, TestConfigurationActivationCFA,
           TestConfigurationConserverTrace, TestConfigurationJoursConservationJournal,
           TestConfigurationFichierRacineHTML, TestConfigurationGestionEleves,
           TestConfigurationGestionElevesEffectif, TestConfigurationIndicatifSMSDefaut, TestTempsPremiereDate,
           TestTempsDomaineVerrouillage, TestTempsClotureAutomatique, TestEnteteAffichageDuLogo,
           TestEnteteAfficherLeTexte, TestEnteteProportions, TestEnteteAffichageADroite, TestEnteteAffichageCadre,
           TestEnteteTailleVerticale, TestEnteteTailleHorizontale, TestEnteteAlignementTexte, TestEnteteTexte,
           TestEntetePolice, TestEnteteHeight, TestEnteteStyle, TestEnteteCouleur, TestEnteteAutorisationTexte,
           TestEnteteBitmapLogo, TestTransactionParametresBase)

 private:
  // The lunch break as it was before the test.
  uint32_t debut_ = 0, fin_ = 0, duree_ = 0;
  // The grouping test writes the opposite of this value, so it must be read before that write.
  bool regroupement_ = false;
};

// The suite of the internal menu's "ParametresBase".
class TTestsParametresBase {
 public:
  // Static, so no object of this class is needed; the caller owns the returned suite.
  static std::unique_ptr<TTestSuite> Suite();
};

}  // namespace vt
