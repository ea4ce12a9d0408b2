#include "screens/resources/rules/CommandesRessources.h"

#include "screens/resources/rules/CellulesRessources.h"

namespace vt {

TRessourcesRetenues FiltrerRessourcesCommande(const std::vector<TRessourceCommande>& ressources,
                                              TypeFiltreCommande filtre, uint8_t genreListe) {
  TRessourcesRetenues r;
  for (const TRessourceCommande& e : ressources) {
    bool garder = true;
    switch (filtre) {
      case TypeFiltreCommande::Tous: break;
      case TypeFiltreCommande::Professeurs: garder = e.Genre == TypeGenreRessource::Professeur; break;
      case TypeFiltreCommande::NombreSalles:
        garder = !e.Protegee && e.NombreSallesAdmis;
        if (!garder) ++r.Refusees;
        break;
      case TypeFiltreCommande::Site:
        if (e.SalleDUnGroupe) garder = false;
        else if (e.Protegee) garder = false, ++r.Refusees;
        break;
      case TypeFiltreCommande::Effectif:
        if (genreListe == 6 && e.Genre != TypeGenreRessource::Groupe) garder = false;
        else if (e.Protegee) garder = false, ++r.Refusees;
        break;
    }
    if (garder) r.Gardees.push_back(e.Numero);
  }
  return r;
}

bool AvertirDroitsRessource(TypeGenreRessource genre, bool droitModifierTD, bool droitModifierDiplomes) {
  if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) return !droitModifierTD;
  return genre == TypeGenreRessource::Classe && !droitModifierDiplomes;
}

std::optional<int32_t> RefusMotDePasseSaisi(size_t longueur, int32_t longueurStockee) {
  const int32_t minimum = LongueurMinimaleMotDePasse(longueurStockee);
  if (longueur >= size_t(minimum)) return std::nullopt;
  return minimum;
}

std::string TexteEchecGeneration(int32_t professeurs, int32_t succes) {
  if (succes >= professeurs) return {};
  std::string texte = FormaterAvecNombre(CmdRes_EchecGeneration.Texte(), professeurs - succes);
  return FormaterAvecNombre(texte, professeurs);
}

TCocheMatiere CocheMatiere(uint32_t matiere, int32_t enseignants, int32_t professeurs) {
  TCocheMatiere c;
  c.Matiere = matiere;
  c.Toutes = professeurs > 0 && enseignants >= professeurs;
  c.Certaines = enseignants > 0 && enseignants < professeurs;
  return c;
}

void CocherMatiere(TCocheMatiere& coche) {
  coche.Toutes = !coche.Toutes && !coche.Certaines;
  coche.Certaines = false;
  coche.Change = true;
}

TChangementsMatieres ChangementsMatieres(const std::vector<TCocheMatiere>& coches) {
  TChangementsMatieres c;
  for (const TCocheMatiere& m : coches) {
    if (!m.Change) continue;
    if (m.Toutes) c.Ajoutees.push_back(m.Matiere);
    else if (!m.Certaines) c.Enlevees.push_back(m.Matiere);
  }
  return c;
}

}  // namespace vt
