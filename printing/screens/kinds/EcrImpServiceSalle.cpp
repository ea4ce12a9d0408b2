#include "printing/screens/kinds/EcrImpServiceSalle.h"

#include "printing/screens/kinds/EcrImpServiceDiplome.h"

#include "printing/dialogs/FicheImpressionPortees.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TPortServicesImprimes& PortServicesImprimes() {
  static TPortServicesImprimes port;
  return port;
}

TTableServicesImprimee TableServicesImprimee(TypeGenreRessource genre) {
  const auto& table = PortServicesImprimes().Table;
  return table ? table(genre) : TTableServicesImprimee{};
}

TFicheimpServiceSalle::TFicheimpServiceSalle(QWidget* parent)
    : TFicheImpListeRessources(parent, 23, impressources::TListeImprimee::ServicesSalles, GF_Salles) {
  setObjectName("FicheimpServiceSalle");
  Taille = {555, 428};
  Titre = Q(EcrImpServiceSalleTitreFenetre);
  TitrePage = EcrImpServiceSalleTitrePage.Texte();
  AvecChoixDonnees = false;
  if (TableServicesImprimee(TypeGenreRessource::Salle).Lignes.empty())
    MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::array<uint32_t, 3> TFicheimpServiceSalle::Decomptes() {
  const auto n = uint32_t(TableServicesImprimee(TypeGenreRessource::Salle).Lignes.size());
  return {n, n, n};
}

std::vector<TLigneRessourceImp> TFicheimpServiceSalle::Lignes(int) {
  return LignesServicesImprimees(TypeGenreRessource::Salle);
}

}  // namespace vt
