#pragma once
// What the contents displays of modules and cursus and their two choice
// dialogs share: their wait window's text, the check mark of a ticked row and of a tick column's
// title, and the button that permutes the subject and type columns.

#include <QString>
#include <cstdint>
#include <functional>

#include "foundation/text/Textes.h"

class QPainter;
class QRect;
class QToolButton;
class QWidget;

namespace vt {

// The wait window's text while the two choice dialogs add what was ticked.
inline const TChaineRessource ChoixContenu_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};

class TInfoColonneCallbacks;
class TQLSkinListe;

// The check mark of a ticked row, centred on white (the row unticked: white).
void DessinerCocheChoix(QPainter& p, const QRect& rect, bool coche);
// The column's title drawn as the check mark.
void TitreCocheChoix(TInfoColonneCallbacks& colonne);

// The permutation button of a list: the text of "EcrAffModulePermuterMatiereType"
// as its hint; placed by PlacerBoutonPermutation 10 pixels left of the list's
// first column edge, centred on the title rows.
QToolButton* CreerBoutonPermutation(QWidget* parent, const char* nom);
void PlacerBoutonPermutation(QToolButton& bouton, const TQLSkinListe& liste);
// Columns a and b swapped when a stands at rank `rang`, else put back (a at
// rank `rang`, b after it); true when a no longer stands first of the two.
bool PermuterColonnes(TQLSkinListe& liste, const QString& a, const QString& b, int32_t rang);
// A left release on the list: `cliquer` is given the cell's column and its
// data row (from 0 under the fixed rows, negative over them or off the cells).
void SurClicGaucheCellule(TQLSkinListe& liste, std::function<void(int32_t colonne, int32_t ligne)> cliquer);

}  // namespace vt
