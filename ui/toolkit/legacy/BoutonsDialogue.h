#pragma once
// What a message window shows, decided before anything is drawn: the buttons
// of each button set with their order, default and Escape buttons; the
// caption, colour and picture of each kind of message; and the window's
// sizes as its text grows. Kept apart from the window so that the rules can
// be read and checked on their own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(VCLDialogue_RS_MsgDlgInformation, "Information")
VT_TEXTE(VCLDialogue_RS_MsgDlgConfirmation, "Confirmation")
VT_TEXTE(VCLDialogue_RS_MsgDlgConseil, "Conseil")
VT_TEXTE(VCLDialogue_RS_MsgDlgAideFenetre, "Aide")
VT_TEXTE(VCLDialogue_RS_MsgDlgAlerte, "Alerte")
VT_TEXTE(VCLDialogue_RS_MsgDlgYes, "&Oui")
VT_TEXTE(VCLDialogue_RS_MsgDlgNo, "&Non")
VT_TEXTE(VCLDialogue_RS_MsgDlgCancel, "Annuler")
VT_TEXTE(VCLDialogue_RS_MsgDlgYesToAll, "Oui pour tous")
VT_TEXTE(VCLDialogue_RS_MsgDlgNoToAll, "Non pour tous")
VT_TEXTE(VCLDialogue_RS_MsgDlgValidate, "Valider")
VT_TEXTE(VCLDialogue_RS_MsgDlgOK, "Fermer")

// Bits of a button set. Those the lower layers' box hook passes are its own
// codes: the boxes here fill that hook and read its bits as they are.
enum : uint8_t {
  MDB_Oui = BD_Oui,
  MDB_Non = BD_Non,
  MDB_Annuler = BD_Annuler,
  MDB_Ok = BD_OK,
  MDB_Reessayer = 16,
  // Not a button: a question whose Yes destroys has for its default the
  // button Escape presses (No, or Cancel), so that Enter pressed by habit
  // loses nothing.
  MDB_DefautRefus = BD_DefautRefus,
  MDB_OuiPourTous = 64,
  MDB_NonPourTous = 128,
};

// Answers of a box: the modal result of the button pressed (the hook's
// answers where it has them).
enum : int32_t {
  MR_Aucun = 0,
  MR_Ok = BD_ReponseOK,
  MR_Annuler = BD_ReponseAnnuler,
  MR_Reessayer = 4,
  MR_Oui = BD_ReponseOui,
  MR_Non = BD_ReponseNon,
  MR_NonPourTous = 9,
  MR_OuiPourTous = 10,
};

// The answer of a box asked not to show itself: callers rely on Ok when Ok
// is offered, else Yes. Every handler gives this one answer.
inline int32_t ReponseSansAffichage(uint8_t boutons) noexcept { return (boutons & MDB_Ok) ? MR_Ok : MR_Oui; }

enum class TBoutonMessage : uint8_t { Oui, Non, Annuler, Ok, OuiPourTous, NonPourTous };

struct TJeuBoutons {
  std::vector<TBoutonMessage> gaucheADroite;
  TBoutonMessage defaut;    // pressed by Enter
  TBoutonMessage echappe;   // pressed by Escape
};

// The buttons of a set; none for a set the message window does not know
// (such a window closes only through its close box, answering Cancel). With
// MDB_DefautRefus, the Escape button is also the default.
std::optional<TJeuBoutons> JeuDeBoutons(uint8_t boutons);

int32_t ResultatBouton(TBoutonMessage bouton) noexcept;
// The caption shown on the button, framed by one space on each side; Ok reads
// "Valider" in the Ok and Cancel set, "Fermer" elsewhere.
std::string LegendeBouton(TBoutonMessage bouton, uint8_t boutons);
// 75 pixels, or 97 for the two "to all" buttons.
int32_t LargeurBouton(TBoutonMessage bouton) noexcept;

struct TPositionBouton {
  TBoutonMessage bouton;
  int32_t gauche;
};
// The buttons of a set placed right to left in a panel of that width, each
// 4 pixels left of the previous one; given from left to right.
std::vector<TPositionBouton> PlacerBoutons(const TJeuBoutons& jeu, int32_t largeurPanneau);

enum class TImageMessage : uint8_t { Aucune, Information, Confirmation, Aide };

struct TApparenceGenre {
  std::string legende;  // after the program's name and " - "
  uint32_t couleur;     // 0x00BBGGRR
  TImageMessage image;
};
// Kinds beyond the known six look like kind 0.
TApparenceGenre ApparenceGenre(uint8_t genre, uint8_t boutons);

// Sizes of a message window without an embedded control.
struct TDispositionMessage {
  bool barreDefilement = false;
  int32_t largeurLibelles = 0;  // width of the title and text labels
  int32_t hauteurContenu = 0;   // title + text + 23: the height the labels need
  int32_t hauteurClient = 0;
  int32_t hauteurPanneau = 0;   // of the panel that shows the title and text
};
// mesurer answers the height of the title and the text laid out at a width.
TDispositionMessage DisposerMessage(const std::function<int32_t(int32_t largeur)>& mesurer, int32_t largeurBarre);

// "\crlf\" is how stored and translated texts ask for a line break.
std::string RemplacerSautsDeLigne(std::string texte);
// The title a queued message keeps: its first 255 characters.
std::string TitreCoupe(const std::string& titre);

}  // namespace vt
