#pragma once
// A pencil over a list's column, which changes that column for the selected
// rows: the skin's "crayon" when the skin holds one, else the lists' own;
// the button takes the picture's size.

namespace vt {

class TQLFlatBoutonImage;

void ChargerCrayonListe(TQLFlatBoutonImage* bouton);

}  // namespace vt
