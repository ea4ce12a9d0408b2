#include "printing/screens/kinds/EcrImpServiceDiplome.h"

#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TFicheimpServiceDiplome::TFicheimpServiceDiplome(QWidget* parent)
    : TFicheImpServices(parent, 21, impressources::TListeImprimee::ServicesDiplomes, TypeGenreRessource::Classe) {
  setObjectName("FicheimpServiceDiplome");
  Titre = Q(EcrImpServiceDiplomeTitreFenetre);
  TitrePage = EcrImpServiceDiplomeTitrePage.Texte();
}

}  // namespace vt
