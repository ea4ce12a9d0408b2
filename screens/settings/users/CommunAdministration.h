#pragma once
// What the administration pages share: their messages, their lists' columns
// with bold titles, and their small pictures, drawn rather than loaded:
// the green tick of a potential administrator, the red lock of a password
// its user may not change, and the mark of a profile row that users join.

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <string>

namespace vt {

class TInfoColonneCallbacks;

// The pages' messages: a box with its OK button, and a question answered
// Yes (true) or No.
void InformerAdministration(const std::string& texte, const std::string& titre = {});
bool DemanderAdministration(const std::string& question);

// A column of the administration pages' lists, its title drawn bold and centred.
TInfoColonneCallbacks* NouvelleColonneAdministration(const char* identifiant, int32_t largeur, const QString& titre);

QPixmap ImageCocheVerte();
QPixmap ImageVerrouRouge();
QPixmap ImageAjoutItem();

}  // namespace vt
