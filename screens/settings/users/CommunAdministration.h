#pragma once
// What the administration pages share: their messages, their lists' columns
// with bold titles, and their small pictures, drawn rather than loaded:
// the green tick of a potential administrator, the red lock of a password
// its user may not change, and the mark of a profile row that users join.

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vt {

class TInfoColonneCallbacks;
class TQLSkinListe;

// The pages' questions, answered Yes (true) or No. Each has No for its
// default: every one of them takes something away (a user, a profile with
// its assignments, the rights a profile's new kind cannot carry).
bool DemanderSuppressionAdministration(const std::string& question);

// A column of the administration pages' lists, its title drawn bold and centred.
TInfoColonneCallbacks* NouvelleColonneAdministration(const char* identifiant, int32_t largeur, const QString& titre);
// The set-up of the pages' lists: two title rows, rows of 19 pixels, rows
// created, deleted and changed in place, and the creation row's texts.
void PreparerListeAdministration(TQLSkinListe* liste, const QString& creationCourt, const QString& creationLong);
// The hint of each column over its cells, given as (identifier, hint) in the
// columns' order; a column with an empty hint shows its cell's text only when
// the cell cuts it.
void DonnerBullesColonnes(TQLSkinListe* liste, std::vector<std::pair<QString, QString>> bulles);

QPixmap ImageCocheVerte();
QPixmap ImageVerrouRouge();

}  // namespace vt
