#include "printing/screens/kinds/EcrImpServiceDiplome.h"

#include "printing/dialogs/FicheImpressionPortees.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

std::vector<TLigneRessourceImp> LignesServicesImprimees(TypeGenreRessource genre) {
  std::vector<TLigneRessourceImp> lignes;
  for (const TLigneServiceImprimee& l : TableServicesImprimee(genre).Lignes) {
    TLigneRessourceImp ligne;
    for (const auto& [id, texte] : l.Textes) ligne.Cellules[id] = CelluleTexte(Q(texte));
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

TFicheimpServiceDiplome::TFicheimpServiceDiplome(QWidget* parent)
    : TFicheImpListeRessources(parent, 21, impressources::TListeImprimee::ServicesDiplomes, GF_Classes) {
  setObjectName("FicheimpServiceDiplome");
  Taille = {555, 428};
  Titre = Q(EcrImpServiceDiplomeTitreFenetre);
  TitrePage = EcrImpServiceDiplomeTitrePage.Texte();
  AvecChoixDonnees = false;
  if (TableServicesImprimee(TypeGenreRessource::Classe).Lignes.empty())
    MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::array<uint32_t, 3> TFicheimpServiceDiplome::Decomptes() {
  const auto n = uint32_t(TableServicesImprimee(TypeGenreRessource::Classe).Lignes.size());
  return {n, n, n};
}

std::vector<TLigneRessourceImp> TFicheimpServiceDiplome::Lignes(int) {
  return LignesServicesImprimees(TypeGenreRessource::Classe);
}

}  // namespace vt
