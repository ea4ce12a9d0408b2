#include "printing/screens/kinds/EcrImpServiceDiplome.h"

#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TFicheimpServiceDiplome::TFicheimpServiceDiplome(QWidget* parent)
    : TFicheImpTableServices(parent, TGenreServicesImp::Diplomes) {
  setObjectName("FicheimpServiceDiplome");
  Titre = Q(EcrImpServiceDiplomeTitreFenetre);
  TitrePage = EcrImpServiceDiplomeTitrePage.Texte();
}

}  // namespace vt
