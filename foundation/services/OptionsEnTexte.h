#pragma once
// The text of a set of options: the names of the values present, in their
// order, a run of two or more consecutive values written first..last, the
// parts joined by "," between brackets: [OC_Globale,OC_AvecTrace..OC_AvecMessage].

#include <string>

#include "foundation/object/Ensemble.h"

namespace vt {

template <class E, unsigned N, unsigned B, class FonctionNom>
std::string OptionsEnTexte(const TEnsemble<E, N, B>& options, FonctionNom nom) {
  std::string texte = "[";
  for (unsigned i = 0; i < N;) {
    if (!options.Contient(E(i))) {
      ++i;
      continue;
    }
    unsigned fin = i;
    while (fin + 1 < N && options.Contient(E(fin + 1))) ++fin;
    if (texte.size() > 1) texte += ",";
    texte += nom(E(i));
    if (fin > i) texte += std::string("..") + nom(E(fin));
    i = fin + 1;
  }
  return texte + "]";
}

}  // namespace vt
