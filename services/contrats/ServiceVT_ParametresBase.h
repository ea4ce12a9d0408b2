/*
 * Declares three independent services, each made of small setters that change one setting, or one
 * table of settings, per call. Since the setters return void, a caller learns of a failure by
 * exception and not by testing a value. Every contract pairs its virtual methods with a
 * VT_METHODES list in the same order. The checks at the end look up the last method of each
 * contract by name and stop the build when its number moves.
 */
#pragma once
// The contracts of three parameter sets of the base: the half-board, the
// hour labels of the grid's places, and the configuration. Their methods
// answer nothing: a refusal is raised.

#include <string>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "services/contrats/Accesseurs.h"

// These lines tie a C++ type to the type name used for it, and stand outside the namespace and
// ahead of the contracts whose methods take such parameters.
VT_TYPE_PARAMETRE(uint8_t, "Byte")
VT_TYPE_PARAMETRE(vt::TypeListeGenreRessource, "TypeListeGenreRessource")
VT_TYPE_PARAMETRE(vt::TypePositionPlage, "TypePositionPlage")

namespace vt {

// Eleven methods, numbered 3 to 13. On/off state, hours, spacing and breaks are all set apart, so
// a screen that edits several of them makes several calls.
struct IServiceDemiPension : IInvokable {
  VT_CONTRAT(IServiceDemiPension, IInvokable, "{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}")
  virtual void ModifierActivation(bool AActivation) = 0;
  // Start and end have no common call. A caller moving both sends one while the other still has
  // its old value, so the order of the two calls can matter to any check on the pair.
  virtual void ModifierDebut(uint32_t ADebut) = 0;
  virtual void ModifierFin(uint32_t AFin) = 0;
  virtual void ModifierDureeService(uint32_t ADureeService) = 0;
  // The half-board is on exactly when the set is not empty.
  virtual void ModifierGenresRessources(TypeListeGenreRessource AGenresRessourcesDemiPension) = 0;
  virtual void ModifierRegroupementAutourDP(bool ARegroupement) = 0;
  // Classes and teachers have their own minimum spacing. Both parameters bear the same name, so
  // only the method tells which of the two is changed.
  virtual void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) = 0;
  virtual void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) = 0;
  virtual void ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) = 0;
  // APause selects the break and AActive switches it. The place of the same break is set by
  // ModifierPausePlace, with the same APause value.
  virtual void ModifierPauseActive(uint8_t APause, bool AActive) = 0;
  virtual void ModifierPausePlace(uint8_t APause, uint32_t APlace) = 0;
  // A new method needs an entry here at the same rank as its declaration. Adding it at the end
  // keeps the existing numbers, while adding it in the middle renumbers all that follow.
  VT_METHODES(VT_METHODE(ModifierActivation, "AActivation"), VT_METHODE(ModifierDebut, "ADebut"),
              VT_METHODE(ModifierFin, "AFin"), VT_METHODE(ModifierDureeService, "ADureeService"),
              VT_METHODE(ModifierGenresRessources, "AGenresRessourcesDemiPension"),
              VT_METHODE(ModifierRegroupementAutourDP, "ARegroupement"),
              VT_METHODE(ModifierEspacementMinimumClasse, "AEspacementMinimum"),
              VT_METHODE(ModifierEspacementMinimumProfesseur, "AEspacementMinimum"),
              VT_METHODE(ModifierPlaceDemiJournee, "APlaceDemiJournee"),
              VT_METHODE(ModifierPauseActive, "APause", "AActive"), VT_METHODE(ModifierPausePlace, "APause", "APlace"))
};
VT_ACCESSEURS_SERVICE(DemiPension)

struct IServiceLibelleHeure : IInvokable {
  // The first three methods change one bound of one place, chosen by APosition and APlace
  // together. The last three take parallel arrays and have no APosition, because the start and end
  // values come in separate arrays.
  VT_CONTRAT(IServiceLibelleHeure, IInvokable, "{CD0B359F-5476-4F45-80D4-4CC031882542}")
  virtual void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AHoraire) = 0;
  virtual void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
  // Printing and screen display have separate flags: showing a label on one says nothing about the
  // other.
  virtual void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
  // For each index: the start, then the end text of that place.
  virtual void ModifierTableauHoraire(const TCardinalDynArray& ATableauPlaces, const TStringDynArray& ATableauHorairesDebut,
                                      const TStringDynArray& ATableauHorairesFin) = 0;
  // For each index: the start of the place; the end of the place before it
  // (not for the first index, nor before the day's last place).
  virtual void ModifierTableauVisibleEcran(const TCardinalDynArray& ATableauPlaces,
                                           const TBooleanDynArray& ATableauVisiblesDebut,
                                           const TBooleanDynArray& ATableauVisiblesFin) = 0;
  // Takes the same parameter types as the screen version, so calling one in place of the other
  // compiles without a warning.
  virtual void ModifierTableauVisibleImpression(const TCardinalDynArray& ATableauPlaces,
                                                const TBooleanDynArray& ATableauVisiblesDebut,
                                                const TBooleanDynArray& ATableauVisiblesFin) = 0;
  VT_METHODES(VT_METHODE(ModifierHoraire, "APosition", "APlace", "AHoraire"),
              VT_METHODE(ModifierVisibleEcran, "APosition", "APlace", "AVisible"),
              VT_METHODE(ModifierVisibleImpression, "APosition", "APlace", "AVisible"),
              VT_METHODE(ModifierTableauHoraire, "ATableauPlaces", "ATableauHorairesDebut", "ATableauHorairesFin"),
              VT_METHODE(ModifierTableauVisibleEcran, "ATableauPlaces", "ATableauVisiblesDebut", "ATableauVisiblesFin"),
              VT_METHODE(ModifierTableauVisibleImpression, "ATableauPlaces", "ATableauVisiblesDebut",
                         "ATableauVisiblesFin"))
};
VT_ACCESSEURS_SERVICE(LibelleHeure)

struct IServiceParametresConfiguration : IInvokable {
  // Apart from SupprimerLesJournauxInutiles, each method carries a single new value for a single
  // setting.
  VT_CONTRAT(IServiceParametresConfiguration, IInvokable, "{46F774AB-13AB-4AC8-BDFB-CC83F005BA1B}")
  virtual void ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses) = 0;
  virtual void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) = 0;
  virtual void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) = 0;
  virtual void ModifierActivationCFA(bool AActivationCFA) = 0;
  virtual void ModifierFichierRacineHTML(const std::string& AFichierRacineHTML) = 0;
  // Turning it off also removes the links between parts of different partitions.
  virtual void ModifierGestionParEleves(bool AGestionParEleves) = 0;
  virtual void ModifierGestionEffectif(bool AGestionEffectif) = 0;
  virtual void ModifierConserverTrace(bool AConserverTrace) = 0;
  virtual void ModifierJoursConservationJournal(uint32_t ANbJoursConservations) = 0;
  // Takes no argument: the caller cannot say which journals go, and the choice belongs to the
  // implementation. Its entry in the method list is therefore a name alone.
  virtual void SupprimerLesJournauxInutiles() = 0;
  virtual void ModifierIndicatifSMSDefaut(const std::string& AIndicatifSMS) = 0;
  VT_METHODES(VT_METHODE(ModifierLienSelonAutresClasses, "ALiensSelonAutresClasses"),
              VT_METHODE(ModifierActivationModuleEtCursus, "AModulesEtCursusActives"),
              VT_METHODE(ModifierSuiviModificationPageHTML, "ASuiviModificationPageHTML"),
              VT_METHODE(ModifierActivationCFA, "AActivationCFA"),
              VT_METHODE(ModifierFichierRacineHTML, "AFichierRacineHTML"),
              VT_METHODE(ModifierGestionParEleves, "AGestionParEleves"),
              VT_METHODE(ModifierGestionEffectif, "AGestionEffectif"),
              VT_METHODE(ModifierConserverTrace, "AConserverTrace"),
              VT_METHODE(ModifierJoursConservationJournal, "ANbJoursConservations"),
              VT_METHODE(SupprimerLesJournauxInutiles), VT_METHODE(ModifierIndicatifSMSDefaut, "AIndicatifSMS"))
};
VT_ACCESSEURS_SERVICE(ParametresConfiguration)

static_assert(NumeroMethode<IServiceDemiPension>("ModifierPausePlace") == 13);
// Six methods counted from 3 end at 8.
static_assert(NumeroMethode<IServiceLibelleHeure>("ModifierTableauVisibleImpression") == 8);
// Eleven methods counted from 3 end at 13, as for the half-board. Whoever adds a method at the end
// must name the new last method here and raise the number.
static_assert(NumeroMethode<IServiceParametresConfiguration>("ModifierIndicatifSMSDefaut") == 13);

}  // namespace vt
