/*
 * Updates the scheduled-task settings of the current base, one task per method. Each method packs
 * its arguments into the task's record, and a shared helper compares that record with the stored
 * one, asks for the right to change parameters, then runs a lambda that calls the setter. The
 * export and import lambdas check the target folder before they store. When the base has no
 * parameter set, a call returns without effect.
 */
#include "services/impl/ServiceParametresTaches.h"

#include <filesystem>

#include "base/product/RegistresProduit.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTaches.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/FabriqueService.h"
#include "services/invocation/InvocationServices.h"

namespace vt {

namespace {

// The set's rule: an equal record changes nothing (and asks no right);
// anything else is checked, then given to the setter.
template <class T, class Setter>
void Changer(const T& stocke, const T& nouveau, Setter&& setter) {
  // The comparison comes before both the right and the lambda. Sending the stored values again
  // therefore succeeds for a user without the right, and it does not check again a folder that may
  // have gone since.
  if (MemesValeurs(stocke, nouveau)) return;
  TServicesVT::VerifierDroitModificationParametres();
  // A refusal has to leave by an exception here, because nothing is tested before the setter runs.
  setter(nouveau);
}

}  // namespace

// Looked up again on each call, so the result follows the current base; callers test it for null
// before use.
TParametresParametresTaches* TServiceParametresTaches::ParametresTaches() {
  return ParametresTachesDe(BaseCourante());
}

VT_RECENSER_SANS_TABLE(TServiceParametresTaches, IServiceParametresTaches)

void TServiceParametresTaches::ModifierParametresExportAutoSQL(const std::string& repertoire, bool actif,
                                                               TypeFrequenceImportExport frequence, TDateTime heure,
                                                               int32_t intervalle, TypeFormatSpecifiqueSQL format,
                                                               const std::string& nomFichier) {
  TParametresParametresTaches* taches = ParametresTaches();
  if (!taches) return;
  // The braces fill the record by position, so the values must stay in the order in which the
  // record declares its fields.
  const TParametresExportAutoSQL v{repertoire, actif, frequence, heure, intervalle, format, nomFichier};
  // The folder check sits inside the lambda so that it runs after the comparison and the right but
  // before the setter: a refused folder leaves the stored record untouched.
  Changer(taches->ExportSQL(), v, [&](const auto& r) {
    VerifierDossierEtNomExport(r.Repertoire, r.NomFichier);
    taches->ModifierExportSQL(r);
  });
}

void TServiceParametresTaches::ModifierParametresExportationVerdane(const std::string& repertoire, bool actif,
                                                                    TypeFrequenceImportExport frequence,
                                                                    TDateTime heure, int32_t intervalle,
                                                                    TypeGestionGroupeExportVersVerdane gestionGroupe) {
  TParametresParametresTaches* taches = ParametresTaches();
  if (!taches) return;
  const TParametresExportAutoVerdane v{repertoire, actif, frequence, heure, intervalle, gestionGroupe};
  // This record has no file name, so only its folder is there to check.
  Changer(taches->ExportVerdane(), v, [&](const auto& r) {
    VerifierDossierEtNomExport(r.Repertoire, "");
    taches->ModifierExportVerdane(r);
  });
}

void TServiceParametresTaches::ModifierParametresExportASCII(const std::string& repertoire,
                                                             const std::string& nomFichier,
                                                             const std::string& extension, bool actif,
                                                             TypeFrequenceImportExport frequence, TDateTime heure,
                                                             int32_t intervalle) {
  TParametresParametresTaches* taches = ParametresTaches();
  if (!taches) return;
  const TParametresExportAutoASCII v{repertoire, nomFichier, extension, actif, frequence, heure, intervalle};
  // The extension is joined without a separator and must bring its own dot: "notes" and ".txt" are
  // checked as "notes.txt", but "notes" and "txt" as "notestxt".
  Changer(taches->ExportASCII(), v, [&](const auto& r) {
    // The file is the name followed by the extension.
    VerifierDossierEtNomExport(r.Repertoire, r.NomFichier + r.Extension);
    taches->ModifierExportASCII(r);
  });
}

void TServiceParametresTaches::ModifierParametresImportASCII(const std::string& repertoire, bool actif,
                                                             TypeFrequenceImportExport frequence, TDateTime heure,
                                                             int32_t intervalle) {
  TParametresParametresTaches* taches = ParametresTaches();
  if (!taches) return;
  const TParametresImportAutoASCII v{repertoire, actif, frequence, heure, intervalle};
  // For "depot/cours.txt" the folder checked is "depot"; the full path is what gets stored.
  Changer(taches->ImportASCII(), v, [&](const auto& r) {
    // The import's setting names a file: its folder is the one that must exist.
    VerifierDossierEtNomExport(std::filesystem::path(r.Repertoire).parent_path().string(), "");
    taches->ModifierImportASCII(r);
  });
}

void TServiceParametresTaches::ModifierParametresSauvegardeServeur(bool active, uint32_t frequence,
                                                                   const std::string& repertoire,
                                                                   TDateTime dateProchaine) {
  TParametresParametresTaches* taches = ParametresTaches();
  if (!taches) return;
  const TypeParametresSauvegarde v{active, frequence, repertoire, dateProchaine};
  // The lambda only stores; the folder check belongs to the export and import tasks above.
  Changer(taches->SauvegardeServeur(), v, [&](const auto& r) { taches->ModifierSauvegardeServeur(r); });
}

void TServiceParametresTaches::ModifierParametresArchivageServeur(bool active, TDateTime heure,
                                                                  uint32_t nombreArchives,
                                                                  const std::string& repertoire,
                                                                  TDateTime dateProchaine, bool avecFichierExterne) {
  TParametresParametresTaches* taches = ParametresTaches();
  if (!taches) return;
  // The record keeps the external-files flag right after the active flag.
  const TypeParametresArchivage v{active, avecFichierExterne, heure, nombreArchives, repertoire, dateProchaine};
  Changer(taches->ArchivageServeur(), v, [&](const auto& r) { taches->ModifierArchivageServeur(r); });
}

// Registers the parameter set along with the service, since every method of the service reaches
// its record through that set.
void EnregistrerServiceParametresTaches() {
  EnregistrerParametresTaches();
  EnregistrerFabrique<TServiceParametresTaches>("TServiceParametresTaches");
}

}  // namespace vt
