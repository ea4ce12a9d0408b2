#include "database/model/TypesModele.h"

namespace vt {

std::string TChaineType::EtatInstanceEnTexte(TypeEtatInstance etat) {
  switch (etat) {
    case EI_Valide:
      return "EI_Valide";
    case EI_EnChargement:
      return "EI_EnChargement";
    case EI_Detruite:
      return "EI_Detruite";
  }
  return "Inconnu";
}

std::string TChaineType::RegleUniciteEnTexte(TypeRegleUnicite regle) {
  switch (regle) {
    case ruiSansRegle:
      return "ruiSansRegle";
    case ruiCleUnique:
      return "ruiCleUnique";
    case ruiCleUniqueSiNonNulle:
      return "ruiCleUniqueSiNonNulle";
  }
  return "Inconnu";
}

std::string TChaineType::EnsembleChampsEnTexte(const TypeEnsembleChamps& champs) {
  std::string texte = "[";
  int32_t n = 0;
  while (n < 256) {
    if (!champs.Contient(n)) {
      ++n;
      continue;
    }
    int32_t fin = n;
    while (fin + 1 < 256 && champs.Contient(fin + 1)) ++fin;
    if (texte.size() > 1) texte += ',';
    texte += std::to_string(n);
    if (fin > n) texte += ".." + std::to_string(fin);
    n = fin + 1;
  }
  return texte + "]";
}

}  // namespace vt
