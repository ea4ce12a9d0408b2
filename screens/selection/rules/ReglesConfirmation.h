#pragma once
// What a confirmation decides without its window: whether it is shown, what
// it answers when it is not, when the boxes' states go back to the caller,
// and how tall its body is.

#include <cstdint>

namespace vt {

inline constexpr int32_t ReponseOui = 6;
inline constexpr int32_t ReponseNon = 7;
inline constexpr int32_t ReponseOK = 1;
inline constexpr int32_t NombreChoixMaximal = 10;

// A question with a check box is always shown; a forced one too; any other
// only while the user's preference shows messages.
bool ConfirmationAffichee(bool avecChoix, bool forcee, bool preferenceMessages);
// The answer of a box that is not shown: Yes to a question, OK to an information.
int32_t ReponseSansAffichage(bool informationSeule);
// The boxes' states go back on Yes (OK for an information) when asked.
bool EtatsRendus(bool utiliserEtats, bool informationSeule, int32_t reponse);

// The body of a message with choices (every caller: 418 wide, 118 to 418 high).
struct TDispositionPanelMessage {
  int32_t HauteurTexte = 0;      // the text panel's height (0 without title or message)
  int32_t HauteurVueTexte = 0;   // what is shown of it
  int32_t HauteurConteneur = 0;
  int32_t LargeurConteneur = 0;
  int32_t HautChoix = 0;
  int32_t GaucheChoix = 0;
  bool Defilement = false;       // the scroll bar is shown
  int32_t DefilementMaximum = 0;
};
inline constexpr int32_t LargeurBarreMessage = 15;
// `basTexte`: bottom of the message label (0 when title and message are
// empty); `hauteurChoix`: the choices panel's height (0 without choices).
TDispositionPanelMessage DisposerPanelMessage(int32_t basTexte, int32_t hauteurChoix, int32_t largeur,
                                              int32_t hauteurMin, int32_t hauteurMax, bool choixEnBas);

}  // namespace vt
