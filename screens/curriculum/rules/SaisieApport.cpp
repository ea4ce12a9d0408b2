/*
 * Picks the sentence and value text of a contribution entry from its mode, and converts typed
 * minutes into the hundredths stored for one teacher. The functions share only the mode and keep
 * no state.
 */
#include "screens/curriculum/rules/SaisieApport.h"

#include <limits>

#include "domain/suivicfa/CalculSuiviCFA.h"

namespace vt {

std::string TexteModeApport(uint8_t mode, bool cfa, bool annuel) {
  // Adds the colon to the texts that lack one; those returned directly already end with it.
  const auto avecDeuxPoints = [](const TChaineRessource& t) { return t.Texte() + " :"; };
  switch (mode) {
    case MA_Total:
      if (cfa) return EcrApporApportTotal.Texte();
      return avecDeuxPoints(annuel ? Apport_Annuel : Apport_Hebdo);
    case MA_Hebdo: return avecDeuxPoints(EcrApporApportHSem);
    case MA_T1: return avecDeuxPoints(EcrApporApportT1);
    case MA_T3: return avecDeuxPoints(EcrApporApportT3);
    case MA_Mois: return EcrApporNBMoisTravail.Texte();
    case MA_T1MaxHebdo: return avecDeuxPoints(Apport_T1MaxParSemaine);
    case MA_T1MaxCycle: return avecDeuxPoints(Apport_T1MaxParCycle);
    case MA_Mensuel: return avecDeuxPoints(EcrApporApportMensuel);
    case MA_DureeModule: return EcrApporApportDureeModule.Texte();
    default: return EcrApporAffecter1.Texte();
  }
}

std::string TexteValeurApport(uint8_t mode, int32_t valeur) {
  return ModeApportDuree(mode) ? TexteMinutesCFA(valeur) : std::to_string(valeur);
}

std::optional<int32_t> CentiemesApportProfesseur(uint8_t mode, int64_t minutes, int32_t semainesStatut) {
  if (minutes < 0) return std::nullopt;
  // Hundredths to the nearest, in 64 bits.
  int64_t centiemes = (minutes * 100 + 30) / 60;
  // Rounding comes before the spread: 20 minutes give 33 hundredths, so 36 weeks give 1188, not
  // 1200. A status without weeks gives 0, not a refusal.
  if (mode == MA_Hebdo) centiemes *= semainesStatut > 0 ? semainesStatut : 0;
  if (centiemes > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return int32_t(centiemes);
}

}  // namespace vt
