/*
 * Gives a stored duration's trace text, using a debugging formatter built for each call.
 */
#include "foundation/values/MethodesDuree.h"

#include "foundation/services/FormateurDuree.h"

namespace vt::methodes {

std::string Duree::Texte(const TypeDureeStockee& v) {
  TFormateurDureePourDebogage formateur;
  return formateur.DureeEnTexte(v.valeur);
}

}  // namespace vt::methodes
