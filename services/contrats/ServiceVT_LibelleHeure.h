/*
 * Declares the changes to the text of hour labels and to whether they show on screen and in print.
 * Single calls name one place and a position; table calls carry a list of places with separate
 * start and end values, so they need no position.
 */
#pragma once
// The contract of the hour labels of the places of the grid. Its methods
// answer nothing: a refusal is raised.

#include "base/parametres/ParametresLibelleHeure.h"
#include "services/contrats/Accesseurs.h"

VT_TYPE_PARAMETRE(vt::TypePositionPlage, "TypePositionPlage")

namespace vt {

struct IServiceLibelleHeure : IInvokable {
  VT_CONTRAT(IServiceLibelleHeure, IInvokable, "{CD0B359F-5476-4F45-80D4-4CC031882542}")
  virtual void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AHoraire) = 0;
  virtual void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
  virtual void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
  // The three tables go together by index: entry 0 of the start and end tables belongs to the
  // place in entry 0 of ATableauPlaces. Places are passed by value and the texts by const
  // reference, and an implementing class must repeat both forms.
  virtual void ModifierTableauHoraire(TCardinalDynArray ATableauPlaces, const TStringDynArray& ATableauHorairesDebut,
                                      const TStringDynArray& ATableauHorairesFin) = 0;
  // The visibility tables are passed by value, unlike the texts above.
  virtual void ModifierTableauVisibleEcran(TCardinalDynArray ATableauPlaces, TBooleanDynArray ATableauVisiblesDebut,
                                           TBooleanDynArray ATableauVisiblesFin) = 0;
  virtual void ModifierTableauVisibleImpression(TCardinalDynArray ATableauPlaces,
                                                TBooleanDynArray ATableauVisiblesDebut,
                                                TBooleanDynArray ATableauVisiblesFin) = 0;
  VT_METHODES(VT_METHODE(ModifierHoraire, "APosition", "APlace", "AHoraire"),
              VT_METHODE(ModifierVisibleEcran, "APosition", "APlace", "AVisible"),
              VT_METHODE(ModifierVisibleImpression, "APosition", "APlace", "AVisible"),
              VT_METHODE(ModifierTableauHoraire, "ATableauPlaces", "ATableauHorairesDebut", "ATableauHorairesFin"),
              VT_METHODE(ModifierTableauVisibleEcran, "ATableauPlaces", "ATableauVisiblesDebut", "ATableauVisiblesFin"),
              VT_METHODE(ModifierTableauVisibleImpression, "ATableauPlaces", "ATableauVisiblesDebut",
                         "ATableauVisiblesFin"))
};
VT_ACCESSEURS_SERVICE(LibelleHeure)

}  // namespace vt
