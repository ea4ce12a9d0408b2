/*
 * Declares how a resource's own settings for a subject contribution are created, changed and
 * removed. The two create-or-modify calls are addressed by resource and contribution and give back
 * a number. The calls for a single personalisation use that number, while three bulk removals work
 * from a resource, a contribution or a calendar.
 */
#pragma once
// The contract of the personalisations of a cursus for one resource: calendar, period and ticked contributions.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServicePersonnalisationCursus : IInvokable {
  VT_CONTRAT(IServicePersonnalisationCursus, IInvokable, "{23A1D619-EE76-4F7E-AC99-5F38EAAFBB0B}")
  virtual IPtr<IResultat> CreerOuModifier(uint32_t ANumeroRessource, uint32_t ANumeroApportMatiere, uint32_t ANumeroCalendrier, uint32_t ANumeroPeriode, uint32_t& ANumeroCree) = 0;
  // Sets only the tick, whereas CreerOuModifier sets the calendar and the period. Both use the
  // same resource and contribution pair, so the caller need not know whether a record exists.
  virtual IPtr<IResultat> CreerOuModifierCoche(uint32_t ANumeroRessource, uint32_t ANumeroApportMatiere, bool AEstCoche, uint32_t& ANumeroCree) = 0;
  // Concerns the calendar of one record. Supprimer below takes the same number but removes the
  // record.
  virtual IPtr<IResultat> MettreA0Calendrier(uint32_t ANumeroPersonnalisationCursus) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroPersonnalisationCursus) = 0;
  // The number is that of the resource, not of a personalisation.
  virtual IPtr<IResultat> EnleverTousDeRessource(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> EnleverTousDApport(uint32_t ANumeroApport, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> EnleverTousDeCalendrier(uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) = 0;
  VT_METHODES(VT_METHODE(CreerOuModifier, "ANumeroRessource", "ANumeroApportMatiere", "ANumeroCalendrier", "ANumeroPeriode", "ANumeroCree"),
              VT_METHODE(CreerOuModifierCoche, "ANumeroRessource", "ANumeroApportMatiere", "AEstCoche", "ANumeroCree"),
              VT_METHODE(MettreA0Calendrier, "ANumeroPersonnalisationCursus"),
              VT_METHODE(Supprimer, "ANumeroPersonnalisationCursus"),
              VT_METHODE(EnleverTousDeRessource, "ANumeroRessource", "AOption"),
              VT_METHODE(EnleverTousDApport, "ANumeroApport", "AOption"),
              VT_METHODE(EnleverTousDeCalendrier, "ANumeroCalendrier", "AOption"))
};
VT_ACCESSEURS_SERVICE(PersonnalisationCursus)

static_assert(NumeroMethode<IServicePersonnalisationCursus>("EnleverTousDeCalendrier") == 9);

}  // namespace vt
