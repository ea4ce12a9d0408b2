#include "printing/screens/kinds/EcrImpServiceSalle.h"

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

TTableServicesImprimee TableServicesMatieresImprimee() {
  const auto& table = PortServicesImprimes().Matieres;
  return table ? table() : TTableServicesImprimee{};
}

TFicheImpServices::TFicheImpServices(QWidget* parent, uint8_t sorte, impressources::TListeImprimee liste,
                                     TypeGenreRessource genre)
    : TFicheImpListeRessources(parent, sorte, liste, genre == TypeGenreRessource::Salle ? GF_Salles : GF_Classes),
      genre_(genre) {
  Taille = {555, 428};
  AvecChoixDonnees = false;
  if (TableServicesImprimee(genre).Lignes.empty()) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::array<uint32_t, 3> TFicheImpServices::Decomptes() {
  const auto n = uint32_t(TableServicesImprimee(genre_).Lignes.size());
  return {n, n, n};
}

std::vector<TLigneRessourceImp> TFicheImpServices::Lignes(int) {
  std::vector<TLigneRessourceImp> lignes;
  for (const TLigneServiceImprimee& l : TableServicesImprimee(genre_).Lignes) {
    TLigneRessourceImp ligne;
    for (const auto& [id, texte] : l.Textes) ligne.Cellules[id] = CelluleTexte(Q(texte));
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

}  // namespace vt
