/*
 * Gives enumeration values and column sets a short text for traces, with "Inconnu" for a value
 * outside the enumeration.
 */
#include "database/model/TypesModele.h"

namespace vt {

// A value of the enumeration written as its own name, as the traces show it.
#define VT_CAS_NOMME(Valeur) \
  case Valeur:               \
    return #Valeur;

std::string TChaineType::EtatInstanceEnTexte(TypeEtatInstance etat) {
  switch (etat) { VT_CAS_NOMME(EI_Valide) VT_CAS_NOMME(EI_EnChargement) VT_CAS_NOMME(EI_Detruite) }
  return "Inconnu";
}

std::string TChaineType::RegleUniciteEnTexte(TypeRegleUnicite regle) {
  switch (regle) { VT_CAS_NOMME(ruiSansRegle) VT_CAS_NOMME(ruiCleUnique) VT_CAS_NOMME(ruiCleUniqueSiNonNulle) }
  return "Inconnu";
}

#undef VT_CAS_NOMME

std::string TChaineType::EnsembleChampsEnTexte(const TypeEnsembleChamps& champs) {
  std::string texte = "[";
  int32_t n = 0;
  while (n < 256) {
    if (!champs.Contient(n)) {
      ++n;
      continue;
    }
    // Each run is extended to its last member before it is written: for 0, 1, 2 and 5, fin goes
    // from 0 to 2, "0..2" is added, and the scan resumes at 3.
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
