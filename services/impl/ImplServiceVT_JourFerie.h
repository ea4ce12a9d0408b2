#pragma once
// TServiceJourFerie: the public holidays and closure periods, ranges of
// whole days kept disjoint and never touching. The holiday table plans what
// to delete, rewrite or create; the service applies that plan in one
// transaction, deletions first, so that a refused write leaves the table as
// it was. No right is tested.
//
// A range whose last day comes before its first is refused by every
// operation: applied, it would plan ranges that end before they begin.
// SupprimerHorsDates keeps the days from ADebut to AFin, both included, at
// both ends alike.

#include "data/joursferies/SupJourFerie.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceJourFerie : public TServicesVT, public IServiceJourFerie {
  VT_SERVICE_VT(TServiceJourFerie, IServiceJourFerie)

  IPtr<IResultat> Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroJourFerie) override;
  IPtr<IResultat> SupprimerPeriode(TDateTime ADebut, TDateTime AFin) override;
  IPtr<IResultat> SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) override;

 private:
  // The holiday table's plan of deletions and changes for [debut, fin], applied.
  using TPlanJoursFeries = void (*)(TCardinalDynArray&, TypeListeModifsJours&, TDateTime, TDateTime);
  IPtr<IResultat> AppliquerPlan(TDateTime debut, TDateTime fin, TPlanJoursFeries plan);
};

// The service joins the product base's services.
void EnregistrerServiceJourFerie();

}  // namespace vt
