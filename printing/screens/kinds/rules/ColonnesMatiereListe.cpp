#include "printing/screens/kinds/rules/ColonnesMatiereListe.h"

#include <algorithm>

namespace vt::impmatieres {

TColonneMatiere ColonneDeIdentifiant(std::string_view id) {
  struct Ligne {
    std::string_view id;
    TColonneMatiere colonne;
  };
  static constexpr Ligne kTable[] = {
      {"ColMatiereCouleur", TColonneMatiere::Couleur},
      {"ColMatiereCode", TColonneMatiere::Code},
      {"ColMatiereLibelle", TColonneMatiere::Libelle},
      {"ColMatiereFamille", TColonneMatiere::Famille},
      {"ColMatiereImprimable", TColonneMatiere::Imprimable},
      {"ColMatiereCoeff", TColonneMatiere::Coefficient},
      {"ColMatiereMHJ", TColonneMatiere::MaxHeuresJour},
      {"ColMatiereMHH", TColonneMatiere::MaxHeuresHebdo},
      {"ColMatiereLibelleLong", TColonneMatiere::LibelleLong},
      {"ColMatiereProprietaire", TColonneMatiere::Proprietaire},
      {"ColMatiereVisible", TColonneMatiere::Visible},
      {"ColMatierePubliable", TColonneMatiere::Publiable},
      {"ColMatiereIdentifiant", TColonneMatiere::Identifiant},
  };
  for (const Ligne& l : kTable)
    if (l.id == id) return l.colonne;
  return TColonneMatiere::Aucune;
}

bool ColonneDisponible(std::string_view id, bool coefficients) {
  if (id == "ColMatiereBidon") return false;
  return id != "ColMatiereCoeff" || coefficients;
}

bool ColonneObligatoire(std::string_view id) { return id == "ColMatiereLibelle"; }

std::vector<uint32_t> OrdonnerMatieres(std::vector<std::pair<int32_t, uint32_t>> matieres) {
  std::stable_sort(matieres.begin(), matieres.end());
  std::vector<uint32_t> v;
  v.reserve(matieres.size());
  for (const auto& m : matieres) v.push_back(m.second);
  return v;
}

}  // namespace vt::impmatieres
