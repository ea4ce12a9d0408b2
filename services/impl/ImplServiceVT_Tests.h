#pragma once
// TServiceTests: the verification (and repair) of the open base, and the
// report of its last run appended to the log file beside the base.
//
// A run first checks the data objects of the base with the mode's options
// (correction only in repair mode, stop at the first error only in stop
// mode), putting the verification settings of the registry and of the base
// back before the course verification runs; the anomaly set outlasts the
// call (base/verification), so that the report describes the last run. The
// run dates and counts belong to the base (TParametresVerification): read
// from it before the run, written back after it, saved with it.
//
// The report is appended, never rewritten: each write is checked and a log
// file that cannot be opened or written gives a refusal rather than a
// silent loss.

#include <string>

#include "foundation/text/Textes.h"
#include "services/contrats/ServiceVT_Tests.h"
#include "services/impl/ServicesVT.h"

namespace vt {

VT_TEXTE(ServiceTests_SupConstMonoposte1, "Monoposte")
VT_TEXTE(ServiceTests_EnteteRapport_SSSSS, "Réparation de la base \"%s\" (v.%s) par %s effectuée le %s à %s :")
VT_TEXTE(ServiceTests_JournalNonEcrit_S, "Le rapport de vérification n'a pas pu être écrit dans le fichier \"%s\".")

class TServiceTests : public TServicesVT, public IServiceTests {
  VT_SERVICE_VT(TServiceTests, IServiceTests)

  // Refused to a consultation user. The courses collected are returned even
  // when a step raises.
  IPtr<IResultat> VerifierBase(const TypeGenreVerification& AGenreVerification,
                               TCardinalDynArray& ATableauCoursRepares, bool& AResult) override;
  IPtr<IResultat> EcrireInfosVerificationsBase() override;
};

// The report of the last run: header, dash line, the names of the kinds found.
std::string TexteRapportVerification(const std::string& nomBase, const std::string& versionBase,
                                     const std::string& versionProgramme, const std::string& date,
                                     const std::string& heure, uint64_t anomalies);

void EnregistrerServiceTests();

}  // namespace vt
