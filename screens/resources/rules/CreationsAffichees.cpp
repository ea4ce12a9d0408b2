/*
 * Wraps the resource creation services so that a successful creation is followed by ticking the
 * new resource. Every creator passes its result through Afficher, which hands the number back
 * unchanged.
 */
#include "screens/resources/rules/CreationsAffichees.h"

#include "data/ressources/MarquesRessources.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

uint32_t Afficher(uint32_t cree) {
  // A refused creation gives 0, which must not be ticked; the caller still receives that 0.
  if (cree) CocherRessource(cree, true);
  return cree;
}

}  // namespace

uint32_t CreerProfesseurAffiche(const std::string& code, const std::string& nom, const std::string& prenom) {
  return Afficher(CreerProfesseur(code, nom, prenom));
}

uint32_t CreerGroupeAffiche(const std::string& code, const std::string& nom, uint32_t effectif) {
  return Afficher(CreerGroupe(code, nom, effectif));
}

uint32_t CreerSalleAffichee(const std::string& code, const std::string& nom, uint32_t capacite) {
  return Afficher(CreerSalle(code, nom, capacite));
}

uint32_t CreerRessourceAffichee(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                uint32_t partition) {
  return Afficher(CreerRessourceDuGenre(genre, code, nom, "", partition, false, 0));
}

}  // namespace vt
