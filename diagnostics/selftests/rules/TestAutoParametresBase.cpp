/*
 * Writes values into the parameter sets of the current base and checks that each one reads back as
 * given. Most writes go through a service and most reads through the small accessors at the top,
 * which look the set up again at every call, so a check sees the state after the write or the
 * rollback. Helpers taking pointers to members let one write-and-compare loop serve many
 * parameters. The last test goes further and follows the locked weeks and a statute number through
 * cancelled, validated and nested transactions.
 */
#include "diagnostics/selftests/rules/TestAutoParametresBase.h"

#include <QCryptographicHash>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/FluxSerialisable.h"
#include "database/transactions/NetBaseTrans.h"
#include "diagnostics/servicetests/rules/ImageMot.h"
#include "diagnostics/servicetests/rules/MotsAleatoires.h"
#include "domain/ParametresTaches.h"
#include "domain/ParametresTemps.h"
#include "domain/parametres/ParametresEtablissementEntete.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/sites/ServiceSite.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/text/Aleatoire.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "services/contrats/ServiceVT_ParametresEtablissementEntete.h"
#include "services/contrats/ServiceVT_ParametresStatutProfesseur.h"
#include "services/contrats/ServiceVT_ParametresTaches.h"
#include "services/contrats/ServiceVT_ParametresTemps.h"

namespace vt {

namespace {

// These accessors ask the current base for the set at each call and dereference the result at
// once. Keep no reference across a change of base; a current base that has the set is a
// precondition.
TParametresDemiPension& DemiPension() { return *ParametresDemiPensionDe(BaseCourante()); }
TParametresStatutProfesseur& Statut() { return *ParametresStatutProfesseurDe(BaseCourante()); }
TParametresConfiguration& Configuration() { return *ParametresConfigurationDe(BaseCourante()); }
TParametresTemps& Temps() { return *ParametresTempsDe(BaseCourante()); }
TParametresEtablissementEntete& Entete() { return *ParametresEtablissementEnteteDe(BaseCourante()); }
// The site parameters are reached through Sites(), not by passing the current base as the
// accessors above do.
TParametresSite& ParametresSites() { return *Sites().Parametres(); }

// A call that must not raise: its failure is a false check.
bool Reussit(const std::function<void()>& appel) {
  // The catch takes an exception of whatever type and drops its message. Callers put this call
  // first in an &&, so after a failure the stored value is not read and the check simply receives
  // false.
  try {
    appel();
    return true;
  } catch (...) {
    return false;
  }
}

// Each value written through the operation reads back equal.
template <class T>
void Aller(std::initializer_list<T> valeurs, const std::function<void(T)>& ecrire, const std::function<T()>& lire) {
  for (const T& v : valeurs) {
    // Write and read alternate, so each value is checked before the next replaces it. Giving two
    // different values matters: if the field already held 10, the pass with 10 would prove
    // nothing, but the pass with 12 would. An exception from the write is not caught here and
    // leaves the test.
    ecrire(v);
    TTestCase::Check(lire() == v);
  }
}

// The statute's numbers: 10 then 12.
void Statut10Puis12(void (IServiceParametresStatutProfesseur::*modifier)(int32_t), int32_t TParametresStatutProfesseur::*champ) {
  // The pointer to member is applied to the raw pointer from get(), inside one full expression, so
  // a temporary returned by the service accessor lives until the call is over. The type argument
  // is written out because T cannot be deduced from a lambda passed as std::function.
  Aller<int32_t>({10, 12}, [&](int32_t v) { (ServiceParametresStatutProfesseur().get()->*modifier)(v); },
                 [&] { return Statut().*champ; });
}

// Shares its name with the accessor without arguments; the argument list tells them apart, and the
// lambda below calls the accessor. The value is read through a const getter, not a data member,
// and the caller chooses the order of the values, hence the state left behind.
void Configuration(void (IServiceParametresConfiguration::*modifier)(bool), bool (TParametresConfiguration::*lire)() const,
                   std::initializer_list<bool> valeurs) {
  Aller<bool>(valeurs, [&](bool v) { (ServiceParametresConfiguration().get()->*modifier)(v); },
              [&] { return (Configuration().*lire)(); });
}

void EnteteVraiPuisFaux(void (IServiceParametresEtablissementEntete::*modifier)(bool), bool TParametresEtablissementEntete::*champ) {
  // The field is a public data member, so a pointer to data is enough to read it. The switch is
  // left at false.
  Aller<bool>({true, false}, [&](bool v) { (ServiceParametresEtablissementEntete().get()->*modifier)(v); },
              [&] { return Entete().*champ; });
}

// Domains compared on the weeks of the year only.
bool MemesSemaines(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  // Whatever else the two domains hold plays no part, so a difference outside the weeks does not
  // fail a check.
  return a.Semaines() == b.Semaines();
}

}  // namespace

// The base class must run first: the lunch break is then read from the base that it leaves
// current. The saved values are the reference from which the tests below compute what they write.
void TTestAutoParametresBase::SetUp() {
  TTestService::SetUp();
  debut_ = DemiPension().Debut;
  fin_ = DemiPension().Fin;
  duree_ = DemiPension().Duree;
  regroupement_ = DemiPension().RegroupementAutourDP;
}

// ---- Lunch break ----------------------------------------------------------------------------------------

void TTestAutoParametresBase::TestDemiPensionDebut() {
  // The target comes from the saved start, not from the live field, which has already moved when
  // the comparison is made. debut_ is unsigned, so the test needs a start above 0: a start of 8
  // gives 7, but 0 would wrap round to the largest value.
  Check(Reussit([&] { ServiceDemiPension()->ModifierDebut(debut_ - 1); }) && DemiPension().Debut == debut_ - 1);
}
void TTestAutoParametresBase::TestDemiPensionFin() {
  // The end moves outward, like the start in the test above, so the change widens the break and
  // cannot put its end before its start.
  Check(Reussit([&] { ServiceDemiPension()->ModifierFin(fin_ + 1); }) && DemiPension().Fin == fin_ + 1);
}
void TTestAutoParametresBase::TestDemiPensionDuree() {
  Check(Reussit([&] { ServiceDemiPension()->ModifierDureeService(duree_ + 1); }) && DemiPension().Duree == duree_ + 1);
}
void TTestAutoParametresBase::TestDemiPensionGenreRessource() {
  using G = TypeGenreRessource;
  // The empty set comes first, so the next case has to switch the break on again. The expected
  // activations are false, true, true, true.
  const TypeListeGenreRessource genres[] = {{}, {G::Professeur}, {G::Classe}, {G::Professeur, G::Classe}};
  for (const TypeListeGenreRessource& g : genres) {
    Check(Reussit([&] { ServiceDemiPension()->ModifierGenresRessources(g); }));
    // An empty set switches the lunch break off, any other on.
    Check(DemiPension().GenresRessources == g && DemiPension().Activation == !g.EstVide());
  }
}
void TTestAutoParametresBase::TestDemiPensionRegroupement() {
  // Writing the opposite of the saved flag guarantees a real change whatever the base held at the
  // start.
  Check(Reussit([&] { ServiceDemiPension()->ModifierRegroupementAutourDP(!regroupement_); }) &&
        DemiPension().RegroupementAutourDP == !regroupement_);
}
void TTestAutoParametresBase::TestDemiPensionEspacementMinimumClasse() {
  // Whatever the field held before, at least one of 5 and 4 differs from it, so at least one write
  // has to change something.
  for (uint32_t v : {5u, 4u})
    Check(Reussit([&] { ServiceDemiPension()->ModifierEspacementMinimumClasse(v); }) &&
          DemiPension().EspacementMinimumClasse == v);
}
void TTestAutoParametresBase::TestDemiPensionEspacementMinimumProfesseur() {
  for (uint32_t v : {5u, 4u})
    Check(Reussit([&] { ServiceDemiPension()->ModifierEspacementMinimumProfesseur(v); }) &&
          DemiPension().EspacementMinimumProfesseur == v);
}
void TTestAutoParametresBase::TestDemiPensionPlaceDemiJournee() {
  for (uint32_t v : {12u, 13u})
    Check(Reussit([&] { ServiceDemiPension()->ModifierPlaceDemiJournee(v); }) && DemiPension().PlaceDemiJournee == v);
}

// ---- Hour labels ----------------------------------------------------------------------------------------

void TTestAutoParametresBase::TestLibelleHeureModifierHoraire() {
  // Both passes write the same label, the one of index 0 for H_Debut, which ends as "08h00".
  for (const char* v : {"08h01", "08h00"})
    Check(Reussit([&] { ServiceLibelleHeure()->ModifierHoraire(H_Debut, 0, v); }) &&
          ParametresLibelleHeureDe(BaseCourante())->LireLibelle(H_Debut, 0) == v);
}
void TTestAutoParametresBase::TestLibelleHeureModifierVisibleEcran() {
  // The opposite of the current state is computed before the write. Evaluated again afterwards,
  // the same expression would give the reverse of what was stored.
  const bool v = !ParametresLibelleHeureDe(BaseCourante())->EstVisibleEcran(H_Debut, 0);
  Check(Reussit([&] { ServiceLibelleHeure()->ModifierVisibleEcran(H_Debut, 0, v); }) &&
        ParametresLibelleHeureDe(BaseCourante())->EstVisibleEcran(H_Debut, 0) == v);
}
void TTestAutoParametresBase::TestLibelleHeureModifierVisibleImpression() {
  // As for the screen flag, the target is fixed before the service is called; screen and print
  // visibility have their own setters and getters.
  const bool v = !ParametresLibelleHeureDe(BaseCourante())->EstVisibleImpression(H_Debut, 0);
  Check(Reussit([&] { ServiceLibelleHeure()->ModifierVisibleImpression(H_Debut, 0, v); }) &&
        ParametresLibelleHeureDe(BaseCourante())->EstVisibleImpression(H_Debut, 0) == v);
}

// ---- Scheduled tasks ------------------------------------------------------------------------------------

namespace {

// The reference is not const because the automatic backup test calls setters on this object
// directly.
TParametresParametresTaches& Taches() { return *ParametresTachesDe(BaseCourante()); }
// A folder of that name beside the test base, made: the task services take
// only folders that exist.
std::string Dossier(const std::string& nom) {
  // The folder lies under the directory given by DossierBaseTests(), so the tests do not depend on
  // a fixed path.
  const std::filesystem::path dossier = std::filesystem::path(DossierBaseTests()) / nom;
  std::error_code ec;
  // With an error_code this overload reports a file system failure without throwing, and a folder
  // that already exists is not an error. That matters because the schedules ask for the same
  // folder twice. A failure is not reported here.
  std::filesystem::create_directories(dossier, ec);
  return dossier.string();
}

// An hour of the day with its milliseconds, as a fraction of a day.
TDateTime Heure(int heures, int millisecondes) { return (heures * 3600000.0 + millisecondes) / 86400000.0; }

// What every automatic job is scheduled by: its folder, whether it is on,
// its trigger, its hour and its interval.
struct Planification {
  // The folder is meant to come from Dossier, which creates it before the path reaches a service.
  // The hour is a fraction of a day, as Heure computes it.
  std::string dossier;
  bool actif;
  TypeFrequenceImportExport frequence;
  TDateTime heure;
  int32_t intervalle;
};

// The three schedules each job is set to in turn: on at closing in the
// named folder, then off and on again at a fixed hour in the one beside it.
std::array<Planification, 3> TroisPlanifications(const std::string& dossier) {
  // The second argument of Heure is in milliseconds, not minutes: Heure(12, 2) is 43200002 /
  // 86400000, just above 0.5. Such an hour would not survive rounding to the second, so the check
  // would notice it. With "Export" the folders are Export, Export2 and Export2. The last two
  // schedules share folder, trigger and interval; only the switch and the hour change.
  return {{{Dossier(dossier), true, FE_Fermeture, Heure(12, 2), 2},
           {Dossier(dossier + "2"), false, FE_HeureFixe, Heure(14, 3), 3},
           {Dossier(dossier + "2"), true, FE_HeureFixe, Heure(15, 3), 3}}};
}

template <class Parametres>
bool MemePlanification(const Parametres& lu, const Planification& p) {
  // The hour is compared with ==, without tolerance, so the double must come back exactly as it
  // was sent. The template only requires that the job's type has these five members, under these
  // names.
  return lu.Repertoire == p.dossier && lu.Actif == p.actif && lu.Frequence == p.frequence && lu.Heure == p.heure &&
         lu.Intervalle == p.intervalle;
}

}  // namespace

void TTestAutoParametresBase::TestExportAutoSQL() {
  // The schedules and the cases below are read with the same index, so both arrays must keep the
  // same length; the loop takes its bound from the schedules.
  const std::array<Planification, 3> planifications = TroisPlanifications("Export");
  // The last two cases keep the format and change only the file name, which must therefore be
  // stored even when the format stays the same.
  const struct {
    TypeFormatSpecifiqueSQL format;
    const char* fichier;
  } cas[] = {{FSSQL_MySQL, "ExportAutoSQL"}, {FSSQL_Oracle, "FichierExportSQL2"}, {FSSQL_Oracle, "FichierExportSQL"}};
  for (size_t i = 0; i < planifications.size(); ++i) {
    const Planification& p = planifications[i];
    ServiceParametresTaches()->ModifierParametresExportAutoSQL(p.dossier, p.actif, p.frequence, p.heure, p.intervalle,
                                                               cas[i].format, cas[i].fichier);
    // Fetched after the service call, so the comparison is made on the stored settings.
    const TParametresExportAutoSQL& lu = Taches().ExportSQL();
    Check(MemePlanification(lu, p) && lu.Format == cas[i].format && lu.NomFichier == cas[i].fichier);
  }
}

void TTestAutoParametresBase::TestExportationAutoVerdane() {
  const std::array<Planification, 3> planifications = TroisPlanifications("Exportation");
  // One entry per schedule, read with the same index. The last two are equal, so the third pass
  // checks that the group setting is kept while the switch and the hour change.
  const TypeGestionGroupeExportVersVerdane groupes[] = {GGEP_Suppression, GGEP_ConservationDansListeGroupe,
                                                        GGEP_ConservationDansListeGroupe};
  for (size_t i = 0; i < planifications.size(); ++i) {
    const Planification& p = planifications[i];
    ServiceParametresTaches()->ModifierParametresExportationVerdane(p.dossier, p.actif, p.frequence, p.heure,
                                                                    p.intervalle, groupes[i]);
    const TParametresExportAutoVerdane& lu = Taches().ExportVerdane();
    Check(MemePlanification(lu, p) && lu.GestionGroupe == groupes[i]);
  }
}

void TTestAutoParametresBase::TestExportationAutoASCII() {
  // The loop keeps the returned array alive until it ends, so the references to its elements stay
  // valid. The file name and the extension are the same in each pass and are not compared; only
  // the schedule is.
  for (const Planification& p : TroisPlanifications("Exportation")) {
    ServiceParametresTaches()->ModifierParametresExportASCII(p.dossier, "EXPAUTO_CRS", ".TXT", p.actif, p.frequence,
                                                             p.heure, p.intervalle);
    Check(MemePlanification(Taches().ExportASCII(), p));
  }
}

void TTestAutoParametresBase::TestSauvegardeServeur() {
  // The clock is read once. The written and the expected date must be the same double, and a
  // second reading could give a later one.
  const TDateTime maintenant = Maintenant();
  // Dates count in days, so adding 0.5 means twelve hours later. The third case differs from the
  // second only by its folder, which must be stored although nothing else changes.
  const TypeParametresSauvegarde cas[] = {{true, 4, "c:\\Test\\Exportation", maintenant},
                                          {false, 3, "c:\\Test\\Exportation2", maintenant + 0.5},
                                          {false, 3, "c:\\Test\\Exportation", maintenant + 0.5}};
  for (const TypeParametresSauvegarde& c : cas) {
    ServiceParametresTaches()->ModifierParametresSauvegardeServeur(c.Active, c.Frequence, c.Repertoire, c.DateProchaine);
    // The four fields are compared exactly, the date included.
    const TypeParametresSauvegarde& lu = Taches().SauvegardeServeur();
    Check(lu.Active == c.Active && lu.Frequence == c.Frequence && lu.Repertoire == c.Repertoire &&
          lu.DateProchaine == c.DateProchaine);
  }
}

void TTestAutoParametresBase::TestArchivageServeur() {
  const TDateTime maintenant = Maintenant();
  // Removing the whole days leaves the time of day: 45000.75 would give 0.75, which is 18:00.
  const TDateTime heure = maintenant - std::floor(maintenant);
  // In the first two cases both flags are equal, so exchanging them would go unnoticed; the third
  // has one false and one true and would show it. Adding 0.05 to the hour moves it by 72 minutes.
  const TypeParametresArchivage cas[] = {{true, true, heure, 10, "c:\\Test\\Exportation", maintenant},
                                         {false, false, heure + 0.05, 5, "c:\\Test\\Exportation2", maintenant + 0.5},
                                         {false, true, heure, 10, "c:\\Test\\Exportation2", maintenant}};
  for (const TypeParametresArchivage& c : cas) {
    // The service takes its arguments in another order than the structure holds its fields: the
    // external file flag goes last. Pass them by name, as here, when adding a case.
    ServiceParametresTaches()->ModifierParametresArchivageServeur(c.Active, c.Heure, c.NombreArchives, c.Repertoire,
                                                                  c.DateProchaine, c.AvecFichierExterne);
    const TypeParametresArchivage& lu = Taches().ArchivageServeur();
    Check(lu.Active == c.Active && lu.Heure == c.Heure && lu.NombreArchives == c.NombreArchives &&
          lu.Repertoire == c.Repertoire && lu.DateProchaine == c.DateProchaine &&
          lu.AvecFichierExterne == c.AvecFichierExterne);
  }
}

void TTestAutoParametresBase::TestSauvegardeAutomatique() {
  const TDateTime maintenant = Maintenant();
  struct Cas {
    bool active;
    const char* dossier;
    uint32_t intervalle;
    TDateTime date;
  } cas[] = {{false, "C:\\Test\\Exportation", 4, maintenant}, {true, "C:\\Test\\Exportation2", 2, maintenant + 0.5}};
  for (const Cas& c : cas) {
    // No service takes part: the parameter object's own setters are called, one per field, and the
    // result is then read back as one structure. Both cases change the four fields, so each setter
    // has to act in the second pass.
    Taches().ModifierSauvegardeAutomatiqueActive(c.active);
    Taches().ModifierRepertoireSauvegardeAutomatique(c.dossier);
    Taches().ModifierFrequenceSauvegardeAutomatique(c.intervalle);
    Taches().ModifierDateProchaineSauvegardeAutomatique(c.date);
    const TypeSauvegardeAutomatique& lu = Taches().SauvegardeAutomatique();
    Check(lu.Active == c.active && lu.Repertoire == c.dossier && lu.Frequence == c.intervalle &&
          lu.DateProchaine == c.date);
  }
}

// ---- Teacher statute ------------------------------------------------------------------------------------

void TTestAutoParametresBase::TestStatutProfesseurApportEnAnnuel() {
  // The target is computed before the write, since the field itself changes with it.
  const bool v = !Statut().ApportEnAnnuel;
  ServiceParametresStatutProfesseur()->ModifierApportEnAnnuel(v);
  Check(Statut().ApportEnAnnuel == v);
}
void TTestAutoParametresBase::TestStatutProfesseurApportParDefaut() {
  // The setter and the field must designate the same parameter. All these setters share one
  // signature and all these fields one type, so the compiler accepts a mismatched pair and only
  // the check would reveal it.
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierApportParDefaut, &TParametresStatutProfesseur::ApportParDefaut);
}
void TTestAutoParametresBase::TestStatutProfesseurNbMoisParDefaut() {
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierNbMoisParDefaut, &TParametresStatutProfesseur::NbMoisParDefaut);
}
void TTestAutoParametresBase::TestStatutProfesseurT3MinParDefaut() {
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierT3MinParDefaut, &TParametresStatutProfesseur::T3MinParDefaut);
}
void TTestAutoParametresBase::TestStatutProfesseurCycleT1() {
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierCycleT1, &TParametresStatutProfesseur::CycleT1);
}
void TTestAutoParametresBase::TestStatutProfesseurSeuilHSS() {
  // If the setter stored into a neighbouring field, this one would keep its old value, which can
  // equal 10 or 12 but not both, so one of the two passes would fail.
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierSeuilHSS, &TParametresStatutProfesseur::SeuilHSS);
}
void TTestAutoParametresBase::TestStatutProfesseurMaxHSS() {
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierMaxHSS, &TParametresStatutProfesseur::MaxHSS);
}
void TTestAutoParametresBase::TestStatutProfesseurSeuilHSA() {
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierSeuilHSA, &TParametresStatutProfesseur::SeuilHSA);
}
void TTestAutoParametresBase::TestStatutProfesseurMaxHSA() {
  Statut10Puis12(&IServiceParametresStatutProfesseur::ModifierMaxHSA, &TParametresStatutProfesseur::MaxHSA);
}

// ---- Sites ----------------------------------------------------------------------------------------------

void TTestAutoParametresBase::TestSiteGenreActivation() {
  using A = TypeGenreActivation;
  // The parameter goes through the three modes in this order and stays at SurPauses.
  for (A a : {A::Aucune, A::ToutMoment, A::SurPauses})
    Check(Reussit([&] { ServiceSite()->ModifierActivation(a); }) && ParametresSites().Activation == a);
}
void TTestAutoParametresBase::TestSitePauseActivation() {
  // The service numbers the pauses from 1, while the array starts at 0: pause 3 is read in
  // PauseActive[2]. Each pause is switched off, then on, and is left active.
  for (uint32_t pause = 1; pause <= 3; ++pause)
    for (bool v : {false, true})
      Check(Reussit([&] { ServiceSite()->ModifierActivationPause(pause, v); }) &&
            ParametresSites().PauseActive[pause - 1] == v);
}
void TTestAutoParametresBase::TestSitePausePosition() {
  // Same shift between pause number and index as above. Ending on 0 checks that a position can be
  // brought back to zero after being set to 1.
  for (uint32_t pause = 1; pause <= 3; ++pause)
    for (uint32_t v : {1u, 0u})
      Check(Reussit([&] { ServiceSite()->ModifierPositionPause(pause, v); }) &&
            ParametresSites().PausePosition[pause - 1] == v);
}
void TTestAutoParametresBase::TestSiteMaxChangement() {
  for (uint32_t v : {1u, 2u}) {
    // Each limit is checked right after its own write. In the second pass the teachers' limit goes
    // to 2 while the pupils' limit is still 1.
    Check(Reussit([&] { ServiceSite()->ModifierMaxChangementsProf(v); }) && ParametresSites().MaxChangementsProf == v);
    Check(Reussit([&] { ServiceSite()->ModifierMaxChangementsEleves(v); }) &&
          ParametresSites().MaxChangementsEleves == v);
  }
}

// ---- Configuration --------------------------------------------------------------------------------------

void TTestAutoParametresBase::TestConfigurationLiensSelonAutresClasses() {
  Configuration(&IServiceParametresConfiguration::ModifierLienSelonAutresClasses,
                &TParametresConfiguration::LienSelonAutresClasses, {true, false});
}
void TTestAutoParametresBase::TestConfigurationActivationModuleEtCursus() {
  // Setter and getter do not always have matching names, so the pair has to be chosen by what they
  // store, here ModulesEtCursusActives.
  Configuration(&IServiceParametresConfiguration::ModifierActivationModuleEtCursus,
                &TParametresConfiguration::ModulesEtCursusActives, {true, false});
}
void TTestAutoParametresBase::TestConfigurationSuiviModificationPageHTML() {
  Configuration(&IServiceParametresConfiguration::ModifierSuiviModificationPageHTML,
                &TParametresConfiguration::SuiviModificationPageHTML, {true, false});
}
void TTestAutoParametresBase::TestConfigurationActivationCFA() {
  Configuration(&IServiceParametresConfiguration::ModifierActivationCFA, &TParametresConfiguration::ActivationCFA,
                {true, false});
}
void TTestAutoParametresBase::TestConfigurationConserverTrace() {
  // The order is the reverse of the tests above, so the trace is left on, not off.
  Configuration(&IServiceParametresConfiguration::ModifierConserverTrace, &TParametresConfiguration::ConserverTrace,
                {false, true});
}
void TTestAutoParametresBase::TestConfigurationJoursConservationJournal() {
  // The value is a number, so the test goes to the common loop directly; the helper for switches
  // only accepts bool.
  Aller<uint32_t>({3, 4}, [](uint32_t v) { ServiceParametresConfiguration()->ModifierJoursConservationJournal(v); },
                  [] { return Configuration().JoursConservationJournaux(); });
}
void TTestAutoParametresBase::TestConfigurationFichierRacineHTML() {
  // The path is read back in the Nom part of the complete file name. The final backslash belongs
  // to the compared value, so the setter must keep it.
  Aller<std::string>({"c:\\test\\", "c:\\test2\\"},
                     [](std::string v) { ServiceParametresConfiguration()->ModifierFichierRacineHTML(v); },
                     [] { return Configuration().NomFichierCompletHTML().Nom; });
}
void TTestAutoParametresBase::TestConfigurationGestionEleves() {
  Configuration(&IServiceParametresConfiguration::ModifierGestionParEleves, &TParametresConfiguration::GestionParEleves,
                {true, false});
}
void TTestAutoParametresBase::TestConfigurationGestionElevesEffectif() {
  // The getter for this switch is GestionEffectifSaisi, a different name from its setter.
  Configuration(&IServiceParametresConfiguration::ModifierGestionEffectif,
                &TParametresConfiguration::GestionEffectifSaisi, {true, false});
}
void TTestAutoParametresBase::TestConfigurationIndicatifSMSDefaut() {
  // The prefix is text: its plus sign has to come back, and the second value is longer than the
  // first.
  Aller<std::string>({"+33", "+222"}, [](std::string v) { ServiceParametresConfiguration()->ModifierIndicatifSMSDefaut(v); },
                     [] { return Configuration().IndicatifSMSDefaut(); });
}

// ---- Time -----------------------------------------------------------------------------------------------

void TTestAutoParametresBase::TestTempsPremiereDate() {
  // The new date is fixed before the call, because TTempsVT::PremiereDate() itself moves with it.
  // Seven days later is the same day of the week.
  const TDateTime date = TTempsVT::PremiereDate() + 7;
  ServiceParametresTemps()->ModifierPremiereDate(date);
  // Both places must agree: the parameter of the base and the static date of TTempsVT.
  Check(Temps().PremiereDate() == date && TTempsVT::PremiereDate() == date);
  // Weeks numbered from another date: the locked weeks no longer mean anything.
  Check(Temps().DomaineVerrouillage().EstVide());
}
void TTestAutoParametresBase::TestTempsDomaineVerrouillage() {
  // Sem(1, derniere) builds the weeks from the first to the given last one, so the locked domain
  // grows from 30 to 32.
  for (int derniere : {30, 32}) {
    ServiceParametresTemps()->ModifierDomaineVerrouillage(Sem(1, derniere));
    Check(MemesSemaines(Temps().DomaineVerrouillage(), Sem(1, derniere)));
  }
}
void TTestAutoParametresBase::TestTempsClotureAutomatique() {
  Aller<bool>({true, false}, [](bool v) { ServiceParametresTemps()->ModifierClotureAutomatique(v); },
              [] { return Temps().ClotureAutomatique(); });
}

// ---- Establishment header -------------------------------------------------------------------------------

void TTestAutoParametresBase::TestEnteteAffichageDuLogo() {
  // As with the statute, the setters here share one signature and the fields one type, so pairing
  // them correctly is left to whoever writes the test.
  EnteteVraiPuisFaux(&IServiceParametresEtablissementEntete::ModifierAffichageDuLogo,
                     &TParametresEtablissementEntete::AfficherLeLogo);
}
void TTestAutoParametresBase::TestEnteteAfficherLeTexte() {
  EnteteVraiPuisFaux(&IServiceParametresEtablissementEntete::ModifierAfficherLeTexte,
                     &TParametresEtablissementEntete::AfficherLeTexte);
}
void TTestAutoParametresBase::TestEnteteProportions() {
  EnteteVraiPuisFaux(&IServiceParametresEtablissementEntete::ModifierProportions,
                     &TParametresEtablissementEntete::Proportions);
}
void TTestAutoParametresBase::TestEnteteAffichageADroite() {
  EnteteVraiPuisFaux(&IServiceParametresEtablissementEntete::ModifierAffichageADroite,
                     &TParametresEtablissementEntete::AffichageADroite);
}
void TTestAutoParametresBase::TestEnteteAffichageCadre() {
  EnteteVraiPuisFaux(&IServiceParametresEtablissementEntete::ModifierAffichageCadre,
                     &TParametresEtablissementEntete::AffichageCadre);
}
void TTestAutoParametresBase::TestEnteteTailleVerticale() {
  // The value is not a switch, so the common loop is used directly, with a getter that reads the
  // field again from the current header.
  Aller<uint32_t>({15, 22}, [](uint32_t v) { ServiceParametresEtablissementEntete()->ModifierTailleVerticale(v); },
                  [] { return Entete().TailleVerticale; });
}
void TTestAutoParametresBase::TestEnteteTailleHorizontale() {
  Aller<uint32_t>({15, 22}, [](uint32_t v) { ServiceParametresEtablissementEntete()->ModifierTailleHorizontale(v); },
                  [] { return Entete().TailleHorizontale; });
}
void TTestAutoParametresBase::TestEnteteAlignementTexte() {
  // The enumeration type is named explicitly, because the loop's T cannot be deduced from the
  // lambdas.
  Aller<TypeAlignementTexte>({at_Centre, at_Droit},
                             [](TypeAlignementTexte v) { ServiceParametresEtablissementEntete()->ModifierAlignementTexte(v); },
                             [] { return Entete().AlignementTexte; });
}
namespace {

// Each header line from 1 to the last, the values written and read back.
template <class T>
void ParLigne(uint32_t derniere, std::initializer_list<T> valeurs,
              void (IServiceParametresEtablissementEntete::*modifier)(uint32_t, T),
              T (*lire)(const TParametresEtablissementEntete&, uint32_t)) {
  // Numbers start at 1 and the last one is included; setter and getter receive the same number.
  // Each line goes through all its values before the next one. The reader is a plain function
  // pointer, so only a lambda without captures can be passed.
  for (uint32_t k = 1; k <= derniere; ++k)
    Aller<T>(valeurs, [&](T v) { (ServiceParametresEtablissementEntete().get()->*modifier)(k, v); },
             [&] { return lire(Entete(), k); });
}

}  // namespace

void TTestAutoParametresBase::TestEnteteTexte() {
  // The lambda's deduced return type is a value, never a reference, so it yields the std::string
  // that the function pointer type requires.
  ParLigne<std::string>(NombreLignesEntete, {"Un Texte", "Autre chose"}, &IServiceParametresEtablissementEntete::ModifierTexte,
                        [](const TParametresEtablissementEntete& e, uint32_t k) { return e.Texte(k); });
}
void TTestAutoParametresBase::TestEntetePolice() {
  // The header keeps a font per font slot, not per line.
  ParLigne<std::string>(NombrePolicesEntete, {"Courrier", "Times"}, &IServiceParametresEtablissementEntete::ModifierPolice,
                        [](const TParametresEtablissementEntete& e, uint32_t k) { return e.Police(k); });
}
void TTestAutoParametresBase::TestEnteteHeight() {
  // T must be exactly the setter's parameter type, since pointers to members do not convert:
  // uint16_t for heights and styles, int32_t for colours.
  ParLigne<uint16_t>(NombreLignesEntete, {1, 3}, &IServiceParametresEtablissementEntete::ModifierHeight,
                     [](const TParametresEtablissementEntete& e, uint32_t k) { return e.Height(k); });
}
void TTestAutoParametresBase::TestEnteteStyle() {
  ParLigne<uint16_t>(NombreLignesEntete, {1, 3}, &IServiceParametresEtablissementEntete::ModifierStyle,
                     [](const TParametresEtablissementEntete& e, uint32_t k) { return e.Style(k); });
}
void TTestAutoParametresBase::TestEnteteCouleur() {
  ParLigne<int32_t>(NombreLignesEntete, {1, 3}, &IServiceParametresEtablissementEntete::ModifierCouleur,
                    [](const TParametresEtablissementEntete& e, uint32_t k) { return e.Couleur(k); });
}
void TTestAutoParametresBase::TestEnteteAutorisationTexte() {
  // Ends on true, so the text of each line is left authorised.
  ParLigne<bool>(NombreLignesEntete, {false, true}, &IServiceParametresEtablissementEntete::ModifierAutorisationTexte,
                 [](const TParametresEtablissementEntete& e, uint32_t k) { return e.AutorisationTexte(k); });
}

// ---- Transactions ---------------------------------------------------------------------------------------

void TTestAutoParametresBase::TestEnteteBitmapLogo() {
  // A picture of drawn size with a word on it: a header that kept it resized,
  // re-encoded or cut would give other bytes.
  const int hauteur = 15 + Random(135);
  // Height and width are drawn separately, so the picture is seldom square and exchanging the two
  // would normally show.
  const int largeur = 15 + Random(135);
  const std::string bmp = OctetsImageMot(largeur, hauteur, TRandomMot::Generer(20));
  // Without this check, an empty picture could make the test pass for nothing: two empty streams
  // have the same size and the same digest.
  Check(!bmp.empty());
  TFluxSerialisable envoye;
  envoye.Write(bmp.data(), int64_t(bmp.size()));
  // The service receives the address of a local stream, which the test still owns and reads again
  // below.
  ServiceParametresEtablissementEntete()->ModifierBitmapLogo(&envoye);
  // The header's picture, saved as the header saves it.
  TFluxSerialisable garde;
  garde.Write(Entete().Logo.data(), int64_t(Entete().Logo.size()));
  // The stream is not const because reading moves its position. It is put back to 0 first, so that
  // the digest covers the whole content wherever the writing left it. MD5 serves only as a compact
  // way to compare the bytes.
  auto empreinte = [](TFluxSerialisable& flux) {
    QByteArray octets(qsizetype(flux.Size()), '\0');
    flux.SetPosition(0);
    flux.Read(octets.data(), octets.size());
    return QCryptographicHash::hash(octets, QCryptographicHash::Md5);
  };
  Check(envoye.Size() == garde.Size() && empreinte(envoye) == empreinte(garde), "Modification impossible");
}

void TTestAutoParametresBase::TestTransactionParametresBase() {
  // The cast is done again at each call and gives null if the current base does not support
  // transactions. The check that follows must stay ahead of the first use of dans, which
  // dereferences the result.
  auto base = [] { return dynamic_cast<TNetBaseTrans*>(BaseCourante()); };
  Check(base() != nullptr);
  // Locking the weeks 1 to derniere gives each step a state that one number describes, which
  // estVerrou then recognises.
  auto verrou = [](int derniere) { ServiceParametresTemps()->ModifierDomaineVerrouillage(Sem(1, derniere)); };
  auto estVerrou = [](int derniere) { return MemesSemaines(Temps().DomaineVerrouillage(), Sem(1, derniere)); };
  // Each transaction is closed even when a check inside fails.
  auto dans = [&](bool valider, const std::function<void()>& corps) {
    TNetTransaction* t = base()->DebuterTransaction();
    try {
      corps();
    } catch (...) {
      // The cancellation comes before the rethrow. With nested transactions the inner one is thus
      // closed first, then the exception reaches the outer call, which closes its own.
      t->Annuler();
      // Rethrows the same exception, so the failed check still reaches whoever runs the test.
      throw;
    }
    // Placed after the try block, so an exception raised by the closing itself does not trigger a
    // second closing.
    if (valider) t->Valider();
    else t->Annuler();
  };
  // The starting state, 30 weeks and a contribution of 10, is written before any transaction of
  // this test is opened; the first cancellation must come back to it.
  verrou(30);
  ServiceParametresStatutProfesseur()->ModifierApportParDefaut(10);
  Check(estVerrou(30));
  // One cancelled transaction touches two parameter sets, and both must return: the weeks from 35
  // to 30, the contribution from 12 to 10.
  dans(false, [&] {
    verrou(35);
    ServiceParametresStatutProfesseur()->ModifierApportParDefaut(12);
    Check(Statut().ApportParDefaut == 12);
  });
  Check(estVerrou(30) && Statut().ApportParDefaut == 10);
  // Two writes to the same parameter, then a cancellation: the value must go back to 30, the state
  // before the transaction, and not to 35, the state before the last write.
  dans(false, [&] {
    verrou(35);
    Check(estVerrou(35));
    verrou(36);
    Check(estVerrou(36));
  });
  Check(estVerrou(30));
  // The same write, validated this time, must outlive its transaction, and 35 becomes the new
  // reference.
  dans(true, [&] {
    verrou(35);
    Check(estVerrou(35));
  });
  Check(estVerrou(35));
  // A cancelled transaction inside a validated one: 12 is undone back to 34, not to the 35 from
  // before the outer one, and 34 is then kept. The narrower domains also show that a new lock
  // replaces the old one and is not added to it.
  dans(true, [&] {
    verrou(34);
    dans(false, [&] {
      verrou(12);
      Check(estVerrou(12));
    });
    Check(estVerrou(34));
  });
  Check(estVerrou(34));
  // The opposite nesting: the inner validation hands 12 to the outer transaction, where it
  // replaces 15, but the outer cancellation undoes it too, back to 34.
  dans(false, [&] {
    verrou(15);
    dans(true, [&] {
      verrou(12);
      Check(estVerrou(12));
    });
    Check(estVerrou(12));
  });
  Check(estVerrou(34));
}

// Wraps the suite of the test class in a suite with its own name and hands ownership to the
// caller.
std::unique_ptr<TTestSuite> TTestsParametresBase::Suite() {
  auto suite = std::make_unique<TTestSuite>("ParametresBase");
  suite->Ajouter(SuiteDe<TTestAutoParametresBase>());
  return suite;
}

}  // namespace vt
