#include "screens/courses/detail/SallesCandidates.h"

#include <algorithm>

namespace vt {

namespace {

uint32_t Cellule(const TypeOccupationGroupe& o, size_t semaine, size_t place) {
  return semaine < o.size() && place < o[semaine].size() ? o[semaine][place] : 0;
}

}  // namespace

TypeMaximaGroupe MaximaOccupationGroupe(const TypeOccupationGroupe& premiereCopie,
                                        const TypeDomaineHebdomadaire& semainesTraitement) {
  TypeMaximaGroupe m;
  for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee && size_t(s) < premiereCopie.size(); ++s)
    for (uint32_t n : premiereCopie[size_t(s)]) {
      m.annee = std::max(m.annee, n);
      if (semainesTraitement.Contient(s)) m.traitement = std::max(m.traitement, n);
    }
  return m;
}

uint8_t EvaluerSalleCandidate(const TypeSalleCandidate& salle, uint32_t capaciteGroupe, uint32_t nombreSalles,
                              const TypeOccupationGroupe& premiereCopie,
                              const TypeDomaineHebdomadaire& semainesTraitement, const TypeMaximaGroupe& maxima) {
  if (salle.groupe || !salle.memeSite || (salle.capacite && salle.capacite < capaciteGroupe) ||
      (salle.dansUnGroupe && !salle.choisie) || salle.dansLeTableau || salle.indisponibiliteGenante)
    return SalleInapte;
  uint8_t resultat = SalleApte;
  for (const auto& [semaine, place] : salle.placesOccupees) {
    if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee) continue;
    const uint32_t n = Cellule(premiereCopie, size_t(semaine), place);
    if (n == 0) continue;
    // The group already fills all its rooms there: this room cannot take a share.
    if (n >= nombreSalles) return SalleInapte;
    const bool traitee = semainesTraitement.Contient(semaine);
    if ((traitee && n >= maxima.traitement) || (!traitee && n >= maxima.annee)) resultat = SalleApteEnPartie;
  }
  return resultat;
}

}  // namespace vt
