#pragma once
// The set-up every screen gives its week editors and multi-editors: fonts,
// selection colours, separators between rows. Rows are numbered from 1.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/toolkit/skin/Couleurs.h"

class QWidget;

namespace vt {

class TQLSkinCustomDomaine;
class TQLSkinObjetDomaine;

void ParametrerPolicesEditeurDomaine(TQLSkinCustomDomaine& editeur);
// The colour of selected weeks and months; the fonts; with a picture name
// the row's picture button shows that picture (the toolkit's own when the
// program carries none of that name).
void ParametrerEditeurDomaine(TQLSkinCustomDomaine& editeur, TCouleur couleur, const std::string& image);
// n rows, each separator h pixels high, a line between rows, month infos.
void ParametrerObjetDomaine(TQLSkinObjetDomaine& objet, int32_t nombre, int32_t hauteurSeparateur);
void ParametrerObjetDomaineEtEditeurs(TQLSkinObjetDomaine& objet, int32_t nombre, int32_t hauteurSeparateur);
void ParametrerObjetDomaineEtCouleurs(TQLSkinObjetDomaine& objet, int32_t nombre, int32_t hauteurSeparateur,
                                      const std::string& image, TCouleur couleur);
void ParametrerEditeurDomaineDeLObjet(TQLSkinObjetDomaine& objet, int32_t ligne, bool separateurVisible,
                                      const std::string& image, TCouleur couleur);

// The one-row period editor of the extraction dialogs ("DomaineExtraction"):
// in edition, the calendars' period buttons on the right, each week's text
// as its hint, 760 x 50 pixels at the least; the weeks it holds after each
// change of them are given to `modification`.
TQLSkinObjetDomaine* CreerPeriodeExtraction(QWidget* parent, std::function<void(uint64_t semaines)> modification);

}  // namespace vt
