#pragma once
// TServicePersonnalisationCursus: for one class, TD group or option and one
// subject contribution, the calendar and period in which the contribution is
// taught and whether it is ticked; one entry per pair. No right is asked:
// the entries follow the resources and contributions that other services
// change.
//
// A class never holds an entry for a contribution whose typology is given
// to TD groups or options: each of its TD groups (or options) gets one, and
// one that follows another cursus than the class refuses the whole call
// (TResultatBaseRessourceErronnee). The removals over a resource, a
// contribution or a calendar run each entry on its own.

#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServicePersonnalisationCursus : public TServicesVT, public IServicePersonnalisationCursus {
  VT_SERVICE_VT(TServicePersonnalisationCursus, IServicePersonnalisationCursus)

  IPtr<IResultat> CreerOuModifier(uint32_t ANumeroRessource, uint32_t ANumeroApportMatiere, uint32_t ANumeroCalendrier,
                                  uint32_t ANumeroPeriode, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerOuModifierCoche(uint32_t ANumeroRessource, uint32_t ANumeroApportMatiere, bool AEstCoche,
                                       uint32_t& ANumeroCree) override;
  IPtr<IResultat> MettreA0Calendrier(uint32_t ANumeroPersonnalisationCursus) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroPersonnalisationCursus) override;
  IPtr<IResultat> EnleverTousDeRessource(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> EnleverTousDApport(uint32_t ANumeroApport, TypeOptionOperationTableau AOption) override;
  // The entries stay, without calendar or period.
  IPtr<IResultat> EnleverTousDeCalendrier(uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) override;
};

// The personalisation service joins the product base's services; the
// resource service's copy and removal of a resource's personalisations go
// through it.
void EnregistrerServicePersonnalisationCursus();
void CompleterPortsRessourcePersonnalisations();

}  // namespace vt
