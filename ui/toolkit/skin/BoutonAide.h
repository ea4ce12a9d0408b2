#pragma once
// The button of a help sheet: the "MonsieurFiche" picture, the sheet's title
// (read from the language module) as its hint; a click shows the sheet.

#include <string>

class QWidget;

namespace vt {

class TQLFlatBoutonImage;

TQLFlatBoutonImage* NouveauBoutonAide(QWidget* parent, const std::string& fiche);

}  // namespace vt
