/*
 * Sets up the diplomas' service print by choosing the diploma genre; the table and its drawing
 * come from the base class.
 */
#include "printing/screens/kinds/EcrImpServiceDiplome.h"

#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TFicheimpServiceDiplome::TFicheimpServiceDiplome(QWidget* parent)
    : TFicheImpTableServices(parent, TGenreServicesImp::Diplomes) {
  Intituler("FicheimpServiceDiplome", EcrImpServiceDiplomeTitreFenetre, EcrImpServiceDiplomeTitrePage);
}

}  // namespace vt
