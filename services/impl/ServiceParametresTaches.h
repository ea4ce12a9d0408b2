#pragma once
// The service of the scheduled tasks of the current base. Each method builds
// the task's record and hands it to the set's journalled setter, which keeps
// and journals only what changed. A change is refused, as every parameter
// change, to a user whose group cannot change the base; settings that would
// send an export elsewhere than a named file of an existing folder are
// refused before anything is stored.

#include "services/contrats/ServiceVT_ParametresTaches.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TParametresParametresTaches;

class TServiceParametresTaches : public TServicesVT, public IServiceParametresTaches {
  VT_SERVICE_VT(TServiceParametresTaches, IServiceParametresTaches)

  void ModifierParametresExportAutoSQL(const std::string& repertoire, bool actif, TypeFrequenceImportExport frequence,
                                       TDateTime heure, int32_t intervalle, TypeFormatSpecifiqueSQL format,
                                       const std::string& nomFichier) override;
  void ModifierParametresExportationVerdane(const std::string& repertoire, bool actif,
                                            TypeFrequenceImportExport frequence, TDateTime heure, int32_t intervalle,
                                            TypeGestionGroupeExportVersVerdane gestionGroupe) override;
  void ModifierParametresExportASCII(const std::string& repertoire, const std::string& nomFichier,
                                     const std::string& extension, bool actif, TypeFrequenceImportExport frequence,
                                     TDateTime heure, int32_t intervalle) override;
  void ModifierParametresImportASCII(const std::string& repertoire, bool actif, TypeFrequenceImportExport frequence,
                                     TDateTime heure, int32_t intervalle) override;
  void ModifierParametresSauvegardeServeur(bool active, uint32_t frequence, const std::string& repertoire,
                                           TDateTime dateProchaine) override;
  void ModifierParametresArchivageServeur(bool active, TDateTime heure, uint32_t nombreArchives,
                                          const std::string& repertoire, TDateTime dateProchaine,
                                          bool avecFichierExterne) override;

  // Of the current base; nil when it has none.
  static TParametresParametresTaches* ParametresTaches();
};

// The task parameters and their service join the product base.
void EnregistrerServiceParametresTaches();

}  // namespace vt
