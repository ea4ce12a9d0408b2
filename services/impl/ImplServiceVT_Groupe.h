#pragma once
// TServiceGroupe: groups made of classes, TD groups and options. The
// resource methods are the resource service's. A component joins or leaves
// a group in one transaction together with the courses of the group: each
// son or simple course takes or loses the component through the course
// service (fathers follow their sons); a course protected against the user
// is left to the correction of its student groups.

#include <functional>

#include "services/contrats/ServiceVT_Groupe.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

// The correction of a course's student groups (the groups screen's rule):
// with `corriger`, corrects them through the course service; answers whether
// a correction was needed. Unset: none is ever needed, so a protected course
// refuses a new component.
struct TPortsServiceGroupe {
  std::function<bool(uint32_t cours, bool corriger)> VerifierGroupesDuCours;
};
void InstallerPortsServiceGroupe(TPortsServiceGroupe ports);
const TPortsServiceGroupe& PortsServiceGroupe();


class TServiceGroupe : public TServiceRessource, public IServiceGroupe {
  VT_SERVICE_RESSOURCE(TServiceGroupe, IServiceGroupe)

  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
  IPtr<IResultat> SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
  IPtr<IResultat> MettreAJourEffectifCalculeTousLesGroupes(OOT AOption) override;

  VT_METHODES_RESSOURCE_PAR(TServiceRessource)

 private:
  // The component a class, TD group or option and the group a group.
  void VerifierGenres(uint32_t composante, uint32_t groupe);
  // The group's sons and simple courses, each once, with whether it is
  // protected against the user.
  void ChaqueCoursDuGroupe(uint32_t groupe, const std::function<void(uint32_t cours, bool protege)>& traiter);
};

void EnregistrerServiceGroupe();

}  // namespace vt
