#pragma once
// The message box as the lower layers see it: a hook that the screen layer
// fills with its own box at start. Until then the message goes to standard
// error and the box answers as if its default button had been pressed.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/object/Classe.h"

namespace vt {

// Button flags of a box; BD_OK alone asks for the single OK button.
inline constexpr uint32_t BD_Oui = 1, BD_Non = 2, BD_Annuler = 4, BD_OK = 8;
// Not a button: a question whose Yes deletes, overwrites or loses data has
// for its default the refusal (Cancel when offered, else No), so that Enter
// pressed by habit loses nothing. The toolkit's message boxes read this bit
// as their own.
inline constexpr uint32_t BD_DefautRefus = 32;
// Answers of a box.
inline constexpr int32_t BD_ReponseOK = 1;
inline constexpr int32_t BD_ReponseAnnuler = 2;
inline constexpr int32_t BD_ReponseOui = 6;
inline constexpr int32_t BD_ReponseNon = 7;

// Kinds of box.
enum TypeGenreBoite : uint8_t {
  GB_Information = 0,
  GB_Confirmation = 1,
  GB_Conseil = 2,
  GB_InformationSimple = 3,
  GB_Aide = 4,
  GB_Alerte = 5,
};

// What the installed box receives (the arguments of AfficherBoiteDeDialogue
// but the first); it answers the button pressed.
using TBoiteDeDialogue = std::function<int32_t(const std::string& texte, const std::string& titre, bool option,
                                               int32_t valeur1, int32_t valeur2, int32_t valeur3,
                                               TObject* controle, uint32_t boutons, uint8_t genre)>;

// Shows a box through the installed hook. When afficher is false nothing is
// shown and the answer is BD_ReponseOK when BD_OK is among the buttons,
// BD_ReponseOui otherwise. Without a hook the text goes to standard error
// and the answer is the default button's: the refusal under BD_DefautRefus.
int32_t AfficherBoiteDeDialogue(bool afficher, const std::string& texte, const std::string& titre, bool option,
                                int32_t valeur1, int32_t valeur2, int32_t valeur3, TObject* controle,
                                uint32_t boutons, uint8_t genre);

// Installs the box; an empty function puts the default back. Answers the
// previous one.
TBoiteDeDialogue InstallerBoiteDeDialogue(TBoiteDeDialogue boite);

}  // namespace vt
