/*
 * Pure decisions and measurements for a confirmation, computed from the arguments alone.
 * ReponseSansAffichage gives the very answer EtatsRendus accepts for the same `informationSeule`,
 * so a confirmation that is not shown can still give its states back.
 */
#include "screens/selection/rules/ReglesConfirmation.h"

namespace vt {

bool ConfirmationAffichee(bool avecChoix, bool forcee, bool preferenceMessages) {
  return avecChoix || forcee || preferenceMessages;
}

int32_t ReponseSansAffichage(bool informationSeule) { return informationSeule ? ReponseOK : ReponseOui; }

bool EtatsRendus(bool utiliserEtats, bool informationSeule, int32_t reponse) {
  return utiliserEtats && reponse == (informationSeule ? ReponseOK : ReponseOui);
}

// The text gives up whatever height exceeds the maximum. With basTexte 397, choices of 100 and a
// maximum of 418, the text is 400 and the total 524: the scroll range is 106 and 294 of the text
// stays in view. Choices then start at 294, or at 318 when placed at the bottom.
TDispositionPanelMessage DisposerPanelMessage(int32_t basTexte, int32_t hauteurChoix, int32_t largeur,
                                              int32_t hauteurMin, int32_t hauteurMax, bool choixEnBas) {
  TDispositionPanelMessage d;
  d.HauteurTexte = basTexte > 0 ? basTexte + 3 : 0;
  d.HauteurVueTexte = d.HauteurTexte;
  d.LargeurConteneur = largeur;
  const int32_t retrait = choixEnBas ? 0 : 30;
  d.GaucheChoix = choixEnBas ? retrait + 5 : retrait;
  const int32_t h = hauteurChoix + d.HauteurTexte + 24;
  d.HauteurConteneur = h;
  if (h < hauteurMin) {
    d.HauteurConteneur = hauteurMin;
  } else if (h > hauteurMax) {
    // Only the text scrolls: the choices stay in view under it.
    d.Defilement = true;
    d.DefilementMaximum = h - hauteurMax;
    d.LargeurConteneur += LargeurBarreMessage;
    d.HauteurVueTexte -= h - hauteurMax;
    d.HauteurConteneur = hauteurMax;
  }
  d.HautChoix = choixEnBas ? d.HauteurConteneur - hauteurChoix : d.HauteurVueTexte;
  return d;
}

}  // namespace vt
