#pragma once
// What the contribution entry gives the selection, without its window: the
// modes, the sentence of each, the value's writing, the months' range, and
// the hundredths a teacher receives.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

enum ModeApport : uint8_t {
  MA_Total = 0,        // total or yearly (weekly without the centre) contribution
  MA_Hebdo = 1,        // hours per week, spread over the teacher's status weeks
  MA_T1 = 2,
  MA_T3 = 3,
  MA_Mois = 4,         // months of work: a number, 1 to 12
  MA_T1MaxHebdo = 5,
  MA_T1MaxCycle = 6,
  MA_Mensuel = 7,
  MA_DureeModule = 8,  // the selected contribution lines of the contents displays
};

VT_TEXTE(EcrApporTitre, "Apport")
VT_TEXTE(EcrApporAffecter1, "Affecter à la sélection un apport de  :")
VT_TEXTE(EcrApporApportTotal, "Affecter à la sélection un apport total de :")
VT_TEXTE(EcrApporApportHSem, "Affecter à la sélection un apport par semaine de")
VT_TEXTE(EcrApporApportT1, "Affecter à la sélection un T1 de")
VT_TEXTE(EcrApporApportT3, "Affecter à la sélection un T3 de")
VT_TEXTE(EcrApporNBMoisTravail, "Affecter à la sélection un nombre de mois de travail de :")
VT_TEXTE(EcrApporApportMensuel, "Affecter à la sélection une quotité mensuelle de")
VT_TEXTE(EcrApporApportDureeModule, "Affecter aux lignes sélectionnées une durée de :")
VT_TEXTE(EcrApporNBMoisFourchette, "Le nombre de mois doit être compris entre 1 et 12.")
VT_TEXTE(EcrApporApportNonAffecte, "Des enseignants sélectionnés n'ont pas reçu cette valeur : elle est trop grande ou refusée.")
inline const TChaineRessource Apport_T1MaxParSemaine{"EcrApporT1MaxParSemaine", "T1 maximum par semaine"};
inline const TChaineRessource Apport_T1MaxParCycle{"EcrApporT1MaxParCycle", "T1 maximum par cycle"};
inline const TChaineRessource Apport_Annuel{"SupConstApport_annuel2", "Apport annuel"};
inline const TChaineRessource Apport_Hebdo{"SupConstApport_hebdo.3", "Apport hebdo."};
inline const TChaineRessource Apport_Affecter{"SupConstAffecter", "Affecter"};

// Whether the mode types a duration (minutes); mode 4 types months.
constexpr bool ModeApportDuree(uint8_t mode) { return mode != MA_Mois; }
// The sentence: the centre's wording when it is active, else the yearly or
// weekly contribution's (mode 0).
std::string TexteModeApport(uint8_t mode, bool cfa, bool annuel);
// The value as the box shows it: hours and minutes, or the months.
std::string TexteValeurApport(uint8_t mode, int32_t valeur);
// A months value is taken from 1 to 12.
constexpr bool MoisApportValide(int64_t mois) { return mois >= 1 && mois <= 12; }
// The hundredths a teacher receives for typed minutes; mode 1 spreads the
// weekly value over the weeks of the teacher's own status. Nothing when the
// result leaves what a quota holds (2^31 - 1 hundredths).
std::optional<int32_t> CentiemesApportProfesseur(uint8_t mode, int64_t minutes, int32_t semainesStatut);

}  // namespace vt
